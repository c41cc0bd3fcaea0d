// The engine against a scripted libvlc: event orders from another thread, the
// poll, the player states, stop fencing, tracks, titles and chapters, and the
// handles it owns.
#include <cmath>
#include <limits>
#include <thread>

#include <QApplication>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <vlc/vlc.h>

#include "enginerig.h"
#include "fakeengineconfig.h"
#include "fakevlcapi.h"
#include "qvlcplayer.h"
#include "vlcvideowidget.h"

using namespace EngineRig;

// Each slot builds its own Rig, a QVlcPlayer on top of a FakeVlcApi, so no state passes from one
// case to the next. A test drives the fake in two ways: it sends libvlc events, or it changes
// fields such as currentTime and state that the engine's poll reads. It then compares two records:
// rig.log, the engine's reports as short strings, and the fake's list of calls. Most comparisons
// are of whole lists, so an extra report or a changed order fails as surely as a missing one.
class TestEngineEvents : public QObject
{
    Q_OBJECT

private slots:
    void instanceSetUp();
    void exitCodes_data();
    void exitCodes();
    void handlesReleasedOnce();
    void emptyOpenDoesNothing();
    void failedMediaKeepsOldState();
    void fileStartSequence();
    void blurayStartSequence();
    void startPhaseEndsAtFirstTimeReport_data();
    void startPhaseEndsAtFirstTimeReport();
    void discCachingOption_data();
    void discCachingOption();
    void timeThresholds_data();
    void timeThresholds();
    void endOfMediaStopsPoll_data();
    void endOfMediaStopsPoll();
    void endBeforePlaybackMoved_data();
    void endBeforePlaybackMoved();
    void playAfterEndStartsAgain_data();
    void playAfterEndStartsAgain();
    void heldAtStartUntilPlay_data();
    void heldAtStartUntilPlay();
    void receiverDeletesEngine_data();
    void receiverDeletesEngine();
    void renderHostDeleted();
    void titleEnd_data();
    void titleEnd();
    void titleEndOncePerEnd();
    void titleEndBetweenTicks_data();
    void titleEndBetweenTicks();
    void eventsDuringStopIgnored();
    void staleReportsDropped_data();
    void staleReportsDropped();
    void stopWaitsForReactionUnderWay();
    void lengthTracksAndVideoSize();
    void trackPositions();
    void titlesAndChapters();
    void fileHasNoTitles();
    void setTitleResetsTimeAndLength();
    void keyActions_data();
    void keyActions();
    void leaveFullscreenAction();
    void videoSurfaceKeys();
    void videoWidgetRelays();
    void popupMenu();
    void seekTarget_data();
    void seekTarget();
    void seekClampsToLength();
    void muteWishDuringStartPhase();
    void snapshot_data();
    void snapshot();
    void deviceTypeAndDeinterlace();
};

// The lambda given to Rig fills in the fake and the configuration before the engine is
// constructed. That is the only chance to do so here, since the plugin path, the language argument
// and the user agent are read back straight after construction.
void TestEngineEvents::instanceSetUp()
{
    Rig rig([](FakeVlcApi&, FakeEngineConfig& c) {
        c.languageCode = QStringLiteral("ja");
        c.nativeName = QStringLiteral("Vantor");
        c.version = QStringLiteral("2.3.4");
        c.plugins = QStringLiteral("/opt/app/plugins");
    });
    QCOMPARE(rig.fake->pluginPath(), QStringLiteral("/opt/app/plugins"));
    QVERIFY(rig.fake->instanceArgs().contains(QByteArrayLiteral("--language=ja")));
    QVERIFY(rig.fake->calls().contains(QStringLiteral("userAgent Vantor Vantor/2.3.4")));
    // The number of event subscriptions is pinned: an engine that listens to one more or one fewer
    // must change this line too. handlesReleasedOnce() checks that the count is back at 0 when the
    // engine is gone.
    QCOMPARE(rig.fake->attachedEvents(), 9);
    QVERIFY(rig.fake->varCallbacksAttached());
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));
    QCOMPARE(rig.player->mediaName(), QString());
}

void TestEngineEvents::exitCodes_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("code");
    // A process hands only the low eight bits of its exit code to its parent, so -101 arrives as
    // 155 and -102 as 154. The mask gives the value that QProcess will report.
    QTest::newRow("no instance") << "instance" << (-101 & 0xff);
    QTest::newRow("no media player") << "player" << (-102 & 0xff);
}

// A failed construction ends the whole process, so it cannot be tried inside the test run. This
// starts the same executable again with VT_ENGINE_FAIL set; main() sees the variable and calls
// runFailingEngine() in place of the tests.
void TestEngineEvents::exitCodes()
{
    QFETCH(QString, failure);
    QFETCH(int, code);
    QProcess child;
    // The child gets the full environment plus one variable. With that variable alone it would
    // lack things such as the display that its QApplication needs.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VT_ENGINE_FAIL"), failure);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(20000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), code);
    if (failure == QLatin1String("instance"))
        QVERIFY(child.readAllStandardError().contains("Could not init libVLC"));
}

// Counts handles twice: while the engine lives, after a file, a disc, a stop and another file, and
// again after the engine is destroyed at the end of the inner scope.
void TestEngineEvents::handlesReleasedOnce()
{
    {
        Rig rig;
        rig.player->openFile(QStringLiteral("/media/a.mp4"));
        rig.player->openBD(QStringLiteral("/discs/FILM"));
        rig.player->stop();
        QVERIFY(rig.openFile(QStringLiteral("/media/b.mp4")));
        // The command thread lets go of what it held once it is done.
        QTRY_COMPARE(rig.fake->liveHandles(), 3); // instance, player, current media
        // A bad release would be invisible in the live count alone, so it is counted separately.
        QCOMPARE(rig.fake->badReleases(), 0);
    }
    // The fake is gone with the engine by now, so its final counts are read from a static summary
    // that outlives it.
    const FakeVlcApi::Summary& last = FakeVlcApi::lastSummary;
    QCOMPARE(last.liveHandles, 0);
    QCOMPARE(last.badReleases, 0);
    QCOMPARE(last.attachedEvents, 0);
    QVERIFY(!last.varCallbacksAttached);
    const QStringList& calls = last.calls;
    // The last stop must come before the first release of the player, and the player must go
    // before the instance. A releasePlayer call that never happened gives index -1 and fails the
    // first comparison.
    QVERIFY(calls.lastIndexOf(QStringLiteral("stop")) < calls.indexOf(QStringLiteral("releasePlayer")));
    QVERIFY(
        calls.indexOf(QStringLiteral("releasePlayer")) < calls.indexOf(QStringLiteral("releaseInstance")));
}

// An empty path must be refused before anything reaches libvlc. The unchanged call count shows
// that even the current playback is not stopped, and the empty log shows that no state change is
// reported for it.
void TestEngineEvents::emptyOpenDoesNothing()
{
    Rig rig;
    const int before = rig.fake->callCount();
    rig.player->openFile(QString());
    rig.player->openBD(QString());
    rig.player->openDVD(QString(), true);
    rig.player->openCD(QString());
    rig.player->openVCD(QString());
    drainQueuedReports();
    QCOMPARE(rig.fake->callCount(), before);
    QVERIFY(rig.log.isEmpty());
}

// Opening creates the new media first and touches the running one only once that has worked. Name,
// state and length of the first file therefore have to survive a second open that fails.
void TestEngineEvents::failedMediaKeepsOldState()
{
    Rig rig;
    QVERIFY(rig.startFile(QStringLiteral("C:\\clips\\first.mkv")));
    rig.event(libvlc_MediaPlayerLengthChanged, 8000);
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("length 8") });
    // From here on the fake refuses to create media. The call list below then holds the attempt
    // and nothing after it: no stop, no mute, no setMedia.
    rig.fake->failMedia = true;
    const int before = rig.fake->callCount();
    rig.player->openFile(QStringLiteral("/media/second.mkv"));
    QCOMPARE(
        rig.fake->callsSince(before), QStringList { QStringLiteral("newMedia file:////media/second.mkv") });
    QCOMPARE(rig.player->mediaName(), QStringLiteral("first.mkv"));
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Playing));
    // The old length still bounds seeking.
    rig.player->seek(60.0f);
    // 60 s would be 60000 ms; the bound is the 8000 ms that the first file reported.
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTime 8000"));
}

