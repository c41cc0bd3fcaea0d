/*
 * Paints dialog pictures with QPainter and returns them as images: two about banners, the message
 * icons and the single frames of two waiting animations. Each drawing function creates a canvas in
 * final pixels and calls prepare(), after which its coordinates are design units whatever the
 * scale. A Palette, read from a text file of names and colours, supplies the skin's colours and
 * decides between the dark and light variants; the product banner does without it. Trails, disc,
 * sparkles and badges come from shared helpers, the mark and the product name from SplashArt.
 * Nothing drawn is kept between calls, so frames can be made in any order.
 */
#include "dialogart.h"

#include <cmath>

#include <QConicalGradient>
#include <QFile>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include "splashart.h"

namespace {

const QString kCompanyName = QStringLiteral("Tesmor Software");

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The fill is required, since a new QImage holds undefined pixels. The premultiplied format is the
// one QPainter blends into efficiently.
QImage canvas(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// A side of a picture drawn at a scale, to the nearest pixel.
int scaled(double side, double scale) { return static_cast<int>(std::lround(side * scale)); }

// Must run before the first drawing call: a new painter has no antialiasing for shapes and works
// in pixels.
void prepare(QPainter& p, double scale)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
}

// Light trails that sweep across a banner, as on the splash.
void drawTrails(QPainter& p, const QColor& color, double width, double height)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // Alpha falls from 60 to 20 over the six trails, so it stays positive; more than eight would
    // take it below zero. The lines start 9 units apart on the left and end 4 apart on the right,
    // because the end point rises by 5 more each time. Both ends lie 20 units outside the banner,
    // which hides the line caps.
    for (int i = 0; i < 6; ++i) {
        QPainterPath trail;
        const double y = height * 0.55 + i * 9;
        trail.moveTo(-20, y + 30);
        trail.cubicTo(width * 0.3, y - 40, width * 0.55, y + 45, width + 20, y - 60 - i * 5);
        p.setPen(QPen(withAlpha(color, 60 - i * 8), 1.0 + (i % 3) * 0.5));
        p.drawPath(trail);
    }
    p.restore();
}

// A large disc at the right edge, partly outside the picture.
void drawDisc(QPainter& p, const QPointF& centre, double radius, const QColor& body, int alpha)
{
    p.save();
    p.setPen(Qt::NoPen);
    // The highlight sits up and to the left of the centre, which makes the light seem to come from
    // there.
    QRadialGradient fill(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.4);
    fill.setColorAt(0.0, withAlpha(mix(body, Qt::white, 0.7), alpha));
    fill.setColorAt(1.0, withAlpha(body, alpha));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);

    // A rainbow sheen around the centre: four tints at the quarter turns with fully transparent
    // white halfway between them.
    QConicalGradient sheen(centre, 25);
    const QColor tints[]
        = { QColor(120, 200, 255), QColor(255, 140, 220), QColor(140, 255, 200), QColor(255, 220, 120) };
    for (int i = 0; i < 4; ++i) {
        sheen.setColorAt(i * 0.25, withAlpha(tints[i], alpha / 2));
        sheen.setColorAt(i * 0.25 + 0.125, QColor(255, 255, 255, 0));
    }
    // Position 1.0 meets position 0.0 on the same ray, so it repeats the first tint; another
    // colour would leave a hard edge there.
    sheen.setColorAt(1.0, withAlpha(tints[0], alpha / 2));
    p.setBrush(sheen);
    p.drawEllipse(centre, radius, radius);

    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, alpha / 6), 0.8));
        // The rings run from 0.38 to 0.92 of the radius, between the hub drawn next and the rim.
        const double r = radius * (0.38 + i * 0.09);
        p.drawEllipse(centre, r, r);
    }
    p.setPen(Qt::NoPen);
    // The light hub goes over the body and the dark hole over the hub, so this order matters.
    p.setBrush(withAlpha(mix(body, Qt::white, 0.5), alpha));
    p.drawEllipse(centre, radius * 0.28, radius * 0.28);
    p.setBrush(withAlpha(mix(body, Qt::black, 0.5), alpha));
    p.drawEllipse(centre, radius * 0.11, radius * 0.11);
    p.restore();
}

