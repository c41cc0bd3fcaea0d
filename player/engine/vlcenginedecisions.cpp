#include "vlcenginedecisions.h"

#include <algorithm>

namespace {

void holdDiscAtStart(VlcEngineFlow& flow, qint64 nowMs)
{
    flow.bHeldAtStart = true;
    flow.bPauseAsked = true;
    flow.bAskedSinceReport = true;
    flow.bReadToTitleEnd = false;
    flow.clock.hold(nowMs);
    flow.clock.moveTo(0, nowMs);
}

// A disc moved while paused stays paused; held for its menu it plays on,
// since a choice there is always followed by play().
VlcRestart restartFor(VlcEngineFacts& facts, int title, qint64 length)
{
    VlcEngineFlow& flow = facts.flow;
    const bool paused = flow.bAskedSinceReport ? flow.bPauseAsked : facts.nState == 3;
    flow.restart = paused && !flow.bHeldAtStart ? VlcRestart::ToPause : VlcRestart::ToPlay;
    flow.nRestartTitle = title;
    flow.nRestartLength = length;
    flow.bRestartLengthPending = true;
    return flow.restart;
}

// A disc started again to be paused and resumed meanwhile: its start's
// playing is news after all.
void resumeRestart(VlcEngineFlow& flow)
{
    if (flow.restart == VlcRestart::ToPause)
        flow.restart = VlcRestart::ToPlay;
}

} // namespace

qint64 VlcDiscClock::at(qint64 nowMs) const
{
    if (!isRunning())
        return anchorMs;
    return anchorMs + std::max<qint64>(0, nowMs - runningSinceMs);
}

void VlcDiscClock::moveTo(qint64 positionMs, qint64 nowMs)
{
    anchorMs = std::max<qint64>(0, positionMs);
    if (isRunning())
        runningSinceMs = nowMs;
}

void VlcDiscClock::run(qint64 nowMs)
{
    if (!isRunning())
        runningSinceMs = nowMs;
}

void VlcDiscClock::hold(qint64 nowMs)
{
    if (!isRunning())
        return;
    anchorMs = at(nowMs);
    runningSinceMs = -1;
}

bool VlcTickPlan::operator==(const VlcTickPlan& o) const
{
    return bReportTime == o.bReportTime && (!bReportTime || nTime == o.nTime) && bEnded == o.bEnded
        && bFailed == o.bFailed && bRestoreMute == o.bRestoreMute && bStartPhaseEnded == o.bStartPhaseEnded
        && bHoldAtStart == o.bHoldAtStart && bRewindFile == o.bRewindFile
        && bPauseAfterStart == o.bPauseAfterStart && (!(bRestoreMute || bStartPhaseEnded) || bMute == o.bMute)
        && bTitleEnded == o.bTitleEnded;
}

qint64 VlcEngineDecisions::position(const VlcEngineFacts& facts, qint64 vlcTime, qint64 nowMs)
{
    if (!facts.bBluRay)
        return vlcTime;
    const qint64 at = facts.flow.clock.at(nowMs);
    return facts.nLength > 0 ? std::min(at, facts.nLength) : at;
}

