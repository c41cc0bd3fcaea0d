// The main window follows the engine: controls per player state, time and
// length, seeking by the seek bars, stop and pause, volume and mute, failed
// loads and drive changes.
#include "mainwindow.h"

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include "adwidget.h"
#include "formcontrolpanel.h"
#include "platform/uxmediamonitor.h"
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

void setMenusEnabled(std::initializer_list<QMenu*> menus, bool bEnabled)
{
    for (QMenu* menu : menus)
        menu->setEnabled(bEnabled);
}

void setActionsEnabled(std::initializer_list<QAction*> actions, bool bEnabled)
{
    for (QAction* action : actions)
        action->setEnabled(bEnabled);
}

// The commands that open a medium: Open File, Open Disc and the recent list.
void setOpenCommandsEnabled(Ui_MainWindow* ui, bool bEnabled)
{
    setActionsEnabled({ ui->actionOpen, ui->actionLode_Disc }, bEnabled);
    ui->menuRecent_File->setEnabled(bEnabled);
}

// The video page in place of the start page, or the start page back.
void showVideoPage(Ui_MainWindow* ui, bool bVideo)
{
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
        const bool bFailed = m_bAwaitingMedium && !m_bStopRequested && !m_bClosing;
        m_bAwaitingMedium = false;
        updateUiStopped();
        if (bFailed)
            reportLoadFailure();
        break;
    }
    case QVlcPlayer::PlayState_Opening:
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

void MainWindow::updateUiControl(int state) { onstateChanged(state); }

void MainWindow::updateUiStopped()
{
    Ui_MainWindow* ui = m_pUi.get();
    Ui::FormControlPanel* bar = m_pControlPanel->form();

    // A medium that failed to load leaves the open commands usable.
    setOpenCommandsEnabled(ui, true);
    ui->btnPlay->show();
    ui->btnPause->hide();
    ui->actionPlay->setVisible(true);
    ui->actionPause->setVisible(false);
    ui->btnStop->setEnabled(false);
    ui->actionStop->setEnabled(false);
    ui->btnSnapshot->setEnabled(false);
    ui->btnPrev->hide();
    ui->btnNext->hide();
    ui->actionNavigationPanel->setEnabled(false);
    setMenusEnabled(
        { ui->menuTitle, ui->menuCharter, ui->menuAudio_Track, ui->menuAudio_Channel, ui->menuAudio_Device,
            ui->menuSubtitle_Track, ui->menuVideo_Track, ui->menuDeinterlace_Mode },
        false);
    setActionsEnabled({ ui->actionHalf_Size, ui->actionNormal_Size, ui->actionDouble_Size,
                          ui->actionFit_to_Screen, ui->actionFull_Screen },
        false);
    ui->btnFullScreen->show();
    ui->btnRestore->hide();
    ui->btnFullScreen->setEnabled(false);
    ui->btnRestore->setEnabled(false);
    ui->lblMeidaName->setText(QStringLiteral("-"));
    ui->lblMeidaName->setToolTip(QStringLiteral("-"));

    bar->btnPlay->show();
    bar->btnPause->hide();
    bar->btnStop->setEnabled(false);
    bar->btnPrev->hide();
    bar->btnNext->hide();
    bar->btnSnapshot->setEnabled(false);
    bar->playSeekingBar->setEnabled(false);

    updateTitleChapterButtons();
    OutFullScreen();
    ui->menuTitle->clear();
    ui->menuCharter->clear();
    m_mapTitleIds.clear();
    QVlcPlayer::freeTitleList(m_lstTitleInfos);
    ui->btnPlay->setFocus();
    showVideoPage(ui, m_bClosing);
    if (m_bClosing)
        showWaitingAnimation();
    resetSeekBars();
    hideBluRayMenu(false);
    hideAudioWidget();
}

void MainWindow::updateUiOpening()
{
    Ui_MainWindow* ui = m_pUi.get();
    Ui::FormControlPanel* bar = m_pControlPanel->form();

    setOpenCommandsEnabled(ui, false);
    showVideoPage(ui, true);
    ui->btnPrev->setEnabled(false);
    ui->btnNext->setEnabled(false);
    ui->playSeekingBar->setEnabled(false);
    bar->btnPrev->setEnabled(false);
    bar->btnNext->setEnabled(false);

    showWaitingAnimation();
    hideBluRayMenu(true);
    hideAudioWidget();
}

