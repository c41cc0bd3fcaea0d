#pragma once

#include <QtGlobal>

// What the engine decides when libvlc reports something, when the poll
// samples libvlc and when a command comes: pure functions over a small
// struct of facts, so that every case can be tried without libvlc or
// threads. The engine copies the facts in under its lock, decides, copies
// them out again and only then calls libvlc and emits its signals.

// Where a disc plays. libvlc's time on a Blu-ray folder is libbluray's read
// position: it runs many seconds ahead of the picture, may stand at 0 for a
// whole title, and after a seek may still show where reading was before it.
// The disc's position is therefore the engine's own: anchored where the
// engine put the disc (its start, a seek, a chapter, a title) and running
// while libvlc plays. libvlc's time only tells when the disc has been read
// to a title's end.
struct VlcDiscClock
{
    qint64 anchorMs = 0;
    // libvlc's clock when the position last ran from the anchor; -1: held.
    qint64 runningSinceMs = -1;

    qint64 at(qint64 nowMs) const;
    bool isRunning() const { return runningSinceMs >= 0; }
    // Put at a position (held or running as it was).
    void moveTo(qint64 positionMs, qint64 nowMs);
    void run(qint64 nowMs);
    void hold(qint64 nowMs);
};

// The engine's flow between reports, beside the members it shares with
// libvlc's thread. Guarded by the player lock like them.
struct VlcEngineFlow
{
    // Seen during the start phase: a time report, libvlc's Playing, a video output.
    bool bStartTimeSeen = false;
    bool bStartPlayingSeen = false;
    bool bStartVoutSeen = false;
    // libvlc's time moved for this media; an end before that is a failure.
    bool bPlaybackMoved = false;
    // The failure of this media was reported (libvlc's error or the poll's).
    bool bErrorReported = false;
    // The engine paused a disc at a title's start for its menu.
    bool bHeldAtStart = false;
    bool bTitleEndReported = false;
    // libvlc read up to a title end since the last seek (a disc's read
    // position may show the end between two samples of the poll).
    bool bReadToTitleEnd = false;
    // What the engine last asked of libvlc: paused or playing, and whether
    // libvlc has reported a pause or a resume since. libvlc's own state
    // follows a command only later, so until then a toggle goes by the
    // command.
    bool bPauseAsked = false;
    bool bAskedSinceReport = false;
    // A pause asked while the medium was still starting, carried out once it has.
    bool bPauseAfterStart = false;
    VlcDiscClock clock;
};

// Copies of the engine's members that the decisions read and write.
struct VlcEngineFacts
{
    int nState = 0;
    qint64 nLastTime = 0;
    qint64 nLength = 0;
    bool bStartPhase = false;
    bool bBluRay = false;
    bool bWantedMute = false;
    VlcEngineFlow flow;
};

// One sample of the poll: libvlc's time and state, and libvlc's clock.
struct VlcTickSample
{
    qint64 vlcTime = 0;
    int vlcState = 0;
    qint64 nowMs = 0;
};

// What one poll tick reports and commands, in the order of its steps.
struct VlcTickPlan
{
    bool bReportTime = false;
    qint64 nTime = 0;
    // The medium ended (state 0); failed: before it ever played.
    bool bEnded = false;
    bool bFailed = false;
    // libvlc's sound back as wished (the medium ended during its start).
    bool bRestoreMute = false;
    bool bStartPhaseEnded = false;
    // With the start phase's end: a disc pauses at 0 for its menu, a file
    // plays on from 1 ms; a pause asked during the start follows.
    bool bHoldAtStart = false;
    bool bRewindFile = false;
    bool bPauseAfterStart = false;
    bool bMute = false;
    bool bTitleEnded = false;

    bool operator==(const VlcTickPlan& o) const;
};

// What one libvlc event brings, in the order of the signals.
struct VlcEventPlan
{
    int nEmitState = -1;
    bool bEmitError = false;
    bool bEmitLength = false;
    bool bLoadTitles = false;
    bool bClearTracks = false;
    bool bLoadTracks = false;
    bool bCheckVideoSize = false;
    bool bEmitVout = false;
    // The poll samples at once: the start phase may end on this report.
    bool bSampleStart = false;
};

// What pause() does.
enum class VlcPauseStep
{
    Remember, // starting: carried out once the medium has started
    Resume,
    Pause,
};

class VlcEngineDecisions final
{
public:
    VlcEngineDecisions() = delete;

    static constexpr qint64 kTimeSlackMs = 5000;
    static constexpr qint64 kTitleEndMs = 500;

    // libvlc's player states (libvlc_state_t).
    static constexpr int kVlcPlaying = 3;
    static constexpr int kVlcPaused = 4;
    static constexpr int kVlcEnded = 6;
    static constexpr int kVlcError = 7;

    // libvlc's media-player event types.
    static constexpr int kEventOpening = 258;
    static constexpr int kEventPlaying = 260;
    static constexpr int kEventPaused = 261;
    static constexpr int kEventError = 266;
    static constexpr int kEventTimeChanged = 267;
    static constexpr int kEventLengthChanged = 273;
    static constexpr int kEventVout = 274;

    static VlcTickPlan tick(VlcEngineFacts& facts, const VlcTickSample& sample);
    // value: the new time, length or video output count; tracksLoaded is the
    // engine's flag, read and written here like the facts.
    static VlcEventPlan event(
        VlcEngineFacts& facts, bool& tracksLoaded, bool titlesLoaded, int type, qint64 value, qint64 nowMs);

    // A new medium: the per-medium facts start again.
    static void opened(VlcEngineFacts& facts, bool bBluRay);
    static VlcPauseStep pause(VlcEngineFacts& facts, qint64 nowMs);
    static void play(VlcEngineFacts& facts, qint64 nowMs);
    static void seek(VlcEngineFacts& facts, qint64 targetMs, qint64 nowMs);
    static void titleChanged(VlcEngineFacts& facts, qint64 nowMs);
    static void stopped(VlcEngineFacts& facts);

    // Where the medium plays, for the chapter and the time shown.
    static qint64 position(const VlcEngineFacts& facts, qint64 vlcTime, qint64 nowMs);
};
