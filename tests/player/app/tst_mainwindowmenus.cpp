// The main window's track, title, chapter and option menus on a scripted
// libvlc: entries and check marks for a file and a disc, choices reaching the
// engine, the empty subtitle menu, previous and next at the ends and behind
// the Blu-ray menu, the output device and channel rule, the stored
// deinterlace mode, slots called without their entry, and menus rebuilt
// again and again without growing.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include "formcontrolpanel.h"
#include "mainwindowrig.h"
#include "qbluraymenu.h"
#include "uxplayseekingbar.h"

namespace {

using Tracks = QList<VlcApi::TrackDescription>;

// Returns the labels in menu order, so one list comparison checks number, order and wording
// together. The text is the raw one, in which a literal ampersand is doubled: "R&B" in a track
// name reads "R&&B" here.
QStringList texts(const QMenu* menu)
{
    QStringList list;
    for (const QAction* action : menu->actions())
        list << action->text();
    return list;
}

// The entry the menu marks when it opens; -1 for none.
int markedAfterOpening(QMenu* menu)
{
    // The signal alone runs the slots that set the marks, without putting a popup on screen. Only
    // the first checked entry is returned, so callers that must rule out a second mark collect all
    // checked entries themselves.
    emit menu->aboutToShow();
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->isChecked())
            return i;
    }
    return -1;
}

// Reads back through the same settings object the window uses. In deinterlaceStored a fetched
// variable of the same name hides this function, hence the "::" there.
QVariant stored(const QString& key) { return UxSettings::instance()->applicationParam(key); }

// libvlc's calls for a paused disc moved and resumed at once: its input
// started again at the place, then played. The engine's command thread may
// pause the new input before the resume reaches it; the resume still has the
// last word.
bool movedAndResumed(const QStringList& calls, const QString& move)
{
    const QStringList moved = { QStringLiteral("stop"), QStringLiteral("play"), move };
    const QStringList tail = calls.mid(moved.size());
    return calls.mid(0, moved.size()) == moved
        && (tail == QStringList({ QStringLiteral("play") })
            || tail == QStringList({ QStringLiteral("setPause 1"), QStringLiteral("play") }));
}

// Opens the path with these tracks and takes it to playing with its tracks
// read, as libvlc would report it.
bool playWith(MainWindowRig& rig, const QString& path, const Tracks& video, const Tracks& audio,
    const Tracks& subtitles, qint64 lengthMs = 60000)
{
    // The tracks have to be scripted before the path is opened, because the window builds its
    // menus from what the player reads after that. An empty video list gives an invalid size.
    rig.fake->setTracks(VlcApi::Video, video);
    rig.fake->setTracks(VlcApi::Audio, audio);
    rig.fake->setTracks(VlcApi::Subtitle, subtitles);
    rig.fake->setVideoSize(video.isEmpty() ? QSize() : QSize(640, 360));
    rig.fake->currentTime = 0;
    if (!rig.open(path))
        return false;
    // The spy is set up before the length event because the tracks may be read while the code
    // below still waits for the playing state. wait() counts only new signals, so the isEmpty()
    // check at the end accepts one that came earlier.
    QSignalSpy tracks(rig.player, &QVlcPlayer::trackInfoChanged);
    rig.event(libvlc_MediaPlayerLengthChanged, lengthMs);
    rig.fake->currentTime = 200;
    if (!QTest::qWaitFor([&] { return rig.player->state() == QVlcPlayer::PlayState_Playing; }, 10000))
        return false;
    rig.event(libvlc_MediaPlayerTimeChanged, 200);
    return (tracks.wait(10000) || !tracks.isEmpty())
        && QTest::qWaitFor([&] { return rig.playingShown(); }, 10000);
}

// The ids differ from the positions on purpose: in kTwoAudio entry 1 has id 3 and entry 2 has id
// 4. A menu that sent its position instead of the id would be caught by the "setTrack"
// comparisons.
const Tracks kVideo = { { -1, QStringLiteral("Disable") }, { 0, QStringLiteral("Track 1") } };
const Tracks kTwoAudio = { { -1, QStringLiteral("Disable") }, { 3, QStringLiteral("Track 1 - [English]") },
    { 4, QStringLiteral("R&B commentary") } };

