/*
 * The disc checks and the write test look at the file system itself, while the other helpers pass
 * straight on to Qt or UxPlatformPaths. Both disc checks share one listing of the root folder.
 * Whether a folder is writable is found by creating a small file in it, because permission bits
 * say nothing of a full disk.
 */
#include "uxfileutils.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "uxplatformpaths.h"

namespace {

bool rootHoldsEntry(const QString& strRoot, const QStringList& names)
{
    // QDir reads an empty path as the current directory, which would then be searched for disc
    // folders.
    if (strRoot.isEmpty())
        return false;
    // Names are listed and compared here because a plain existence test ignores case on some file
    // systems. A missing root lists nothing.
    const QStringList entries = QDir(strRoot).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& strName : names) {
        // Disc folders are matched exactly: a "bdmv" folder is not a Blu-ray disc.
        if (entries.contains(strName, Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace

QString UxFileUtils::makeOSLikePath(const QString& strPath) { return QDir::toNativeSeparators(strPath); }

QString UxFileUtils::getTempDirectory() { return UxPlatformPaths::userTempRoot(); }

unsigned int UxFileUtils::getDeviceIDFromChar(QChar ch)
{
    const char16_t c = ch.toLower().unicode();
    if (c < u'a' || c > u'z')
        return 0;
    // 'C' becomes 'c', which is 2 past 'a', so the result is 1 << 2 = 4.
    return 1u << (c - u'a');
}

bool UxFileUtils::isDVDDiscInDriver(const QString& strRoot)
{
    return rootHoldsEntry(strRoot, { QStringLiteral("VIDEO_TS") });
}

bool UxFileUtils::isBDDiscInDriver(const QString& strRoot)
{
    return rootHoldsEntry(strRoot, { QStringLiteral("BDMV"), QStringLiteral("BDAV") });
}

bool UxFileUtils::isFolderPathWritable(const QString& strFolder)
{
    if (strFolder.isEmpty())
        return false;
    // Some bound on the probe names, so that a folder full of probes (or one
    // that answers every name as taken) cannot keep us here forever.
    constexpr int kMaxProbeNames = 10000;
    // The names run 1.temp, 1(0).temp, 1(1).temp and so on up to 1(9999).temp.
    for (int n = -1; n < kMaxProbeNames; ++n) {
        const QString strProbe = n < 0 ? strFolder + QStringLiteral("/1.temp")
                                       : strFolder + QStringLiteral("/1(%1).temp").arg(n);
        // exists() follows links and is false for a dangling one, so links are tested separately.
        if (QFileInfo::exists(strProbe) || QFileInfo(strProbe).isSymLink())
            continue;
        QFile file(strProbe);
        // An exclusive create: a file that appeared since the check above is
        // never opened and truncated; the next name is tried instead.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) {
            if (QFileInfo::exists(strProbe) || QFileInfo(strProbe).isSymLink())
                continue;
            return false;
        }
        const QByteArray probe("1234567890");
        // flush() hands the buffered bytes to the system, so a full disk shows up here and not
        // unnoticed at close().
        const bool bWritten = file.write(probe) == probe.size() && file.flush();
        file.close();
        if (!bWritten) {
            file.remove();
            return false;
        }
        // A folder that lets files be created but not deleted counts as not writable.
        return file.remove();
    }
    return false;
}

QString UxFileUtils::getOpenFileName(
    QWidget* parent, const QString& strCaption, const QString& strDir, const QString& strFilter)
{
    return QFileDialog::getOpenFileName(parent, strCaption, strDir, strFilter);
}

QStringList UxFileUtils::getOpenFileNames(
    QWidget* parent, const QString& strCaption, const QString& strDir, const QString& strFilter)
{
    return QFileDialog::getOpenFileNames(parent, strCaption, strDir, strFilter);
}

QString UxFileUtils::getSaveFileName(
    QWidget* parent, const QString& strCaption, const QString& strDir, const QString& strFilter)
{
    return QFileDialog::getSaveFileName(parent, strCaption, strDir, strFilter);
}

QString UxFileUtils::getExistingDirectory(QWidget* parent, const QString& strCaption, const QString& strDir)
{
    return QFileDialog::getExistingDirectory(
        parent, strCaption, strDir, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
