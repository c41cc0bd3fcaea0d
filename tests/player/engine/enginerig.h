#pragma once

// The engine on a scripted libvlc, for the tests that check its reports in order.
#include <functional>
#include <memory>
#include <thread>

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <QTest>

#include <vlc/vlc.h>

#include "fakeengineconfig.h"
#include "fakevlcapi.h"
#include "qvlcplayer.h"

namespace EngineRig {

// Runs f on a thread of its own, as libvlc's event thread would.
inline void onLibVlcThread(const std::function<void()>& f)
{
    std::thread thread(f);
    thread.join();
}

inline void drainQueuedReports()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline QString num(double v) { return QString::number(v, 'g', 6); }

// One engine on a fake libvlc, and the signals it emitted in order.
struct Rig
{
    FakeVlcApi* fake = nullptr;
    FakeEngineConfig* config = nullptr;
    std::unique_ptr<QVlcPlayer> player;
    QStringList log;

    explicit Rig(const std::function<void(FakeVlcApi&, FakeEngineConfig&)>& prepare = {})
    {
        auto api = std::make_unique<FakeVlcApi>();
        auto cfg = std::make_unique<FakeEngineConfig>();
        fake = api.get();
        config = cfg.get();
        if (prepare)
            prepare(*fake, *config);
        player = std::make_unique<QVlcPlayer>(std::move(api), std::move(cfg));
        QVlcPlayer* p = player.get();
        QObject::connect(
            p, &QVlcPlayer::stateChanged, [this](int s) { log << QStringLiteral("state %1").arg(s); });
        QObject::connect(p, &QVlcPlayer::timeChanged,
            [this](float t) { log << QStringLiteral("time ") + num(double(t)); });
        QObject::connect(p, &QVlcPlayer::lengthChanged,
            [this](float l) { log << QStringLiteral("length ") + num(double(l)); });
        QObject::connect(p, &QVlcPlayer::titleInfoChanged, [this] { log << QStringLiteral("titles"); });
        QObject::connect(p, &QVlcPlayer::trackInfoChanged, [this] { log << QStringLiteral("tracks"); });
        QObject::connect(p, &QVlcPlayer::videoSizeChanged,
            [this](QSize s) { log << QStringLiteral("size %1x%2").arg(s.width()).arg(s.height()); });
        QObject::connect(p, &QVlcPlayer::voutEstablished, [this] { log << QStringLiteral("vout"); });
        QObject::connect(p, &QVlcPlayer::errorOccurred, [this] { log << QStringLiteral("error"); });
        QObject::connect(p, &QVlcPlayer::blurayPrepareOK, [this] { log << QStringLiteral("prepared"); });
        QObject::connect(p, &QVlcPlayer::blurayTitleEnded, [this] { log << QStringLiteral("titleEnded"); });
        QObject::connect(p, &QVlcPlayer::popupContextMenu,
            [this](bool b) { log << QStringLiteral("popup %1").arg(int(b)); });
        QObject::connect(p, &QVlcPlayer::toggleFullscreen, [this] { log << QStringLiteral("fullscreen"); });
        QObject::connect(p, &QVlcPlayer::snapshotTaken, [this](const QImage& img) {
            log << QStringLiteral("snapshot %1x%2").arg(img.width()).arg(img.height());
        });
    }

    void event(int type, qint64 value = 0)
    {
        onLibVlcThread([this, type, value] { fake->sendEvent(type, value); });
    }

    // Opens and waits until libvlc was asked to play: only then does the new
    // media report anything (the engine stops and starts on a thread of its own).
    bool openFile(const QString& path = QStringLiteral("/media/a.mp4"))
    {
        const int from = fake->callCount();
        player->openFile(path);
        return fake->waitForCall(QStringLiteral("play"), from);
    }
    bool openBD(const QString& root = QStringLiteral("/discs/FILM"))
    {
        const int from = fake->callCount();
        player->openBD(root);
        return fake->waitForCall(QStringLiteral("play"), from);
    }
    bool play()
    {
        const int from = fake->callCount();
        player->play();
        return fake->waitForCall(QStringLiteral("play"), from);
    }

    // Waits until the poll has run n more times.
    bool ticks(int n)
    {
        const int target = fake->pollCount() + n;
        return QTest::qWaitFor([&] { return fake->pollCount() >= target; }, 15000);
    }

    // Opens a disc of one title of the given length, takes it through its
    // paused start and plays it from there: libvlc's clock (scripted) then
    // stands at kDiscClockBase, where the disc's position is 0. The log is
    // then empty.
    static constexpr qint64 kDiscClockBase = 1000000;
    bool startDisc(qint64 length)
    {
        fake->clock = kDiscClockBase;
        if (!openBD())
            return false;
        event(libvlc_MediaPlayerOpening);
        event(libvlc_MediaPlayerLengthChanged, length);
        fake->currentTime = 100;
        if (!QTest::qWaitFor([&] { return log.contains(QStringLiteral("prepared")); }, 15000))
            return false;
        if (!play())
            return false;
        event(libvlc_MediaPlayerPlaying);
        if (!QTest::qWaitFor([&] { return log.endsWith(QStringLiteral("state 2")); }, 15000))
            return false;
        if (!ticks(2))
            return false;
        log.clear();
        return true;
    }
    // Where libvlc's clock stands, as the disc's position it gives.
    void discClockAt(qint64 position) { fake->clock = kDiscClockBase + position; }

    // Opens a file and takes it through the start phase; the log is then empty.
    bool startFile(const QString& path = QStringLiteral("/media/a.mp4"))
    {
        if (!openFile(path))
            return false;
        event(libvlc_MediaPlayerOpening);
        fake->currentTime = 200;
        if (!QTest::qWaitFor([&] { return log.contains(QStringLiteral("state 2")); }, 15000))
            return false;
        if (!ticks(2))
            return false;
        log.clear();
        return true;
    }
};

} // namespace EngineRig
