// Player benchmark: the player against bare programs doing the same, in one
// invocation, the runs of each group interleaved (the order turning, one
// warm-up round not counted):
//
//   1. start: the host program from the installation folder until its main
//      window is mapped, against a bare Qt program mapping an empty
//      QMainWindow, and against VLC's own Qt program (when it is installed)
//      mapping its window;
//   2. a file opened through the player's open flow in its own window until
//      the first picture, against bare libvlc playing it into a plain X
//      window of the video area's size, once as it comes and once with the
//      player's deinterlacing;
//   3. the Blu-ray folder opened until the disc's menu is shown, against bare
//      libvlc's first picture of the same folder through the plug-in.
//
//   vt_bench_player [-n runs] [--media file] [--disc folder]
//
// It needs an X display without a window manager (xvfb-run), where a
// window's mapping is seen directly on the root window. Everything the
// player stores goes to a private temporary home.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <poll.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <vlc/vlc.h>

#include "framework.h"
#include "installedplayer.h"
#include "otheruser.h"
#include "mainwindow.h"
#include "mainwindowbase.h"
#include "qbluraymenu.h"
#include "qvlcplayer.h"
#include "uxapplicationdir.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "vlcvideowidget.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kTimeoutMs = 30000;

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

// The engine stops libvlc on a thread of its own after it reports the stop;
// each run waits this long afterwards, so that the next one starts from a
// player at rest on both sides.
constexpr int kSettleMs = 1500;

bool spin(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > kTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

void settle()
{
    QElapsedTimer t;
    t.start();
    spin([&t] { return t.elapsed() >= kSettleMs; });
}

// Sees top-level windows being mapped on the display, on a connection of
// its own, and tells when one with the given title comes up.
class MapWatcher
{
public:
    MapWatcher()
        : m_display(XOpenDisplay(nullptr))
    {
        if (m_display)
            XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    }
    ~MapWatcher()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    bool isValid() const { return m_display != nullptr; }

    void drain()
    {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    // Waits for the mapping of a window titled title while alive() holds;
    // the moment it was read from the server.
    bool waitForMap(const QByteArray& title, Clock::time_point& at, const std::function<bool()>& alive)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < kTimeoutMs && alive()) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type != MapNotify)
                    continue;
                const Clock::time_point now = Clock::now();
                if (titleOf(event.xmap.window) == title) {
                    at = now;
                    return true;
                }
            }
            pollfd fd { ConnectionNumber(m_display), POLLIN, 0 };
            poll(&fd, 1, 1);
        }
        return false;
    }

private:
    QByteArray titleOf(Window window)
    {
        char* name = nullptr;
        QByteArray title;
        if (XFetchName(m_display, window, &name) && name)
            title = name;
        if (name)
            XFree(name);
        return title;
    }

    Display* m_display = nullptr;
};

// One program of the start comparison.
struct StartProgram
{
    const char* name;
    QString program;
    QStringList arguments;
    QByteArray title;
    // Run as another user when this benchmark runs as root.
    bool bOtherUser = false;
    std::vector<double> ms;
};

// Starts a program and waits until its window is mapped; the program is
// ended afterwards.
bool timeStart(MapWatcher& watcher, const StartProgram& start, double& ms)
{
    watcher.drain();
    std::unique_ptr<QProcess> process
        = start.bOtherUser ? std::make_unique<OtherUserProcess>() : std::make_unique<QProcess>();
    process->setProgram(start.program);
    process->setArguments(start.arguments);
    if (!start.bOtherUser)
        process->setWorkingDirectory(QFileInfo(start.program).path());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    const Clock::time_point begin = Clock::now();
    process->start();
    Clock::time_point mapped;
    const bool ok = process->waitForStarted(kTimeoutMs)
        && watcher.waitForMap(
            start.title, mapped, [&process] { return process->state() != QProcess::NotRunning; });
    if (ok)
        ms = msSince(begin, mapped);
    process->terminate();
    if (!process->waitForFinished(kTimeoutMs)) {
        process->kill();
        process->waitForFinished(kTimeoutMs);
    }
    return ok;
}

// Starts the programs in turn, the order turning each round, the first
// round a warm-up; a program whose window does not come up is left out of
// the later rounds.
void timeStarts(MapWatcher& watcher, int runs, std::vector<StartProgram>& programs)
{
    std::vector<bool> failed(programs.size(), false);
    for (int i = -1; i < runs; ++i) {
        std::printf("start  run %2d ", i + 1);
        std::vector<double> round(programs.size(), -1);
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t which = (k + size_t(i + 1)) % programs.size();
            if (failed[which])
                continue;
            if (!timeStart(watcher, programs[which], round[which])) {
                std::fprintf(stderr, "start: %s did not map its window\n", programs[which].name);
                failed[which] = true;
            }
        }
        for (size_t k = 0; k < programs.size(); ++k) {
            std::printf(" %s %7.1f ms ", programs[k].name, round[k]);
            if (i >= 0 && round[k] >= 0)
                programs[k].ms.push_back(round[k]);
        }
        std::printf("%s\n", i < 0 ? "(warm-up)" : "");
        std::fflush(stdout);
    }
}