void MainWindow::updateUiPlaying()
{
    Ui_MainWindow* ui = m_pUi.get();
    Ui::FormControlPanel* bar = m_pControlPanel->form();

    setOpenCommandsEnabled(ui, true);
    showVideoPage(ui, true);
    ui->btnPlay->hide();
    ui->btnPause->show();
    ui->actionPlay->setVisible(false);
    ui->actionPause->setVisible(true);
    ui->btnStop->setEnabled(true);
    ui->actionStop->setEnabled(true);
    ui->btnSnapshot->setEnabled(true);
    ui->btnPrev->setVisible(m_bDiscOpened);
    ui->btnNext->setVisible(m_bDiscOpened);
    ui->actionNavigationPanel->setEnabled(m_bDiscOpened);
    setMenusEnabled({ ui->menuTitle, ui->menuCharter }, m_bDiscOpened);
    setMenusEnabled({ ui->menuAudio_Track, ui->menuAudio_Channel, ui->menuAudio_Device }, m_bHasAudioTracks);
    ui->menuSubtitle_Track->setEnabled(m_bHasSubtitleTracks);
    setMenusEnabled({ ui->menuVideo_Track, ui->menuDeinterlace_Mode }, m_bHasVideoTracks);
    setActionsEnabled(
        { ui->actionHalf_Size, ui->actionNormal_Size, ui->actionDouble_Size, ui->actionFit_to_Screen },
        m_bHasVideoTracks);
    ui->actionFull_Screen->setEnabled(true);
    ui->btnFullScreen->setEnabled(m_bHasVideoTracks);
    ui->btnRestore->setEnabled(m_bHasVideoTracks);
    ui->playSeekingBar->setEnabled(true);
    setMediaNameLabels(elidedMediaName(), mediaDisplayName());

    bar->btnPlay->hide();
    bar->btnPause->show();
    bar->btnStop->setEnabled(true);
    bar->btnPrev->setVisible(m_bDiscOpened);
    bar->btnNext->setVisible(m_bDiscOpened);
    bar->btnSnapshot->setEnabled(true);
    bar->playSeekingBar->setEnabled(true);

    updateTitleChapterButtons();
    stopWaitingAnimation();
    hideBluRayMenu(false);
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
    Ui_MainWindow* ui = m_pUi.get();
    Ui::FormControlPanel* bar = m_pControlPanel->form();
    const bool bMenuShown = isBluRayMenuShown();

    ui->btnPlay->show();
    ui->btnPause->hide();
    ui->actionPlay->setVisible(true);
    ui->actionPause->setVisible(false);
    ui->btnStop->setEnabled(true);
    ui->actionStop->setEnabled(true);
    ui->btnSnapshot->setEnabled(!bMenuShown);
    setMenusEnabled({ ui->menuAudio_Track, ui->menuAudio_Channel, ui->menuAudio_Device }, m_bHasAudioTracks);
    ui->menuSubtitle_Track->setEnabled(m_bHasSubtitleTracks);
    setMenusEnabled({ ui->menuVideo_Track, ui->menuDeinterlace_Mode }, m_bHasVideoTracks);
    setActionsEnabled(
        { ui->actionHalf_Size, ui->actionNormal_Size, ui->actionDouble_Size, ui->actionFit_to_Screen },
        m_bHasVideoTracks);
    ui->actionFull_Screen->setEnabled(true);
    ui->btnFullScreen->setEnabled(m_bHasVideoTracks);
    ui->btnRestore->setEnabled(m_bHasVideoTracks);

    bar->btnPlay->show();
    bar->btnPause->hide();
    bar->btnStop->setEnabled(true);
    bar->playSeekingBar->setEnabled(!bMenuShown);

    updateTitleChapterButtons();
}

void MainWindow::onlengthChanged(float length)
{
    const int nLength = length > 0 ? int(length) : 0;
    // The bar's own maximum cannot tell "no length yet" (0 to 1 while idle)
    // from a medium of one second, so the shown length is kept apart.
    if (nLength == m_nShownLength)
        return;
    m_bAwaitingMedium = false;
    m_nShownLength = nLength;
    m_fLength = length;
    const QString strDuration = playTimeText(length);
    for (UxPlaySeekingBar* seekBar : { m_pUi->playSeekingBar, m_pControlPanel->form()->playSeekingBar }) {
        seekBar->setRange(0, nLength);
        seekBar->setUsableRange(0, nLength);
        seekBar->setEnabled(true);
        seekBar->setValue(0);
    }
    for (QLabel* label : { m_pUi->lblDuration, m_pControlPanel->form()->lblDuration })
        label->setText(strDuration);
    for (QLabel* label : { m_pUi->lblPlayPosition, m_pControlPanel->form()->lblPlayPosition })
        label->setText(kZeroTime);
    m_fTime = 0;
    m_bTimeShown = false;
}

void MainWindow::ontimeChanged(float time)
{
    if (!m_pPlayer || isBluRayMenuShown())
        return;
    const int nSeconds = time > 0 ? int(time) : 0;
    const QString strTime = playTimeText(time);
    m_fTime = time;
    m_bTimeShown = true;
    m_pUi->playSeekingBar->setValue(nSeconds);
    m_pUi->lblPlayPosition->setText(strTime);
    if (!m_bSeekDragging) {
        m_pControlPanel->form()->playSeekingBar->setValue(nSeconds);
        m_pControlPanel->form()->lblPlayPosition->setText(strTime);
    }
    updateTitleChapterButtons();
    raiseAdWidget();
}

