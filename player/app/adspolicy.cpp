/*
 * Decides which addresses, replies and pictures are accepted, keeping no state between calls.
 * Pictures from a download or a file pass a byte limit and then hasSanePictureSize, which looks at
 * the dimensions before the pixels are decoded. For a download, limitReplySize acts while the
 * reply is running and isGoodReply judges it once it has finished.
 */
#include "adspolicy.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QNetworkReply>
#include <QPixmap>
#include <QString>
#include <QUrl>

namespace {
bool isWebScheme(const QUrl& url)
{
    const QString strScheme = url.scheme();
    return strScheme == QLatin1String("http") || strScheme == QLatin1String("https");
}
} // namespace

QUrl AdsPolicy::requestableUrl(const QString& strAddress)
{
    const QString strTrimmed = strAddress.trimmed();
    if (strTrimmed.isEmpty())
        return QUrl();
    // Strict parsing rejects a malformed address that the default mode would try to repair.
    const QUrl url(strTrimmed, QUrl::StrictMode);
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty())
        return QUrl();
    return url;
}

bool AdsPolicy::isOpenableLink(const QUrl& url)
{
    return url.isValid() && isWebScheme(url) && !url.host().isEmpty();
}

bool AdsPolicy::isGoodReply(const QNetworkReply* reply)
{
    // A reply without an HTTP status converts to 0 and is refused, as is 206.
    return reply && reply->error() == QNetworkReply::NoError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

void AdsPolicy::limitReplySize(QNetworkReply* reply, qint64 nMaxBytes)
{
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply, [reply, nMaxBytes](qint64 nReceived, qint64 nTotal) {
            // An unknown total is reported as -1 and never trips the limit, so the received count
            // covers that case. Aborting ends the reply with an error, which isGoodReply refuses.
            if (nReceived > nMaxBytes || nTotal > nMaxBytes)
                reply->abort();
        });
}

bool AdsPolicy::isDecodablePicture(const QByteArray& data)
{
    if (data.isEmpty() || data.size() > kMaxPictureBytes)
        return false;
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    return hasSanePictureSize(reader) && !reader.read().isNull();
}

bool AdsPolicy::hasSanePictureSize(QImageReader& reader)
{
    const auto isSane = [](const QSize& size) {
        return size.isValid() && !size.isEmpty() && size.width() <= kMaxPictureSide
            && size.height() <= kMaxPictureSide;
    };
    if (!isSane(reader.size()))
        return false;
    if (reader.format() != "gif")
        return true;
    // Every frame of a GIF is decoded onto its logical screen, whose width
    // and height follow the six signature bytes, little-endian.
    QIODevice* device = reader.device();
    // Peeking leaves the device position alone, so the caller's read still starts at the
    // signature.
    const QByteArray header = device ? device->peek(10) : QByteArray();
    if (header.size() < 10)
        return false;
    // The uchar casts keep bytes above 127 from turning negative where char is signed. Bytes 0x40
    // 0x01 give 64 + 256 = 320.
    const auto word
        = [&header](int i) { return int(uchar(header.at(i))) | int(uchar(header.at(i + 1))) << 8; };
    return isSane(QSize(word(6), word(8)));
}

QImage AdsPolicy::readPicture(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureBytes)
        return QImage();
    QImageReader reader(&file);
    return hasSanePictureSize(reader) ? reader.read() : QImage();
}

QPixmap AdsPolicy::loadPicture(const QString& strPath) { return QPixmap::fromImage(readPicture(strPath)); }
