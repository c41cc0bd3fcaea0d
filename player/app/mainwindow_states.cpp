// The main window follows the engine: controls per player state, time and
// length, seeking by the seek bars, stop and pause, volume and mute, failed
// loads and drive changes.
#include "mainwindow.h"

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include <initializer_list>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QTimer>
#include <QToolButton>

#include "adwidget.h"
#include "formcontrolpanel.h"
#include "platform/uxmediamonitor.h"
#include "playbarrule.h"
#include "playbarwidgets.h"
#include "playtimetext.h"
#include "qbluraymenu.h"
#include "qvlcplayer.h"
#include "uxfileutils.h"
#include "uxmessagebox.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxplayseekingbar.h"
#include "uxsettings.h"
#include "vlcaudiowidget.h"

namespace {

const QString kNoTime = QStringLiteral("--:--:--");
const QString kZeroTime = QStringLiteral("00:00:00");
constexpr int kMaxVolume = 200;

// An empty flag returns before anything is touched, so the actions and menus keep what an earlier
// state gave them. While opening, for instance, the rule fills only openEnabled, and the track
// menus stay as they were.
void enableCommands(const WindowCommands::Flag& flag, std::initializer_list<QAction*> actions,
    std::initializer_list<QMenu*> menus = {})
{
    if (!flag)
        return;
    for (QAction* action : actions)
        action->setEnabled(*flag);
    for (QMenu* menu : menus)
        menu->setEnabled(*flag);
}

// The video page in place of the start page, or the start page back.
void showVideoPage(Ui_MainWindow* ui, bool bVideo)
{
    // The page that leaves is hidden before the other is shown, so the two are never visible
    // together.
    if (bVideo) {
        ui->frm_Start->hide();
        ui->frmVideoPlayer->show();
    } else {
        ui->frmVideoPlayer->hide();
        ui->frm_Start->show();
    }
}

} // namespace

void MainWindow::onstateChanged(int state)
{
    if (!m_pPlayer)
        return;
    // A report that was under way when the engine stopped must not bring
    // the stopped medium's controls back.
    if (state != QVlcPlayer::PlayState_Stopped && m_pPlayer->state() == QVlcPlayer::PlayState_Stopped)
        return;
    switch (state) {
    case QVlcPlayer::PlayState_Stopped: {
        // A stop counts as a failed load when Opening was seen but neither Playing nor a length
        // followed, and nobody asked for the stop. Opening then Stopped gives true; Opening,
        // Playing, Stopped gives false. It must be worked out before the next line clears the flag
        // it reads.
        const bool bFailed = m_bAwaitingMedium && !m_bStopRequested && !m_bClosing;
        m_bAwaitingMedium = false;
        updateUiStopped();
        if (bFailed)
            reportLoadFailure();
        break;
    }
    case QVlcPlayer::PlayState_Opening:
        // Each new opening allows one failure message again; reportLoadFailure() stays silent
        // until this is reset.
        m_bFailureReported = false;
        m_bAwaitingMedium = true;
        updateUiOpening();
        break;
    case QVlcPlayer::PlayState_Playing:
        m_bAwaitingMedium = false;
        updateUiPlaying();
        break;
    case QVlcPlayer::PlayState_Paused:
        updateUiPaused();
        break;
    default:
        break;
    }
}

// A refresh passes through the same guards and flags as an engine report, so it is more than a
// repaint: passing Opening, for example, marks a medium as awaited.
void MainWindow::updateUiControl(int state) { onstateChanged(state); }

// The struct is built anew on each call and holds only pointers into the form. The Control branch
// dereferences m_pControlPanel, so the panel must exist before that bar, or playBars(), is asked
// for.
PlayBarWidgets MainWindow::playBar(PlayBar bar) const
{
    return bar == PlayBar::Main ? PlayBarWidgets::of(*m_pUi) : PlayBarWidgets::of(*m_pControlPanel->form());
}

std::array<PlayBarWidgets, 2> MainWindow::playBars() const
{
    return { playBar(PlayBar::Main), playBar(PlayBar::Control) };
}

