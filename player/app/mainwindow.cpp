// Construction and wiring of the main window, its texts, the resize
// follow-up of the video area, the waiting animation and the disc engine.
#include "mainwindow.h"

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "adinfo.h"
#include "adspolicy.h"
#include "adwidget.h"
#include "discenginelibrary.h"
#include "formcontrolpanel.h"
#include "framework.h"
#include "qbluraymenu.h"
#include "qvlcplayer.h"
#include "recentfiles.h"
#include "uxlimitedreply.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "vlcaudiowidget.h"
#include "vlcvideowidget.h"

namespace {

// The start page's picture at a screen factor of 1.
constexpr int kStartPictureWidth = 360;
// Logical size: refreshTexts multiplies both sides by the screen factor and cuts the fraction, so
// a factor of 1.5 gives 540 by 195.
constexpr int kStartPictureHeight = 130;
// The banner and the control bar's strip.
constexpr int kAdsWidth = 960;
constexpr int kAdsHeight = 60;

// True only when the value parses to exactly 1. An unset value, a word such as "true" or any other
// number, 2 for instance, counts as off, because toInt() gives 0 for text it can't read.
bool readsAsOne(const QString& strParam)
{
    return UxProductInfo::instance()->extendParam(strParam).toInt() == 1;
}

// The start page's picture for the interface language; languages without
// a picture of their own show the English one.
QString startPictureName(const QString& strLanguage)
{
    // The whole code has to match, case included: "de" finds the German picture, while "de_DE"
    // falls through to the English one.
    if (strLanguage == QLatin1String("de"))
        return QStringLiteral("blu_de.png");
    if (strLanguage == QLatin1String("fr"))
        return QStringLiteral("blu_fr.png");
    if (strLanguage == QLatin1String("ja"))
        return QStringLiteral("blu_ja.png");
    return QStringLiteral("blu.png");
}

} // namespace

// Hands on an empty factory, which createEngineParts takes as the request for a plain QVlcPlayer.
MainWindow::MainWindow(QWidget* parent)
    : MainWindow(PlayerFactory(), parent)
{
}

