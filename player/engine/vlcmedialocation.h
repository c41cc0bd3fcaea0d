#pragma once

#include <QByteArray>
#include <QString>

// Media locations as the engine builds them from a path or a disc root.
namespace VlcMediaLocation {

// A path in Windows form: a drive letter and a separator, or a network share.
bool isWindowsPath(const QString& strPath);

// The pattern's %1 filled with the argument; in a Windows path every "\" is
// turned into "/", in any other the name keeps it.
QString build(const QString& strPattern, const QString& strArg);

// The form handed to libvlc: UTF-8, percent-encoded except letters, digits,
// "-._~" and the separators "/" and ":".
QByteArray encode(const QString& strMrl);

// The display name of a location: the file name for "file://", the disc
// folder for disc schemes, "" for anything else.
QString mediaName(const QString& strMrl);

// Disc locations carry titles; files and audio CDs do not.
bool isDiscLocation(const QString& strMrl);

// The folder of a Blu-ray root's cover pictures, with a trailing "/".
QString coverFolder(const QString& strRoot);

// The largest "*.jpg" (any case) in the cover folder; "" when there is none.
QString coverFile(const QString& strRoot);

} // namespace VlcMediaLocation
