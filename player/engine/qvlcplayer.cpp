#include "qvlcplayer.h"

#include <cmath>
#include <cstdlib>

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <vlc/vlc.h>

#include "vlcapi.h"
#include "vlcenginelog.h"
#include "vlccommandthread.h"
#include "vlcengineconfig.h"
#include "vlcinstanceoptions.h"
#include "vlcmedialocation.h"
#include "vlcvideowidget.h"

namespace {

// The media-player events the engine listens to, in the order it attaches them.
const int kPlayerEvents[] = {
    libvlc_MediaPlayerOpening,
    libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,
    libvlc_MediaPlayerStopped,
    libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerEncounteredError,
    libvlc_MediaPlayerTimeChanged,
    libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerVout,
};

// Disc caching below which libvlc's own default applies.
const int kDefaultDiscCaching = 300;

} // namespace

void QVlcPlayer::InstanceDeleter::operator()(libvlc_instance_t* p) const { api->releaseInstance(p); }
void QVlcPlayer::PlayerDeleter::operator()(libvlc_media_player_t* p) const { api->releasePlayer(p); }
void QVlcPlayer::MediaDeleter::operator()(libvlc_media_t* p) const { api->releaseMedia(p); }

QVlcPlayer::QVlcPlayer(std::unique_ptr<VlcApi> api, std::unique_ptr<VlcEngineConfig> config, QObject* parent)
    : QObject(parent)
    , m_api(std::move(api))
    , m_config(std::move(config))
    , m_pVlcInstance(nullptr, InstanceDeleter { m_api.get() })
    , m_pLibvlcPlayer(nullptr, PlayerDeleter { m_api.get() })
    , m_worker(std::make_unique<VlcCommandThread>())
{
    if (!initLibVlc())
        std::exit(-101);
    if (!initVlcPlayer())
        std::exit(-102);
    connect(this, &QVlcPlayer::stateChanged, this, &QVlcPlayer::onStateChanged);
}

QVlcPlayer::~QVlcPlayer()
{
    stopPoll();
    // Nothing still queued is worth doing now; a stop under way is waited for.
    m_nLastStopJob = ++m_nLastJob;
    ++m_nStopping;
    m_worker->finish();
    {
        QMutexLocker fence(&m_mutex);
    }
    releaseVlcPlayer();
    if (m_pVlcInstance)
        m_api->delVarCallbacks(m_pVlcInstance.get(), this);
    m_pVlcInstance.reset();
    // No libvlc callback reaches the engine any more.
    clearTrackLists();
    freeTitleList(m_lstTitles);
    // libvlc has let go of every window it drew into.
    for (const RetiredWindow& retired : qAsConst(m_lstRetiredWindows)) {
        if (retired.window)
            retired.window->deleteLater();
    }
}

bool QVlcPlayer::initLibVlc()
{
    m_api->setPluginPath(m_config->pluginDir());
    libvlc_instance_t* instance = m_api->newInstance(VlcInstanceOptions::build(*m_config));
    if (!instance) {
        qDebug("Could not init libVLC");
        return false;
    }
    m_pVlcInstance.reset(instance);

    const QString name = m_config->productNativeName();
    m_api->setUserAgent(
        instance, name.toLatin1(), QStringLiteral("%1/%2").arg(name, m_config->productVersion()).toLatin1());
    qDebug().noquote() << QStringLiteral("libVLC version: ") + m_api->version();
    qDebug().noquote() << QStringLiteral("libVLC compiler: ") + m_api->compiler();
    qDebug().noquote() << QStringLiteral("libVLC changeset: ") + m_api->changeset();

    m_api->addVarCallbacks(instance, &QVlcPlayer::popupMenuCallback, &QVlcPlayer::keyActionCallback, this);
    return true;
}

bool QVlcPlayer::initVlcPlayer()
{
    libvlc_media_player_t* player = m_api->newPlayer(m_pVlcInstance.get());
    if (!player)
        return false;
    m_pLibvlcPlayer.reset(player);
    for (int type : kPlayerEvents)
        m_api->attachEvent(player, type, &QVlcPlayer::vlcEventCallback, this);
    return true;
}

