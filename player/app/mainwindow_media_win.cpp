// Drive removal on Windows: the system names the drive by its unit mask.
#include "mainwindow.h"

#include "uxfileutils.h"

bool MainWindow::mediaLiesOnRemovedDrive(
    const QString& strMediaPath, uint unitMask, const QString& strMountPoint)
{
    Q_UNUSED(strMountPoint)
    if (strMediaPath.isEmpty())
        return false;
    return UxFileUtils::getDeviceIDFromChar(strMediaPath.at(0)) == unitMask;
}
