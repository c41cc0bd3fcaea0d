#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class QByteArray;

// The pictures of the advertising overlay, one per language: the copy the
// last download left in the advertising cache ("EnAds.png", ...), else the
// one shipped in the installation's "adsource" folder.
class AdPictures final
{
public:
    AdPictures() = delete;

    enum Language
    {
        Language_En,
        Language_De,
        Language_Fr,
        Language_Ja,
    };

    // "de", "fr" and "ja" have pictures of their own; any other language
    // shows the English one.
    static Language languageOf(const QString& strCode);

    // The picture's name inside the advertising cache.
    static QString cachedName(Language language);
    // The picture shipped in the installation.
    static QString installedPath(Language language);

    // The cached picture, else the installed one; null when neither is there
    // or the one there does not decode.
    static QPixmap loadStored(Language language);
    // The picture of a language at start: its stored one, or a copy of
    // english when it has none.
    static QPixmap loadAtStart(Language language, const QPixmap& english);

    // A downloaded body as a picture; null when it is no picture of a sane
    // size.
    static QImage decode(const QByteArray& body);
    // Keeps a downloaded picture in the cache as PNG for the next start.
    static bool storeDownloaded(Language language, const QImage& picture);

private:
    static QImage readPicture(const QString& strPath);
};
