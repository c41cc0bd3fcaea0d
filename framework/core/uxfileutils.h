#pragma once

#include "framework_export.h"

#include <QChar>
#include <QString>
#include <QStringList>

class QWidget;

// Static helpers for paths, file dialogs, optical drives and disc kinds.
// The class holds no data; the file dialogs must run on the GUI thread, the
// rest may run anywhere.
class FRAMEWORK_EXPORT UxFileUtils
{
public:
    UxFileUtils() = default;
    UxFileUtils(const UxFileUtils&) = default;
    UxFileUtils& operator=(const UxFileUtils&) = default;

    // The path with the platform's own separators (unchanged on Linux).
    static QString makeOSLikePath(const QString& strPath);
    // The user's own temporary folder (never one that other users share);
    // it may not exist yet.
    static QString getTempDirectory();
    // The bit of a drive letter in a logical-unit mask: a gives 1, d gives 8,
    // z gives 1 << 25, in either case; any other character gives 0.
    static unsigned int getDeviceIDFromChar(QChar ch);

    // The volume label of the disc whose root is strRoot when its file
    // system is UDF, else an empty text.
    static QString getCDVolumeName(const QString& strRoot);
    // The roots of all optical drives holding a readable disc (on Linux the
    // mount points, each with a trailing "/"). False only when the drive list
    // cannot be read; no drive at all gives true with an empty list.
    static bool getCDDrivers(QStringList& list);
    // strPath lies on an optical drive.
    static bool isCDDriver(const QString& strPath);
    // The root holds "VIDEO_TS" (case-sensitive).
    static bool isDVDDiscInDriver(const QString& strRoot);
    // The root holds "BDMV" or "BDAV" (case-sensitive).
    static bool isBDDiscInDriver(const QString& strRoot);
    // A file can be created, written and removed in strFolder.
    static bool isFolderPathWritable(const QString& strFolder);

    static QString getOpenFileName(
        QWidget* parent, const QString& strCaption, const QString& strDir, const QString& strFilter);
    static QStringList getOpenFileNames(
        QWidget* parent, const QString& strCaption, const QString& strDir, const QString& strFilter);
    static QString getSaveFileName(
        QWidget* parent, const QString& strCaption, const QString& strDir, const QString& strFilter);
    // Folders only; symbolic links are shown as they are, not resolved.
    static QString getExistingDirectory(QWidget* parent, const QString& strCaption, const QString& strDir);
};
