// What the two play bars and the window's commands show for each player
// state, written as the controls' facts: every control a state sets, and
// nothing more (a control left out keeps what the state before gave it).
#include <QtTest>

#include "playbarrule.h"
#include "qvlcplayer.h"

// The bar is a column of playBar_data(), and QTest needs a metatype to store and fetch it.
Q_DECLARE_METATYPE(PlayBar)

namespace {

// What the window knows, as bits of a table column.
constexpr int kDisc = 1;
// Each constant is a bit of its own, so a row can join them with |: disc, video and audio make 1 +
// 2 + 4 = 7.
constexpr int kVideo = 2;
constexpr int kAudio = 4;
constexpr int kSubtitles = 8;
constexpr int kMenuShown = 16;

// Unpacks a row's bits into the rule's input. Any nonzero result of & becomes true: for 18, 18 &
// 16 is 16 and 18 & 2 is 2, so the menu and video flags are set and the other three are not.
PlayerFacts facts(int nState, int nFacts)
{
    PlayerFacts f;
    f.nState = nState;
    f.bDisc = nFacts & kDisc;
    f.bVideo = nFacts & kVideo;
    f.bAudio = nFacts & kAudio;
    f.bSubtitles = nFacts & kSubtitles;
    f.bMenuShown = nFacts & kMenuShown;
    return f;
}

// Adds one line of text per control the flag stands for. An unset flag adds nothing, so a rule
// that sets too much or too little shows up as a difference between the lists.
void shown(QStringList& out, const PlayBarView::Flag& flag, std::initializer_list<const char*> names)
{
    if (flag) {
        for (const char* name : names)
            out << QLatin1String(name) + (*flag ? QLatin1String(" shown") : QLatin1String(" hidden"));
    }
}

// Kept apart from shown(), since visibility and being enabled are set independently: a state may
// hide a button without saying whether it is enabled.
void enabled(QStringList& out, const PlayBarView::Flag& flag, std::initializer_list<const char*> names)
{
    if (flag) {
        for (const char* name : names)
            out << QLatin1String(name) + (*flag ? QLatin1String(" enabled") : QLatin1String(" disabled"));
    }
}

// For two buttons in one place, driven by one flag: true gives the first shown and the second
// hidden, false the reverse.
void pair(QStringList& out, const PlayBarView::Flag& flag, const char* first, const char* second)
{
    // shown() copes with an unset flag by itself, but the negation for the second button reads the
    // value first and so needs its own test.
    shown(out, flag, { first });
    if (flag)
        shown(out, !*flag, { second });
}

// Translates a view into sorted lines of text, so a failed comparison names the control and not a
// field of the view.
QStringList factsOf(const PlayBarView& view)
{
    QStringList out;
    pair(out, view.playShown, "btnPlay", "btnPause");
    enabled(out, view.stopEnabled, { "btnStop" });
    // One flag serves both buttons and gives two lines, so the expected lists must name both.
    shown(out, view.prevNextShown, { "btnPrev", "btnNext" });
    enabled(out, view.prevNextEnabled, { "btnPrev", "btnNext" });
    shown(out, view.listShown, { "btnNavPanel" });
    enabled(out, view.listEnabled, { "btnNavPanel" });
    enabled(out, view.snapshotEnabled, { "btnSnapshot" });
    enabled(out, view.seekEnabled, { "playSeekingBar" });
    pair(out, view.fullScreenShown, "btnFullScreen", "btnRestore");
    // The two buttons take turns being visible but are enabled or disabled together, so a switch
    // between them needs no new enabled state.
    enabled(out, view.fullScreenEnabled, { "btnFullScreen", "btnRestore" });
    if (view.mediaName)
        out << (*view.mediaName == MediaName::Blank ? QStringLiteral("lblMeidaName blank")
                                                    : QStringLiteral("lblMeidaName medium"));
    // Sorting makes the order of the calls above irrelevant. Repeated lines are kept, so a control
    // reported twice would still fail.
    out.sort();
    return out;
}

// The same translation for the window's menus and actions; the commands' rule is checked by the
// same kind of list as the bars.
QStringList factsOf(const WindowCommands& commands)
{
    QStringList out;
    enabled(out, commands.openEnabled, { "actionOpen", "actionLode_Disc", "menuRecent_File" });
    pair(out, commands.playShown, "actionPlay", "actionPause");
    enabled(out, commands.stopEnabled, { "actionStop" });
    enabled(out, commands.discEnabled, { "actionNavigationPanel", "menuTitle", "menuCharter" });
    enabled(out, commands.audioEnabled, { "menuAudio_Track", "menuAudio_Channel", "menuAudio_Device" });
    enabled(out, commands.subtitlesEnabled, { "menuSubtitle_Track" });
    // One flag covers the video track menu, the size actions and the deinterlace menu, so these
    // six cannot differ from one another.
    enabled(out, commands.videoEnabled,
        { "menuVideo_Track", "actionHalf_Size", "actionNormal_Size", "actionDouble_Size",
            "actionFit_to_Screen", "menuDeinterlace_Mode" });
    enabled(out, commands.fullScreenEnabled, { "actionFull_Screen" });
    out.sort();
    return out;
}

// Takes a copy, which lets the rows join their lists in any order and still match the sorted
// output of factsOf().
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Shared by both bars in every state below.
const QStringList kStoppedBar = { "btnPlay shown", "btnPause hidden", "btnStop disabled", "btnPrev hidden",
    "btnNext hidden", "btnPrev disabled", "btnNext disabled", "btnNavPanel hidden", "btnNavPanel disabled",
    "btnSnapshot disabled", "playSeekingBar disabled" };
// Says nothing of previous, next and the list button, because these depend on the disc; a playing
// row adds kFileButtons or kDiscButtons.
const QStringList kPlayingBar = { "btnPlay hidden", "btnPause shown", "btnStop enabled",
    "btnSnapshot enabled", "playSeekingBar enabled", "lblMeidaName medium" };
// Previous and next are hidden here but neither enabled nor disabled: while playing, the rule
// leaves that part unset for files and discs alike.
const QStringList kFileButtons
    = { "btnPrev hidden", "btnNext hidden", "btnNavPanel hidden", "btnNavPanel disabled" };
const QStringList kDiscButtons
    = { "btnPrev shown", "btnNext shown", "btnNavPanel shown", "btnNavPanel enabled" };
// Leaves out the snapshot button and the seeking bar, which the two bars treat differently in
// pause; the rows add them.
const QStringList kPausedBar = { "btnPlay shown", "btnPause hidden", "btnStop enabled" };

} // namespace

