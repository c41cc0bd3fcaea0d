/*
 * Packs a window id and a SHA-256 digest of its display name into one fixed-size record, and gives
 * the id back only to a reader whose display has the same digest.
 */
#include "uxinstancelock.h"

#include <QCryptographicHash>

#include <cstring>

namespace {
constexpr int kDisplayOffset = 8;

QByteArray displayDigest(const QByteArray& display)
{
    return QCryptographicHash::hash(display, QCryptographicHash::Sha256);
}
} // namespace

QByteArray UxInstanceLock::recordContent(quint32 nWindow, const QByteArray& display)
{
    QByteArray record(kRecordSize, '\0');
    std::memcpy(record.data(), &nWindow, sizeof nWindow);
    const QByteArray digest = displayDigest(display);
    // The digest's 32 bytes fill offsets 8 to 39 of the 64; the rest stay zero.
    std::memcpy(record.data() + kDisplayOffset, digest.constData(), static_cast<size_t>(digest.size()));
    return record;
}

quint32 UxInstanceLock::windowInRecord(const QByteArray& record, const QByteArray& display)
{
    const QByteArray digest = displayDigest(display);
    if (record.size() < kDisplayOffset + digest.size() || record.mid(kDisplayOffset, digest.size()) != digest)
        return 0;
    quint32 nWindow = 0;
    std::memcpy(&nWindow, record.constData(), sizeof nWindow);
    return nWindow;
}
