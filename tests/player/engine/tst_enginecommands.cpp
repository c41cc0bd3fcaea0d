// The engine's command thread against a scripted libvlc whose stop blocks:
// the GUI thread never waits for libvlc, the reports keep their order,
// commands given meanwhile reach libvlc in order (or not at all when a later
// stop makes them pointless), and the engine can go while libvlc still stops.
#include <atomic>
#include <thread>

#include <QApplication>
#include <QPointer>
#include <QSemaphore>
#include <QtTest>

#include "enginerig.h"
#include "vlcvideowidget.h"

using namespace EngineRig;

namespace {

// libvlc's first stop from here on blocks until release().
class BlockingStop
{
public:
    void arm(FakeVlcApi* fake)
    {
        fake->duringStop = [this] {
            if (m_nStops++ != 0)
                return;
            m_bInside = true;
            m_gate.acquire();
            m_bInside = false;
        };
    }
    bool inside() const { return m_bInside; }
    void release() { m_gate.release(); }

private:
    QSemaphore m_gate;
    std::atomic<int> m_nStops { 0 };
    std::atomic<bool> m_bInside { false };
};

} // namespace

class TestEngineCommands : public QObject
{
    Q_OBJECT

private slots:
    void stopDoesNotWaitForLibVlc();
    void commandsWaitInOrder();
    void laterStopSkipsPointlessWork();
    void renderWindowOutlivesTheStop();
    void destroyedWhileStopping();
};

void TestEngineCommands::stopDoesNotWaitForLibVlc()
{
    BlockingStop blocking; // outlives the engine, whose last stop runs it
    Rig rig([](FakeVlcApi& f, FakeEngineConfig&) {
        f.setTitles({ { 70000, false, QString() } }, { { { 0, 1000, QString() } } });
    });
    QVERIFY(rig.openBD());
    rig.fake->titleNumber = 0;
    rig.event(libvlc_MediaPlayerOpening);
    rig.event(libvlc_MediaPlayerLengthChanged, 70000);
    rig.fake->currentTime = 300;
    QTRY_VERIFY(rig.log.contains(QStringLiteral("prepared")));
    QVERIFY(rig.play());
    rig.log.clear();

    blocking.arm(rig.fake);
    rig.player->stop();
    // Reported at once, on the calling thread, while libvlc still stops.
    QCOMPARE(rig.log, QStringList { QStringLiteral("state 0") });
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));
    QTRY_VERIFY(blocking.inside());
    // Meanwhile the engine answers as libvlc without an input would, without
    // asking it (which would wait for the stop).
    QCOMPARE(rig.player->currentTitle(), -1);
    QCOMPARE(rig.player->currentChapter(), -1);
    QCOMPARE(rig.player->videoSize(), QSize(0, 0));
    QVERIFY(!rig.player->setChapter(0));
    // What the old input reports while it stops is dropped.
    rig.event(libvlc_MediaPlayerPlaying);
    rig.event(libvlc_MediaPlayerTimeChanged, 500);
    rig.event(libvlc_MediaPlayerEncounteredError);
    drainQueuedReports();
    QCOMPARE(rig.log, QStringList { QStringLiteral("state 0") });

    // An open right after the stop returns at once too.
    const int before = rig.fake->callCount();
    rig.player->openFile(QStringLiteral("/media/b.mp4"));
    QVERIFY(blocking.inside());
    QCOMPARE(rig.player->mediaName(), QStringLiteral("b.mp4"));
    QCOMPARE(rig.fake->callsSince(before), QStringList { QStringLiteral("newMedia file:////media/b.mp4") });
    blocking.release();
    QVERIFY(rig.fake->waitForCall(QStringLiteral("play"), before));
    QCOMPARE(rig.fake->callsSince(before),
        (QStringList { "newMedia file:////media/b.mp4", "stop", "mute 1", "setMedia", "play" }));
    rig.event(libvlc_MediaPlayerOpening);
    QTRY_COMPARE(rig.log, (QStringList { "state 0", "state 1" }));
    rig.fake->currentTime = 200;
    QTRY_COMPARE(rig.log, (QStringList { "state 0", "state 1", "state 2" }));
}