// Follows a file through its start phase. The engine mutes, plays until libvlc's time first moves,
// then goes back to the beginning, restores the sound and reports the playing state itself.
void TestEngineEvents::fileStartSequence()
{
    Rig rig;
    QVERIFY(rig.openFile(QStringLiteral("C:\\Movies\\a b.mkv")));
    // Cutting the list at newMedia drops the calls made during construction. What is left must
    // match in full: the mute stands before play, so the part that is played and then rewound is
    // not heard.
    QCOMPARE(rig.fake->calls().mid(
                 rig.fake->calls().indexOf(QStringLiteral("newMedia file:///C:/Movies/a%20b.mkv"))),
        (QStringList { "newMedia file:///C:/Movies/a%20b.mkv", "stop", "mute 1", "setMedia", "play" }));
    QCOMPARE(rig.player->mediaName(), QStringLiteral("a b.mkv"));

    rig.event(libvlc_MediaPlayerOpening);
    rig.event(libvlc_MediaPlayerPlaying); // ignored during the start phase
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("state 1") });
    // Two ticks of the poll with the time at 0 must not end the start phase, and the Playing event
    // sent above must have left no trace in the log.
    QVERIFY(rig.ticks(2)); // time still 0: nothing reported
    QCOMPARE(rig.log, QStringList { QStringLiteral("state 1") });

    const int before = rig.fake->callCount();
    rig.fake->currentTime = 400;
    QTRY_COMPARE(rig.log, (QStringList { "state 1", "state 2" }));
    // The first time above 0 ends the phase. A file is rewound to 1 ms, where a disc is paused and
    // goes to 0, as blurayStartSequence() shows.
    QCOMPARE(rig.fake->callsSince(before), (QStringList { "setTime 1", "mute 0" }));
    // The fake's clock follows the rewind, so the next tick reads 1 ms and reports 0.001 s. The
    // 400 ms that ended the phase never appears as a position.
    QTRY_COMPARE(rig.log, (QStringList { "state 1", "state 2", "time 0.001" }));
    rig.fake->currentTime = 900;
    QTRY_COMPARE(rig.log, (QStringList { "state 1", "state 2", "time 0.001", "time 0.9" }));
    // With the start phase over, the same event that was swallowed before is passed on, even
    // though the engine already counts as playing.
    rig.event(libvlc_MediaPlayerPlaying);
    QTRY_COMPARE(rig.log.last(), QStringLiteral("state 2"));
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Playing));
}

// A disc goes through the same start phase as a file but ends it differently: it is paused at its
// start and announced as prepared, and waits there for play(). After that the position comes from
// the disc clock, not from libvlc's time.
void TestEngineEvents::blurayStartSequence()
{
    Rig rig;
    rig.discClockAt(0);
    QVERIFY(rig.openBD(QStringLiteral("D:/")));
    QCOMPARE(rig.player->mediaLocation(), QStringLiteral("rvbd:///D:/"));
    // The name is what remains of the path without its trailing slash, since a bare drive has no
    // folder name to show.
    QCOMPARE(rig.player->mediaName(), QStringLiteral("D:"));
    rig.event(libvlc_MediaPlayerOpening);
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("state 1") });
    const int before = rig.fake->callCount();
    rig.fake->currentTime = 300;
    QTRY_COMPARE(rig.log, (QStringList { "state 1", "state 2", "prepared" }));
    // The pause comes before the rewind, and the sound is restored although nothing plays yet, so
    // a later play() needs no further step.
    QCOMPARE(rig.fake->callsSince(before), (QStringList { "setPause 1", "setTime 0", "mute 0" }));
    rig.event(libvlc_MediaPlayerPaused);
    QTRY_COMPARE(rig.log, (QStringList { "state 1", "state 2", "prepared", "state 3" }));
    QVERIFY(rig.ticks(3)); // paused at 0: no time
    QCOMPARE(rig.log, (QStringList { "state 1", "state 2", "prepared", "state 3" }));

    // Played from the menu: the disc's position runs from its start,
    // whatever libvlc's read position says.
    QVERIFY(rig.play());
    rig.event(libvlc_MediaPlayerPlaying);
    // A read position of 24 s is set on purpose before the disc clock moves. The log comparison at
    // the end would show a "time 24" if the engine took it for the picture's position.
    rig.fake->currentTime = 24000;
    QTRY_COMPARE(rig.log.last(), QStringLiteral("state 2"));
    rig.discClockAt(1500);
    QTRY_COMPARE(
        rig.log, (QStringList { "state 1", "state 2", "prepared", "state 3", "state 2", "time 1.5" }));
}

void TestEngineEvents::startPhaseEndsAtFirstTimeReport_data()
{
    QTest::addColumn<bool>("disc");
    QTest::addColumn<QStringList>("expected");
    // The tracks the same report loaded come first: a window that takes
    // them in while the disc counts as playing would hide its menu again.
    QTest::newRow("file") << false << QStringList { "state 1", "tracks", "state 2" };
    QTest::newRow("disc") << true << QStringList { "state 1", "tracks", "state 2", "prepared" };
}

// The start phase can be ended by libvlc's own time report as well as by the poll. This covers the
// first way, then lets the poll run to show that the two together still end the phase once.
void TestEngineEvents::startPhaseEndsAtFirstTimeReport()
{
    QFETCH(bool, disc);
    QFETCH(QStringList, expected);
    Rig rig;
    QVERIFY(disc ? rig.openBD() : rig.openFile());
    rig.event(libvlc_MediaPlayerOpening);
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("state 1") });

    // Only what libvlc's report queued runs here, no poll tick: the start
    // phase must not wait for the next one. The clock is back at 0 by then,
    // as a disc's is after its read-ahead.
    rig.event(libvlc_MediaPlayerTimeChanged, 300);
    // sendPostedEvents() delivers queued calls but fires no timers, which keeps the poll out.
    // Waiting in an event loop, as the QTRY macros do, would let a tick in and hide whether the
    // report alone was enough.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
    // Only the beginning of the log is compared, as long as the expected list, because the order
    // of these entries is what counts.
    QCOMPARE(rig.log.mid(0, expected.size()), expected);

    // The poll goes on as before (a disc is held at its start until play())
    // and a later report ends nothing twice.
    rig.event(libvlc_MediaPlayerTimeChanged, 500);
    rig.fake->currentTime = 700;
    // A disc is held at its start, so 700 ms must not be reported and there is no entry to wait
    // for; two ticks are given instead. A file reports the new time.
    if (disc)
        QVERIFY(rig.ticks(2));
    else
        QTRY_VERIFY(rig.log.contains(QStringLiteral("time 0.7")));
    QCOMPARE(rig.log.count(QStringLiteral("state 2")), 1);
    QCOMPARE(rig.log.count(QStringLiteral("prepared")), disc ? 1 : 0);
}

void TestEngineEvents::discCachingOption_data()
{
    QTest::addColumn<int>("caching");
    QTest::addColumn<bool>("bluRay");
    QTest::addColumn<bool>("option");
    // 300 counts as the default, so nothing is handed to libvlc for it. Another value becomes an
    // option, and only when a disc is opened.
    QTest::newRow("default on a disc") << 300 << true << false;
    QTest::newRow("1000 on a disc") << 1000 << true << true;
    QTest::newRow("1000 on a file") << 1000 << false << false;
}

