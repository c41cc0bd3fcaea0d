#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <set>

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QSize>
#include <QStringList>

#include "vlcapi.h"

// A scripted libvlc: it remembers what the engine asked for, answers with
// values the test sets, and sends events and variable changes from whatever
// thread the test calls it on. Handles are tags; live counts catch leaks and
// double releases.
class FakeVlcApi final : public VlcApi
{
public:
    FakeVlcApi() { m_realClock.start(); }
    ~FakeVlcApi() override;
    Q_DISABLE_COPY_MOVE(FakeVlcApi)

    // Script.
    bool failInstance = false;
    bool failPlayer = false;
    std::atomic<bool> failMedia { false };
    std::atomic<qint64> currentTime { 0 };
    std::atomic<int> state { 0 };
    std::atomic<int> snapshotResult { -1 };
    std::atomic<int> deviceTypeAnswer { -1 };
    // The current title; setTitle() moves it as libvlc does.
    std::atomic<int> titleNumber { -1 };
    // libvlc's monotonic clock in ms; -1 (the default) runs it in real time.
    std::atomic<qint64> clock { -1 };
    // libvlc's clock follows a seek; off, it stands still as on a slow disc.
    std::atomic<bool> seekMovesClock { true };
    void setVideoSize(QSize size);
    void setTracks(TrackKind kind, const QList<TrackDescription>& tracks);
    // The current track of one kind, as libvlc's id (-1, off, until set);
    // setTrack() moves it as libvlc does.
    void setActiveTrack(TrackKind kind, int id);
    void setTitles(const QList<TitleDescription>& titles, const QList<QList<ChapterDescription>>& chapters);
    // Runs inside stop(), as libvlc's own threads would while it stops (on
    // the engine's command thread); stop() then leaves the state Stopped.
    std::function<void()> duringStop;
    // Runs inside the track query, on the event thread, with the engine's lock held.
    std::function<void()> duringTrackQuery;

    // Sends a media-player event (value: new time, new length or vout count).
    void sendEvent(int type, qint64 value = 0);
    void sendPopupMenu(bool show);
    void sendKeyAction(qint64 action);

    // What the engine did.
    QStringList calls() const;
    QStringList callsSince(int from) const;
    int callCount() const;
    // Runs the event loop until the engine has made the call `entry` since the
    // call count `from` (the engine makes its stop, media and play calls on a
    // thread of its own), at most timeoutMs.
    bool waitForCall(const QString& entry, int from = 0, int timeoutMs = 15000) const;
    int pollCount() const { return m_polls; }
    QList<QByteArray> instanceArgs() const;
    QString pluginPath() const;
    int liveHandles() const;
    int badReleases() const { return m_badReleases; }
    int attachedEvents() const;
    bool varCallbacksAttached() const;

    // VlcApi.
    void setPluginPath(const QString& strPath) override;
    libvlc_instance_t* newInstance(const QList<QByteArray>& args) override;
    void releaseInstance(libvlc_instance_t* instance) override;
    void setUserAgent(libvlc_instance_t*, const QByteArray& name, const QByteArray& http) override;
    QString version() const override { return QStringLiteral("fake"); }
    QString compiler() const override { return QStringLiteral("fake"); }
    QString changeset() const override { return QStringLiteral("fake"); }
    void addVarCallbacks(
        libvlc_instance_t*, VarCallback popupMenu, VarCallback keyAction, void* userData) override;
    void delVarCallbacks(libvlc_instance_t*, void* userData) override;
    libvlc_media_t* newMedia(libvlc_instance_t*, const QByteArray& location) override;
    void releaseMedia(libvlc_media_t* media) override;
    void addMediaOption(libvlc_media_t*, const QByteArray& option) override;
    libvlc_media_player_t* newPlayer(libvlc_instance_t*) override;
    void releasePlayer(libvlc_media_player_t* player) override;
    bool attachEvent(libvlc_media_player_t*, int type, EventCallback cb, void* userData) override;
    void detachEvent(libvlc_media_player_t*, int type, EventCallback cb, void* userData) override;
    void setMedia(libvlc_media_player_t*, libvlc_media_t* media) override;
    void setXWindow(libvlc_media_player_t*, quint32 window) override;
    int play(libvlc_media_player_t*) override;
    bool canPause(libvlc_media_player_t*) override { return true; }
    void pause(libvlc_media_player_t*) override;
    void setPause(libvlc_media_player_t*, bool bPause) override;
    void stop(libvlc_media_player_t*) override;
    qint64 time(libvlc_media_player_t*) override;
    void setTime(libvlc_media_player_t*, qint64 ms) override;
    int playerState(libvlc_media_player_t*) override;
    qint64 clockMs() override;
    void setMute(libvlc_media_player_t*, bool bMute) override;
    int setVolume(libvlc_media_player_t*, int volume) override;
    int channel(libvlc_media_player_t*) override { return 1; }
    void setChannel(libvlc_media_player_t*, int channel) override;
    int deviceType(libvlc_media_player_t*) override { return deviceTypeAnswer; }
    void setDeviceType(libvlc_media_player_t*, int) override { }
    bool videoSize(libvlc_media_player_t*, unsigned& width, unsigned& height) override;
    int takeSnapshot(libvlc_media_player_t*, const QByteArray& path) override;
    void setDeinterlace(libvlc_media_player_t*, const QByteArray* mode) override;
    bool readIntVar(libvlc_media_player_t*, const char*, qint64& value) override;
    bool readStringVar(libvlc_media_player_t*, const char*, QByteArray& value) override;
    int videoTrackCount(libvlc_media_player_t*) override;
    QList<TrackDescription> tracks(libvlc_media_player_t*, TrackKind kind) override;
    int currentTrack(libvlc_media_player_t*, TrackKind kind) override;
    int setTrack(libvlc_media_player_t*, TrackKind kind, int id) override;
    QList<TitleDescription> titles(libvlc_media_player_t*) override;
    QList<ChapterDescription> chapters(libvlc_media_player_t*, int title) override;
    int currentTitle(libvlc_media_player_t*) override { return titleNumber; }
    void setTitle(libvlc_media_player_t*, int title) override;

    QByteArray lastSnapshotPath() const;

    // What the last fake saw when it went, for checks after the engine is gone.
    struct Summary
    {
        int liveHandles = 0;
        int badReleases = 0;
        int attachedEvents = 0;
        bool varCallbacksAttached = false;
        QStringList calls;
    };
    static Summary lastSummary;

private:
    void log(const QString& entry);
    template <typename T> T* newHandle();
    void release(void* handle);

    QElapsedTimer m_realClock;
    mutable QMutex m_lock;
    QStringList m_calls;
    QList<QByteArray> m_args;
    QString m_pluginPath;
    std::map<int, std::pair<EventCallback, void*>> m_events;
    VarCallback m_popup = nullptr;
    VarCallback m_key = nullptr;
    void* m_varUser = nullptr;
    QSize m_videoSize;
    std::map<int, QList<TrackDescription>> m_tracks;
    std::map<int, int> m_activeTracks;
    QList<TitleDescription> m_titles;
    QList<QList<ChapterDescription>> m_chapters;
    QByteArray m_snapshotPath;
    qint64 m_deinterlace = -1;
    QByteArray m_deinterlaceMode = "auto";
    std::atomic<int> m_badReleases { 0 };
    std::atomic<int> m_polls { 0 };
    std::set<char*> m_handles;
};
