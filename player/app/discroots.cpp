#include "discroots.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kBluRayMarker = QStringLiteral("BDMV");
const QString kDvdMarker = QStringLiteral("VIDEO_TS");
const QString kAudioCdPattern = QStringLiteral("Track*.cda");

// Walks from the folder itself up to the top, answering the first folder
// whose entries (Qt's default filter) hold a match, with a trailing "/".
// The top "/" itself is never listed, as no disc is mounted there.
template <typename Match> QString walkUp(QString strPath, const Match& holdsMarker)
{
    int nSlash = strPath.lastIndexOf(QLatin1Char('/'));
    while (nSlash > 1) {
        const QString strParent = strPath.left(nSlash);
        const QStringList entries = QDir(strParent).entryList();
        for (const QString& strEntry : entries) {
            if (holdsMarker(strEntry))
                return strParent + QLatin1Char('/');
        }
        strPath = strParent;
        nSlash = strPath.lastIndexOf(QLatin1Char('/'));
    }
    return QString();
}

// A marker folder named in the path gives the root before it without a
// look at the disk; it counts only as a whole part of the path, so a folder
// "MyBDMVs" is no Blu-ray folder.
QString markerRoot(const QString& strPath, const QString& strMarker)
{
    const QString strFolder = DiscRoots::asFolder(strPath);
    const int nAt = strFolder.lastIndexOf(QLatin1Char('/') + strMarker + QLatin1Char('/'));
    if (nAt >= 0)
        return strFolder.left(nAt + 1);
    return walkUp(strFolder, [&strMarker](const QString& strEntry) { return strEntry == strMarker; });
}

} // namespace

QString DiscRoots::asFolder(const QString& strPath)
{
    QString strFolder = QDir::fromNativeSeparators(strPath);
    if (!strFolder.endsWith(QLatin1Char('/')))
        strFolder += QLatin1Char('/');
    return strFolder;
}

QString DiscRoots::getBDRoot(const QString& strPath) { return markerRoot(strPath, kBluRayMarker); }

QString DiscRoots::getDVDRoot(const QString& strPath) { return markerRoot(strPath, kDvdMarker); }

QString DiscRoots::getCDRoot(const QString& strPath)
{
    static const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(kAudioCdPattern));
    return walkUp(
        asFolder(strPath), [](const QString& strEntry) { return pattern.match(strEntry).hasMatch(); });
}

DiscRoots::Target DiscRoots::classify(const QString& strPath)
{
    const QFileInfo info(strPath);
    if (info.isFile())
        return { Kind::File, QString() };
    if (!info.isDir())
        return { Kind::Missing, QString() };
    QString strRoot = getDVDRoot(strPath);
    if (!strRoot.isEmpty())
        return { Kind::Dvd, strRoot };
    strRoot = getBDRoot(strPath);
    if (!strRoot.isEmpty())
        return { Kind::BluRay, strRoot };
    strRoot = getCDRoot(strPath);
    if (!strRoot.isEmpty())
        return { Kind::AudioCd, strRoot };
    return { Kind::NoRoot, QString() };
}