// Two titles with chapters at 0, 10 and 20 s (the second: 0 and 30 s).
void scriptDisc(FakeVlcApi& fake)
{
    // The first list holds the titles with their length in ms, the second the chapters of each
    // title with start, length and name. The first title's chapters fill its 40000 ms exactly
    // (10000 + 10000 + 20000). Those of the second have start -1 and can only be labelled by name.
    fake.setTitles(
        {
            { 40000, false, QStringLiteral("Title 1") },
            // No length: the name comes from libvlc's description.
            { 0, false, QStringLiteral("Title Tom & Jerry") },
        },
        {
            { { 0, 10000, QString() }, { 10000, 10000, QString() }, { 20000, 20000, QString() } },
            { { -1, 0, QStringLiteral("Chapter A&B") }, { -1, 0, QStringLiteral("Chapter C") } },
        });
    // Back to the first title, as a test may play the disc again on the same rig after the title
    // number has moved.
    fake.titleNumber = 0;
}

bool playDisc(MainWindowRig& rig, const Tracks& audio = kTwoAudio)
{
    scriptDisc(*rig.fake);
    // libvlc's clock stands still: the disc's position is where the test puts it.
    rig.fake->clock = 1000000;
    QSignalSpy titles(rig.player, &QVlcPlayer::titleInfoChanged);
    if (!playWith(rig, rig.discFolder(QStringLiteral("Film")), kVideo, audio, {}, 40000)
        || !(!titles.isEmpty() || titles.wait(10000)))
        return false;
    // The engine holds a prepared disc at its start, reporting no time, until
    // the movie is played (the Blu-ray menu's Play Movie).
    const int nFrom = rig.fake->callCount();
    rig.player->play();
    return rig.fake->waitForCall(QStringLiteral("play"), nFrom);
}

// Where libvlc was told to take the disc since the call count from.
QStringList discMoves(MainWindowRig& rig, int from)
{
    QStringList moves;
    for (const QString& call : rig.fake->callsSince(from)) {
        if (call.startsWith(QLatin1String("setTitle ")) || call.startsWith(QLatin1String("setTime ")))
            moves << call;
    }
    return moves;
}

// Puts the disc there and lets the poll report it, so the window updates
// its previous/next controls. libvlc's own time on a disc is its read
// position, which the engine does not take for the disc's.
bool placeAt(MainWindowRig& rig, int title, qint64 ms)
{
    rig.fake->titleNumber = title;
    QSignalSpy times(rig.player, &QVlcPlayer::timeChanged);
    const int from = rig.fake->callCount();
    rig.player->seek(float(ms / 1000.0));
    // The disc's input starts again there and plays.
    if (!rig.fake->waitForCall(QStringLiteral("setTime %1").arg(ms), from))
        return false;
    rig.fake->currentTime = ms + 30000;
    rig.event(libvlc_MediaPlayerPlaying);
    return times.wait(10000) || !times.isEmpty();
}

// A snapshot of the enabled states, not a live view: take a new one with controls() after each
// step that may change them.
struct Controls
{
    bool prevTitle, nextTitle, prevChapter, nextChapter;
    // Every chapter control of both forms reads as the menu's.
    bool chaptersAgree;
};

Controls controls(const MainWindow& w)
{
    const Ui_MainWindow* ui = w.form();
    const Ui::FormControlPanel* bar = w.controlPanel()->form();
    const bool prev = ui->actionPrevious_Chapter->isEnabled();
    const bool next = ui->actionNext_Chapter->isEnabled();
    // (The hidden actionPrevious and actionNext follow too, but a hidden
    // action always reads as disabled.)
    bool agree = true;
    // Compares the previous and next buttons of the main window and of the control panel with the
    // menu actions. One button out of step is enough to make the result false.
    for (bool same : { ui->btnPrev->isEnabled() == prev, bar->btnPrev->isEnabled() == prev,
             ui->btnNext->isEnabled() == next, bar->btnNext->isEnabled() == next })
        agree = agree && same;
    // The values fill the struct by position, and all five are bool, so swapping two of them or
    // reordering the members would still compile and silently mix up the controls.
    return { ui->actionPrevious_Title->isEnabled(), ui->actionNext_Title->isEnabled(), prev, next, agree };
}

} // namespace

class TestMainWindowMenus : public QObject
{
    Q_OBJECT

private slots:
    void fileTrackMenus_data();
    void fileTrackMenus();
    void discTrackMenus();
    void titlesAndChapters();
    void choicesBehindTheBluRayMenu();
    void chapterBehindTheMenuOpensNavigationAtOnce();
    void previousNext_data();
    void previousNext();
    void previousNextBehindTheBluRayMenu();
    void deviceToChannel_data();
    void deviceToChannel();
    void channelMarks();
    void deinterlaceStored_data();
    void deinterlaceStored();
    void deinterlaceSavedWhileOff();
    void senderSlotsCalledDirectly_data();
    void senderSlotsCalledDirectly();
    void menusRebuiltWithoutGrowth();
    void markSlotsConnectedOnce();
    void bluRayEvents();
};

