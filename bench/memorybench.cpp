// Memory benchmark: the player's memory and CPU while it plays and over an
// evening of opening files, against bare libvlc.
//
//   1. playing: a 1080p file played for 20 s by the player's window and
//      engine (from the installation folder, the malloc arenas capped as the
//      host program caps them) and by bare libvlc (vt_bench_barevlc: no Qt,
//      a plain X window), each in a fresh process, the runs interleaved:
//      the peak resident size and the CPU time of those 20 s; VLC's own
//      program beside them when it is installed;
//   2. cycles: the player opening the file to its first picture and stopping
//      it 200 times in one process: the resident size after 1, 50 and 200.
//
//   vt_bench_memory [-n runs] [--seconds 20] [--cycles 200] [--media file]
//                   [--uncapped] [--bare-cycles] [--deinterlace mode]
//
// Without --media it makes its 1080p file with ffmpeg in its own private
// temporary folder. --uncapped runs the player without the arena cap (as it
// ran before the host program capped them), --bare-cycles runs the cycles
// with bare libvlc too. It needs an X display
// (xvfb-run -a -s "-ac -screen 0 1920x1080x24 -nolisten tcp"; -ac lets VLC's
// program, run as another user, in).
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "benchsupport.h"
#include "installedplayer.h"
#include "mainwindow.h"
#include "mainwindowbase.h"
#include "mallocarenas.h"
#include "memorysample.h"
#include "otheruser.h"
#include "qvlcplayer.h"
#include "uxapplicationdir.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"

// Last: Xlib defines names (Status, None) that Qt's headers use.
#include <X11/Xlib.h>

namespace {

const int kTimeoutMs = 30000;

// Runs the event loop until done() holds, looking every nCheckMs; the loop
// sleeps in between, so the wait itself costs no CPU worth counting.
bool waitFor(const std::function<bool()>& done, int nTimeoutMs = kTimeoutMs, int nCheckMs = 1)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(nCheckMs);
    QTimer::singleShot(nTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// ---- The player's side, in a child process of its own. ----

int runPlayerChild(const QString& strMode, const QString& strMedia, int nCount)
{
    const QString strAppDir = QStringLiteral(VT_BENCH_APP_DIR);
    startInstalledFramework(strAppDir);
    // The mode the main window reads when it is built, as a user's choice would be.
    const QString strDeinterlace = qEnvironmentVariable("VT_BENCH_DEINTERLACE");
    if (!strDeinterlace.isEmpty())
        UxSettings::instance()->setApplicationParam(
            QStringLiteral("Preview/DeinterlaceMode"), strDeinterlace);

    MainWindowBase window(nullptr);
    window.loadDefaultWindowPos(0, 0);
    window.show();
    waitFor([&window] { return window.isVisible(); });
    MainWindow* client = window.client();
    QVlcPlayer* player = client->getVlcPlayer();
    bool bPicture = false;
    QObject::connect(player, &QVlcPlayer::voutEstablished, [&bPicture] { bPicture = true; });
    const auto open = [&] {
        bPicture = false;
        client->openFileByName(strMedia);
        return waitFor([&bPicture] { return bPicture; });
    };

    int nResult = 0;
    if (strMode == QLatin1String("play")) {
        if (!open())
            return 5;
        std::printf("picture\n");
        std::fflush(stdout);
        const double cpuStart = MemorySample::cpuSeconds();
        QElapsedTimer t;
        t.start();
        waitFor([&t, nCount] { return t.elapsed() >= nCount * 1000; }, nCount * 1000 + kTimeoutMs, 100);
        std::printf("result %ld %.3f\n", MemorySample::peakKiB(), MemorySample::cpuSeconds() - cpuStart);
    } else {
        for (int i = 1; i <= nCount && nResult == 0; ++i) {
            if (!open())
                nResult = 5;
            QMetaObject::invokeMethod(client, "onBtnStopClicked");
            if (!waitFor([player] { return player->state() == QVlcPlayer::PlayState_Stopped; }))
                nResult = 6;
            std::printf("cycle %d %ld\n", i, MemorySample::residentKiB());
            std::fflush(stdout);
        }
    }
    std::fflush(stdout);
    // The process ends here; tearing the player down would only add time.
    std::_Exit(nResult);
}

// ---- The benchmark itself. ----

struct Lines
{
    bool bOk = false;
    std::vector<QByteArray> list;
};

// Runs a program to its end and gives its output lines.
Lines runToEnd(const QString& strProgram, const QStringList& arguments, int nTimeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(strProgram, arguments);
    Lines lines;
    lines.bOk = process.waitForFinished(nTimeoutMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!lines.bOk)
        process.kill();
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        lines.list.push_back(line.trimmed());
    return lines;
}

struct Sample
{
    double dPeakMiB = -1;
    double dCpuSeconds = -1;
};

bool parseResult(const Lines& lines, Sample& sample)
{
    for (const QByteArray& line : lines.list) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == "result") {
            sample.dPeakMiB = parts[1].toDouble() / 1024.0;
            sample.dCpuSeconds = parts[2].toDouble();
            return lines.bOk;
        }
    }
    return false;
}