void MainWindow::showControlsFor(int nState)
{
    PlayerFacts facts;
    facts.nState = nState;
    facts.bDisc = m_bDiscOpened;
    facts.bVideo = m_bHasVideoTracks;
    facts.bAudio = m_bHasAudioTracks;
    facts.bSubtitles = m_bHasSubtitleTracks;
    facts.bMenuShown = isBluRayMenuShown();

    const PlayBarView mainView = PlayBarRule::playBar(PlayBar::Main, facts);
    const PlayBarView controlView = PlayBarRule::playBar(PlayBar::Control, facts);
    QString strMediaText;
    QString strMediaToolTip;
    // The name is worked out only when a view asks for it. Otherwise both strings stay empty and
    // show() does not use them.
    if (mainView.mediaName == MediaName::Medium || controlView.mediaName == MediaName::Medium) {
        strMediaText = elidedMediaName();
        strMediaToolTip = mediaDisplayName();
    }
    playBar(PlayBar::Main).show(mainView, strMediaText, strMediaToolTip);
    if (m_pControlPanel)
        playBar(PlayBar::Control).show(controlView, strMediaText, strMediaToolTip);

    const WindowCommands commands = PlayBarRule::commands(facts);
    Ui_MainWindow* ui = m_pUi.get();
    enableCommands(commands.openEnabled, { ui->actionOpen, ui->actionLode_Disc }, { ui->menuRecent_File });
    // Play and Pause are one pair: true shows Play and hides Pause, false the reverse, and an
    // empty flag leaves both alone.
    if (commands.playShown) {
        ui->actionPlay->setVisible(*commands.playShown);
        ui->actionPause->setVisible(!*commands.playShown);
    }
    enableCommands(commands.stopEnabled, { ui->actionStop });
    enableCommands(commands.discEnabled, { ui->actionNavigationPanel }, { ui->menuTitle, ui->menuCharter });
    enableCommands(
        commands.audioEnabled, {}, { ui->menuAudio_Track, ui->menuAudio_Channel, ui->menuAudio_Device });
    enableCommands(commands.subtitlesEnabled, {}, { ui->menuSubtitle_Track });
    enableCommands(commands.videoEnabled,
        { ui->actionHalf_Size, ui->actionNormal_Size, ui->actionDouble_Size, ui->actionFit_to_Screen },
        { ui->menuVideo_Track, ui->menuDeinterlace_Mode });
    enableCommands(commands.fullScreenEnabled, { ui->actionFull_Screen });
}

void MainWindow::updateUiStopped()
{
    showControlsFor(QVlcPlayer::PlayState_Stopped);
    updateTitleChapterButtons();
    OutFullScreen();
    // The menu entries go first, then the id map and the title list they were built on. The list
    // is given back through the player class's own release function.
    m_pUi->menuTitle->clear();
    m_pUi->menuCharter->clear();
    m_mapTitleIds.clear();
    QVlcPlayer::freeTitleList(m_lstTitleInfos);
    m_pUi->btnPlay->setFocus();
    // When the window is closing, the video page stays up under the waiting animation instead of
    // the start page flashing back.
    showVideoPage(m_pUi.get(), m_bClosing);
    if (m_bClosing)
        showWaitingAnimation();
    resetSeekBars();
    hideBluRayMenu(false);
    hideAudioWidget();
}

// Of the state handlers this is the one that also clears the disc menu's selection, since a new
// medium is coming; stopping and playing only hide the menu.
void MainWindow::updateUiOpening()
{
    showControlsFor(QVlcPlayer::PlayState_Opening);
    showVideoPage(m_pUi.get(), true);
    showWaitingAnimation();
    hideBluRayMenu(true);
    hideAudioWidget();
}

void MainWindow::updateUiPlaying()
{
    showControlsFor(QVlcPlayer::PlayState_Playing);
    showVideoPage(m_pUi.get(), true);
    stopWaitingAnimation();
    hideBluRayMenu(false);
    // With the menu gone the commands open; a disc's next time report may be
    // seconds away.
    updateTitleChapterButtons();
    // Video wins when a medium has both kinds of track. With neither known yet, the audio widget
    // is left as it is.
    if (m_bHasVideoTracks) {
        hideAudioWidget();
    } else if (m_bHasAudioTracks) {
        m_pAudioWidget->setGeometry(m_pVideoWidget->rect());
        m_pAudioWidget->show();
        m_pAudioWidget->raise();
    }
}

