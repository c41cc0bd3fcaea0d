/*
 * Plays the part of libvlc for the engine: it records calls as text, hands out dummy handles and
 * answers queries from lists that a test has set. Tests push events the other way, through the
 * callbacks that the engine attached. One mutex guards the log, the handles, the callbacks and the
 * scripted lists. Callbacks and test hooks run with that mutex free, because they may call back
 * into the fake. On destruction a static summary is left behind for checks on leaks and leftover
 * callbacks.
 */
#include "fakevlcapi.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QMutexLocker>
#include <QThread>

#include <vlc/vlc.h>

// Static so that it can be read after an engine has destroyed the fake it owns. The next fake to
// be destroyed overwrites it.
FakeVlcApi::Summary FakeVlcApi::lastSummary;

FakeVlcApi::~FakeVlcApi()
{
    // Counted before the loop below frees the leftovers, so handles that were not released still
    // show up.
    lastSummary.liveHandles = liveHandles();
    lastSummary.badReleases = badReleases();
    lastSummary.attachedEvents = attachedEvents();
    lastSummary.varCallbacksAttached = varCallbacksAttached();
    lastSummary.calls = calls();
    for (char* handle : m_handles)
        delete handle;
}

// A handle is a one-byte allocation whose address serves as a unique tag. It is cast to the opaque
// libvlc type but must not be read as one.
template <typename T> T* FakeVlcApi::newHandle()
{
    QMutexLocker lock(&m_lock);
    char* tag = new char(0);
    m_handles.insert(tag);
    return reinterpret_cast<T*>(tag);
}

void FakeVlcApi::release(void* handle)
{
    QMutexLocker lock(&m_lock);
    // The address is looked up before it is used, so a null, foreign or already released handle is
    // only counted. Releasing one handle twice frees it the first time and adds 1 to m_badReleases
    // the second time.
    auto it = m_handles.find(static_cast<char*>(handle));
    if (it == m_handles.end()) {
        ++m_badReleases;
        return;
    }
    delete *it;
    m_handles.erase(it);
}

int FakeVlcApi::liveHandles() const
{
    QMutexLocker lock(&m_lock);
    return int(m_handles.size());
}

void FakeVlcApi::log(const QString& entry)
{
    QMutexLocker lock(&m_lock);
    m_calls << entry;
}

QStringList FakeVlcApi::calls() const
{
    QMutexLocker lock(&m_lock);
    return m_calls;
}

QStringList FakeVlcApi::callsSince(int from) const
{
    QMutexLocker lock(&m_lock);
    // Take callCount() as a mark before an action and pass it as from, to see only the calls made
    // after it.
    return m_calls.mid(from);
}