// Reads count entries from points, so count must not exceed the array's length. The gradient
// reaches zero alpha at the circle's edge, which leaves no visible outline.
void drawSparkles(QPainter& p, const QPointF* points, int count, double radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        QRadialGradient star(points[i], radius);
        star.setColorAt(0.0, QColor(255, 255, 255, 190));
        star.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(star);
        p.drawEllipse(points[i], radius, radius);
    }
    p.restore();
}

// A round badge with a light top, used by most message icons.
void drawBadge(QPainter& p, const QPainterPath& shape, const QColor& color, const DialogArt::Palette& palette)
{
    const QRectF box = shape.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    if (palette.isDark()) {
        // A soft rim keeps the badge apart from a dark background.
        p.setPen(QPen(withAlpha(mix(color, Qt::white, 0.6), 110), 2.0));
    } else {
        // The shadow is the same shape moved down 1.6 units and painted first, so the badge covers
        // all but a thin strip at the bottom. The inner restore takes back the shift and the
        // shadow brush.
        p.save();
        p.translate(0, 1.6);
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawPath(shape);
        p.restore();
        p.setPen(QPen(mix(color, Qt::black, 0.25), 1.2));
    }
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, mix(color, Qt::white, 0.25));
    fill.setColorAt(1.0, mix(color, Qt::black, 0.12));
    p.setBrush(fill);
    p.drawPath(shape);

    // Gloss over the upper part.
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 80));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    // The ellipse is wider than the badge and starts above it; 0.95 of the height less the 0.45
    // overhang ends it at the middle. The clip cuts off what sticks out, and the restore below
    // removes the clip before a glyph is drawn.
    p.drawEllipse(QRectF(box.left() - box.width() * 0.2, box.top() - box.height() * 0.45, box.width() * 1.4,
        box.height() * 0.95));
    p.restore();
}

// Leaves 6 percent free on each side, 3.84 units of 64, as room for the outline and the shadow.
QPainterPath circle(double side)
{
    QPainterPath path;
    path.addEllipse(QRectF(side * 0.06, side * 0.06, side * 0.88, side * 0.88));
    return path;
}

QPainterPath roundedTriangle(double side)
{
    const QPointF top(side * 0.5, side * 0.08);
    const QPointF right(side * 0.96, side * 0.88);
    const QPointF left(side * 0.04, side * 0.88);
    QPainterPath path;
    path.moveTo(top);
    path.lineTo(right);
    path.lineTo(left);
    path.closeSubpath();
    // Round the corners by stroking the outline and joining the stroke.
    QPainterPathStroker stroker;
    stroker.setWidth(side * 0.1);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Half the stroke's width lies outside the triangle, which enlarges it and rounds its corners.
    // simplified() removes the inner edges, so that the outline pen in drawBadge() follows the
    // outer contour alone.
    return path.united(stroker.createStroke(path)).simplified();
}

QPainterPath octagon(double side)
{
    QPainterPath path;
    const QPointF c(side / 2, side / 2);
    const double r = side * 0.46;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right; starting at
        // 0 would stand the octagon on a corner.
        const double a = (22.5 + i * 45.0) * M_PI / 180.0;
        const QPointF point(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(side * 0.06);
    stroker.setJoinStyle(Qt::RoundJoin);
    return path.united(stroker.createStroke(path)).simplified();
}

// The pen stays set on the painter afterwards. The round caps add half the width at both ends, so
// a line from 29 to 47 with width 8.5 covers 24.75 to 51.25.
void drawGlyphLine(QPainter& p, const QPointF& a, const QPointF& b, double width)
{
    p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

void drawDot(QPainter& p, const QPointF& centre, double radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
}

} // namespace

// Reads "name = colour" lines, where the colour is anything QColor can parse, such as "accent =
// #336699". Blank lines, comments and invalid colours are passed over silently, and a repeated
// name takes its last value. The result is true when the palette holds at least one colour
// afterwards.
bool DialogArt::Palette::load(const QString& strFile)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // A number sign starts a comment only at the beginning of the line, so it can still
        // introduce a hex colour after the equals sign.
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // One test covers both cases to skip: -1 for a line without an equals sign and 0 for an
        // empty name.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QColor color(line.mid(eq + 1).trimmed());
        if (color.isValid())
            m_colors.insert(line.left(eq).trimmed(), color);
    }
    return !m_colors.isEmpty();
}

// A name the file did not define gives magenta, so a gap in the palette is visible in the picture
// and does not stop the drawing.
QColor DialogArt::Palette::color(const QString& strName) const
{
    return m_colors.value(strName, QColor(Qt::magenta));
}

