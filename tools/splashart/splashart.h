#pragma once

#include <QImage>
#include <QString>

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

} // namespace SplashArt
