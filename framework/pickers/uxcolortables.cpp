/*
 * Holds the process-wide colour arrays and fills them before handing either out. Callers get
 * pointers to the arrays themselves, so a write through one is seen by all.
 */
#include "uxcolortables.h"

#include <algorithm>
#include <iterator>

namespace {
QRgb g_basic[UxColorTables::kBasicCount] = {};
QRgb g_custom[UxColorTables::kCustomCount] = {};
bool g_bFilled = false;
bool g_bProgramSet = false;
} // namespace

bool UxColorTables::isFilled() { return g_bFilled; }

void UxColorTables::ensureFilled()
{
    if (g_bFilled)
        return;
    static constexpr int kBlue[3] = { 0, 127, 255 };
    for (int green = 0; green < 4; ++green) {
        for (int red = 0; red < 4; ++red) {
            // Blue steps fastest, then red, then green: green 1, red 2, blue 1 is entry 12 + 6 + 1
            // = 19, qRgb(170, 85, 127).
            for (int blue = 0; blue < 3; ++blue)
                g_basic[12 * green + 3 * red + blue] = qRgb(85 * red, 85 * green, kBlue[blue]);
        }
    }
    std::fill(std::begin(g_custom), std::end(g_custom), 0xffffffffu);
    g_bFilled = true;
}

QRgb* UxColorTables::basic()
{
    ensureFilled();
    return g_basic;
}

QRgb* UxColorTables::custom()
{
    ensureFilled();
    return g_custom;
}

bool UxColorTables::isProgramSet() { return g_bProgramSet; }

void UxColorTables::setProgramSet() { g_bProgramSet = true; }