void MainWindow::updateUiPaused()
{
    showControlsFor(QVlcPlayer::PlayState_Paused);
    updateTitleChapterButtons();
}

// Takes a new length once and starts both bars at zero. Fractions are cut, so 125.7 gives a bar of
// 0 to 125, and a negative length counts as 0. Since the idle mark is -1, even a first length of 0
// is accepted.
void MainWindow::onlengthChanged(float length)
{
    const int nLength = length > 0 ? int(length) : 0;
    // The bar's own maximum cannot tell "no length yet" (0 to 1 while idle)
    // from a medium of one second, so the shown length is kept apart.
    if (nLength == m_nShownLength)
        return;
    // A length shows that the medium did load, so a stop after this is no load failure even if
    // Playing has not been reported.
    m_bAwaitingMedium = false;
    m_nShownLength = nLength;
    m_fLength = length;
    const QString strDuration = playTimeText(length);
    for (const PlayBarWidgets& bar : playBars()) {
        bar.playSeekingBar->setRange(0, nLength);
        bar.playSeekingBar->setUsableRange(0, nLength);
        bar.playSeekingBar->setEnabled(true);
        bar.playSeekingBar->setValue(0);
        bar.lblDuration->setText(strDuration);
        bar.lblPlayPosition->setText(kZeroTime);
    }
    m_fTime = 0;
    m_bTimeShown = false;
}

void MainWindow::ontimeChanged(float time)
{
    // While the disc menu is up, time reports are dropped whole: the bars, the labels and the kept
    // m_fTime hold their last values.
    if (!m_pPlayer || isBluRayMenuShown())
        return;
    const int nSeconds = time > 0 ? int(time) : 0;
    const QString strTime = playTimeText(time);
    m_fTime = time;
    m_bTimeShown = true;
    m_pUi->playSeekingBar->setValue(nSeconds);
    m_pUi->lblPlayPosition->setText(strTime);
    if (!m_bSeekDragging) {
        const PlayBarWidgets bar = playBar(PlayBar::Control);
        bar.playSeekingBar->setValue(nSeconds);
        bar.lblPlayPosition->setText(strTime);
    }
    updateTitleChapterButtons();
    raiseAdWidget();
}

// Writes the labels again from the kept length and time, without asking the engine for them. A
// shown length of -1 means none has arrived since the last reset, so there is nothing to restore.
void MainWindow::restoreTimeLabels()
{
    if (!m_pPlayer || m_pPlayer->state() == QVlcPlayer::PlayState_Stopped || m_nShownLength < 0)
        return;
    const QString strDuration = playTimeText(m_fLength);
    // Before the first time report the position reads zero, just as onlengthChanged() left it.
    const QString strPosition = m_bTimeShown ? playTimeText(m_fTime) : kZeroTime;
    for (const PlayBarWidgets& bar : playBars()) {
        bar.lblDuration->setText(strDuration);
        bar.lblPlayPosition->setText(strPosition);
    }
}

void MainWindow::onPlaySeekingBarPlayPosPreChanged(int nAction)
{
    Q_UNUSED(nAction)
    if (!m_pPlayer)
        return;
    // The slider has already moved its position to where the action ends;
    // an action that ends where the value is (Home at the start, a click on
    // the handle) brings no value change, and a flag set for it would turn
    // the next time report into a seek.
    const auto* slider = qobject_cast<const QAbstractSlider*>(sender());
    // With the value at 40 and a click that moves the position to 90, the two differ and the flag
    // is set; Home at 0 leaves them equal and the flag clear. A call with no slider as sender
    // counts as a user action.
    m_bSeekDragging = !slider || slider->sliderPosition() != slider->value();
}

void MainWindow::onPlaySeekingBarPlayPosChanged(int nPlayPos)
{
    // Time reports change the bar's value too. The flag, set just before by the PreChanged slot,
    // is what tells a user's move from such an update, and clearing it after the seek keeps one
    // action to one seek.
    if (!m_pPlayer || !m_bSeekDragging)
        return;
    m_pPlayer->seek(float(nPlayPos));
    m_bSeekDragging = false;
}