// The expected labels are numbered and translated by the player. The names scripted in kTwoAudio
// must not appear: "R&B commentary" shows as "Track 2" in a file, while discTrackMenus expects
// such names to be kept.
void TestMainWindowMenus::fileTrackMenus_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("audio");
    QTest::addColumn<QStringList>("video");
    QTest::newRow("en") << "en" << QStringList { "Disable", "Track 1", "Track 2" }
                        << QStringList { "Disable", "Track 1" };
    QTest::newRow("de") << "de" << QStringList { "Aus", "Spur 1", "Spur 2" }
                        << QStringList { "Aus", "Spur 1" };
    QTest::newRow("ja") << "ja" << QStringList { "無効", "トラック 1", "トラック 2" }
                        << QStringList { "無効", "トラック 1" };
}

void TestMainWindowMenus::fileTrackMenus()
{
    QFETCH(QString, language);
    QFETCH(QStringList, audio);
    QFETCH(QStringList, video);
    MainWindowRig rig;
    rig.options().language = language;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    QVERIFY(playWith(rig, rig.mediaFile(QStringLiteral("two.mkv")), kVideo, kTwoAudio, {}));

    const Ui_MainWindow* ui = w.form();
    QCOMPARE(texts(ui->menuAudio_Track), audio);
    QCOMPARE(texts(ui->menuVideo_Track), video);
    QVERIFY(ui->menuAudio_Track->isEnabled());
    // Without subtitle tracks the menu stays empty and disabled.
    QVERIFY(ui->menuSubtitle_Track->actions().isEmpty());
    QVERIFY(!ui->menuSubtitle_Track->isEnabled());
    // An exclusive group lets a user's choice leave just one entry checked, so choosing a track
    // also takes the mark off the previous one.
    for (QAction* action : ui->menuAudio_Track->actions()) {
        QVERIFY(action->isCheckable());
        QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
    }

    // libvlc plays the first audio track.
    rig.fake->setActiveTrack(VlcApi::Audio, 3);
    // Id 3 belongs to the second entry, so the mark is expected at position 1. Choosing position 2
    // below must send id 4, and the full list comparison also rules out any further call.
    QCOMPARE(markedAfterOpening(ui->menuAudio_Track), 1);
    const int from = rig.fake->callCount();
    ui->menuAudio_Track->actions().at(2)->trigger();
    QCOMPARE(
        rig.fake->callsSince(from), QStringList({ QStringLiteral("setTrack %1 4").arg(int(VlcApi::Audio)) }));
    QCOMPARE(markedAfterOpening(ui->menuAudio_Track), 2);
    ui->menuVideo_Track->actions().at(0)->trigger();
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTrack %1 -1").arg(int(VlcApi::Video)));
    QCOMPARE(markedAfterOpening(ui->menuVideo_Track), 0);
}

void TestMainWindowMenus::discTrackMenus()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playDisc(rig));
    const Ui_MainWindow* ui = rig.window->form();
    // A disc's tracks carry libvlc's names; "&" shows as itself.
    QCOMPARE(
        texts(ui->menuAudio_Track), QStringList({ "Disable", "Track 1 - [English]", "R&&B commentary" }));
    // Position 1 sends id 3, so the disc's entries carry libvlc's track ids just as those of a
    // file do.
    ui->menuAudio_Track->actions().at(1)->trigger();
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("setTrack %1 3").arg(int(VlcApi::Audio)));
}

void TestMainWindowMenus::titlesAndChapters()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playDisc(rig));
    MainWindow& w = *rig.window;
    const Ui_MainWindow* ui = w.form();
    QCOMPARE(texts(ui->menuTitle), QStringList({ "1. 00:00:40", "Tom && Jerry" }));
    QVERIFY(ui->menuTitle->isEnabled());
    QCOMPARE(markedAfterOpening(ui->menuTitle), 0);

    // The Chapter menu follows the current title each time Controls opens.
    QVERIFY(placeAt(rig, 0, 12000));
    emit ui->menuControls->aboutToShow();
    QCOMPARE(texts(ui->menuCharter), QStringList({ "1. 00:00:00", "2. 00:00:10", "3. 00:00:20" }));
    QCOMPARE(markedAfterOpening(ui->menuCharter), 1);

    int from = rig.fake->callCount();
    ui->menuCharter->actions().at(2)->trigger();
    QTRY_COMPARE(discMoves(rig, from), QStringList({ "setTime 20000" }));

    from = rig.fake->callCount();
    ui->menuTitle->actions().at(1)->trigger();
    QTRY_COMPARE(discMoves(rig, from), QStringList({ "setTitle 1" }));
    QCOMPARE(markedAfterOpening(ui->menuTitle), 1);
    emit ui->menuControls->aboutToShow();
    QCOMPARE(texts(ui->menuCharter), QStringList({ "Chapter A&&B", "Chapter C" }));
}