void TestEngineEvents::discCachingOption()
{
    QFETCH(int, caching);
    QFETCH(bool, bluRay);
    QFETCH(bool, option);
    Rig rig([caching](FakeVlcApi&, FakeEngineConfig& c) { c.discCachingValue = caching; });
    if (bluRay)
        rig.player->openBD(QStringLiteral("/discs/FILM"));
    else
        rig.player->openFile(QStringLiteral("/media/a.mp4"));
    const QStringList calls = rig.fake->calls();
    QCOMPARE(calls.contains(QStringLiteral("option disc-caching=%1").arg(caching)), option);
    // The second check counts all options, so a file opened with a changed value must get none at
    // all, under whatever name.
    QCOMPARE(calls.filter(QStringLiteral("option")).size(), option ? 1 : 0);
}

// A time is believed only while it is less than 5000 ms beyond the known length. With no length
// the bound is 0 + 5000, so 4999 passes and 5000 does not; with 10000 ms it is 15000, again
// exclusive.
void TestEngineEvents::timeThresholds_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("time");
    QTest::addColumn<bool>("reported");
    QTest::newRow("no length, 4999") << qint64(0) << qint64(4999) << true;
    QTest::newRow("no length, 5000") << qint64(0) << qint64(5000) << false;
    QTest::newRow("length 10000, 14999") << qint64(10000) << qint64(14999) << true;
    QTest::newRow("length 10000, 15000") << qint64(10000) << qint64(15000) << false;
    // startFile() leaves the clock at 1 ms after the rewind, so 1 is the time last reported and is
    // not reported again.
    QTest::newRow("same as last") << qint64(0) << qint64(1) << false;
}

void TestEngineEvents::timeThresholds()
{
    QFETCH(qint64, length);
    QFETCH(qint64, time);
    QFETCH(bool, reported);
    Rig rig;
    QVERIFY(rig.startFile());
    if (length != 0) {
        rig.event(libvlc_MediaPlayerLengthChanged, length);
        // The length must have reached the engine before the clock is changed, or the tick would
        // still judge the time by the old bound.
        QTRY_COMPARE(rig.log.size(), 1);
        rig.log.clear();
    }
    rig.fake->currentTime = time;
    // Three ticks give a wrong report time to show up; for the rows that expect none there is
    // nothing to wait for.
    QVERIFY(rig.ticks(3));
    QCOMPARE(rig.log.contains(QStringLiteral("time ") + num(time / 1000.0)), reported);
}

void TestEngineEvents::endOfMediaStopsPoll_data()
{
    QTest::addColumn<int>("vlcState");
    QTest::newRow("ended") << int(libvlc_Ended);
    QTest::newRow("error") << int(libvlc_Error);
}

// The end is noticed by the poll, which reads libvlc's state: no event is sent here at all. It is
// reported once, and the poll then switches itself off.
void TestEngineEvents::endOfMediaStopsPoll()
{
    QFETCH(int, vlcState);
    Rig rig;
    QVERIFY(rig.startFile());
    rig.fake->state = vlcState;
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("state 0") });
    const int polls = rig.fake->pollCount();
    QTest::qWait(600); // three periods: a running poll would have asked again
    QCOMPARE(rig.fake->pollCount(), polls);
    QCOMPARE(rig.log, QStringList { QStringLiteral("state 0") });
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));
}

// The engine has to tell a medium that never played from one that simply finished. "Ended" with
// the time still at 0 means nothing could be played, so the engine adds the error that libvlc did
// not send. If libvlc reported an error, or is in its error state, none is added.
void TestEngineEvents::endBeforePlaybackMoved_data()
{
    QTest::addColumn<int>("vlcState");
    QTest::addColumn<qint64>("timeAtEnd"); // libvlc's time when the poll sees the end
    QTest::addColumn<bool>("played"); // through the start phase before the end
    QTest::addColumn<bool>("errorEvent"); // libvlc reported an error first
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("random bytes: ended, time never moved")
        << int(libvlc_Ended) << qint64(0) << false << false << QStringList { "error", "state 0" };
    QTest::newRow("libvlc's own error is reported once")
        << int(libvlc_Error) << qint64(0) << false << true << QStringList { "error", "state 0" };
    QTest::newRow("libvlc's error state: its own report comes with it")
        << int(libvlc_Error) << qint64(0) << false << false << QStringList { "state 0" };
    // The last position is still reported before the stop: 2600 ms becomes "time 2.6", then "state
    // 0".
    QTest::newRow("played, then ended")
        << int(libvlc_Ended) << qint64(2600) << true << false << QStringList { "time 2.6", "state 0" };
    // 150 ms is proof enough that something played, so there is no error. There is no "state 2"
    // either, because the end was found in the same tick that would have closed the start phase.
    QTest::newRow("a clip over within the first tick")
        << int(libvlc_Ended) << qint64(150) << false << false << QStringList { "state 0" };
}

void TestEngineEvents::endBeforePlaybackMoved()
{
    QFETCH(int, vlcState);
    QFETCH(qint64, timeAtEnd);
    QFETCH(bool, played);
    QFETCH(bool, errorEvent);
    QFETCH(QStringList, expected);
    Rig rig;
    if (played) {
        QVERIFY(rig.startFile());
    } else {
        QVERIFY(rig.openFile());
        rig.event(libvlc_MediaPlayerOpening);
        QTRY_COMPARE(rig.log, QStringList { QStringLiteral("state 1") });
        rig.log.clear();
    }
    // libvlc's error is delivered before the poll can see the end. The single "error" in the
    // expected list then shows that the poll does not add a second one.
    if (errorEvent) {
        rig.event(libvlc_MediaPlayerEncounteredError);
        QTRY_COMPARE(rig.log, QStringList { QStringLiteral("error") });
    }
    const int before = rig.fake->callCount();
    rig.fake->currentTime = timeAtEnd;
    rig.fake->state = vlcState;
    QTRY_VERIFY(rig.log.contains(QStringLiteral("state 0")));
    // Waiting stops at "state 0", so whatever is still queued is delivered before the whole log is
    // compared. Otherwise a late second error would go unseen.
    drainQueuedReports();
    QCOMPARE(rig.log, expected);
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));
    if (!played) {
        // Over before its first picture: the start phase's mute is lifted, so
        // a later play() has sound, and nothing rewinds a medium that is over.
        QCOMPARE(rig.fake->callsSince(before), QStringList { QStringLiteral("mute 0") });
    }
}

void TestEngineEvents::playAfterEndStartsAgain_data()
{
    QTest::addColumn<int>("vlcState");
    QTest::addColumn<QStringList>("calls");
    // libvlc plays an ended media again only after a stop.
    QTest::newRow("ended") << int(libvlc_Ended) << QStringList { "stop", "play" };
    QTest::newRow("failed") << int(libvlc_Error) << QStringList { "stop", "play" };
    QTest::newRow("paused: resumes") << int(libvlc_Paused) << QStringList { "play" };
}

// play() looks at libvlc's state to choose between starting over and resuming. After an end or an
// error it stops first; on a paused medium a stop would lose the position, so it only plays.
void TestEngineEvents::playAfterEndStartsAgain()
{
    QFETCH(int, vlcState);
    QFETCH(QStringList, calls);
    Rig rig;
    QVERIFY(rig.startFile());
    rig.fake->state = vlcState;
    // A pause set directly in the fake is no end, so there is no "state 0" to wait for in that
    // row.
    if (vlcState != libvlc_Paused) {
        QTRY_COMPARE(rig.log, QStringList { QStringLiteral("state 0") });
        rig.log.clear();
    }
    const int before = rig.fake->callCount();
    QVERIFY(rig.play());
    QCOMPARE(rig.fake->callsSince(before), calls);
    // The poll reads this field. Left at the ended state, it would give the restarted poll a
    // second end to report.
    rig.fake->state = libvlc_Playing;
    rig.event(libvlc_MediaPlayerOpening);
    rig.event(libvlc_MediaPlayerPlaying);
    QTRY_COMPARE(rig.log, (QStringList { "state 1", "state 2" }));
    // The poll runs again and reports the new position.
    rig.fake->currentTime = 700;
    QTRY_VERIFY(rig.log.contains(QStringLiteral("time 0.7")));
}

