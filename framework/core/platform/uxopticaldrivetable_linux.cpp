#include "uxopticaldrivetable_p.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <blkid.h>

namespace {

const QRegularExpression& opticalDeviceName()
{
    static const QRegularExpression s_re(QStringLiteral("^sr(\\d+)$"));
    return s_re;
}

int deviceNumber(const QString& strDevice)
{
    return opticalDeviceName().match(strDevice).captured(1).toInt();
}

// The kernel name behind a mount table's device field: "/dev/cdrom" and
// other links are followed inside the device folder, so they count too.
QString kernelNameOf(const QString& strDeviceField, const QString& strDevDir)
{
    const QString strDevPrefix = QStringLiteral("/dev/");
    if (strDeviceField.startsWith(strDevPrefix)) {
        const QFileInfo fi(strDevDir + QLatin1Char('/') + strDeviceField.mid(strDevPrefix.size()));
        const QString strCanonical = fi.canonicalFilePath();
        if (!strCanonical.isEmpty())
            return QFileInfo(strCanonical).fileName();
    }
    return QFileInfo(strDeviceField).fileName();
}

// Mount point and file system type of the first mount of every device.
struct Mount
{
    QString strMountPoint;
    QString strFileSystem;
};

bool readMounts(const UxOpticalDriveTable::Locations& locations, QHash<QString, Mount>& mounts)
{
    QFile file(locations.strMountTable);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Files under /proc report size 0, so read to the end rather than by size.
    const QByteArray data = file.readAll();
    const QList<QByteArray> lines = data.split('\n');
    static const QRegularExpression s_separator(QStringLiteral("[ \\t]+"));
    for (const QByteArray& line : lines) {
        const QStringList fields = QString::fromUtf8(line).split(s_separator, Qt::SkipEmptyParts);
        QString strSource;
        Mount mount;
        // Mount-info lines hold at least six fields, optional ones, a lone "-",
        // then the file system type and the source; classic lines hold six.
        const int nSeparator = fields.indexOf(QStringLiteral("-"), 6);
        if (nSeparator >= 6 && fields.size() >= nSeparator + 3) {
            // A bind mount of a folder inside the disc is not the disc's root.
            if (fields.at(3) != QLatin1String("/"))
                continue;
            strSource = fields.at(nSeparator + 2);
            mount.strMountPoint = fields.at(4);
            mount.strFileSystem = fields.at(nSeparator + 1);
        } else if (fields.size() >= 3) {
            strSource = fields.at(0);
            mount.strMountPoint = fields.at(1);
            mount.strFileSystem = fields.at(2);
        } else {
            continue;
        }
        const QString strDevice
            = kernelNameOf(UxOpticalDriveTable::decodeMountField(strSource), locations.strDevDir);
        if (!opticalDeviceName().match(strDevice).hasMatch() || mounts.contains(strDevice))
            continue;
        mount.strMountPoint = UxOpticalDriveTable::decodeMountField(mount.strMountPoint);
        mount.strFileSystem = UxOpticalDriveTable::decodeMountField(mount.strFileSystem);
        mounts.insert(strDevice, mount);
    }
    return true;
}

QHash<QString, QString> readLabels(const QString& strLabelDir)
{
    QHash<QString, QString> labels;
    const QDir dir(strLabelDir);
    const QFileInfoList links
        = dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& fi : links) {
        if (!fi.isSymLink())
            continue;
        const QString strDevice = QFileInfo(fi.symLinkTarget()).fileName();
        if (opticalDeviceName().match(strDevice).hasMatch() && !labels.contains(strDevice))
            labels.insert(strDevice, UxOpticalDriveTable::decodeLabelLinkName(fi.fileName()));
    }
    return labels;
}

// An absolute, clean form of a path that ends with "/", so that roots and
// paths compare on whole folder names ("/media/DISC" is not under "/media/DI").
QString folderForm(const QString& strPath)
{
    const QString strClean = QDir::cleanPath(QFileInfo(strPath).absoluteFilePath());
    return strClean.endsWith(QLatin1Char('/')) ? strClean : strClean + QLatin1Char('/');
}

} // namespace

UxOpticalDriveTable::UxOpticalDriveTable()
    : UxOpticalDriveTable(Locations())
{
}

UxOpticalDriveTable::UxOpticalDriveTable(const Locations& locations)
{
    m_bValid = read(locations);
    if (!m_bValid) {
        m_drives.clear();
        m_listDevices.clear();
    }
}

