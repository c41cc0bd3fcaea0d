#pragma once

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

// VLC's own program refuses to run as root; run as root, the
// benchmark starts them as the user "nobody" (dropping to it in the child
// itself, so no login session is timed with them), with no home of their
// own, so they start with their defaults. The X server must then let other
// local users in (xvfb-run -s "-ac ...").
class OtherUserProcess final : public QProcess
{
public:
    OtherUserProcess()
    {
        if (geteuid() != 0)
            return;
        if (const passwd* user = getpwnam("nobody")) {
            m_uid = user->pw_uid;
            m_gid = user->pw_gid;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
            { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XAUTHORITY" })
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
        setProcessEnvironment(env);
        setWorkingDirectory(QStringLiteral("/"));
    }

    // Whether a program of that name is installed.
    static bool exists(const QString& strName) { return !QStandardPaths::findExecutable(strName).isEmpty(); }

protected:
    void setupChildProcess() override
    {
        if (m_uid == uid_t(-1))
            return;
        if (setgroups(0, nullptr) != 0 || setgid(m_gid) != 0 || setuid(m_uid) != 0)
            _exit(126);
    }

private:
    uid_t m_uid = uid_t(-1);
    gid_t m_gid = gid_t(-1);
};
