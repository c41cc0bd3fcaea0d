#include "qbluraymenuitemdelegate.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include "qbluraymenu.h"

namespace {

// The text's line spacing takes this share of the row height.
constexpr double kTextShareOfRow = 0.8;
// The smallest share of that size a long entry is drawn at to fit its row.
constexpr double kSmallestShare = 0.5;

} // namespace

QBluRayMenuItemDelegate::QBluRayMenuItemDelegate(QAbstractItemView* view, int rows, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pView(view)
    , m_nRows(rows)
{
}

QBluRayMenuItemDelegate::~QBluRayMenuItemDelegate() = default;

QSize QBluRayMenuItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The height is truncated: 360 pixels and 6 rows give 60 each, while 365 leave 5 over. Width 0
    // means that the rows ask for no width of their own.
    if (m_pView && m_nRows > 0 && m_pView->viewport())
        return QSize(0, m_pView->viewport()->height() / m_nRows);
    return QStyledItemDelegate::sizeHint(option, index);
}

QFont QBluRayMenuItemDelegate::scaledFont(const QFont& font, int rowHeight, int lineSpacing)
{
    if (rowHeight <= 0 || lineSpacing <= 0)
        return font;
    // A 60 pixel row and a line spacing of 24 give 60 * 0.8 / 24 = 2, so a 12 pixel font becomes
    // 24.
    const double factor = rowHeight * kTextShareOfRow / lineSpacing;
    QFont scaled = font;
    // A font sized in points reports a pixel size of -1, so the measure in use is the one scaled.
    // A pixel size that truncates to 0 is not set, and the font keeps its own.
    if (font.pixelSize() > 0) {
        const int pixels = int(font.pixelSize() * factor);
        if (pixels > 0)
            scaled.setPixelSize(pixels);
    } else if (font.pointSizeF() > 0) {
        const double points = font.pointSizeF() * factor;
        if (points > 0)
            scaled.setPointSizeF(points);
    }
    return scaled;
}

QFont QBluRayMenuItemDelegate::fittedFont(
    const QFont& font, int rowHeight, int lineSpacing, const QString& strText, int nWidth)
{
    const QFont scaled = scaledFont(font, rowHeight, lineSpacing);
    const int needed = QFontMetrics(scaled).horizontalAdvance(strText);
    if (needed <= nWidth || needed <= 0 || nWidth <= 0)
        return scaled;
    // An entry wider than its panel at its widest (a long track name) is
    // drawn smaller rather than cut, down to half the row's type; only below
    // that is it elided.
    const double factor = std::max(kSmallestShare, double(nWidth) / needed);
    QFont smaller = scaled;
    if (scaled.pixelSize() > 0)
        smaller.setPixelSize(std::max(1, int(scaled.pixelSize() * factor)));
    else if (scaled.pointSizeF() > 0)
        smaller.setPointSizeF(scaled.pointSizeF() * factor);
    return smaller;
}

QColor QBluRayMenuItemDelegate::textColor(const QStyle::State& state) const
{
    const auto* menu = qobject_cast<const QBluRayMenu*>(parent());
    // Selection is tested before the mouse, so a selected row keeps its colour under the pointer;
    // State_Active then picks between the two selection colours.
    if (state & QStyle::State_Selected) {
        if (state & QStyle::State_Active)
            return menu ? menu->menuItemFontColorS() : QColor(0, 255, 0);
        return menu ? menu->menuItemFontColorI() : QColor(0, 0, 255);
    }
    if (state & QStyle::State_MouseOver)
        return menu ? menu->menuItemFontColorH() : QColor(255, 0, 0);
    return menu ? menu->menuItemFontColor() : QColor(255, 255, 255);
}

void QBluRayMenuItemDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The style draws the row's background and selection only.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QString text = background.text;
    background.text.clear();
    const QWidget* widget = m_pView ? static_cast<const QWidget*>(m_pView.data()) : option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    painter->save();
    const QFont font = fittedFont(background.font, option.rect.height(),
        QFontMetrics(background.font).lineSpacing(), text, option.rect.width());
    painter->setFont(font);
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, option.rect.width());
    painter->setPen(textColor(option.state));
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, elided);
    painter->restore();
}