// Judged by the content background alone; the other colours have no say in which variant is drawn.
bool DialogArt::Palette::isDark() const { return color(QStringLiteral("content-bg")).lightnessF() < 0.5; }

QImage DialogArt::productAbout(const QString& strTagline, double scale)
{
    // The gradient covers the whole design area, so the black can show only where rounding up
    // leaves an edge pixel partly covered.
    QImage image = canvas(scaled(kAboutWidth, scale), scaled(kAboutHeight, scale), Qt::black);
    QPainter p(&image);
    prepare(p, scale);
    const QRectF all(0, 0, kAboutWidth, kAboutHeight);

    // The splash's night blue, so the about picture and the splash belong together.
    QLinearGradient base(all.topLeft(), all.bottomRight());
    base.setColorAt(0.0, QColor(0x07, 0x0b, 0x24));
    base.setColorAt(0.6, QColor(0x12, 0x17, 0x4d));
    base.setColorAt(1.0, QColor(0x24, 0x12, 0x52));
    p.fillRect(all, base);
    QRadialGradient glow(QPointF(390, 50), 200);
    glow.setColorAt(0.0, QColor(80, 130, 255, 110));
    glow.setColorAt(1.0, QColor(40, 40, 160, 0));
    p.fillRect(all, glow);
    drawTrails(p, QColor(120, 190, 255), kAboutWidth, kAboutHeight);
    drawDisc(p, QPointF(420, 66), 92, QColor(0x7d, 0x88, 0xb0), 150);
    const QPointF sparkles[] = { { 250, 22 }, { 318, 112 }, { 212, 104 }, { 452, 14 } };
    drawSparkles(p, sparkles, 4, 4);

    // The translation is confined to the mark; the text positions below count from the picture's
    // corner again.
    p.save();
    p.translate(26, 29);
    SplashArt::drawMark(p, 80);
    p.restore();

    SplashArt::drawProductName(p, 122, 68);

    QFont tagline(QStringLiteral("DejaVu Sans"));
    // Pixel sizes are design units here and grow with the painter's scale, independent of the
    // screen's resolution. The points given to drawText() are baselines, not top edges.
    tagline.setPixelSize(16);
    p.setFont(tagline);
    p.setPen(QColor(0xc4, 0xd6, 0xff));
    p.drawText(QPointF(124, 94), strTagline);

    QFont company(QStringLiteral("DejaVu Sans"));
    company.setPixelSize(11);
    p.setFont(company);
    p.setPen(QColor(0x8f, 0xa4, 0xd8));
    p.drawText(QPointF(124, 116), kCompanyName);
    // Finishes painting before the image is returned; the painter's own destructor would run only
    // after the return value has been formed.
    p.end();
    return image;
}

