#pragma once

#include <QPoint>
#include <QRect>

// When the floating control bar of full screen comes and goes. The main
// window polls the cursor every 100 ms: the bar comes up when the cursor
// touches the lowest rows of the full-screen video, and goes as soon as the
// cursor is no longer over it.
class ControlBarRule final
{
public:
    ControlBarRule() = delete;

    // The cursor within this many pixel rows above the video's bottom edge
    // brings the bar up.
    static constexpr int kEdgeRows = 5;
    static constexpr int kPollIntervalMs = 100;

    enum class Step
    {
        None,
        Show,
        Hide
    };

    struct Cursor
    {
        // The cursor in the video widget's coordinates.
        QPoint posInVideo;
        bool bOverVideo = false;
        bool bOverBar = false;
    };

    static Step next(bool bFullScreen, bool bBarVisible, const Cursor& cursor, const QRect& videoRect);

    // The bar across the bottom of the video: the video's left edge, width
    // and bottom edge (screen coordinates), the bar's own height.
    static QRect barGeometry(const QRect& videoOnScreen, int nBarHeight);
};