// The order of the steps matters. The video widget pointer is needed by createEngineParts, the
// player has to exist before connectCommands wires its signals and before refreshTexts asks for
// its state, and the control panel has to exist before its form is touched near the end.
MainWindow::MainWindow(const PlayerFactory& makePlayer, QWidget* parent)
    : QMainWindow(parent, Qt::WindowFlags())
    , m_pUi(std::make_unique<Ui_MainWindow>())
{
    m_pUi->setupUi(this);
    // Media names come from file names and disc labels: shown as they are,
    // never read as markup.
    m_pUi->lblMeidaName->setTextFormat(Qt::PlainText);
    // Borrowed from the form. It becomes the parent of the waiting label, the Blu-ray menu and the
    // audio widget, which all lie over the picture.
    m_pVideoWidget = m_pUi->videoWidget;
    createEngineParts(makePlayer);
    // Only a starting value: applyInputSwitches, called further down, sets it again from the
    // product's switch for files.
    setAcceptDrops(true);

    // Two entries in the dialog's filter syntax, parted by ";;": the known media types first, then
    // every file.
    m_strFileFilter = tr("Media Files")
        + QStringLiteral(
            "(*.ts;*.mts;*.m2ts;*.trp;*.tp;*.mpg;*.mpeg;*.mpeg2;*.vob;*.dat;*.mp4;*.m4v;*.rm;"
            "*.rmvb;*.wmv;*.asf;*.mkv;*.avi;*.3gp;*.3g2;*.flv;*.swf;*.f4v;*.mpv;*.mod;*.tod;*.qt;"
            "*.mov;*.dv;*.dif;*.mjpg;*.mjpeg;*.webm;*.MXF;*.mxf;*.mp3;*.mp2;*.aac;*.ac3;*.wav;"
            "*.wma;*.m4a;*.ra;*.ram;*.ogg;*.au;*.aif;*.aiff;*.ape;*.flac);;")
        + tr("All Files") + QStringLiteral(" (*.*)");
    qDebug() << "Open file filter:" << m_strFileFilter;

    m_pWaitingLabel = new QLabel(m_pVideoWidget);
    m_pWaitingLabel->setObjectName(QStringLiteral("lblWaiting"));
    m_pWaitingLabel->setAlignment(Qt::AlignCenter);
    // The label lies over libvlc's native render window, so it needs a
    // native window of its own to be seen above it.
    m_pWaitingLabel->setAttribute(Qt::WA_NativeWindow);
    m_pWaitingLabel->hide();
    m_pWaitingLabel->lower();

    // Made without a parent, so no widget tree deletes it; the destructor does.
    m_pAdWidget = new AdWidget(nullptr);
    m_pAdWidget->setMainWindow(this);
    connect(m_pAdWidget, &AdWidget::sgbtnCloseClicked, this, &MainWindow::onBtnPauseClicked);
    loadCachedAdPictures();
    if (m_pAdWidget->isVisible())
        m_pAdWidget->hide();

    loadRecentFiles();

    // Set before connectCommands wires the bar, so a value change caused here doesn't reach the
    // seeking slots.
    m_pUi->playSeekingBar->setRange(0, 1);
    m_pUi->playSeekingBar->setUsableRange(0, 0);

    setIdleControls();
    applyInputSwitches();
    connectCommands();
    createControlPanel();

    // Comes after both play bars are wired, so a volume put on one bar here is passed on to the
    // other and to changeVolume.
    initActionGroups();
    loadVolume();

    // The action belongs to no menu. Adding it to the window itself is what makes the Escape
    // shortcut work.
    auto* escape = new QAction(this);
    escape->setObjectName(QStringLiteral("actionLeaveFullScreen"));
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &MainWindow::OutFullScreen);
    addAction(escape);

    refreshTexts();
    m_pVideoWidget->installEventFilter(this);

    m_pControlPanel->form()->webViewlocal->hide();
    m_pControlPanel->form()->lblImage->show();

    // The signals are connected before loadAds runs, so anything it emits at once already finds
    // its slot.
    m_pUi->frmAds->setFixedAdsSize(kAdsWidth, kAdsHeight);
    connect(m_pUi->frmAds, &AdsFrame::webViewLoad, this, &MainWindow::onReloadUrl);
    connect(m_pUi->frmAds, &AdsFrame::pictureLoad, this, &MainWindow::onLoadAdsPicture);
    m_pUi->frmAds->loadAds();

    requestAdvertising();
    startDiscEngine();
}

// Takes the parts down by hand instead of leaving them to Qt's parent and child deletion, because
// the order counts: the disc engine stops first, the widgets that were given the player go before
// the player, and the form goes last since earlier steps still reach its widgets or may do so.
MainWindow::~MainWindow()
{
    stopDiscEngine();

    // QLabel doesn't own its movie and the movie was made without a parent, so it is detached from
    // the label and deleted here.
    if (m_pWaitingMovie) {
        m_pWaitingMovie->stop();
        m_pWaitingLabel->setMovie(nullptr);
        delete m_pWaitingMovie;
        m_pWaitingMovie = nullptr;
    }
    // This label, the menu and the audio widget are children of the video widget. Deleting a child
    // early takes it off its parent's list, so it isn't deleted a second time later.
    delete m_pWaitingLabel;
    m_pWaitingLabel = nullptr;
    delete m_pBluRayMenu;
    m_pBluRayMenu = nullptr;
    delete m_pAudioWidget;
    m_pAudioWidget = nullptr;

    if (m_pPlayer) {
        QVlcPlayer::freeTitleList(m_lstTitleInfos);
        // Nothing the engine says on its way out may reach the parts gone.
        disconnect(m_pPlayer, nullptr, this, nullptr);
        delete m_pPlayer;
        m_pPlayer = nullptr;
    }

    // A page still loading in the strip reports its end while it goes.
    disconnect(m_pControlPanel->form()->webViewlocal, nullptr, this, nullptr);
    // The panel is a top-level window with no parent, so it has to be deleted explicitly.
    delete m_pControlPanel;
    m_pControlPanel = nullptr;
    delete m_pAdWidget;
    m_pAdWidget = nullptr;

    for (QPointer<QNetworkReply>* reply :
        { &m_pReplyAdEn, &m_pReplyAdDe, &m_pReplyAdFr, &m_pReplyAdJa, &m_pServiceReply }) {
        // The QPointer reads null when no request was made or the reply is already gone, and such
        // entries are skipped.
        if (QNetworkReply* pending = *reply) {
            *reply = nullptr;
            // abort() emits finished() itself. Without the disconnect first, the finish slots
            // would run on a window that is half taken down.
            disconnect(pending, nullptr, this, nullptr);
            pending->abort();
            pending->deleteLater();
        }
    }
    // This frees only the struct of pointers. The widgets it names are children of the window and
    // go with the base class destructor.
    m_pUi.reset();
}

