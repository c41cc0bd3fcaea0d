/*
 * Plain rectangle arithmetic for centring and clamping, plus a screen lookup with fallbacks;
 * neither function keeps any state.
 */
#include "uxdialogplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect UxDialogPlacement::place(const QRect& anchor, const QSize& size, const QRect& area)
{
    const int w = size.width();
    const int h = size.height();
    int x = anchor.x() + (anchor.width() - w) / 2;
    int y = anchor.y() + (anchor.height() - h) / 2;
    // right() and bottom() are the last pixel column and row of the area.
    if (y + h > area.bottom())
        y = area.bottom() - h;
    // The near edge is tested last so that it wins for an oversized dialog: with a height of 1200
    // in an area from 0 to 1079, y first becomes 1079 - 1200 = -121 and then 0.
    if (y < area.top())
        y = area.top();
    if (x + w > area.right())
        x = area.right() - w;
    if (x < area.left())
        x = area.left();
    return QRect(x, y, w, h);
}

QScreen* UxDialogPlacement::anchorScreen(const QWidget* anchor)
{
    if (!anchor)
        return QGuiApplication::primaryScreen();
    const QPoint centre = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height() / 2));
    // screenAt() is null when the centre lies off every screen, as with a window dragged mostly
    // out of view.
    if (QScreen* screen = QGuiApplication::screenAt(centre))
        return screen;
    if (QScreen* screen = anchor->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}
