/*
 * Formats list names and finds the chapter for a playback time.
 */
#include "vlctitlenames.h"

namespace VlcTitleNames {

QString timeName(int number, qint64 ms)
{
    // Pads to two digits without cutting longer values: number 3 and 3725000 ms give "3.
    // 01:02:05".
    const auto twoDigits = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1. %2:%3:%4")
        .arg(number)
        .arg(twoDigits(ms / 3600000), twoDigits((ms % 3600000) / 60000), twoDigits((ms % 60000) / 1000));
}

QString afterFirstBlank(const QString& strName)
{
    const int blank = strName.indexOf(QLatin1Char(' '));
    return blank < 0 ? strName : strName.mid(blank + 1);
}

int chapterAt(const QList<qint64>& starts, qint64 t)
{
    if (t == 0)
        return 0;
    // With starts 0, 60000 and 120000, t = 90000 stops at index 2 and gives 1.
    for (int i = 0; i < starts.size(); ++i) {
        if (starts.at(i) > t)
            return i == 0 ? 0 : i - 1;
    }
    return starts.size() - 1;
}

} // namespace VlcTitleNames
