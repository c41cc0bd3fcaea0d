#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The installation's pictures, drawn rather than stored: the splash
// backgrounds (one per language plus a neutral one) and the application icons.
namespace SplashArt {

// Design size of the splash; pictures are drawn at a multiple of it so that
// they stay sharp on scaled screens.
constexpr int kDesignWidth = 513;
constexpr int kDesignHeight = 288;

// strTagline is drawn under the product name; empty for the neutral picture.
QImage splash(const QString& strTagline, double scale);
QImage appIcon(int size);

// The mark shared by the icon, the splash and the about pictures: a disc with
// a play triangle on a rounded square, drawn into (0, 0, side, side).
void drawMark(QPainter& p, double side);

// The product name in the brand's lettering with its shadow, the baseline
// starting at (x, y).
void drawProductName(QPainter& p, double x, double y);

} // namespace SplashArt
