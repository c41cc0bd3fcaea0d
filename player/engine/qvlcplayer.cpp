#include "qvlcplayer.h"

#include <cmath>
#include <cstdlib>

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <vlc/vlc.h>

#include "vlcapi.h"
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
    , m_pMedia(nullptr, MediaDeleter { m_api.get() })
{
    if (!initLibVlc())
        std::exit(-101);
    if (!initVlcPlayer())
        std::exit(-102);
    connect(this, &QVlcPlayer::stateChanged, this, &QVlcPlayer::onStateChanged);
}

QVlcPlayer::~QVlcPlayer()
{
    if (m_nPollTimerId != 0) {
        killTimer(m_nPollTimerId);
        m_nPollTimerId = 0;
    }
    m_bStopping = true;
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
    qDebug().noquote() << "libVLC version: " + m_api->version();
    qDebug().noquote() << "libVLC compiler: " + m_api->compiler();
    qDebug().noquote() << "libVLC changeset: " + m_api->changeset();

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
    // On X11 the render window's clicks reach the widget, not libvlc, so
    // libvlc never reports them; relay them as libvlc would.
    connect(widget, &VlcVideoWidget::rightClick, this, [this] { emit popupContextMenu(true); });
    connect(widget, &VlcVideoWidget::fullscreen, this, &QVlcPlayer::toggleFullscreen);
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
    if (!m_pLibvlcPlayer || !m_api->videoSize(m_pLibvlcPlayer.get(), width, height))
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
    if (!openMedia(mrl, bBluRay))
        return;
    if (bBluRay) {
        const QString cover = VlcMediaLocation::coverFile(strArg);
        m_imgDiscCover = cover.isEmpty() ? QImage() : QImage(cover);
    }
}

bool QVlcPlayer::openMedia(const QString& strMrl, bool bBluRay)
{
    if (strMrl.isEmpty() || !m_pLibvlcPlayer)
        return false;
    // The new media comes first: when libvlc cannot make it, the old one stays.
    MediaPtr media(m_api->newMedia(m_pVlcInstance.get(), VlcMediaLocation::encode(strMrl)),
        MediaDeleter { m_api.get() });
    if (!media)
        return false;
    if (bBluRay) {
        const int caching = m_config->discCaching();
        if (caching != kDefaultDiscCaching)
            m_api->addMediaOption(media.get(), "disc-caching=" + QByteArray::number(caching));
    }

    // Nothing the old input reports may land on the new media's state.
    fenceAndStopLibVlc();

    MediaPtr oldMedia(nullptr, MediaDeleter { m_api.get() });
    QList<TitleInfo*> oldTitles;
    {
        QMutexLocker lock(&m_mutex);
        ++m_nGeneration;
        oldMedia = std::move(m_pMedia);
        m_pMedia = std::move(media);
        m_strMrl = strMrl;
        m_nLastTime = 0;
        m_nLength = 0;
        m_bTitlesLoaded = false;
        m_bTracksLoaded = false;
        m_bHasVideo = false;
        m_bVideoSizePending = false;
        m_szLastVideo = QSize(0, 0);
        m_bTitleEndReported = false;
        clearTrackLists();
        oldTitles.swap(m_lstTitles);
        m_bStartPhase = true;
    }
    freeTitleList(oldTitles);
    m_bBluRayMode = bBluRay;

    libvlc_media_player_t* player = m_pLibvlcPlayer.get();
    // Muted until the first picture: the poll then rewinds and restores sound.
    m_api->setMute(player, true);
    m_api->setMedia(player, m_pMedia.get());
    oldMedia.reset();
    attachRenderWindow();
    m_api->play(player);
    return true;
}

void QVlcPlayer::fenceAndStopLibVlc()
{
    m_bStopping = true;
    // Waits for an event reaction under way; later ones see the flag.
    {
        QMutexLocker fence(&m_mutex);
    }
    m_api->stop(m_pLibvlcPlayer.get());
    m_bStopping = false;
}

void QVlcPlayer::attachRenderWindow()
{
    if (!m_pRenderHost)
        return;
    const WId window = m_pRenderHost->createRenderWindow();
    if (window != 0)
        m_api->setXWindow(m_pLibvlcPlayer.get(), quint32(window));
}

void QVlcPlayer::play()
{
    if (!m_pLibvlcPlayer)
        return;
    attachRenderWindow();
    m_api->play(m_pLibvlcPlayer.get());
}

void QVlcPlayer::pause()
{
    if (m_pLibvlcPlayer && m_api->canPause(m_pLibvlcPlayer.get()))
        m_api->pause(m_pLibvlcPlayer.get());
}

void QVlcPlayer::stop()
{
    if (!m_pLibvlcPlayer)
        return;
    if (m_pRenderHost)
        m_pRenderHost->releaseRenderWindow();
    fenceAndStopLibVlc();
    {
        QMutexLocker lock(&m_mutex);
        m_nState = PlayState_Stopped;
        // Reports libvlc queued before the stop are stale now.
        ++m_nGeneration;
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
    m_api->setTime(m_pLibvlcPlayer.get(), target);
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
    const QByteArray mode = strMode.toLatin1();
    m_api->setDeinterlace(m_pLibvlcPlayer.get(), bEnabled ? &mode : nullptr);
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
    if (!m_pLibvlcPlayer)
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
