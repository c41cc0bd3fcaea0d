#pragma once

#include <QProcess>
#include <QString>
#include <QtGlobal>

// Starts the helper copy and reads its one-line verdict.
class InstanceHelperProcess
{
public:
    struct Verdict
    {
        bool bStarted = false;
        bool bRunnable = false;
        quint32 nWindow = 0;
    };

    static QString program();
    // Starts "hold" and waits for its verdict; the process keeps running.
    Verdict startHolding(const QString& key, const QStringList& extra = {}, const QString& platform = {});
    // Runs "probe" to its end.
    static Verdict probe(const QString& key, const QString& platform = {});

    void quit();
    void kill9();
    QProcess& process() { return m_process; }

    ~InstanceHelperProcess();

private:
    static Verdict parse(const QByteArray& line);
    QProcess m_process;
};