// CPU seconds of a process so far, from /proc/<pid>/stat.
double processCpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which is in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// VLC's own program playing the file: sampled from outside, the CPU from
// two seconds after its start (its window and first picture are up by then)
// to nSeconds later, and its peak resident size at that moment.
bool sampleVlc(const QString& strMedia, int nSeconds, Sample& sample)
{
    OtherUserProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral("vlc"),
        { QStringLiteral("-I"), QStringLiteral("qt"), QStringLiteral("--no-qt-privacy-ask"), strMedia });
    if (!process.waitForStarted(kTimeoutMs))
        return false;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double cpuStart = processCpuSeconds(process.processId());
    std::this_thread::sleep_for(std::chrono::seconds(nSeconds));
    const double cpuEnd = processCpuSeconds(process.processId());
    const long peak = MemorySample::statusKiB(
        QStringLiteral("/proc/%1/status").arg(process.processId()).toLatin1().constData(), "VmHWM");
    process.terminate();
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished(kTimeoutMs);
    }
    if (cpuStart < 0 || cpuEnd < 0 || peak < 0)
        return false;
    sample.dPeakMiB = double(peak) / 1024.0;
    sample.dCpuSeconds = cpuEnd - cpuStart;
    return true;
}

bool makeMedia(const QString& strFile, int nSeconds)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "no ffmpeg to make the 1080p file with\n");
        return false;
    }
    const QString strDuration = QString::number(nSeconds);
    const QStringList arguments { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
        QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("testsrc2=size=1920x1080:rate=25:duration=") + strDuration, QStringLiteral("-f"),
        QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:duration=") + strDuration, QStringLiteral("-c:v"),
        QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
        QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-g"), QStringLiteral("25"),
        QStringLiteral("-b:v"), QStringLiteral("6M"), QStringLiteral("-c:a"), QStringLiteral("aac"),
        QStringLiteral("-b:a"), QStringLiteral("128k"), QStringLiteral("-movflags"),
        QStringLiteral("+faststart"), strFile };
    std::printf("making a %d s 1080p file with ffmpeg...\n", nSeconds);
    std::fflush(stdout);
    return runToEnd(ffmpeg, arguments, 600000).bOk && QFileInfo(strFile).size() > 0;
}

double medianOf(const std::vector<Sample>& samples, double Sample::*field)
{
    std::vector<double> values;
    for (const Sample& sample : samples)
        values.push_back(sample.*field);
    return Bench::median(values);
}

void printCycles(const char* name, const Lines& lines)
{
    std::map<int, double> rss;
    for (const QByteArray& line : lines.list) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == "cycle")
            rss[parts[1].toInt()] = parts[2].toDouble() / 1024.0;
    }
    if (rss.empty()) {
        std::printf("%-28s no cycle finished\n", name);
        return;
    }
    std::printf("%-28s", name);
    for (int n : { 1, 50, 200 }) {
        if (rss.count(n))
            std::printf("  after %3d: %7.1f MiB", n, rss[n]);
    }
    const int last = rss.rbegin()->first;
    const double growth = rss.rbegin()->second - rss.begin()->second;
    std::printf("  growth 1 to %d: %+.1f MiB (goal: within 200 MB: %s)%s\n", last, growth,
        growth * 1.048576 <= 200 ? "met" : "missed", lines.bOk ? "" : "  [ended early]");
}

} // namespace