void TestMainWindowMenus::choicesBehindTheBluRayMenu()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playDisc(rig));
    MainWindow& w = *rig.window;
    const Ui_MainWindow* ui = w.form();
    emit ui->menuControls->aboutToShow();

    int from = rig.fake->callCount();
    ui->actionNavigationPanel->setEnabled(true);
    ui->actionNavigationPanel->trigger();
    QVERIFY(!w.bluRayMenu()->isHidden());
    QCOMPARE(rig.fake->callsSince(from), QStringList({ "setPause 1" }));

    // A chapter chosen while the Blu-ray menu shows seeks and resumes: the
    // disc's input starts again at the chapter.
    from = rig.fake->callCount();
    ui->menuCharter->actions().at(1)->trigger();
    QTRY_VERIFY2(movedAndResumed(rig.fake->callsSince(from), QStringLiteral("setTime 10000")),
        qPrintable(rig.fake->callsSince(from).join(QLatin1String(", "))));
    from = rig.fake->callCount();
    ui->menuTitle->actions().at(1)->trigger();
    QTRY_VERIFY2(movedAndResumed(rig.fake->callsSince(from), QStringLiteral("setTitle 1")),
        qPrintable(rig.fake->callsSince(from).join(QLatin1String(", "))));
}

// A disc's clock may report nothing for many seconds after a chapter is
// chosen behind its menu; the previous and next commands open as soon as the
// disc plays, not at its next time report.
void TestMainWindowMenus::chapterBehindTheMenuOpensNavigationAtOnce()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playDisc(rig));
    MainWindow& w = *rig.window;
    const Ui_MainWindow* ui = w.form();
    rig.event(libvlc_MediaPlayerPlaying);
    QTRY_VERIFY_WITH_TIMEOUT(rig.playingShown(), 10000);
    QVERIFY(QMetaObject::invokeMethod(&w, "onBtnNavigationPanel"));
    rig.event(libvlc_MediaPlayerPaused);
    QTRY_COMPARE_WITH_TIMEOUT(rig.player->state(), int(QVlcPlayer::PlayState_Paused), 10000);
    emit ui->menuControls->aboutToShow();
    rig.fake->seekMovesClock = false;
    const int from = rig.fake->callCount();
    ui->menuCharter->actions().at(1)->trigger();
    QVERIFY(rig.fake->waitForCall(QStringLiteral("setTime 10000"), from));
    // What the poll reports meanwhile falls on the shown menu; then nothing moves.
    const int polls = rig.fake->pollCount() + 3;
    QVERIFY(QTest::qWaitFor([&] { return rig.fake->pollCount() >= polls; }, 10000));
    rig.event(libvlc_MediaPlayerPlaying);
    QTRY_VERIFY_WITH_TIMEOUT(w.bluRayMenu()->isHidden(), 10000);
    const Controls c = controls(w);
    QVERIFY(c.chaptersAgree);
    QVERIFY(c.prevChapter);
    QVERIFY(c.nextChapter);
}

// The rows put the clock into each chapter of the first title, whose chapters start at 0, 10000
// and 20000 ms. Previous goes to the start of the chapter before, not of the current one: from
// 15000 it asks for 0, and Next asks for 20000.
void TestMainWindowMenus::previousNext_data()
{
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("prevTitle");
    QTest::addColumn<bool>("nextTitle");
    QTest::addColumn<bool>("prevChapter");
    QTest::addColumn<bool>("nextChapter");
    QTest::addColumn<QString>("prevCall"); // what Previous Chapter asks of libvlc
    QTest::addColumn<QString>("nextCall");
    QTest::newRow("first title, first chapter") << 0 << 5000 << false << true << false << true << ""
                                                << "setTime 10000";
    QTest::newRow("first title, middle chapter") << 0 << 15000 << false << true << true << true << "setTime 0"
                                                 << "setTime 20000";
    QTest::newRow("first title, last chapter")
        << 0 << 25000 << false << true << true << false << "setTime 10000"
        << "";
}

