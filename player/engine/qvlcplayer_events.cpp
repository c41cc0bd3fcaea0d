// The moving half of the engine: libvlc's events and variables, and the poll.
#include "qvlcplayer.h"

#include <vector>

#include <QMutexLocker>
#include <QTimerEvent>

#include <vlc/vlc.h>

#include "vlcapi.h"
#include "vlcvideowidget.h"

namespace {

const int kPollIntervalMs = 200;
// Times this far past the length are libvlc's noise, not a position.
const qint64 kTimeSlackMs = 5000;
// A Blu-ray title counts as ended this close to its length.
const qint64 kTitleEndMs = 500;

// libvlc's key actions for full screen (the last one leaves full screen).
const qint64 kKeyToggleFullscreen = 10;
const qint64 kKeyToggleFullscreenAlt = 83;
const qint64 kKeyLeaveFullscreen = 94;

} // namespace

void QVlcPlayer::vlcEventCallback(const libvlc_event_t* event, void* userData)
{
    if (event && userData)
        static_cast<QVlcPlayer*>(userData)->handleEvent(event);
}

void QVlcPlayer::deliver(quint64 generation, std::function<void()> emitter)
{
    QMetaObject::invokeMethod(
        this,
        [this, generation, emitter = std::move(emitter)] {
            {
                QMutexLocker lock(&m_mutex);
                if (generation != m_nGeneration)
                    return;
            }
            emitter();
        },
        Qt::QueuedConnection);
}

// Runs on libvlc's event thread. The whole reaction happens under the lock;
// the signals go out afterwards, queued onto the GUI thread.
void QVlcPlayer::handleEvent(const libvlc_event_t* event)
{
    std::vector<std::function<void()>> signalsOut;
    QMutexLocker lock(&m_mutex);
    if (m_bStopping)
        return;
    const quint64 generation = m_nGeneration;

    switch (event->type) {
    case libvlc_MediaPlayerOpening:
        m_nState = PlayState_Opening;
        signalsOut.push_back([this] { emit stateChanged(PlayState_Opening); });
        break;
    case libvlc_MediaPlayerPlaying:
        if (m_bStartPhase)
            break;
        m_nState = PlayState_Playing;
        signalsOut.push_back([this] { emit stateChanged(PlayState_Playing); });
        break;
    case libvlc_MediaPlayerPaused:
        m_nState = PlayState_Paused;
        signalsOut.push_back([this] { emit stateChanged(PlayState_Paused); });
        break;
    case libvlc_MediaPlayerEncounteredError:
        signalsOut.push_back([this] { emit errorOccurred(); });
        break;
    case libvlc_MediaPlayerTimeChanged: {
        if (event->u.media_player_time_changed.new_time == 0)
            break;
        if (!m_bTracksLoaded) {
            loadTracks();
            m_bTracksLoaded = true;
            signalsOut.push_back([this] { emit trackInfoChanged(); });
        }
        if (m_bHasVideo && m_bVideoSizePending) {
            const QSize size = videoSize();
            if (size.width() < 1 || size.height() < 1)
                break; // asked again at the next time report
            if (size != m_szLastVideo) {
                m_szLastVideo = size;
                signalsOut.push_back([this, size] { emit videoSizeChanged(size); });
            }
            m_bVideoSizePending = false;
        }
        break;
    }
    case libvlc_MediaPlayerLengthChanged: {
        const qint64 length = event->u.media_player_length_changed.new_length;
        if (length == 0)
            break;
        m_nLength = length;
        signalsOut.push_back([this, length] { emit lengthChanged(float(length / 1000.0)); });
        if (!m_bTitlesLoaded) {
            bool bDiscLocation = false;
            loadTitles(bDiscLocation);
            m_bTitlesLoaded = true;
            if (bDiscLocation)
                signalsOut.push_back([this] { emit titleInfoChanged(); });
        }
        // Every new length (a new title of a disc) has its own tracks.
        m_szLastVideo = QSize(0, 0);
        m_bTracksLoaded = false;
        m_bHasVideo = false;
        m_bVideoSizePending = false;
        clearTrackLists();
        break;
    }
    case libvlc_MediaPlayerVout:
        if (event->u.media_player_vout.new_count != 0)
            signalsOut.push_back([this] { emit voutEstablished(); });
        break;
    default:
        break; // Stopped and EndReached: the poll sees the end
    }
    lock.unlock();

    for (auto& emitter : signalsOut)
        deliver(generation, std::move(emitter));
}