// Bare libvlc: one instance and player, the video into a native window; the
// first picture is its Vout event.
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
        libvlc_event_attach(
            libvlc_media_player_event_manager(m_mp), libvlc_MediaPlayerVout, &BarePlayer::onVout, this);
    }
    ~BarePlayer()
    {
        if (m_mp) {
            libvlc_event_detach(
                libvlc_media_player_event_manager(m_mp), libvlc_MediaPlayerVout, &BarePlayer::onVout, this);
            libvlc_media_player_stop(m_mp);
            libvlc_media_player_release(m_mp);
        }
        if (m_vlc)
            libvlc_release(m_vlc);
    }
    BarePlayer(const BarePlayer&) = delete;
    BarePlayer& operator=(const BarePlayer&) = delete;

    bool isValid() const { return m_mp != nullptr; }

    // With a deinterlace mode, libvlc deinterlaces as the player does.
    bool run(const QByteArray& location, double& ms, const QByteArray& deinterlace = QByteArray())
    {
        m_vout = false;
        const Clock::time_point start = Clock::now();
        libvlc_media_t* media = libvlc_media_new_location(m_vlc, location.constData());
        libvlc_media_player_set_media(m_mp, media);
        libvlc_media_release(media);
        libvlc_media_player_set_xwindow(m_mp, m_xid);
        libvlc_video_set_deinterlace(m_mp, deinterlace.isEmpty() ? nullptr : deinterlace.constData());
        libvlc_media_player_play(m_mp);
        const bool ok = spin([this] { return m_vout.load(); });
        if (ok)
            ms = msSince(start, m_voutAt);
        libvlc_media_player_stop(m_mp);
        settle();
        return ok;
    }

private:
    static void onVout(const libvlc_event_t* event, void* self)
    {
        auto* p = static_cast<BarePlayer*>(self);
        if (event->u.media_player_vout.new_count > 0 && !p->m_vout) {
            p->m_voutAt = Clock::now();
            p->m_vout = true;
        }
    }

    libvlc_instance_t* m_vlc = nullptr;
    libvlc_media_player_t* m_mp = nullptr;
    uint32_t m_xid = 0;
    Clock::time_point m_voutAt;
    std::atomic<bool> m_vout { false };
};

// The player's own window with its engine, opened through its open flow:
// the first picture is the engine's report of its video output, the menu
// the moment the disc's menu is shown.
class PlayerWindow : public QObject
{
public:
    PlayerWindow()
    {
        m_window = std::make_unique<MainWindowBase>(nullptr);
        m_window->loadDefaultWindowPos(0, 0);
        m_window->move(0, 0);
        m_window->show();
        spin([this] { return m_window->isVisible(); });
        QVlcPlayer* player = m_window->client()->getVlcPlayer();
        QObject::connect(player, &QVlcPlayer::voutEstablished, this, [this] {
            if (!m_bVout) {
                m_voutAt = Clock::now();
                m_bVout = true;
            }
        });
        m_window->client()->bluRayMenu()->installEventFilter(this);
    }

    // The engine's deinterlace mode; empty while deinterlacing is off.
    QByteArray deinterlaceMode() const
    {
        bool bEnabled = false;
        QString strMode;
        m_window->client()->getVlcPlayer()->getDeinterlace(bEnabled, strMode);
        return bEnabled ? strMode.toLatin1() : QByteArray();
    }

    QSize videoSize() const { return m_window->client()->findChild<VlcVideoWidget*>()->size(); }

