// The bare side of the memory benchmark: libvlc alone, no Qt, playing a file
// into a plain X window of the player's video area's size.
//
//   vt_bench_barevlc play <file> <seconds>   plays; prints "picture", then,
//                                            that many seconds later,
//                                            "result <peak KiB> <CPU s>"
//   vt_bench_barevlc cycles <file> <count>   opens and stops the file count
//                                            times; prints "cycle <n> <KiB>"
//
// The protocol is the one the player's side of vt_bench_memory prints.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <vlc/vlc.h>
#include <X11/Xlib.h>

#include "memorysample.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> g_bPicture { false };

void onVout(const libvlc_event_t* event, void* /*data*/)
{
    if (event->u.media_player_vout.new_count > 0)
        g_bPicture = true;
}

bool waitForPicture()
{
    const Clock::time_point end = Clock::now() + std::chrono::seconds(30);
    while (!g_bPicture) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const std::string mode = argv[1];
    const std::string location = std::string("file://") + argv[2];
    const int count = std::atoi(argv[3]);

    XInitThreads();
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 3;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1040, 530, 0, 0,
        BlackPixel(display, DefaultScreen(display)));
    XMapWindow(display, window);
    XFlush(display);

    const char* args[] = { "--ignore-config", "--verbose=-1" };
    libvlc_instance_t* vlc = libvlc_new(2, args);
    if (!vlc)
        return 4;
    libvlc_media_player_t* player = libvlc_media_player_new(vlc);
    libvlc_event_attach(libvlc_media_player_event_manager(player), libvlc_MediaPlayerVout, &onVout, nullptr);
    libvlc_media_player_set_xwindow(player, uint32_t(window));

    const auto open = [&] {
        g_bPicture = false;
        libvlc_media_t* media = libvlc_media_new_location(vlc, location.c_str());
        libvlc_media_player_set_media(player, media);
        libvlc_media_release(media);
        libvlc_media_player_play(player);
        return waitForPicture();
    };

    int result = 0;
    if (mode == "play") {
        if (!open())
            return 5;
        std::printf("picture\n");
        std::fflush(stdout);
        const double cpuStart = MemorySample::cpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(count));
        std::printf("result %ld %.3f\n", MemorySample::peakKiB(), MemorySample::cpuSeconds() - cpuStart);
    } else {
        for (int i = 1; i <= count && result == 0; ++i) {
            if (!open())
                result = 5;
            libvlc_media_player_stop(player);
            std::printf("cycle %d %ld\n", i, MemorySample::residentKiB());
            std::fflush(stdout);
        }
    }
    std::fflush(stdout);
    // The process ends here; tearing libvlc down would only add to the time.
    std::_Exit(result);
}
