#pragma once

#include <QRect>
#include <QWidget>

// What the window manager has made of a top-level window, as the display
// server shows it. A window manager answers a window's map, unmap and state
// changes some time after the program asked for them; a window turned into a
// child or shown full screen must wait for those answers, not assume them.
class WindowManagerState final
{
public:
    WindowManagerState() = delete;

    // The window is unmapped and the window manager has let go of it (it is
    // back on the root window and no longer marked as managed), or there is
    // no window manager at all: it may now become another window's child.
    static bool isReleased(WId window);
    // The window is mapped, viewable and lies exactly over the rectangle in
    // screen coordinates.
    static bool isShownAt(WId window, const QRect& rect);
};
