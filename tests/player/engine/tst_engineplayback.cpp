// The engine playing generated media through real libvlc, headless with
// dummy outputs: states, time, tracks, commands, snapshots, broken files and
// the Blu-ray folder through our plug-in.
#include <QTemporaryDir>
#include <QtTest>

#include "enginetestsupport.h"

using namespace EngineTest;

// Drives the engine through real playback and judges it by what it signals. Each test makes its
// own player with makePlayer, attaches signal spies and often a StateLog before openFile so that
// no early signal is lost, and then waits with a timeout, because playback moves on only while the
// event loop runs. Commands that need running media are sent after a wait for the Playing state, a
// time report or track information. The tests share nothing but the scratch folder in m_temp,
// which is handed to each player and replaced before every test.
class TestEnginePlayback : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileStartsAndPlays();
    void fileTracks();
    void pauseSeekVolumeMute();
    void snapshotOfVideoSize();
    void deinterlaceAndChannel();
    void endOfFile();
    void playAfterEndStartsAgain();
    void brokenFiles_data();
    void brokenFiles();

private:
    std::unique_ptr<QTemporaryDir> m_temp;
};

// Qt Test calls this before each test function and before each data row, so the four rows of
// brokenFiles get four folders. Assigning the new folder destroys the old QTemporaryDir, which
// removes its directory. If the check fails here, the test function is not run.
void TestEnginePlayback::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

void TestEnginePlayback::fileStartsAndPlays()
{
    auto player = makePlayer(m_temp->path());
    StateLog log(player.get());
    QSignalSpy length(player.get(), &QVlcPlayer::lengthChanged);
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    QSignalSpy titles(player.get(), &QVlcPlayer::titleInfoChanged);
    QSignalSpy tracks(player.get(), &QVlcPlayer::trackInfoChanged);
    player->openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QCOMPARE(player->mediaName(), QStringLiteral("short.mp4"));
    QTRY_VERIFY_WITH_TIMEOUT(log.states.contains(QVlcPlayer::PlayState_Playing), 10000);
    QCOMPARE(log.states.first(), int(QVlcPlayer::PlayState_Opening));
    // Three reports give the loop below two real steps to compare after the first value.
    QTRY_VERIFY_WITH_TIMEOUT(time.size() >= 3, 10000);
    QVERIFY(!length.isEmpty());
    // The tolerance is for the container's rounding: 7.6 or 8.4 passes, 7.5 does not.
    QVERIFY(qAbs(length.first().first().toFloat() - 8.0f) < 0.5f);
    // Starts below zero so that a first report of 0.0 counts as forward. The comparison is strict,
    // so a repeated time fails as well.
    float last = -1;
    for (const QList<QVariant>& args : time) {
        const float t = args.first().toFloat();
        QVERIFY2(t > last, "time moves forward");
        last = t;
    }
    QVERIFY(!tracks.isEmpty());
    QVERIFY(titles.isEmpty()); // a file has no titles
    QCOMPARE(player->state(), int(QVlcPlayer::PlayState_Playing));
    QCOMPARE(player->videoSize(), QSize(640, 360));
    player->stop();
    // There is no wait here: stop() must have reached Stopped and signalled it by the time it
    // returns.
    QCOMPARE(log.states.last(), int(QVlcPlayer::PlayState_Stopped));
    QCOMPARE(player->state(), int(QVlcPlayer::PlayState_Stopped));
}