int main(int argc, char** argv)
{
    // The player's child caps the arenas as the host program does, before
    // any thread starts.
    const bool bChild = argc > 1 && qstrcmp(argv[1], "--child") == 0;
    bool bUncapped = false;
    for (int i = 1; i < argc; ++i)
        bUncapped = bUncapped || qstrcmp(argv[i], "--uncapped-child") == 0;
    if (bChild) {
        if (!bUncapped)
            capMallocArenas();
        XInitThreads();
        QApplication app(argc, argv);
        if (argc < 5)
            return 2;
        return runPlayerChild(
            QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    }

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The player's memory and CPU against bare libvlc"));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringList { QStringLiteral("n"), QStringLiteral("runs") },
        QStringLiteral("Counted playing runs per side."), QStringLiteral("runs"), QStringLiteral("3"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Seconds of playing."),
        QStringLiteral("seconds"), QStringLiteral("20"));
    const QCommandLineOption cyclesOption(QStringLiteral("cycles"), QStringLiteral("Open/stop cycles."),
        QStringLiteral("count"), QStringLiteral("200"));
    const QCommandLineOption mediaOption(
        QStringLiteral("media"), QStringLiteral("A 1080p media file to use."), QStringLiteral("file"));
    const QCommandLineOption uncappedOption(
        QStringLiteral("uncapped"), QStringLiteral("Run the player without the arena cap."));
    const QCommandLineOption bareCyclesOption(
        QStringLiteral("bare-cycles"), QStringLiteral("Also cycle bare libvlc."));
    const QCommandLineOption deinterlaceOption(QStringLiteral("deinterlace"),
        QStringLiteral(
            "The player's deinterlace mode (\"disable\", \"blend\", ...); default: the product's."),
        QStringLiteral("mode"));
    parser.addOptions({ runsOption, secondsOption, cyclesOption, mediaOption, uncappedOption,
        bareCyclesOption, deinterlaceOption });
    parser.process(app);
    const int nRuns = qMax(1, parser.value(runsOption).toInt());
    const int nSeconds = qMax(1, parser.value(secondsOption).toInt());
    const int nCycles = qMax(0, parser.value(cyclesOption).toInt());
    // The player's children read it.
    if (parser.isSet(deinterlaceOption))
        qputenv("VT_BENCH_DEINTERLACE", parser.value(deinterlaceOption).toUtf8());

    const std::unique_ptr<QTemporaryDir> temp = Bench::makeTempDir();
    if (!temp)
        return 2;
    // The players store their settings and caches in the private folder.
    for (const char* sub : { "config", "cache", "data", "runtime" })
        QDir().mkpath(temp->path() + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(temp->path() + QStringLiteral("/runtime"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(temp->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(temp->path() + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(temp->path() + QStringLiteral("/cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(temp->path() + QStringLiteral("/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(temp->path() + QStringLiteral("/runtime")));

    QString strMedia = parser.value(mediaOption);
    if (strMedia.isEmpty()) {
        strMedia = temp->path() + QStringLiteral("/hd1080.mp4");
        if (!makeMedia(strMedia, nSeconds + 10))
            return 2;
    }
    strMedia = QFileInfo(strMedia).absoluteFilePath();
    // VLC's program runs as another user when this runs as root, and cannot
    // enter the private folder then: it gets a copy in a folder of its own.
    QString strVlcMedia;
    std::unique_ptr<QTemporaryDir> vlcDir;
    if (OtherUserProcess::exists(QStringLiteral("vlc"))) {
        if (geteuid() != 0) {
            strVlcMedia = strMedia;
        } else {
            vlcDir
                = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vt-bench-vlc-XXXXXX"));
            const QString strCopy = vlcDir->path() + QStringLiteral("/hd1080.mp4");
            const passwd* user = getpwnam("nobody");
            if (vlcDir->isValid() && user && QFile::copy(strMedia, strCopy)
                && chown(QFile::encodeName(vlcDir->path()).constData(), user->pw_uid, user->pw_gid) == 0)
                strVlcMedia = strCopy;
        }
    }
    const bool bWithVlc = !strVlcMedia.isEmpty();

    const QString strSelf = QCoreApplication::applicationFilePath();
    const QString strBare = QStringLiteral(VT_BENCH_BARE_VLC);
    const QString strCount = QString::number(nSeconds);
    const auto childArguments = [&](const QString& strMode, const QString& strNumber) {
        QStringList arguments { QStringLiteral("--child"), strMode, strMedia, strNumber };
        if (parser.isSet(uncappedOption))
            arguments << QStringLiteral("--uncapped-child");
        return arguments;
    };

    // 1. Playing.
    std::vector<Sample> bare, ours, vlc;
    for (int i = 0; i < nRuns; ++i) {
        Sample b, o, v;
        for (int side = 0; side < 2; ++side) {
            const bool bBareNow = (side == 0) == (i % 2 == 0);
            const bool ok = bBareNow
                ? parseResult(runToEnd(strBare, { QStringLiteral("play"), strMedia, strCount }, 120000), b)
                : parseResult(runToEnd(strSelf, childArguments(QStringLiteral("play"), strCount), 120000), o);
            if (!ok) {
                std::fprintf(stderr, "playing: %s run %d failed\n", bBareNow ? "bare" : "player", i + 1);
                return 1;
            }
        }
        if (bWithVlc && !sampleVlc(strVlcMedia, nSeconds, v))
            std::fprintf(stderr, "playing: VLC's program run %d failed\n", i + 1);
        bare.push_back(b);
        ours.push_back(o);
        if (v.dPeakMiB >= 0)
            vlc.push_back(v);
        std::printf("play  run %d  bare %6.1f MiB %5.2f s   ours %6.1f MiB %5.2f s", i + 1, b.dPeakMiB,
            b.dCpuSeconds, o.dPeakMiB, o.dCpuSeconds);
        if (v.dPeakMiB >= 0)
            std::printf("   VLC %6.1f MiB %5.2f s", v.dPeakMiB, v.dCpuSeconds);
        std::printf("\n");
        std::fflush(stdout);
    }

    // 2. Open/stop cycles.
    Lines cycles, bareCycles;
    if (nCycles > 0) {
        const QString strCycles = QString::number(nCycles);
        const int nTimeoutMs = nCycles * 10000 + 60000;
        cycles = runToEnd(strSelf, childArguments(QStringLiteral("cycles"), strCycles), nTimeoutMs);
        if (parser.isSet(bareCyclesOption))
            bareCycles = runToEnd(strBare, { QStringLiteral("cycles"), strMedia, strCycles }, nTimeoutMs);
    }

    std::printf("\n%d runs per side of %d s playing %s, medians:\n", nRuns, nSeconds,
        qPrintable(QFileInfo(strMedia).fileName()));
    const double bPeak = medianOf(bare, &Sample::dPeakMiB);
    const double oPeak = medianOf(ours, &Sample::dPeakMiB);
    const double bCpu = medianOf(bare, &Sample::dCpuSeconds);
    const double oCpu = medianOf(ours, &Sample::dCpuSeconds);
    std::printf("peak resident size  bare %7.1f MiB   ours %7.1f MiB   ours - bare %+7.1f MiB\n", bPeak,
        oPeak, oPeak - bPeak);
    std::printf("CPU time            bare %7.2f s     ours %7.2f s     ratio %.3f\n", bCpu, oCpu,
        bCpu > 0 ? oCpu / bCpu : 0.0);
    if (!vlc.empty()) {
        const double vPeak = medianOf(vlc, &Sample::dPeakMiB);
        std::printf("VLC's own program   peak %7.1f MiB   CPU %7.2f s   ours - VLC %+7.1f MiB (goal: 0 or "
                    "less: %s)\n",
            vPeak, medianOf(vlc, &Sample::dCpuSeconds), oPeak - vPeak, oPeak <= vPeak ? "met" : "missed");
    }
    if (nCycles > 0) {
        std::printf("\nresident size over %d open/stop cycles:\n", nCycles);
        printCycles(parser.isSet(uncappedOption) ? "ours without the arena cap" : "ours", cycles);
        if (parser.isSet(bareCyclesOption))
            printCycles("bare libvlc", bareCycles);
    }
    return 0;
}
