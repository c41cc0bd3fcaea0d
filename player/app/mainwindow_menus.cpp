// The Title, Chapter and track menus, the option menus (deinterlacing,
// audio channel and device), previous and next, and the navigation panel.
#include "mainwindow.h"

#include "qvlcplayer.h"

void MainWindow::initActionGroups() { }

void MainWindow::updateTitleChapterButtons() { }

void MainWindow::saveDeinterlaceMode() { }

// For now only which kinds of track the medium has, which the player
// states need; the track menus are not built yet.
void MainWindow::onTrackInfoChanged()
{
    const struct
    {
        int type;
        bool* has;
    } kinds[] = {
        { QVlcPlayer::TrackType_Video, &m_bHasVideoTracks },
        { QVlcPlayer::TrackType_Audio, &m_bHasAudioTracks },
        { QVlcPlayer::TrackType_Subtitle, &m_bHasSubtitleTracks },
    };
    for (const auto& kind : kinds) {
        QList<TrackInfo*> tracks;
        m_pPlayer->getTracks(kind.type, tracks);
        *kind.has = !tracks.isEmpty();
        QVlcPlayer::freeTrackList(tracks);
    }
    updateUiControl(m_pPlayer->state());
}

void MainWindow::onTitleInfoChanged() { }

void MainWindow::onBtnNavigationPanel() { }

void MainWindow::setVideoTrack() { }

void MainWindow::setAudioTrack() { }

void MainWindow::setSubtitleTrack() { }

void MainWindow::setCurTitleChapter() { }

void MainWindow::setCurChapter() { }

void MainWindow::setCurTitle() { }

void MainWindow::setSelectTitle() { }

void MainWindow::onMenuControlsAboutToShow() { }

void MainWindow::onMenuTitleAboutToShow() { }

void MainWindow::onMenuChapterAboutToShow() { }

void MainWindow::onVideoTrackMenuAboutToShow() { }

void MainWindow::onAudioTrackMenuAboutToShow() { }

void MainWindow::onSubtitleTrackMenuAboutToShow() { }

void MainWindow::onBtnNextClicked() { }

void MainWindow::onBtnPrevClicked() { }

void MainWindow::setNextTitle() { }

void MainWindow::setPrevTitle() { }

void MainWindow::onSetDeinterlace() { }

void MainWindow::onmenuDeinterlace_ModeAboutToShow() { }

void MainWindow::onSetAudioDevice() { }

void MainWindow::onmenuAudio_DeviceAboutToShow() { }

void MainWindow::onSetAudioChannel() { }

void MainWindow::onmenuAudio_ChannelAboutToShow() { }

void MainWindow::onBlurayPrepareOK() { }

void MainWindow::onBlurayTitleEnded() { }
