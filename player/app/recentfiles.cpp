/*
 * Moves the recent-file list between a plain string list and numbered settings keys, and holds no
 * state of its own. readStored() and write() take the number of positions, which storedCount()
 * supplies, while moveToFront() and mergedWithStored() work on lists in memory only.
 */
#include "recentfiles.h"

#include <QFont>
#include <QFontMetrics>

#include "menuentries.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"

QString RecentFiles::entryKey(int nPosition)
{
    return QStringLiteral("RecentFile/strFile_%1").arg(nPosition);
}

int RecentFiles::storedCount()
{
    const int nCount
        = UxSettings::instance()->applicationParam(QStringLiteral("RecentFile/Count"), kDefaultCount).toInt();
    // Only the upper end is held: a negative count passes, and the loops over it then do nothing.
    return qMin(nCount, kMaxCount);
}

QStringList RecentFiles::readStored(int nCount)
{
    QStringList list;
    const UxSettings* settings = UxSettings::instance();
    for (int i = 0; i < nCount; ++i)
        list.append(settings->applicationParam(entryKey(i), QString()).toString());
    return list;
}

void RecentFiles::write(const QStringList& list, int nCount)
{
    UxSettings* settings = UxSettings::instance();
    // Needs its name: an unnamed temporary would be gone before the loop starts.
    const UxSettingsBatch batch;
    for (int i = 0; i < nCount && i < list.size(); ++i)
        settings->setApplicationParam(entryKey(i), list.at(i));
}

QStringList RecentFiles::mergedWithStored(const QStringList& run, const QStringList& stored)
{
    QStringList merged;
    for (const QStringList* source : { &run, &stored }) {
        for (const QString& strEntry : *source) {
            if (!strEntry.isEmpty() && !merged.contains(strEntry))
                merged.append(strEntry);
        }
    }
    // Stored A, B and an empty entry with a run of B give B, A and one empty entry.
    while (merged.size() < stored.size())
        merged.append(QString());
    return merged;
}

void RecentFiles::moveToFront(QStringList& list, const QString& strPath)
{
    list.removeAll(strPath);
    list.prepend(strPath);
}

QString RecentFiles::label(const QString& strPath, int nWidth)
{
    const QFontMetrics metrics { QFont() };
    // Cut first, doubled afterwards, so the added "&" takes no width from the path.
    return MenuEntries::plainText(metrics.elidedText(strPath, Qt::ElideLeft, nWidth));
}

int RecentFiles::labelWidth() { return int(UxResourceMgr::getZoomDPI() * kLabelWidth); }