void TestMainWindowMenus::previousNext()
{
    QFETCH(int, title);
    QFETCH(int, ms);
    QFETCH(bool, prevTitle);
    QFETCH(bool, nextTitle);
    QFETCH(bool, prevChapter);
    QFETCH(bool, nextChapter);
    QFETCH(QString, prevCall);
    QFETCH(QString, nextCall);
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playDisc(rig));
    MainWindow& w = *rig.window;
    QVERIFY(placeAt(rig, title, ms));
    const Controls c = controls(w);
    QVERIFY(c.chaptersAgree);
    QCOMPARE(c.prevTitle, prevTitle);
    QCOMPARE(c.nextTitle, nextTitle);
    QCOMPARE(c.prevChapter, prevChapter);
    QCOMPARE(c.nextChapter, nextChapter);

    // The commands go where the controls say, and nowhere at the ends; each
    // one moves the disc, which the next one starts from again.
    const auto moved = [&](int from, const QString& call) {
        return QTest::qWaitFor([&] { return rig.fake->callsSince(from).contains(call); }, 10000)
            && discMoves(rig, from).filter(QStringLiteral("setTime")) == QStringList { call };
    };
    const auto stays = [&](int from) {
        QTest::qWait(300);
        return discMoves(rig, from).isEmpty();
    };
    int from = rig.fake->callCount();
    w.form()->btnPrev->click();
    QVERIFY(prevCall.isEmpty() ? stays(from) : moved(from, prevCall));
    QVERIFY(placeAt(rig, title, ms + 1000));
    from = rig.fake->callCount();
    w.form()->actionNext_Chapter->trigger();
    QVERIFY(nextCall.isEmpty() ? stays(from) : moved(from, nextCall));
    QVERIFY(placeAt(rig, title, ms));
    from = rig.fake->callCount();
    w.controlPanel()->form()->btnNext->click();
    QVERIFY(nextCall.isEmpty() ? stays(from) : moved(from, nextCall));

    from = rig.fake->callCount();
    w.form()->actionPrevious_Title->setEnabled(true);
    w.form()->actionPrevious_Title->trigger();
    w.form()->actionNext_Title->setEnabled(true);
    w.form()->actionNext_Title->trigger();
    QTRY_COMPARE(discMoves(rig, from), QStringList({ "setTitle 1" }));

    // At the last title Next Title closes and Previous Title opens.
    QVERIFY(placeAt(rig, 1, 1000));
    const Controls last = controls(w);
    QVERIFY(last.prevTitle);
    QVERIFY(!last.nextTitle);
    from = rig.fake->callCount();
    w.form()->actionNext_Title->setEnabled(true);
    w.form()->actionNext_Title->trigger();
    w.form()->actionPrevious_Title->trigger();
    QTRY_COMPARE(discMoves(rig, from), QStringList({ "setTitle 0" }));
}

void TestMainWindowMenus::previousNextBehindTheBluRayMenu()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playDisc(rig));
    MainWindow& w = *rig.window;
    // 15000 ms is in the middle chapter, where both chapter controls and Next Title are open. Only
    // from there can the test see them close.
    QVERIFY(placeAt(rig, 0, 15000));
    const Controls open = controls(w);
    QVERIFY(open.nextTitle && open.prevChapter && open.nextChapter);

    QVERIFY(QMetaObject::invokeMethod(&w, "onBtnNavigationPanel"));
    const Controls shown = controls(w);
    QVERIFY(shown.chaptersAgree);
    QVERIFY(!shown.prevTitle && !shown.nextTitle && !shown.prevChapter && !shown.nextChapter);

    // Stopped, they all close too.
    w.form()->btnStop->setEnabled(true);
    w.form()->btnStop->click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.player->state(), int(QVlcPlayer::PlayState_Stopped), 10000);
    const Controls stopped = controls(w);
    QVERIFY(stopped.chaptersAgree);
    QVERIFY(!stopped.prevTitle && !stopped.nextTitle && !stopped.prevChapter && !stopped.nextChapter);
}

void TestMainWindowMenus::deviceToChannel_data()
{
    QTest::addColumn<int>("engineAnswer"); // libvlc 3 always answers -1
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("channelMenu"); // 1 enabled, 0 disabled, -1 as before
    QTest::newRow("stereo") << -1 << "actionStereo_2"
                            << "actionStereo_2" << 1;
    QTest::newRow("5.1") << -1 << "action5_1"
                         << "action5_1" << 0;
    QTest::newRow("mono") << -1 << "actionMono"
                          << "actionMono" << 0;
    QTest::newRow("two front two rear") << -1 << "action2_Front_2_Rear"
                                        << "action2_Front_2_Rear" << 0;
    QTest::newRow("S/PDIF") << -1 << "actionA_52_over_S_PDIF"
                            << "actionA_52_over_S_PDIF" << 0;
    QTest::newRow("nothing chosen") << -1 << ""
                                    << "" << -1;
    // The choice made in the window marks the device only while the engine gives no answer. Here
    // 5.1 is chosen, but the answer 2 wins and marks stereo, which also enables the channel menu.
    QTest::newRow("an engine that knows wins") << 2 << "action5_1"
                                               << "actionStereo_2" << 1;
    QTest::newRow("a type outside the table") << 7 << ""
                                              << "" << -1;
}