void TestEnginePlayback::fileTracks()
{
    auto player = makePlayer(m_temp->path());
    QSignalSpy tracks(player.get(), &QVlcPlayer::trackInfoChanged);
    player->openFile(VtFixtures::path(QStringLiteral("media/tracks.mkv")));
    QVERIFY(tracks.wait(10000));

    // getTracks fills these with raw pointers that the caller has to release through
    // freeTrackList, so every look at an entry comes before that.
    QList<TrackInfo*> video;
    QList<TrackInfo*> audio;
    QList<TrackInfo*> subtitles;
    player->getTracks(QVlcPlayer::TrackType_Video, video);
    player->getTracks(QVlcPlayer::TrackType_Audio, audio);
    player->getTracks(QVlcPlayer::TrackType_Subtitle, subtitles);
    QCOMPARE(video.size(), 2); // "Disable" and the video
    QCOMPARE(audio.size(), 3); // "Disable", eng, deu
    QCOMPARE(subtitles.size(), 2);
    // Position and id agree: 0 is "Disable", 1 is eng, 2 is deu. The setTrack calls below use
    // these ids.
    QCOMPARE(audio.at(2)->id, 2);
    QVERIFY(audio.at(2)->name.contains(QStringLiteral("German"), Qt::CaseInsensitive)
        || audio.at(2)->name.contains(QStringLiteral("deu")));
    QVlcPlayer::freeTrackList(video);
    QVlcPlayer::freeTrackList(audio);
    QVlcPlayer::freeTrackList(subtitles);

    QCOMPARE(player->currentTrack(QVlcPlayer::TrackType_Audio), 1);
    QVERIFY(player->setTrack(QVlcPlayer::TrackType_Audio, 2));
    // The switch may show only later, so the current track is polled rather than compared once.
    QTRY_COMPARE(player->currentTrack(QVlcPlayer::TrackType_Audio), 2);
    QVERIFY(player->setTrack(QVlcPlayer::TrackType_Audio, 0));
    QTRY_COMPARE(player->currentTrack(QVlcPlayer::TrackType_Audio), 0);
    // One past the end: with three entries the ids run from 0 to 2, and the engine must refuse 3.
    QVERIFY(!player->setTrack(QVlcPlayer::TrackType_Audio, 3));
    player->stop();
}

void TestEnginePlayback::pauseSeekVolumeMute()
{
    auto player = makePlayer(m_temp->path());
    StateLog log(player.get());
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    player->openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Playing), 10000);
    QVERIFY(time.wait(5000));

    player->pause();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Paused), 5000);
    player->play();
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Playing), 5000);

    // Drops the times from before the seek. The wait then looks at the last report, not the first,
    // as one from the old position may still come in, and 4.9 leaves room for landing just short
    // of 5.0.
    time.clear();
    player->seek(5.0f);
    QTRY_VERIFY_WITH_TIMEOUT(!time.isEmpty() && time.last().first().toFloat() >= 4.9f, 5000);
    QVERIFY(player->setVolume(80));
    player->setMute(true);
    player->setMute(false);
    player->stop();
    QCOMPARE(player->state(), int(QVlcPlayer::PlayState_Stopped));

    // After a stop, play() starts the same media again, without a start phase.
    log.states.clear();
    player->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.states.contains(QVlcPlayer::PlayState_Playing), 10000);
    player->stop();
}

void TestEnginePlayback::snapshotOfVideoSize()
{
    auto player = makePlayer(m_temp->path());
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    QSignalSpy shots(player.get(), &QVlcPlayer::snapshotTaken);
    player->snapshot(); // no video output yet: nothing
    QCOMPARE(shots.size(), 0);
    QVERIFY(QDir(m_temp->path()).isEmpty());

    player->openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    // Waits until playback is under way, so that there is a picture to take.
    QTRY_VERIFY_WITH_TIMEOUT(time.size() >= 2, 10000);
    player->snapshot();
    // Compared without a wait, so snapshotTaken has to be emitted before snapshot() returns.
    QCOMPARE(shots.size(), 1);
    const QImage image = shots.first().first().value<QImage>();
    QCOMPARE(image.size(), QSize(640, 360));
    QVERIFY(QDir(m_temp->path()).isEmpty()); // the file went after reading
    player->stop();
}

void TestEnginePlayback::deinterlaceAndChannel()
{
    auto player = makePlayer(m_temp->path());
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    player->openFile(VtFixtures::path(QStringLiteral("media/interlaced.mkv")));
    QTRY_VERIFY_WITH_TIMEOUT(time.size() >= 2, 10000);

    bool enabled = false;
    QString mode;
    player->setDeinterlace(true, QStringLiteral("yadif"));
    QVERIFY(player->getDeinterlace(enabled, mode));
    QVERIFY(enabled);
    QCOMPARE(mode, QStringLiteral("yadif"));
    player->setDeinterlace(true, QStringLiteral("blend"));
    QVERIFY(player->getDeinterlace(enabled, mode));
    QCOMPARE(mode, QStringLiteral("blend"));
    player->setDeinterlace(false, QString());
    QVERIFY(player->getDeinterlace(enabled, mode));
    QVERIFY(!enabled);
    // Old reports would prove nothing, so only one that arrives after the last switch counts.
    time.clear();
    QVERIFY(time.wait(5000)); // still playing after the switches

    player->setAudioChannel(3);
    int channel = 0;
    // The change may take effect late, hence the polling. The value is looked at only when the
    // getter succeeded.
    QTRY_VERIFY_WITH_TIMEOUT(player->getAudioChannel(channel) && channel == 3, 5000);
    player->setAudioChannel(1);
    QTRY_VERIFY_WITH_TIMEOUT(player->getAudioChannel(channel) && channel == 1, 5000);
    int type = 0;
    QVERIFY(!player->getAudioOutputDeviceType(type));
    player->stop();
}

