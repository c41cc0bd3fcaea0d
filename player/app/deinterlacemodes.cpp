#include "deinterlacemodes.h"

#include "uxsettings.h"

const QVector<DeinterlaceModes::Entry>& DeinterlaceModes::entries()
{
    static const QVector<Entry> table = {
        { "actionDisable", "" },
        { "actionDiscard", "discard" },
        { "actionBlend", "blend" },
        { "actionMean", "mean" },
        { "actionBob", "bob" },
        { "actionLinear", "linear" },
        { "actionX", "x" },
        { "actionYadif", "yadif" },
        { "actionYadif_2X", "yadif2x" },
        { "actionPhosphor", "phosphor" },
        { "actionFilm_NTSC_IVTC", "ivtc" },
    };
    return table;
}

QString DeinterlaceModes::settingsKey() { return QStringLiteral("Preview/DeinterlaceMode"); }

QString DeinterlaceModes::defaultMode() { return QStringLiteral("blend"); }

QString DeinterlaceModes::offText() { return QStringLiteral("disable"); }

void DeinterlaceModes::fromStored(const QString& strStored, bool& bEnabled, QString& strMode)
{
    bEnabled = strStored != offText();
    strMode = bEnabled ? strStored : QString();
    // A stored text that is no mode of the menu (damaged, or hand-edited)
    // would leave libvlc at a mode of its own, which is then saved back.
    if (bEnabled && (strMode.isEmpty() || actionNameFor(true, strMode).isEmpty()))
        strMode = defaultMode();
}

QString DeinterlaceModes::toStored(bool bEnabled, const QString& strMode)
{
    return bEnabled && !strMode.isEmpty() ? strMode : offText();
}

QString DeinterlaceModes::actionNameFor(bool bEnabled, const QString& strMode)
{
    // Off becomes the empty mode, which matches the table's first entry and gives "actionDisable";
    // an enabled but empty mode ends there too. "yadif2x" gives "actionYadif_2X".
    const QString strWanted = bEnabled ? strMode : QString();
    for (const Entry& entry : entries()) {
        if (strWanted == QLatin1String(entry.mode))
            return QLatin1String(entry.actionName);
    }
    return QString();
}

QString DeinterlaceModes::readStored()
{
    return UxSettings::instance()->applicationParam(settingsKey(), defaultMode()).toString();
}

void DeinterlaceModes::writeStored(bool bEnabled, const QString& strMode)
{
    // A mode the menu does not offer is libvlc's own ("auto"); the stored
    // choice stays.
    if (bEnabled && !strMode.isEmpty() && actionNameFor(true, strMode).isEmpty())
        return;
    UxSettings::instance()->setApplicationParam(settingsKey(), toStored(bEnabled, strMode));
}
