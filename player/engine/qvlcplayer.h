#pragma once

#include "vlcenginedecisions.h"
#include "vlcmediainfo.h"

#include <atomic>
#include <functional>
#include <memory>

#include <QImage>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class QWidget;
class VlcApi;
class VlcCommandThread;
class VlcEngineConfig;
class VlcVideoWidget;
struct libvlc_event_t;
struct libvlc_instance_t;
struct libvlc_media_player_t;
struct libvlc_media_t;

// The playback engine: one libvlc instance, one media player and the current
// media.
//
// Three threads meet here:
// - The GUI thread runs every public call, the poll (pollTick) and every
//   signal's receivers. It owns m_pRenderHost, m_nPollTimerId, m_imgDiscCover,
//   m_lstRetiredWindows, the deinterlace request and the job numbers it posts.
// - The command thread (m_worker) carries out libvlc's blocking calls in the
//   order they were posted: stop, set the media, play, and the commands that
//   come while one of those is queued (runInOrder). Its jobs touch libvlc, the
//   atomics m_nStopping, m_nLastStopJob and m_nDoneJob, and queue the rest
//   back onto the GUI thread.
// - libvlc's event thread calls handleEvent, and libvlc's threads the two
//   variable callbacks. handleEvent reads and writes, under m_mutex, what the
//   poll also uses: the state, the media location, the time, the length, the
//   track and title lists and their loaded flags, the start phase, the wished
//   mute state, the video flags and the flow of decisions (m_flow). The
//   variable callbacks touch nothing but the stopping flag. Neither emits a
//   signal itself: what they report is queued onto the GUI thread (deliver),
//   and dropped there when a stop or a new media came in between.
//
// The decisions themselves (what a report or a tick means, what to command)
// are VlcEngineDecisions' pure functions: the locked section copies the facts
// in, decides and copies them out; libvlc is called and signals go out only
// after the lock is released.
class QVlcPlayer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QVlcPlayer)

public:
    enum PlayState
    {
        PlayState_Stopped = 0,
        PlayState_Opening = 1,
        PlayState_Playing = 2,
        PlayState_Paused = 3
    };
    Q_ENUM(PlayState)

    enum TrackType
    {
        TrackType_Video = 1,
        TrackType_Audio = 2,
        TrackType_Subtitle = 3
    };
    Q_ENUM(TrackType)

    explicit QVlcPlayer(QObject* parent = nullptr);
    // Drives the engine through another implementation of the libvlc calls
    // with fixed settings (tests script libvlc's behaviour this way).
    QVlcPlayer(
        std::unique_ptr<VlcApi> api, std::unique_ptr<VlcEngineConfig> config, QObject* parent = nullptr);
    ~QVlcPlayer() override;

    void setVideoWidget(VlcVideoWidget* widget);

    int state() const;
    QImage discCoverImage() const;
    QString mediaName() const;
    QSize videoSize() const;

    bool setVolume(int volume);
    void setMute(bool bMute);

    bool getDeinterlace(bool& bEnabled, QString& strMode) const;
    void setDeinterlace(bool bEnabled, const QString& strMode);

    bool getAudioChannel(int& channel) const;
    void setAudioChannel(int channel);
    bool getAudioOutputDeviceType(int& type) const;
    void setAudioOutputDeviceType(int type);

    // Tracks are named by their position in the engine's list of their kind;
    // position 0 is libvlc's "Disable" entry.
    int currentTrack(int type) const;
    bool setTrack(int type, int position);
    void getTracks(int type, QList<TrackInfo*>& tracks) const;
    static void freeTrackList(QList<TrackInfo*>& tracks);

    int currentTitle() const;
    bool setTitle(int title);
    void getTitles(QList<TitleInfo*>& titles) const;
    static void freeTitleList(QList<TitleInfo*>& titles);

    int currentChapter() const;
    bool setChapter(int chapter);

    // The media location as built (not percent-encoded); empty before any open.
    QString mediaLocation() const;

signals:
    void lengthChanged(float length);
    void timeChanged(float time);
    void stateChanged(int state);
    void snapshotTaken(QImage imgSnapshot);
    void titleInfoChanged();
    void trackInfoChanged();
    void popupContextMenu(bool bShow);
    void toggleFullscreen();
    void videoSizeChanged(QSize szNew);
    void voutEstablished();
    void errorOccurred();
    void blurayPrepareOK();
    void blurayTitleEnded();

public slots:
    void openFile(QString strFilePath);
    void openDVD(QString strDVDRoot, bool bSimpleMode = false);
    void openBD(QString strBDRoot);
    void openCD(QString strCDRoot);
    void openVCD(QString strVCDRoot);
    void play();
    void pause();
    void stop();
    void seek(float pos);
    void snapshot();

