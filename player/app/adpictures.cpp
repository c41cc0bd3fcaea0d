/*
 * Maps a language code to a picture and finds that picture on disk, cached copy first, installed
 * copy second. Loading runs from loadAtStart through loadStored to readPicture, which leaves the
 * checks to AdsPolicy. Downloads go the other way: decode turns a body into an image, and
 * storeDownloaded writes it under the name loadStored looks up.
 */
#include "adpictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>

#include "adscache.h"
#include "adspolicy.h"
#include "uxapplicationdir.h"

// The match is exact and case-sensitive: "de" gives German, while "DE" or "de_AT" falls through to
// English.
AdPictures::Language AdPictures::languageOf(const QString& strCode)
{
    if (strCode == QLatin1String("de"))
        return Language_De;
    if (strCode == QLatin1String("fr"))
        return Language_Fr;
    if (strCode == QLatin1String("ja"))
        return Language_Ja;
    return Language_En;
}

QString AdPictures::cachedName(Language language)
{
    switch (language) {
    case Language_De:
        return QStringLiteral("DeAds.png");
    case Language_Fr:
        return QStringLiteral("FrAds.png");
    case Language_Ja:
        return QStringLiteral("JaAds.png");
    case Language_En:
        break;
    }
    // Reached for English and for a value outside the enum, so the name is never empty.
    return QStringLiteral("EnAds.png");
}

QString AdPictures::installedPath(Language language)
{
    QString strName = QStringLiteral("en.png");
    switch (language) {
    case Language_De:
        strName = QStringLiteral("de.png");
        break;
    case Language_Fr:
        strName = QStringLiteral("fr.png");
        break;
    case Language_Ja:
        strName = QStringLiteral("ja.png");
        break;
    case Language_En:
        break;
    }
    return UxApplicationDir::path() + QStringLiteral("/adsource/") + strName;
}

QPixmap AdPictures::loadStored(Language language)
{
    // A cached copy that no longer decodes is passed over for the shipped
    // picture rather than leaving the overlay empty.
    QImage picture;
    if (AdsCache::holdsFile(cachedName(language)))
        picture = readPicture(AdsCache::filePath(cachedName(language)));
    if (picture.isNull() && QFileInfo(installedPath(language)).isFile())
        picture = readPicture(installedPath(language));
    return QPixmap::fromImage(picture);
}

QPixmap AdPictures::loadAtStart(Language language, const QPixmap& english)
{
    const QPixmap picture = loadStored(language);
    // A null english is passed on as it is, so the result can still be null.
    return picture.isNull() ? english : picture;
}

QImage AdPictures::decode(const QByteArray& body)
{
    if (!AdsPolicy::isDecodablePicture(body))
        return QImage();
    return QImage::fromData(body);
}

bool AdPictures::storeDownloaded(Language language, const QImage& picture)
{
    if (picture.isNull())
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is encoded in memory first, so a failed encode returns before the cached file is
    // touched.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return false;
    return AdsCache::writeFile(cachedName(language), png);
}

QImage AdPictures::readPicture(const QString& strPath) { return AdsPolicy::readPicture(strPath); }
