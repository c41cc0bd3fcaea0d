/*
 * Passes the engine's player calls on to libvlc and turns C conventions into Qt terms: status
 * codes become bools in places, linked lists and pointer arrays become QLists. Instance, media and
 * player handles go through unchanged and are not tracked here, so the caller pairs each new call
 * with its release. The object itself keeps only the extra start arguments and the registered
 * variable hooks. Order matters at both ends: the plug-in path has to be set before the instance
 * is created, and variable callbacks have to be removed before the instance is released.
 */
#include "vlcapi.h"

#include <vector>

#include <QCoreApplication>
#include <QFile>

#include <vlc/vlc.h>

#include "vlccorevars.h"

namespace {

// Forwards every call to libvlc. Lists are copied into Qt values and libvlc's
// allocations released before the call returns.
class LibVlcApi final : public VlcApi
{
public:
    explicit LibVlcApi(const QList<QByteArray>& extraArgs)
        : m_extraArgs(extraArgs)
    {
    }
    Q_DISABLE_COPY_MOVE(LibVlcApi)

    void setPluginPath(const QString& strPath) override
    {
        // libvlc reads the variable while it starts; it adds to its own folders.
        qputenv("VLC_PLUGIN_PATH", QFile::encodeName(strPath));
    }

    libvlc_instance_t* newInstance(const QList<QByteArray>& args) override
    {
        // libvlc_new takes a plain C array, so this holds pointers into the byte arrays rather
        // than copies. Both lists outlive the call, one as the caller's argument and the other as
        // a member, so the pointers stay valid while libvlc parses them.
        std::vector<const char*> argv;
        argv.reserve(size_t(args.size()) + size_t(m_extraArgs.size()));
        for (const QByteArray& arg : args)
            argv.push_back(arg.constData());
        // Appended last: with two arguments from the engine and one extra, argv holds three
        // entries and the extra one is at index 2.
        for (const QByteArray& arg : m_extraArgs)
            argv.push_back(arg.constData());
        return libvlc_new(int(argv.size()), argv.data());
    }
    void releaseInstance(libvlc_instance_t* instance) override { libvlc_release(instance); }
    void setUserAgent(libvlc_instance_t* instance, const QByteArray& name, const QByteArray& http) override
    {
        libvlc_set_user_agent(instance, name.constData(), http.constData());
    }
    QString version() const override { return QString::fromLatin1(libvlc_get_version()); }
    QString compiler() const override { return QString::fromLatin1(libvlc_get_compiler()); }
    QString changeset() const override { return QString::fromLatin1(libvlc_get_changeset()); }

    // The hook handed to libvlc is owned by m_vars. A callback can fire before this returns, so
    // whatever userData points to has to be ready beforehand.
    void addVarCallbacks(
        libvlc_instance_t* instance, VarCallback popupMenu, VarCallback keyAction, void* userData) override
    {
        m_vars.add(instance, popupMenu, keyAction, userData);
    }
    // Removes every registration that matches both instance and userData. It waits for a running
    // callback to finish, so it must not be called from inside one; afterwards userData may be
    // destroyed.
    void delVarCallbacks(libvlc_instance_t* instance, void* userData) override
    {
        m_vars.remove(instance, userData);
    }

    libvlc_media_t* newMedia(libvlc_instance_t* instance, const QByteArray& location) override
    {
        return libvlc_media_new_location(instance, location.constData());
    }
    void releaseMedia(libvlc_media_t* media) override { libvlc_media_release(media); }
    void addMediaOption(libvlc_media_t* media, const QByteArray& option) override
    {
        libvlc_media_add_option(media, option.constData());
    }

