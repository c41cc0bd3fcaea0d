#include "uxinstancelock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "uxplatformpaths.h"

namespace {

int openPrivate(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

int flockRetrying(int fd, int operation)
{
    int rc = 0;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// The folder holding the files: the user's private runtime folder, or the
// cache folder in the home when the session names none.
QString folder() { return UxPlatformPaths::userTempRoot(); }

QString filePath(const QString& key, const char* suffix)
{
    // Named by a digest of the key: a product name of any length or script
    // gives a file name of one short length, which names no other folder.
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return folder() + QStringLiteral("/uxsingleinstance-") + QString::fromLatin1(digest)
        + QLatin1String(suffix);
}

} // namespace

// Two files in the runtime folder: "<digest>.lock", locked for the running
// copy's life, and "<digest>.instance", the record.
struct UxInstanceLock::Handles
{
    int recordFd = -1;
    int lockFd = -1;
};

UxInstanceLock::UxInstanceLock(const QString& strKey)
    : m_strKey(strKey)
    , m_pHandles(std::make_unique<Handles>())
{
}

UxInstanceLock::~UxInstanceLock()
{
    if (m_pHandles->lockFd >= 0 && m_pHandles->recordFd >= 0)
        writeWindow(0, QByteArray()); // no later copy may raise a window that is gone
    if (m_pHandles->recordFd >= 0)
        ::close(m_pHandles->recordFd);
    if (m_pHandles->lockFd >= 0)
        ::close(m_pHandles->lockFd); // closing drops the lock
}

bool UxInstanceLock::isAcquired() const { return m_pHandles->lockFd >= 0; }

bool UxInstanceLock::openRecord()
{
    int& fd = m_pHandles->recordFd;
    if (fd >= 0)
        return true;
    const QString dir = folder();
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return false;
    fd = openPrivate(filePath(m_strKey, ".instance"));
    if (fd < 0)
        return false;
    if (::ftruncate(fd, kRecordSize) != 0) {
        ::close(fd);
        fd = -1;
        return false;
    }
    return true;
}

UxInstanceLock::Result UxInstanceLock::tryAcquire()
{
    if (m_pHandles->lockFd >= 0)
        return Result::Acquired;
    const int fd = openPrivate(filePath(m_strKey, ".lock"));
    if (fd < 0)
        return Result::Failed;
    if (flockRetrying(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool bHeld = errno == EWOULDBLOCK;
        ::close(fd);
        return bHeld ? Result::HeldElsewhere : Result::Failed;
    }
    m_pHandles->lockFd = fd;
    return Result::Acquired;
}

quint32 UxInstanceLock::readWindow(const QByteArray& display) const
{
    const int fd = m_pHandles->recordFd;
    if (fd < 0 || flockRetrying(fd, LOCK_SH) != 0)
        return 0;
    char record[kRecordSize] = {};
    const bool bRead = ::pread(fd, record, kRecordSize, 0) == kRecordSize;
    flockRetrying(fd, LOCK_UN);
    return bRead ? windowInRecord(QByteArray(record, kRecordSize), display) : 0;
}

bool UxInstanceLock::writeWindow(quint32 nWindow, const QByteArray& display)
{
    const int fd = m_pHandles->recordFd;
    if (fd < 0 || flockRetrying(fd, LOCK_EX) != 0)
        return false;
    const QByteArray record = recordContent(nWindow, display);
    const bool bWritten = ::pwrite(fd, record.constData(), size_t(record.size()), 0) == record.size();
    flockRetrying(fd, LOCK_UN);
    return bWritten;
}