int QVlcPlayer::popupMenuCallback(void* userData, qint64 newValue)
{
    auto* engine = static_cast<QVlcPlayer*>(userData);
    if (!engine || engine->m_bStopping)
        return 0;
    const bool show = newValue != 0;
    QMetaObject::invokeMethod(
        engine, [engine, show] { emit engine->popupContextMenu(show); }, Qt::QueuedConnection);
    return 0;
}

int QVlcPlayer::keyActionCallback(void* userData, qint64 newValue)
{
    auto* engine = static_cast<QVlcPlayer*>(userData);
    if (!engine || engine->m_bStopping)
        return 0;
    if (newValue == kKeyToggleFullscreen || newValue == kKeyToggleFullscreenAlt) {
        QMetaObject::invokeMethod(
            engine, [engine] { emit engine->toggleFullscreen(); }, Qt::QueuedConnection);
    } else if (newValue == kKeyLeaveFullscreen) {
        // Leaving is a toggle only while the video is full screen; elsewhere
        // the same key (Esc) must not enter full screen.
        QMetaObject::invokeMethod(
            engine,
            [engine] {
                if (engine->m_pRenderHost && engine->m_pRenderHost->isFullScreen())
                    emit engine->toggleFullscreen();
            },
            Qt::QueuedConnection);
    }
    return 0;
}

void QVlcPlayer::onStateChanged(int state)
{
    if (state == PlayState_Stopped) {
        if (m_nPollTimerId != 0)
            killTimer(m_nPollTimerId);
        m_nPollTimerId = 0;
    } else if (state == PlayState_Opening && m_nPollTimerId == 0) {
        m_nPollTimerId = startTimer(kPollIntervalMs);
    }
}

void QVlcPlayer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nPollTimerId && m_nPollTimerId != 0)
        pollTick();
    QObject::timerEvent(event);
}

void QVlcPlayer::pollTick()
{
    if (!m_pLibvlcPlayer || m_bStopping)
        return;
    libvlc_media_player_t* player = m_pLibvlcPlayer.get();
    const qint64 t = m_api->time(player);
    const int vlcState = m_api->playerState(player);

    bool reportTime = false;
    bool ended = false;
    bool startPhaseEnded = false;
    bool titleEnded = false;
    bool wantedMute = false;
    quint64 generation = 0;
    const bool bluRay = m_bBluRayMode;
    {
        QMutexLocker lock(&m_mutex);
        generation = m_nGeneration;
        if (t != m_nLastTime && t < m_nLength + kTimeSlackMs && !m_bStartPhase) {
            m_nLastTime = t;
            reportTime = true;
        }
        if (vlcState == libvlc_Ended || vlcState == libvlc_Error) {
            m_nState = PlayState_Stopped;
            ended = true;
        }
        if (m_bStartPhase && t != 0) {
            m_nState = PlayState_Playing;
            m_bStartPhase = false;
            wantedMute = m_bWantedMute;
            startPhaseEnded = true;
        }
        if (bluRay && m_nLength != 0 && !m_bStartPhase && m_nLength - m_nLastTime < kTitleEndMs) {
            // Reported once: libvlc's time may stay near the end for a while
            // after the rewind.
            titleEnded = !m_bTitleEndReported;
            m_bTitleEndReported = true;
        } else {
            m_bTitleEndReported = false;
        }
    }

    // A receiver may stop or open another medium; the rest of this tick then
    // belongs to a medium that is gone.
    const auto stillCurrent = [this, generation] {
        QMutexLocker lock(&m_mutex);
        return generation == m_nGeneration && !m_bStopping;
    };

    if (reportTime) {
        emit timeChanged(float(t / 1000.0));
        if (!stillCurrent())
            return;
    }
    if (ended) {
        emit stateChanged(PlayState_Stopped);
        if (!stillCurrent())
            return;
    }
    if (startPhaseEnded) {
        emit stateChanged(PlayState_Playing);
        if (!stillCurrent())
            return;
        if (bluRay) {
            m_api->setPause(player, true);
            m_api->setTime(player, 0);
        } else {
            m_api->setTime(player, 1);
        }
        m_api->setMute(player, wantedMute);
        if (bluRay) {
            emit blurayPrepareOK();
            if (!stillCurrent())
                return;
        }
    }
    if (titleEnded) {
        m_api->setPause(player, true);
        m_api->setTime(player, 0);
        emit blurayTitleEnded();
    }
}
