// The engine through real libvlc when things come fast or libvlc's disc
// clock misleads: a pause while a new medium opens over a disc, a chapter
// chosen right as the disc stops at its start, and a disc whose clock stands
// at 0 while it plays.
#include <QTemporaryDir>
#include <QtTest>

#include "enginetestsupport.h"

using namespace EngineTest;

class TestEngineRaces : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pauseWhileAFileOpensOverADisc_data();
    void pauseWhileAFileOpensOverADisc();
    void chapterRightAtTheDiscsStart();
    void discStartsWhateverItsClockSays();
    void audioTrackRightAfterAChapter();

private:
    bool startDisc(bool bPlay);

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<QVlcPlayer> m_player;
};

void TestEngineRaces::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    m_player = makePlayer(m_temp->path());
}

void TestEngineRaces::cleanup() { m_player.reset(); }

bool TestEngineRaces::startDisc(bool bPlay)
{
    QSignalSpy prepared(m_player.get(), &QVlcPlayer::blurayPrepareOK);
    m_player->openBD(VtFixtures::path(QStringLiteral("bluray/DISC")));
    if (!prepared.wait(60000) && prepared.isEmpty())
        return false;
    if (!bPlay)
        return QTest::qWaitFor([&] { return m_player->state() == QVlcPlayer::PlayState_Paused; }, 60000);
    m_player->play();
    return QTest::qWaitFor([&] { return m_player->state() == QVlcPlayer::PlayState_Playing; }, 60000);
}

void TestEngineRaces::pauseWhileAFileOpensOverADisc_data()
{
    QTest::addColumn<bool>("bDiscPlaying");
    QTest::addColumn<int>("delayMs");
    for (bool playing : { true, false }) {
        for (int delay : { 0, 50, 100, 250 })
            QTest::addRow("disc %s, pause after %d ms", playing ? "playing" : "at its menu", delay)
                << playing << delay;
    }
}

// The window's pause button still shows while the file opens over the disc.
// The file comes up and then stands paused at its start: its start phase
// ends (state 2, sound as wished) instead of waiting for a picture that a
// paused libvlc never shows.
void TestEngineRaces::pauseWhileAFileOpensOverADisc()
{
    QFETCH(bool, bDiscPlaying);
    QFETCH(int, delayMs);
    QVERIFY(startDisc(bDiscPlaying));
    StateLog log(m_player.get());
    m_player->openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QTest::qWait(delayMs);
    m_player->pause();
    QTRY_VERIFY_WITH_TIMEOUT(log.states.contains(QVlcPlayer::PlayState_Playing), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Paused), 30000);
    QCOMPARE(m_player->mediaName(), QStringLiteral("short.mp4"));
    // Play resumes it.
    m_player->play();
    QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Playing), 30000);
}

// What the window does when a chapter is chosen behind the disc's menu, at
// the moment the engine has just paused the disc there: the chapter plays,
// and the position is the chapter's whatever libvlc's read position says.
void TestEngineRaces::chapterRightAtTheDiscsStart()
{
    for (int round = 0; round < 4; ++round) {
        QSignalSpy prepared(m_player.get(), &QVlcPlayer::blurayPrepareOK);
        QSignalSpy times(m_player.get(), &QVlcPlayer::timeChanged);
        connect(m_player.get(), &QVlcPlayer::blurayPrepareOK, this, [this] {
            QVERIFY(m_player->setChapter(2));
            m_player->pause();
        });
        m_player->openBD(VtFixtures::path(QStringLiteral("bluray/DISC")));
        QVERIFY(prepared.wait(60000) || !prepared.isEmpty());
        disconnect(m_player.get(), &QVlcPlayer::blurayPrepareOK, this, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Playing), 30000);
        QList<TitleInfo*> titles;
        m_player->getTitles(titles);
        const int title = m_player->currentTitle();
        QVERIFY(title >= 0 && title < titles.size());
        const int chapters = titles.at(title)->chapters.size();
        QVlcPlayer::freeTitleList(titles);
        QVERIFY(chapters > 2);
        QCOMPARE(m_player->currentChapter(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!times.isEmpty(), 30000);
        QVERIFY2(times.last().first().toFloat() >= 39.0f, qPrintable(times.last().first().toString()));
        m_player->stop();
    }
}

// libvlc's time on this disc now and then stands at 0 for a whole title
// while it plays; the disc still comes up at its menu at once. Each engine
// is new: the first opening of an instance is where it was seen.
void TestEngineRaces::discStartsWhateverItsClockSays()
{
    for (int round = 0; round < 24; ++round) {
        QSignalSpy prepared(m_player.get(), &QVlcPlayer::blurayPrepareOK);
        m_player->openBD(VtFixtures::path(QStringLiteral("bluray/DISC")));
        QVERIFY2(
            prepared.wait(30000) || !prepared.isEmpty(), qPrintable(QStringLiteral("round %1").arg(round)));
        QTRY_COMPARE_WITH_TIMEOUT(m_player->state(), int(QVlcPlayer::PlayState_Paused), 30000);
        m_player->stop();
        m_player = makePlayer(m_temp->path());
    }
}

// A disc moves by starting its input again; an audio track chosen right
// after a chapter is still the one that plays once the new input runs.
void TestEngineRaces::audioTrackRightAfterAChapter()
{
    QVERIFY(startDisc(true));
    const auto audioCount = [this] {
        QList<TrackInfo*> tracks;
        m_player->getTracks(QVlcPlayer::TrackType_Audio, tracks);
        const int count = int(tracks.size());
        QVlcPlayer::freeTrackList(tracks);
        return count;
    };
    // "Disable" and the disc's two tracks.
    QTRY_COMPARE_WITH_TIMEOUT(audioCount(), 3, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(m_player->currentTrack(QVlcPlayer::TrackType_Audio), 1, 30000);
    for (int round = 0; round < 3; ++round) {
        const int wanted = round % 2 == 0 ? 2 : 1;
        QSignalSpy times(m_player.get(), &QVlcPlayer::timeChanged);
        QVERIFY(m_player->setChapter(1 + round % 2));
        QVERIFY(m_player->setTrack(QVlcPlayer::TrackType_Audio, wanted));
        QTRY_COMPARE_WITH_TIMEOUT(m_player->currentTrack(QVlcPlayer::TrackType_Audio), wanted, 30000);
        // Still so once the new input has reported its time a few times.
        QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 3, 60000);
        QCOMPARE(m_player->currentTrack(QVlcPlayer::TrackType_Audio), wanted);
    }
    m_player->stop();
}

QTEST_MAIN(TestEngineRaces)
#include "tst_engineraces.moc"
