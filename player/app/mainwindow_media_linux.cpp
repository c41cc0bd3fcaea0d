// Drive removal on Linux: the monitor names the mount point the medium had.
#include "mainwindow.h"

#include <QDir>

bool MainWindow::mediaLiesOnRemovedDrive(
    const QString& strMediaPath, uint unitMask, const QString& strMountPoint)
{
    Q_UNUSED(unitMask)
    // A medium that was never mounted matches nothing that plays.
    if (strMediaPath.isEmpty() || strMountPoint.isEmpty())
        return false;
    const QString strRoot = QDir::cleanPath(strMountPoint);
    const QString strPath = QDir::cleanPath(strMediaPath);
    // "/media/disc" holds "/media/disc/BDMV", never "/media/disc2/film.mkv".
    return strPath == strRoot || strPath.startsWith(strRoot + QLatin1Char('/'));
}