QImage DialogArt::skinAbout(const Palette& palette, double scale)
{
    const QColor accent = palette.color(QStringLiteral("accent"));
    const QColor window = palette.color(QStringLiteral("window-bg"));
    QImage image = canvas(scaled(kAboutWidth, scale), scaled(kAboutHeight, scale), window);
    QPainter p(&image);
    prepare(p, scale);
    const QRectF all(0, 0, kAboutWidth, kAboutHeight);

    QLinearGradient base(all.topLeft(), all.bottomRight());
    // On a dark skin the window colour is tinted step by step towards the accent; on a light one
    // the accent itself fills the banner, from slightly lightened to darkened.
    if (palette.isDark()) {
        base.setColorAt(0.0, mix(window, Qt::black, 0.35));
        base.setColorAt(0.55, mix(window, accent, 0.28));
        base.setColorAt(1.0, mix(window, accent, 0.5));
    } else {
        base.setColorAt(0.0, mix(accent, Qt::white, 0.15));
        base.setColorAt(0.6, accent);
        base.setColorAt(1.0, mix(accent, Qt::black, 0.3));
    }
    p.fillRect(all, base);
    QRadialGradient glow(QPointF(120, 40), 220);
    glow.setColorAt(0.0, QColor(255, 255, 255, palette.isDark() ? 40 : 70));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(all, glow);
    drawTrails(
        p, palette.isDark() ? mix(accent, Qt::white, 0.4) : QColor(Qt::white), kAboutWidth, kAboutHeight);
    drawDisc(p, QPointF(400, 69), 104,
        palette.isDark() ? mix(accent, window, 0.35) : mix(accent, Qt::white, 0.35),
        palette.isDark() ? 150 : 130);
    const QPointF sparkles[] = { { 300, 24 }, { 250, 110 }, { 458, 120 }, { 352, 8 } };
    drawSparkles(p, sparkles, 4, 4);

    // The mark alone, large and centred in the left half.
    p.save();
    // Half of the mark's 100 units is taken from the centre (120, 69), which puts its corner at
    // (70, 19).
    p.translate(120 - 50, 69 - 50);
    p.setPen(Qt::NoPen);
    // The shadow is centred 6 units below the mark's centre. It is even out to 0.7 of the radius,
    // about 41 units, and then fades to nothing at 58. It has to be painted before the mark to lie
    // beneath it.
    QRadialGradient shadow(QPointF(50, 56), 58);
    shadow.setColorAt(0.7, QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(QPointF(50, 56), 58, 58);
    SplashArt::drawMark(p, 100);
    p.restore();
    p.end();
    return image;
}

QImage DialogArt::messageIcon(MessageIcon icon, const Palette& palette, int size)
{
    QImage image = canvas(size, size, Qt::transparent);
    QPainter p(&image);
    // Drawn on a 64-unit square whatever the size.
    prepare(p, size / 64.0);
    const double s = 64;
    // The badge comes first in every case, as the white glyph lies on top of it. There is no
    // default branch, so a new enumerator without a case would give a fully transparent icon.
    switch (icon) {
    case MessageIcon::Information:
        drawBadge(p, circle(s), QColor(0x2f, 0x86, 0xd8), palette);
        drawDot(p, QPointF(32, 18.5), 4.6);
        drawGlyphLine(p, QPointF(32, 29), QPointF(32, 47), 8.5);
        break;
    case MessageIcon::Warning:
        drawBadge(p, roundedTriangle(s), QColor(0xf2, 0xa9, 0x1d), palette);
        drawGlyphLine(p, QPointF(32, 24), QPointF(32, 40), 7.5);
        drawDot(p, QPointF(32, 49.5), 4.3);
        break;
    case MessageIcon::Critical:
        drawBadge(p, octagon(s), QColor(0xd9, 0x36, 0x2b), palette);
        drawGlyphLine(p, QPointF(22, 22), QPointF(42, 42), 7.5);
        drawGlyphLine(p, QPointF(42, 22), QPointF(22, 42), 7.5);
        break;
    case MessageIcon::Question: {
        // The accent colour comes from the palette here; the other icons keep their fixed colours
        // on every skin.
        drawBadge(p, circle(s), palette.color(QStringLiteral("accent")), palette);
        QPainterPath hook;
        hook.moveTo(23.5, 24.5);
        hook.cubicTo(23.5, 12.5, 41.5, 12.5, 41.5, 23.5);
        hook.cubicTo(41.5, 30.5, 32, 31, 32, 38.5);
        p.setPen(QPen(Qt::white, 7.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // drawPath() also fills, and it would close the open hook with a straight edge; without a
        // brush only the stroke appears.
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        drawDot(p, QPointF(32, 49), 4.4);
        break;
    }
    case MessageIcon::Ok: {
        drawBadge(p, circle(s), QColor(0x2e, 0xa8, 0x4f), palette);
        QPainterPath check;
        check.moveTo(19, 33);
        check.lineTo(28.5, 42.5);
        check.lineTo(45.5, 23);
        p.setPen(QPen(Qt::white, 7.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(check);
        break;
    }
    case MessageIcon::Wrong:
        drawBadge(p, circle(s), QColor(0xe0, 0x4a, 0x5a), palette);
        // The same cross as on the critical icon with slightly shorter arms, 18 units across
        // instead of 20, on a circle instead of an octagon.
        drawGlyphLine(p, QPointF(23, 23), QPointF(41, 41), 7.5);
        drawGlyphLine(p, QPointF(41, 23), QPointF(23, 41), 7.5);
        break;
    }
    p.end();
    return image;
}

// Frames are numbered from 0 to frames - 1, and frames must not be zero, since it is a divisor.
QImage DialogArt::waitingBarFrame(const Palette& palette, int frame, int frames, double scale)
{
    // Design size 400 x 20, the busy dialog's bar at factor 1.
    const double w = 400;
    const double h = 20;
    QImage image = canvas(scaled(w, scale), scaled(h, scale), palette.color(QStringLiteral("content-bg")));
    QPainter p(&image);
    prepare(p, scale);

    const QRectF track(1, 3, w - 2, h - 6);
    // Half the track's height of 14 gives a radius of 7, so both ends are full half circles.
    const double radius = track.height() / 2;
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, radius, radius);
    p.setPen(QPen(palette.color(QStringLiteral("border")), 1));
    p.setBrush(palette.color(QStringLiteral("field-bg")));
    p.drawPath(trackPath);

    // Slanted stripes that move one period over the whole run, so the loop is seamless.
    const QColor accent = palette.color(QStringLiteral("accent"));
    const double period = 20;
    // Frame 3 of 8 shifts the stripes by 20 * 3 / 8 = 7.5 units. Frame number frames would shift
    // by a whole period and look like frame 0, so it is not part of the run.
    const double offset = period * frame / frames;
    p.setClipPath(trackPath);
    p.fillRect(track, accent);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(accent, Qt::white, 0.3));
    // Starts two periods to the left, because a stripe leans 14 units to the right and the offset
    // can come close to 20; the left end thus stays covered in every frame. A stripe is 10 units
    // wide, followed by a gap of 10.
    for (double x = -period * 2 + offset; x < w + period; x += period) {
        QPainterPath stripe;
        stripe.moveTo(x, track.bottom());
        stripe.lineTo(x + period / 2, track.bottom());
        stripe.lineTo(x + period / 2 + track.height(), track.top());
        stripe.lineTo(x + track.height(), track.top());
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    QLinearGradient gloss(track.topLeft(), track.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 10));
    gloss.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillRect(track, gloss);
    // The outline is centred on the clip path, so with the clip still on its outer half would be
    // cut away. It is drawn again here because the fills have covered the inner half of the first
    // one.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(accent, Qt::black, 0.3), 1));
    p.drawPath(trackPath);
    p.end();
    return image;
}

QImage DialogArt::waitingWheelFrame(const Palette& palette, int frame, int frames, double scale)
{
    // Design size 100 x 100, the waiting widget's size.
    const double side = 100;
    const QColor background = palette.color(QStringLiteral("popup-bg"));
    QImage image = canvas(scaled(side, scale), scaled(side, scale), background);
    QPainter p(&image);
    prepare(p, scale);
    p.setPen(QPen(palette.color(QStringLiteral("border")), 1));
    p.setBrush(Qt::NoBrush);
    // The half-unit inset puts the 1-unit line exactly on the outermost pixels at scale 1.
    p.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));

    // Twelve beads on a ring; the brightest one walks round, the others fade behind it.
    const QColor accent = palette.color(QStringLiteral("accent"));
    const QPointF centre(side / 2, side / 2);
    const int beads = 12;
    // The leading position counted in beads: frame 3 of 24 gives 1.5, halfway between beads 1 and
    // 2. frames must not be zero.
    const double lead = 12.0 * frame / frames;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < beads; ++i) {
        // How many beads this one trails the lead by. Adding 12 keeps the value positive before
        // fmod. With the lead at 1.5, bead 1 is 0.5 behind and nearly full, while bead 2 is 11.5
        // behind and nearly faded.
        double behind = std::fmod(lead - i + beads, beads);
        const double t = 1.0 - behind / beads;
        // Subtracting 90 degrees places bead 0 at the top; as y grows downwards, rising angles run
        // clockwise.
        const double a = (i * 360.0 / beads - 90.0) * M_PI / 180.0;
        const QPointF at(centre.x() + 30 * std::cos(a), centre.y() + 30 * std::sin(a));
        // Squaring t makes the tail fade faster: half a turn behind, t is 0.5 and only a quarter
        // of the accent is left.
        p.setBrush(mix(mix(background, palette.color(QStringLiteral("border")), 0.6), accent, t * t));
        // The radius runs from just over 3.2 to 5.8. Neighbouring centres on the ring are about
        // 15.5 units apart, so the beads do not touch.
        const double r = 3.2 + 2.6 * t;
        p.drawEllipse(at, r, r);
    }
    // The mark, small, in the middle.
    p.translate(centre.x() - 17, centre.y() - 17);
    SplashArt::drawMark(p, 34);
    p.end();
    return image;
}
