/*
 * Lets the engine run without libvlc or a disc. A test fills the public fields, the engine reads
 * them through the VlcApi overrides, and its commands for time, track and title write back into
 * the same fields, so a later query sees the change. Five commands also leave a line of text in a
 * shared list, in the order they came. Events go the other way: the engine registers its callback
 * first, then the test fires events into it. The second class supplies constant settings.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vlc/vlc.h>

#include "vlcapi.h"
#include "vlcengineconfig.h"

// A stand-in for libvlc behind the engine's seam: it answers with a scripted
// disc (titles, chapters, tracks) and records the commands the engine sends,
// so widget tests can check what a click asked of the engine.
class FakeVlcApi final : public VlcApi
{
public:
    QList<TitleDescription> titleList;
    QMap<int, QList<ChapterDescription>> chapterLists;
    QMap<int, QList<TrackDescription>> trackLists; // by TrackKind
    QMap<int, int> activeTrack; // by TrackKind, libvlc id
    // Both the test and setTitle() change this; currentTitle() returns it as it is.
    int activeTitle = 0;
    qint64 currentTimeMs = 0;
    // Holds play, pause, setTime, setTrack and setTitle only. Other commands, such as stop() and
    // setPause(), leave no trace, so their absence here proves nothing.
    QStringList calls;

    // One slot serves all event types, together with the user data below.
    EventCallback callback = nullptr;
    void* callbackData = nullptr;

    // Sends a libvlc event of the given type; value is the new time or length.
    void fire(int type, qint64 value = 0)
    {
        // Before the engine has attached, or after it has detached, firing does nothing.
        if (!callback)
            return;
        // Zeroed, so the parts of the event that aren't set below read as zero.
        libvlc_event_t event {};
        event.type = type;
        // Only these two types carry the value; for others it is dropped.
        if (type == libvlc_MediaPlayerTimeChanged)
            event.u.media_player_time_changed.new_time = value;
        else if (type == libvlc_MediaPlayerLengthChanged)
            event.u.media_player_length_changed.new_length = value;
        // Runs on the caller's thread and returns when the engine's handler does. The event lives
        // on this stack frame, so its address is valid only during the call.
        callback(&event, callbackData);
    }

    void setPluginPath(const QString&) override { }
    libvlc_instance_t* newInstance(const QList<QByteArray>&) override
    {
        // The number is multiplied by 16, so instance, media and player get the addresses 16, 32
        // and 48. They can be told apart but must never be dereferenced.
        return fakeHandle<libvlc_instance_t>(1);
    }
    void releaseInstance(libvlc_instance_t*) override { }
    void setUserAgent(libvlc_instance_t*, const QByteArray&, const QByteArray&) override { }
    QString version() const override { return QStringLiteral("fake"); }
    QString compiler() const override { return QStringLiteral("fake"); }
    QString changeset() const override { return QStringLiteral("fake"); }
    void addVarCallbacks(libvlc_instance_t*, VarCallback, VarCallback, void*) override { }
    void delVarCallbacks(libvlc_instance_t*, void*) override { }

    libvlc_media_t* newMedia(libvlc_instance_t*, const QByteArray&) override
    {
        return fakeHandle<libvlc_media_t>(2);
    }
    void releaseMedia(libvlc_media_t*) override { }
    void addMediaOption(libvlc_media_t*, const QByteArray&) override { }

    libvlc_media_player_t* newPlayer(libvlc_instance_t*) override
    {
        return fakeHandle<libvlc_media_player_t>(3);
    }
    void releasePlayer(libvlc_media_player_t*) override { }
    bool attachEvent(libvlc_media_player_t*, int, EventCallback cb, void* userData) override
    {
        // The event type is ignored: each call replaces the pair, and fire() also delivers types
        // that were never attached.
        callback = cb;
        callbackData = userData;
        return true;
    }
    // Detaching a single type silences them all, because there is only one slot.
    void detachEvent(libvlc_media_player_t*, int, EventCallback, void*) override { callback = nullptr; }
    void setMedia(libvlc_media_player_t*, libvlc_media_t*) override { }
    void setXWindow(libvlc_media_player_t*, quint32) override { }
    int play(libvlc_media_player_t*) override
    {
        // Zero reports success, but no event follows. A test that needs the engine to see playback
        // start has to fire the events itself.
        calls << QStringLiteral("play");
        return 0;
    }
    bool canPause(libvlc_media_player_t*) override { return true; }
    void pause(libvlc_media_player_t*) override { calls << QStringLiteral("pause"); }
    void setPause(libvlc_media_player_t*, bool) override { }
    void stop(libvlc_media_player_t*) override { }
    qint64 time(libvlc_media_player_t*) override { return currentTimeMs; }
    void setTime(libvlc_media_player_t*, qint64 ms) override
    {
        calls << QStringLiteral("setTime %1").arg(ms);
        // The position is taken without a range check and returned by time(). No time event is
        // sent for it.
        currentTimeMs = ms;
    }
    // A constant: play() and pause() don't change the state the engine is told.
    int playerState(libvlc_media_player_t*) override { return 4; }

    void setMute(libvlc_media_player_t*, bool) override { }
    int setVolume(libvlc_media_player_t*, int) override { return 0; }
    int channel(libvlc_media_player_t*) override { return 1; }
    void setChannel(libvlc_media_player_t*, int) override { }
    int deviceType(libvlc_media_player_t*) override { return -1; }
    void setDeviceType(libvlc_media_player_t*, int) override { }

    // Returning false leaves the two output arguments untouched.
    bool videoSize(libvlc_media_player_t*, unsigned&, unsigned&) override { return false; }
    int takeSnapshot(libvlc_media_player_t*, const QByteArray&) override { return -1; }
    void setDeinterlace(libvlc_media_player_t*, const QByteArray*) override { }
    bool readIntVar(libvlc_media_player_t*, const char*, qint64&) override { return false; }
    bool readStringVar(libvlc_media_player_t*, const char*, QByteArray&) override { return false; }

    // Counted from the same list that tracks() returns, so the two can't disagree.
    int videoTrackCount(libvlc_media_player_t*) override { return trackLists.value(Video).size(); }
    QList<TrackDescription> tracks(libvlc_media_player_t*, TrackKind kind) override
    {
        return trackLists.value(kind);
    }
    // A kind without an entry gives -1, which libvlc uses for no selected track.
    int currentTrack(libvlc_media_player_t*, TrackKind kind) override { return activeTrack.value(kind, -1); }
    int setTrack(libvlc_media_player_t*, TrackKind kind, int id) override
    {
        // Kind and id are written as numbers: kind 1 with id 3 is recorded as "setTrack 1 3".
        calls << QStringLiteral("setTrack %1 %2").arg(int(kind)).arg(id);
        // Any id is accepted, even one missing from the track list, and success is returned.
        activeTrack[kind] = id;
        return 0;
    }

    QList<TitleDescription> titles(libvlc_media_player_t*) override { return titleList; }
    QList<ChapterDescription> chapters(libvlc_media_player_t*, int title) override
    {
        // A title without scripted chapters gives an empty list.
        return chapterLists.value(title);
    }
    int currentTitle(libvlc_media_player_t*) override { return activeTitle; }
    void setTitle(libvlc_media_player_t*, int title) override
    {
        calls << QStringLiteral("setTitle %1").arg(title);
        // Only the title changes; position and selected tracks stay as they were, and the engine
        // gets no event.
        activeTitle = title;
    }

private:
    // Distinct non-null handles the engine only passes back to us.
    template <typename T> static T* fakeHandle(quintptr n) { return reinterpret_cast<T*>(n * 16); }
};

// Fixed settings, nothing read from the stores.
class FakeEngineConfig final : public VlcEngineConfig
{
public:
    QString language() const override { return QStringLiteral("en"); }
    int outputLog() const override { return 0; }
    int noFfmpegHurryUp() const override { return 0; }
    QString noEnableVc1HurryUp() const override { return QString(); }
    int discCaching() const override { return 300; }
    QString productNativeName() const override { return QStringLiteral("Vantor"); }
    QString productVersion() const override { return QStringLiteral("1.0"); }
    QString tempDir() const override { return QString(); }
    QString pluginDir() const override { return QString(); }
    QString logFile() const override { return QString(); }
};
