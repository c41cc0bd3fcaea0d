#pragma once

#include <QString>
#include <QVector>

// The Deinterlace menu's modes and the stored mode: which action stands for
// which libvlc mode, and how "Preview/DeinterlaceMode" reads ("disable" for
// deinterlacing off, any other text a mode; "blend" when absent).
class DeinterlaceModes final
{
public:
    DeinterlaceModes() = delete;

    struct Entry
    {
        const char* actionName;
        const char* mode;
    };
    // In the menu's order; the "Disable" entry's mode is empty.
    static const QVector<Entry>& entries();

    static QString settingsKey();
    static QString defaultMode();
    static QString offText();

    // What the engine is told for a stored text: off for "disable", the text
    // as a mode when the menu offers it, the default mode otherwise.
    static void fromStored(const QString& strStored, bool& bEnabled, QString& strMode);
    // What is stored for the engine's answer: "disable" when deinterlacing is
    // off or the mode is empty (an empty mode is off in libvlc), else the mode.
    static QString toStored(bool bEnabled, const QString& strMode);
    // The action to mark for the engine's answer: "actionDisable" when off,
    // the mode's action otherwise; empty for a mode outside the menu.
    static QString actionNameFor(bool bEnabled, const QString& strMode);

    // The stored mode, or the default.
    static QString readStored();
    // Stores the engine's answer; a mode outside the menu stores nothing.
    static void writeStored(bool bEnabled, const QString& strMode);
};
