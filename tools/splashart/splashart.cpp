/*
 * Draws the product's mark and name, the splash screen and the application icon. splash scales the
 * painter once and then stacks background, disc, footer and title, each covering what came before,
 * at fixed places in design units. drawMark and drawProductName draw on any painter they are
 * given, so other pictures can use the same mark and lettering. appIcon is the mark alone on a
 * transparent square.
 */
#include "splashart.h"

#include <cmath>

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QString kProductName = QStringLiteral("Vantor");

} // namespace

// Every measure is a fraction of side, so the mark looks the same at any size. It is drawn from
// the origin: move the painter first to place it. The painter's state is restored at the end.
void SplashArt::drawMark(QPainter& p, double side)
{
    p.save();
    const QRectF tile(side * 0.04, side * 0.04, side * 0.92, side * 0.92);
    const double radius = side * 0.22;

    QLinearGradient tileFill(tile.topLeft(), tile.bottomRight());
    tileFill.setColorAt(0.0, QColor(0x3b, 0x6d, 0xff));
    tileFill.setColorAt(0.55, QColor(0x5b, 0x3c, 0xf0));
    tileFill.setColorAt(1.0, QColor(0x8a, 0x2b, 0xd8));
    p.setPen(Qt::NoPen);
    p.setBrush(tileFill);
    p.drawRoundedRect(tile, radius, radius);

    // A soft highlight over the upper half.
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, radius, radius);
    p.setClipPath(tilePath);
    QLinearGradient gloss(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    // The ellipse ends 0.45 of side below the tile's top, just short of the tile's middle at 0.46,
    // where the gradient has nearly faded out. Its overhanging sides are cut off by the clip.
    p.drawEllipse(QRectF(tile.left() - side * 0.3, tile.top() - side * 0.55, side * 1.5, side * 1.0));
    p.setClipping(false);

    // The disc: a ring with a rainbow sheen.
    const QPointF centre(side * 0.5, side * 0.5);
    const double discRadius = side * 0.31;
    QConicalGradient sheen(centre, 35);
    sheen.setColorAt(0.00, QColor(255, 255, 255, 235));
    sheen.setColorAt(0.18, QColor(160, 220, 255, 235));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 235));
    sheen.setColorAt(0.55, QColor(255, 190, 240, 235));
    sheen.setColorAt(0.75, QColor(255, 255, 255, 235));
    sheen.setColorAt(0.90, QColor(180, 255, 220, 235));
    // The same colour as the first stop, so the sweep closes without a seam.
    sheen.setColorAt(1.00, QColor(255, 255, 255, 235));
    p.setBrush(sheen);
    p.drawEllipse(centre, discRadius, discRadius);
    // The gradient is fixed to the painter's coordinates, not to the shape. Filling the inner
    // circle with it repeats the tile's own colours at that spot, which makes the circle look like
    // a hole.
    p.setBrush(tileFill);
    p.drawEllipse(centre, discRadius * 0.74, discRadius * 0.74);

    // The play triangle in the hole of the disc.
    QPainterPath play;
    const double t = discRadius * 0.62;
    // The point reaches farther from the centre than the back edge, which balances the triangle:
    // at side 100 it spans from about 8 left to 13 right of the centre.
    play.moveTo(centre.x() - t * 0.42, centre.y() - t * 0.62);
    play.lineTo(centre.x() + t * 0.68, centre.y());
    play.lineTo(centre.x() - t * 0.42, centre.y() + t * 0.62);
    play.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(play);
    p.restore();
}

// x and y give the left end of the baseline. The font and pen stay changed on return, so a caller
// that draws more text must set its own.
void SplashArt::drawProductName(QPainter& p, double x, double y)
{
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setPixelSize(40);
    name.setBold(true);
    name.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(name);
    // The dark copy, shifted by 2, goes first so that the white text lies on top of its shadow.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(QPointF(x + 2, y + 2), kProductName);
    p.setPen(Qt::white);
    p.drawText(QPointF(x, y), kProductName);
}

namespace {

// The first fill is opaque and covers the whole picture, so it must stay first; the glow, trails
// and sparkles are translucent layers over it.
void drawBackground(QPainter& p)
{
    const QRectF all(0, 0, SplashArt::kDesignWidth, SplashArt::kDesignHeight);
    QLinearGradient base(all.topLeft(), all.bottomRight());
    base.setColorAt(0.0, QColor(0x07, 0x0b, 0x24));
    base.setColorAt(0.6, QColor(0x12, 0x17, 0x4d));
    base.setColorAt(1.0, QColor(0x24, 0x12, 0x52));
    p.fillRect(all, base);

    QRadialGradient glow(QPointF(400, 110), 230);
    glow.setColorAt(0.0, QColor(80, 130, 255, 120));
    glow.setColorAt(0.5, QColor(80, 90, 230, 45));
    glow.setColorAt(1.0, QColor(40, 40, 160, 0));
    p.fillRect(all, glow);

    // Sweeping light trails behind the disc.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        QPainterPath trail;
        const double y = 150 + i * 13;
        trail.moveTo(-20, y + 40);
        // Each trail starts 13 units below the one before but ends only 7 below it, as the end
        // rises by another 6, so the bundle narrows to the right.
        trail.cubicTo(140, y - 30, 300, y + 60, 540, y - 70 - i * 6);
        // Alpha falls by 8 per trail, from 70 to 22, so a tenth trail would already be negative.
        QPen pen(QColor(120, 190, 255, 70 - i * 8), 1.2 + (i % 3) * 0.6);
        p.setPen(pen);
        p.drawPath(trail);
    }