void TestEngineEvents::heldAtStartUntilPlay_data()
{
    QTest::addColumn<bool>("byPause");
    QTest::newRow("play()") << false;
    // The window's play button calls pause() on a paused medium, which resumes.
    QTest::newRow("pause()") << true;
}

// While a disc is held, at its start or after a title's end, neither libvlc's time nor the disc
// clock counts as a position. The clock's value at the moment of resuming becomes the new zero.
// Both ways to resume, play() and pause(), must set it.
void TestEngineEvents::heldAtStartUntilPlay()
{
    QFETCH(bool, byPause);
    Rig rig([](FakeVlcApi& f, FakeEngineConfig&) {
        f.setTitles({ { 100000, false, QString() } },
            { { { 0, 20000, QString() }, { 20000, 25000, QString() }, { 45000, 55000, QString() } } });
    });
    // The starting index is taken before the call, so that waitForCall() cannot be satisfied by a
    // play or an unpause from earlier in the test.
    const auto resume = [&] {
        const int from = rig.fake->callCount();
        if (byPause)
            rig.player->pause();
        else
            rig.player->play();
        return rig.fake->waitForCall(byPause ? QStringLiteral("setPause 0") : QStringLiteral("play"), from);
    };
    rig.discClockAt(0);
    QVERIFY(rig.openBD());
    rig.fake->titleNumber = 0;
    rig.event(libvlc_MediaPlayerOpening);
    rig.event(libvlc_MediaPlayerLengthChanged, 100000);
    // libvlc's time on a disc is libbluray's read-ahead, which stays ahead of
    // the rewind while the disc is paused.
    rig.fake->seekMovesClock = false;
    rig.fake->currentTime = 24000;
    QTRY_VERIFY(rig.log.contains(QStringLiteral("prepared")));
    // The disc clock stands at 5 s while the disc is paused. No time may come of it, and the
    // chapter stays the first.
    rig.discClockAt(5000);
    QVERIFY(rig.ticks(3));
    QVERIFY2(rig.log.filter(QStringLiteral("time")).isEmpty(), qPrintable(rig.log.join(QLatin1Char(','))));
    QCOMPARE(rig.player->currentChapter(), 0);

    // Resumed, the disc plays from its start: the read-ahead is no position.
    QVERIFY(resume());
    // The zero is 5000, so a clock of 10000 means 5 s into the title.
    rig.discClockAt(10000);
    QTRY_VERIFY(rig.log.contains(QStringLiteral("time 5")));
    QCOMPARE(rig.player->currentChapter(), 0);
    // 29000 - 5000 = 24 s, which lies in the second chapter (20 s to 45 s), hence index 1.
    rig.discClockAt(29000);
    QTRY_VERIFY(rig.log.contains(QStringLiteral("time 24")));
    QCOMPARE(rig.player->currentChapter(), 1);

    // The same at a title's end: paused at its start for the menu.
    rig.fake->currentTime = 99800;
    // The position is 99800 of 100000 ms. libvlc's time is set to the same value, because the
    // title's end needs both of them within the last half second.
    rig.discClockAt(5000 + 99800);
    QTRY_VERIFY(rig.log.contains(QStringLiteral("titleEnded")));
    rig.log.clear();
    rig.fake->currentTime = 21000;
    // Held again, with the clock at a new value. 200000 becomes the zero on resuming, so the
    // 221000 below reads as 21 s.
    rig.discClockAt(200000);
    QVERIFY(rig.ticks(3));
    QVERIFY2(rig.log.filter(QStringLiteral("time")).isEmpty(), qPrintable(rig.log.join(QLatin1Char(','))));
    // libvlc's time of 21 s would fall in the second chapter; the held disc is still in its first.
    QCOMPARE(rig.player->currentChapter(), 0);
    QVERIFY(resume());
    rig.discClockAt(221000);
    QTRY_VERIFY(rig.log.contains(QStringLiteral("time 21")));
}

void TestEngineEvents::receiverDeletesEngine_data()
{
    QTest::addColumn<QString>("signal");
    QTest::newRow("time") << "time";
    QTest::newRow("start phase over") << "playing";
    QTest::newRow("disc prepared") << "prepared";
    QTest::newRow("failure") << "error";
    QTest::newRow("end") << "stopped";
}

// A window may close, and delete the engine, in answer to any report of the poll.
void TestEngineEvents::receiverDeletesEngine()
{
    QFETCH(QString, signal);
    Rig rig;
    bool deleted = false;
    // The flag keeps a second signal, sent while the engine is being destroyed, from starting the
    // deletion again.
    const auto deleteEngine = [&] {
        if (!deleted) {
            deleted = true;
            rig.player.reset();
        }
    };
    QVlcPlayer* p = rig.player.get();
    // The engine owns the fake, so this pointer dies with it. After the deletion only the static
    // summary may be read.
    FakeVlcApi* fake = rig.fake;
    if (signal == QLatin1String("time") || signal == QLatin1String("stopped")) {
        QVERIFY(rig.startFile());
    } else {
        QVERIFY(signal == QLatin1String("prepared") ? rig.openBD() : rig.openFile());
        rig.event(libvlc_MediaPlayerOpening);
        QTRY_COMPARE(rig.log, QStringList { QStringLiteral("state 1") });
    }
    if (signal == QLatin1String("time")) {
        // A functor connected without a context object runs directly inside the emit, so the
        // engine disappears while its own function is still on the stack. A queued connection
        // would test nothing.
        QObject::connect(p, &QVlcPlayer::timeChanged, deleteEngine);
        fake->currentTime = 900;
    } else if (signal == QLatin1String("playing")) {
        QObject::connect(p, &QVlcPlayer::stateChanged, [&](int s) {
            if (s == QVlcPlayer::PlayState_Playing)
                deleteEngine();
        });
        fake->currentTime = 300;
    } else if (signal == QLatin1String("prepared")) {
        QObject::connect(p, &QVlcPlayer::blurayPrepareOK, deleteEngine);
        fake->currentTime = 300;
    } else if (signal == QLatin1String("error")) {
        QObject::connect(p, &QVlcPlayer::errorOccurred, deleteEngine);
        // Ended with the time still at 0 makes the poll itself report an error, which is the path
        // wanted here.
        fake->state = libvlc_Ended;
    } else {
        QObject::connect(p, &QVlcPlayer::stateChanged, [&](int s) {
            if (s == QVlcPlayer::PlayState_Stopped)
                deleteEngine();
        });
        fake->state = libvlc_Ended;
    }
    QTRY_VERIFY(deleted);
    // Reports still queued for the deleted engine have to come to nothing when the event loop
    // reaches them.
    drainQueuedReports();
    QCOMPARE(FakeVlcApi::lastSummary.liveHandles, 0);
    QCOMPARE(FakeVlcApi::lastSummary.badReleases, 0);
}

// The video widget may be destroyed before the engine. Stop, play and another open must all work
// without it.
void TestEngineEvents::renderHostDeleted()
{
    Rig rig;
    // Allocated on the heap so that the test can choose the moment it goes, while the engine still
    // refers to it.
    auto* video = new VlcVideoWidget;
    rig.player->setVideoWidget(video);
    QVERIFY(rig.openFile());
    QVERIFY(video->renderWindow());
    delete video; // the window went first
    rig.player->stop();
    QVERIFY(rig.play());
    QVERIFY(rig.openFile(QStringLiteral("/media/b.mp4")));
    QCOMPARE(rig.log, QStringList { QStringLiteral("state 0") });
    // Only the first open handed libvlc a window. A second xwindow call would mean that the id of
    // the destroyed one was passed on.
    QVERIFY(rig.fake->calls().filter(QStringLiteral("xwindow")).size() == 1);
}