void TestMainWindowMenus::deviceToChannel()
{
    QFETCH(int, engineAnswer);
    QFETCH(QString, chosen);
    QFETCH(QString, marked);
    QFETCH(int, channelMenu);
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playWith(rig, rig.mediaFile(QStringLiteral("a.mkv")), kVideo, kTwoAudio, {}));
    const Ui_MainWindow* ui = rig.window->form();
    // The choice is triggered before the row's engine answer is set, so opening the menu has to
    // settle between an earlier choice and a newer answer.
    if (!chosen.isEmpty())
        rig.window->findChild<QAction*>(chosen)->trigger();
    rig.fake->deviceTypeAnswer = engineAnswer;

    // Both starting states are tried because a row with -1 expects the channel menu to be left
    // alone. With one state only, "unchanged" could not be told from "always enabled" or "always
    // disabled".
    for (bool before : { true, false }) {
        ui->menuAudio_Channel->setEnabled(before);
        emit ui->menuAudio->aboutToShow();
        QCOMPARE(ui->menuAudio_Channel->isEnabled(), channelMenu < 0 ? before : channelMenu == 1);
    }
    QStringList checked;
    // Collects every checked entry, so an old mark left beside the right one fails the comparison.
    for (QAction* action : ui->menuAudio_Device->actions()) {
        if (action->isChecked())
            checked << action->objectName();
    }
    QCOMPARE(checked, marked.isEmpty() ? QStringList() : QStringList { marked });
}

void TestMainWindowMenus::channelMarks()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playWith(rig, rig.mediaFile(QStringLiteral("a.mkv")), kVideo, kTwoAudio, {}));
    const Ui_MainWindow* ui = rig.window->form();
    int from = rig.fake->callCount();
    ui->actionLeft->trigger();
    ui->actionDolbys->trigger();
    QCOMPARE(rig.fake->callsSince(from), QStringList({ "channel 3", "channel 5" }));
    // The scripted libvlc answers stereo.
    QCOMPARE(markedAfterOpening(ui->menuAudio_Channel), 0);
}

void TestMainWindowMenus::deinterlaceStored_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("marked");
    QTest::newRow("absent") << QVariant() << "deinterlace blend"
                            << "actionBlend";
    QTest::newRow("disable") << QVariant("disable") << "deinterlace off"
                             << "actionDisable";
    QTest::newRow("yadif2x") << QVariant("yadif2x") << "deinterlace yadif2x"
                             << "actionYadif_2X";
    // No mode of the menu: the default mode stands in for it, so a junk
    // value never becomes libvlc's "auto" that would be saved back.
    QTest::newRow("outside the menu") << QVariant("auto") << "deinterlace blend"
                                      << "actionBlend";
}

void TestMainWindowMenus::deinterlaceStored()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, call);
    QFETCH(QString, marked);
    MainWindowRig rig;
    // The setting must be written before the window exists, because the window hands the stored
    // mode to the engine while it is being built. The comparison after build() expects exactly one
    // such call.
    rig.beforeWindow = [&] {
        if (stored.isValid())
            UxSettings::instance()->setApplicationParam(QStringLiteral("Preview/DeinterlaceMode"), stored);
    };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QCOMPARE(rig.fake->calls().filter(QStringLiteral("deinterlace")), QStringList({ call }));
    const Ui_MainWindow* ui = rig.window->form();
    emit ui->menuDeinterlace_Mode->aboutToShow();
    QStringList checked;
    for (QAction* action : ui->menuDeinterlace_Mode->actions()) {
        if (action->isChecked())
            checked << action->objectName();
    }
    QCOMPARE(checked, marked.isEmpty() ? QStringList() : QStringList { marked });

    // A choice reaches the engine; the menu marks it next time.
    ui->actionBob->trigger();
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("deinterlace bob"));
    emit ui->menuDeinterlace_Mode->aboutToShow();
    QVERIFY(ui->actionBob->isChecked());
    rig.window->saveStateOnClose();
    QCOMPARE(::stored(QStringLiteral("Preview/DeinterlaceMode")).toString(), QStringLiteral("bob"));
}