VlcTickPlan VlcEngineDecisions::tick(VlcEngineFacts& facts, const VlcTickSample& sample)
{
    VlcTickPlan plan;
    VlcEngineFlow& flow = facts.flow;
    const qint64 t = sample.vlcTime;
    if (t != 0)
        flow.bPlaybackMoved = true;
    if (facts.bBluRay && !facts.bStartPhase && !flow.bHeldAtStart && facts.nLength != 0
        && facts.nLength - t < kTitleEndMs && t < facts.nLength + kTimeSlackMs)
        flow.bReadToTitleEnd = true;

    // Held at a title's start nothing is reported until the disc plays.
    const qint64 pos = position(facts, t, sample.nowMs);
    if (pos != facts.nLastTime && pos < facts.nLength + kTimeSlackMs && !facts.bStartPhase
        && !flow.bHeldAtStart) {
        facts.nLastTime = pos;
        plan.bReportTime = true;
        plan.nTime = pos;
    }

    if (sample.vlcState == kVlcEnded || sample.vlcState == kVlcError) {
        facts.nState = 0;
        plan.bEnded = true;
        // libvlc ends damaged media (random bytes, a cut file, a disc with
        // truncated streams) as a normal end, without an error. Its error
        // state always comes with its own error report.
        plan.bFailed = sample.vlcState == kVlcEnded && !flow.bPlaybackMoved && !flow.bErrorReported;
        flow.bErrorReported = flow.bErrorReported || plan.bFailed;
        if (facts.bStartPhase) {
            // Over before its first picture: sound as wished for a later play().
            facts.bStartPhase = false;
            plan.bRestoreMute = true;
            plan.bMute = facts.bWantedMute;
        }
        VlcEngineDecisions::stopped(facts);
        return plan;
    }

    // A disc's clock may stand at 0 for a whole title while it plays; libvlc
    // playing with a picture is started enough for its menu.
    const bool discRunning = facts.bBluRay && flow.bStartPlayingSeen && flow.bStartVoutSeen;
    if (facts.bStartPhase && (t != 0 || flow.bStartTimeSeen || discRunning)) {
        facts.nState = 2;
        facts.bStartPhase = false;
        plan.bStartPhaseEnded = true;
        plan.bMute = facts.bWantedMute;
        if (facts.bBluRay) {
            // Paused at the start for the menu: a pause asked meanwhile is
            // what the disc does anyway.
            plan.bHoldAtStart = true;
            holdDiscAtStart(flow, sample.nowMs);
            flow.bPauseAfterStart = false;
        } else {
            plan.bRewindFile = true;
            plan.bPauseAfterStart = flow.bPauseAfterStart;
            flow.bPauseAsked = flow.bPauseAfterStart;
            flow.bAskedSinceReport = flow.bPauseAfterStart;
            flow.bPauseAfterStart = false;
        }
        return plan;
    }

    if (facts.bBluRay && facts.nLength != 0 && !facts.bStartPhase && !flow.bHeldAtStart
        && facts.nLength - pos < kTitleEndMs && flow.bReadToTitleEnd) {
        // Reported once per end.
        plan.bTitleEnded = !flow.bTitleEndReported;
        flow.bTitleEndReported = true;
        if (plan.bTitleEnded) {
            holdDiscAtStart(flow, sample.nowMs);
            flow.restart = VlcRestart::ToPause;
            flow.nRestartTitle = sample.vlcTitle;
            flow.nRestartLength = facts.nLength;
            flow.bRestartLengthPending = true;
        }
    } else if (!flow.bHeldAtStart) {
        flow.bTitleEndReported = false;
    }
    return plan;
}

VlcEventPlan VlcEngineDecisions::event(
    VlcEngineFacts& facts, bool& tracksLoaded, bool titlesLoaded, int type, qint64 value, qint64 nowMs)
{
    VlcEventPlan plan;
    VlcEngineFlow& flow = facts.flow;
    switch (type) {
    case kEventOpening:
        // A disc the engine started again is no new medium.
        if (flow.restart != VlcRestart::InPlace)
            break;
        facts.nState = 1;
        plan.nEmitState = 1;
        break;
    case kEventPlaying:
        if (flow.restart == VlcRestart::ToPause)
            break; // on its way to the pause it was started for
        flow.restart = VlcRestart::InPlace;
        if (facts.bStartPhase) {
            flow.bStartPlayingSeen = true;
            plan.bSampleStart = facts.bBluRay && flow.bStartVoutSeen;
            break;
        }
        facts.nState = 2;
        plan.nEmitState = 2;
        flow.bAskedSinceReport = false;
        if (facts.bBluRay && !flow.bHeldAtStart)
            flow.clock.run(nowMs);
        break;
    case kEventPaused:
        flow.restart = VlcRestart::InPlace;
        facts.nState = 3;
        plan.nEmitState = 3;
        flow.bAskedSinceReport = false;
        if (facts.bBluRay)
            flow.clock.hold(nowMs);
        break;
    case kEventError:
        // The poll then reports the end without a second error.
        flow.bErrorReported = true;
        plan.bEmitError = true;
        break;
    case kEventTimeChanged:
        if (value == 0)
            break;
        // The start phase ends with the first time libvlc reports, at once
        // rather than at the next poll tick. A disc's clock may show the
        // read-ahead for a moment only and stand at 0 again for seconds; a
        // tick alone would miss it.
        if (facts.bStartPhase && !flow.bStartTimeSeen) {
            flow.bStartTimeSeen = true;
            flow.bPlaybackMoved = true;
            plan.bSampleStart = true;
        }
        // The poll samples the clock every 200 ms, later on a busy machine;
        // a disc's last half second could fall between two samples.
        if (facts.nLength != 0 && !facts.bStartPhase && !flow.bHeldAtStart
            && facts.nLength - value < kTitleEndMs && value < facts.nLength + kTimeSlackMs)
            flow.bReadToTitleEnd = true;
        if (!tracksLoaded) {
            tracksLoaded = true;
            plan.bLoadTracks = true;
        }
        plan.bCheckVideoSize = true;
        break;
    case kEventLengthChanged:
        if (value == 0)
            break;
        // Started again, a disc passes other titles' lengths; only the
        // length of the title it goes to is news, and only when it differs.
        if (flow.bRestartLengthPending) {
            if (value != flow.nRestartLength)
                break;
            flow.bRestartLengthPending = false;
            if (value == facts.nLength)
                break;
        }
        facts.nLength = value;
        flow.bReadToTitleEnd = false;
        plan.bEmitLength = true;
        plan.bLoadTitles = !titlesLoaded;
        // Every new length (a new title of a disc) has its own tracks.
        plan.bClearTracks = true;
        tracksLoaded = false;
        break;
    case kEventVout:
        if (value == 0)
            break;
        plan.bEmitVout = true;
        // A disc's clock may never move before its menu; with a picture the
        // streams are known, so its tracks are too.
        if (!tracksLoaded) {
            tracksLoaded = true;
            plan.bLoadTracks = true;
            plan.bCheckVideoSize = true;
        }
        if (facts.bStartPhase) {
            plan.bSampleStart = facts.bBluRay && flow.bStartPlayingSeen && !flow.bStartVoutSeen;
            flow.bStartVoutSeen = true;
        }
        break;
    default:
        break; // Stopped and EndReached: the poll sees the end
    }
    return plan;
}

