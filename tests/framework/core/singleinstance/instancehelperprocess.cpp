/*
 * Runs the helper program as a child process and turns the line it prints into a verdict. A
 * holding copy lives in the member process until quit(), kill9() or the destructor ends it, while
 * a probe uses a process of its own and waits for its end. If the start, the wait or the parsing
 * fails, the verdict keeps its defaults and bStarted stays false.
 */
#include "instancehelperprocess.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <csignal>

namespace {
void applyPlatform(QProcess& process, const QString& platform)
{
    if (platform.isEmpty())
        return;
    // Setting an environment replaces the whole of it, so it begins as a copy of this process's
    // own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(env);
}
} // namespace

QString InstanceHelperProcess::program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vt_instance_helper");
}

InstanceHelperProcess::Verdict InstanceHelperProcess::parse(const QByteArray& line)
{
    Verdict v;
    const QList<QByteArray> parts = line.trimmed().split(' ');
    // An empty or cut-off line stops here. "runnable 1 window 42" passes and gives true and 42.
    if (parts.size() != 4 || parts.at(0) != "runnable" || parts.at(2) != "window")
        return v;
    v.bStarted = true;
    v.bRunnable = parts.at(1) == "1";
    v.nWindow = parts.at(3).toUInt();
    return v;
}

InstanceHelperProcess::Verdict InstanceHelperProcess::startHolding(
    const QString& key, const QStringList& extra, const QString& platform)
{
    applyPlatform(m_process, platform);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program(), QStringList { QStringLiteral("hold"), key } + extra);
    if (!m_process.waitForStarted(10000))
        return {};
    // Waits up to 100 times 200 ms, about 20 seconds, but gives up early once the helper has
    // ended.
    for (int i = 0; i < 100 && !m_process.canReadLine(); ++i) {
        if (!m_process.waitForReadyRead(200) && m_process.state() != QProcess::Running)
            break;
    }
    return parse(m_process.readLine());
}

InstanceHelperProcess::Verdict InstanceHelperProcess::probe(const QString& key, const QString& platform)
{
    QProcess process;
    applyPlatform(process, platform);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program(), { QStringLiteral("probe"), key });
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
        return {};
    }
    return parse(process.readAllStandardOutput());
}

void InstanceHelperProcess::quit()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.write("quit\n");
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

// SIGKILL leaves the helper no chance to release its guard, unlike quit().
void InstanceHelperProcess::kill9()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
    m_process.waitForFinished(10000);
}

InstanceHelperProcess::~InstanceHelperProcess() { quit(); }