    libvlc_media_player_t* newPlayer(libvlc_instance_t* instance) override
    {
        return libvlc_media_player_new(instance);
    }
    void releasePlayer(libvlc_media_player_t* player) override { libvlc_media_player_release(player); }
    bool attachEvent(libvlc_media_player_t* player, int type, EventCallback cb, void* userData) override
    {
        return libvlc_event_attach(libvlc_media_player_event_manager(player), type, cb, userData) == 0;
    }
    void detachEvent(libvlc_media_player_t* player, int type, EventCallback cb, void* userData) override
    {
        // The registration is found by type, callback and userData together, so all three have to
        // equal those given to attachEvent.
        libvlc_event_detach(libvlc_media_player_event_manager(player), type, cb, userData);
    }
    void setMedia(libvlc_media_player_t* player, libvlc_media_t* media) override
    {
        // The player takes its own reference to the media, so the caller still releases the one
        // from newMedia.
        libvlc_media_player_set_media(player, media);
    }
    void setXWindow(libvlc_media_player_t* player, quint32 window) override
    {
        libvlc_media_player_set_xwindow(player, window);
    }
    int play(libvlc_media_player_t* player) override { return libvlc_media_player_play(player); }
    bool canPause(libvlc_media_player_t* player) override
    {
        return libvlc_media_player_can_pause(player) != 0;
    }
    // Toggles between paused and playing, while setPause asks for a definite state.
    void pause(libvlc_media_player_t* player) override { libvlc_media_player_pause(player); }
    void setPause(libvlc_media_player_t* player, bool bPause) override
    {
        libvlc_media_player_set_pause(player, bPause ? 1 : 0);
    }
    void stop(libvlc_media_player_t* player) override { libvlc_media_player_stop(player); }
    qint64 time(libvlc_media_player_t* player) override { return libvlc_media_player_get_time(player); }
    // libvlc_clock counts microseconds; the division drops the remainder, so 1234567 becomes 1234.
    qint64 clockMs() override { return libvlc_clock() / 1000; }
    void setTime(libvlc_media_player_t* player, qint64 ms) override
    {
        libvlc_media_player_set_time(player, ms);
    }
    int playerState(libvlc_media_player_t* player) override
    {
        return int(libvlc_media_player_get_state(player));
    }

    void setMute(libvlc_media_player_t* player, bool bMute) override
    {
        libvlc_audio_set_mute(player, bMute ? 1 : 0);
    }
    int setVolume(libvlc_media_player_t* player, int volume) override
    {
        return libvlc_audio_set_volume(player, volume);
    }
    int channel(libvlc_media_player_t* player) override { return libvlc_audio_get_channel(player); }
    void setChannel(libvlc_media_player_t* player, int channel) override
    {
        libvlc_audio_set_channel(player, channel);
    }
    int deviceType(libvlc_media_player_t*) override
    {
        // libvlc 3 dropped the output layout query; it would always answer -1.
        return -1;
    }
    void setDeviceType(libvlc_media_player_t*, int) override
    {
        // libvlc 3 has no output layout to set (its setter is a no-op).
    }

    bool videoSize(libvlc_media_player_t* player, unsigned& width, unsigned& height) override
    {
        // The 0 selects the first video output, and libvlc returns 0 on success. Before a video
        // output exists this gives false, and width and height are then not to be used.
        return libvlc_video_get_size(player, 0, &width, &height) == 0;
    }
    int takeSnapshot(libvlc_media_player_t* player, const QByteArray& path) override
    {
        // The first 0 is the first video output; a width and height of 0 keep the video's original
        // size.
        return libvlc_video_take_snapshot(player, 0, path.constData(), 0, 0);
    }
    void setDeinterlace(libvlc_media_player_t* player, const QByteArray* mode) override
    {
        // A null mode turns deinterlacing off, which differs from passing the name of a filter.
        libvlc_video_set_deinterlace(player, mode ? mode->constData() : nullptr);
    }
    bool readIntVar(libvlc_media_player_t* player, const char* name, qint64& value) override
    {
        // On false, value keeps what the caller put in it. The read is static and needs no
        // registered hook.
        return VlcCoreVars::readInt(player, name, value);
    }
    bool readStringVar(libvlc_media_player_t* player, const char* name, QByteArray& value) override
    {
        return VlcCoreVars::readString(player, name, value);
    }

