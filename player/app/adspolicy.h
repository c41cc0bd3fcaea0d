#pragma once

#include <QtGlobal>

class QByteArray;
class QImage;
class QImageReader;
class QNetworkReply;
class QPixmap;
class QString;
class QUrl;

// What the advertising parts accept from outside: the addresses they ask,
// the replies they keep, the pictures they store and the links they open.
// Their pages are shown in UxWebView's places for saved pages, which run
// nothing.
class AdsPolicy final
{
public:
    AdsPolicy() = delete;

    // A page larger than this is not a banner; the download is dropped.
    static constexpr qint64 kMaxPageBytes = qint64(1024) * 1024;
    static constexpr qint64 kMaxPictureBytes = qint64(4) * 1024 * 1024;
    // Pictures wider or higher than this are refused before they are decoded.
    static constexpr int kMaxPictureSide = 4096;

    // The address as a URL to request: http or https with a host, else an
    // empty URL (an empty or invalid address sends no request).
    static QUrl requestableUrl(const QString& strAddress);
    // Links leave the program only as http or https.
    static bool isOpenableLink(const QUrl& url);

    // A reply counts only when it finished without error and with status 200.
    static bool isGoodReply(const QNetworkReply* reply);
    // Aborts the reply once it grows past nMaxBytes.
    static void limitReplySize(QNetworkReply* reply, qint64 nMaxBytes);
    // A picture Qt decodes, of a sane size.
    static bool isDecodablePicture(const QByteArray& data);
    // Whether the picture the reader would decode is of a sane size: the
    // size it decodes to, which for a GIF is its whole canvas, not the size
    // of its first frame that the reader reports. The reader's device must
    // be at the picture's start.
    static bool hasSanePictureSize(QImageReader& reader);
    // A picture file decoded when it is of a sane size; else a null one. For
    // every picture the advertising parts show, cached or installed.
    static QImage readPicture(const QString& strPath);
    static QPixmap loadPicture(const QString& strPath);
};