void MainWindow::onBtnStopClicked()
{
    // Without a player this does nothing, yet the main bar's position and labels below are still
    // reset.
    stopPlayback();
    m_pUi->playSeekingBar->setValue(0);
    m_pUi->lblPlayPosition->setText(kNoTime);
    m_pUi->lblDuration->setText(kNoTime);
}

void MainWindow::stopPlayback()
{
    if (!m_pPlayer)
        return;
    // The flag covers the whole stop() call, so a Stopped report delivered inside it is not taken
    // for a failed load. The old value is put back rather than false, so a nested stop does not
    // end the outer one's cover.
    const bool bWasRequested = m_bStopRequested;
    m_bStopRequested = true;
    m_pPlayer->stop();
    m_bStopRequested = bWasRequested;
}

void MainWindow::onBtnPauseClicked()
{
    // Pause only pauses; resuming is the play command's.
    if (m_pPlayer && m_pPlayer->state() != QVlcPlayer::PlayState_Paused)
        m_pPlayer->pause();
}

void MainWindow::changeVolume(int value)
{
    if (m_pPlayer)
        m_pPlayer->setVolume(value);
}

// The speaker button shows the present state, so a click on the "on" button turns the sound off,
// and the "off" button turns it on.
void MainWindow::onBtnSpeakerOnClicked() { showSound(false); }

void MainWindow::onBtnSpeakerOffClicked() { showSound(true); }

void MainWindow::showSound(bool bSoundOn)
{
    m_bSoundOn = bSoundOn;
    for (const PlayBarWidgets& bar : playBars()) {
        bar.btnSpeakerOn->setVisible(bSoundOn);
        bar.btnSpeakerOff->setVisible(!bSoundOn);
        // Muting disables the volume bars but keeps their value, so the same volume is there when
        // the sound returns.
        bar.previewVolume->setEnabled(bSoundOn);
    }
    m_pUi->actionMute_off->setVisible(bSoundOn);
    m_pUi->actionMute->setVisible(!bSoundOn);
    if (m_pPlayer)
        m_pPlayer->setMute(!bSoundOn);
}

void MainWindow::loadVolume()
{
    UxSettings* settings = UxSettings::instance();
    const bool bSoundOn = settings->applicationParam(QStringLiteral("Preview/enableVolume"), true).toBool();
    const int nVolume = settings->applicationParam(QStringLiteral("Preview/volume"), 100).toInt();
    // The range is set before the value, so that a stored 150 is measured against 0 to 200 and not
    // against the form's own limits.
    for (const PlayBarWidgets& bar : playBars()) {
        bar.previewVolume->setRange(0, kMaxVolume);
        bar.previewVolume->setUsableRange(0, kMaxVolume);
    }
    m_pUi->previewVolume->setValue(nVolume);
    // A stored volume equal to the form's own value changes nothing, so
    // neither the control bar nor the engine would hear of it.
    m_pControlPanel->form()->previewVolume->setValue(m_pUi->previewVolume->value());
    // The engine gets the value read back from the main bar, not nVolume, so both bars and the
    // engine agree on what the bar accepted.
    changeVolume(m_pUi->previewVolume->value());
    // The handlers are named after the button clicked: the "off" button's handler is the one that
    // turns the sound on.
    if (bSoundOn)
        onBtnSpeakerOffClicked();
    else
        onBtnSpeakerOnClicked();
}

void MainWindow::saveVolume()
{
    UxSettings* settings = UxSettings::instance();
    // The mute state itself: the bar is also disabled whenever the window is.
    settings->setApplicationParam(QStringLiteral("Preview/enableVolume"), m_bSoundOn);
    settings->setApplicationParam(QStringLiteral("Preview/volume"), m_pUi->previewVolume->value());
}

void MainWindow::onErrorOccurred() { reportLoadFailure(); }