void TestEnginePlayback::endOfFile()
{
    auto player = makePlayer(m_temp->path());
    StateLog log(player.get());
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    player->openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(time.size() >= 2, 10000);
    // Leaves about one second of the eight, so the end comes well inside the timeout.
    player->seek(7.0f);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Stopped), 10000);
    QCOMPARE(log.states.count(QVlcPlayer::PlayState_Stopped), 1);
    // The poll has stopped: no more times.
    const int times = time.size();
    // qWait keeps the event loop running, so a late time report would still be counted.
    QTest::qWait(600);
    QCOMPARE(time.size(), times);
}

void TestEnginePlayback::playAfterEndStartsAgain()
{
    auto player = makePlayer(m_temp->path());
    StateLog log(player.get());
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    player->openFile(VtFixtures::path(QStringLiteral("media/short.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(time.size() >= 2, 10000);
    player->seek(7.0f);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), int(QVlcPlayer::PlayState_Stopped), 10000);

    // libvlc plays an ended medium again only after a stop; the engine does it.
    log.states.clear();
    // Both logs must be emptied before play(): the first run already left Playing and times in
    // them, and the waits below would pass at once.
    time.clear();
    player->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.states.contains(QVlcPlayer::PlayState_Playing), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!time.isEmpty(), 10000);
    const float first = time.first().first().toFloat();
    // A restart from the old position would report about 7, so 5.0 tells the two apart and still
    // allows for a late first report.
    QVERIFY2(first < 5.0f, qPrintable(QString::number(double(first)))); // from the start, not the end
    player->stop();
}

void TestEnginePlayback::brokenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("failed");
    // Half of the file: it plays a few seconds, then ends as a file does.
    QTest::newRow("cut in the middle") << "media/broken_cut.mp4" << false;
    // libvlc ends these as if they had played; the engine calls it a failure.
    QTest::newRow("random bytes") << "media/random.bin.mp4" << true;
    // Not a fixture: brokenFiles recognises this exact name and builds the file itself, so both
    // places must change together.
    QTest::newRow("cut before its first picture") << "cut-at-start.mp4" << true;
    QTest::newRow("missing") << "media/none-such.mp4" << true;
}

void TestEnginePlayback::brokenFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, failed);
    QString path = VtFixtures::path(file);
    if (file == QLatin1String("cut-at-start.mp4")) {
        // The index, and hardly any media data after it.
        QFile whole(VtFixtures::path(QStringLiteral("media/short.mp4")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        path = m_temp->filePath(file);
        // Both files close at the end of this block, which flushes the cut copy to disk before the
        // player opens it.
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // Also fails when the source holds fewer than 40000 bytes, since write() then returns the
        // smaller count.
        QVERIFY(cut.write(whole.read(40000)) == 40000);
    }
    auto player = makePlayer(m_temp->path());
    StateLog log(player.get());
    QSignalSpy errors(player.get(), &QVlcPlayer::errorOccurred);
    QSignalSpy time(player.get(), &QVlcPlayer::timeChanged);
    player->openFile(path);
    // Whatever libvlc makes of it, playback ends and the engine says so.
    QTRY_VERIFY_WITH_TIMEOUT(
        !log.states.isEmpty() && log.states.last() == QVlcPlayer::PlayState_Stopped, 20000);
    // A failure is told once.
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), failed ? 1 : 0, 5000);
    // The wait above ends as soon as the count fits, at once when 0 is expected. Handling pending
    // events gives a surplus error the chance to show up before the second comparison.
    QCoreApplication::processEvents();
    QCOMPARE(errors.size(), failed ? 1 : 0);
    // An ending without an error must come from real playback, so at least one time was reported.
    if (!failed)
        QVERIFY(!time.isEmpty());
    player->stop();
}

QTEST_GUILESS_MAIN(TestEnginePlayback)
#include "tst_engineplayback.moc"
