// Opening benchmark: how long from "open" to the first picture and to the
// playing state, through the player's engine and through a bare libvlc
// program on the same file, both drawing into a real window.
//
//   vt_bench_open [-n runs] [media file]
//
// Runs alternate between the two sides so that drifts of the machine (file
// cache, CPU clock) hit both alike; one warm-up run per side is not counted.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <X11/Xlib.h>
#include <vlc/vlc.h>

#include "benchconfig.h"
#include "qvlcplayer.h"
#include "vlcapi.h"
#include "vlcvideowidget.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kTimeoutMs = 15000;

struct Sample
{
    double firstPictureMs = -1;
    double playingMs = -1; // playback under way: the time has moved
    double playingEventMs = -1; // bare only: libvlc's own Playing event
};

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Waits in the event loop until done() answers true or the time is up.
template <typename Done> bool spin(Done done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > kTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The bare side: libvlc as a small program uses it, one instance and one
// player, the video into a native window. The times are taken in libvlc's
// own callbacks, the earliest moment a program could know.
class BarePlayer
{
public:
    explicit BarePlayer(QWidget* window)
    {
        const char* args[] = { "--ignore-config", "--verbose=-1" };
        m_vlc = libvlc_new(2, args);
        if (!m_vlc)
            return;
        m_mp = libvlc_media_player_new(m_vlc);
        m_xid = uint32_t(window->winId());
        libvlc_event_manager_t* em = libvlc_media_player_event_manager(m_mp);
        libvlc_event_attach(em, libvlc_MediaPlayerVout, &BarePlayer::onEvent, this);
        libvlc_event_attach(em, libvlc_MediaPlayerPlaying, &BarePlayer::onEvent, this);
        libvlc_event_attach(em, libvlc_MediaPlayerTimeChanged, &BarePlayer::onEvent, this);
    }
    ~BarePlayer()
    {
        if (m_mp) {
            libvlc_event_manager_t* em = libvlc_media_player_event_manager(m_mp);
            libvlc_event_detach(em, libvlc_MediaPlayerVout, &BarePlayer::onEvent, this);
            libvlc_event_detach(em, libvlc_MediaPlayerPlaying, &BarePlayer::onEvent, this);
            libvlc_event_detach(em, libvlc_MediaPlayerTimeChanged, &BarePlayer::onEvent, this);
            libvlc_media_player_stop(m_mp);
            libvlc_media_player_release(m_mp);
        }
        if (m_vlc)
            libvlc_release(m_vlc);
    }
    BarePlayer(const BarePlayer&) = delete;
    BarePlayer& operator=(const BarePlayer&) = delete;

    bool isValid() const { return m_mp != nullptr; }

    bool run(const QString& path, Sample& sample)
    {
        m_vout = false;
        m_playing = false;
        m_moving = false;
        m_start = Clock::now();
        libvlc_media_t* media
            = libvlc_media_new_location(m_vlc, QUrl::fromLocalFile(path).toEncoded().constData());
        libvlc_media_player_set_media(m_mp, media);
        libvlc_media_release(media);
        libvlc_media_player_set_xwindow(m_mp, m_xid);
        libvlc_media_player_play(m_mp);
        const bool ok = spin([this] { return m_vout.load() && m_playing.load() && m_moving.load(); });
        if (ok) {
            sample.firstPictureMs = msSince(m_start, m_voutAt);
            sample.playingMs = msSince(m_start, m_movingAt);
            sample.playingEventMs = msSince(m_start, m_playingAt);
        }
        libvlc_media_player_stop(m_mp);
        return ok;
    }

private:
    static void onEvent(const libvlc_event_t* event, void* self)
    {
        auto* p = static_cast<BarePlayer*>(self);
        const Clock::time_point now = Clock::now();
        if (event->type == libvlc_MediaPlayerVout && event->u.media_player_vout.new_count > 0 && !p->m_vout) {
            p->m_voutAt = now;
            p->m_vout = true;
        } else if (event->type == libvlc_MediaPlayerPlaying && !p->m_playing) {
            p->m_playingAt = now;
            p->m_playing = true;
        } else if (event->type == libvlc_MediaPlayerTimeChanged
            && event->u.media_player_time_changed.new_time > 0 && !p->m_moving) {
            p->m_movingAt = now;
            p->m_moving = true;
        }
    }

    libvlc_instance_t* m_vlc = nullptr;
    libvlc_media_player_t* m_mp = nullptr;
    uint32_t m_xid = 0;
    Clock::time_point m_start;
    Clock::time_point m_voutAt;
    Clock::time_point m_playingAt;
    Clock::time_point m_movingAt;
    std::atomic<bool> m_vout { false };
    std::atomic<bool> m_playing { false };
    std::atomic<bool> m_moving { false };
};

// Our side: the engine as the main window drives it, with its video widget.
// The times are taken where the application learns them: at its signals.
// The engine reports "playing" once libvlc's time has moved (the end of its
// muted start phase, seen by its 200 ms poll).
class EnginePlayer
{
public:
    EnginePlayer(const QString& pluginDir, const QString& tempDir, VlcVideoWidget* widget)
        : m_engine(std::unique_ptr<VlcApi>(VlcApi::createLibVlc()),
            std::make_unique<BenchConfig>(pluginDir, tempDir))
    {
        m_engine.setVideoWidget(widget);
        QObject::connect(&m_engine, &QVlcPlayer::voutEstablished, [this] {
            if (!m_vout) {
                m_voutAt = Clock::now();
                m_vout = true;
            }
        });
        QObject::connect(&m_engine, &QVlcPlayer::stateChanged, [this](int state) {
            if (state == QVlcPlayer::PlayState_Playing && !m_playing) {
                m_playingAt = Clock::now();
                m_playing = true;
            }
        });
    }

    bool run(const QString& path, Sample& sample)
    {
        m_vout = false;
        m_playing = false;
        m_start = Clock::now();
        m_engine.openFile(path);
        const bool ok = spin([this] { return m_vout && m_playing; });
        if (ok) {
            sample.firstPictureMs = msSince(m_start, m_voutAt);
            sample.playingMs = msSince(m_start, m_playingAt);
        }
        m_engine.stop();
        return ok;
    }

private:
    QVlcPlayer m_engine;
    Clock::time_point m_start;
    Clock::time_point m_voutAt;
    Clock::time_point m_playingAt;
    bool m_vout = false;
    bool m_playing = false;
};

void printRow(const char* what, const std::vector<double>& bare, const std::vector<double>& ours)
{
    const double b = median(bare);
    const double o = median(ours);
    std::printf(
        "%-22s bare %8.1f ms   ours %8.1f ms   ratio ours/bare %.3f\n", what, b, o, b > 0 ? o / b : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    // libvlc draws from its own threads into our X windows.
    XInitThreads();
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Open-to-first-picture and open-to-playing times"));
    parser.addHelpOption();
    QCommandLineOption runsOption(QStringList { QStringLiteral("n"), QStringLiteral("runs") },
        QStringLiteral("Counted runs per side."), QStringLiteral("runs"), QStringLiteral("15"));
    QCommandLineOption appOption(QStringLiteral("app-dir"),
        QStringLiteral("Installation folder holding plugins/."), QStringLiteral("folder"),
        QStringLiteral(VT_BENCH_APP_DIR));
    parser.addOption(runsOption);
    parser.addOption(appOption);
    parser.addPositionalArgument(
        QStringLiteral("media"), QStringLiteral("Media file (default: the 1080p fixture)."));
    parser.process(app);

    const int runs = qMax(1, parser.value(runsOption).toInt());
    const QString media = parser.positionalArguments().value(0, QStringLiteral(VT_BENCH_DEFAULT_MEDIA));
    if (!QFileInfo(media).isFile()) {
        std::fprintf(stderr, "no such media file: %s (build the fixtures first)\n", qPrintable(media));
        return 2;
    }
    QTemporaryDir temp(QDir::homePath() + QStringLiteral("/.vt-bench-XXXXXX"));
    if (!temp.isValid()) {
        std::fprintf(stderr, "cannot make a private temporary folder\n");
        return 2;
    }

    VlcVideoWidget ourWidget;
    ourWidget.resize(960, 540);
    ourWidget.setWindowTitle(QStringLiteral("engine"));
    ourWidget.show();
    QWidget bareWindow;
    bareWindow.setAttribute(Qt::WA_NativeWindow);
    bareWindow.resize(960, 540);
    bareWindow.move(960, 0);
    bareWindow.setWindowTitle(QStringLiteral("bare libvlc"));
    bareWindow.show();
    spin([] { return true; });

    EnginePlayer ours(parser.value(appOption) + QStringLiteral("/plugins"), temp.path(), &ourWidget);
    BarePlayer bare(&bareWindow);
    if (!bare.isValid()) {
        std::fprintf(stderr, "libvlc did not start\n");
        return 1;
    }

    std::vector<double> bareFirst, barePlaying, bareEvent, oursFirst, oursPlaying;
    for (int i = -1; i < runs; ++i) {
        Sample b, o;
        // Alternate which side goes first.
        const bool bareFirstInRound = (i % 2) == 0;
        for (int side = 0; side < 2; ++side) {
            const bool runBare = (side == 0) == bareFirstInRound;
            const bool ok = runBare ? bare.run(media, b) : ours.run(media, o);
            if (!ok) {
                std::fprintf(stderr, "%s run %d timed out\n", runBare ? "bare" : "engine", i + 1);
                return 1;
            }
        }
        if (i < 0)
            continue; // warm-up
        bareFirst.push_back(b.firstPictureMs);
        barePlaying.push_back(b.playingMs);
        bareEvent.push_back(b.playingEventMs);
        oursFirst.push_back(o.firstPictureMs);
        oursPlaying.push_back(o.playingMs);
        std::printf("run %2d  first picture: bare %7.1f ours %7.1f   playing: bare %7.1f ours %7.1f\n", i + 1,
            b.firstPictureMs, o.firstPictureMs, b.playingMs, o.playingMs);
    }

    std::printf("\n%s, %d runs per side, medians:\n", qPrintable(QFileInfo(media).fileName()), runs);
    printRow("open to first picture", bareFirst, oursFirst);
    printRow("open to playing", barePlaying, oursPlaying);
    std::printf("(bare libvlc's own Playing event, before any picture: median %.1f ms)\n", median(bareEvent));
    return 0;
}
