/*
 * Supplies the desktop size and zoom factor, preferring the values set for testing.
 */
#include "uxpickerscreen.h"

#include <QGuiApplication>
#include <QScreen>

#include "uxresourcemgr.h"

namespace {
// A default QSize is -1 x -1 and so invalid, which leaves the screen's size in force until a test
// sets one.
QSize g_testDesktopSize;
double g_dTestZoom = 0.0;
} // namespace

namespace UxPickerScreen {

QSize desktopSize()
{
    if (g_testDesktopSize.isValid())
        return g_testDesktopSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualSize() : QSize();
}

double zoomFactor() { return g_dTestZoom > 0.0 ? g_dTestZoom : UxResourceMgr::getZoomDPI(); }

void setDesktopSizeForTesting(const QSize& size) { g_testDesktopSize = size; }

void setZoomFactorForTesting(double factor) { g_dTestZoom = factor; }

} // namespace UxPickerScreen
