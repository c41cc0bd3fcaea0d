#include "adspolicy.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QNetworkReply>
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
    return reply && reply->error() == QNetworkReply::NoError
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

void AdsPolicy::limitReplySize(QNetworkReply* reply, qint64 nMaxBytes)
{
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply, [reply, nMaxBytes](qint64 nReceived, qint64 nTotal) {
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
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxPictureSide
        || size.height() > kMaxPictureSide)
        return false;
    return !reader.read().isNull();
}