    // A few small sparkles.
    const QPointF sparkles[]
        = { { 300, 40 }, { 470, 34 }, { 250, 92 }, { 494, 200 }, { 330, 190 }, { 450, 240 } };
    for (const QPointF& s : sparkles) {
        QRadialGradient star(s, 5);
        star.setColorAt(0.0, QColor(255, 255, 255, 200));
        star.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(star);
        p.drawEllipse(s, 5, 5);
    }
}

void drawDisc(QPainter& p)
{
    const QPointF centre(404, 112);
    const double radius = 86;
    p.setPen(Qt::NoPen);

    QRadialGradient shadow(centre + QPointF(6, 10), radius * 1.15);
    // Even darkness out to 0.8 of the shadow's radius, then a fade to nothing. Most of the even
    // part is hidden under the disc, drawn next.
    shadow.setColorAt(0.8, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(centre + QPointF(6, 10), radius * 1.15, radius * 1.15);

    QRadialGradient body(centre - QPointF(20, 26), radius * 1.3);
    body.setColorAt(0.0, QColor(0xf4, 0xf6, 0xff));
    body.setColorAt(0.6, QColor(0xb9, 0xc3, 0xe0));
    body.setColorAt(1.0, QColor(0x7d, 0x88, 0xb0));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);

    // Tints alternate with clear white so that the metal shows between them, and the last stop
    // equals the first to close the circle.
    QConicalGradient sheen(centre, 20);
    sheen.setColorAt(0.00, QColor(120, 200, 255, 150));
    sheen.setColorAt(0.12, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.25, QColor(255, 140, 220, 140));
    sheen.setColorAt(0.38, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.50, QColor(140, 255, 200, 140));
    sheen.setColorAt(0.62, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.75, QColor(255, 220, 120, 130));
    sheen.setColorAt(0.88, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.00, QColor(120, 200, 255, 150));
    p.setBrush(sheen);
    p.drawEllipse(centre, radius, radius);

    // Track rings, the clamp area and the hole.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 40), 0.8));
        // The rings lie between 0.42 and 0.92 of the radius, clear of the clamp area at 0.3.
        const double r = radius * (0.42 + i * 0.1);
        p.drawEllipse(centre, r, r);
    }
    p.setPen(QPen(QColor(90, 100, 140, 160), 1.0));
    p.setBrush(QColor(0xd7, 0xdc, 0xee));
    p.drawEllipse(centre, radius * 0.3, radius * 0.3);
    p.setBrush(QColor(0x0e, 0x12, 0x3a));
    p.drawEllipse(centre, radius * 0.12, radius * 0.12);
}

void drawFooter(QPainter& p)
{
    // The band starts below the disc, whose lower edge is at 198 and whose shadow ends near 221,
    // so it darkens only the background.
    const QRectF band(0, 228, SplashArt::kDesignWidth, SplashArt::kDesignHeight - 228);
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0.0, QColor(4, 6, 22, 150));
    fill.setColorAt(1.0, QColor(4, 6, 22, 220));
    p.fillRect(band, fill);
    QLinearGradient line(band.topLeft(), band.topRight());
    line.setColorAt(0.0, QColor(80, 160, 255, 0));
    line.setColorAt(0.3, QColor(80, 160, 255, 200));
    line.setColorAt(0.7, QColor(170, 110, 255, 200));
    line.setColorAt(1.0, QColor(170, 110, 255, 0));
    // Both ends of the line have alpha 0, so it fades out before the picture's edges.
    p.fillRect(QRectF(band.left(), band.top(), band.width(), 1.2), line);
}

void drawTitle(QPainter& p, const QString& strTagline)
{
    // The move for the mark must be undone before the texts, whose positions count from the
    // picture's corner.
    p.save();
    p.translate(30, 46);
    SplashArt::drawMark(p, 48);
    p.restore();

    SplashArt::drawProductName(p, 86, 86);

    if (!strTagline.isEmpty()) {
        QFont tagline(QStringLiteral("DejaVu Sans"));
        tagline.setPixelSize(15);
        p.setFont(tagline);
        p.setPen(QColor(0xa9, 0xc4, 0xff));
        p.drawText(QPointF(32, 124), strTagline);
    }
}

} // namespace

QImage SplashArt::splash(const QString& strTagline, double scale)
{
    // RGB32 keeps the splash opaque; its size is the design size times scale, rounded to whole
    // pixels.
    QImage image(static_cast<int>(std::lround(kDesignWidth * scale)),
        static_cast<int>(std::lround(kDesignHeight * scale)), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    drawBackground(p);
    drawDisc(p);
    drawFooter(p);
    drawTitle(p, strTagline);
    p.end();
    return image;
}

QImage SplashArt::appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Without a painter scale, size itself serves as the mark's side. The tile's margin of 4 % and
    // its rounded corners stay transparent.
    drawMark(p, size);
    p.end();
    return image;
}
