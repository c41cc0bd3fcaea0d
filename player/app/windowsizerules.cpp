/*
 * Pure arithmetic on sizes and rectangles; applying the result is left to the caller.
 */
#include "windowsizerules.h"

#include <algorithm>

QSize WindowSizeRules::hostSizeForVideo(
    Scale scale, const QSize& host, const QSize& videoArea, const QSize& video, const QSize& available)
{
    QSize videoPart = video;
    if (scale == Scale::Half)
        videoPart = QSize(video.width() / 2, video.height() / 2);
    else if (scale == Scale::Double)
        videoPart = video * 2;

    // A 1000x700 host with a 980x600 video area keeps 20x100 for the rest, so a 640x480 video at
    // normal size gives 660x580.
    int width = host.width() - videoArea.width() + videoPart.width();
    int height = host.height() - videoArea.height() + videoPart.height();
    if (scale != Scale::Half) {
        width = std::min(width, available.width());
        height = std::min(height, available.height());
    }
    return QSize(width, height);
}

QRect WindowSizeRules::fitToScreenGeometry(const QRect& available, int nFrameTop)
{
    QRect geometry = available;
    // setTop() leaves the bottom edge in place, so the height shrinks by nFrameTop.
    geometry.setTop(available.top() + nFrameTop);
    return geometry;
}
