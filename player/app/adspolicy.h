#pragma once

#include <QtGlobal>

class QByteArray;
class QNetworkReply;
class QString;
class QUrl;
class QWebView;

// What the advertising parts accept from outside: the addresses they ask,
// the replies they keep, the pictures they store, the links they open and
// how their web views run. Downloaded pages are shown, never run.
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

    // A view for downloaded pages: no JavaScript, plug-ins, local-file or
    // remote access from local pages, no storage, no context menu; every
    // link is handed to the owner instead of being followed.
    static void lockDown(QWebView* view);
};
