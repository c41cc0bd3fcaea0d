#include "playbarrule.h"

#include "qvlcplayer.h"

// The two bars show the same unless said otherwise below: a difference
// between them is written here or nowhere.
PlayBarView PlayBarRule::playBar(PlayBar bar, const PlayerFacts& facts)
{
    const bool bMain = bar == PlayBar::Main;
    PlayBarView view;
    switch (facts.nState) {
    case QVlcPlayer::PlayState_Stopped:
        view.playShown = true;
        view.stopEnabled = false;
        view.prevNextShown = false;
        view.prevNextEnabled = false;
        // The disc has gone with its menu: nothing for the list button to
        // bring back on the start page.
        view.listShown = false;
        view.listEnabled = false;
        view.snapshotEnabled = false;
        view.seekEnabled = false;
        // Full screen is left right after; the control bar's pair follows
        // that, and its name label waits for the next medium.
        if (bMain) {
            view.fullScreenShown = true;
            view.fullScreenEnabled = false;
            view.mediaName = MediaName::Blank;
        }
        break;
    case QVlcPlayer::PlayState_Opening:
        view.prevNextEnabled = false;
        view.listEnabled = false;
        // Only the main bar's seek bar waits for the new medium; the control
        // bar's keeps its state until the medium plays.
        if (bMain)
            view.seekEnabled = false;
        break;
    case QVlcPlayer::PlayState_Playing:
        view.playShown = false;
        view.stopEnabled = true;
        view.prevNextShown = facts.bDisc;
        view.listShown = facts.bDisc;
        view.listEnabled = facts.bDisc;
        view.snapshotEnabled = true;
        view.seekEnabled = true;
        view.mediaName = MediaName::Medium;
        if (bMain)
            view.fullScreenEnabled = facts.bVideo;
        break;
    case QVlcPlayer::PlayState_Paused:
        view.playShown = true;
        view.stopEnabled = true;
        // While a paused disc shows its menu the time stands still: the main
        // bar takes no snapshot of the menu, the control bar offers no seek.
        if (bMain) {
            view.snapshotEnabled = !facts.bMenuShown;
            view.fullScreenEnabled = facts.bVideo;
        } else {
            view.seekEnabled = !facts.bMenuShown;
        }
        break;
    default:
        break;
    }
    return view;
}

WindowCommands PlayBarRule::commands(const PlayerFacts& facts)
{
    WindowCommands commands;
    switch (facts.nState) {
    case QVlcPlayer::PlayState_Stopped:
        // A medium that failed to load leaves the open commands usable.
        commands.openEnabled = true;
        commands.playShown = true;
        commands.stopEnabled = false;
        commands.discEnabled = false;
        commands.audioEnabled = false;
        commands.subtitlesEnabled = false;
        commands.videoEnabled = false;
        commands.fullScreenEnabled = false;
        break;
    case QVlcPlayer::PlayState_Opening:
        commands.openEnabled = false;
        break;
    case QVlcPlayer::PlayState_Playing:
        commands.openEnabled = true;
        commands.playShown = false;
        commands.stopEnabled = true;
        commands.discEnabled = facts.bDisc;
        commands.audioEnabled = facts.bAudio;
        commands.subtitlesEnabled = facts.bSubtitles;
        commands.videoEnabled = facts.bVideo;
        commands.fullScreenEnabled = true;
        break;
    case QVlcPlayer::PlayState_Paused:
        commands.playShown = true;
        commands.stopEnabled = true;
        commands.audioEnabled = facts.bAudio;
        commands.subtitlesEnabled = facts.bSubtitles;
        commands.videoEnabled = facts.bVideo;
        commands.fullScreenEnabled = true;
        break;
    default:
        break;
    }
    return commands;
}