void TestMainWindowMenus::deinterlaceSavedWhileOff()
{
    MainWindowRig rig;
    // Starts from a value that differs from the expected one, so the "disable" read at the end can
    // only come from the save.
    rig.beforeWindow
        = [] { UxSettings::instance()->setApplicationParam(QStringLiteral("Preview/DeinterlaceMode"), "x"); };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const Ui_MainWindow* ui = rig.window->form();
    // The Disable entry hands libvlc an empty mode, which is off.
    ui->actionDisable->trigger();
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("deinterlace "));
    emit ui->menuDeinterlace_Mode->aboutToShow();
    QVERIFY(ui->actionDisable->isChecked());
    rig.window->saveStateOnClose();
    // The word "disable" is saved rather than the empty mode sent to the engine. At the next start
    // that word is turned into "off", as the "disable" row of deinterlaceStored shows.
    QCOMPARE(stored(QStringLiteral("Preview/DeinterlaceMode")).toString(), QStringLiteral("disable"));
}

void TestMainWindowMenus::senderSlotsCalledDirectly_data()
{
    QTest::addColumn<QString>("slot");
    for (const char* slot : { "setVideoTrack", "setAudioTrack", "setSubtitleTrack", "setCurTitle",
             "setCurChapter", "setCurTitleChapter", "setSelectTitle", "onSetDeinterlace", "onSetAudioDevice",
             "onSetAudioChannel", "actionOpenRecFile" })
        QTest::newRow(slot) << slot;
}

void TestMainWindowMenus::senderSlotsCalledDirectly()
{
    QFETCH(QString, slot);
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playDisc(rig));
    MainWindow& w = *rig.window;
    emit w.form()->menuControls->aboutToShow();
    int from = rig.fake->callCount();
    // Called this way the slot has no sender, so it cannot tell which entry was chosen and must
    // leave the engine alone.
    QVERIFY(QMetaObject::invokeMethod(&w, qPrintable(slot)));
    QCOMPARE(rig.fake->callsSince(from), QStringList());

    // Nor from an action or menu that is not its entry, say a form menu's.
    QAction stranger(QStringLiteral("stranger"));
    // The stranger carries what real entries carry, a number that is a valid title and the path of
    // a media file. A slot that relied on such data without checking where the action belongs
    // would act on it.
    stranger.setData(1);
    stranger.setToolTip(rig.mediaFile(QStringLiteral("x.mkv")));
    // The window's private slots are reached by name.
    QVERIFY(connect(&stranger, SIGNAL(triggered()), &w, qPrintable(QStringLiteral("1") + slot + "()")));
    QVERIFY(connect(
        w.form()->menuVideo, SIGNAL(aboutToShow()), &w, qPrintable(QStringLiteral("1") + slot + "()")));
    const QStringList videoMenu = texts(w.form()->menuVideo);
    from = rig.fake->callCount();
    stranger.trigger();
    emit w.form()->menuVideo->aboutToShow();
    QCOMPARE(rig.fake->callsSince(from), QStringList());
    // A slot that fills the menu it was called from must not touch this one, so its entries are
    // compared as well.
    QCOMPARE(texts(w.form()->menuVideo), videoMenu);
}

void TestMainWindowMenus::menusRebuiltWithoutGrowth()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(playDisc(rig));
    MainWindow& w = *rig.window;
    const Ui_MainWindow* ui = w.form();
    const QList<QMenu*> rebuilt = { ui->menuVideo_Track, ui->menuAudio_Track, ui->menuSubtitle_Track,
        ui->menuTitle, ui->menuCharter, ui->menuRecent_File };
    // Everything the window and its menus hold, once the deletions ran.
    const auto objects = [&] {
        // Objects given to deleteLater() go only when their event is handled. Handling those
        // events here keeps entries that are already due for deletion out of the counts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<int> counts { w.findChildren<QObject*>().size() };
        for (QMenu* menu : rebuilt)
            counts << menu->children().size();
        return counts;
    };
    // These pointers turn null when the entry is destroyed. They show that a rebuild deletes the
    // old entries and does not just take them out of the menu.
    QPointer<QAction> firstTrack = ui->menuAudio_Track->actions().value(1);
    QPointer<QAction> firstTitle = ui->menuTitle->actions().value(0);
    QList<int> baseline;
    for (int round = 0; round < 40; ++round) {
        QVERIFY(QMetaObject::invokeMethod(&w, "onTrackInfoChanged"));
        QVERIFY(QMetaObject::invokeMethod(&w, "onTitleInfoChanged"));
        emit ui->menuControls->aboutToShow();
        emit ui->menuRecent_File->aboutToShow();
        const QList<int> counts = objects();
        // The baseline is taken after the first round, so objects created once on first use do not
        // count as growth. One object leaked per round would already show in the second.
        if (baseline.isEmpty())
            baseline = counts;
        QCOMPARE(counts, baseline);
    }
    QVERIFY(firstTrack.isNull());
    QVERIFY(firstTitle.isNull());
    QCOMPARE(ui->menuAudio_Track->actions().size(), 3);
    QCOMPARE(ui->menuTitle->actions().size(), 2);
    QCOMPARE(ui->menuCharter->actions().size(), 3);
    for (QMenu* menu : { ui->menuAudio_Track, ui->menuTitle, ui->menuCharter }) {
        for (QAction* action : menu->actions())
            QCOMPARE(action->parent(), menu);
    }

    // A stop empties the title menus; the next disc builds them afresh, and
    // the menus hold what they held before.
    w.form()->btnStop->setEnabled(true);
    w.form()->btnStop->click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.player->state(), int(QVlcPlayer::PlayState_Stopped), 10000);
    QVERIFY(ui->menuTitle->actions().isEmpty());
    QVERIFY(playDisc(rig));
    QCOMPARE(ui->menuTitle->actions().size(), 2);
    // The first number is the total for the whole window, which is left out here. Only the counts
    // of the six menus have to match after the stop and the second disc.
    QCOMPARE(objects().mid(1), baseline.mid(1));
}