void MainWindow::restoreTimeLabels()
{
    if (!m_pPlayer || m_pPlayer->state() == QVlcPlayer::PlayState_Stopped || m_nShownLength < 0)
        return;
    const QString strDuration = playTimeText(m_fLength);
    const QString strPosition = m_bTimeShown ? playTimeText(m_fTime) : kZeroTime;
    for (QLabel* label : { m_pUi->lblDuration, m_pControlPanel->form()->lblDuration })
        label->setText(strDuration);
    for (QLabel* label : { m_pUi->lblPlayPosition, m_pControlPanel->form()->lblPlayPosition })
        label->setText(strPosition);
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
    m_bSeekDragging = !slider || slider->sliderPosition() != slider->value();
}

void MainWindow::onPlaySeekingBarPlayPosChanged(int nPlayPos)
{
    if (!m_pPlayer || !m_bSeekDragging)
        return;
    m_pPlayer->seek(float(nPlayPos));
    m_bSeekDragging = false;
}

void MainWindow::onBtnStopClicked()
{
    stopPlayback();
    m_pUi->playSeekingBar->setValue(0);
    m_pUi->lblPlayPosition->setText(kNoTime);
    m_pUi->lblDuration->setText(kNoTime);
}

void MainWindow::stopPlayback()
{
    if (!m_pPlayer)
        return;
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

void MainWindow::onBtnSpeakerOnClicked() { showSound(false); }

void MainWindow::onBtnSpeakerOffClicked() { showSound(true); }

void MainWindow::showSound(bool bSoundOn)
{
    m_bSoundOn = bSoundOn;
    Ui::FormControlPanel* bar = m_pControlPanel->form();
    for (QToolButton* button : { m_pUi->btnSpeakerOn, bar->btnSpeakerOn })
        button->setVisible(bSoundOn);
    for (QToolButton* button : { m_pUi->btnSpeakerOff, bar->btnSpeakerOff })
        button->setVisible(!bSoundOn);
    for (UxPlaySeekingBar* volumeBar : { m_pUi->previewVolume, bar->previewVolume })
        volumeBar->setEnabled(bSoundOn);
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
    for (UxPlaySeekingBar* volumeBar : { m_pUi->previewVolume, m_pControlPanel->form()->previewVolume }) {
        volumeBar->setRange(0, kMaxVolume);
        volumeBar->setUsableRange(0, kMaxVolume);
    }
    m_pUi->previewVolume->setValue(nVolume);
    // A stored volume equal to the form's own value changes nothing, so
    // neither the control bar nor the engine would hear of it.
    m_pControlPanel->form()->previewVolume->setValue(m_pUi->previewVolume->value());
    changeVolume(m_pUi->previewVolume->value());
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

void MainWindow::reportLoadFailure()
{
    if (m_bFailureReported)
        return;
    m_bFailureReported = true;
    // The box runs its own event loop; it must not run inside the engine's
    // signal, whose sender the user may close meanwhile.
    QTimer::singleShot(0, this, [] {
        UxMessageBox::information(nullptr, UxProductInfo::instance()->productNativeName(),
            tr("File loading failed."), QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
            QDialogButtonBox::Cancel);
    });
}

void MainWindow::onMediaArrived() { emit onReloadDevice(); }

void MainWindow::onMediaRemoved(uint unitMask, const QString& strMountPoint)
{
    emit onReloadDevice();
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
    // Tool tips read markup on their own; a name that looks like markup is
    // handed over escaped, so it shows as it is.
    const QString strTip = Qt::mightBeRichText(strToolTip)
        ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(strToolTip.toHtmlEscaped())
        : strToolTip;
    for (QLabel* label : { m_pUi->lblMeidaName, m_pControlPanel->form()->lblMeidaName }) {
        label->setText(strText);
        label->setToolTip(strTip);
    }
}

void MainWindow::resetSeekBars()
{
    m_bSeekDragging = false;
    m_nShownLength = -1;
    m_fLength = 0;
    m_fTime = 0;
    m_bTimeShown = false;
    for (UxPlaySeekingBar* seekBar : { m_pUi->playSeekingBar, m_pControlPanel->form()->playSeekingBar }) {
        seekBar->setEnabled(false);
        seekBar->setRange(0, 1);
        seekBar->setUsableRange(0, 0);
        seekBar->setValue(0);
    }
    for (QLabel* label : { m_pUi->lblPlayPosition, m_pUi->lblDuration,
             m_pControlPanel->form()->lblPlayPosition, m_pControlPanel->form()->lblDuration })
        label->setText(kNoTime);
}

bool MainWindow::isBluRayMenuShown() const { return m_pBluRayMenu && !m_pBluRayMenu->isHidden(); }

void MainWindow::hideBluRayMenu(bool bClearSelection)
{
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

void MainWindow::watchMedia(UxMediaMonitor* monitor)
{
    if (!monitor)
        return;
    connect(monitor, &UxMediaMonitor::mediumArrived, this, [this] { onMediaArrived(); });
    connect(monitor, &UxMediaMonitor::mediumRemoved, this,
        [this](uint unitMask, const QString& strMountPoint) { onMediaRemoved(unitMask, strMountPoint); });
}
