// A few hundred open/stop/open cycles on real media while libvlc reports on
// its own threads: no deadlock, no crash, and no report of an old medium
// after the last stop.
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "enginetestsupport.h"

using namespace EngineTest;

class TestEngineStress : public QObject
{
    Q_OBJECT

private slots:
    void openStopCycles();
};

void TestEngineStress::openStopCycles()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    auto player = makePlayer(temp.path());
    const QStringList files { VtFixtures::path(QStringLiteral("media/short.mp4")),
        VtFixtures::path(QStringLiteral("media/tracks.mkv")),
        VtFixtures::path(QStringLiteral("media/broken_cut.mp4")) };
    QRandomGenerator random(20261227); // fixed seed: a failure can be replayed
    const int cycles = 300;
    int stopped = 0;
    for (int i = 0; i < cycles; ++i) {
        player->openFile(files.at(i % files.size()));
        // Let libvlc's reports of this medium queue up or arrive for a while.
        QElapsedTimer wait;
        wait.start();
        const int ms = random.bounded(40);
        while (wait.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        switch (random.bounded(4)) {
        case 0:
            break; // a new open replaces the running one
        case 1:
            player->seek(1.0f);
            player->stop();
            ++stopped;
            break;
        default:
            player->stop();
            ++stopped;
            break;
        }
        if (i % 50 == 0) {
            QList<TrackInfo*> tracks;
            player->getTracks(QVlcPlayer::TrackType_Audio, tracks);
            QVlcPlayer::freeTrackList(tracks);
        }
    }
    QVERIFY(stopped > cycles / 2);
    player->stop();
    QCOMPARE(player->state(), int(QVlcPlayer::PlayState_Stopped));

    // Nothing of the old media reaches the window after the last stop.
    QSignalSpy state(player.get(), &QVlcPlayer::stateChanged);
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    QSignalSpy length(player.get(), &QVlcPlayer::lengthChanged);
    QSignalSpy tracks(player.get(), &QVlcPlayer::trackInfoChanged);
    QTest::qWait(800);
    QCOMPARE(state.size(), 0);
    QCOMPARE(time.size(), 0);
    QCOMPARE(length.size(), 0);
    QCOMPARE(tracks.size(), 0);
    QCOMPARE(player->state(), int(QVlcPlayer::PlayState_Stopped));

    // And the engine still plays.
    player->openFile(files.first());
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Playing), 10000);
}

QTEST_GUILESS_MAIN(TestEngineStress)
#include "tst_enginestress.moc"