protected slots:
    void onStateChanged(int state);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct InstanceDeleter
    {
        VlcApi* api = nullptr;
        void operator()(libvlc_instance_t* p) const;
    };
    struct PlayerDeleter
    {
        VlcApi* api = nullptr;
        void operator()(libvlc_media_player_t* p) const;
    };
    struct MediaDeleter
    {
        VlcApi* api = nullptr;
        void operator()(libvlc_media_t* p) const;
    };
    using InstancePtr = std::unique_ptr<libvlc_instance_t, InstanceDeleter>;
    using PlayerPtr = std::unique_ptr<libvlc_media_player_t, PlayerDeleter>;
    // Shared with the command thread until it has handed the media to libvlc.
    using MediaPtr = std::shared_ptr<libvlc_media_t>;

    // What a command that stops libvlc starts afterwards (nothing for stop()).
    struct StartAfterStop
    {
        MediaPtr media;
        QString coverRoot; // a Blu-ray root whose cover to look for
        quint64 generation = 0;
    };
    // A render window libvlc may still draw into until the stop that retired it has run.
    struct RetiredWindow
    {
        quint64 job = 0;
        QPointer<QWidget> window;
    };

    bool initLibVlc();
    bool initVlcPlayer();
    void releaseVlcPlayer();
    bool openMedia(const QString& strMrl, bool bBluRay, const QString& strCoverRoot);
    void openLocation(const QString& strPattern, const QString& strArg, bool bBluRay);
    void attachRenderWindow();
    // Seeks libvlc and puts the disc's position there.
    void seekTo(qint64 targetMs);
    void pollTick();
    void stopPoll();

    // Command thread. A stop is fenced: from its post until libvlc has
    // stopped, libvlc's reports are ignored and the GUI thread asks libvlc
    // nothing that would wait for the stop.
    bool isStopping() const { return m_nStopping.load() > 0; }
    quint64 postStop(StartAfterStop start);
    void stopOnCommandThread(quint64 job, const StartAfterStop& start);
    void fenceAndStopLibVlc();
    // A later stop replaces what a job would do: it stops libvlc anyway.
    bool isSuperseded(quint64 job) const { return m_nLastStopJob.load() > job; }
    // Runs f on the command thread behind what is queued there, or at once
    // when nothing is, and answers the job's number (0: it ran at once). A
    // skippable f acts on the current media only and is dropped when a later
    // stop comes first.
    quint64 runInOrder(std::function<void(libvlc_media_player_t*)> f, bool bSkippable = true);
    quint64 post(std::function<void()> job);
    void releaseRetiredWindows(quint64 stoppedJob);

    static void vlcEventCallback(const libvlc_event_t* event, void* userData);
    void handleEvent(const libvlc_event_t* event);
    static int popupMenuCallback(void* userData, qint64 newValue);
    static int keyActionCallback(void* userData, qint64 newValue);
    // libvlc's key actions, from libvlc or from the video surface's keys.
    void onKeyAction(qint64 action);
    static constexpr qint64 kKeyActionToggleFullscreen = 10;
    static constexpr qint64 kKeyActionToggleFullscreenAlt = 83;
    static constexpr qint64 kKeyActionLeaveFullscreen = 94;

    // The decisions' facts, copied in and out with m_mutex held.
    VlcEngineFacts factsLocked() const;
    void storeLocked(const VlcEngineFacts& facts);
    // Runs a decision of a command on the facts, the lock held only meanwhile.
    template <typename Decision> void decide(Decision decision)
    {
        QMutexLocker lock(&m_mutex);
        VlcEngineFacts facts = factsLocked();
        decision(facts);
        storeLocked(facts);
    }
    // What the poll or a command decided for libvlc, in order.
    void carryOutStart(const VlcTickPlan& plan);

    bool loadTracks();
    bool loadTitles(bool& bDiscLocation);
    void clearTrackLists();

    // Emits on the GUI thread what a libvlc thread reported, unless a stop or
    // a new media came in between (the generation then differs).
    void deliver(quint64 generation, std::function<void()> emitter);

    std::unique_ptr<VlcApi> m_api;
    std::unique_ptr<VlcEngineConfig> m_config;

    InstancePtr m_pVlcInstance;
    PlayerPtr m_pLibvlcPlayer;
    MediaPtr m_pMedia;
    QPointer<VlcVideoWidget> m_pRenderHost;
    int m_nState = PlayState_Stopped;
    int m_nPollTimerId = 0;
    QString m_strMrl;
    qint64 m_nLastTime = 0;
    qint64 m_nLength = 0;
    bool m_bTitlesLoaded = false;
    bool m_bTracksLoaded = false;
    // Fenced stops posted and not yet done (the stopping flag).
    std::atomic<int> m_nStopping { 0 };
    bool m_bBluRayMode = false;
    QImage m_imgDiscCover;
    bool m_bStartPhase = false;
    bool m_bWantedMute = false;
    bool m_bHasVideo = false;
    bool m_bVideoSizePending = false;
    QSize m_szLastVideo { -1, -1 };
    // What the decisions keep between reports (start, pause, title end, the
    // disc's position).
    VlcEngineFlow m_flow;
    quint64 m_nGeneration = 0;
    QList<TrackInfo*> m_lstVideoTracks;
    QList<TrackInfo*> m_lstAudioTracks;
    QList<TrackInfo*> m_lstSubtitleTracks;
    QList<TitleInfo*> m_lstTitles;
    mutable QMutex m_mutex;

    // Jobs of the command thread are numbered in posting order on the GUI
    // thread; the command thread reads the newest stop's number and writes
    // the number of the last job done.
    quint64 m_nLastJob = 0;
    std::atomic<quint64> m_nLastStopJob { 0 };
    std::atomic<quint64> m_nDoneJob { 0 };
    QList<RetiredWindow> m_lstRetiredWindows; // GUI thread only
    // A deinterlace request still queued, answered by getDeinterlace (GUI thread only).
    quint64 m_nDeinterlaceJob = 0;
    bool m_bDeinterlaceWanted = false;
    QString m_strDeinterlaceMode;
    // Declared last, so that it ends before anything its jobs use goes.
    std::unique_ptr<VlcCommandThread> m_worker;
};
