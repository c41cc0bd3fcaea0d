// Optical drives on Windows: the drive roots whose type is CD-ROM.
#include "uxfileutils.h"

#include <cwchar>
#include <vector>

#include <windows.h>

QString UxFileUtils::getCDVolumeName(const QString& strRoot)
{
    // The label query takes at most MAX_PATH characters including the end mark.
    if (strRoot.isEmpty() || strRoot.size() >= MAX_PATH + 1)
        return QString();
    std::vector<wchar_t> root(MAX_PATH + 1, 0);
    strRoot.left(MAX_PATH).toWCharArray(root.data());
    wchar_t volumeName[MAX_PATH + 1] = {};
    wchar_t fileSystem[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(
            root.data(), volumeName, MAX_PATH + 1, nullptr, nullptr, nullptr, fileSystem, MAX_PATH + 1))
        return QString();
    if (!QString::fromWCharArray(fileSystem).startsWith(QLatin1String("UDF")))
        return QString();
    return QString::fromWCharArray(volumeName);
}

bool UxFileUtils::getCDDrivers(QStringList& list)
{
    list.clear();
    const DWORD length = GetLogicalDriveStringsW(0, nullptr);
    std::vector<wchar_t> buffer(length + 1, 0);
    if (GetLogicalDriveStringsW(length, buffer.data()) == 0)
        return false;
    for (const wchar_t* p = buffer.data(); *p; p += wcslen(p) + 1) {
        if (GetDriveTypeW(p) == DRIVE_CDROM)
            list.append(QString::fromWCharArray(p));
    }
    return true;
}

bool UxFileUtils::isCDDriver(const QString& strPath)
{
    QStringList roots;
    if (!getCDDrivers(roots))
        return false;
    const QString strDrive = strPath.left(2).toUpper();
    for (const QString& strRoot : qAsConst(roots)) {
        if (strRoot.left(2).toUpper() == strDrive)
            return true;
    }
    return false;
}
