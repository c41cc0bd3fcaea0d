// The moving half of the engine: libvlc's events and variables, and the poll.
#include "qvlcplayer.h"

#include <vector>

#include <QMutexLocker>
#include <QPointer>
#include <QTimerEvent>

#include <vlc/vlc.h>

#include "vlcapi.h"
#include "vlcenginelog.h"
#include "vlcvideowidget.h"

namespace {

const int kPollIntervalMs = 200;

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

VlcEngineFacts QVlcPlayer::factsLocked() const
{
    VlcEngineFacts facts;
    facts.nState = m_nState;
    facts.nLastTime = m_nLastTime;
    facts.nLength = m_nLength;
    facts.bStartPhase = m_bStartPhase;
    facts.bBluRay = m_bBluRayMode;
    facts.bWantedMute = m_bWantedMute;
    facts.flow = m_flow;
    return facts;
}

void QVlcPlayer::storeLocked(const VlcEngineFacts& facts)
{
    m_nState = facts.nState;
    m_nLastTime = facts.nLastTime;
    m_nLength = facts.nLength;
    m_bStartPhase = facts.bStartPhase;
    m_bBluRayMode = facts.bBluRay;
    m_bWantedMute = facts.bWantedMute;
    m_flow = facts.flow;
}

// Runs on libvlc's event thread. The whole reaction happens under the lock;
// the signals go out afterwards, queued onto the GUI thread.
void QVlcPlayer::handleEvent(const libvlc_event_t* event)
{
    qint64 value = 0;
    switch (event->type) {
    case libvlc_MediaPlayerTimeChanged:
        value = event->u.media_player_time_changed.new_time;
        break;
    case libvlc_MediaPlayerLengthChanged:
        value = event->u.media_player_length_changed.new_length;
        break;
    case libvlc_MediaPlayerVout:
        value = event->u.media_player_vout.new_count;
        break;
    default:
        break;
    }
    const qint64 now = m_api->clockMs();

    std::vector<std::function<void()>> signalsOut;
    QMutexLocker lock(&m_mutex);
    if (isStopping())
        return;
    const quint64 generation = m_nGeneration;
    VlcEngineFacts facts = factsLocked();
    const VlcEventPlan plan
        = VlcEngineDecisions::event(facts, m_bTracksLoaded, m_bTitlesLoaded, event->type, value, now);
    storeLocked(facts);
    qCDebug(lcEngine) << "event" << event->type << value << "state" << m_nState << "start" << m_bStartPhase
                      << "length" << m_nLength << "held" << m_flow.bHeldAtStart;

    if (plan.nEmitState >= 0) {
        const int state = plan.nEmitState;
        signalsOut.push_back([this, state] { emit stateChanged(state); });
    }
    if (plan.bEmitError)
        signalsOut.push_back([this] { emit errorOccurred(); });
    if (plan.bEmitLength) {
        const qint64 length = m_nLength;
        signalsOut.push_back([this, length] { emit lengthChanged(float(double(length) / 1000.0)); });
    }
    if (plan.bLoadTitles) {
        bool bDiscLocation = false;
        loadTitles(bDiscLocation);
        m_bTitlesLoaded = true;
        if (bDiscLocation)
            signalsOut.push_back([this] { emit titleInfoChanged(); });
    }
    if (plan.bClearTracks) {
        m_szLastVideo = QSize(0, 0);
        m_bHasVideo = false;
        m_bVideoSizePending = false;
        clearTrackLists();
    }
    if (plan.bLoadTracks) {
        loadTracks();
        signalsOut.push_back([this] { emit trackInfoChanged(); });
    }
    if (plan.bCheckVideoSize && m_bHasVideo && m_bVideoSizePending) {
        // A size not known yet is asked again at the next time report.
        const QSize size = videoSize();
        if (size.width() >= 1 && size.height() >= 1) {
            if (size != m_szLastVideo) {
                m_szLastVideo = size;
                signalsOut.push_back([this, size] { emit videoSizeChanged(size); });
            }
            m_bVideoSizePending = false;
        }
    }
    if (plan.bEmitVout)
        signalsOut.push_back([this] { emit voutEstablished(); });
    // After what this report brought (the tracks, the video size): the
    // window takes those in before the medium counts as started.
    if (plan.bSampleStart) {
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
    VlcTickSample sample;
    sample.vlcTime = m_api->time(player);
    sample.vlcState = m_api->playerState(player);
    sample.nowMs = m_api->clockMs();

    VlcTickPlan plan;
    quint64 generation = 0;
    bool bluRay = false;
    {
        QMutexLocker lock(&m_mutex);
        generation = m_nGeneration;
        bluRay = m_bBluRayMode;
        VlcEngineFacts facts = factsLocked();
        plan = VlcEngineDecisions::tick(facts, sample);
        storeLocked(facts);
    }
    qCDebug(lcEngine) << "tick" << sample.vlcTime << sample.vlcState << "->"
                      << (plan.bReportTime ? plan.nTime : -1) << "ended" << plan.bEnded << plan.bFailed
                      << "started" << plan.bStartPhaseEnded << "titleEnded" << plan.bTitleEnded;

    // A receiver may stop, open another medium or delete the engine; the
    // rest of this tick then belongs to a medium that is gone.
    const QPointer<QVlcPlayer> self(this);
    const auto stillCurrent = [this, &self, generation] {
        if (!self)
            return false;
        QMutexLocker lock(&m_mutex);
        return generation == m_nGeneration && !isStopping();
    };

    if (plan.bReportTime) {
        emit timeChanged(float(double(plan.nTime) / 1000.0));
        if (!stillCurrent())
            return;
    }
    if (plan.bEnded) {
        // Stopped before anything is said, so that a receiver running a
        // modal loop (the failure message) does not meet this end again.
        stopPoll();
        if (plan.bRestoreMute) {
            const bool mute = plan.bMute;
            runInOrder([this, mute](libvlc_media_player_t* p) { m_api->setMute(p, mute); });
        }
        if (plan.bFailed) {
            emit errorOccurred();
            if (!stillCurrent())
                return;
        }
        emit stateChanged(PlayState_Stopped);
        return;
    }
    if (plan.bStartPhaseEnded) {
        emit stateChanged(PlayState_Playing);
        if (!stillCurrent())
            return;
        carryOutStart(plan);
        if (bluRay) {
            emit blurayPrepareOK();
            if (!stillCurrent())
                return;
        }
    }
    if (plan.bTitleEnded) {
        runInOrder([this](libvlc_media_player_t* p) {
            m_api->setPause(p, true);
            m_api->setTime(p, 0);
        });
        emit blurayTitleEnded();
    }
}

void QVlcPlayer::carryOutStart(const VlcTickPlan& plan)
{
    // Behind whatever the user asked meanwhile, and dropped by a later stop.
    runInOrder([this, plan](libvlc_media_player_t* p) {
        if (plan.bHoldAtStart) {
            // The disc pauses at the start for its menu: from here until
            // play() libvlc's time and chapter are the read-ahead.
            m_api->setPause(p, true);
            m_api->setTime(p, 0);
        } else if (plan.bRewindFile) {
            m_api->setTime(p, 1);
        }
        m_api->setMute(p, plan.bMute);
        if (plan.bPauseAfterStart && m_api->canPause(p))
            m_api->setPause(p, true);
    });
}