void VlcEngineDecisions::opened(VlcEngineFacts& facts, bool bBluRay)
{
    facts.flow = VlcEngineFlow();
    facts.nLastTime = 0;
    facts.nLength = 0;
    facts.bBluRay = bBluRay;
    facts.bStartPhase = true;
}

VlcPauseStep VlcEngineDecisions::pause(VlcEngineFacts& facts, qint64 nowMs)
{
    VlcEngineFlow& flow = facts.flow;
    if (facts.bStartPhase) {
        // Pausing before the first picture would keep the medium from
        // ever starting; the wish waits for the start.
        flow.bPauseAfterStart = !flow.bPauseAfterStart;
        return VlcPauseStep::Remember;
    }
    flow.bHeldAtStart = false;
    const bool paused = flow.bAskedSinceReport ? flow.bPauseAsked : facts.nState == 3;
    flow.bPauseAsked = !paused;
    flow.bAskedSinceReport = true;
    if (paused) {
        resumeRestart(flow);
        if (facts.bBluRay)
            flow.clock.run(nowMs);
        return VlcPauseStep::Resume;
    }
    if (facts.bBluRay)
        flow.clock.hold(nowMs);
    return VlcPauseStep::Pause;
}

void VlcEngineDecisions::play(VlcEngineFacts& facts, qint64 nowMs)
{
    VlcEngineFlow& flow = facts.flow;
    flow.bHeldAtStart = false;
    flow.bPauseAsked = false;
    flow.bAskedSinceReport = true;
    flow.bPauseAfterStart = false;
    resumeRestart(flow);
    if (facts.bBluRay && !facts.bStartPhase)
        flow.clock.run(nowMs);
}

VlcRestart VlcEngineDecisions::seek(VlcEngineFacts& facts, qint64 targetMs, int title, qint64 nowMs)
{
    // A seek leaves the end that libvlc may just have read.
    facts.flow.bReadToTitleEnd = false;
    if (!facts.bBluRay)
        return VlcRestart::InPlace;
    facts.flow.clock.moveTo(targetMs, nowMs);
    return restartFor(facts, VlcEngineDecisions::title(facts, title), facts.nLength);
}

int VlcEngineDecisions::title(const VlcEngineFacts& facts, int vlcTitle)
{
    return facts.flow.restart != VlcRestart::InPlace && facts.flow.nRestartTitle >= 0
        ? facts.flow.nRestartTitle
        : vlcTitle;
}

VlcRestart VlcEngineDecisions::titleChanged(
    VlcEngineFacts& facts, int title, qint64 titleLength, qint64 nowMs)
{
    // The new title's length may arrive while libvlc switches.
    facts.nLastTime = 0;
    facts.nLength = 0;
    facts.flow.bTitleEndReported = false;
    facts.flow.bReadToTitleEnd = false;
    facts.flow.clock.moveTo(0, nowMs);
    return facts.bBluRay ? restartFor(facts, title, titleLength) : VlcRestart::InPlace;
}

// Stopped by the user or at the medium's end: what the next play() starts
// from is the medium's start, with nothing asked yet.
void VlcEngineDecisions::stopped(VlcEngineFacts& facts)
{
    VlcEngineFlow& flow = facts.flow;
    flow.bHeldAtStart = false;
    flow.bPauseAsked = false;
    flow.bAskedSinceReport = false;
    flow.bPauseAfterStart = false;
    flow.restart = VlcRestart::InPlace;
    flow.bRestartLengthPending = false;
    flow.bTitleEndReported = false;
    flow.bReadToTitleEnd = false;
    flow.clock = VlcDiscClock();
}