// A title has ended when less than 500 ms remain, judged by both the shown position and libvlc's
// read position. With 100000 ms, 99501 is the end and 99500 is not yet.
void TestEngineEvents::titleEnd_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("readTo");
    QTest::addColumn<bool>("ended");
    QTest::newRow("499 ms before the end") << qint64(99501) << qint64(99501) << true;
    QTest::newRow("500 ms before the end") << qint64(99500) << qint64(99500) << false;
    // libvlc's read position runs ahead of the picture.
    QTest::newRow("read to the end, shown at 60 s") << qint64(60000) << qint64(99800) << false;
    // The picture reached the end, but libvlc read no further than 50 s:
    // the end waits for libvlc.
    QTest::newRow("at the end, read to 50 s") << qint64(99800) << qint64(50000) << false;
}

void TestEngineEvents::titleEnd()
{
    QFETCH(qint64, position);
    QFETCH(qint64, readTo);
    QFETCH(bool, ended);
    Rig rig;
    QVERIFY(rig.startDisc(100000));
    const int before = rig.fake->callCount();
    rig.fake->currentTime = readTo;
    rig.discClockAt(position);
    QVERIFY(rig.ticks(3));
    QCOMPARE(rig.log.contains(QStringLiteral("titleEnded")), ended);
    // The reported time is the disc's position, not the read position: the third row must give 60,
    // not 99.8.
    QCOMPARE(rig.log.first(), "time " + num(position / 1000.0));
    if (ended) {
        QCOMPARE(rig.log.mid(0, 2), (QStringList { "time " + num(position / 1000.0), "titleEnded" }));
        const QStringList calls = rig.fake->callsSince(before);
        QVERIFY(calls.indexOf(QStringLiteral("setPause 1")) >= 0);
        // The rewind must follow the pause directly. The check above makes sure that the pause
        // exists; otherwise two missing calls could not be told from a wrong order.
        QCOMPARE(calls.indexOf(QStringLiteral("setTime 0")), calls.indexOf(QStringLiteral("setPause 1")) + 1);
    }
}

// The conditions for an end stay true over many ticks when libvlc's read position lags behind the
// rewind. The engine has to report the end once, then be ready for the next one after play().
void TestEngineEvents::titleEndOncePerEnd()
{
    Rig rig;
    QVERIFY(rig.startDisc(70000));
    // libvlc's read position stays at the end for a while after the rewind.
    rig.fake->seekMovesClock = false;
    rig.fake->currentTime = 69800;
    rig.discClockAt(69800);
    QVERIFY(rig.ticks(6));
    QCOMPARE(rig.log.count(QStringLiteral("titleEnded")), 1);

    // Played again from the start (the menu's choice resumes), the next end
    // is reported again.
    QVERIFY(rig.play());
    rig.event(libvlc_MediaPlayerPlaying);
    // The clock stood at 69800 when play() resumed, so this is 2 s into the title. libvlc still
    // reads 69800, which must not count as an end by itself.
    rig.discClockAt(69800 + 2000);
    QVERIFY(rig.ticks(2));
    QCOMPARE(rig.log.count(QStringLiteral("titleEnded")), 1);
    // 139700 - 69800 = 69900 of 70000 ms: both positions are inside the last half second again.
    rig.discClockAt(69800 + 69900);
    QTRY_COMPARE(rig.log.count(QStringLiteral("titleEnded")), 2);
}

void TestEngineEvents::titleEndBetweenTicks_data()
{
    QTest::addColumn<bool>("seekBack");
    QTest::addColumn<bool>("ended");
    QTest::newRow("only libvlc's report saw the end") << false << true;
    QTest::newRow("the user seeks back before the tick") << true << false;
}

// libvlc's read position can touch the end and fall back between two ticks. The engine remembers
// such a time report for the next tick, and a seek by the user discards it.
void TestEngineEvents::titleEndBetweenTicks()
{
    QFETCH(bool, seekBack);
    QFETCH(bool, ended);
    Rig rig;
    QVERIFY(rig.startDisc(100000));
    rig.fake->seekMovesClock = false;
    // The poll reads 98000, two seconds short, so it would see no end on its own. The disc clock
    // at 99700 already meets its half of the condition.
    rig.fake->currentTime = 98000;
    rig.discClockAt(99700);
    // libvlc's read position passes the last half second between two
    // samples of the poll, which reads 98 s before and after.
    rig.event(libvlc_MediaPlayerTimeChanged, 99700);
    if (seekBack)
        rig.player->seek(10.0f);
    QVERIFY(rig.ticks(3));
    QCOMPARE(rig.log.count(QStringLiteral("titleEnded")), ended ? 1 : 0);
}

// libvlc may go on sending events while it is being stopped. The hook sends one of nearly every
// kind from another thread during the stop, and none may change the state, the tracks or the log.
void TestEngineEvents::eventsDuringStopIgnored()
{
    Rig rig;
    QVERIFY(rig.startFile());
    FakeVlcApi* fake = rig.fake;
    std::atomic<bool> stopped { false };
    fake->duringStop = [fake, &stopped] {
        onLibVlcThread([fake] {
            fake->sendEvent(libvlc_MediaPlayerPlaying);
            fake->sendEvent(libvlc_MediaPlayerPaused);
            fake->sendEvent(libvlc_MediaPlayerLengthChanged, 5000);
            fake->sendEvent(libvlc_MediaPlayerTimeChanged, 100);
            fake->sendEvent(libvlc_MediaPlayerEncounteredError);
            fake->sendPopupMenu(true);
            fake->sendKeyAction(10);
        });
        stopped = true;
    };
    rig.player->stop();
    // The fake's stop can run after player->stop() has returned, so the test waits until the hook
    // has sent its events. The flag is atomic because the hook may set it on another thread.
    QTRY_VERIFY(stopped);
    drainQueuedReports();
    QCOMPARE(rig.log, QStringList { QStringLiteral("state 0") });
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));
    QList<TrackInfo*> tracks;
    rig.player->getTracks(QVlcPlayer::TrackType_Audio, tracks);
    // The time report sent during the stop would normally load the tracks; the empty list shows
    // that it was ignored.
    QVERIFY(tracks.isEmpty());
}

void TestEngineEvents::staleReportsDropped_data()
{
    QTest::addColumn<bool>("reopen");
    QTest::newRow("stop") << false;
    QTest::newRow("new media") << true;
}

// The events are already accepted and queued when the user stops or opens something else. At
// delivery they belong to a playback that is over and must be dropped, while those of the next one
// pass.
void TestEngineEvents::staleReportsDropped()
{
    QFETCH(bool, reopen);
    Rig rig;
    QVERIFY(rig.openFile());
    // Reported by libvlc but not yet delivered when the user acts.
    rig.event(libvlc_MediaPlayerOpening);
    rig.event(libvlc_MediaPlayerLengthChanged, 8000);
    rig.event(libvlc_MediaPlayerEncounteredError);
    if (reopen)
        QVERIFY(rig.openFile(QStringLiteral("/media/b.mp4")));
    else
        rig.player->stop();
    drainQueuedReports();
    // Opening something new reports nothing by itself; a stop reports its own "state 0". Anything
    // more would be a stale entry.
    QCOMPARE(rig.log, reopen ? QStringList() : QStringList { QStringLiteral("state 0") });
    if (!reopen)
        QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));

    // The next medium's own reports get through.
    rig.log.clear();
    if (!reopen)
        QVERIFY(rig.play());
    rig.event(libvlc_MediaPlayerOpening);
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("state 1") });
}

