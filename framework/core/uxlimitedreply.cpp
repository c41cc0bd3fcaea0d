#include "uxlimitedreply.h"

#include <QNetworkReply>

UxLimitedReply* UxLimitedReply::attach(QNetworkReply* reply, qint64 nMaxBytes)
{
    return reply ? new UxLimitedReply(reply, nMaxBytes) : nullptr;
}

UxLimitedReply* UxLimitedReply::of(const QNetworkReply* reply)
{
    return reply ? reply->findChild<UxLimitedReply*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

UxLimitedReply::UxLimitedReply(QNetworkReply* reply, qint64 nMaxBytes)
    : QObject(reply)
    , m_pReply(reply)
    , m_nMaxBytes(nMaxBytes)
{
    connect(reply, &QNetworkReply::metaDataChanged, this, &UxLimitedReply::checkAnnouncedLength);
    connect(reply, &QIODevice::readyRead, this, &UxLimitedReply::readAvailable);
}

QByteArray UxLimitedReply::body()
{
    readAvailable();
    return m_body;
}

void UxLimitedReply::readAvailable()
{
    // Read no more than one byte past the room left, so that even a burst
    // that arrived at once never lands here whole.
    while (!m_bOverLimit && m_pReply->bytesAvailable() > 0) {
        const qint64 nRoom = m_nMaxBytes - m_body.size();
        const QByteArray chunk = m_pReply->read(nRoom + 1);
        if (chunk.isEmpty())
            return;
        if (chunk.size() > nRoom) {
            dropBody();
            return;
        }
        m_body += chunk;
    }
}

void UxLimitedReply::checkAnnouncedLength()
{
    const QVariant length = m_pReply->header(QNetworkRequest::ContentLengthHeader);
    if (!m_bOverLimit && length.isValid() && length.toLongLong() > m_nMaxBytes)
        dropBody();
}

void UxLimitedReply::dropBody()
{
    m_bOverLimit = true;
    m_body = QByteArray();
    disconnect(m_pReply, nullptr, this, nullptr);
    // Aborting ends the reply with its finished(); queued, so that its owner
    // never hears of the end from inside this reply's own signals.
    QMetaObject::invokeMethod(m_pReply, &QNetworkReply::abort, Qt::QueuedConnection);
}
