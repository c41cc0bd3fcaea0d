#pragma once

#include <QRect>
#include <QSize>

// The window size commands of the Video menu: the host window sized around
// the video. The room the menus, caption, play bar and banner take is the
// host size less the video area size; it stays as it is, and the video part
// becomes the video at half, normal or double size.
class WindowSizeRules final
{
public:
    WindowSizeRules() = delete;

    enum class Scale
    {
        Half,
        Normal,
        Double
    };

    // The host window's new size. Normal and double sizes are held to the
    // available area of the screen; half size is not (it only shrinks). Half
    // of an odd video side is truncated. The host's own minimum and maximum
    // sizes still apply when the size is set.
    static QSize hostSizeForVideo(
        Scale scale, const QSize& host, const QSize& videoArea, const QSize& video, const QSize& available);

    // "Fit to Screen": the available area, its top moved down by the height
    // of the host's window frame above its client area (none for a frameless
    // host), so that the frame stays on the screen.
    static QRect fitToScreenGeometry(const QRect& available, int nFrameTop);
};