// Forces the overlap of a stop with a reaction to a libvlc event. The reaction is held inside a
// track query; the stop has to wait for it, and the "tracks" report it produces must still be
// dropped.
void TestEngineEvents::stopWaitsForReactionUnderWay()
{
    Rig rig;
    QVERIFY(rig.startFile());
    rig.event(libvlc_MediaPlayerLengthChanged, 9000);
    QTRY_COMPARE(rig.log.size(), 1);
    rig.log.clear();

    // entered tells the test that the reaction has reached the query, and gate keeps it there
    // until it is released.
    QSemaphore entered;
    QSemaphore gate;
    std::atomic<bool> reactionDone { false };
    std::atomic<bool> stopSawReactionDone { false };
    rig.fake->duringTrackQuery = [&] {
        entered.release();
        gate.acquire();
        reactionDone = true; // the rest of the reaction still runs under the lock
    };
    std::atomic<bool> stopped { false };
    rig.fake->duringStop = [&] {
        // Records what the stop saw at the moment it ran. Checking reactionDone at the end would
        // prove nothing, since it is true by then in any case.
        stopSawReactionDone = reactionDone.load();
        stopped = true;
    };

    FakeVlcApi* fake = rig.fake;
    std::thread libvlcThread([&] { fake->sendEvent(libvlc_MediaPlayerTimeChanged, 500); });
    entered.acquire(); // the reaction is inside a libvlc query, lock held
    // The gate is opened from a thread of its own, because stop() may block this one. The delay
    // gives the stop time to arrive while the reaction is still held.
    std::thread opener([&] {
        QThread::msleep(150);
        gate.release();
    });
    rig.player->stop();
    QTRY_VERIFY(stopped);
    // Both threads use locals by reference, so they must be finished before the function returns.
    libvlcThread.join();
    opener.join();
    QVERIFY(stopSawReactionDone);
    drainQueuedReports();
    QCOMPARE(rig.log, QStringList { QStringLiteral("state 0") }); // no stale "tracks"
}

// Walks through what each event sets off: a length is reported and resets the tracks, the next
// time above 0 loads them, and the video size is asked for until libvlc knows it.
void TestEngineEvents::lengthTracksAndVideoSize()
{
    Rig rig([](FakeVlcApi& f, FakeEngineConfig&) {
        f.setTracks(VlcApi::Video, { { -1, QStringLiteral("Disable") }, { 0, QStringLiteral("Track 1") } });
        f.setTracks(VlcApi::Audio,
            { { -1, QStringLiteral("Disable") }, { 1, QStringLiteral("Track 1 - [English]") } });
    });
    QVERIFY(rig.startFile());
    rig.event(libvlc_MediaPlayerLengthChanged, 0); // changes nothing
    rig.event(libvlc_MediaPlayerTimeChanged, 0); // neither does this
    rig.event(libvlc_MediaPlayerVout, 0);
    drainQueuedReports();
    QVERIFY(rig.log.isEmpty());

    rig.event(libvlc_MediaPlayerLengthChanged, 8000);
    rig.event(libvlc_MediaPlayerTimeChanged, 200); // no size yet: asked again later
    QTRY_COMPARE(rig.log, (QStringList { "length 8", "tracks" }));
    rig.fake->setVideoSize(QSize(640, 360));
    rig.event(libvlc_MediaPlayerVout, 1);
    rig.event(libvlc_MediaPlayerTimeChanged, 400);
    rig.event(libvlc_MediaPlayerTimeChanged, 600);
    // Two time reports follow the size, yet it appears once: after it is known, it is not asked
    // for or reported again.
    QTRY_COMPARE(rig.log, (QStringList { "length 8", "tracks", "vout", "size 640x360" }));

    // A second length (the next title) empties the tracks; titles stay.
    rig.event(libvlc_MediaPlayerLengthChanged, 9000);
    QTRY_COMPARE(rig.log.size(), 5);
    QCOMPARE(rig.log.last(), QStringLiteral("length 9"));
    QList<TrackInfo*> tracks;
    rig.player->getTracks(QVlcPlayer::TrackType_Audio, tracks);
    QVERIFY(tracks.isEmpty());
    // Read again at the next time; the same size is not reported twice...
    // Read again at the next time, with the size, since the reset forgot it.
    rig.event(libvlc_MediaPlayerTimeChanged, 800);
    // Skips the five entries already checked. The tracks and the unchanged size both return,
    // because the new length cleared them.
    QTRY_COMPARE(rig.log.mid(5), (QStringList { "tracks", "size 640x360" }));
    rig.player->getTracks(QVlcPlayer::TrackType_Audio, tracks);
    QCOMPARE(tracks.size(), 2);
    // getTracks() hands out objects that the caller has to free; the helper also empties the list,
    // so no dangling pointers stay behind.
    QVlcPlayer::freeTrackList(tracks);
    QVERIFY(tracks.isEmpty());
    rig.event(libvlc_MediaPlayerTimeChanged, 1000);
    drainQueuedReports();
    QCOMPARE(rig.log.size(), 7);

    rig.event(libvlc_MediaPlayerEncounteredError);
    QTRY_COMPARE(rig.log.last(), QStringLiteral("error"));
}

// Outside the engine a track is known by its position in the list, not by libvlc's id. The ids -1,
// 3 and 7 become 0, 1 and 2, and the engine translates in both directions.
void TestEngineEvents::trackPositions()
{
    Rig rig([](FakeVlcApi& f, FakeEngineConfig&) {
        f.setTracks(VlcApi::Video, { { -1, QStringLiteral("Disable") }, { 0, QStringLiteral("Track 1") } });
        f.setTracks(VlcApi::Audio,
            { { -1, QStringLiteral("Disable") }, { 3, QStringLiteral("eng") },
                { 7, QStringLiteral("deu") } });
    });
    QVERIFY(rig.startFile());
    rig.event(libvlc_MediaPlayerTimeChanged, 300);
    QTRY_VERIFY(rig.log.contains(QStringLiteral("tracks")));

    QList<TrackInfo*> audio;
    rig.player->getTracks(QVlcPlayer::TrackType_Audio, audio);
    QCOMPARE(audio.size(), 3);
    for (int i = 0; i < audio.size(); ++i)
        QCOMPARE(audio.at(i)->id, i);
    QCOMPARE(audio.at(2)->name, QStringLiteral("deu"));
    QVlcPlayer::freeTrackList(audio);

    QList<TrackInfo*> none;
    rig.player->getTracks(4, none);
    rig.player->getTracks(QVlcPlayer::TrackType_Subtitle, none);
    QVERIFY(none.isEmpty());

    QVERIFY(rig.player->setTrack(QVlcPlayer::TrackType_Audio, 2));
    // Position 2 is "deu", so libvlc is given its id 7.
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTrack 2 7"));
    QCOMPARE(rig.player->currentTrack(QVlcPlayer::TrackType_Audio), 2);
    rig.fake->setActiveTrack(VlcApi::Audio, -1); // audio off: libvlc names the "Disable" entry
    QCOMPARE(rig.player->currentTrack(QVlcPlayer::TrackType_Audio), 0);
    rig.fake->setActiveTrack(VlcApi::Audio, 42);
    // libvlc names an id that is not in the list, which is answered with -1; so is a track type
    // that does not exist.
    QCOMPARE(rig.player->currentTrack(QVlcPlayer::TrackType_Audio), -1);
    QCOMPARE(rig.player->currentTrack(4), -1);

    const int before = rig.fake->callCount();
    QVERIFY(!rig.player->setTrack(QVlcPlayer::TrackType_Video, -1));
    // The audio list has positions 0 to 2, so 3 is just past the end. Refused requests make no
    // call to libvlc.
    QVERIFY(!rig.player->setTrack(QVlcPlayer::TrackType_Audio, 3));
    QVERIFY(!rig.player->setTrack(4, 0));
    QCOMPARE(rig.fake->callCount(), before);

    // Switching the video track asks for the video size again.
    rig.fake->setVideoSize(QSize(320, 180));
    QVERIFY(rig.player->setTrack(QVlcPlayer::TrackType_Video, 1));
    rig.event(libvlc_MediaPlayerTimeChanged, 500);
    QTRY_COMPARE(rig.log.last(), QStringLiteral("size 320x180"));
}