void QVlcPlayer::releaseVlcPlayer()
{
    if (!m_pLibvlcPlayer)
        return;
    for (int type : kPlayerEvents)
        m_api->detachEvent(m_pLibvlcPlayer.get(), type, &QVlcPlayer::vlcEventCallback, this);
    m_api->stop(m_pLibvlcPlayer.get());
    m_pLibvlcPlayer.reset();
    m_pMedia.reset();
}

void QVlcPlayer::setVideoWidget(VlcVideoWidget* widget)
{
    if (m_pRenderHost == widget)
        return;
    if (m_pRenderHost)
        disconnect(m_pRenderHost, nullptr, this, nullptr);
    m_pRenderHost = widget;
    if (!widget)
        return;
    widget->setPlayer(this);
#ifndef Q_OS_WIN
    // On X11 the render window's clicks and keys reach the widget, not libvlc,
    // so libvlc never reports them; relay them as libvlc would.
    connect(widget, &VlcVideoWidget::rightClick, this, [this] { emit popupContextMenu(true); });
    connect(widget, &VlcVideoWidget::fullscreen, this, &QVlcPlayer::toggleFullscreen);
    connect(
        widget, &VlcVideoWidget::fullscreenKey, this, [this] { onKeyAction(kKeyActionToggleFullscreen); });
    connect(widget, &VlcVideoWidget::leaveFullscreenKey, this,
        [this] { onKeyAction(kKeyActionLeaveFullscreen); });
#endif
}

int QVlcPlayer::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_nState;
}

QImage QVlcPlayer::discCoverImage() const { return m_imgDiscCover; }

QString QVlcPlayer::mediaLocation() const
{
    QMutexLocker lock(&m_mutex);
    return m_strMrl;
}

QString QVlcPlayer::mediaName() const { return VlcMediaLocation::mediaName(mediaLocation()); }

QSize QVlcPlayer::videoSize() const
{
    unsigned width = 0;
    unsigned height = 0;
    // While libvlc stops there is no video output, and asking would wait for the stop.
    if (!m_pLibvlcPlayer || isStopping() || !m_api->videoSize(m_pLibvlcPlayer.get(), width, height))
        return QSize(0, 0);
    return QSize(int(width), int(height));
}

void QVlcPlayer::openFile(QString strFilePath)
{
    openLocation(QStringLiteral("file:///%1"), strFilePath, false);
}

void QVlcPlayer::openDVD(QString strDVDRoot, bool bSimpleMode)
{
    openLocation(
        bSimpleMode ? QStringLiteral("dvdsimple:///%1") : QStringLiteral("dvd:///%1"), strDVDRoot, false);
}

void QVlcPlayer::openBD(QString strBDRoot) { openLocation(QStringLiteral("rvbd:///%1"), strBDRoot, true); }

void QVlcPlayer::openCD(QString strCDRoot) { openLocation(QStringLiteral("cdda:///%1"), strCDRoot, false); }

void QVlcPlayer::openVCD(QString strVCDRoot) { openLocation(QStringLiteral("vcd:///%1"), strVCDRoot, false); }

void QVlcPlayer::openLocation(const QString& strPattern, const QString& strArg, bool bBluRay)
{
    if (strArg.isEmpty())
        return;
    const QString mrl = VlcMediaLocation::build(strPattern, strArg);
    if (!openMedia(mrl, bBluRay, bBluRay ? strArg : QString()))
        return;
    // The command thread looks for the new cover (a disc may be slow to read).
    if (bBluRay)
        m_imgDiscCover = QImage();
}