// Makes the player and the two widgets drawn over the video, and hands the player to both.
// m_pVideoWidget must already be set. Both overlays start lowered and hidden. They are given the
// player's pointer, which is why the destructor deletes them before it.
void MainWindow::createEngineParts(const PlayerFactory& makePlayer)
{
    m_pPlayer = makePlayer ? makePlayer(this) : new QVlcPlayer(this);
    m_pPlayer->setVideoWidget(m_pVideoWidget);

    m_pBluRayMenu = new QBluRayMenu(m_pVideoWidget);
    m_pBluRayMenu->lower();
    m_pAudioWidget = new VlcAudioWidget(m_pVideoWidget);
    m_pAudioWidget->lower();

    m_pBluRayMenu->setPlayer(m_pPlayer);
    m_pBluRayMenu->hide();
    m_pAudioWidget->setPlayer(m_pPlayer);
    m_pAudioWidget->hide();
}

// With file input switched off nothing is read, and the count and the list keep their initial
// values. Otherwise the count is fetched first, since readStored needs it.
void MainWindow::loadRecentFiles()
{
    if (!readsAsOne(QStringLiteral("enableVideoInput")))
        return;
    m_nRecentFileCount = RecentFiles::storedCount();
    m_lstRecentFiles = RecentFiles::readStored(m_nRecentFileCount);
}

void MainWindow::setIdleControls()
{
    // The stopped look, and what only the first look has besides.
    showControlsFor(QVlcPlayer::PlayState_Stopped);
    Ui_MainWindow* ui = m_pUi.get();
    // The casts are needed because a braced list takes one element type, and these widgets are of
    // different classes.
    for (QWidget* widget : { static_cast<QWidget*>(ui->frmVideoPlayer), static_cast<QWidget*>(ui->btnOpen),
             static_cast<QWidget*>(ui->btnLoadDis) })
        widget->hide();
    for (QAction* action : { ui->actionPause, ui->actionPrevious, ui->actionNext })
        action->setVisible(false);
    // Chapter and title commands stay visible but greyed, unlike the pause, previous and next
    // actions, which are hidden altogether.
    for (QAction* action : { ui->actionNext_Chapter, ui->actionPrevious_Chapter, ui->actionNext_Title,
             ui->actionPrevious_Title })
        action->setEnabled(false);
}

// Shows or hides the ways in according to the product's switches. One disc switch is enough: with
// enableBDInput at 1 and enableDVDInput at 0 the disc button and its menu entry are shown. The
// file switch governs the open button, the menu entry, recent files and dropping files together.
void MainWindow::applyInputSwitches()
{
    const bool bFiles = readsAsOne(QStringLiteral("enableVideoInput"));
    const bool bDiscs
        = readsAsOne(QStringLiteral("enableBDInput")) || readsAsOne(QStringLiteral("enableDVDInput"));
    m_pUi->btnOpenDisc->setVisible(bDiscs);
    m_pUi->actionLode_Disc->setVisible(bDiscs);
    setAcceptDrops(bFiles);
    m_pUi->btnOpenFolder->setVisible(bFiles);
    m_pUi->actionOpen->setVisible(bFiles);
    m_pUi->menuRecent_File->menuAction()->setVisible(bFiles);
    // A menu made visible pops up on its own; only hiding it is safe here.
    if (!bFiles)
        m_pUi->menuRecent_File->hide();
}

