// Optical drives on Linux: the mounted discs of the SCSI CD-ROM devices.
#include "uxfileutils.h"

#include "uxopticaldrivetable_p.h"

QString UxFileUtils::getCDVolumeName(const QString& strRoot)
{
    return UxOpticalDriveTable().volumeName(strRoot);
}

bool UxFileUtils::getCDDrivers(QStringList& list)
{
    const UxOpticalDriveTable table;
    list = table.roots();
    return table.isValid();
}

bool UxFileUtils::isCDDriver(const QString& strPath) { return UxOpticalDriveTable().holdsPath(strPath); }
