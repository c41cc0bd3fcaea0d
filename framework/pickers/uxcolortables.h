#pragma once

#include <QRgb>

// The basic (48) and custom (16) colours that every colour dialog of the
// process shows, filled once on first use. The basic colours are the 4 x 4
// x 3 steps of green, red and blue; the custom ones start opaque white.
//
// Once the program sets a custom colour itself, its choice wins over the
// stored one: from then on no dialog reads or writes the stored colours.
// GUI thread only.
class UxColorTables final
{
public:
    static constexpr int kBasicCount = 48;
    static constexpr int kCustomCount = 16;

    UxColorTables() = delete;

    static bool isFilled();
    static void ensureFilled();
    // The tables, filled when they were not yet.
    static QRgb* basic();
    static QRgb* custom();

    static bool isProgramSet();
    static void setProgramSet();
};
