#include "uxplatformpaths.h"

#include <QStandardPaths>

QString UxPlatformPaths::diagnosticRoot() { return QStringLiteral("C:/Tesmor_Test"); }

QString UxPlatformPaths::userTempRoot()
{
    // On Windows the temporary folder already lies in the user's profile.
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}
