#pragma once

#include <optional>

// What the main window's controls show for a player state: the two play
// bars (the window's own and the full-screen control bar) and the window's
// commands in its menus. The rule is pure; the window applies it. An empty
// value leaves that control as the previous state left it.

// The play bar a view is for.
enum class PlayBar
{
    Main,
    Control
};

// What the window knows when its controls follow a state.
struct PlayerFacts
{
    // The engine's play state (0 stopped, 1 opening, 2 playing, 3 paused).
    int nState = 0;
    bool bDisc = false;
    bool bVideo = false;
    bool bAudio = false;
    bool bSubtitles = false;
    // The Blu-ray menu lies over the video.
    bool bMenuShown = false;
};

// The media name label: the blank of a stopped window, or the medium's name.
enum class MediaName
{
    Blank,
    Medium
};

struct PlayBarView
{
    using Flag = std::optional<bool>;

    // The play button shown and the pause button hidden; false the reverse.
    Flag playShown;
    Flag stopEnabled;
    // Previous and next chapter.
    Flag prevNextShown;
    Flag prevNextEnabled;
    // The list button, which brings a disc's menu back.
    Flag listShown;
    Flag listEnabled;
    Flag snapshotEnabled;
    Flag seekEnabled;
    // The full-screen button shown and the restore button hidden.
    Flag fullScreenShown;
    // Both of the full-screen pair.
    Flag fullScreenEnabled;
    std::optional<MediaName> mediaName;
};

// The window's commands outside the play bars.
struct WindowCommands
{
    using Flag = std::optional<bool>;

    // Open File, Open Disc and the recent list.
    Flag openEnabled;
    // The Play entry shown and the Pause entry hidden; false the reverse.
    Flag playShown;
    Flag stopEnabled;
    // The navigation panel, the Title and the Chapter menus.
    Flag discEnabled;
    // The Audio Track, Audio Channel and Audio Device menus.
    Flag audioEnabled;
    Flag subtitlesEnabled;
    // The Video Track menu, the size commands and the Deinterlace menu.
    Flag videoEnabled;
    Flag fullScreenEnabled;
};

class PlayBarRule final
{
public:
    PlayBarRule() = delete;

    static PlayBarView playBar(PlayBar bar, const PlayerFacts& facts);
    static WindowCommands commands(const PlayerFacts& facts);
};
