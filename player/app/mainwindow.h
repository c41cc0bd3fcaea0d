#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "playbarrule.h"
#include "playbarwidgets.h"
#include "vlcmediainfo.h"

class AdWidget;
class DiscEngineLibrary;
class FormControlPanel;
class MainWindowBase;
class QAbstractSlider;
class QLabel;
class QMenu;
class QMovie;
class QNetworkReply;
class QVlcPlayer;
class UxApplicationUpdate;
class UxMediaMonitor;
class VlcAudioWidget;
class VlcVideoWidget;
class QBluRayMenu;
class Ui_MainWindow;

// The player's main window: the form with its start page, video area and
// play bar, the playback engine with its video surface, Blu-ray menu and
// audio picture, the full-screen control bar and the advertising overlay.
// It follows the engine's states with its controls, turns the user's
// commands into engine calls and keeps volume and recent files in the
// settings. The host window embeds it; it also stands on its own.
//
// The sources are split by concern: mainwindow.cpp (construction, texts,
// events, waiting animation, disc engine), mainwindow_states.cpp (player
// states, time, seek, volume, drive changes), mainwindow_open.cpp,
// mainwindow_recent.cpp, mainwindow_menus.cpp, mainwindow_fullscreen.cpp,
// mainwindow_snapshot.cpp, mainwindow_ads.cpp, mainwindow_prefs.cpp.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
    Q_PROPERTY(
        QString waitingGif READ waitingGif WRITE setWaitingGif DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // Makes the engine, a child of the given parent; tests hand in an engine
    // on a scripted libvlc this way.
    using PlayerFactory = std::function<QVlcPlayer*(QObject* parent)>;

    explicit MainWindow(QWidget* parent = nullptr);
    MainWindow(const PlayerFactory& makePlayer, QWidget* parent);
    ~MainWindow() override;

    void setHostWindow(MainWindowBase* host);
    MainWindowBase* hostWindow() const { return m_pHostWindow; }

    QString waitingGif() const { return m_strWaitingGif; }
    void setWaitingGif(const QString& strPath);

    // The texts that do not come from the form; run again on every language
    // change.
    void refreshTexts();
    void showWaitingAnimation();

    void startDiscEngine();
    void stopDiscEngine();

    // One per player state.
    void updateUiStopped();
    void updateUiOpening();
    void updateUiPlaying();
    void updateUiPaused();

    void loadVolume();
    void saveVolume();

    // Drive changes, from the host window or the media monitor. A removal
    // stops playback when the playing medium lies on the drive (on Linux:
    // under the mount point it had).
    void onMediaArrived();
    void onMediaRemoved(uint unitMask, const QString& strMountPoint = QString());
    // Follows a monitor's notices for the window's life.
    void watchMedia(UxMediaMonitor* monitor);

    // The close-time steps: stop, then save volume, recent files and the
    // deinterlace mode, leave full screen.
    void saveStateOnClose();

    // The open medium's name for the labels: the volume label of a disc, the
    // folder of a Blu-ray folder, the name of a file.
    QString mediaDisplayName() const;
    QString elidedMediaName() const;

    // The host window's hooks ask these; false leaves the host's default.
    virtual bool derivedProcGenerateWindowTitle(QString& title);
    virtual bool derivedProcShowAboutDialog();
    virtual bool derivedProcShowUpdateDialog(UxApplicationUpdate* update);

    // The parts of the window, for the host window and for tests.
    Ui_MainWindow* form() const { return m_pUi.get(); }
    FormControlPanel* controlPanel() const { return m_pControlPanel; }
    AdWidget* adWidget() const { return m_pAdWidget; }
    QBluRayMenu* bluRayMenu() const { return m_pBluRayMenu; }
    VlcAudioWidget* audioWidget() const { return m_pAudioWidget; }
    QLabel* waitingLabel() const { return m_pWaitingLabel; }
    QMovie* waitingMovie() const { return m_pWaitingMovie; }
    const QStringList& recentFiles() const { return m_lstRecentFiles; }
    int recentFileCount() const { return m_nRecentFileCount; }
    bool isDiscOpened() const { return m_bDiscOpened; }
    bool isFullScreenMode() const { return m_bFullScreen; }
    const DiscEngineLibrary* discEngine() const { return m_pDiscEngine.get(); }

signals:
    // A disc arrived or went away; the disc chooser reloads its list.
    void onReloadDevice();

public slots:
    QVlcPlayer* getVlcPlayer() { return m_pPlayer; }

    // Open flow.
    void openFileByName(QString strPath);

    // Recent files and last folders.
    QString lastSelectedVideoFilePath();
    void setLastSelectedVideoFilePath(QString strFilePath);
    QString lastSelectedDiscFilePath();
    void setLastSelectedDiscFilePath(QString strFilePath);
    void onMenuRecent_FileAboutToShow();
    void actionOpenRecFile();
    void acceptDropFile();

    // Deinterlacing.
    void onSetDeinterlace();

    // Full screen.
    void setFullScreen();
    void OutFullScreen();

    // Window size commands.
    void onActionDoubleSize();
    void onActionHalfSize();
    void onActionNormalSize();
    void onActionFittoScreen();

    // Preferences.
    void onActionPreferencesClicked();

    // The control bar's mirror of the banner.
    void onWebViewLinkClicked(QUrl url);
    void onwebViewLoadFinished();

    // Advertising overlay and product pages.
    void onBtnYouTubeClicked();
    void onBtnFacebookClicked();
    void onBtnGoogleClicked();
    void onBtnTwitterClicked();
    void onBtnHomepageClicked();
    void slAdImageLoadFinished();
    void slReadServiceInfo();

private slots:
    // Open flow.
    void openFile();
    void OpenDis();
    void openFolder();
    void onBtnPlayClicked();

    // Player states, time, seek and volume.
    void onBtnStopClicked();
    void onBtnPauseClicked();
    void changeVolume(int value);
    void onPlaySeekingBarPlayPosPreChanged(int nAction);
    void onPlaySeekingBarPlayPosChanged(int nPlayPos);
    void updateUiControl(int state);
    void onlengthChanged(float length);
    void onstateChanged(int state);
    void ontimeChanged(float time);
    void onBtnSpeakerOnClicked();
    void onBtnSpeakerOffClicked();
    void onErrorOccurred();

    // Tracks, titles, chapters and option menus.
    void onBtnNavigationPanel();
    void onTrackInfoChanged();
    void onTitleInfoChanged();
    void setVideoTrack();
    void setAudioTrack();
    void setSubtitleTrack();
    void setCurTitleChapter();
    void setCurChapter();
    void setCurTitle();
    void setSelectTitle();
    void onMenuControlsAboutToShow();
    void onMenuTitleAboutToShow();
    void onMenuChapterAboutToShow();
    void onVideoTrackMenuAboutToShow();
    void onAudioTrackMenuAboutToShow();
    void onSubtitleTrackMenuAboutToShow();
    void onBtnNextClicked();
    void onBtnPrevClicked();
    void setNextTitle();
    void setPrevTitle();
    void onmenuDeinterlace_ModeAboutToShow();
    void onSetAudioDevice();
    void onmenuAudio_DeviceAboutToShow();
    void onSetAudioChannel();
    void onmenuAudio_ChannelAboutToShow();
    void onBlurayPrepareOK();
    void onBlurayTitleEnded();

    // Full screen.
    void showControlBar();
    void hideControlBar();

    // Context menu and snapshots.
    void snapshot();
    void onSnapshotTaken(QImage image);
    void onOpenSnapFolder();
    void onContextMenu();
    void onPopupContextMenu(bool bShow);

    // The control bar's mirror of the banner.
    void onReloadUrl(QString strUrl);
    void onLoadAdsPicture(QString strPic);

    // Advertising overlay.
    void showAdWidget();
    void hideAdWidget();
    // In full screen, the overlay on top again (a time report, Play), unless
    // it has no picture to show.
    void raiseAdWidget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Construction steps, in their order.
    void createEngineParts(const PlayerFactory& makePlayer);
    void loadRecentFiles();
    void setIdleControls();
    void applyInputSwitches();
    // The commands both play bars share, then the main window's own.
    void connectPlayBar(const PlayBarWidgets& bar);
    void connectCommands();
    void createControlPanel();
    void requestAdvertising();

    // The waiting animation's size: its own, grown with the screen.
    QSize waitingAnimationSize() const;

    // Player states. The two play bars, each built from its form; what they
    // and the window's commands show for a state comes from PlayBarRule.
    PlayBarWidgets playBar(PlayBar bar) const;
    std::array<PlayBarWidgets, 2> playBars() const;
    void showControlsFor(int nState);
    void restoreTimeLabels();
    void setMediaNameLabels(const QString& strText, const QString& strToolTip);
    void resetSeekBars();
    // Sound on: the speaker button that mutes and a usable volume bar, in
    // both forms; off: the reverse.
    void showSound(bool bSoundOn);
    bool isBluRayMenuShown() const;
    void hideBluRayMenu(bool bClearSelection);
    void hideAudioWidget();
    void stopWaitingAnimation();
    // Stops the engine on the window's own behalf; a stop so asked for is
    // no failed load.
    void stopPlayback();
    // The medium ended without ever playing or being measured: tell the
    // user, once per medium, after the engine's signal has returned.
    void reportLoadFailure();
    // The media path of the engine's location (file or disc root), for the
    // drive test.
    QString mediaPath() const;
    static bool mediaLiesOnRemovedDrive(
        const QString& strMediaPath, uint unitMask, const QString& strMountPoint);

    // Tracks, titles, chapters.
    void initActionGroups();
    void updateTitleChapterButtons();
    void saveDeinterlaceMode();
    // Shows and raises the Blu-ray menu over the video.
    void showNavigationPanel();

    // Recent files.
    QString recentFileLabel(const QString& strPath) const;
    void saveRecentFiles();

    // Context menu.
    void createContextMenu();

    // Advertising overlay.
    void loadCachedAdPictures();
    QPixmap adPictureForLanguage() const;
    QString adMessageForLanguage() const;

    QString m_strWaitingGif;
    QMovie* m_pWaitingMovie = nullptr;
    QLabel* m_pWaitingLabel = nullptr;
    std::unique_ptr<Ui_MainWindow> m_pUi;
    MainWindowBase* m_pHostWindow = nullptr;
    VlcVideoWidget* m_pVideoWidget = nullptr;
    FormControlPanel* m_pControlPanel = nullptr;
    QStringList m_lstRecentFiles;
    QStringList m_lstDroppedFiles;
    int m_nRecentFileCount = 10;
    QString m_strFileFilter;
    QVlcPlayer* m_pPlayer = nullptr;
    QBluRayMenu* m_pBluRayMenu = nullptr;
    VlcAudioWidget* m_pAudioWidget = nullptr;
    bool m_bDiscOpened = false;
    // The Blu-ray root opened last; the disc's label is read from it.
    QString m_strDiscRoot;
    bool m_bClosing = false;
    // The close-time steps ran; the second way of closing skips them.
    bool m_bStateSaved = false;
    std::unique_ptr<DiscEngineLibrary> m_pDiscEngine;
    AdWidget* m_pAdWidget = nullptr;

    // Player states, time, seek and volume.
    bool m_bNavPanelShown = false;
    bool m_bSeekDragging = false;
    // Sound on (not muted), as the speaker buttons show it.
    bool m_bSoundOn = true;
    float m_fLength = 0;
    // The whole seconds the bars show as length; -1 while none is shown.
    int m_nShownLength = -1;
    // The last reported time, kept for a language change.
    float m_fTime = 0;
    bool m_bTimeShown = false;
    bool m_bHasVideoTracks = false;
    bool m_bHasAudioTracks = false;
    bool m_bHasSubtitleTracks = false;
    // An opening medium that has neither played nor been measured yet; its
    // end is then a failed load, unless the window stopped it itself.
    bool m_bAwaitingMedium = false;
    bool m_bFailureReported = false;
    bool m_bStopRequested = false;

    // Tracks, titles and chapters.
    QList<TitleInfo*> m_lstTitleInfos;
    QMap<QString, int> m_mapTitleIds;
    QString m_strTitleMenuText;
    // The output device type last chosen: libvlc takes it but cannot tell
    // it again. -1 until the user chooses one.
    int m_nAudioDeviceType = -1;

    // Full screen.
    bool m_bFullScreen = false;
    int m_nControlBarTimerId = 0;

    // Context menu.
    QMenu* m_pContextMenu = nullptr;

    // Advertising overlay and service information. The replies belong to
    // the shared network manager, which may go first at shut-down.
    QPointer<QNetworkReply> m_pReplyAdEn;
    QPointer<QNetworkReply> m_pReplyAdDe;
    QPointer<QNetworkReply> m_pReplyAdFr;
    QPointer<QNetworkReply> m_pReplyAdJa;
    QPointer<QNetworkReply> m_pServiceReply;
    QPixmap m_pixAdEn;
    QPixmap m_pixAdDe;
    QPixmap m_pixAdFr;
    QPixmap m_pixAdJa;
    QString m_strAdMessageEn;
    QString m_strAdMessageDe;
    QString m_strAdMessageFr;
    QString m_strAdMessageJa;
    QString m_strAdUrl;
};