void TestEngineEvents::titlesAndChapters()
{
    // 5525000 ms and 3903000 ms. The names checked below are these times written as hours, minutes
    // and seconds.
    const qint64 h1m32s5 = (3600 + 32 * 60 + 5) * 1000LL;
    const qint64 h1m5s3 = (3600 + 5 * 60 + 3) * 1000LL;
    Rig rig([&](FakeVlcApi& f, FakeEngineConfig&) {
        f.setTitles({ { h1m32s5, false, QString() }, { 0, true, QStringLiteral("Title 2") },
                        { 5000, false, QStringLiteral("x") } },
            { { { 0, 1000, QString() }, { 600000, 1000, QString() }, { h1m5s3, 1000, QString() } }, {}, {} });
    });
    QVERIFY(rig.openBD());
    rig.event(libvlc_MediaPlayerOpening);
    rig.event(libvlc_MediaPlayerLengthChanged, h1m32s5);
    QTRY_COMPARE(rig.log, (QStringList { "state 1", "length " + num(h1m32s5 / 1000.0), "titles" }));

    QList<TitleInfo*> titles;
    rig.player->getTitles(titles);
    QCOMPARE(titles.size(), 3);
    QCOMPARE(titles.at(0)->name, QStringLiteral("1. 01:32:05"));
    // A title without a length is named by its number alone; neither a zero time nor the name that
    // libvlc gives it is used.
    QCOMPARE(titles.at(1)->name, QStringLiteral("2"));
    QVERIFY(titles.at(1)->isMenu);
    QCOMPARE(titles.at(2)->id, 2);
    QCOMPARE(titles.at(0)->length, qint64(0)); // copies carry no times
    QCOMPARE(titles.at(0)->chapters.size(), 3);
    QCOMPARE(titles.at(0)->chapters.at(2)->name, QStringLiteral("3. 01:05:03"));
    QCOMPARE(titles.at(0)->chapters.at(2)->id, 2);
    QCOMPARE(titles.at(0)->chapters.at(2)->startTime, qint64(0));
    QVlcPlayer::freeTitleList(titles);
    QVERIFY(titles.isEmpty());

    // The chapter follows the disc's position, not libvlc's read-ahead.
    rig.fake->titleNumber = 0;
    rig.fake->currentTime = 700000;
    QCOMPARE(rig.player->currentChapter(), 0);
    // Exactly the second chapter's start, which already belongs to that chapter.
    rig.player->seek(600.0f);
    QCOMPARE(rig.player->currentChapter(), 1);
    // One millisecond is added for the float: 3903.001 is stored as about 3903.00098, which still
    // cuts to 3903000 ms, the chapter's start, and not below it.
    rig.player->seek(float((h1m5s3 + 1) / 1000.0));
    QCOMPARE(rig.player->currentChapter(), 2);
    rig.fake->titleNumber = 1;
    QCOMPARE(rig.player->currentChapter(), -1); // a title without chapters, time not 0
    // Three titles make 0 to 2 valid, so a title number of 3 has no chapters to look in.
    rig.fake->titleNumber = 3;
    QCOMPARE(rig.player->currentChapter(), -1);

    rig.fake->titleNumber = 0;
    QVERIFY(rig.player->setChapter(2));
    // A chapter is reached by seeking to its start. The engine keeps that time for itself,
    // although the copies it hands out show 0.
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTime %1").arg(h1m5s3));
    const int before = rig.fake->callCount();
    QVERIFY(!rig.player->setChapter(3));
    QVERIFY(!rig.player->setChapter(-1));
    rig.fake->titleNumber = 1;
    QVERIFY(!rig.player->setChapter(0));
    // Past the last chapter, negative, and a title without chapters: each is refused before libvlc
    // is called.
    QCOMPARE(rig.fake->callCount(), before);

    QVERIFY(rig.player->setTitle(2));
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTitle 2"));
    QVERIFY(!rig.player->setTitle(3));
    QVERIFY(!rig.player->setTitle(-1));
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTitle 2"));

    // The title list is built once per media.
    rig.event(libvlc_MediaPlayerLengthChanged, 5000);
    QTRY_COMPARE(rig.log.last(), QStringLiteral("length 5"));
    QCOMPARE(rig.log.count(QStringLiteral("titles")), 1);
}

// The fake offers a title with a chapter even here, so it is the engine that leaves titles to
// discs. No "titles" entry follows the length either.
void TestEngineEvents::fileHasNoTitles()
{
    Rig rig([](FakeVlcApi& f, FakeEngineConfig&) {
        f.setTitles({ { 90000, false, QString() } }, { { { 0, 1000, QString() } } });
    });
    QVERIFY(rig.startFile());
    rig.event(libvlc_MediaPlayerLengthChanged, 90000);
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("length 90") });
    QList<TitleInfo*> titles;
    rig.player->getTitles(titles);
    QVERIFY(titles.isEmpty());
    rig.fake->titleNumber = 0;
    QCOMPARE(rig.player->currentChapter(), -1);
    QVERIFY(!rig.player->setTitle(0));
}

// Choosing a title moves the zero of the position to the disc clock's present value and forgets
// the last time and the length.
void TestEngineEvents::setTitleResetsTimeAndLength()
{
    Rig rig([](FakeVlcApi& f, FakeEngineConfig&) {
        f.setTitles({ { 70000, false, QString() }, { 90000, false, QString() } }, { {}, {} });
    });
    QVERIFY(rig.startDisc(70000));
    rig.discClockAt(3000);
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("time 3") });
    QVERIFY(rig.player->setTitle(1));
    // The new title plays from its start: the same time counts as news, and
    // the cleared length bounds what passes until the new one comes.
    rig.discClockAt(6000);
    QTRY_COMPARE(rig.log.count(QStringLiteral("time 3")), 2);
    // 6000 ms lies beyond the 0 + 5000 allowed without a length, so it is held back. Once the
    // 90000 ms arrive, the same position passes.
    rig.discClockAt(9000);
    QVERIFY(rig.ticks(3));
    QVERIFY(!rig.log.contains(QStringLiteral("time 6")));
    rig.event(libvlc_MediaPlayerLengthChanged, 90000);
    QTRY_COMPARE(rig.log.last(), QStringLiteral("time 6"));
}

void TestEngineEvents::keyActions_data()
{
    QTest::addColumn<qint64>("action");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("toggle full screen") << qint64(10) << true;
    QTest::newRow("83") << qint64(83) << true;
    QTest::newRow("leave full screen, not full screen") << qint64(94) << false;
    QTest::newRow("82") << qint64(82) << false;
    QTest::newRow("0") << qint64(0) << false;
}

// The action comes in on a thread other than the one the log is kept for, so the queue is drained
// before the comparison, also for the rows that expect nothing.
void TestEngineEvents::keyActions()
{
    QFETCH(qint64, action);
    QFETCH(bool, toggles);
    Rig rig;
    FakeVlcApi* fake = rig.fake;
    onLibVlcThread([fake, action] { fake->sendKeyAction(action); });
    drainQueuedReports();
    QCOMPARE(rig.log, toggles ? QStringList { QStringLiteral("fullscreen") } : QStringList());
}

// The action to leave full screen is reported as the same toggle as the others, so it may pass
// only while the widget is full screen. Otherwise it would switch full screen on.
void TestEngineEvents::leaveFullscreenAction()
{
    Rig rig;
    VlcVideoWidget video;
    rig.player->setVideoWidget(&video);
    video.show();
    FakeVlcApi* fake = rig.fake;
    onLibVlcThread([fake] { fake->sendKeyAction(94); });
    drainQueuedReports();
    QVERIFY(rig.log.isEmpty());
    video.toggleFullscreen();
    // The window system takes its time to change the window, and the engine's answer depends on
    // the state it has reached.
    QTRY_VERIFY(video.isFullScreen());
    onLibVlcThread([fake] { fake->sendKeyAction(94); });
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("fullscreen") });
}

void TestEngineEvents::videoSurfaceKeys()
{
    // libvlc's own keys for full screen reach the video surface, not libvlc;
    // they take the engine's path of libvlc's key actions.
    Rig rig;
    VlcVideoWidget video;
    rig.player->setVideoWidget(&video);
    video.resize(320, 180);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    QTest::keyClick(&video, Qt::Key_F);
    QCOMPARE(rig.log, QStringList { QStringLiteral("fullscreen") });
    // The last argument marks an automatic repeat. A key held down must not switch back and forth,
    // and Ctrl+F is not the plain key.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"), true);
    QApplication::sendEvent(&video, &repeated);
    QTest::keyClick(&video, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&video, Qt::Key_Escape); // not full screen: nothing to leave
    QCOMPARE(rig.log.size(), 1);

    video.toggleFullscreen();
    QTRY_VERIFY(video.isFullScreen());
    QSignalSpy out(&video, &VlcVideoWidget::outFullscreen);
    QTest::keyClick(&video, Qt::Key_Escape);
    QCOMPARE(out.size(), 1);
    // Escape raises the widget's own signal and the engine's report, once each.
    QCOMPARE(rig.log, (QStringList { "fullscreen", "fullscreen" }));
    video.toggleFullscreen();
}