// Called once for each of the two play bars, so the main window and the full-screen panel run the
// same slots. The full-screen and restore buttons share one slot as well, so it can't tell from
// the connection which of them was pressed.
void MainWindow::connectPlayBar(const PlayBarWidgets& bar)
{
    connect(bar.btnPlay, &QToolButton::clicked, this, &MainWindow::onBtnPlayClicked);
    connect(bar.btnPause, &QToolButton::clicked, this, &MainWindow::onBtnPauseClicked);
    connect(bar.btnStop, &QToolButton::clicked, this, &MainWindow::onBtnStopClicked);
    connect(bar.btnFullScreen, &QToolButton::clicked, this, &MainWindow::setFullScreen);
    connect(bar.btnRestore, &QToolButton::clicked, this, &MainWindow::setFullScreen);
    connect(bar.btnNext, &QToolButton::clicked, this, &MainWindow::onBtnNextClicked);
    connect(bar.btnPrev, &QToolButton::clicked, this, &MainWindow::onBtnPrevClicked);
    connect(bar.btnNavPanel, &QToolButton::clicked, this, &MainWindow::onBtnNavigationPanel);
    connect(bar.btnSpeakerOn, &QToolButton::clicked, this, &MainWindow::onBtnSpeakerOnClicked);
    connect(bar.btnSpeakerOff, &QToolButton::clicked, this, &MainWindow::onBtnSpeakerOffClicked);
    connect(bar.btnSnapshot, &QToolButton::clicked, this, &MainWindow::snapshot);
    connect(bar.btnSnapFolOpen, &QToolButton::clicked, this, &MainWindow::onOpenSnapFolder);
    // A slider emits actionTriggered for a user's action before its value is updated, and
    // valueChanged afterwards. The second also fires when code sets the value, the first doesn't.
    connect(bar.playSeekingBar, &QAbstractSlider::actionTriggered, this,
        &MainWindow::onPlaySeekingBarPlayPosPreChanged);
    connect(bar.playSeekingBar, &QAbstractSlider::valueChanged, this,
        &MainWindow::onPlaySeekingBarPlayPosChanged);
}

