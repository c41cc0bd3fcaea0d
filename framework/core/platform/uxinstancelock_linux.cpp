#include "uxinstancelock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Size of the record; the window id sits at offset 0.
constexpr qint64 kRecordSize = 64;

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

} // namespace

UxInstanceLock::UxInstanceLock(const QString& strKey)
    : m_strKey(strKey)
{
}

UxInstanceLock::~UxInstanceLock()
{
    if (m_nLockFd >= 0 && m_nRecordFd >= 0)
        writeWindow(0); // no later copy may raise a window that is gone
    if (m_nRecordFd >= 0)
        ::close(m_nRecordFd);
    if (m_nLockFd >= 0)
        ::close(m_nLockFd); // closing drops the lock
}

QString UxInstanceLock::folder()
{
    // Qt checks that the runtime folder belongs to the user and is private
    // (0700), and makes a private one when XDG_RUNTIME_DIR is unusable.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString UxInstanceLock::filePath(const char* suffix) const
{
    // The key is a product name: keep it from naming another folder.
    const QByteArray name = m_strKey.toUtf8().toPercentEncoding();
    return folder() + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1String(suffix);
}

bool UxInstanceLock::openRecord()
{
    if (m_nRecordFd >= 0)
        return true;
    const QString dir = folder();
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return false;
    m_nRecordFd = openPrivate(filePath(".instance"));
    if (m_nRecordFd < 0)
        return false;
    if (::ftruncate(m_nRecordFd, kRecordSize) != 0) {
        ::close(m_nRecordFd);
        m_nRecordFd = -1;
        return false;
    }
    return true;
}

UxInstanceLock::Result UxInstanceLock::tryAcquire()
{
    if (m_nLockFd >= 0)
        return Result::Acquired;
    const int fd = openPrivate(filePath(".lock"));
    if (fd < 0)
        return Result::Failed;
    if (flockRetrying(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool bHeld = errno == EWOULDBLOCK;
        ::close(fd);
        return bHeld ? Result::HeldElsewhere : Result::Failed;
    }
    m_nLockFd = fd;
    return Result::Acquired;
}

quint32 UxInstanceLock::readWindow() const
{
    if (m_nRecordFd < 0 || flockRetrying(m_nRecordFd, LOCK_SH) != 0)
        return 0;
    quint32 nWindow = 0;
    if (::pread(m_nRecordFd, &nWindow, sizeof nWindow, 0) != static_cast<ssize_t>(sizeof nWindow))
        nWindow = 0;
    flockRetrying(m_nRecordFd, LOCK_UN);
    return nWindow;
}

bool UxInstanceLock::writeWindow(quint32 nWindow)
{
    if (m_nRecordFd < 0 || flockRetrying(m_nRecordFd, LOCK_EX) != 0)
        return false;
    const bool bWritten =
        ::pwrite(m_nRecordFd, &nWindow, sizeof nWindow, 0) == static_cast<ssize_t>(sizeof nWindow);
    flockRetrying(m_nRecordFd, LOCK_UN);
    return bWritten;
}