// Both an engine error and an unrequested stop while opening lead here. Whichever comes first
// shows the message and the other returns, until the next Opening.
void MainWindow::reportLoadFailure()
{
    if (m_bFailureReported)
        return;
    m_bFailureReported = true;
    // The box runs its own event loop; it must not run inside the engine's
    // signal, whose sender the user may close meanwhile.
    QTimer::singleShot(0, this, [] {
        // The box has no parent and the lambda captures nothing, so it does not depend on the
        // window once open. With the window as the timer's context, the call is dropped if the
        // window is destroyed first.
        UxMessageBox::information(nullptr, UxProductInfo::instance()->productNativeName(),
            tr("File loading failed."), QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
            QDialogButtonBox::Cancel);
    });
}

void MainWindow::onMediaArrived() { emit onReloadDevice(); }

void MainWindow::onMediaRemoved(uint unitMask, const QString& strMountPoint)
{
    emit onReloadDevice();
    // Going through the stop command marks the stop as requested, so pulling a drive during
    // loading is not reported as a failed load by the Stopped state that stop() brings.
    if (m_pPlayer && mediaLiesOnRemovedDrive(mediaPath(), unitMask, strMountPoint))
        onBtnStopClicked();
}

QString MainWindow::mediaPath() const
{
    if (!m_pPlayer)
        return QString();
    const QString strLocation = m_pPlayer->mediaLocation();
    const int nScheme = strLocation.indexOf(QLatin1String(":///"));
    return nScheme < 0 ? QString() : strLocation.mid(nScheme + 4);
}

void MainWindow::setMediaNameLabels(const QString& strText, const QString& strToolTip)
{
    for (const PlayBarWidgets& bar : playBars())
        bar.showMediaName(strText, strToolTip);
}

void MainWindow::resetSeekBars()
{
    // Cleared before the bars are set to 0 below, so that change of value cannot become a seek.
    m_bSeekDragging = false;
    // No real length is negative, so the next one is always taken as new, even when the same
    // medium is played again.
    m_nShownLength = -1;
    m_fLength = 0;
    m_fTime = 0;
    m_bTimeShown = false;
    for (const PlayBarWidgets& bar : playBars()) {
        bar.playSeekingBar->setEnabled(false);
        bar.playSeekingBar->setRange(0, 1);
        bar.playSeekingBar->setUsableRange(0, 0);
        bar.playSeekingBar->setValue(0);
        bar.lblPlayPosition->setText(kNoTime);
        bar.lblDuration->setText(kNoTime);
    }
}

// isHidden() asks whether the menu itself was hidden, not whether it can be seen: it still counts
// as shown while its window is minimized or hidden.
bool MainWindow::isBluRayMenuShown() const { return m_pBluRayMenu && !m_pBluRayMenu->isHidden(); }

void MainWindow::hideBluRayMenu(bool bClearSelection)
{
    // Nothing below runs for a menu already hidden, so neither the selection nor m_bNavPanelShown
    // changes then.
    if (!isBluRayMenuShown())
        return;
    if (bClearSelection)
        m_pBluRayMenu->clearCatalogSelection();
    m_pBluRayMenu->hide();
    m_pBluRayMenu->lower();
    m_bNavPanelShown = false;
}

void MainWindow::hideAudioWidget()
{
    if (!m_pAudioWidget)
        return;
    m_pAudioWidget->hide();
    m_pAudioWidget->lower();
}

void MainWindow::stopWaitingAnimation()
{
    if (!m_pWaitingMovie)
        return;
    m_pWaitingLabel->lower();
    m_pWaitingMovie->stop();
    // Lowered under the video it would still show its last frame over an
    // audio medium's black.
    m_pWaitingLabel->hide();
}

// The monitor is not owned here, and the connections end with either object. Each call adds new
// ones, so passing the same monitor twice would run the handlers twice for one event.
void MainWindow::watchMedia(UxMediaMonitor* monitor)
{
    if (!monitor)
        return;
    connect(monitor, &UxMediaMonitor::mediumArrived, this, [this] { onMediaArrived(); });
    connect(monitor, &UxMediaMonitor::mediumRemoved, this,
        [this](uint unitMask, const QString& strMountPoint) { onMediaRemoved(unitMask, strMountPoint); });
}
