#pragma once

#include <optional>

// Logical dots per inch of the primary screen, or 0 when there is no screen
// to ask. The screen is asked in uxscreendpi_linux.cpp / uxscreendpi_win.cpp;
// a test may answer in its place.
namespace UxScreenDpi {
int logicalDpi();

// What the platform's screen answers.
int screenLogicalDpi();

// For tests: answer dpi (0 for "no screen") instead of the screen;
// std::nullopt asks the screen again.
void setLogicalDpiForTesting(std::optional<int> dpi);
} // namespace UxScreenDpi