bool FakeVlcApi::waitForCall(const QString& entry, int from, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // The whole entry must match, arguments included: "setTime 500" is not found by "setTime". The
    // log is read before the deadline, so an entry already present succeeds even with a timeout of
    // 0.
    while (!callsSince(from).contains(entry)) {
        if (deadline.hasExpired())
            return false;
        // Keeps the caller's event loop going, so queued signals are delivered while it waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

int FakeVlcApi::callCount() const
{
    QMutexLocker lock(&m_lock);
    return m_calls.size();
}

QList<QByteArray> FakeVlcApi::instanceArgs() const
{
    QMutexLocker lock(&m_lock);
    return m_args;
}

QString FakeVlcApi::pluginPath() const
{
    QMutexLocker lock(&m_lock);
    return m_pluginPath;
}

int FakeVlcApi::attachedEvents() const
{
    QMutexLocker lock(&m_lock);
    return int(m_events.size());
}

bool FakeVlcApi::varCallbacksAttached() const
{
    QMutexLocker lock(&m_lock);
    // Both callbacks are set and cleared together, so the popup one stands for the pair.
    return m_popup != nullptr;
}

QByteArray FakeVlcApi::lastSnapshotPath() const
{
    QMutexLocker lock(&m_lock);
    return m_snapshotPath;
}

void FakeVlcApi::setVideoSize(QSize size)
{
    QMutexLocker lock(&m_lock);
    // An empty size makes videoSize() report failure.
    m_videoSize = size;
}

void FakeVlcApi::setTracks(TrackKind kind, const QList<TrackDescription>& tracks)
{
    QMutexLocker lock(&m_lock);
    m_tracks[kind] = tracks;
}

void FakeVlcApi::setActiveTrack(TrackKind kind, int id)
{
    QMutexLocker lock(&m_lock);
    m_activeTracks[kind] = id;
}

void FakeVlcApi::setTitles(
    const QList<TitleDescription>& titles, const QList<QList<ChapterDescription>>& chapters)
{
    QMutexLocker lock(&m_lock);
    m_titles = titles;
    // Matched by index: entry n holds the chapters of title n.
    m_chapters = chapters;
}

// Calls the attached callback directly on the caller's thread. The value is used only for the
// time, length and video output events.
void FakeVlcApi::sendEvent(int type, qint64 value)
{
    EventCallback cb = nullptr;
    void* user = nullptr;
    {
        // Callback and user pointer are copied under the lock and called after it is released; a
        // callback that queries the fake would otherwise try to take the mutex a second time.
        QMutexLocker lock(&m_lock);
        auto it = m_events.find(type);
        // With nothing attached for this type the event is dropped silently.
        if (it == m_events.end())
            return;
        cb = it->second.first;
        user = it->second.second;
    }
    // Zeroed, so event types without a case below carry no stray data. It lives on the stack and
    // is valid only during the callback.
    libvlc_event_t event {};
    event.type = type;
    switch (type) {
    case libvlc_MediaPlayerTimeChanged:
        event.u.media_player_time_changed.new_time = value;
        break;
    case libvlc_MediaPlayerLengthChanged:
        event.u.media_player_length_changed.new_length = value;
        break;
    case libvlc_MediaPlayerVout:
        event.u.media_player_vout.new_count = int(value);
        break;
    default:
        break;
    }
    cb(&event, user);
}

void FakeVlcApi::sendPopupMenu(bool show)
{
    VarCallback cb = nullptr;
    void* user = nullptr;
    {
        // Copied first and called without the lock, as in sendEvent.
        QMutexLocker lock(&m_lock);
        cb = m_popup;
        user = m_varUser;
    }
    if (cb)
        cb(user, show ? 1 : 0);
}

void FakeVlcApi::sendKeyAction(qint64 action)
{
    VarCallback cb = nullptr;
    void* user = nullptr;
    {
        QMutexLocker lock(&m_lock);
        cb = m_key;
        user = m_varUser;
    }
    if (cb)
        cb(user, action);
}

void FakeVlcApi::setPluginPath(const QString& strPath)
{
    QMutexLocker lock(&m_lock);
    m_pluginPath = strPath;
}

libvlc_instance_t* FakeVlcApi::newInstance(const QList<QByteArray>& args)
{
    {
        // The lock ends before newHandle(), which takes it itself. The arguments are recorded even
        // when failInstance makes the call fail.
        QMutexLocker lock(&m_lock);
        m_args = args;
    }
    return failInstance ? nullptr : newHandle<libvlc_instance_t>();
}

void FakeVlcApi::releaseInstance(libvlc_instance_t* instance)
{
    // Logged before the handle is checked, so a bad release appears in the log too.
    log(QStringLiteral("releaseInstance"));
    release(instance);
}

void FakeVlcApi::setUserAgent(libvlc_instance_t*, const QByteArray& name, const QByteArray& http)
{
    log(QStringLiteral("userAgent %1 %2").arg(QString::fromLatin1(name), QString::fromLatin1(http)));
}

void FakeVlcApi::addVarCallbacks(
    libvlc_instance_t*, VarCallback popupMenu, VarCallback keyAction, void* userData)
{
    QMutexLocker lock(&m_lock);
    m_popup = popupMenu;
    m_key = keyAction;
    m_varUser = userData;
}

void FakeVlcApi::delVarCallbacks(libvlc_instance_t*, void*)
{
    QMutexLocker lock(&m_lock);
    m_popup = nullptr;
    m_key = nullptr;
    m_varUser = nullptr;
}

libvlc_media_t* FakeVlcApi::newMedia(libvlc_instance_t*, const QByteArray& location)
{
    log(QStringLiteral("newMedia ") + QString::fromLatin1(location));
    // The attempt is already in the log when failMedia turns it into a null handle.
    return failMedia ? nullptr : newHandle<libvlc_media_t>();
}

void FakeVlcApi::releaseMedia(libvlc_media_t* media) { release(media); }

void FakeVlcApi::addMediaOption(libvlc_media_t*, const QByteArray& option)
{
    log(QStringLiteral("option ") + QString::fromLatin1(option));
}

libvlc_media_player_t* FakeVlcApi::newPlayer(libvlc_instance_t*)
{
    return failPlayer ? nullptr : newHandle<libvlc_media_player_t>();
}

void FakeVlcApi::releasePlayer(libvlc_media_player_t* player)
{
    log(QStringLiteral("releasePlayer"));
    release(player);
}

bool FakeVlcApi::attachEvent(libvlc_media_player_t*, int type, EventCallback cb, void* userData)
{
    QMutexLocker lock(&m_lock);
    // One callback per event type: attaching again replaces the first, and attachedEvents() counts
    // types, not calls.
    m_events[type] = { cb, userData };
    return true;
}

void FakeVlcApi::detachEvent(libvlc_media_player_t*, int type, EventCallback, void*)
{
    QMutexLocker lock(&m_lock);
    // Removed by type alone, whatever callback and user pointer are passed.
    m_events.erase(type);
}

void FakeVlcApi::setMedia(libvlc_media_player_t*, libvlc_media_t*) { log(QStringLiteral("setMedia")); }

void FakeVlcApi::setXWindow(libvlc_media_player_t*, quint32 window)
{
    log(QStringLiteral("xwindow %1").arg(window));
}

int FakeVlcApi::play(libvlc_media_player_t*)
{
    // Only logs and reports success. State and events stay as they are until the test changes or
    // sends them.
    log(QStringLiteral("play"));
    return 0;
}

void FakeVlcApi::pause(libvlc_media_player_t*) { log(QStringLiteral("pause")); }

void FakeVlcApi::setPause(libvlc_media_player_t*, bool bPause)
{
    log(QStringLiteral("setPause %1").arg(int(bPause)));
}

void FakeVlcApi::stop(libvlc_media_player_t*)
{
    log(QStringLiteral("stop"));
    // Runs after "stop" is logged and before the state changes, without the lock, so a test can
    // act in the middle of a stop. A state set by the hook is overwritten below.
    if (duringStop)
        duringStop();
    // As libvlc, whatever state the input was in.
    state = libvlc_Stopped;
}

qint64 FakeVlcApi::time(libvlc_media_player_t*)
{
    // Counts how often the time is asked for.
    ++m_polls;
    return currentTime;
}

void FakeVlcApi::setTime(libvlc_media_player_t*, qint64 ms)
{
    log(QStringLiteral("setTime %1").arg(ms));
    // With seekMovesClock off, the seek is logged but the reported time stays, like a player that
    // has not caught up yet.
    if (seekMovesClock)
        currentTime = ms;
}

int FakeVlcApi::playerState(libvlc_media_player_t*) { return state; }

qint64 FakeVlcApi::clockMs()
{
    // Read once, so that the test and the result use the same value. A negative clock means real
    // elapsed time; 0 is a valid scripted time.
    const qint64 scripted = clock;
    return scripted >= 0 ? scripted : m_realClock.elapsed();
}

void FakeVlcApi::setMute(libvlc_media_player_t*, bool bMute)
{
    log(QStringLiteral("mute %1").arg(int(bMute)));
}

int FakeVlcApi::setVolume(libvlc_media_player_t*, int volume)
{
    log(QStringLiteral("volume %1").arg(volume));
    // 200 is accepted and 201 fails; the log holds both.
    return volume <= 200 ? 0 : -1;
}

void FakeVlcApi::setChannel(libvlc_media_player_t*, int channel)
{
    log(QStringLiteral("channel %1").arg(channel));
}

bool FakeVlcApi::videoSize(libvlc_media_player_t*, unsigned& width, unsigned& height)
{
    QMutexLocker lock(&m_lock);
    // Empty as soon as one side is zero or negative, so 1920x0 fails as well. The output arguments
    // are then left untouched, and the conversions below cannot wrap.
    if (m_videoSize.isEmpty())
        return false;
    width = unsigned(m_videoSize.width());
    height = unsigned(m_videoSize.height());
    return true;
}

int FakeVlcApi::takeSnapshot(libvlc_media_player_t*, const QByteArray& path)
{
    {
        QMutexLocker lock(&m_lock);
        // Kept even if the snapshot then fails, so a test can check the requested path.
        m_snapshotPath = path;
    }
    // A scripted error returns without writing a file; otherwise a small red PNG is really saved,
    // and a failed save gives -1.
    if (snapshotResult != 0)
        return snapshotResult;
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image.save(QString::fromUtf8(path), "PNG") ? 0 : -1;
}

void FakeVlcApi::setDeinterlace(libvlc_media_player_t*, const QByteArray* mode)
{
    QMutexLocker lock(&m_lock);
    // Appended directly, because log() would lock the mutex already held here. A null mode means
    // off: the flag goes to 0 and the last mode name is kept.
    m_calls << (mode ? QStringLiteral("deinterlace ") + QString::fromLatin1(*mode)
                     : QStringLiteral("deinterlace off"));
    m_deinterlace = mode ? 1 : 0;
    if (mode)
        m_deinterlaceMode = *mode;
}

bool FakeVlcApi::readIntVar(libvlc_media_player_t*, const char*, qint64& value)
{
    QMutexLocker lock(&m_lock);
    // The variable name is ignored: any integer variable reads as the deinterlace flag, and any
    // string variable as its mode.
    value = m_deinterlace;
    return true;
}

bool FakeVlcApi::readStringVar(libvlc_media_player_t*, const char*, QByteArray& value)
{
    QMutexLocker lock(&m_lock);
    value = m_deinterlaceMode;
    return true;
}

int FakeVlcApi::videoTrackCount(libvlc_media_player_t*)
{
    QMutexLocker lock(&m_lock);
    // Counts all listed entries, a "Disable" one included. A kind that was never set gives 0.
    return m_tracks[Video].size();
}

QList<VlcApi::TrackDescription> FakeVlcApi::tracks(libvlc_media_player_t*, TrackKind kind)
{
    // Runs before the lock is taken, so the hook may call setTracks(), and this same query then
    // returns the new list.
    if (kind == Video && duringTrackQuery)
        duringTrackQuery();
    QMutexLocker lock(&m_lock);
    return m_tracks[kind];
}

int FakeVlcApi::setTrack(libvlc_media_player_t*, TrackKind kind, int id)
{
    log(QStringLiteral("setTrack %1 %2").arg(int(kind)).arg(id));
    // Any id is accepted, whether listed or not. log() and setActiveTrack() each lock for
    // themselves, so no lock is held here.
    setActiveTrack(kind, id);
    return 0;
}

int FakeVlcApi::currentTrack(libvlc_media_player_t*, TrackKind kind)
{
    QMutexLocker lock(&m_lock);
    const auto it = m_activeTracks.find(kind);
    // A kind without a choice gives -1. Indexing the map instead would insert 0, which can be a
    // real track id.
    return it == m_activeTracks.end() ? -1 : it->second;
}

QList<VlcApi::TitleDescription> FakeVlcApi::titles(libvlc_media_player_t*)
{
    QMutexLocker lock(&m_lock);
    return m_titles;
}

QList<VlcApi::ChapterDescription> FakeVlcApi::chapters(libvlc_media_player_t*, int title)
{
    QMutexLocker lock(&m_lock);
    // A negative title or one past the list gives no chapters, so titles may be scripted without
    // them.
    return title >= 0 && title < m_chapters.size() ? m_chapters.at(title) : QList<ChapterDescription>();
}

void FakeVlcApi::setTitle(libvlc_media_player_t*, int title)
{
    log(QStringLiteral("setTitle %1").arg(title));
    // Only the number changes; no event is sent and the current time stays.
    titleNumber = title;
}
