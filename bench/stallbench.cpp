// GUI-thread stall benchmark: the longest time the event loop could not run
// while the engine opens a file, opens a Blu-ray folder and stops, drawing
// into its video widget in a real window as the player does.
//
//   vt_bench_stall [-n runs] [--file media] [--disc folder]
//
// A 1 ms heartbeat timer runs on the GUI thread; the longest gap between two
// beats within a scenario is its stall. A scenario runs from the command until
// the engine has reported what the window waits for (playing, the disc's
// paused start) plus a settling time, so late work on the GUI thread counts too.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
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

#include "benchconfig.h"
#include "qvlcplayer.h"
#include "vlcapi.h"
#include "vlcvideowidget.h"

// Last: Xlib defines names (Status, None) that Qt's headers use.
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

const int kTimeoutMs = 30000;
// After the awaited report: late GUI work (queued reports, the poll) counts too.
const int kSettleMs = 400;
// A stop has nothing to wait for; libvlc takes up to about a second to let go.
const int kAfterStopMs = 1500;

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The longest gap between two beats of a 1 ms timer since begin().
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { beat(); });
        m_timer.start();
    }

    void begin()
    {
        m_last = Clock::now();
        m_maxMs = 0;
    }
    double maxMs()
    {
        beat();
        return m_maxMs;
    }

private:
    void beat()
    {
        const Clock::time_point now = Clock::now();
        m_maxMs = std::max(m_maxMs, std::chrono::duration<double, std::milli>(now - m_last).count());
        m_last = now;
    }

    QTimer m_timer;
    Clock::time_point m_last = Clock::now();
    double m_maxMs = 0;
};

// Runs the event loop until done() answers true or the time is up.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = kTimeoutMs)
{
    // Wakes the loop even when nothing else happens.
    QTimer wake;
    wake.start(5);
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void runFor(int ms)
{
    QElapsedTimer t;
    t.start();
    waitUntil([&] { return t.elapsed() >= ms; }, ms + 1000);
}

// What the engine reported since the last reset.
struct Reports
{
    bool playing = false;
    bool timeMoved = false;
    bool prepared = false;
    void reset() { *this = Reports(); }
};

} // namespace

