/*
 * Paints a field of hues and saturations with a cross on the current pair, and reports the pair
 * under the mouse. The field is rendered into a pixmap of the contents' size and reused, so a new
 * pair moves just the cross. setCol() moves it silently; a press or drag goes through pickAt(),
 * which emits newCol() even when the pair stays the same.
 */
#include "uxcolorpicker.h"

#include <algorithm>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kFieldValue = 200;
constexpr int kMarkerLength = 20;
// Nine pixels before the marked point, two at the centre and nine after it make up kMarkerLength.
constexpr int kMarkerReach = 9;

QSize g_fieldSize(220, 200);

// The field spans (extent - 1) steps; a field of a single pixel (or none)
// still divides by one step, so it shows its first column or row.
int steps(int extent) { return std::max(extent - 1, 1); }
} // namespace

UxColorPicker::UxColorPicker(QWidget* parent)
    : QFrame(parent)
{
    setCol(150, 255);
    // paintEvent() draws the frame and covers the contents itself, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

UxColorPicker::~UxColorPicker() = default;

QSize UxColorPicker::fieldSize() { return g_fieldSize; }

// Existing pickers are not told to lay out again; the size counts when sizeHint() is next asked.
void UxColorPicker::setFieldSize(const QSize& size) { g_fieldSize = size; }

// In a field 220 wide, x = 0 gives 360 and x = 219 gives 0. The 360 has to be brought into range
// by the user of the result: setCol() clamps it to 359, rebuildField() wraps it to 0. Points
// outside the field give hues outside that range.
int UxColorPicker::hueAt(int x) const { return 360 - x * 360 / steps(contentsRect().width()); }

int UxColorPicker::saturationAt(int y) const { return 255 - y * 255 / steps(contentsRect().height()); }

QPoint UxColorPicker::markerPoint() const
{
    const QRect contents = contentsRect();
    return QPoint(
        (360 - m_nHue) * (contents.width() - 1) / 360, (255 - m_nSaturation) * (contents.height() - 1) / 255);
}

QSize UxColorPicker::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return QSize(g_fieldSize.width() + frame, g_fieldSize.height() + frame);
}

void UxColorPicker::setCol(int h, int s)
{
    const int hue = std::clamp(h, 0, 359);
    const int saturation = std::clamp(s, 0, 255);
    if (hue == m_nHue && saturation == m_nSaturation)
        return;
    // The old cross must be measured before the pair changes and the new one after it; repainting
    // the union of both erases the one and draws the other.
    QRect area(markerPoint(), QSize(kMarkerLength, kMarkerLength));
    m_nHue = hue;
    m_nSaturation = saturation;
    area = area.united(QRect(markerPoint(), QSize(kMarkerLength, kMarkerLength)));
    // markerPoint() is relative to the contents and names the centre, so the area moves by the
    // contents' origin and back by the reach.
    area.translate(contentsRect().x() - kMarkerReach, contentsRect().y() - kMarkerReach);
    update(area);
}

void UxColorPicker::pickAt(const QPoint& pos)
{
    const QPoint p = pos - contentsRect().topLeft();
    setCol(hueAt(p.x()), saturationAt(p.y()));
    emit newCol(m_nHue, m_nSaturation);
}

void UxColorPicker::mouseMoveEvent(QMouseEvent* event) { pickAt(event->pos()); }

void UxColorPicker::mousePressEvent(QMouseEvent* event) { pickAt(event->pos()); }

void UxColorPicker::rebuildField()
{
    const QRect contents = contentsRect();
    const int width = contents.width();
    const int height = contents.height();
    if (width <= 0 || height <= 0) {
        m_field = QPixmap();
        return;
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int saturation = saturationAt(y);
        for (int x = 0; x < width; ++x)
            line[x] = QColor::fromHsv(hueAt(x) % 360, saturation, kFieldValue).rgb();
    }
    m_field = QPixmap::fromImage(image);
}

void UxColorPicker::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    rebuildField();
}

void UxColorPicker::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect contents = contentsRect();
    // A new frame style changes the contents without a resize.
    if (m_field.size() != contents.size())
        rebuildField();
    if (!m_field.isNull())
        painter.drawPixmap(contents.topLeft(), m_field);
    const QPoint p = markerPoint() + contents.topLeft();
    painter.fillRect(p.x() - kMarkerReach, p.y(), kMarkerLength, 2, Qt::black);
    painter.fillRect(p.x(), p.y() - kMarkerReach, 2, kMarkerLength, Qt::black);
}
