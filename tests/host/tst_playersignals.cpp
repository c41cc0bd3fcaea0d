// The real program ended the ways a Linux desktop ends it: a logout or a
// service stop (SIGTERM), Ctrl+C in the terminal it was started from
// (SIGINT), a closed terminal (SIGHUP). It runs from the installation
// folder on this test's own X display with this test's private home, gets
// the signal once its window is up, and must end as a close would: a normal
// exit whose close-time saving left the window's place beside the settings
// the earlier run had stored.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <csignal>

namespace {

constexpr int kTimeoutMs = 90000;

QString storePath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tesmor Software/Vantor.conf");
}

// The program's visible windows, as the X server knows them.
bool hasVisibleWindow(qint64 nPid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
            QString::number(nPid), QStringLiteral("--name"), QStringLiteral("Vantor") });
    return search.waitForFinished(30000) && !search.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

class TestPlayerSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void signalEndsThroughTheSaving_data();
    void signalEndsThroughTheSaving();

private:
    QProcess m_program;
};

void TestPlayerSignals::initTestCase()
{
    QVERIFY2(QProcess::execute(QStringLiteral("xdotool"), { QStringLiteral("version") }) == 0,
        "xdotool is missing (bash scripts/setup.sh installs it)");
}

void TestPlayerSignals::cleanup()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(30000);
    }
}

void TestPlayerSignals::signalEndsThroughTheSaving_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("times");
    QTest::newRow("SIGTERM") << int(SIGTERM) << 1;
    QTest::newRow("SIGINT") << int(SIGINT) << 1;
    QTest::newRow("SIGHUP") << int(SIGHUP) << 1;
    // A logout may send it again while the program is ending.
    QTest::newRow("SIGTERM twice") << int(SIGTERM) << 2;
}

void TestPlayerSignals::signalEndsThroughTheSaving()
{
    QFETCH(int, signal);
    QFETCH(int, times);
    QFile::remove(storePath());
    {
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Preview/volume"), 33);
        store.setValue(QStringLiteral("Preview/DeinterlaceMode"), QStringLiteral("yadif"));
        store.setValue(QStringLiteral("RecentFile/strFile_0"), QStringLiteral("/films/a.mkv"));
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_program.setProcessEnvironment(env);
    m_program.setProgram(QStringLiteral(VT_HOST_PROGRAM));
    m_program.setWorkingDirectory(QFileInfo(QStringLiteral(VT_HOST_PROGRAM)).path());
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start();
    QVERIFY(m_program.waitForStarted(30000));
    // The program's own id, taken once: a QProcess that has seen its program
    // end answers 0, and kill(0, ...) would reach every process of the
    // test's group, the test runner among them.
    const pid_t pid = pid_t(m_program.processId());
    QVERIFY(pid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_program.state() == QProcess::NotRunning || hasVisibleWindow(pid), kTimeoutMs);
    QVERIFY2(m_program.state() == QProcess::Running, "the program ended before its window showed");

    for (int i = 0; i < times; ++i)
        QCOMPARE(::kill(pid, signal), 0);
    QVERIFY(m_program.waitForFinished(kTimeoutMs));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);

    const QSettings store(storePath(), QSettings::IniFormat);
    QVERIFY(!store.value(QStringLiteral("Application/geometry")).toByteArray().isEmpty());
    QVERIFY(store.contains(QStringLiteral("Preview/enableVolume")));
    QCOMPARE(store.value(QStringLiteral("Preview/volume")).toInt(), 33);
    QCOMPARE(store.value(QStringLiteral("Preview/DeinterlaceMode")).toString(), QStringLiteral("yadif"));
    QCOMPARE(store.value(QStringLiteral("RecentFile/strFile_0")).toString(), QStringLiteral("/films/a.mkv"));
}

QTEST_GUILESS_MAIN(TestPlayerSignals)
#include "tst_playersignals.moc"