// Meant to run once, after createEngineParts: a second run would double each connection and call
// each slot twice. The panel's bar isn't wired here, as it doesn't exist yet; createControlPanel
// does that.
void MainWindow::connectCommands()
{
    Ui_MainWindow* ui = m_pUi.get();
    connectPlayBar(playBar(PlayBar::Main));
    connect(ui->btnOpen, &QToolButton::clicked, this, &MainWindow::openFile);
    connect(ui->btnOpenFolder, &QToolButton::clicked, this, &MainWindow::openFile);
    connect(ui->actionOpen, &QAction::triggered, this, &MainWindow::openFile);
    connect(ui->btnLoadDis, &QToolButton::clicked, this, &MainWindow::OpenDis);
    connect(ui->btnOpenDisc, &QToolButton::clicked, this, &MainWindow::OpenDis);
    connect(ui->actionLode_Disc, &QAction::triggered, this, &MainWindow::OpenDis);
    connect(ui->actionNext_Chapter, &QAction::triggered, this, &MainWindow::onBtnNextClicked);
    connect(ui->actionPrevious_Chapter, &QAction::triggered, this, &MainWindow::onBtnPrevClicked);
    connect(ui->actionNext_Title, &QAction::triggered, this, &MainWindow::setNextTitle);
    connect(ui->actionPrevious_Title, &QAction::triggered, this, &MainWindow::setPrevTitle);
    connect(m_pPlayer, &QVlcPlayer::toggleFullscreen, this, &MainWindow::setFullScreen);
    connect(m_pVideoWidget, &VlcVideoWidget::outFullscreen, this, &MainWindow::OutFullScreen);
    connect(m_pPlayer, &QVlcPlayer::popupContextMenu, this, &MainWindow::onPopupContextMenu);
    connect(ui->actionMute_off, &QAction::triggered, this, &MainWindow::onBtnSpeakerOnClicked);
    connect(ui->actionMute, &QAction::triggered, this, &MainWindow::onBtnSpeakerOffClicked);
    connect(ui->actionNavigationPanel, &QAction::triggered, this, &MainWindow::onBtnNavigationPanel);
    connect(ui->actionPlay, &QAction::triggered, this, &MainWindow::onBtnPlayClicked);
    connect(ui->actionPause, &QAction::triggered, this, &MainWindow::onBtnPauseClicked);
    connect(ui->actionStop, &QAction::triggered, this, &MainWindow::onBtnStopClicked);
    connect(ui->actionFull_Screen, &QAction::triggered, this, &MainWindow::setFullScreen);
    connect(ui->menuRecent_File, &QMenu::aboutToShow, this, &MainWindow::onMenuRecent_FileAboutToShow);
    connect(m_pPlayer, &QVlcPlayer::snapshotTaken, this, &MainWindow::onSnapshotTaken);
    connect(ui->menuControls, &QMenu::aboutToShow, this, &MainWindow::onMenuControlsAboutToShow);
    connect(m_pPlayer, &QVlcPlayer::lengthChanged, this, &MainWindow::onlengthChanged);
    connect(m_pPlayer, &QVlcPlayer::stateChanged, this, &MainWindow::onstateChanged);
    connect(m_pPlayer, &QVlcPlayer::timeChanged, this, &MainWindow::ontimeChanged);
    connect(m_pPlayer, &QVlcPlayer::trackInfoChanged, this, &MainWindow::onTrackInfoChanged);
    connect(m_pPlayer, &QVlcPlayer::titleInfoChanged, this, &MainWindow::onTitleInfoChanged);
    connect(m_pPlayer, &QVlcPlayer::errorOccurred, this, &MainWindow::onErrorOccurred);
    connect(m_pPlayer, &QVlcPlayer::blurayPrepareOK, this, &MainWindow::onBlurayPrepareOK);
    connect(m_pPlayer, &QVlcPlayer::blurayTitleEnded, this, &MainWindow::onBlurayTitleEnded);
    // Only the main bar's volume is connected to changeVolume. A move on the panel's bar gets
    // there through the mirroring set up in createControlPanel, so it is applied once.
    connect(ui->previewVolume, &QAbstractSlider::valueChanged, this, &MainWindow::changeVolume);
    connect(ui->actionPreferences, &QAction::triggered, this, &MainWindow::onActionPreferencesClicked);
}

void MainWindow::createControlPanel()
{
    // No parent, so it is a window of its own. Until this line has run the pointer is unset, which
    // changeEvent allows for.
    m_pControlPanel = new FormControlPanel(nullptr);
    const PlayBarWidgets bar = playBar(PlayBar::Control);
    bar.lblMeidaName->setTextFormat(Qt::PlainText);
    // The stopped look; as on the main play bar, no restore button before
    // full screen.
    bar.show(PlayBarRule::playBar(PlayBar::Control, PlayerFacts()), QString(), QString());
    // These come after bar.show so that they have the last word on the buttons they touch.
    bar.btnRestore->hide();
    bar.btnSpeakerOff->hide();
    bar.btnSpeakerOn->show();
    bar.btnSnapFolOpen->setEnabled(true);

    connectPlayBar(bar);
    // The two volume bars mirror each other; an equal value ends the echo.
    connect(
        bar.previewVolume, &QAbstractSlider::valueChanged, m_pUi->previewVolume, &QAbstractSlider::setValue);
    // Example: the panel's bar moves to 40, the main bar is set to 40 and sends 40 back, and the
    // panel's bar, already at 40, emits nothing. setValue clamps to the bar's range, so both bars
    // need equal ranges; otherwise the narrower one would pull the other back.
    connect(
        m_pUi->previewVolume, &QAbstractSlider::valueChanged, bar.previewVolume, &QAbstractSlider::setValue);
    m_pControlPanel->hide();
}

