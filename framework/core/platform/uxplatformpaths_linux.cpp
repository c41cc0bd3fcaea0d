#include "uxplatformpaths.h"

#include <QDir>
#include <QStandardPaths>

QString UxPlatformPaths::diagnosticRoot() { return QDir::homePath() + QStringLiteral("/Tesmor_Test"); }

QString UxPlatformPaths::userTempRoot()
{
    // /tmp is shared by every user, so cached pages and pictures there could
    // be planted or read by others. The runtime folder that the session names
    // belongs to the user alone (Qt checks its owner and its 0700 mode). Without
    // one, Qt would make up a folder under /tmp; the cache folder in the home
    // is taken instead.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString strRuntime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!strRuntime.isEmpty())
            return strRuntime;
    }
    const QString strCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(strCache);
    return strCache;
}
