#pragma once

#include <cstdint>

#include <QByteArray>
#include <QList>
#include <QString>

struct libvlc_event_t;
struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_media_t;

// The libvlc calls the engine makes, behind one interface so that a scripted
// stand-in can replay exact event orders. The real implementation forwards
// each call to libvlc; lists come back as Qt values with libvlc's own
// allocations already released.
class VlcApi
{
public:
    using EventCallback = void (*)(const libvlc_event_t* event, void* userData);
    // A callback of a core variable: the new value, booleans as 0 or 1.
    using VarCallback = int (*)(void* userData, qint64 newValue);

    enum TrackKind
    {
        Video = 1,
        Audio = 2,
        Subtitle = 3
    };

    struct TrackDescription
    {
        int id = 0;
        QString name;
    };
    struct TitleDescription
    {
        qint64 durationMs = 0;
        bool isMenu = false;
        QString name;
    };
    struct ChapterDescription
    {
        qint64 offsetMs = 0;
        qint64 durationMs = 0;
        QString name;
    };

    virtual ~VlcApi() = default;

    // Instance.
    virtual void setPluginPath(const QString& strPath) = 0;
    virtual libvlc_instance_t* newInstance(const QList<QByteArray>& args) = 0;
    virtual void releaseInstance(libvlc_instance_t* instance) = 0;
    virtual void setUserAgent(libvlc_instance_t* instance, const QByteArray& name, const QByteArray& http)
        = 0;
    virtual QString version() const = 0;
    virtual QString compiler() const = 0;
    virtual QString changeset() const = 0;
    virtual void addVarCallbacks(
        libvlc_instance_t* instance, VarCallback popupMenu, VarCallback keyAction, void* userData)
        = 0;
    virtual void delVarCallbacks(libvlc_instance_t* instance, void* userData) = 0;

    // Media.
    virtual libvlc_media_t* newMedia(libvlc_instance_t* instance, const QByteArray& location) = 0;
    virtual void releaseMedia(libvlc_media_t* media) = 0;
    virtual void addMediaOption(libvlc_media_t* media, const QByteArray& option) = 0;

    // Media player.
    virtual libvlc_media_player_t* newPlayer(libvlc_instance_t* instance) = 0;
    virtual void releasePlayer(libvlc_media_player_t* player) = 0;
    virtual bool attachEvent(libvlc_media_player_t* player, int type, EventCallback cb, void* userData) = 0;
    virtual void detachEvent(libvlc_media_player_t* player, int type, EventCallback cb, void* userData) = 0;
    virtual void setMedia(libvlc_media_player_t* player, libvlc_media_t* media) = 0;
    virtual void setXWindow(libvlc_media_player_t* player, quint32 window) = 0;
    virtual int play(libvlc_media_player_t* player) = 0;
    virtual bool canPause(libvlc_media_player_t* player) = 0;
    virtual void pause(libvlc_media_player_t* player) = 0;
    virtual void setPause(libvlc_media_player_t* player, bool bPause) = 0;
    virtual void stop(libvlc_media_player_t* player) = 0;
    virtual qint64 time(libvlc_media_player_t* player) = 0;
    virtual void setTime(libvlc_media_player_t* player, qint64 ms) = 0;
    virtual int playerState(libvlc_media_player_t* player) = 0;
    // libvlc's monotonic clock, in milliseconds.
    virtual qint64 clockMs() = 0;

    // Audio.
    virtual void setMute(libvlc_media_player_t* player, bool bMute) = 0;
    virtual int setVolume(libvlc_media_player_t* player, int volume) = 0;
    virtual int channel(libvlc_media_player_t* player) = 0;
    virtual void setChannel(libvlc_media_player_t* player, int channel) = 0;
    virtual int deviceType(libvlc_media_player_t* player) = 0;
    virtual void setDeviceType(libvlc_media_player_t* player, int type) = 0;

    // Video.
    virtual bool videoSize(libvlc_media_player_t* player, unsigned& width, unsigned& height) = 0;
    virtual int takeSnapshot(libvlc_media_player_t* player, const QByteArray& path) = 0;
    virtual void setDeinterlace(libvlc_media_player_t* player, const QByteArray* mode) = 0;
    // Typed reads of the player's own variables; false when the variable is
    // missing or of another type.
    virtual bool readIntVar(libvlc_media_player_t* player, const char* name, qint64& value) = 0;
    virtual bool readStringVar(libvlc_media_player_t* player, const char* name, QByteArray& value) = 0;

    // Tracks.
    virtual int videoTrackCount(libvlc_media_player_t* player) = 0;
    virtual QList<TrackDescription> tracks(libvlc_media_player_t* player, TrackKind kind) = 0;
    virtual int currentTrack(libvlc_media_player_t* player, TrackKind kind) = 0;
    virtual int setTrack(libvlc_media_player_t* player, TrackKind kind, int id) = 0;

    // Titles and chapters (times in milliseconds).
    virtual QList<TitleDescription> titles(libvlc_media_player_t* player) = 0;
    virtual QList<ChapterDescription> chapters(libvlc_media_player_t* player, int title) = 0;
    virtual int currentTitle(libvlc_media_player_t* player) = 0;
    virtual void setTitle(libvlc_media_player_t* player, int title) = 0;

    // The implementation that calls libvlc; extra arguments go after the
    // engine's own (tests choose dummy outputs this way).
    static VlcApi* createLibVlc(const QList<QByteArray>& extraArgs = {});
};
