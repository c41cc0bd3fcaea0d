/*
 * Keeps the advertising files in one folder below the product's temporary root and guards the
 * paths that lead there. folder checks and, where needed, builds that folder on each call;
 * filePath, holdsFile and writeFile start from it and refuse names that isSafeRelativePath
 * rejects. Reading through holdsFile refuses symbolic links, while writing removes one that stands
 * in the way. The picture's relative path is kept apart from the files, in the application
 * settings.
 */
#include "adscache.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"

namespace {
// A folder needs the execute right as well: without it the owner could not enter it or reach its
// files.
const QFileDevice::Permissions kOwnerOnly
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

bool isPlainPart(const QString& strPart)
{
    return !strPart.isEmpty() && strPart != QLatin1String(".") && strPart != QLatin1String("..");
}
} // namespace

QString AdsCache::folder()
{
    const QString strRoot = UxResourceMgr::instance()->productTempDir();
    if (strRoot.isEmpty() || !QFileInfo(strRoot).isDir())
        return QString();
    // The product's name is installation data, yet it becomes folder names:
    // it must name folders below the root, not above it.
    QStringList parts
        = UxProductInfo::instance()->productNativeName().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& strPart : qAsConst(parts)) {
        if (!isPlainPart(strPart) || strPart.contains(QLatin1Char('\\')))
            return QString();
    }
    // A product name "A/B" gives root/A/B/tempads, and an empty name gives root/tempads.
    parts << QStringLiteral("tempads");
    if (!makeRealFolders(strRoot, parts))
        return QString();
    return strRoot + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

bool AdsCache::isSafeRelativePath(const QString& strPath)
{
    if (strPath.isEmpty() || strPath.contains(QLatin1Char(':')) || strPath.contains(QLatin1Char('\\'))
        || strPath.startsWith(QLatin1Char('/')))
        return false;
    // This split keeps empty parts, so "a//b" and "images/" are refused just as "a/../b" is.
    const QStringList parts = strPath.split(QLatin1Char('/'));
    for (const QString& strPart : parts) {
        if (!isPlainPart(strPart))
            return false;
    }
    return true;
}

QString AdsCache::storedPicturePath()
{
    const QString strPath = UxSettings::instance()->applicationParam(picturePathKey()).toString();
    return isSafeRelativePath(strPath) ? strPath : QString();
}

void AdsCache::setStoredPicturePath(const QString& strPath)
{
    // The value is stored as given; storedPicturePath applies the path rule when it is read back.
    UxSettings::instance()->setApplicationParam(picturePathKey(), strPath);
}

QString AdsCache::filePath(const QString& strRelative)
{
    const QString strFolder = folder();
    if (strFolder.isEmpty() || !isSafeRelativePath(strRelative))
        return QString();
    // The path is only put together here; whether a real file stands there is for holdsFile to
    // tell.
    return strFolder + QLatin1Char('/') + strRelative;
}

bool AdsCache::holdsFile(const QString& strRelative)
{
    const QString strFolder = folder();
    if (strFolder.isEmpty() || !isSafeRelativePath(strRelative))
        return false;
    QString strPath = strFolder;
    const QStringList parts = strRelative.split(QLatin1Char('/'));
    // For "images/a.png" the loop first wants images to be a real folder, then a.png to be a
    // regular file.
    for (int i = 0; i < parts.size(); ++i) {
        strPath += QLatin1Char('/') + parts.at(i);
        const QFileInfo info(strPath);
        // isFile and isDir look through a link at its target, so the link has to be ruled out
        // first.
        if (info.isSymLink())
            return false;
        const bool bLast = i == parts.size() - 1;
        if (bLast ? !info.isFile() : !info.isDir())
            return false;
    }
    return true;
}

bool AdsCache::writeFile(const QString& strRelative, const QByteArray& data)
{
    const QString strFolder = folder();
    if (strFolder.isEmpty() || !isSafeRelativePath(strRelative))
        return false;
    QStringList parts = strRelative.split(QLatin1Char('/'));
    // Only the folders are made beforehand: "images/a.png" leaves images, "ads.html" leaves
    // nothing to make.
    parts.removeLast();
    if (!makeRealFolders(strFolder, parts))
        return false;
    const QString strTarget = strFolder + QLatin1Char('/') + strRelative;
    // QSaveFile writes through a link to its target; a link here is not ours.
    if (QFileInfo(strTarget).isSymLink() && !QFile::remove(strTarget))
        return false;
    if (QFileInfo(strTarget).isDir())
        return false;
    QSaveFile file(strTarget);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool AdsCache::makeRealFolders(const QString& strRoot, const QStringList& parts)
{
    QString strPath = strRoot;
    for (const QString& strPart : parts) {
        strPath += QLatin1Char('/') + strPart;
        // Removing a link takes away the link itself, not the folder it points to. The fresh look
        // below then finds nothing there, and a real folder is made in its place.
        if (QFileInfo(strPath).isSymLink() && !QFile::remove(strPath))
            return false;
        const QFileInfo info(strPath);
        if (!info.exists()) {
            if (!QDir().mkdir(strPath))
                return false;
            // Only a folder made here gets these rights; one that was already there keeps its own.
            QFile::setPermissions(strPath, kOwnerOnly);
        } else if (!info.isDir()) {
            return false;
        }
    }
    return true;
}