// Sends up to five requests from one table: four pictures that share a finish slot and the service
// information with its own. Each reply is kept in its member, through which the destructor can
// cancel it. Without a network manager nothing is asked for.
void MainWindow::requestAdvertising()
{
    QNetworkAccessManager* manager = Framework::networkAccessManager();
    if (!manager)
        return;
    const struct
    {
        const char* param;
        QPointer<QNetworkReply>* reply;
        void (MainWindow::*finished)();
    } requests[] = {
        { "ImageAdEn", &m_pReplyAdEn, &MainWindow::slAdImageLoadFinished },
        { "ImageAdDe", &m_pReplyAdDe, &MainWindow::slAdImageLoadFinished },
        { "ImageAdFr", &m_pReplyAdFr, &MainWindow::slAdImageLoadFinished },
        { "ImageAdJa", &m_pReplyAdJa, &MainWindow::slAdImageLoadFinished },
        { "serviceUrl", &m_pServiceReply, &MainWindow::slReadServiceInfo },
    };
    // One request object serves the whole loop; only its address changes from one round to the
    // next.
    QNetworkRequest request;
    for (const auto& entry : requests) {
        const QString strAddress = UxProductInfo::instance()->extendParam(QLatin1String(entry.param));
        if (entry.reply == &m_pServiceReply)
            qDebug() << "Service address:" << strAddress;
        // An empty or unusable address asks nobody.
        const QUrl url = AdsPolicy::requestableUrl(strAddress);
        // Skips just this entry. Its reply member stays as it was and the remaining rows are still
        // tried.
        if (url.isEmpty())
            continue;
        request.setUrl(url);
        // The reply reports through the event loop, so the size limit and the finish slot can be
        // attached after get() without missing its end.
        QNetworkReply* reply = manager->get(request);
        // The service's XML is collected by the framework's limited reader.
        if (entry.reply == &m_pServiceReply)
            UxLimitedReply::attach(reply, AdInfo::kMaxBytes);
        else
            AdsPolicy::limitReplySize(reply, AdsPolicy::kMaxPictureBytes);
        *entry.reply = reply;
        connect(reply, &QNetworkReply::finished, this, entry.finished);
    }
}

// Not owned: the destructor leaves the host alone.
void MainWindow::setHostWindow(MainWindowBase* host) { m_pHostWindow = host; }

// The same path again changes nothing, so a running animation isn't started over. Before the
// animation has first been shown only the path is stored, and showWaitingAnimation picks it up
// later.
void MainWindow::setWaitingGif(const QString& strPath)
{
    if (strPath == m_strWaitingGif)
        return;
    m_strWaitingGif = strPath;
    // A new skin brings its own animation; one already made follows it.
    if (m_pWaitingMovie) {
        // Read before stop(), which would make the answer false. Only a movie that was running is
        // started again with the new file.
        const bool bRunning = m_pWaitingMovie->state() == QMovie::Running;
        m_pWaitingMovie->stop();
        m_pWaitingMovie->setFileName(strPath);
        m_pWaitingMovie->setScaledSize(waitingAnimationSize());
        if (bRunning)
            m_pWaitingMovie->start();
    }
}

// The animation's own size times the screen factor, with fractions cut: 33 by 40 at 1.25 becomes
// 41 by 50. With no path or an unreadable picture the result is an invalid size, which QMovie
// takes as no scaling. It reads m_strWaitingGif, so that has to be set before the call.
QSize MainWindow::waitingAnimationSize() const
{
    if (m_strWaitingGif.isEmpty())
        return QSize();
    const QSize natural = QImageReader(m_strWaitingGif).size();
    if (!natural.isValid())
        return QSize();
    const double factor = UxResourceMgr::getZoomDPI();
    return QSize(int(natural.width() * factor), int(natural.height() * factor));
}

