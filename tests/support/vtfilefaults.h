#pragma once

// Real file-system faults for tests that run as root, where file modes stop
// nothing: a mount namespace of the test's own (its mounts vanish with the
// process), small tmpfs file systems that fill up, read-only bind mounts, and
// the file-access capabilities of root dropped for a while, so that modes
// count again. Linux only; each step answers false where the machine does
// not allow it, and the test then skips.
//
//     QVERIFY(VtFileFaults::enterPrivateMounts());
//     QVERIFY(VtFileFaults::mountTmpfs(folder, 64 * 1024));
//     QVERIFY(VtFileFaults::fill(folder));
//
// Namespaces and capabilities belong to the calling thread: call these on the
// thread that then uses the files (the test's main thread), before starting
// programs that should see the same mounts.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace VtFileFaults {

// Mounts made from now on are seen by this process and its children only.
inline bool enterPrivateMounts()
{
    static bool s_bEntered = false;
    if (s_bEntered)
        return true;
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    s_bEntered = true;
    return true;
}

inline bool mountTmpfs(const QString& strFolder, qint64 nBytes)
{
    const QByteArray options = "size=" + QByteArray::number(nBytes) + ",mode=0755";
    return ::mount("tmpfs", QFile::encodeName(strFolder).constData(), "tmpfs", 0, options.constData()) == 0;
}

// The folder itself, read-only from now on.
inline bool bindReadOnly(const QString& strFolder)
{
    const QByteArray path = QFile::encodeName(strFolder);
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    return ::mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

inline bool unmount(const QString& strFolder)
{
    return ::umount2(QFile::encodeName(strFolder).constData(), MNT_DETACH) == 0;
}

// Writes a filler file into the folder until its file system is full.
inline bool fill(const QString& strFolder)
{
    const QByteArray path = QFile::encodeName(strFolder + QStringLiteral("/filler"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    bool bFull = false;
    while (!bFull) {
        const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
        if (n < 0 && errno == ENOSPC)
            bFull = true;
        else if (n < 0 && errno != EINTR)
            break;
    }
    ::close(fd);
    return bFull;
}

// Root's power over file modes, off while it lives (on this thread).
class NoFileOverride
{
public:
    NoFileOverride()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = { m_saved[0], m_saved[1] };
        const __u32 bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        lowered[0].effective &= ~bits;
        m_bActive = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~NoFileOverride()
    {
        if (m_bActive)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    NoFileOverride(const NoFileOverride&) = delete;
    NoFileOverride& operator=(const NoFileOverride&) = delete;

    bool isActive() const { return m_bActive; }

private:
    __user_cap_header_struct m_header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct m_saved[2] {};
    bool m_bActive = false;
};

// Counts how often a file in a folder is rewritten the way Qt's settings and
// QSaveFile write: a new file moved into its place. (Opening the store closes
// it "after writing" even when nothing was written, so that is not counted.)
class WriteCounter
{
public:
    WriteCounter(const QString& strFolder, const QString& strName)
        : m_name(QFile::encodeName(strName))
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(strFolder).constData(), IN_MOVED_TO);
    }
    ~WriteCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    bool isValid() const { return m_fd >= 0; }

    // The writes since the last call.
    int take()
    {
        int nWrites = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t pos = 0; pos < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + pos);
                if (event->len > 0 && m_name == event->name)
                    ++nWrites;
                pos += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        return nWrites;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
};

} // namespace VtFileFaults
