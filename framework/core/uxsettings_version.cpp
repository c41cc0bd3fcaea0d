/*
 * Decides from the stored minimum version, the exclusion list and the self-included flag whether
 * the running version must be updated, with one numeric comparison behind each test.
 */
#include "uxsettings.h"

#include <QStringList>

#include "uxproductinfo.h"

namespace {
// A component that is empty or no number counts as 0.
qlonglong componentValue(const QString& component)
{
    bool ok = false;
    const qlonglong value = component.toLongLong(&ok, 10);
    return ok ? value : 0;
}
} // namespace

int UxSettings::versionCompareResult(QString a, QString b) const
{
    // Empty parts are kept so that positions stay aligned: "1..2" equals "1.0.2".
    const QStringList partsA = a.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList partsB = b.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const int shared = qMin(partsA.size(), partsB.size());
    for (int i = 0; i < shared; ++i) {
        const qlonglong valueA = componentValue(partsA.at(i));
        const qlonglong valueB = componentValue(partsB.at(i));
        if (valueA > valueB)
            return 1;
        if (valueA < valueB)
            return -1;
    }
    // With equal shared components the longer version is the higher one,
    // even when its extra components are 0.
    if (partsA.size() == partsB.size())
        return 0;
    return partsA.size() > partsB.size() ? 1 : -1;
}

bool UxSettings::isRealForceAppUpdate() const
{
    const QString minimum = appForceMinVersion();
    if (minimum.isEmpty())
        return false;

    const bool selfIncluded = isSelfVersionIncluded();
    const QStringList excluded = appExcludeVersion().split(QLatin1Char(';'), Qt::KeepEmptyParts);
    const QString running = UxProductInfo::instance()->productVersion();

    // An excluded version is let off even when it is below the minimum. Entries match as versions,
    // so "1.02" excludes 1.2, but "1.2" does not exclude 1.2.0.
    for (const QString& entry : excluded) {
        if (versionCompareResult(entry, running) == 0)
            return false;
    }
    const int order = versionCompareResult(minimum, running);
    if (order == 1)
        return true;
    // With minimum 2.0, a running 1.9 is forced, 2.0 only when the flag is set, 2.1 not at all.
    return selfIncluded && order == 0;
}
