#include "framework.h"

#include <QCommonStyle>
#include <QCoreApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QWidget>

#include "uxcustomstyles_p.h"

void UxCustomStyleNoEtch::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
    bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (!enabled && !text.isEmpty()
        && (textRole == QPalette::WindowText || textRole == QPalette::Text
            || textRole == QPalette::ButtonText)) {
        QPalette noEtch(pal);
        noEtch.setBrush(QPalette::All, QPalette::Light, QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern));
        QProxyStyle::drawItemText(painter, rect, flags, noEtch, false, text, textRole);
        return;
    }
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}

UxItemViewCustomStyle::UxItemViewCustomStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void UxItemViewCustomStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Framework::customStyleNoEtchWin8(QWidget* widget)
{
    // One style for the whole process, kept until it ends.
    static UxCustomStyleNoEtch* s_pNoEtch = new UxCustomStyleNoEtch();
    if (m_bWin8 && widget)
        widget->setStyle(s_pNoEtch);
}

bool Framework::customizeWidgetStyle(QWidget* widget)
{
    if (!widget || !qobject_cast<QCommonStyle*>(m_pPlatformStyle))
        return false;
    // A proxy owns its base, so it gets its own copy of the platform style.
    // Widgets do not own their styles: these live as long as the application.
    QStyle* base = QStyleFactory::create(m_pPlatformStyle->objectName());
    auto* style = new UxItemViewCustomStyle(base);
    style->setParent(QCoreApplication::instance());
    widget->setStyle(style);
    return true;
}