bool QVlcPlayer::openMedia(const QString& strMrl, bool bBluRay, const QString& strCoverRoot)
{
    if (strMrl.isEmpty() || !m_pLibvlcPlayer)
        return false;
    // The new media comes first: when libvlc cannot make it, the old one stays.
    libvlc_media_t* created = m_api->newMedia(m_pVlcInstance.get(), VlcMediaLocation::encode(strMrl));
    if (!created)
        return false;
    MediaPtr media(created, MediaDeleter { m_api.get() });
    if (bBluRay) {
        const int caching = m_config->discCaching();
        if (caching != kDefaultDiscCaching)
            m_api->addMediaOption(media.get(), "disc-caching=" + QByteArray::number(caching));
    }

    StartAfterStop start;
    QList<TitleInfo*> oldTitles;
    {
        QMutexLocker lock(&m_mutex);
        // Nothing the old input reported may land on the new media's state.
        ++m_nGeneration;
        start.generation = m_nGeneration;
        m_strMrl = strMrl;
        m_bTitlesLoaded = false;
        m_bTracksLoaded = false;
        m_bHasVideo = false;
        m_bVideoSizePending = false;
        m_szLastVideo = QSize(0, 0);
        clearTrackLists();
        oldTitles.swap(m_lstTitles);
        VlcEngineFacts facts = factsLocked();
        VlcEngineDecisions::opened(facts, bBluRay);
        storeLocked(facts);
    }
    freeTitleList(oldTitles);
    m_pMedia = media;
    start.media = std::move(media);
    start.coverRoot = strCoverRoot;
    attachRenderWindow();
    postStop(std::move(start));
    return true;
}

void QVlcPlayer::attachRenderWindow()
{
    if (!m_pRenderHost)
        return;
    // Only a variable of the media player: libvlc reads it when the next
    // video output starts, so this need not wait for a stop under way.
    const WId window = m_pRenderHost->createRenderWindow();
    if (window != 0)
        m_api->setXWindow(m_pLibvlcPlayer.get(), quint32(window));
}

quint64 QVlcPlayer::post(std::function<void()> job)
{
    const quint64 serial = ++m_nLastJob;
    m_worker->post([this, serial, job = std::move(job)] {
        job();
        m_nDoneJob = serial;
    });
    return serial;
}

quint64 QVlcPlayer::postStop(StartAfterStop start)
{
    // From here on libvlc's reports of the old input are ignored.
    ++m_nStopping;
    const quint64 job = m_nLastJob + 1;
    m_nLastStopJob = job;
    post([this, job, start = std::move(start)] { stopOnCommandThread(job, start); });
    return job;
}

void QVlcPlayer::stopOnCommandThread(quint64 job, const StartAfterStop& start)
{
    libvlc_media_player_t* player = m_pLibvlcPlayer.get();
    const bool superseded = isSuperseded(job);
    if (!superseded) {
        fenceAndStopLibVlc();
        QMetaObject::invokeMethod(
            this, [this, job] { releaseRetiredWindows(job); }, Qt::QueuedConnection);
        if (start.media && !start.coverRoot.isEmpty()) {
            const QString file = VlcMediaLocation::coverFile(start.coverRoot);
            const QImage cover = file.isEmpty() ? QImage() : QImage(file);
            // Queued before the new media reports anything.
            if (!cover.isNull())
                deliver(start.generation, [this, cover] { m_imgDiscCover = cover; });
        }
        // Muted until the first picture: the poll then rewinds and restores sound.
        if (start.media)
            m_api->setMute(player, true);
    }
    // Stopped, or left to the later stop: the new input's reports count.
    --m_nStopping;
    if (superseded || !start.media)
        return;
    m_api->setMedia(player, start.media.get());
    m_api->play(player);
}

void QVlcPlayer::fenceAndStopLibVlc()
{
    // Waits for an event reaction under way; later ones see the stopping flag.
    {
        QMutexLocker fence(&m_mutex);
    }
    m_api->stop(m_pLibvlcPlayer.get());
}

quint64 QVlcPlayer::runInOrder(std::function<void(libvlc_media_player_t*)> f, bool bSkippable)
{
    if (!m_worker->isBusy()) {
        f(m_pLibvlcPlayer.get());
        return 0;
    }
    const quint64 job = m_nLastJob + 1;
    return post([this, job, bSkippable, f = std::move(f)] {
        if (!bSkippable || !isSuperseded(job))
            f(m_pLibvlcPlayer.get());
    });
}

