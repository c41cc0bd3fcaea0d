#include "playtimetext.h"

#include <algorithm>
#include <cmath>

QString playTimeText(double dSeconds)
{
    // NaN and negative reports are no position; a report beyond any medium
    // is held where the conversion stays defined.
    constexpr double kMaxSeconds = 1e12;
    const qint64 nTotal
        = std::isfinite(dSeconds) && dSeconds > 0 ? qint64(std::min(dSeconds, kMaxSeconds)) : 0;
    const qint64 nHours = nTotal / 3600;
    const qint64 nMinutes = (nTotal - 3600 * nHours) / 60;
    const qint64 nSeconds = nTotal - 3600 * nHours - 60 * nMinutes;
    return QStringLiteral("%1:%2:%3")
        .arg(nHours, 2, 10, QLatin1Char('0'))
        .arg(nMinutes, 2, 10, QLatin1Char('0'))
        .arg(nSeconds, 2, 10, QLatin1Char('0'));
}