    int videoTrackCount(libvlc_media_player_t* player) override
    {
        return libvlc_video_get_track_count(player);
    }
    QList<TrackDescription> tracks(libvlc_media_player_t* player, TrackKind kind) override
    {
        libvlc_track_description_t* list = nullptr;
        switch (kind) {
        case Video:
            list = libvlc_video_get_track_description(player);
            break;
        case Audio:
            list = libvlc_audio_get_track_description(player);
            break;
        case Subtitle:
            list = libvlc_video_get_spu_description(player);
            break;
        }
        // The nodes and their names belong to libvlc, so each name is copied into a QString before
        // the list is released. A null list, as when nothing is loaded, gives an empty result.
        QList<TrackDescription> result;
        for (const libvlc_track_description_t* d = list; d; d = d->p_next)
            result.append({ d->i_id, QString::fromUtf8(d->psz_name) });
        if (list)
            libvlc_track_description_list_release(list);
        return result;
    }
    int currentTrack(libvlc_media_player_t* player, TrackKind kind) override
    {
        switch (kind) {
        case Video:
            return libvlc_video_get_track(player);
        case Audio:
            return libvlc_audio_get_track(player);
        case Subtitle:
            return libvlc_video_get_spu(player);
        }
        // Reached only by a value outside the enum, and answered like libvlc's own "no track".
        return -1;
    }
    int setTrack(libvlc_media_player_t* player, TrackKind kind, int id) override
    {
        switch (kind) {
        case Video:
            return libvlc_video_set_track(player, id);
        case Audio:
            return libvlc_audio_set_track(player, id);
        case Subtitle:
            return libvlc_video_set_spu(player, id);
        }
        return -1;
    }

    QList<TitleDescription> titles(libvlc_media_player_t* player) override
    {
        libvlc_title_description_t** list = nullptr;
        // The count is -1 on failure, so the loop is skipped and the result stays empty.
        const int count = libvlc_media_player_get_full_title_descriptions(player, &list);
        QList<TitleDescription> result;
        for (int i = 0; i < count; ++i) {
            const libvlc_title_description_t* d = list[i];
            TitleDescription t;
            t.durationMs = d->i_duration;
            // The flags are a bit set: a title that is both menu (1) and interactive (2) has 3,
            // and 3 & 1 still marks it as a menu.
            t.isMenu = (d->i_flags & libvlc_title_menu) != 0;
            // Unnamed titles are numbered from 1 for display, so index 1 becomes "Title 2", while
            // setTitle and chapters still take the index from 0.
            t.name = d->psz_name ? QString::fromUtf8(d->psz_name)
                                 : QCoreApplication::translate("QVlcPlayer", "Title %1").arg(i + 1);
            result.append(t);
        }
        // Tested before the cast, since -1 as unsigned would become a huge count.
        if (count > 0)
            libvlc_title_descriptions_release(list, unsigned(count));
        return result;
    }
    QList<ChapterDescription> chapters(libvlc_media_player_t* player, int title) override
    {
        libvlc_chapter_description_t** list = nullptr;
        const int count = libvlc_media_player_get_full_chapter_descriptions(player, title, &list);
        QList<ChapterDescription> result;
        for (int i = 0; i < count; ++i) {
            const libvlc_chapter_description_t* d = list[i];
            ChapterDescription c;
            // The offset is counted from the start of the title, not of the whole disc.
            c.offsetMs = d->i_time_offset;
            c.durationMs = d->i_duration;
            c.name = d->psz_name ? QString::fromUtf8(d->psz_name)
                                 : QCoreApplication::translate("QVlcPlayer", "Chapter %1").arg(i + 1);
            result.append(c);
        }
        if (count > 0)
            libvlc_chapter_descriptions_release(list, unsigned(count));
        return result;
    }
    int currentTitle(libvlc_media_player_t* player) override { return libvlc_media_player_get_title(player); }
    void setTitle(libvlc_media_player_t* player, int title) override
    {
        libvlc_media_player_set_title(player, title);
    }

private:
    const QList<QByteArray> m_extraArgs;
    // libvlc holds raw pointers to the hooks stored here, and destroying this member does not
    // unregister them. This object must therefore outlive every registration.
    VlcCoreVars m_vars;
};

} // namespace

// The caller owns the returned object and may delete it through VlcApi, whose destructor is
// virtual.
VlcApi* VlcApi::createLibVlc(const QList<QByteArray>& extraArgs) { return new LibVlcApi(extraArgs); }