void TestMainWindowMenus::markSlotsConnectedOnce()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    const Ui_MainWindow* ui = w.form();
    // Runs after every connection the window made so far: a mark set again
    // after it comes from a connection made later, at a rebuild.
    QList<QMenu*> menus = { ui->menuAudio_Track, ui->menuVideo_Track, ui->menuTitle };
    QList<QMetaObject::Connection> clearing;
    for (QMenu* menu : menus) {
        // Qt runs directly connected slots in the order they were connected. This one clears the
        // marks set by the window's earlier connections, but not those set by a connection added
        // later.
        clearing << connect(menu, &QMenu::aboutToShow, menu, [menu] {
            for (QAction* action : menu->actions())
                action->setChecked(false);
        });
    }
    // Three discs, each with one more forced rebuild, give the window many chances to connect its
    // mark slots again. Any such extra connection would run after the clearing and leave a mark
    // where -1 is expected.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(playDisc(rig));
        QVERIFY(QMetaObject::invokeMethod(&w, "onTrackInfoChanged"));
        QVERIFY(QMetaObject::invokeMethod(&w, "onTitleInfoChanged"));
    }
    rig.fake->setActiveTrack(VlcApi::Audio, 3);
    rig.fake->setActiveTrack(VlcApi::Video, 0);
    for (QMenu* menu : menus)
        QCOMPARE(markedAfterOpening(menu), -1);
    for (const QMetaObject::Connection& connection : clearing)
        disconnect(connection);
    // With the clearing disconnected the marks must return. This shows that the -1 above came from
    // the clearing and not from mark slots that never ran.
    for (QMenu* menu : menus)
        QVERIFY(markedAfterOpening(menu) >= 0);
}

void TestMainWindowMenus::bluRayEvents()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    // The steps of playDisc are done by hand here, because the test has to look at the window
    // between opening the disc and its being ready.
    scriptDisc(*rig.fake);
    QVERIFY(rig.open(rig.discFolder(QStringLiteral("Film"))));
    QVERIFY(w.waitingMovie());
    // The disc is ready: the waiting animation goes, the Blu-ray menu shows.
    QSignalSpy prepared(rig.player, &QVlcPlayer::blurayPrepareOK);
    rig.event(libvlc_MediaPlayerLengthChanged, 40000);
    rig.fake->currentTime = 200;
    QVERIFY(prepared.wait(10000) || !prepared.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!w.bluRayMenu()->isHidden(), 10000);
    QCOMPARE(w.waitingMovie()->state(), QMovie::NotRunning);

    // The user plays on; at the title's end the menu comes back and the
    // position reads 0.
    QVERIFY(QMetaObject::invokeMethod(&w, "onBlurayTitleEnded"));
    QVERIFY(!w.bluRayMenu()->isHidden());
    // The main window and the control panel each have their own seeking bar and position label, so
    // both sets must be reset.
    for (UxPlaySeekingBar* bar : { w.form()->playSeekingBar, w.controlPanel()->form()->playSeekingBar })
        QCOMPARE(bar->value(), 0);
    for (QLabel* label : { w.form()->lblPlayPosition, w.controlPanel()->form()->lblPlayPosition })
        QCOMPARE(label->text(), QStringLiteral("00:00:00"));
}

// Supplies main() with an application object, which the widgets need. The .moc file is included
// after it because the test class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindowmenus.moc"
