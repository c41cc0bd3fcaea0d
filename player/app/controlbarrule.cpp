/*
 * Decides from a single cursor sample whether the bar shows or hides, and computes where it lies.
 */
#include "controlbarrule.h"

ControlBarRule::Step ControlBarRule::next(
    bool bFullScreen, bool bBarVisible, const Cursor& cursor, const QRect& videoRect)
{
    // With a bottom row of 1079, y = 1075 shows the bar and 1074 does not.
    if (bFullScreen && !bBarVisible && cursor.bOverVideo
        && videoRect.bottom() - cursor.posInVideo.y() < kEdgeRows)
        return Step::Show;
    if (bBarVisible && !cursor.bOverBar)
        return Step::Hide;
    return Step::None;
}

QRect ControlBarRule::barGeometry(const QRect& videoOnScreen, int nBarHeight)
{
    QRect bar(videoOnScreen.left(), 0, videoOnScreen.width(), nBarHeight);
    bar.moveBottom(videoOnScreen.bottom());
    return bar;
}
