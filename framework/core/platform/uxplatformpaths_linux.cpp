#include "uxplatformpaths.h"

#include <QDir>
#include <QStandardPaths>

QString UxPlatformPaths::diagnosticRoot() { return QDir::homePath() + QStringLiteral("/Tesmor_Test"); }

QString UxPlatformPaths::userTempRoot()
{
    // /tmp is shared by every user, so cached pages and pictures there could
    // be planted or read by others. The runtime folder belongs to the user
    // alone (Qt checks its owner and its 0700 mode); the cache folder in the
    // home is the fallback when no runtime folder is usable.
    const QString strRuntime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!strRuntime.isEmpty())
        return strRuntime;
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}