void QVlcPlayer::releaseRetiredWindows(quint64 stoppedJob)
{
    for (auto it = m_lstRetiredWindows.begin(); it != m_lstRetiredWindows.end();) {
        if (it->job > stoppedJob) {
            ++it;
            continue;
        }
        if (it->window)
            it->window->deleteLater();
        it = m_lstRetiredWindows.erase(it);
    }
}

void QVlcPlayer::play()
{
    if (!m_pLibvlcPlayer)
        return;
    const qint64 now = m_api->clockMs();
    decide([now](VlcEngineFacts& facts) { VlcEngineDecisions::play(facts, now); });
    attachRenderWindow();
    const quint64 job = m_nLastJob + 1;
    post([this, job] {
        if (isSuperseded(job))
            return;
        libvlc_media_player_t* player = m_pLibvlcPlayer.get();
        const int vlcState = m_api->playerState(player);
        if (vlcState == libvlc_Ended || vlcState == libvlc_Error) {
            // libvlc plays an ended media again only after a stop, and then
            // from its start.
            ++m_nStopping;
            fenceAndStopLibVlc();
            {
                QMutexLocker lock(&m_mutex);
                m_flow.bErrorReported = false;
            }
            --m_nStopping;
        }
        m_api->play(player);
    });
}

void QVlcPlayer::pause()
{
    if (!m_pLibvlcPlayer)
        return;
    const qint64 now = m_api->clockMs();
    VlcPauseStep step = VlcPauseStep::Remember;
    decide([now, &step](VlcEngineFacts& facts) { step = VlcEngineDecisions::pause(facts, now); });
    qCDebug(lcEngine) << "pause" << int(step);
    // libvlc's own toggle goes by libvlc's state, which follows a pause or a
    // resume only once its input has carried it out; a toggle right after
    // one would undo it. The engine says which one it wants.
    switch (step) {
    case VlcPauseStep::Remember:
        break;
    case VlcPauseStep::Resume:
        runInOrder([this](libvlc_media_player_t* player) { m_api->setPause(player, false); });
        break;
    case VlcPauseStep::Pause:
        runInOrder([this](libvlc_media_player_t* player) {
            if (m_api->canPause(player))
                m_api->setPause(player, true);
        });
        break;
    }
}

void QVlcPlayer::stop()
{
    if (!m_pLibvlcPlayer)
        return;
    // libvlc may draw into the render window until it has stopped; the
    // widget gets a new one for the next playback at once.
    QPointer<QWidget> retired = m_pRenderHost ? m_pRenderHost->takeRenderWindow() : nullptr;
    const quint64 job = postStop(StartAfterStop());
    if (retired)
        m_lstRetiredWindows.append({ job, retired });
    {
        QMutexLocker lock(&m_mutex);
        m_nState = PlayState_Stopped;
        // Reports libvlc queued before the stop are stale now.
        ++m_nGeneration;
        VlcEngineFacts facts = factsLocked();
        VlcEngineDecisions::stopped(facts);
        storeLocked(facts);
    }
    emit stateChanged(PlayState_Stopped);
}

void QVlcPlayer::seek(float pos)
{
    if (!m_pLibvlcPlayer)
        return;
    qint64 length = 0;
    {
        QMutexLocker lock(&m_mutex);
        length = m_nLength;
    }
    // The float is widened first, so 12.9 asks for 12899 ms.
    const double ms = double(pos) * 1000.0;
    qint64 target = 0;
    if (std::isnan(ms) || ms <= 0.0)
        target = 0;
    else if (length > 0 && ms >= double(length))
        target = length;
    else if (ms >= 9.0e15) // far beyond any medium, and still safe to convert
        target = qint64(9.0e15);
    else
        target = qint64(ms);
    seekTo(target);
}

void QVlcPlayer::seekTo(qint64 targetMs)
{
    const qint64 now = m_api->clockMs();
    decide([targetMs, now](VlcEngineFacts& facts) { VlcEngineDecisions::seek(facts, targetMs, now); });
    qCDebug(lcEngine) << "seek" << targetMs;
    runInOrder([this, targetMs](libvlc_media_player_t* player) { m_api->setTime(player, targetMs); });
}

