#pragma once

// Pictures made by a test: a PNG file's bytes in one colour, for a server to
// answer with or a cache to hold.
//
// Header-only; a test gets it through the vt_pictures target.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace VtPictures {

inline QByteArray pngBytes(const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace VtPictures
