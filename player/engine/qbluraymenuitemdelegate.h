#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws the rows of the Blu-ray menu's lists: a fixed number of rows fills
// the view, the text is scaled to the row height and coloured by the row's
// state with the colours of the menu that owns the delegate.
class QBluRayMenuItemDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QBluRayMenuItemDelegate)

public:
    QBluRayMenuItemDelegate(QAbstractItemView* view, int rows, QObject* parent = nullptr);
    ~QBluRayMenuItemDelegate() override;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int rows() const { return m_nRows; }

    // The font scaled so that its line spacing takes 80 % of the row height;
    // the font itself when either measure is not positive.
    static QFont scaledFont(const QFont& font, int rowHeight, int lineSpacing);
    // The scaled font, made smaller (to no less than half) where the text
    // would not fit nWidth; what the row is drawn in.
    static QFont fittedFont(
        const QFont& font, int rowHeight, int lineSpacing, const QString& strText, int nWidth);
    // The text colour of a row by its state, taken from the owning menu.
    QColor textColor(const QStyle::State& state) const;

private:
    QPointer<QAbstractItemView> m_pView;
    int m_nRows = 0;
};
