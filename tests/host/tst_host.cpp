// The host program, copied into a temporary folder with a stand-in player
// library beside it (or none), run on this test's own X display.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    bool bFinished = false;
    int nExitCode = -1;
    QString strOut;
    QString strErr;
};

// A folder holding the host program and, when given, a file installed as
// the player library.
class HostFolder
{
public:
    explicit HostFolder(const QString& strLibrary)
    {
        m_bValid = m_dir.isValid() && QFile::copy(QStringLiteral(VT_HOST_PROGRAM), programPath());
        if (strLibrary == QLatin1String("text")) {
            QFile file(libraryPath());
            m_bValid = m_bValid && file.open(QIODevice::WriteOnly) && file.write("not a library\n") > 0;
        } else if (!strLibrary.isEmpty()) {
            m_bValid = m_bValid && QFile::copy(strLibrary, libraryPath());
        }
    }

    bool isValid() const { return m_bValid; }
    QString path() const { return m_dir.path(); }
    QString programPath() const { return m_dir.path() + QStringLiteral("/vantor"); }
    QString libraryPath() const { return m_dir.path() + QStringLiteral("/libVantor.so"); }

    Run run(const QStringList& arguments, const QString& strWorkingDir = QString(),
        const QString& strArenaMax = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("MALLOC_ARENA_MAX"));
        env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
        if (!strArenaMax.isEmpty())
            env.insert(QStringLiteral("MALLOC_ARENA_MAX"), strArenaMax);
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VT_XPROBE));
        // A sanitized host insists on its runtime coming first; the probe has
        // to come before it to see the program's calls.
        QString strAsan = env.value(QStringLiteral("ASAN_OPTIONS"));
        if (!strAsan.isEmpty())
            strAsan += QLatin1Char(':');
        env.insert(QStringLiteral("ASAN_OPTIONS"), strAsan + QStringLiteral("verify_asan_link_order=0"));

        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(strWorkingDir.isEmpty() ? m_dir.path() : strWorkingDir);
        process.start(programPath(), arguments);
        Run run;
        run.bFinished = process.waitForFinished(60000);
        if (!run.bFinished)
            process.kill();
        run.nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.strOut = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.strErr = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

private:
    QTemporaryDir m_dir;
    bool m_bValid = false;
};

} // namespace

class TestHost : public QObject
{
    Q_OBJECT

private slots:
    void runsTheEntry_data();
    void runsTheEntry();
    void refusesToStart_data();
    void refusesToStart();
    void takesOnlyItsOwnFolder();
};

void TestHost::runsTheEntry_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("arenaMax");
    QTest::newRow("entry with C linkage") << VT_STANDIN_C << "";
    QTest::newRow("entry with C++ linkage") << VT_STANDIN_CXX << "";
    QTest::newRow("arena cap set by the user") << VT_STANDIN_C << "8";
}

void TestHost::runsTheEntry()
{
    QFETCH(QString, library);
    QFETCH(QString, arenaMax);
    HostFolder folder(library);
    QVERIFY(folder.isValid());
    // The stand-in's code says whether the application existed, Xlib was
    // made thread-safe before the first X connection, Qt's OpenGL
    // integration was left out, and the malloc arenas
    // were capped while the host was the only thread (or the user's cap was
    // left alone); it ends through the event loop with 42, which the host
    // must return.
    const Run run
        = folder.run({ QStringLiteral("-l"), QStringLiteral("de"), QStringLiteral("/media/a b.mkv") },
            QString(), arenaMax);
    QVERIFY(run.bFinished);
    QVERIFY2(
        run.nExitCode == 42, qPrintable(QStringLiteral("exit %1: %2").arg(run.nExitCode).arg(run.strErr)));
    QCOMPARE(run.strOut, QStringLiteral("platform xcb\narg -l\narg de\narg /media/a b.mkv\n"));
}

void TestHost::refusesToStart_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("message");
    QTest::newRow("no library") << ""
                                << "the player library %1 is missing";
    QTest::newRow("not a library") << "text"
                                   << "cannot load the player library %1: ";
    QTest::newRow("no entry point") << VT_STANDIN_NOENTRY
                                    << "the player library %1 has no entry point main_entry";
}

void TestHost::refusesToStart()
{
    QFETCH(QString, library);
    QFETCH(QString, message);
    HostFolder folder(library);
    QVERIFY(folder.isValid());
    const Run run = folder.run(QStringList());
    QVERIFY(run.bFinished);
    QVERIFY2(run.nExitCode != 0 && run.nExitCode != -1, qPrintable(QString::number(run.nExitCode)));
    QVERIFY2(run.strErr.contains(QStringLiteral("vantor: ") + message.arg(folder.libraryPath())),
        qPrintable(run.strErr));
    QCOMPARE(run.strOut, QString());
}

void TestHost::takesOnlyItsOwnFolder()
{
    // A player library in the working folder is not the one beside the program.
    const HostFolder folder { QString() };
    HostFolder working(QStringLiteral(VT_STANDIN_C));
    QVERIFY(folder.isValid() && working.isValid());
    const Run run = folder.run(QStringList(), working.path());
    QVERIFY(run.bFinished);
    QVERIFY(run.nExitCode != 42 && run.nExitCode != 0);
    QVERIFY2(run.strErr.contains(folder.libraryPath()), qPrintable(run.strErr));
}

QTEST_GUILESS_MAIN(TestHost)
#include "tst_host.moc"