bool QVlcPlayer::setVolume(int volume)
{
    return m_pLibvlcPlayer && m_api->setVolume(m_pLibvlcPlayer.get(), volume) == 0;
}

void QVlcPlayer::setMute(bool bMute)
{
    bool startPhase = false;
    {
        QMutexLocker lock(&m_mutex);
        m_bWantedMute = bMute;
        startPhase = m_bStartPhase;
    }
    if (!startPhase && m_pLibvlcPlayer)
        m_api->setMute(m_pLibvlcPlayer.get(), bMute);
}

bool QVlcPlayer::getDeinterlace(bool& bEnabled, QString& strMode) const
{
    if (!m_pLibvlcPlayer)
        return false;
    if (m_nDeinterlaceJob > m_nDoneJob.load()) {
        // Still queued behind a stop: answer what libvlc will be told.
        bEnabled = m_bDeinterlaceWanted;
        strMode = m_strDeinterlaceMode;
        return true;
    }
    qint64 value = 0;
    bEnabled = m_api->readIntVar(m_pLibvlcPlayer.get(), "deinterlace", value) && value != 0;
    QByteArray mode;
    strMode = m_api->readStringVar(m_pLibvlcPlayer.get(), "deinterlace-mode", mode)
        ? QString::fromLatin1(mode)
        : QString();
    return true;
}

void QVlcPlayer::setDeinterlace(bool bEnabled, const QString& strMode)
{
    if (!m_pLibvlcPlayer)
        return;
    // libvlc hands the mode to the video outputs, which waits for a stop
    // under way; the setting outlives the media, so it is never skipped.
    const QByteArray mode = strMode.toLatin1();
    const quint64 job = runInOrder(
        [this, bEnabled, mode](
            libvlc_media_player_t* player) { m_api->setDeinterlace(player, bEnabled ? &mode : nullptr); },
        false);
    if (job == 0)
        return;
    m_nDeinterlaceJob = job;
    m_bDeinterlaceWanted = bEnabled;
    if (bEnabled) {
        m_strDeinterlaceMode = strMode;
    } else {
        // Switched off, libvlc keeps the mode it had (a variable of its own,
        // read without waiting).
        QByteArray current;
        m_strDeinterlaceMode = m_api->readStringVar(m_pLibvlcPlayer.get(), "deinterlace-mode", current)
            ? QString::fromLatin1(current)
            : QString();
    }
}

bool QVlcPlayer::getAudioChannel(int& channel) const
{
    if (!m_pLibvlcPlayer)
        return false;
    channel = m_api->channel(m_pLibvlcPlayer.get());
    return true;
}

void QVlcPlayer::setAudioChannel(int channel)
{
    if (m_pLibvlcPlayer)
        m_api->setChannel(m_pLibvlcPlayer.get(), channel);
}

bool QVlcPlayer::getAudioOutputDeviceType(int& type) const
{
    if (!m_pLibvlcPlayer)
        return false;
    // -1 is libvlc's "unknown", not a layout.
    type = m_api->deviceType(m_pLibvlcPlayer.get());
    return type != -1;
}

void QVlcPlayer::setAudioOutputDeviceType(int type)
{
    if (m_pLibvlcPlayer)
        m_api->setDeviceType(m_pLibvlcPlayer.get(), type);
}

void QVlcPlayer::snapshot()
{
    // While libvlc stops there is no video output to take a picture of.
    if (!m_pLibvlcPlayer || isStopping())
        return;
    QString name;
    {
        QTemporaryFile file(m_config->tempDir() + QLatin1String("/XXXXXX.png"));
        file.setAutoRemove(false);
        if (!file.open())
            return;
        name = file.fileName().replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    const bool taken = m_api->takeSnapshot(m_pLibvlcPlayer.get(), name.toUtf8()) == 0;
    const QImage image = taken ? QImage(name) : QImage();
    // A failed snapshot leaves no file behind either.
    QFile::remove(name);
    if (!image.isNull())
        emit snapshotTaken(image);
}
