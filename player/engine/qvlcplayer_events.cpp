// The moving half of the engine: libvlc's events and variables, and the poll.
#include "qvlcplayer.h"

#include <vector>

#include <QMutexLocker>
#include <QPointer>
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
    if (isStopping())
        return;
    const quint64 generation = m_nGeneration;
    bool sampleStart = false;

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
        // The poll then reports the end without a second error.
        m_bErrorReported = true;
        signalsOut.push_back([this] { emit errorOccurred(); });
        break;
    case libvlc_MediaPlayerTimeChanged: {
        const qint64 t = event->u.media_player_time_changed.new_time;
        if (t == 0)
            break;
        // The start phase ends with the first time libvlc reports, at once
        // rather than at the next poll tick. A disc's clock may show the
        // read-ahead for a moment only and stand at 0 again for seconds; a
        // tick alone would miss it.
        if (m_bStartPhase && !m_bStartTimeSeen) {
            m_bStartTimeSeen = true;
            m_bPlaybackMoved = true;
            sampleStart = true;
        }
        // The poll samples the clock every 200 ms, later on a busy machine;
        // a disc's last half second could fall between two samples and the
        // title would end without its menu.
        if (m_nLength != 0 && !m_bStartPhase && m_nLength - t < kTitleEndMs && t < m_nLength + kTimeSlackMs)
            m_bNearTitleEndSeen = true;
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
        m_bNearTitleEndSeen = false;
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
    // After what this report brought (the tracks, the video size): the
    // window takes those in before the medium counts as started.
    if (sampleStart) {
        signalsOut.push_back([this] {
            if (m_nPollTimerId != 0)
                pollTick();
        });
    }
    lock.unlock();

    for (auto& emitter : signalsOut)
        deliver(generation, std::move(emitter));
}

int QVlcPlayer::popupMenuCallback(void* userData, qint64 newValue)
{
    auto* engine = static_cast<QVlcPlayer*>(userData);
    if (!engine || engine->isStopping())
        return 0;
    const bool show = newValue != 0;
    QMetaObject::invokeMethod(
        engine, [engine, show] { emit engine->popupContextMenu(show); }, Qt::QueuedConnection);
    return 0;
}

int QVlcPlayer::keyActionCallback(void* userData, qint64 newValue)
{
    auto* engine = static_cast<QVlcPlayer*>(userData);
    if (!engine || engine->isStopping())
        return 0;
    if (newValue == kKeyActionToggleFullscreen || newValue == kKeyActionToggleFullscreenAlt
        || newValue == kKeyActionLeaveFullscreen) {
        QMetaObject::invokeMethod(
            engine, [engine, newValue] { engine->onKeyAction(newValue); }, Qt::QueuedConnection);
    }
    return 0;
}

void QVlcPlayer::onKeyAction(qint64 action)
{
    if (action == kKeyActionToggleFullscreen || action == kKeyActionToggleFullscreenAlt) {
        emit toggleFullscreen();
    } else if (action == kKeyActionLeaveFullscreen) {
        // Leaving is a toggle only while the video is full screen; elsewhere
        // the same key (Esc) must not enter full screen.
        if (m_pRenderHost && m_pRenderHost->isFullScreen())
            emit toggleFullscreen();
    }
}

void QVlcPlayer::onStateChanged(int state)
{
    if (state == PlayState_Stopped)
        stopPoll();
    else if (state == PlayState_Opening && m_nPollTimerId == 0)
        m_nPollTimerId = startTimer(kPollIntervalMs);
}

void QVlcPlayer::stopPoll()
{
    if (m_nPollTimerId != 0)
        killTimer(m_nPollTimerId);
    m_nPollTimerId = 0;
}

void QVlcPlayer::timerEvent(QTimerEvent* event)
{
    // A receiver of the poll's signals may delete the engine.
    const QPointer<QVlcPlayer> self(this);
    if (event->timerId() == m_nPollTimerId && m_nPollTimerId != 0)
        pollTick();
    if (self)
        QObject::timerEvent(event);
}

void QVlcPlayer::pollTick()
{
    // While libvlc stops, asking it would wait for the stop.
    if (!m_pLibvlcPlayer || isStopping())
        return;
    libvlc_media_player_t* player = m_pLibvlcPlayer.get();
    const qint64 t = m_api->time(player);
    const int vlcState = m_api->playerState(player);

    bool reportTime = false;
    bool ended = false;
    bool failed = false;
    bool restoreMute = false;
    bool startPhaseEnded = false;
    bool titleEnded = false;
    bool wantedMute = false;
    quint64 generation = 0;
    const bool bluRay = m_bBluRayMode;
    {
        QMutexLocker lock(&m_mutex);
        generation = m_nGeneration;
        if (t != 0)
            m_bPlaybackMoved = true;
        // Held at a title's start, libvlc's time is the disc's read-ahead.
        if (t != m_nLastTime && t < m_nLength + kTimeSlackMs && !m_bStartPhase && !m_bHeldAtStart) {
            m_nLastTime = t;
            reportTime = true;
        }
        if (vlcState == libvlc_Ended || vlcState == libvlc_Error) {
            m_nState = PlayState_Stopped;
            ended = true;
            // libvlc ends damaged media (random bytes, a cut file, a disc
            // with truncated streams) as a normal end, without an error. Its
            // error state always comes with its own error report.
            failed = vlcState == libvlc_Ended && !m_bPlaybackMoved && !m_bErrorReported;
            m_bErrorReported = m_bErrorReported || failed;
            if (m_bStartPhase) {
                // Over before its first picture: sound as wished for a later play().
                m_bStartPhase = false;
                wantedMute = m_bWantedMute;
                restoreMute = true;
            }
        } else {
            if (m_bStartPhase && (t != 0 || m_bStartTimeSeen)) {
                m_nState = PlayState_Playing;
                m_bStartPhase = false;
                wantedMute = m_bWantedMute;
                startPhaseEnded = true;
            }
            const bool nearEndSeen = m_bNearTitleEndSeen && !m_bHeldAtStart;
            m_bNearTitleEndSeen = false;
            if (bluRay && m_nLength != 0 && !m_bStartPhase
                && (m_nLength - m_nLastTime < kTitleEndMs || nearEndSeen)) {
                // Reported once: libvlc's time may stay near the end for a
                // while after the rewind.
                titleEnded = !m_bTitleEndReported;
                m_bTitleEndReported = true;
            } else {
                m_bTitleEndReported = false;
            }
        }
    }

    // A receiver may stop, open another medium or delete the engine; the
    // rest of this tick then belongs to a medium that is gone.
    const QPointer<QVlcPlayer> self(this);
    const auto stillCurrent = [this, &self, generation] {
        if (!self)
            return false;
        QMutexLocker lock(&m_mutex);
        return generation == m_nGeneration && !isStopping();
    };

    if (reportTime) {
        emit timeChanged(float(t / 1000.0));
        if (!stillCurrent())
            return;
    }
    if (ended) {
        // Stopped before anything is said, so that a receiver running a
        // modal loop (the failure message) does not meet this end again.
        stopPoll();
        if (restoreMute)
            m_api->setMute(player, wantedMute);
        if (failed) {
            emit errorOccurred();
            if (!stillCurrent())
                return;
        }
        emit stateChanged(PlayState_Stopped);
        return;
    }
    if (startPhaseEnded) {
        // The disc pauses at the start for its menu: from here until play()
        // libvlc's time and chapter are the read-ahead, not a position.
        if (bluRay)
            m_bHeldAtStart = true;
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
        m_bHeldAtStart = true;
        emit blurayTitleEnded();
    }
}
