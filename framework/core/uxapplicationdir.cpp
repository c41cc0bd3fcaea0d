/*
 * Returns the folder a test has set, else the running program's; a set path is made absolute and
 * clean first.
 */
#include "uxapplicationdir.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overridePath()
{
    static QString s_strPath;
    return s_strPath;
}
}

QString UxApplicationDir::path()
{
    const QString& strOverride = overridePath();
    if (!strOverride.isEmpty())
        return strOverride;
    return QCoreApplication::applicationDirPath();
}

void UxApplicationDir::setPathForTesting(const QString& strPath)
{
    // An empty string must stay empty, since QDir would turn it into the current folder.
    overridePath() = strPath.isEmpty() ? QString() : QDir::cleanPath(QDir(strPath).absolutePath());
}