void TestEngineCommands::commandsWaitInOrder()
{
    BlockingStop blocking;
    Rig rig;
    QVERIFY(rig.startFile());
    rig.event(libvlc_MediaPlayerLengthChanged, 8000);
    QTRY_COMPARE(rig.log, QStringList { QStringLiteral("length 8") });
    blocking.arm(rig.fake);
    rig.player->stop();
    QTRY_VERIFY(blocking.inside());

    const int before = rig.fake->callCount();
    rig.player->play();
    rig.player->seek(5.0f);
    rig.player->pause();
    rig.player->setDeinterlace(true, QStringLiteral("blend"));
    // Nothing reached libvlc yet, but the wish is already the answer.
    QCOMPARE(rig.fake->callsSince(before), QStringList());
    bool enabled = false;
    QString mode;
    QVERIFY(rig.player->getDeinterlace(enabled, mode));
    QVERIFY(enabled);
    QCOMPARE(mode, QStringLiteral("blend"));

    blocking.release();
    QTRY_COMPARE(rig.fake->callsSince(before),
        (QStringList { "play", "setTime 5000", "setPause 1", "deinterlace blend" }));
    QVERIFY(rig.player->getDeinterlace(enabled, mode));
    QCOMPARE(mode, QStringLiteral("blend"));
    // Nothing queued: the commands go to libvlc at once again.
    QTRY_VERIFY(rig.player->setVolume(90));
    rig.player->seek(2.0f);
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTime 2000"));
}

void TestEngineCommands::laterStopSkipsPointlessWork()
{
    BlockingStop blocking;
    Rig rig;
    QVERIFY(rig.startFile());
    blocking.arm(rig.fake);
    rig.player->stop();
    QTRY_VERIFY(blocking.inside());

    const int before = rig.fake->callCount();
    rig.player->openFile(QStringLiteral("/media/x.mp4"));
    rig.player->seek(3.0f);
    rig.player->setDeinterlace(true, QStringLiteral("x"));
    rig.player->openFile(QStringLiteral("/media/y.mp4"));
    blocking.release();
    QVERIFY(rig.fake->waitForCall(QStringLiteral("play"), before));
    // x is never started and the seek meant for it is dropped; the setting
    // outlives the media and still applies.
    QCOMPARE(rig.fake->callsSince(before),
        (QStringList { "newMedia file:////media/x.mp4", "newMedia file:////media/y.mp4", "deinterlace x",
            "stop", "mute 1", "setMedia", "play" }));
    QCOMPARE(rig.player->mediaName(), QStringLiteral("y.mp4"));
    QTRY_COMPARE(rig.fake->liveHandles(), 3); // instance, player, y
    QCOMPARE(rig.fake->badReleases(), 0);
}

void TestEngineCommands::renderWindowOutlivesTheStop()
{
    BlockingStop blocking;
    Rig rig;
    VlcVideoWidget video;
    video.resize(320, 180);
    video.show();
    QVERIFY(QTest::qWaitForWindowExposed(&video));
    rig.player->setVideoWidget(&video);
    QVERIFY(rig.startFile());
    const QPointer<QWidget> first = video.renderWindow();
    QVERIFY(first);

    blocking.arm(rig.fake);
    rig.player->stop();
    QTRY_VERIFY(blocking.inside());
    // Out of the widget at once, but libvlc may still draw into it.
    QCOMPARE(video.renderWindow(), nullptr);
    drainQueuedReports();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first);
    QVERIFY(!first->isVisible());

    // The next playback gets a window of its own.
    rig.player->play();
    QVERIFY(video.renderWindow());
    QVERIFY(video.renderWindow() != first);
    QVERIFY(video.renderWindow()->winId() != first->winId());
    blocking.release();
    QTRY_VERIFY(!first);
}

void TestEngineCommands::destroyedWhileStopping()
{
    BlockingStop blocking;
    {
        Rig rig;
        VlcVideoWidget video;
        rig.player->setVideoWidget(&video);
        QVERIFY(rig.startFile());
        blocking.arm(rig.fake);
        rig.player->stop();
        QTRY_VERIFY(blocking.inside());
        rig.player->openFile(QStringLiteral("/media/b.mp4"));
        // libvlc lets go a while after the engine started to go.
        std::thread libvlc([&blocking] {
            QThread::msleep(200);
            blocking.release();
        });
        rig.player.reset();
        libvlc.join();
    }
    const FakeVlcApi::Summary& last = FakeVlcApi::lastSummary;
    QCOMPARE(last.liveHandles, 0);
    QCOMPARE(last.badReleases, 0);
    QCOMPARE(last.attachedEvents, 0);
    // The open that came after the stop was not started any more.
    QCOMPARE(last.calls.count(QStringLiteral("setMedia")), 1);
    QVERIFY(
        last.calls.lastIndexOf(QStringLiteral("stop")) < last.calls.indexOf(QStringLiteral("releasePlayer")));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestEngineCommands test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_enginecommands.moc"