class TestPlayBarRule : public QObject
{
    Q_OBJECT

private slots:
    void playBar_data();
    void playBar();
    void commands_data();
    void commands();
    void otherStatesChangeNothing();
};

// Each row gives a bar, a state, the joined fact bits and the complete list of what the rule may
// set.
void TestPlayBarRule::playBar_data()
{
    QTest::addColumn<PlayBar>("bar");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("facts");
    QTest::addColumn<QStringList>("expected");

    const PlayBar main = PlayBar::Main;
    const PlayBar control = PlayBar::Control;
    // Copied into int because a cell's type must match its column exactly; the enum value streamed
    // directly would not fit an int column.
    const int stopped = QVlcPlayer::PlayState_Stopped;
    const int opening = QVlcPlayer::PlayState_Opening;
    const int playing = QVlcPlayer::PlayState_Playing;
    const int paused = QVlcPlayer::PlayState_Paused;

    // The main bar adds the full-screen buttons and the media name to the shared list; the control
    // bar's rows leave both out.
    const QStringList mainStopped = kStoppedBar
        + QStringList { "btnFullScreen shown", "btnRestore hidden", "btnFullScreen disabled",
              "btnRestore disabled", "lblMeidaName blank" };
    QTest::newRow("main, stopped") << main << stopped << 0 << mainStopped;
    // What a disc left behind goes with it, the list button included.
    QTest::newRow("main, stopped after a disc")
        << main << stopped << (kDisc | kVideo | kAudio) << mainStopped;
    QTest::newRow("control, stopped") << control << stopped << 0 << kStoppedBar;
    // Disc and menu bits are set on purpose: in the stopped state they must make no difference to
    // the result.
    QTest::newRow("control, stopped after a disc")
        << control << stopped << (kDisc | kMenuShown) << kStoppedBar;

    // While opening, the buttons are disabled but nothing is said of their visibility, so they
    // stay shown or hidden as before.
    const QStringList openingBar = { "btnPrev disabled", "btnNext disabled", "btnNavPanel disabled" };
    QTest::newRow("main, opening") << main << opening << 0
                                   << openingBar + QStringList { "playSeekingBar disabled" };
    QTest::newRow("main, opening a disc")
        << main << opening << kDisc << openingBar + QStringList { "playSeekingBar disabled" };
    // Unlike the main bar, this one leaves its seeking bar untouched while opening.
    QTest::newRow("control, opening") << control << opening << kDisc << openingBar;

    const QStringList fullScreen = { "btnFullScreen enabled", "btnRestore enabled" };
    const QStringList noFullScreen = { "btnFullScreen disabled", "btnRestore disabled" };
    QTest::newRow("main, playing a file")
        << main << playing << (kVideo | kAudio) << kPlayingBar + kFileButtons + fullScreen;
    // Without video the full-screen buttons are disabled, while the snapshot button stays enabled
    // through kPlayingBar.
    QTest::newRow("main, playing sound only")
        << main << playing << kAudio << kPlayingBar + kFileButtons + noFullScreen;
    QTest::newRow("main, playing a disc")
        << main << playing << (kDisc | kVideo | kAudio) << kPlayingBar + kDiscButtons + fullScreen;
    // No full-screen facts are expected, since the control bar's result does not set them even
    // when there is video.
    QTest::newRow("control, playing a file") << control << playing << kVideo << kPlayingBar + kFileButtons;
    QTest::newRow("control, playing a disc")
        << control << playing << (kDisc | kVideo) << kPlayingBar + kDiscButtons;

    // The seeking bar is missing from the main bar's list: pause leaves it as playing set it.
    QTest::newRow("main, paused") << main << paused << kVideo
                                  << kPausedBar + fullScreen + QStringList { "btnSnapshot enabled" };
    QTest::newRow("main, paused without video")
        << main << paused << kAudio << kPausedBar + noFullScreen + QStringList { "btnSnapshot enabled" };
    // The shown menu disables the snapshot button on the main bar; full screen still follows the
    // video bit and stays enabled.
    QTest::newRow("main, paused on the disc's menu")
        << main << paused << (kDisc | kVideo | kMenuShown)
        << kPausedBar + fullScreen + QStringList { "btnSnapshot disabled" };
    QTest::newRow("control, paused") << control << paused << kVideo
                                     << kPausedBar + QStringList { "playSeekingBar enabled" };
    // On the control bar the shown menu disables the seeking bar, and the snapshot button is not
    // mentioned.
    QTest::newRow("control, paused on the disc's menu")
        << control << paused << (kDisc | kVideo | kMenuShown)
        << kPausedBar + QStringList { "playSeekingBar disabled" };
}

