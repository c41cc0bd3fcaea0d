#pragma once

#include "framework_export.h"

#include <QByteArray>
#include <QObject>

#include "uxsafexml.h"

class QNetworkReply;

// Reads a network reply's body as it arrives, up to a limit. A body that
// grows past the limit is dropped at once and the reply aborted, so a broken
// or hostile service can neither fill the memory nor hand a huge text to the
// parser. The reader is the reply's child: it lives and goes with the reply.
//
//     QNetworkReply* reply = manager->post(request, body);
//     UxLimitedReply::attach(reply);
//     ... on the reply's finished():
//     const UxLimitedReply* limited = UxLimitedReply::of(reply);
//     if (limited->isOverLimit())           // counts as "not XML"
//     else if (reply->error() != QNetworkReply::NoError)
//     else parse(limited->body());
class FRAMEWORK_EXPORT UxLimitedReply final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxLimitedReply)

public:
    // Starts reading reply, before anything of it has been read.
    static UxLimitedReply* attach(QNetworkReply* reply, qint64 nMaxBytes = UxSafeXml::kMaxReplyBytes);
    // The reader attached to reply, or null.
    static UxLimitedReply* of(const QNetworkReply* reply);

    // The body passed the limit: it is gone, and the reply ends (aborted,
    // unless it had already ended).
    bool isOverLimit() const { return m_bOverLimit; }
    // The body received so far, including what the reply still holds;
    // empty when over the limit.
    QByteArray body();

private:
    UxLimitedReply(QNetworkReply* reply, qint64 nMaxBytes);
    void readAvailable();
    // A reply that announces a longer body is dropped before it arrives.
    void checkAnnouncedLength();
    void dropBody();

    QNetworkReply* m_pReply = nullptr;
    qint64 m_nMaxBytes = 0;
    QByteArray m_body;
    bool m_bOverLimit = false;
};