// The widget's signals are passed on as the engine's. Setting the same widget twice must not
// connect it twice, or each click would be reported double; setting another one must disconnect
// the first.
void TestEngineEvents::videoWidgetRelays()
{
    Rig rig;
    VlcVideoWidget first;
    VlcVideoWidget second;
    rig.player->setVideoWidget(&first);
    rig.player->setVideoWidget(&first); // the same widget: no second relay
    emit first.rightClick(QPoint(3, 4));
    emit first.fullscreen();
    QCOMPARE(rig.log, (QStringList { "popup 1", "fullscreen" }));
    rig.player->setVideoWidget(&second);
    emit first.rightClick(QPoint(3, 4));
    QCOMPARE(rig.log.size(), 2); // the old widget is let go
    emit second.fullscreen();
    QCOMPARE(rig.log.last(), QStringLiteral("fullscreen"));
    QCOMPARE(second.player(), rig.player.get());
}

void TestEngineEvents::popupMenu()
{
    Rig rig;
    FakeVlcApi* fake = rig.fake;
    onLibVlcThread([fake] {
        fake->sendPopupMenu(true);
        fake->sendPopupMenu(false);
    });
    QTRY_COMPARE(rig.log, (QStringList { "popup 1", "popup 0" }));
}

void TestEngineEvents::seekTarget_data()
{
    QTest::addColumn<float>("pos");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("12.5") << 12.5f << qint64(12500);
    // 12.9 as a float is slightly less, about 12.8999996, and the milliseconds are cut, not
    // rounded: 12899.
    QTest::newRow("12.9") << 12.9f << qint64(12899);
    QTest::newRow("below a millisecond") << 0.0005f << qint64(0);
    QTest::newRow("negative") << -3.0f << qint64(0);
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << qint64(0);
    QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << qint64(0);
    // With no length to bound it, infinity ends at a fixed upper limit. Converting an infinite
    // float to an integer is undefined in C++, so the limit has to apply before the conversion,
    // just as NaN has to be caught.
    QTest::newRow("inf, no length") << std::numeric_limits<float>::infinity() << qint64(9000000000000000LL);
}

void TestEngineEvents::seekTarget()
{
    QFETCH(float, pos);
    QFETCH(qint64, ms);
    Rig rig;
    rig.player->seek(pos);
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTime %1").arg(ms));
}

// The length is an upper bound only: 20 s and infinity both become 10000 ms, while 9.5 s passes
// unchanged.
void TestEngineEvents::seekClampsToLength()
{
    Rig rig;
    QVERIFY(rig.startFile());
    rig.event(libvlc_MediaPlayerLengthChanged, 10000);
    QTRY_COMPARE(rig.log.size(), 1);
    rig.player->seek(20.0f);
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTime 10000"));
    rig.player->seek(std::numeric_limits<float>::infinity());
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTime 10000"));
    rig.player->seek(9.5f);
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTime 9500"));
}

// During the start phase the engine uses the mute itself, so a wish from outside is stored and
// applied when the phase ends. Applied at once, it would make the start audible.
void TestEngineEvents::muteWishDuringStartPhase()
{
    Rig rig;
    rig.player->setMute(true); // outside a start phase: at once
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("mute 1"));
    QVERIFY(rig.openFile());
    rig.event(libvlc_MediaPlayerOpening);
    QTRY_COMPARE(rig.log.size(), 1);
    const int before = rig.fake->callCount();
    rig.player->setMute(false); // only remembered
    QCOMPARE(rig.fake->callCount(), before);
    rig.fake->currentTime = 100;
    QTRY_VERIFY(rig.log.contains(QStringLiteral("state 2")));
    // The user had muted before the open, so this "mute 0" comes from the later wish and not from
    // a plain return to the old setting.
    QCOMPARE(rig.fake->callsSince(before), (QStringList { "setTime 1", "mute 0" }));
    rig.player->setMute(true);
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("mute 1"));
}

void TestEngineEvents::snapshot_data()
{
    QTest::addColumn<int>("result");
    QTest::newRow("taken") << 0;
    QTest::newRow("no video output") << -1;
}

// The picture goes through a file in the temporary folder. Whether or not libvlc could write it,
// the file is gone afterwards, and only a success is reported.
void TestEngineEvents::snapshot()
{
    QFETCH(int, result);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    Rig rig([&](FakeVlcApi& f, FakeEngineConfig& c) {
        c.tempFolder = temp.path();
        f.snapshotResult = result;
    });
    rig.player->snapshot();
    const QString path = QString::fromUtf8(rig.fake->lastSnapshotPath());
    QVERIFY(path.startsWith(temp.path() + QLatin1Char('/')));
    QVERIFY(path.endsWith(QLatin1String(".png")));
    // Compared without waiting: the report has been made by the time snapshot() returns.
    QCOMPARE(rig.log, result == 0 ? QStringList { QStringLiteral("snapshot 32x18") } : QStringList());
    QVERIFY(!QFile::exists(path));
    QVERIFY(QDir(temp.path()).isEmpty());
}

void TestEngineEvents::deviceTypeAndDeinterlace()
{
    Rig rig;
    // A value that no answer here gives, so the 2 checked below must have come from the call.
    int type = 99;
    QVERIFY(!rig.player->getAudioOutputDeviceType(type)); // libvlc 3 answers -1
    rig.fake->deviceTypeAnswer = 2;
    QVERIFY(rig.player->getAudioOutputDeviceType(type));
    QCOMPARE(type, 2);

    bool enabled = false;
    QString mode;
    QVERIFY(rig.player->getDeinterlace(enabled, mode));
    QVERIFY(enabled); // -1: automatic
    QCOMPARE(mode, QStringLiteral("auto"));
    rig.player->setDeinterlace(true, QStringLiteral("yadif2x"));
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("deinterlace yadif2x"));
    QVERIFY(rig.player->getDeinterlace(enabled, mode));
    QVERIFY(enabled);
    QCOMPARE(mode, QStringLiteral("yadif2x"));
    rig.player->setDeinterlace(false, QStringLiteral("blend"));
    // Switched off, the mode passed along has no effect: libvlc is told "off", not "blend".
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("deinterlace off"));
    QVERIFY(rig.player->getDeinterlace(enabled, mode));
    QVERIFY(!enabled);

    QVERIFY(rig.player->setVolume(150));
    // 150 is accepted and 250 refused, so the upper limit for the volume lies somewhere above 100
    // percent.
    QVERIFY(!rig.player->setVolume(250));
    int channel = 0;
    QVERIFY(rig.player->getAudioChannel(channel));
    rig.player->setAudioChannel(3);
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("channel 3"));
}

// The child-process half of exitCodes(): construction fails and the process ends.
static int runFailingEngine(const QByteArray& failure)
{
    auto api = std::make_unique<FakeVlcApi>();
    api->failInstance = failure == "instance";
    api->failPlayer = failure == "player";
    QVlcPlayer player(std::move(api), std::make_unique<FakeEngineConfig>());
    // If the constructor ever came back, this 0 would differ from both expected codes and
    // exitCodes() would fail.
    return 0; // not reached
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Checked before the tests are started. A child that ran the suite would reach exitCodes()
    // itself and start children of its own.
    const QByteArray failure = qgetenv("VT_ENGINE_FAIL");
    if (!failure.isEmpty())
        return runFailingEngine(failure);
    TestEngineEvents test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engineevents.moc"
