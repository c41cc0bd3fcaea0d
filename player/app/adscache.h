#pragma once

#include <QString>
#include <QStringList>

class QByteArray;

// The advertising cache: the folder "<product>/tempads" in the user's own
// temporary root, holding the last downloaded banner page and its picture
// (and the overlay pictures). Names inside it come from downloaded pages, so
// every one is checked to stay inside, and no symbolic link in the cache is
// followed: a link where a folder or file belongs is removed on write and
// counts as missing on read.
class AdsCache final
{
public:
    AdsCache() = delete;

    // The cached page's name inside the cache folder.
    static QString pageName() { return QStringLiteral("ads.html"); }
    // The application parameter that keeps the picture's path inside the cache.
    static QString picturePathKey() { return QStringLiteral("pictruePath"); }

    // The cache folder, made (for the owner only) when missing; empty when
    // there is no per-user temporary root or the folder cannot be made.
    static QString folder();

    // A relative path that stays inside the cache: not empty, no ":" (no
    // drive, no scheme), no backslash, not starting with "/", and no part
    // between slashes that is empty, "." or "..".
    static bool isSafeRelativePath(const QString& strPath);

    // The stored picture path when it passes isSafeRelativePath, else empty.
    static QString storedPicturePath();
    static void setStoredPicturePath(const QString& strPath);

    // The absolute path of a file in the cache (strRelative must be safe).
    static QString filePath(const QString& strRelative);
    // A regular file at strRelative, reached through real folders only.
    static bool holdsFile(const QString& strRelative);
    // Writes the whole of data to strRelative at once (the old file stays
    // until the new one is complete), making its folders.
    static bool writeFile(const QString& strRelative, const QByteArray& data);

private:
    // Makes each of parts below strRoot a real folder; false when one
    // cannot be.
    static bool makeRealFolders(const QString& strRoot, const QStringList& parts);
};