void TestPlayBarRule::playBar()
{
    QFETCH(PlayBar, bar);
    QFETCH(int, state);
    QFETCH(int, facts);
    QFETCH(QStringList, expected);
    // QFETCH creates a local variable named facts that hides the function, so the leading :: is
    // needed to reach it.
    QCOMPARE(factsOf(PlayBarRule::playBar(bar, ::facts(state, facts))), sorted(expected));
}

// Works like playBar_data(), but without a bar column, as there is one set of window commands.
void TestPlayBarRule::commands_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("facts");
    QTest::addColumn<QStringList>("expected");

    // Everything that acts on a medium is disabled, while the three ways to open one stay enabled.
    const QStringList stopped = { "actionOpen enabled", "actionLode_Disc enabled", "menuRecent_File enabled",
        "actionPlay shown", "actionPause hidden", "actionStop disabled", "actionNavigationPanel disabled",
        "menuTitle disabled", "menuCharter disabled", "menuAudio_Track disabled",
        "menuAudio_Channel disabled", "menuAudio_Device disabled", "menuSubtitle_Track disabled",
        "menuVideo_Track disabled", "actionHalf_Size disabled", "actionNormal_Size disabled",
        "actionDouble_Size disabled", "actionFit_to_Screen disabled", "menuDeinterlace_Mode disabled",
        "actionFull_Screen disabled" };
    QTest::newRow("stopped") << int(QVlcPlayer::PlayState_Stopped) << 0 << stopped;
    // All four kinds of content are reported, yet the list is the same as with none: stopped does
    // not look at them.
    QTest::newRow("stopped after a disc")
        << int(QVlcPlayer::PlayState_Stopped) << (kDisc | kVideo | kAudio | kSubtitles) << stopped;

    // Blocks the commands that would open something else and nothing more; play, stop and the
    // track menus keep their state.
    QTest::newRow("opening") << int(QVlcPlayer::PlayState_Opening) << (kDisc | kVideo)
                             << QStringList { "actionOpen disabled", "actionLode_Disc disabled",
                                    "menuRecent_File disabled" };

    // Shared by the playing and paused rows. The subtitle menu is disabled because none of the
    // rows that use this list sets kSubtitles.
    const QStringList tracks = { "menuAudio_Track enabled", "menuAudio_Channel enabled",
        "menuAudio_Device enabled", "menuSubtitle_Track disabled", "menuVideo_Track enabled",
        "actionHalf_Size enabled", "actionNormal_Size enabled", "actionDouble_Size enabled",
        "actionFit_to_Screen enabled", "menuDeinterlace_Mode enabled", "actionFull_Screen enabled" };
    const QStringList playing = QStringList { "actionOpen enabled", "actionLode_Disc enabled",
        "menuRecent_File enabled", "actionPlay hidden", "actionPause shown", "actionStop enabled" }
        + tracks;
    QTest::newRow("playing a file") << int(QVlcPlayer::PlayState_Playing) << (kVideo | kAudio)
                                    << playing
            + QStringList { "actionNavigationPanel disabled", "menuTitle disabled", "menuCharter disabled" };
    // Differs from the file row by the disc bit alone, which switches the navigation panel and the
    // title and chapter menus.
    QTest::newRow("playing a disc") << int(QVlcPlayer::PlayState_Playing) << (kDisc | kVideo | kAudio)
                                    << playing
            + QStringList { "actionNavigationPanel enabled", "menuTitle enabled", "menuCharter enabled" };
    // Each track menu follows its own bit. The full-screen command is enabled here although the
    // video menu and size actions are not, so it cannot be derived from the video bit alone.
    QTest::newRow("playing subtitles only")
        << int(QVlcPlayer::PlayState_Playing) << kSubtitles
        << QStringList { "actionOpen enabled", "actionLode_Disc enabled", "menuRecent_File enabled",
               "actionPlay hidden", "actionPause shown", "actionStop enabled",
               "actionNavigationPanel disabled", "menuTitle disabled", "menuCharter disabled",
               "menuAudio_Track disabled", "menuAudio_Channel disabled", "menuAudio_Device disabled",
               "menuSubtitle_Track enabled", "menuVideo_Track disabled", "actionHalf_Size disabled",
               "actionNormal_Size disabled", "actionDouble_Size disabled", "actionFit_to_Screen disabled",
               "menuDeinterlace_Mode disabled", "actionFull_Screen enabled" };

    // Pause keeps the open commands and the disc's menus as playing left them.
    QTest::newRow("paused") << int(QVlcPlayer::PlayState_Paused) << (kDisc | kVideo | kAudio | kMenuShown)
                            << QStringList { "actionPlay shown", "actionPause hidden", "actionStop enabled" }
            + tracks;
}

void TestPlayBarRule::commands()
{
    QFETCH(int, state);
    QFETCH(int, facts);
    QFETCH(QStringList, expected);
    QCOMPARE(factsOf(PlayBarRule::commands(::facts(state, facts))), sorted(expected));
}

// A state outside the four covered by the rows must leave every flag unset, so the controls keep
// what they had.
void TestPlayBarRule::otherStatesChangeNothing()
{
    // Disc and video bits are passed along, so a rule that acted on the facts before looking at
    // the state would produce lines and fail.
    for (int state : { -1, 4, 7 }) {
        QCOMPARE(factsOf(PlayBarRule::playBar(PlayBar::Main, facts(state, kDisc | kVideo))), QStringList());
        QCOMPARE(
            factsOf(PlayBarRule::playBar(PlayBar::Control, facts(state, kDisc | kVideo))), QStringList());
        QCOMPARE(factsOf(PlayBarRule::commands(facts(state, kDisc | kVideo))), QStringList());
    }
}

// The rule takes and returns plain data and no widget is created, so the test runs without a GUI
// application or a display.
QTEST_GUILESS_MAIN(TestPlayBarRule)
#include "tst_playbarrule.moc"
