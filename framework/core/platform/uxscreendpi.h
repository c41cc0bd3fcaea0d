#pragma once

// Logical dots per inch of the primary screen, or 0 when there is no screen
// to ask (uxscreendpi_linux.cpp, uxscreendpi_win.cpp).
namespace UxScreenDpi {
int logicalDpi();
}
