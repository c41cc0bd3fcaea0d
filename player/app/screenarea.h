#pragma once

#include <functional>

#include <QRect>

class QWidget;

// The work area (the screen less panels and docks) of the screen that holds
// a window: the screen that shows the largest part of the window's frame,
// else the window's own screen, else the primary screen. Tests put a fixed
// area in its place.
class ScreenArea final
{
public:
    ScreenArea() = delete;

    using Provider = std::function<QRect(const QWidget* window)>;

    static QRect availableFor(const QWidget* window);

    // An empty provider restores the screens' own areas.
    static void setProviderForTesting(Provider provider);
};
