// The engine's decisions as tables: what a poll tick, a libvlc event and a
// command mean in each situation the engine meets, without libvlc or threads.
#include <QtTest>

#include "vlcenginedecisions.h"

// Feeds VlcEngineDecisions plain facts and checks both the plan it returns and what it wrote back
// into the facts. Small builders make the facts of a typical situation, the _data functions vary
// them into rows, and the test functions pass each row to tick(), event(), pause() and the other
// decisions. The current time is a parameter everywhere, so a test moves the clock by adding to
// kNow and never waits. position() serves as the probe for what a disc would show at a later
// moment. The metatype declarations let the structs travel through QTest's data columns.
Q_DECLARE_METATYPE(VlcEngineFacts)
Q_DECLARE_METATYPE(VlcTickSample)
Q_DECLARE_METATYPE(VlcTickPlan)
Q_DECLARE_METATYPE(VlcPauseStep)

namespace QTest {

// Gives QCOMPARE readable text for a plan. A file start with the mute wished comes out as
// "{started, rewind, mute 1}", and a plan with nothing to do as "{}".
template <> char* toString(const VlcTickPlan& p)
{
    QStringList parts;
    if (p.bReportTime)
        parts << QStringLiteral("time %1").arg(p.nTime);
    const std::pair<bool, const char*> flags[]
        = { { p.bEnded, "ended" }, { p.bFailed, "failed" }, { p.bRestoreMute, "restoreMute" },
              { p.bStartPhaseEnded, "started" }, { p.bHoldAtStart, "hold" }, { p.bRewindFile, "rewind" },
              { p.bPauseAfterStart, "pauseAfterStart" }, { p.bTitleEnded, "titleEnded" } };
    for (const auto& flag : flags) {
        if (flag.first)
            parts << QLatin1String(flag.second);
    }
    // bMute is a value and not a step of its own, so it is printed only beside the two steps that
    // go with it.
    if (p.bRestoreMute || p.bStartPhaseEnded)
        parts << QStringLiteral("mute %1").arg(int(p.bMute));
    // QTest frees this text with delete[], so it has to be a heap copy made by qstrdup and not a
    // pointer into the temporary string.
    return qstrdup(qPrintable(QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}')));
}

} // namespace QTest

namespace {

// The "now" of all tables. Rows subtract up to 12000 from it to say when a clock started, and the
// result has to stay clear of -1, which stands for a clock that is not running.
constexpr qint64 kNow = 50000;

// A medium in its muted start.
VlcEngineFacts starting(bool bBluRay)
{
    VlcEngineFacts f;
    // nState is the engine's own state: in these tables 0 follows an end, 1 is opening, 2 playing
    // and 3 paused. The vlcState of a sample uses libvlc's separate numbering, the kVlc constants.
    f.nState = 1;
    f.bBluRay = bBluRay;
    f.bStartPhase = true;
    return f;
}

// A disc playing from its position, libvlc's clock running since startedAt.
VlcEngineFacts discPlaying(qint64 position, qint64 startedAt, qint64 length = 100000)
{
    VlcEngineFacts f;
    f.nState = 2;
    f.bBluRay = true;
    f.nLength = length;
    f.nLastTime = position;
    // Marks a medium that has really played. The rows on the medium's end expect a plain end where
    // this is set and a failure where it is not.
    f.flow.bPlaybackMoved = true;
    // The shown position is the anchor plus the time since runningSinceMs: anchor 30000, started
    // 12000 ms before kNow, gives 42000 at kNow. With -1 the position stays at the anchor.
    f.flow.clock.anchorMs = position;
    f.flow.clock.runningSinceMs = startedAt;
    return f;
}

// A disc the engine itself paused at the start of its title, its clock standing at 0. With these
// flags a Playing event leaves the position at 0 and the next pause() resumes; the events table
// clears two of them to get a disc that runs.
VlcEngineFacts discHeld(qint64 length = 100000)
{
    VlcEngineFacts f = discPlaying(0, -1, length);
    f.nLastTime = 0;
    f.nState = 3;
    f.flow.bHeldAtStart = true;
    f.flow.bPauseAsked = true;
    f.flow.bAskedSinceReport = true;
    return f;
}

// No clock is set up here, because a file's time is taken straight from libvlc's sample. A length
// of 0 means that none is known yet.
VlcEngineFacts filePlaying(qint64 lastTime, qint64 length)
{
    VlcEngineFacts f;
    f.nState = 2;
    f.nLength = length;
    f.nLastTime = lastTime;
    f.flow.bPlaybackMoved = true;
    return f;
}

// For a disc, vlcTime is how far libvlc has read and not what is shown, so many disc rows give it
// a value far from the position on purpose.
VlcTickSample sample(qint64 vlcTime, int vlcState = VlcEngineDecisions::kVlcPlaying, qint64 now = kNow)
{
    VlcTickSample s;
    s.vlcTime = vlcTime;
    s.vlcState = vlcState;
    s.nowMs = now;
    return s;
}

VlcTickPlan reportOnly(qint64 time)
{
    VlcTickPlan p;
    p.bReportTime = true;
    p.nTime = time;
    return p;
}

} // namespace

// QTest runs each test function once per row of its _data partner, and QFETCH hands out a fresh
// copy of the facts, so rows cannot influence each other. discPositionFollowsCommands() has no
// table because each of its steps builds on the one before.
class TestEngineDecisions : public QObject
{
    Q_OBJECT

private slots:
    void tick_data();
    void tick();
    void startAfterTheTick_data();
    void startAfterTheTick();
    void events_data();
    void events();
    void pauseGoesByWhatWasAsked_data();
    void pauseGoesByWhatWasAsked();
    void discPositionFollowsCommands();
    void newMediumAndStopStartAgain_data();
    void newMediumAndStopStartAgain();
};

void TestEngineDecisions::tick_data()
{
    QTest::addColumn<VlcEngineFacts>("facts");
    QTest::addColumn<VlcTickSample>("sample");
    QTest::addColumn<VlcTickPlan>("plan");

    // The default plan: the tick asks for nothing.
    VlcTickPlan none;

    // Start phase.
    VlcTickPlan fileStarts;
    // The file has already run to 200 ms in its muted start, so ending that start also means going
    // back to the beginning.
    fileStarts.bStartPhaseEnded = true;
    fileStarts.bRewindFile = true;
    QTest::newRow("file: first time ends the start") << starting(false) << sample(200) << fileStarts;
    // The start is muted whatever the user wants. The wish waits in bWantedMute and has to come
    // back as bMute when the start ends.
    VlcEngineFacts wished = starting(false);
    wished.bWantedMute = true;
    VlcTickPlan fileStartsMuted = fileStarts;
    fileStartsMuted.bMute = true;
    QTest::newRow("file: the wished mute at the start") << wished << sample(200) << fileStartsMuted;
    QTest::newRow("file: still at 0") << starting(false) << sample(0) << none;
    // A time event can arrive between two polls. The flag keeps that news, so a sample that still
    // reads 0 ends the start all the same.
    VlcEngineFacts seen = starting(false);
    seen.flow.bStartTimeSeen = true;
    QTest::newRow("file: a report saw a time, the sample reads 0") << seen << sample(0) << fileStarts;

    // A disc is held at its start where a file is rewound. The 22235 ms only prove that libvlc is
    // reading; they are not a position to report.
    VlcTickPlan discStarts;
    discStarts.bStartPhaseEnded = true;
    discStarts.bHoldAtStart = true;
    QTest::newRow("disc: the read-ahead ends the start") << starting(true) << sample(22235) << discStarts;
    // With the clock stuck at 0, Playing and a picture together stand in for the first time. The
    // row after next drops the picture, and the start goes on.
    VlcEngineFacts playingWithPicture = starting(true);
    playingWithPicture.flow.bStartPlayingSeen = true;
    playingWithPicture.flow.bStartVoutSeen = true;
    QTest::newRow("disc: clock at 0, playing with a picture")
        << playingWithPicture << sample(0) << discStarts;
    VlcEngineFacts playingNoPicture = starting(true);
    playingNoPicture.flow.bStartPlayingSeen = true;
    QTest::newRow("disc: clock at 0, no picture yet") << playingNoPicture << sample(0) << none;

    // Commands queued during a start.
    VlcEngineFacts pauseAsked = starting(false);
    pauseAsked.flow.bPauseAfterStart = true;
    VlcTickPlan startsPaused = fileStarts;
    startsPaused.bPauseAfterStart = true;
    QTest::newRow("file: a pause asked while starting follows the start")
        << pauseAsked << sample(200) << startsPaused;
    // The plan is the ordinary disc start without bPauseAfterStart: the hold already pauses the
    // disc, so a second pause step is not wanted.
    VlcEngineFacts discPauseAsked = starting(true);
    discPauseAsked.flow.bPauseAfterStart = true;
    QTest::newRow("disc: a pause asked while starting is the hold itself")
        << discPauseAsked << sample(3000) << discStarts;

    // Time reports.
    QTest::newRow("file: a new time") << filePlaying(1000, 8000) << sample(1200) << reportOnly(1200);
    QTest::newRow("file: the same time again") << filePlaying(1200, 8000) << sample(1200) << none;
    // Without a length, a time is reported only below 5000 ms; this row and the next stand on
    // either side of that limit.
    QTest::newRow("file: no length yet, 4999 ms") << filePlaying(0, 0) << sample(4999) << reportOnly(4999);
    QTest::newRow("file: no length yet, 5000 ms") << filePlaying(0, 0) << sample(5000) << none;

    // Held at a title's start, libvlc's time is the read-ahead.
    QTest::newRow("disc held: read-ahead is no time") << discHeld() << sample(24000) << none;
    // The clock started 1500 ms before kNow at anchor 0, so 1500 is reported and the 24000 ms
    // already read are ignored.
    QTest::newRow("disc playing: the position runs with libvlc's clock")
        << discPlaying(0, kNow - 1500) << sample(24000) << reportOnly(1500);
    QTest::newRow("disc playing: libvlc's clock at 0 for the whole title")
        << discPlaying(30000, kNow - 12000) << sample(0) << reportOnly(42000);
    QTest::newRow("disc paused: the position stands") << discPlaying(42000, -1) << sample(0) << none;

    // Near the title's end.
    VlcTickPlan ends = reportOnly(99600);
    // A title end needs two things: the shown position less than 500 ms from the length, and
    // libvlc having read to the end. Here 99000 + 600 = 99600 leaves 400 ms of 100000. The next
    // row has the same position but is read only to 50000, so just the time is reported.
    ends.bTitleEnded = true;
    QTest::newRow("disc: at the end, read to the end")
        << discPlaying(99000, kNow - 600) << sample(99800) << ends;
    QTest::newRow("disc: at the end, read to 50 s")
        << discPlaying(99000, kNow - 600) << sample(50000) << reportOnly(99600);
    // No time goes with this end, because the standing clock still shows the 99501 that was
    // reported last. At 99500 exactly 500 ms remain, which is not yet the end.
    VlcTickPlan endsHere;
    endsHere.bTitleEnded = true;
    QTest::newRow("disc: 499 ms before the end") << discPlaying(99501, -1) << sample(99900) << endsHere;
    QTest::newRow("disc: 500 ms before the end") << discPlaying(99500, -1) << sample(99900) << none;
    QTest::newRow("disc: read to the end, shown at 60 s") << discPlaying(60000, -1) << sample(99800) << none;
    // The read position reached the end earlier and now shows 98000 again. The flag remembers it,
    // so the title ends once the shown position gets there: 99000 + 700 = 99700.
    VlcEngineFacts between = discPlaying(99000, kNow - 700);
    between.flow.bReadToTitleEnd = true;
    VlcTickPlan endsAt99700 = reportOnly(99700);
    endsAt99700.bTitleEnded = true;
    QTest::newRow("disc: title end between two ticks") << between << sample(98000) << endsAt99700;
    VlcEngineFacts reported = discPlaying(99700, -1);
    reported.flow.bTitleEndReported = true;
    QTest::newRow("disc: a title end is reported once") << reported << sample(99800) << none;

    // The end of the medium.
    VlcTickPlan ended;
    ended.bEnded = true;
    QTest::newRow("file: ended after playing")
        << filePlaying(8000, 8000) << sample(8000, VlcEngineDecisions::kVlcEnded) << ended;
    // The medium ended while still in its start, so it counts as failed, and the mute that belongs
    // to the start has to be undone as well.
    VlcTickPlan failed = ended;
    failed.bFailed = true;
    failed.bRestoreMute = true;
    QTest::newRow("file: ended before it ever moved")
        << starting(false) << sample(0, VlcEngineDecisions::kVlcEnded) << failed;
    // The error has already been reported, so bFailed stays off and the user is not told twice.
    // The end and the mute are still dealt with.
    VlcEngineFacts errorSaid = starting(false);
    errorSaid.flow.bErrorReported = true;
    VlcTickPlan endedInStart = ended;
    endedInStart.bRestoreMute = true;
    QTest::newRow("file: libvlc's error, said once")
        << errorSaid << sample(0, VlcEngineDecisions::kVlcError) << endedInStart;
}

// Later decisions read the facts and not the plan, so this also checks that tick() has already
// written the outcome into them.
void TestEngineDecisions::tick()
{
    QFETCH(VlcEngineFacts, facts);
    QFETCH(VlcTickSample, sample);
    QFETCH(VlcTickPlan, plan);
    VlcEngineFacts after = facts;
    QCOMPARE(VlcEngineDecisions::tick(after, sample), plan);
    if (plan.bReportTime)
        QCOMPARE(after.nLastTime, plan.nTime);
    if (plan.bStartPhaseEnded) {
        QVERIFY(!after.bStartPhase);
        QCOMPARE(after.nState, 2);
        // What the engine asked last decides the next toggle.
        QCOMPARE(after.flow.bPauseAsked, plan.bHoldAtStart || plan.bPauseAfterStart);
        // The wish is used up by the start it waited for; left set, it would still be pending
        // after the pause was carried out.
        QVERIFY(!after.flow.bPauseAfterStart);
    }
    if (plan.bEnded)
        QCOMPARE(after.nState, 0);
    if (plan.bHoldAtStart || plan.bTitleEnded) {
        // A title end leaves the disc in the same state as a fresh start: held, and still at 0
        // five seconds later whatever libvlc has read.
        QVERIFY(after.flow.bHeldAtStart);
        QCOMPARE(VlcEngineDecisions::position(after, sample.vlcTime, sample.nowMs + 5000), qint64(0));
    }
}

// The two events may come in either order, and whichever completes the pair has to ask for the
// sample.
void TestEngineDecisions::startAfterTheTick_data()
{
    QTest::addColumn<QList<int>>("events");
    QTest::addColumn<bool>("sampleAtOnce");
    QTest::newRow("playing, then a picture")
        << QList<int> { VlcEngineDecisions::kEventPlaying, VlcEngineDecisions::kEventVout } << true;
    QTest::newRow("a picture, then playing")
        << QList<int> { VlcEngineDecisions::kEventVout, VlcEngineDecisions::kEventPlaying } << true;
    QTest::newRow("playing only") << QList<int> { VlcEngineDecisions::kEventPlaying } << false;
}

// A disc whose clock stands at 0 starts once libvlc plays it with a picture,
// and the poll is asked at once instead of at its next tick.
void TestEngineDecisions::startAfterTheTick()
{
    QFETCH(QList<int>, events);
    QFETCH(bool, sampleAtOnce);
    VlcEngineFacts facts = starting(true);
    bool tracksLoaded = false;
    bool sampled = false;
    for (int type : events) {
        const VlcEventPlan plan = VlcEngineDecisions::event(facts, tracksLoaded, true, type, 1, kNow);
        QCOMPARE(plan.nEmitState, -1); // nothing said during the start
        sampled = sampled || plan.bSampleStart;
    }
    QCOMPARE(sampled, sampleAtOnce);
    // A tick with the clock still at 0 has to agree with the events: it starts and holds the disc
    // only where both were seen.
    QCOMPARE(VlcEngineDecisions::tick(facts, sample(0)).bHoldAtStart, sampleAtOnce);
}

// An emitState of -1 means that no state is reported. value carries the new time for a time event.
void TestEngineDecisions::events_data()
{
    QTest::addColumn<VlcEngineFacts>("facts");
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("emitState");
    QTest::addColumn<bool>("sampleStart");
    // The disc's position 2 s later, or -1 for a file.
    QTest::addColumn<qint64>("positionLater");

    using D = VlcEngineDecisions;
    QTest::newRow("opening") << starting(false) << D::kEventOpening << qint64(0) << 1 << false << qint64(-1);
    QTest::newRow("playing during the start says nothing")
        << starting(false) << D::kEventPlaying << qint64(0) << -1 << false << qint64(-1);
    QTest::newRow("first time during the start samples at once")
        << starting(false) << D::kEventTimeChanged << qint64(300) << -1 << true << qint64(-1);
    QTest::newRow("time 0 does nothing")
        << starting(false) << D::kEventTimeChanged << qint64(0) << -1 << false << qint64(-1);
    VlcEngineFacts resumed = discHeld();
    resumed.flow.bHeldAtStart = false;
    resumed.flow.bPauseAsked = false;
    QTest::newRow("disc playing: the position runs")
        << resumed << D::kEventPlaying << qint64(0) << 2 << false << qint64(2000);
    QTest::newRow("disc held: playing reported, the position stands")
        << discHeld() << D::kEventPlaying << qint64(0) << 2 << false << qint64(0);
    // The clock starts at kNow and the pause arrives at kNow, so nothing is added to 30000. A
    // clock left running would show 32000 two seconds later.
    QTest::newRow("disc paused: the position stands")
        << discPlaying(30000, kNow) << D::kEventPaused << qint64(0) << 3 << false << qint64(30000);
}

void TestEngineDecisions::events()
{
    QFETCH(VlcEngineFacts, facts);
    QFETCH(int, type);
    QFETCH(qint64, value);
    QFETCH(int, emitState);
    QFETCH(bool, sampleStart);
    QFETCH(qint64, positionLater);
    bool tracksLoaded = true;
    const VlcEventPlan plan = VlcEngineDecisions::event(facts, tracksLoaded, true, type, value, kNow);
    QCOMPARE(plan.nEmitState, emitState);
    QCOMPARE(plan.bSampleStart, sampleStart);
    // The state told to the outside and the one kept in the facts must not drift apart.
    if (emitState >= 0)
        QCOMPARE(facts.nState, emitState);
    // 99999 is a read position that matches no expected value, so a disc position taken from it by
    // mistake would fail the row.
    if (positionLater >= 0)
        QCOMPARE(VlcEngineDecisions::position(facts, 99999, kNow + 2000), positionLater);
}

// Each list holds the answers to consecutive presses on the same facts, so every step depends on
// what the previous one left behind.
void TestEngineDecisions::pauseGoesByWhatWasAsked_data()
{
    QTest::addColumn<VlcEngineFacts>("facts");
    QTest::addColumn<QList<VlcPauseStep>>("steps");

    using S = VlcPauseStep;
    // Both presses answer Remember; the difference is in bPauseAfterStart, which the first sets
    // and the second clears.
    QTest::newRow("starting: remembered, and a second press forgets it")
        << starting(false) << QList<S> { S::Remember, S::Remember };
    QTest::newRow("held at the start: the first press resumes")
        << discHeld() << QList<S> { S::Resume, S::Pause, S::Resume };
    // libvlc still says "playing" right after a pause; the second press must
    // resume all the same.
    QTest::newRow("playing: pause, then resume at once")
        << filePlaying(1000, 8000) << QList<S> { S::Pause, S::Resume, S::Pause };
    // The state says paused although bPauseAsked is not set. A toggle that looked only at its own
    // last request would pause again here.
    VlcEngineFacts pausedByLibVlc = filePlaying(1000, 8000);
    pausedByLibVlc.nState = 3;
    QTest::newRow("libvlc reported a pause nobody asked for: resumed")
        << pausedByLibVlc << QList<S> { S::Resume, S::Pause };
}

void TestEngineDecisions::pauseGoesByWhatWasAsked()
{
    QFETCH(VlcEngineFacts, facts);
    QFETCH(QList<VlcPauseStep>, steps);
    for (int i = 0; i < steps.size(); ++i)
        QCOMPARE(VlcEngineDecisions::pause(facts, kNow), steps.at(i));
    // An even number of presses has left no wish behind. One more sets it again, so that there is
    // something for play() to take back.
    if (facts.bStartPhase) {
        QVERIFY(!facts.flow.bPauseAfterStart);
        VlcEngineDecisions::pause(facts, kNow);
        QVERIFY(facts.flow.bPauseAfterStart);
        // play() takes the wish back.
        VlcEngineDecisions::play(facts, kNow);
        QVERIFY(!facts.flow.bPauseAfterStart);
    }
}

// A chapter chosen behind the menu: the disc's position is the chapter's
// start at once and runs from there once the disc plays, whatever libvlc's
// read position shows meanwhile.
void TestEngineDecisions::discPositionFollowsCommands()
{
    VlcEngineFacts facts = discHeld(90000);
    bool tracksLoaded = true;
    // The seek moves the anchor while the disc is still held, so the position is 60000 at once and
    // does not run yet.
    VlcEngineDecisions::seek(facts, 60000, kNow);
    QCOMPARE(VlcEngineDecisions::position(facts, 43547, kNow + 1000), qint64(60000));
    // The resume starts the clock at kNow, which makes it 61000 a second later.
    QCOMPARE(VlcEngineDecisions::pause(facts, kNow), VlcPauseStep::Resume);
    // libvlc still shows the read position from before the seek.
    QCOMPARE(VlcEngineDecisions::tick(facts, sample(43547, 3, kNow + 1000)), reportOnly(61000));
    // The Playing event comes 1200 ms after the resume and must not restart a clock that is
    // already running: at kNow + 5000 the position is 65000, not 63800.
    VlcEngineDecisions::event(facts, tracksLoaded, true, VlcEngineDecisions::kEventPlaying, 0, kNow + 1200);
    QCOMPARE(VlcEngineDecisions::position(facts, 43547, kNow + 5000), qint64(65000));
    // A title chosen: its start.
    VlcEngineDecisions::titleChanged(facts, kNow + 5000);
    // The length is cleared too, since the old title's length would put a wrong limit on the new
    // title's position.
    QCOMPARE(VlcEngineDecisions::position(facts, 43547, kNow + 5000), qint64(0));
    QCOMPARE(facts.nLength, qint64(0));
    // Paused by the user, the position stands; it never passes the length.
    facts.nLength = 70000;
    // The new title ran from kNow + 5000 to kNow + 8000, so it stands at 3000 however much later
    // it is asked.
    QCOMPARE(VlcEngineDecisions::pause(facts, kNow + 8000), VlcPauseStep::Pause);
    QCOMPARE(VlcEngineDecisions::position(facts, 0, kNow + 20000), qint64(3000));
    // From 3000 the clock would reach 183000 after another 180 seconds; the length caps it at
    // 70000.
    VlcEngineDecisions::play(facts, kNow + 20000);
    QCOMPARE(VlcEngineDecisions::position(facts, 0, kNow + 200000), qint64(70000));
}

void TestEngineDecisions::newMediumAndStopStartAgain_data()
{
    QTest::addColumn<VlcEngineFacts>("facts");
    QTest::addColumn<bool>("open");

    // Adds a reported title end to the hold, so the row covers the flag that would otherwise
    // suppress the next medium's title end.
    VlcEngineFacts heldDisc = discHeld();
    heldDisc.flow.bTitleEndReported = true;
    VlcEngineFacts startingWithPause = starting(false);
    startingWithPause.flow.bPauseAfterStart = true;
    QTest::newRow("open over a disc held at its menu") << heldDisc << true;
    QTest::newRow("open over a playing disc") << discPlaying(30000, kNow - 1000) << true;
    QTest::newRow("open while the last one starts") << startingWithPause << true;
    QTest::newRow("stop a disc held at its menu") << heldDisc << false;
    QTest::newRow("stop during the open") << startingWithPause << false;
}

// Nothing of the last medium decides for the next one: no pause carried over,
// no hold, no title end, the position at its start.
void TestEngineDecisions::newMediumAndStopStartAgain()
{
    QFETCH(VlcEngineFacts, facts);
    QFETCH(bool, open);
    if (open)
        VlcEngineDecisions::opened(facts, false);
    else
        VlcEngineDecisions::stopped(facts);
    QVERIFY(!facts.flow.bPauseAsked);
    QVERIFY(!facts.flow.bPauseAfterStart);
    QVERIFY(!facts.flow.bHeldAtStart);
    QVERIFY(!facts.flow.bTitleEndReported);
    // Asked 10 s after kNow so that a clock left running shows up: the playing disc would answer
    // 30000 + 11000 = 41000.
    QCOMPARE(facts.flow.clock.at(kNow + 10000), qint64(0));
    if (open) {
        QCOMPARE(facts.nLength, qint64(0));
        QCOMPARE(facts.nLastTime, qint64(0));
        QVERIFY(!facts.flow.bPlaybackMoved);
        // The new medium's first pause waits for its start.
        QCOMPARE(VlcEngineDecisions::pause(facts, kNow), VlcPauseStep::Remember);
    }
}

// No application object is created; nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestEngineDecisions)
#include "tst_enginedecisions.moc"
