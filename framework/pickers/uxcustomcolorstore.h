#pragma once

#include <QRgb>

// The custom colours in the user's settings store, under the organisation
// and keys the toolkit's own colour dialog uses, so both share them:
// "Qt/customColors/0" to "Qt/customColors/15" of organisation "Trolltech"
// with no application name, each an unsigned 32-bit colour.
class UxCustomColorStore final
{
public:
    UxCustomColorStore() = delete;

    // Replaces each entry of the 16 whose key exists; leaves the others.
    static void load(QRgb* pColors);
    // Writes all 16 entries.
    static void save(const QRgb* pColors);
};