// Sets the texts that depend on language, screen factor or the open medium. It runs at the end of
// construction and again after each language change, and needs the player to exist because it asks
// for its state.
void MainWindow::refreshTexts()
{
    const double factor = UxResourceMgr::getZoomDPI();
    const int nWidth = int(factor * kStartPictureWidth);
    const int nHeight = int(factor * kStartPictureHeight);
    UxResourceMgr* resources = UxResourceMgr::instance();
    const QString strPicture = resources->productResourceRoot() + QLatin1Char('/')
        + startPictureName(resources->currentLanguage());
    const QString strImage = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" />")
                                 .arg(strPicture.toHtmlEscaped())
                                 .arg(nWidth)
                                 .arg(nHeight);
    // The home page comes from the product files: linked only when it is a
    // web address, and escaped on its way into the markup.
    const QUrl homePage(UxProductInfo::instance()->homePage().trimmed());
    // When the address doesn't pass, the picture is still shown, only without a link around it.
    if (AdsPolicy::isOpenableLink(homePage))
        m_pUi->lblBlu_Ray->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                       .arg(homePage.toString(QUrl::FullyEncoded).toHtmlEscaped(), strImage));
    else
        m_pUi->lblBlu_Ray->setText(strImage);

    // Both conditions count: a name may still be known after playback has stopped, and then the
    // placeholder is shown. While a medium is open the labels get the shortened name together with
    // the full one.
    const QString strName = mediaDisplayName();
    if (!strName.isEmpty() && m_pPlayer->state() != QVlcPlayer::PlayState_Stopped)
        setMediaNameLabels(elidedMediaName(), strName);
    else
        setMediaNameLabels(QStringLiteral("_"), QStringLiteral("_"));

    if (m_pPlayer->state() != QVlcPlayer::PlayState_Stopped)
        onTrackInfoChanged();

    setWindowTitle(UxProductInfo::instance()->productName());
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's own texts are put back first and refreshTexts follows, so that what it sets at
    // run time has the last word. In the reverse order the form's texts could overwrite it.
    m_pUi->retranslateUi(this);
    if (m_pControlPanel)
        m_pControlPanel->retranslate();
    refreshTexts();
    // The forms' texts put the time labels back to their blanks; while a
    // medium is open they keep showing its length and position.
    restoreTimeLabels();
}

// Keeps the overlays as large as the video area, since they are placed by hand. rect() starts at
// 0,0, which is right for children of the video widget. The pointer checks cover parts that aren't
// made yet or are already deleted.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pVideoWidget && event->type() == QEvent::Resize) {
        const QRect area = m_pVideoWidget->rect();
        // The label itself exists from construction on, but it gets its first geometry together
        // with the movie in showWaitingAnimation, so before that there is nothing to follow.
        if (m_pWaitingMovie)
            m_pWaitingLabel->setGeometry(area);
        if (m_pBluRayMenu)
            m_pBluRayMenu->setGeometry(area);
        if (m_pAudioWidget)
            m_pAudioWidget->setGeometry(area);
        // False lets the video widget handle the resize itself too; true would swallow the event.
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Makes the movie on first use and keeps it for later calls. The label was lowered at
// construction, so it has to be raised above the other overlays each time.
void MainWindow::showWaitingAnimation()
{
    m_pWaitingLabel->show();
    m_pWaitingLabel->raise();
    if (!m_pWaitingMovie) {
        m_pWaitingMovie = new QMovie(m_strWaitingGif, QByteArray(), nullptr);
        // Needed once only, as eventFilter follows later resizes as soon as the movie exists.
        m_pWaitingLabel->setGeometry(m_pVideoWidget->rect());
        m_pWaitingMovie->setScaledSize(waitingAnimationSize());
        m_pWaitingLabel->setMovie(m_pWaitingMovie);
    }
    // Without a skin's animation there is nothing to run.
    if (!m_pWaitingMovie->fileName().isEmpty())
        m_pWaitingMovie->start();
}

// A call while the engine object exists does nothing, so start() isn't called twice on it.
void MainWindow::startDiscEngine()
{
    if (m_pDiscEngine)
        return;
    m_pDiscEngine = std::make_unique<DiscEngineLibrary>();
    m_pDiscEngine->start();
}

// Does nothing without an engine. Dropping the object after stop() lets a later startDiscEngine
// make a fresh one.
void MainWindow::stopDiscEngine()
{
    if (!m_pDiscEngine)
        return;
    m_pDiscEngine->stop();
    m_pDiscEngine.reset();
}

// Leaves the title as it was passed in and reports false.
bool MainWindow::derivedProcGenerateWindowTitle(QString& title)
{
    Q_UNUSED(title)
    return false;
}

bool MainWindow::derivedProcShowAboutDialog() { return false; }

bool MainWindow::derivedProcShowUpdateDialog(UxApplicationUpdate* update)
{
    Q_UNUSED(update)
    return false;
}