QStringList UxOpticalDriveTable::roots() const
{
    QStringList list;
    for (const Drive& drive : m_drives)
        list.append(drive.strRoot);
    return list;
}

QString UxOpticalDriveTable::volumeName(const QString& strRoot) const
{
    if (strRoot.isEmpty())
        return QString();
    const QString strWanted = folderForm(strRoot);
    for (const Drive& drive : m_drives) {
        if (drive.strRoot != strWanted)
            continue;
        // Blu-ray discs carry UDF; a bare ISO 9660 disc has no label worth showing.
        if (drive.strFileSystem.startsWith(QLatin1String("udf"), Qt::CaseInsensitive))
            return drive.strLabel;
        return QString();
    }
    return QString();
}

bool UxOpticalDriveTable::holdsPath(const QString& strPath) const
{
    if (strPath.isEmpty())
        return false;
    const QString strWanted = folderForm(strPath);
    for (const Drive& drive : m_drives) {
        if (strWanted.startsWith(drive.strRoot))
            return true;
    }
    return false;
}

bool UxOpticalDriveTable::read(const Locations& locations)
{
    QList<Drive>& drives = m_drives;
    const QDir blockDir(locations.strBlockDir);
    if (!blockDir.exists() || !blockDir.isReadable())
        return false;

    QStringList devices;
    const QStringList entries = blockDir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& strEntry : entries) {
        if (opticalDeviceName().match(strEntry).hasMatch())
            devices.append(strEntry);
    }
    if (devices.isEmpty())
        return true;
    std::sort(devices.begin(), devices.end(),
        [](const QString& a, const QString& b) { return deviceNumber(a) < deviceNumber(b); });
    m_listDevices = devices;

    QHash<QString, Mount> mounts;
    if (!readMounts(locations, mounts))
        return false;
    const QHash<QString, QString> labels = readLabels(locations.strLabelDir);

    for (const QString& strDevice : qAsConst(devices)) {
        const auto it = mounts.constFind(strDevice);
        // A drive without a mounted disc has no root that could be opened.
        if (it == mounts.constEnd())
            continue;
        Drive drive;
        drive.strDevice = strDevice;
        drive.strRoot = folderForm(it->strMountPoint);
        drive.strFileSystem = it->strFileSystem;
        // The disc's own label first: udev keeps one link per label, so of
        // two discs with one label the links name only one, and some
        // systems have no links at all.
        if (locations.probeLabel)
            drive.strLabel = locations.probeLabel(locations.strDevDir + QLatin1Char('/') + strDevice);
        if (drive.strLabel.isEmpty())
            drive.strLabel = labels.value(strDevice);
        drives.append(drive);
    }
    return true;
}

QString UxOpticalDriveTable::decodeMountField(const QString& strField)
{
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray out;
    const QByteArray in = strField.toUtf8();
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i) == '\\' && i + 3 < in.size() && isOctal(in.at(i + 1)) && isOctal(in.at(i + 2))
            && isOctal(in.at(i + 3))) {
            const int value = (in.at(i + 1) - '0') * 64 + (in.at(i + 2) - '0') * 8 + (in.at(i + 3) - '0');
            if (value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}

QString UxOpticalDriveTable::decodeLabelLinkName(const QString& strName)
{
    const auto isHex
        = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    QByteArray out;
    const QByteArray in = strName.toUtf8();
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i) == '\\' && i + 3 < in.size() && in.at(i + 1) == 'x' && isHex(in.at(i + 2))
            && isHex(in.at(i + 3))) {
            out.append(char(in.mid(i + 2, 2).toInt(nullptr, 16)));
            i += 3;
            continue;
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}

QString UxOpticalDriveTable::probeLabel(const QString& strDevicePath)
{
    // libblkid opens the device without blocking and reads only the few
    // blocks that hold the file system's descriptors.
    blkid_probe probe = blkid_new_probe_from_filename(QFile::encodeName(strDevicePath).constData());
    if (!probe)
        return QString();
    blkid_probe_enable_superblocks(probe, 1);
    blkid_probe_set_superblocks_flags(probe, BLKID_SUBLKS_LABEL | BLKID_SUBLKS_TYPE);
    QString strLabel;
    const char* value = nullptr;
    size_t nLength = 0;
    if (blkid_do_safeprobe(probe) == 0 && blkid_probe_lookup_value(probe, "LABEL", &value, &nLength) == 0
        && value)
        strLabel = QString::fromUtf8(value);
    blkid_free_probe(probe);
    return strLabel;
}