int main(int argc, char** argv)
{
    // libvlc draws from its own threads into our X windows.
    XInitThreads();
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Longest GUI-thread stall of open, open-disc and stop"));
    parser.addHelpOption();
    QCommandLineOption runsOption(QStringList { QStringLiteral("n"), QStringLiteral("runs") },
        QStringLiteral("Counted runs."), QStringLiteral("runs"), QStringLiteral("5"));
    QCommandLineOption fileOption(QStringLiteral("file"), QStringLiteral("Media file."),
        QStringLiteral("file"), QStringLiteral(VT_BENCH_DEFAULT_MEDIA));
    QCommandLineOption discOption(QStringLiteral("disc"), QStringLiteral("Blu-ray folder."),
        QStringLiteral("folder"), QStringLiteral(VT_BENCH_DEFAULT_DISC));
    QCommandLineOption appOption(QStringLiteral("app-dir"),
        QStringLiteral("Installation folder holding plugins/."), QStringLiteral("folder"),
        QStringLiteral(VT_BENCH_APP_DIR));
    parser.addOption(runsOption);
    parser.addOption(fileOption);
    parser.addOption(discOption);
    parser.addOption(appOption);
    parser.process(app);

    const int runs = qMax(1, parser.value(runsOption).toInt());
    const QString file = parser.value(fileOption);
    const QString disc = parser.value(discOption);
    if (!QFileInfo(file).isFile() || !QFileInfo(disc + QStringLiteral("/BDMV")).isDir()) {
        std::fprintf(stderr, "missing media: %s or %s (build the fixtures first)\n", qPrintable(file),
            qPrintable(disc));
        return 2;
    }
    QTemporaryDir temp(QDir::homePath() + QStringLiteral("/.vt-bench-XXXXXX"));
    if (!temp.isValid()) {
        std::fprintf(stderr, "cannot make a private temporary folder\n");
        return 2;
    }

    VlcVideoWidget video;
    video.resize(960, 540);
    video.setWindowTitle(QStringLiteral("engine"));
    video.show();
    runFor(200);

    QVlcPlayer engine(std::unique_ptr<VlcApi>(VlcApi::createLibVlc()),
        std::make_unique<BenchConfig>(parser.value(appOption) + QStringLiteral("/plugins"), temp.path()));
    engine.setVideoWidget(&video);
    Reports seen;
    QObject::connect(&engine, &QVlcPlayer::stateChanged, [&](int state) {
        if (state == QVlcPlayer::PlayState_Playing)
            seen.playing = true;
    });
    QObject::connect(&engine, &QVlcPlayer::timeChanged, [&](float t) {
        if (t > 0.2f)
            seen.timeMoved = true;
    });
    QObject::connect(&engine, &QVlcPlayer::blurayPrepareOK, [&] { seen.prepared = true; });

    StallMeter meter;
    std::map<QString, std::vector<double>> stalls;
    const QStringList order { QStringLiteral("idle (noise floor)"), QStringLiteral("open file"),
        QStringLiteral("open file over a playing one"), QStringLiteral("stop file"),
        QStringLiteral("open disc"), QStringLiteral("stop disc at its menu"),
        QStringLiteral("open disc over a playing file"), QStringLiteral("play disc from its menu"),
        QStringLiteral("stop disc playing"), QStringLiteral("stop disc while it opens"),
        QStringLiteral("open file while a disc opens"), QStringLiteral("stop file while it opens") };

    // One scenario: the command, then the loop runs until ready() and the settling time.
    const auto scenario = [&](int run, const QString& name, const std::function<void()>& command,
                              const std::function<bool()>& ready, int settleMs) {
        seen.reset();
        meter.begin();
        const Clock::time_point called = Clock::now();
        command();
        const double callMs = std::chrono::duration<double, std::milli>(Clock::now() - called).count();
        if (!waitUntil(ready)) {
            std::fprintf(stderr, "run %d, %s: timed out\n", run, qPrintable(name));
            return false;
        }
        runFor(settleMs);
        const double ms = meter.maxMs();
        if (run > 0)
            stalls[name].push_back(ms);
        std::printf("run %2d  %-30s stall %8.1f ms   (the call itself %7.1f ms)\n", run, qPrintable(name), ms,
            callMs);
        std::fflush(stdout);
        return true;
    };
    const auto nothing = [] {};
    const auto always = [] { return true; };
    const auto playing = [&] { return seen.playing && seen.timeMoved; };

    // Run 0 warms libvlc's caches up and is not counted.
    for (int run = 0; run <= runs; ++run) {
        const bool ok = scenario(run, order.at(0), nothing, always, kAfterStopMs)
            && scenario(
                run, order.at(1), [&] { engine.openFile(file); }, playing, kSettleMs)
            && scenario(
                run, order.at(2), [&] { engine.openFile(file); }, playing, kSettleMs)
            && scenario(
                run, order.at(3), [&] { engine.stop(); }, always, kAfterStopMs)
            && scenario(
                run, order.at(4), [&] { engine.openBD(disc); }, [&] { return seen.prepared; }, kSettleMs)
            && scenario(
                run, order.at(5), [&] { engine.stop(); }, always, kAfterStopMs)
            && scenario(
                run, order.at(1), [&] { engine.openFile(file); }, playing, kSettleMs)
            && scenario(
                run, order.at(6), [&] { engine.openBD(disc); }, [&] { return seen.prepared; }, kSettleMs)
            && scenario(
                run, order.at(7), [&] { engine.play(); }, playing, kSettleMs)
            && scenario(
                run, order.at(8), [&] { engine.stop(); }, always, kAfterStopMs)
            && scenario(
                run, order.at(9),
                [&] {
                    engine.openBD(disc);
                    engine.stop();
                },
                always, kAfterStopMs)
            && scenario(
                run, order.at(10),
                [&] {
                    engine.openBD(disc);
                    engine.openFile(file);
                },
                playing, kSettleMs)
            && scenario(
                run, order.at(11),
                [&] {
                    engine.openFile(file);
                    engine.stop();
                },
                always, kAfterStopMs)
            && scenario(
                run, order.at(3), [&] { engine.stop(); }, always, kAfterStopMs);
        if (!ok)
            return 1;
    }

    std::printf("\nlongest GUI-thread stall, %d runs (median of the runs / worst run):\n", runs);
    for (const QString& name : order) {
        const std::vector<double>& v = stalls[name];
        std::printf("%-30s %8.1f ms / %8.1f ms\n", qPrintable(name), median(v),
            v.empty() ? -1.0 : *std::max_element(v.begin(), v.end()));
    }
    return 0;
}
