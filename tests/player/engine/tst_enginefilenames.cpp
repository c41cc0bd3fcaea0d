// Files whose names hold characters that mean something in locations or in
// Windows paths, played through real libvlc headless: a Linux file name may
// hold a backslash, a percent sign, a hash, a question mark and more, and
// each of them must reach libvlc as part of the name.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "enginetestsupport.h"

using namespace EngineTest;

class TestEngineFileNames : public QObject
{
    Q_OBJECT

private slots:
    void namePlays_data();
    void namePlays();
};

void TestEngineFileNames::namePlays_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("backslash") << QStringLiteral("a\\b.mp4");
    QTest::newRow("backslashes and blanks") << QStringLiteral("\\ clip \\ two\\.mp4");
    QTest::newRow("percent, hash and question mark") << QStringLiteral("100% #1 ?.mp4");
    QTest::newRow("letters of other scripts") << QString::fromUtf8("Fä 映画.mp4");
}

void TestEngineFileNames::namePlays()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.path() + QLatin1Char('/') + name;
    QVERIFY(QFile::copy(VtFixtures::path(QStringLiteral("media/short.mp4")), path));

    auto player = makePlayer(folder.path());
    StateLog log(player.get());
    QSignalSpy errors(player.get(), &QVlcPlayer::errorOccurred);
    player->openFile(path);
    QCOMPARE(player->mediaName(), name);
    QTRY_VERIFY_WITH_TIMEOUT(log.states.contains(QVlcPlayer::PlayState_Playing), 30000);
    QCOMPARE(errors.count(), 0);
    player->stop();
}

QTEST_GUILESS_MAIN(TestEngineFileNames)
#include "tst_enginefilenames.moc"
