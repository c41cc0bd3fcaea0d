#pragma once

#include <QRect>
#include <QSize>

namespace AspectFit {

// The rectangle a picture of size picture takes when it is scaled with its
// aspect kept to fill the width of target, or its height when the picture
// would then be taller than target; each side is truncated to whole pixels
// and the result is centred on target. An empty picture gives an empty rectangle.
inline QRect fitRect(const QSize& picture, const QRect& target)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QRect();
    double factor = double(target.width()) / picture.width();
    if (picture.height() * factor > target.height())
        factor = double(target.height()) / picture.height();
    const int width = int(picture.width() * factor);
    const int height = int(picture.height() * factor);
    return QRect(target.x() + (target.width() - width) / 2, target.y() + (target.height() - height) / 2,
        width, height);
}

} // namespace AspectFit
