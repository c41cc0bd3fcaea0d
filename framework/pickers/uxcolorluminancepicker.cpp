/*
 * Paints a vertical strip of values with an arrow and turns a press or drag on it into a value.
 * The mouse goes through valueAt() to setVal(), which emits newHsv(); the three-argument setCol()
 * sets the same state silently, and the two-argument one keeps the value but emits. A change of
 * state drops the cached strip pixmap, and paintEvent() builds it again.
 */
#include "uxcolorluminancepicker.h"

#include <algorithm>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <qdrawutil.h>

namespace {
constexpr int kFrameOffset = 3;
// One more than kFrameOffset, to leave room for the one-pixel panel line around the strip.
constexpr int kColorOffset = 4;
constexpr int kArrowWidth = 5;
} // namespace

UxColorLuminancePicker::UxColorLuminancePicker(QWidget* parent)
    : QWidget(parent)
{
}

UxColorLuminancePicker::~UxColorLuminancePicker() = default;

// A strip of nine pixels or less has no rows between its offsets; it still
// divides by one, so every value maps to its top.
int UxColorLuminancePicker::span() const { return std::max(height() - 2 * kColorOffset - 1, 1); }

// At a height of 109 the span is 100, so y = 4 gives 255, y = 54 gives 255 - 127 = 128 and y = 104
// gives 0. A point above or below the strip gives a value outside 0..255, so callers clamp it.
int UxColorLuminancePicker::valueAt(int y) const { return 255 - (y - kColorOffset) * 255 / span(); }

// Reverses valueAt() but for integer rounding: with a span of 100, value 128 lands on 4 + 49 = 53,
// although y = 54 also picks 128.
int UxColorLuminancePicker::heightOf(int value) const { return kColorOffset + (255 - value) * span() / 255; }

void UxColorLuminancePicker::mouseMoveEvent(QMouseEvent* event) { setVal(valueAt(event->y())); }

void UxColorLuminancePicker::mousePressEvent(QMouseEvent* event) { setVal(valueAt(event->y())); }

void UxColorLuminancePicker::setVal(int v)
{
    if (m_nValue == v)
        return;
    m_nValue = std::clamp(v, 0, 255);
    m_strip = QPixmap();
    repaint();
    emit newHsv(m_nHue, m_nSaturation, m_nValue);
}

void UxColorLuminancePicker::setCol(int h, int s, int v)
{
    m_nValue = v;
    m_nHue = h;
    m_nSaturation = s;
    m_strip = QPixmap();
    repaint();
}

void UxColorLuminancePicker::setCol(int h, int s)
{
    setCol(h, s, m_nValue);
    emit newHsv(h, s, m_nValue);
}

void UxColorLuminancePicker::paintEvent(QPaintEvent* /*event*/)
{
    const int w = width() - kArrowWidth;
    const QRect frame(0, kFrameOffset, w, height() - 2 * kFrameOffset);
    const int stripWidth = frame.width() - 2;
    const int stripHeight = frame.height() - 2;
    QPainter painter(this);
    if (stripWidth > 0 && stripHeight > 0) {
        // A colour change leaves the pixmap null and a resize leaves it the wrong size; either one
        // forces a rebuild.
        if (m_strip.isNull() || m_strip.width() != stripWidth || m_strip.height() != stripHeight) {
            QImage image(stripWidth, stripHeight, QImage::Format_RGB32);
            // A hue of -1 is no hue (grey); others may come in past 359.
            const int hue = m_nHue < 0 ? -1 : m_nHue % 360;
            const int saturation = std::clamp(m_nSaturation, 0, 255);
            for (int y = 0; y < stripHeight; ++y) {
                const QRgb rgb
                    = QColor::fromHsv(hue, saturation, std::clamp(valueAt(y + kColorOffset), 0, 255)).rgb();
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                std::fill(line, line + stripWidth, rgb);
            }
            m_strip = QPixmap::fromImage(image);
        }
        painter.drawPixmap(1, kColorOffset, m_strip);
    }
    const QPalette& pal = palette();
    if (frame.width() > 0 && frame.height() > 0)
        qDrawShadePanel(&painter, frame, pal, true, 1, nullptr);

    // The arrow's column shows the background the parent painted under this
    // widget; only the arrow is drawn on it.
    const QColor arrow = pal.color(foregroundRole());
    painter.setPen(arrow);
    painter.setBrush(arrow);
    const int y = heightOf(m_nValue);
    QPolygon triangle;
    triangle.setPoints(3, w, y, w + kArrowWidth, y + kArrowWidth, w + kArrowWidth, y - kArrowWidth);
    painter.drawPolygon(triangle);
}
