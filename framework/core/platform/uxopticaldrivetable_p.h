#pragma once

#include "framework_export.h"

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

// The optical drives of a Linux system: the SCSI CD-ROM block devices
// (sr0, sr1, ...) joined with the mount table, so that a drive holding a
// mounted disc has a root to open, and each disc's label read from the disc
// itself. Every location (and the label reader) is a parameter so that the
// table can be read from a prepared tree instead of the running system. The
// mount table may be in the classic form (/proc/self/mounts) or in the
// mount-info form (/proc/self/mountinfo).
class FRAMEWORK_EXPORT UxOpticalDriveTable final
{
public:
    struct Locations
    {
        QString strBlockDir = QStringLiteral("/sys/block");
        QString strMountTable = QStringLiteral("/proc/self/mounts");
        // Where the mount table's "/dev/..." device names live.
        QString strDevDir = QStringLiteral("/dev");
        // udev's links from file system labels to devices, the fallback
        // when a device's own label cannot be read.
        QString strLabelDir = QStringLiteral("/dev/disk/by-label");
        // Reads the file system label of the device at a path (in
        // strDevDir); empty when it cannot. A test may feed its own labels.
        std::function<QString(const QString& strDevicePath)> probeLabel = &UxOpticalDriveTable::probeLabel;
    };

    struct Drive
    {
        QString strDevice; // kernel name, such as "sr0"
        QString strRoot; // mount point with a trailing "/"
        QString strFileSystem; // file system type from the mount table, such as "udf"
        QString strLabel; // file system label, empty when unknown
    };

    // Read the table once, from the running system or from the given
    // locations; the object is a snapshot.
    UxOpticalDriveTable();
    explicit UxOpticalDriveTable(const Locations& locations);

    // False when the block device folder or, with a drive present, the mount
    // table could not be read.
    bool isValid() const { return m_bValid; }
    // The mounted optical drives in device order (sr2 before sr10).
    const QList<Drive>& drives() const { return m_drives; }
    // Every optical device, mounted or not, in the same order.
    const QStringList& devices() const { return m_listDevices; }
    // The roots of drives(), in the same order.
    QStringList roots() const;
    // The label of the drive mounted at strRoot when its file system is UDF
    // (compared without case); else an empty text.
    QString volumeName(const QString& strRoot) const;
    // strPath is a drive root or lies below one.
    bool holdsPath(const QString& strPath) const;

    // One field of a mount table line with its octal escapes ("\040" for a
    // blank) decoded.
    static QString decodeMountField(const QString& strField);
    // A udev label link name with its "\xNN" byte escapes decoded as UTF-8.
    static QString decodeLabelLinkName(const QString& strName);
    // The label of the file system on a device or image file, read with
    // libblkid; empty when there is none or the device cannot be read.
    static QString probeLabel(const QString& strDevicePath);

private:
    bool read(const Locations& locations);

    bool m_bValid = false;
    QList<Drive> m_drives;
    QStringList m_listDevices;
};
