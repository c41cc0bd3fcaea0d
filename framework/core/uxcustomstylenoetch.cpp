/*
 * Only text drawing is changed: disabled text in one of the three ordinary text roles gets an
 * altered palette, and every other call reaches the proxied style as it came.
 */
#include "uxcustomstylenoetch.h"

#include <QBrush>
#include <QColor>

UxCustomStyleNoEtch::UxCustomStyleNoEtch(QStyle* base)
    : QProxyStyle(base)
{
}

UxCustomStyleNoEtch::~UxCustomStyleNoEtch() = default;

void UxCustomStyleNoEtch::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
    bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (!enabled && !text.isEmpty()
        && (textRole == QPalette::WindowText || textRole == QPalette::Text
            || textRole == QPalette::ButtonText)) {
        QPalette noEtch(pal);
        // Alpha 0 hides the light pass, and the caller's palette stays untouched.
        noEtch.setBrush(QPalette::All, QPalette::Light, QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern));
        QProxyStyle::drawItemText(painter, rect, flags, noEtch, false, text, textRole);
        return;
    }
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}
