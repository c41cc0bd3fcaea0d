#pragma once

#include <QSize>

// The two facts of the screen that the colour and font dialogs size
// themselves by, read through here so that tests can set them.
namespace UxPickerScreen {

// Size of the virtual desktop (all screens), empty without a screen.
QSize desktopSize();
// The framework's screen factor (logical dots per inch against 96).
double zoomFactor();

// A valid size, or a factor above 0, replaces what the screen says until it
// is reset with an invalid size or 0.
void setDesktopSizeForTesting(const QSize& size);
void setZoomFactorForTesting(double factor);

} // namespace UxPickerScreen
