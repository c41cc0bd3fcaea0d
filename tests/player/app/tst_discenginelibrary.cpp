// The disc engine binding against stand-in engines that record their calls,
// placed in a private application folder.
#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "discenginelibrary.h"
#include "uxapplicationdir.h"

namespace {

// A private application folder, with the record file of the stand-ins.
class AppFolder
{
public:
    // Both settings are process-wide, so the folder constructed last is the one in force.
    // Construct it before the DiscEngineLibrary that is to use it.
    AppFolder()
    {
        UxApplicationDir::setPathForTesting(m_dir.path());
        qputenv("VT_DRAVO_RECORD", QFile::encodeName(recordPath()));
    }
    // This body runs before m_dir is destroyed, so the path and the variable are withdrawn before
    // the directory is removed. An engine declared after the folder is destroyed first and can
    // still record its stop.
    ~AppFolder()
    {
        UxApplicationDir::setPathForTesting(QString());
        qunsetenv("VT_DRAVO_RECORD");
    }

    bool isValid() const { return m_dir.isValid(); }
    QString path(const QString& strName) const { return m_dir.path() + QLatin1Char('/') + strName; }
    QString recordPath() const { return path(QStringLiteral("record.txt")); }

    // The calls the engine saw so far, one per line.
    QStringList record() const
    {
        QFile file(recordPath());
        // No record file counts as no calls, which is what the rows without a loadable library
        // expect.
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        // A line break at the end would otherwise add an empty entry: "start 3\nstop\n" must give
        // two entries, not three.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
};

// The library at strPath is mapped into the process.
bool isMapped(const QString& strPath)
{
    // RTLD_NOLOAD makes dlopen only ask: it returns a handle if the library is already resident
    // and never loads it.
    void* pHandle = dlopen(QFile::encodeName(strPath).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!pHandle)
        return false;
    // A successful dlopen adds a reference even with RTLD_NOLOAD. Without this dlclose the check
    // itself would keep the library mapped, and later checks for unloading would fail.
    dlclose(pHandle);
    return true;
}

} // namespace

class TestDiscEngineLibrary : public QObject
{
    Q_OBJECT

private slots:
    void calls_data();
    void calls();
    void startsOnceUntilStopped();
    void destructorStops();
};

void TestDiscEngineLibrary::calls_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("installedAs");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QStringList>("afterStart");
    QTest::addColumn<QStringList>("afterStop");

    const QString strName = QStringLiteral("libDravo.so");
    QTest::newRow("both entry points")
        << VT_RECORDING_DRAVO << strName << true << QStringList { QStringLiteral("start 3") }
        << QStringList { QStringLiteral("start 3"), QStringLiteral("stop") };
    // A missing entry point does not make the load fail: start leaves no record, yet the library
    // counts as loaded and stop is still called.
    QTest::newRow("no engine_start") << VT_RECORDING_DRAVO_NOSTART << strName << true << QStringList()
                                     << QStringList { QStringLiteral("stop") };
    QTest::newRow("no engine_stop") << VT_RECORDING_DRAVO_NOSTOP << strName << true
                                    << QStringList { QStringLiteral("start 3") }
                                    << QStringList { QStringLiteral("start 3") };
    QTest::newRow("no library") << "" << strName << false << QStringList() << QStringList();
    QTest::newRow("not a library") << "text" << strName << false << QStringList() << QStringList();
    // The name differs only in the case of one letter, so on a case-sensitive file system the file
    // is there but not at the path the engine opens.
    QTest::newRow("library under another name")
        << VT_RECORDING_DRAVO << QStringLiteral("libdravo.so") << false << QStringList() << QStringList();
}

void TestDiscEngineLibrary::calls()
{
    QFETCH(QString, source);
    QFETCH(QString, installedAs);
    QFETCH(bool, loads);
    QFETCH(QStringList, afterStart);
    QFETCH(QStringList, afterStop);

    AppFolder folder;
    QVERIFY(folder.isValid());
    const QString strInstalled = folder.path(installedAs);
    if (source == QLatin1String("text")) {
        // The file is closed, and its text flushed, when this block ends, before the engine tries
        // to load it.
        QFile file(strInstalled);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a shared library\n");
    } else if (!source.isEmpty()) {
        QVERIFY(QFile::copy(source, strInstalled));
    }

    DiscEngineLibrary engine;
    QCOMPARE(engine.path(), folder.path(QStringLiteral("libDravo.so")));
    engine.start();
    // Started holds even in the rows where loading fails; isLoaded() tells the two apart.
    QVERIFY(engine.isStarted());
    QCOMPARE(engine.isLoaded(), loads);
    // Asks the dynamic linker itself, so the engine's own answer is checked against the real state
    // of the process.
    QCOMPARE(isMapped(strInstalled), loads);
    QCOMPARE(folder.record(), afterStart);

    engine.stop();
    QVERIFY(!engine.isStarted());
    QVERIFY(!engine.isLoaded());
    QCOMPARE(folder.record(), afterStop);
    // Unloaded, not merely forgotten.
    QVERIFY(!isMapped(strInstalled));
}

void TestDiscEngineLibrary::startsOnceUntilStopped()
{
    AppFolder folder;
    QVERIFY(QFile::copy(QStringLiteral(VT_RECORDING_DRAVO), folder.path(QStringLiteral("libDravo.so"))));
    DiscEngineLibrary engine;
    engine.start();
    engine.start();
    // One line after two starts: the second start calls nothing while the engine is started.
    QCOMPARE(folder.record(), QStringList { QStringLiteral("start 3") });
    engine.stop();
    engine.stop();
    QCOMPARE(folder.record(), (QStringList { QStringLiteral("start 3"), QStringLiteral("stop") }));
    // After a stop the engine loads and starts afresh. The record file is not cleared in between,
    // so the new start appears as a third line.
    engine.start();
    QCOMPARE(folder.record(),
        (QStringList { QStringLiteral("start 3"), QStringLiteral("stop"), QStringLiteral("start 3") }));
    engine.stop();

    // A library that was missing at the first start is not looked for again
    // until the engine is stopped.
    AppFolder empty;
    DiscEngineLibrary missing;
    missing.start();
    // The library now lies at the right path, so only the remembered first attempt can keep the
    // second start from loading it.
    QVERIFY(QFile::copy(QStringLiteral(VT_RECORDING_DRAVO), empty.path(QStringLiteral("libDravo.so"))));
    missing.start();
    QVERIFY(!missing.isLoaded());
    QCOMPARE(empty.record(), QStringList());
}

void TestDiscEngineLibrary::destructorStops()
{
    AppFolder folder;
    const QString strInstalled = folder.path(QStringLiteral("libDravo.so"));
    QVERIFY(QFile::copy(QStringLiteral(VT_RECORDING_DRAVO), strInstalled));
    {
        // The inner scope ends the engine's life while the folder still exists, so the record can
        // be read afterwards.
        DiscEngineLibrary engine;
        engine.start();
        QVERIFY(isMapped(strInstalled));
    }
    QCOMPARE(folder.record(), (QStringList { QStringLiteral("start 3"), QStringLiteral("stop") }));
    QVERIFY(!isMapped(strInstalled));

    // Never started: nothing is called on the way out.
    {
        DiscEngineLibrary engine;
    }
    // The two lines are those of the first engine; a call made by the second would add a third.
    QCOMPARE(folder.record().size(), 2);
}

QTEST_GUILESS_MAIN(TestDiscEngineLibrary)
#include "tst_discenginelibrary.moc"