    bool openFile(const QString& strPath, double& ms)
    {
        return run(
            strPath, [this] { return m_bVout; }, m_voutAt, ms);
    }
    bool openDisc(const QString& strRoot, double& ms)
    {
        const bool ok = run(
            strRoot, [this] { return m_bMenu && m_bVout; }, m_menuAt, ms);
        if (ok)
            m_listDiscPictureMs.push_back(msSince(m_start, m_voutAt));
        return ok;
    }
    // Our first picture of each disc run, for comparison with the menu.
    const std::vector<double>& discPictureMs() const { return m_listDiscPictureMs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !m_bMenu) {
            m_menuAt = Clock::now();
            m_bMenu = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool run(
        const QString& strPath, const std::function<bool()>& done, const Clock::time_point& at, double& ms)
    {
        m_bVout = false;
        m_bMenu = false;
        m_start = Clock::now();
        m_window->client()->openFileByName(strPath);
        const bool ok = spin(done);
        if (ok)
            ms = msSince(m_start, at);
        else
            std::fprintf(stderr, "no %s in time (engine state %d)\n", m_bVout ? "menu" : "picture",
                m_window->client()->getVlcPlayer()->state());
        QMetaObject::invokeMethod(m_window->client(), "onBtnStopClicked");
        QVlcPlayer* player = m_window->client()->getVlcPlayer();
        spin([player] { return player->state() == QVlcPlayer::PlayState_Stopped; });
        settle();
        return ok;
    }

    std::unique_ptr<MainWindowBase> m_window;
    Clock::time_point m_start;
    Clock::time_point m_voutAt;
    Clock::time_point m_menuAt;
    bool m_bVout = false;
    bool m_bMenu = false;
    std::vector<double> m_listDiscPictureMs;
};

void printVersus(const char* what, const char* other, const std::vector<double>& bare,
    const std::vector<double>& ours, double target)
{
    const double b = median(bare);
    const double o = median(ours);
    const double ratio = b > 0 ? o / b : 0.0;
    std::printf("%-30s %-4s %8.1f ms   ours %8.1f ms   ratio %.3f", what, other, b, o, ratio);
    if (target > 0)
        std::printf("   (target %.2f: %s)", target, ratio <= target ? "met" : "missed");
    std::printf("\n");
}

void printRow(
    const char* what, const std::vector<double>& bare, const std::vector<double>& ours, double target)
{
    printVersus(what, "bare", bare, ours, target);
}

// Runs bare and ours alternately, the first pair a warm-up.
bool interleave(int runs, const char* name, const std::function<bool(double&)>& bare,
    const std::function<bool(double&)>& ours, std::vector<double>& bareMs, std::vector<double>& oursMs)
{
    for (int i = -1; i < runs; ++i) {
        double b = -1;
        double o = -1;
        const bool bareFirst = (i % 2) == 0;
        for (int side = 0; side < 2; ++side) {
            const bool runBare = (side == 0) == bareFirst;
            if (!(runBare ? bare(b) : ours(o))) {
                std::fprintf(stderr, "%s: %s run %d failed\n", name, runBare ? "bare" : "player", i + 1);
                return false;
            }
        }
        if (i < 0)
            continue;
        bareMs.push_back(b);
        oursMs.push_back(o);
        std::printf("%-6s run %2d  bare %8.1f ms  ours %8.1f ms\n", name, i + 1, b, o);
        std::fflush(stdout);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Everything the player and libvlc store goes to a private home, and
    // the started programs inherit it.
    QTemporaryDir home(QDir::homePath() + QStringLiteral("/.vt-bench-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot make a private temporary folder\n");
        return 2;
    }
    for (const char* sub : { "config", "cache", "data", "runtime" })
        QDir().mkpath(home.path() + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/runtime")));

    XInitThreads();
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The player against bare programs doing the same"));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringList { QStringLiteral("n"), QStringLiteral("runs") },
        QStringLiteral("Counted runs per side."), QStringLiteral("runs"), QStringLiteral("11"));
    const QCommandLineOption mediaOption(QStringLiteral("media"), QStringLiteral("A 1080p media file."),
        QStringLiteral("file"), QStringLiteral(VT_BENCH_DEFAULT_MEDIA));
    const QCommandLineOption discOption(QStringLiteral("disc"), QStringLiteral("A Blu-ray folder."),
        QStringLiteral("folder"), QStringLiteral(VT_BENCH_DEFAULT_DISC));
    const QCommandLineOption deinterlaceOption(QStringLiteral("deinterlace"),
        QStringLiteral(
            "The player's deinterlace mode (\"disable\", \"blend\", ...); default: the product's."),
        QStringLiteral("mode"));
    parser.addOptions({ runsOption, mediaOption, discOption, deinterlaceOption });
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const QString strMedia = QFileInfo(parser.value(mediaOption)).absoluteFilePath();
    const QString strDisc = QDir::cleanPath(QFileInfo(parser.value(discOption)).absoluteFilePath());
    const QString strAppDir = QStringLiteral(VT_BENCH_APP_DIR);
    if (!QFileInfo(strMedia).isFile() || !QFileInfo(strDisc + QStringLiteral("/BDMV")).isDir()) {
        std::fprintf(stderr, "no media file %s or Blu-ray folder %s (build the fixtures first)\n",
            qPrintable(strMedia), qPrintable(strDisc));
        return 2;
    }

    MapWatcher watcher;
    if (!watcher.isValid()) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    // 1. Start to the main window mapped.
    std::vector<StartProgram> starts {
        { "bare", QStringLiteral(VT_BENCH_BARE_WINDOW), {}, "vt-bench-bare-window", false, {} },
        { "ours", strAppDir + QStringLiteral("/vantor"), { QStringLiteral("-l"), QStringLiteral("en") },
            "Vantor Blu-ray Player", false, {} },
    };
    if (OtherUserProcess::exists(QStringLiteral("vlc")))
        starts.push_back({ "VLC", QStringLiteral("vlc"),
            { QStringLiteral("-I"), QStringLiteral("qt"), QStringLiteral("--no-qt-privacy-ask") },
            "VLC media player", true, {} });
    timeStarts(watcher, runs, starts);
    if (starts[0].ms.empty() || starts[1].ms.empty())
        return 1;

    // 2 and 3 in this process: the player's window from the installation
    // folder, beside a plain window of its video area's size for libvlc.
    startInstalledFramework(strAppDir);
    // The mode the main window reads when it is built, as a user's choice would be.
    if (parser.isSet(deinterlaceOption))
        UxSettings::instance()->setApplicationParam(
            QStringLiteral("Preview/DeinterlaceMode"), parser.value(deinterlaceOption));
    const QString strDeinterlace = UxSettings::instance()
                                       ->applicationParam(QStringLiteral("Preview/DeinterlaceMode"),
                                           QStringLiteral("the product's default"))
                                       .toString();
    std::vector<double> discPictureOurs;
    std::vector<double> fileBare, fileOurs, discBare, discOurs, fileBareAlike, fileOursAlike;
    QByteArray deinterlaceMode;
    {
        PlayerWindow player;
        QWidget bareWindow;
        bareWindow.setAttribute(Qt::WA_NativeWindow);
        bareWindow.resize(player.videoSize());
        bareWindow.move(1920 - bareWindow.width(), 1080 - bareWindow.height());
        bareWindow.setWindowTitle(QStringLiteral("bare libvlc"));
        bareWindow.show();
        spin([&] { return bareWindow.isVisible(); });
        BarePlayer bare(&bareWindow);
        if (!bare.isValid()) {
            std::fprintf(stderr, "libvlc did not start\n");
            return 1;
        }
        const QByteArray fileLocation = QUrl::fromLocalFile(strMedia).toEncoded();
        const QByteArray discLocation = "rvbd:///" + QUrl::toPercentEncoding(strDisc + QLatin1Char('/'), "/");
        deinterlaceMode = player.deinterlaceMode();
        const bool ok = interleave(
                            runs, "file", [&](double& ms) { return bare.run(fileLocation, ms); },
                            [&](double& ms) { return player.openFile(strMedia, ms); }, fileBare, fileOurs)
            && (deinterlaceMode.isEmpty()
                || interleave(
                    runs, "file=", [&](double& ms) { return bare.run(fileLocation, ms, deinterlaceMode); },
                    [&](double& ms) { return player.openFile(strMedia, ms); }, fileBareAlike, fileOursAlike))
            && interleave(
                runs, "disc", [&](double& ms) { return bare.run(discLocation, ms); },
                [&](double& ms) { return player.openDisc(strDisc, ms); }, discBare, discOurs);
        if (!ok)
            return 1;
        std::printf("(video area %dx%d, deinterlacing: %s)\n", player.videoSize().width(),
            player.videoSize().height(), qPrintable(strDeinterlace));
        // Without the warm-up run.
        discPictureOurs.assign(player.discPictureMs().begin() + 1, player.discPictureMs().end());
    }
    Framework::uninit();

    std::printf("\n%d runs per side, medians:\n", runs);
    printRow("start to main window mapped", starts[0].ms, starts[1].ms, 0);
    for (size_t k = 2; k < starts.size(); ++k) {
        const QString strWhat = QStringLiteral("start against %1").arg(QLatin1String(starts[k].name));
        if (starts[k].ms.empty())
            std::printf("%-30s no window came up\n", qPrintable(strWhat));
        else
            printVersus(qPrintable(strWhat), starts[k].name, starts[k].ms, starts[1].ms, k == 2 ? 1.0 : 0);
    }
    printRow(qPrintable(QFileInfo(strMedia).fileName() + QStringLiteral(" to first picture")), fileBare,
        fileOurs, 1.05);
    if (!deinterlaceMode.isEmpty())
        printRow(qPrintable(QStringLiteral("  both deinterlacing (%1)").arg(QLatin1String(deinterlaceMode))),
            fileBareAlike, fileOursAlike, 1.05);
    printRow("Blu-ray folder to menu shown", discBare, discOurs, 1.2);
    printRow("Blu-ray folder to first picture", discBare, discPictureOurs, 0);
    return 0;
}
