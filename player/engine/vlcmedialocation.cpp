#include "vlcmedialocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace VlcMediaLocation {

namespace {

    const char* const kDiscSchemes[] = { "dvd://", "dvdsimple://", "bluray://", "rvbd://", "vcd://" };

    bool hasDiscScheme(const QString& strMrl)
    {
        for (const char* scheme : kDiscSchemes) {
            if (strMrl.startsWith(QLatin1String(scheme)))
                return true;
        }
        return false;
    }

} // namespace

bool isWindowsPath(const QString& strPath)
{
    // "C:\..." or "C:/...", or "\\server\share".
    const bool bDrive = strPath.size() >= 3 && strPath.at(0).isLetter() && strPath.at(0).unicode() < 0x80
        && strPath.at(1) == QLatin1Char(':')
        && (strPath.at(2) == QLatin1Char('\\') || strPath.at(2) == QLatin1Char('/'));
    return bDrive || strPath.startsWith(QLatin1String("\\\\"));
}

QString build(const QString& strPattern, const QString& strArg)
{
    QString mrl = strPattern.arg(strArg);
    // Backslashes separate folders only in Windows paths; elsewhere they
    // are part of a name ("a\\b.mkv" is a legal file name on Linux).
    if (isWindowsPath(strArg))
        mrl.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return mrl;
}

QByteArray encode(const QString& strMrl)
{
    // A backslash left in a location belongs to a name, which libvlc must
    // get back as it is: it is encoded like any other character.
    return QUrl::toPercentEncoding(strMrl, QByteArrayLiteral("/:"));
}

QString mediaName(const QString& strMrl)
{
    if (strMrl.isEmpty())
        return QString();
    if (strMrl.startsWith(QLatin1String("file://")))
        return strMrl.mid(strMrl.lastIndexOf(QLatin1Char('/')) + 1);
    if (hasDiscScheme(strMrl)) {
        if (strMrl.endsWith(QLatin1Char('/'))) {
            const int last = strMrl.size() - 1;
            const int before = strMrl.lastIndexOf(QLatin1Char('/'), last - 1);
            return strMrl.mid(before + 1, last - before - 1);
        }
        return strMrl.mid(strMrl.lastIndexOf(QLatin1Char('/')) + 1);
    }
    return QString();
}

bool isDiscLocation(const QString& strMrl) { return hasDiscScheme(strMrl); }

QString coverFolder(const QString& strRoot)
{
    if (strRoot.endsWith(QLatin1Char('/')))
        return strRoot + QLatin1String("BDMV/META/DL/");
    return strRoot + QLatin1String("/BDMV/META/DL/");
}

QString coverFile(const QString& strRoot)
{
    const QDir dir(coverFolder(strRoot));
    // QDir::Size puts the largest file first, and name filters ignore case by default.
    const QFileInfoList files = dir.entryInfoList({ QStringLiteral("*.jpg") }, QDir::Files, QDir::Size);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}

} // namespace VlcMediaLocation
