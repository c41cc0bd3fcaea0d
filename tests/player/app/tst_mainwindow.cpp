// The main window on a scripted libvlc: construction with the product's
// input switches and the stored recent files and volume, the controls of
// both forms in every player state, the time labels and seek bars, seeking
// by the user against the window's own updates, volume and mute, failed
// loads, drive removal, texts by language, the resize follow-up and the
// disc engine's calls.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include "adwidget.h"
#include "discenginelibrary.h"
#include "formcontrolpanel.h"
#include "localhttpserver.h"
#include "platform/uxmediamonitor.h"
#include "mainwindowrig.h"
#include "qbluraymenu.h"
#include "uxmessagebox.h"
#include "uxplayseekingbar.h"
#include "uxresourcemgr.h"
#include "vlcaudiowidget.h"
#include "vtmodaldriver.h"

namespace {

const QString kNoTime = QStringLiteral("--:--:--");

// Checks facts about named controls: "name shown", "bar.name disabled",
// "name text=00:00:05". Names without "bar." are the main form's (widgets,
// actions and menus), with it the control bar's.
void checkFacts(const MainWindow& window, const QStringList& facts)
{
    // The first claim that fails ends the loop, because the QTest macros return from the function
    // they stand in. That leaves only this helper, not the test function that called it, which is
    // why callers go through CHECK_FACTS.
    for (const QString& fact : facts) {
        // Only the first space separates name and claim, so a text claim may itself contain
        // spaces: "lblMeidaName text=my film" gives the name "lblMeidaName" and the claim "text=my
        // film".
        const int space = fact.indexOf(QLatin1Char(' '));
        QString name = fact.left(space);
        const QString claim = fact.mid(space + 1);
        // Both forms use the same object names, such as btnPlay, so the object the search starts
        // from decides which form is checked. For "bar.btnPlay" the search starts at the control
        // panel and the four characters of "bar." are cut off.
        const QObject* root = &window;
        if (name.startsWith(QLatin1String("bar."))) {
            root = window.controlPanel();
            name = name.mid(4);
        }
        const QObject* object = root->findChild<QObject*>(name);
        QVERIFY2(object, qPrintable(QStringLiteral("no control ") + fact));
        // A menu is a QMenu and so counts as a widget here; a menu entry is a QAction. A fact must
        // name one of the two, since the action is what gets asked whenever the widget cast gives
        // null.
        const auto* widget = qobject_cast<const QWidget*>(object);
        const auto* action = qobject_cast<const QAction*>(object);
        bool holds = false;
        // For a child widget isHidden() reads its own flag, so "shown" can hold while the window
        // around it is not on the screen. isEnabled() is different: it is also false when a parent
        // widget is disabled.
        if (claim == QLatin1String("shown"))
            holds = widget ? !widget->isHidden() : action->isVisible();
        else if (claim == QLatin1String("hidden"))
            holds = widget ? widget->isHidden() : !action->isVisible();
        else if (claim == QLatin1String("enabled"))
            holds = widget ? widget->isEnabled() : action->isEnabled();
        else if (claim == QLatin1String("disabled"))
            holds = widget ? !widget->isEnabled() : !action->isEnabled();
        else if (claim.startsWith(QLatin1String("text=")))
            holds = qobject_cast<const QLabel*>(object)->text() == claim.mid(5);
        else
            QFAIL(qPrintable(QStringLiteral("unknown claim ") + fact));
        // For text claims the message adds what the label really reads, so a wrong time or name
        // can be seen in the log without a debugger.
        QVERIFY2(holds,
            qPrintable(fact + QStringLiteral(" does not hold")
                + (claim.startsWith(QLatin1String("text="))
                        ? QStringLiteral(" (reads \"%1\")").arg(qobject_cast<const QLabel*>(object)->text())
                        : QString())));
    }
}

// The variadic parameter is needed because the preprocessor splits a braced list at its commas.
// The do-while makes the macro one statement, so it can follow an if without braces, and its
// return leaves the calling test, which therefore has to be a void function.
#define CHECK_FACTS(window, ...)                                                                             \
    do {                                                                                                     \
        checkFacts(window, __VA_ARGS__);                                                                     \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (false)

// Facts replaced by the same name and kind of claim in overrides.
QStringList withFacts(QStringList facts, const QStringList& overrides)
{
    // The list comes in by value, so the shared constants stay as they are. An override that
    // matches no existing fact is dropped and not appended, so a fact for a further control has to
    // go into the base list or into a check of its own.
    for (const QString& fact : overrides) {
        const QString name = fact.left(fact.indexOf(QLatin1Char(' ')));
        // Claims fall into three kinds: text, shown or hidden, and enabled or disabled. The last
        // kind is the one for which both flags are false, so no third flag is needed.
        const bool isText = fact.contains(QLatin1String(" text="));
        const bool isShown
            = fact.endsWith(QLatin1String(" shown")) || fact.endsWith(QLatin1String(" hidden"));
        for (QString& old : facts) {
            if (old.left(old.indexOf(QLatin1Char(' '))) != name)
                continue;
            // Both flags must agree before a fact is replaced. "btnFullScreen disabled" thus
            // replaces "btnFullScreen enabled" but leaves "btnFullScreen shown" in the list.
            const bool oldText = old.contains(QLatin1String(" text="));
            const bool oldShown
                = old.endsWith(QLatin1String(" shown")) || old.endsWith(QLatin1String(" hidden"));
            if (oldText == isText && oldShown == isShown)
                old = fact;
        }
    }
    return facts;
}

// The controls that every state sets, as a stopped window shows them.
const QStringList kStoppedFacts = {
    "actionOpen enabled",
    "actionLode_Disc enabled",
    "menuRecent_File enabled",
    "frm_Start shown",
    "frmVideoPlayer hidden",
    "btnPlay shown",
    "btnPause hidden",
    "actionPlay shown",
    "actionPause hidden",
    "btnStop disabled",
    "actionStop disabled",
    "btnSnapshot disabled",
    "btnPrev hidden",
    "btnNext hidden",
    "btnNavPanel hidden",
    "btnNavPanel disabled",
    "actionNavigationPanel disabled",
    "menuTitle disabled",
    "menuCharter disabled",
    "menuAudio_Track disabled",
    "menuAudio_Channel disabled",
    "menuAudio_Device disabled",
    "menuSubtitle_Track disabled",
    "menuVideo_Track disabled",
    "actionHalf_Size disabled",
    "actionNormal_Size disabled",
    "actionDouble_Size disabled",
    "actionFit_to_Screen disabled",
    "menuDeinterlace_Mode disabled",
    "actionFull_Screen disabled",
    "btnFullScreen shown",
    "btnFullScreen disabled",
    "btnRestore hidden",
    "btnRestore disabled",
    "playSeekingBar disabled",
    "lblPlayPosition text=--:--:--",
    "lblDuration text=--:--:--",
    "lblMeidaName text=-",
    "bar.btnPlay shown",
    "bar.btnPause hidden",
    "bar.btnStop disabled",
    "bar.btnPrev hidden",
    "bar.btnNext hidden",
    "bar.btnNavPanel hidden",
    "bar.btnNavPanel disabled",
    "bar.btnSnapshot disabled",
    "bar.playSeekingBar disabled",
};

// A file with a video and an audio track, playing.
const QStringList kPlayingFacts = {
    "actionOpen enabled",
    "actionLode_Disc enabled",
    "menuRecent_File enabled",
    "frm_Start hidden",
    "frmVideoPlayer shown",
    "btnPlay hidden",
    "btnPause shown",
    "actionPlay hidden",
    "actionPause shown",
    "btnStop enabled",
    "actionStop enabled",
    "btnSnapshot enabled",
    "btnPrev hidden",
    "btnNext hidden",
    "btnNavPanel hidden",
    "btnNavPanel disabled",
    "actionNavigationPanel disabled",
    "menuTitle disabled",
    "menuCharter disabled",
    "menuAudio_Track enabled",
    "menuAudio_Channel enabled",
    "menuAudio_Device enabled",
    "menuSubtitle_Track disabled",
    "menuVideo_Track enabled",
    "actionHalf_Size enabled",
    "actionNormal_Size enabled",
    "actionDouble_Size enabled",
    "actionFit_to_Screen enabled",
    "menuDeinterlace_Mode enabled",
    "actionFull_Screen enabled",
    "btnFullScreen shown",
    "btnFullScreen enabled",
    "btnRestore hidden",
    "btnRestore enabled",
    "playSeekingBar enabled",
    "lblDuration text=00:01:40",
    "lblMeidaName text=film.mp4",
    "bar.btnPlay hidden",
    "bar.btnPause shown",
    "bar.btnStop enabled",
    "bar.btnPrev hidden",
    "bar.btnNext hidden",
    "bar.btnNavPanel hidden",
    "bar.btnNavPanel disabled",
    "bar.btnSnapshot enabled",
    "bar.playSeekingBar enabled",
    "bar.lblDuration text=00:01:40",
    "bar.lblMeidaName text=film.mp4",
};

// Laid over kPlayingFacts when a medium has no video track. What is left out is expected to stay
// as with video: actionFull_Screen and btnSnapshot remain enabled, and btnFullScreen remains shown
// although it is disabled.
const QStringList kNoVideoFacts = {
    "menuVideo_Track disabled",
    "actionHalf_Size disabled",
    "actionNormal_Size disabled",
    "actionDouble_Size disabled",
    "actionFit_to_Screen disabled",
    "menuDeinterlace_Mode disabled",
    "btnFullScreen disabled",
    "btnRestore disabled",
};
// Laid over kPlayingFacts when a medium has no audio track. It shares no control with
// kNoVideoFacts, so the two can be applied one after the other in either order.
const QStringList kNoAudioFacts = {
    "menuAudio_Track disabled",
    "menuAudio_Channel disabled",
    "menuAudio_Device disabled",
};

// Counts the message boxes shown, answers each with Ok and keeps its text.
class MessageWatch : public QObject
{
public:
    // A filter on the application object sees the events of the widgets, so boxes are noticed
    // without the window handing them out. Only boxes shown between construction and destruction
    // count; the tests create the watch after the rig is built, so it also goes before the window
    // does.
    MessageWatch() { qApp->installEventFilter(this); }
    ~MessageWatch() override { qApp->removeEventFilter(this); }

    // Gets one entry for each Show event of a box, an empty one if the box has no label named
    // labelinfo. Its size is therefore the number of boxes seen.
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<UxMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            const auto* label = box->findChild<QLabel*>(QStringLiteral("labelinfo"));
            texts << (label ? label->text() : QString());
            // The click waits for the event loop because the box is only just being shown at this
            // point. A zero timer is also delivered by the nested loop of a modal box, which would
            // otherwise block the test. With the box as context, the timer is dropped if the box
            // is destroyed first.
            QTimer::singleShot(0, box, [box] {
                if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok))
                    ok->click();
            });
        }
        // Returning false passes the event on, so the box is shown as it would be without the
        // watch.
        return false;
    }
};

// Runs several rounds because handling one event can post another, which a single pass might leave
// in the queue. It does not wait for anything that is still to come from another thread or from
// the network; the tests use the QTRY macros for that.
void drain()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// The class has no data members: each test builds its own rig, so the tests do not hand state to
// one another through it. QtTest runs the private slots in the order of declaration, and calls a
// slot once for each row of the function with the same name and the ending _data.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void idleWindow();
    void inputSwitches_data();
    void inputSwitches();
    void recentFileCount_data();
    void recentFileCount();
    void playingControls_data();
    void playingControls();
    void openingPausedStopped();
    void discListButton();
    void lateStateAfterStop();
    void lengthTable_data();
    void lengthTable();
    void timeTable_data();
    void timeTable();
    void sameLengthKeepsLabels();
    void timeHiddenWhileBluRayMenuShown();
    void userSeeksProgramDoesNot();
    void seekFlagCannotStick_data();
    void seekFlagCannotStick();
    void storedVolume_data();
    void storedVolume();
    void volumeMirrorAndMute();
    void failedLoadTold_data();
    void failedLoadTold();
    void stopsAreNoFailure();
    void driveRemoval_data();
    void driveRemoval();
    void mediaMonitorNotices();
    void startPictureByLanguage_data();
    void startPictureByLanguage();
    void homePageLink_data();
    void homePageLink();
    void languageChangeKeepsTimes();
    void mediaNamesArePlainText();
    void advertisingRequests_data();
    void advertisingRequests();
    void resizeFollowUp();
    void discEngineCalls();
    void missingDiscEngine();
};

// Nothing is opened here, so the expectations describe what the window's construction alone leaves
// behind.
void TestMainWindow::idleWindow()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    // The medium's name reads "_" on a window that was just built but "-" after a stop, so this
    // one fact of the stopped list is replaced.
    CHECK_FACTS(w, withFacts(kStoppedFacts, { "lblMeidaName text=_" }));
    // What only construction sets.
    CHECK_FACTS(w,
        { "btnOpen hidden", "btnLoadDis hidden", "btnNavPanel hidden", "actionPrevious hidden",
            "actionNext hidden", "actionNext_Chapter disabled", "actionPrevious_Chapter disabled",
            "actionNext_Title disabled", "actionPrevious_Title disabled", "bar.btnSpeakerOff hidden",
            "bar.btnSpeakerOn shown", "bar.btnSnapFolOpen enabled", "bar.webViewlocal hidden",
            "bar.btnNavPanel hidden", "bar.btnRestore hidden", "bar.btnFullScreen shown",
            "bar.lblImage shown", "bar.lblMeidaName text=_" });
    // The control panel and the advertising widget are windows of their own, whereas the Blu-ray
    // menu, the audio picture and the waiting label are checked below to be children of the video
    // area. The latter can lie over the picture and are placed in its coordinates.
    QVERIFY(w.controlPanel()->isHidden());
    QVERIFY(w.controlPanel()->isWindow());
    QVERIFY(w.adWidget()->isHidden());
    QVERIFY(w.adWidget()->isWindow());
    QVERIFY(w.bluRayMenu()->isHidden());
    QVERIFY(w.audioWidget()->isHidden());
    QVERIFY(w.waitingLabel()->isHidden());
    // The movie is expected not to exist before the first medium is opened. After playback it
    // still exists but no longer runs, as playingControls checks.
    QVERIFY(!w.waitingMovie());
    QCOMPARE(w.bluRayMenu()->parentWidget(), w.form()->videoWidget);
    QCOMPARE(w.audioWidget()->parentWidget(), w.form()->videoWidget);
    QCOMPARE(w.waitingLabel()->parentWidget(), w.form()->videoWidget);
    // With the window as its parent the player is deleted along with it, so rig.player must not be
    // used once the window is gone.
    QCOMPARE(rig.player->parent(), &w);
    QCOMPARE(w.windowTitle(), UxProductInfo::instance()->productName());
    QVERIFY(!w.isDiscOpened());
    QCOMPARE(w.waitingGif(), QString());

    // The seek bar has no medium; the volume bars run to 200 and mirror.
    QCOMPARE(w.form()->playSeekingBar->maximum(), 1);
    // A maximum of 1 with a usable maximum of 0 marks a bar without a medium. The same pair is
    // expected again after a stop, in openingPausedStopped.
    QCOMPARE(w.form()->playSeekingBar->usableMaximum(), 0);
    // Nothing was stored beforehand, so 100 is the value of a first start, the same as in the
    // first row of storedVolume_data.
    for (UxPlaySeekingBar* volume : { w.form()->previewVolume, w.controlPanel()->form()->previewVolume }) {
        QCOMPARE(volume->maximum(), 200);
        QCOMPARE(volume->usableMaximum(), 200);
        QCOMPARE(volume->value(), 100);
    }

    // Escape is the window's own shortcut for leaving full screen.
    const auto* escape = w.findChild<QAction*>(QStringLiteral("actionLeaveFullScreen"));
    QVERIFY(escape);
    QCOMPARE(escape->shortcut(), QKeySequence(Qt::Key_Escape));
    // A shortcut works only if its action belongs to a widget, so finding the action as a child
    // object would not be enough. The const_cast is there because the list holds pointers to
    // non-const actions.
    QVERIFY(w.actions().contains(const_cast<QAction*>(escape)));
}

// The switches are kept as text so that the rows can hold values that are not numbers. Files
// follow the video switch alone, while discs are expected as soon as one of the two disc switches
// is on.
void TestMainWindow::inputSwitches_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("bd");
    QTest::addColumn<QString>("dvd");
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("discs");

    QTest::newRow("files and Blu-ray") << "1"
                                       << "1"
                                       << "0" << true << true;
    QTest::newRow("files and DVD") << "1"
                                   << "0"
                                   << "1" << true << true;
    QTest::newRow("files only") << "1"
                                << "0"
                                << "0" << true << false;
    QTest::newRow("discs only") << "0"
                                << "1"
                                << "1" << false << true;
    QTest::newRow("nothing") << "0"
                             << "0"
                             << "0" << false << false;
    QTest::newRow("not numbers") << "yes"
                                 << "on"
                                 << "" << false << false;
    // The value 2 must leave files off, so a switch is more than a test for a number other than
    // zero. Discs do come on in this row, but it sets both disc switches and so does not tell
    // which of them did it.
    QTest::newRow("other numbers") << "2"
                                   << "-1"
                                   << "01" << false << true;
}

void TestMainWindow::inputSwitches()
{
    QFETCH(QString, video);
    QFETCH(QString, bd);
    QFETCH(QString, dvd);
    QFETCH(bool, files);
    QFETCH(bool, discs);

    // The parameters are set before build() because the controls are expected to match them as
    // soon as the window exists.
    MainWindowRig rig;
    rig.setParam(QStringLiteral("enableVideoInput"), video);
    rig.setParam(QStringLiteral("enableBDInput"), bd);
    rig.setParam(QStringLiteral("enableDVDInput"), dvd);
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    Ui_MainWindow* ui = rig.window->form();
    QCOMPARE(!ui->btnOpenFolder->isHidden(), files);
    QCOMPARE(ui->actionOpen->isVisible(), files);
    // Whether a submenu is offered in its parent menu depends on its menuAction(). The isVisible()
    // of the QMenu itself says whether it is popped up right now, which is checked separately
    // below.
    QCOMPARE(ui->menuRecent_File->menuAction()->isVisible(), files);
    // Dropping goes with file input, not with input in general: the row "discs only" expects the
    // window to refuse drops.
    QCOMPARE(rig.window->acceptDrops(), files);
    QCOMPARE(!ui->btnOpenDisc->isHidden(), discs);
    QCOMPARE(ui->actionLode_Disc->isVisible(), discs);
    // The submenu never pops up on its own.
    QVERIFY(!ui->menuRecent_File->isVisible());
}

// An invalid QVariant as count means that no count is stored at all, which is a different case
// from a stored 0.
void TestMainWindow::recentFileCount_data()
{
    QTest::addColumn<QString>("video");
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QStringList>("expected");

    const QStringList ten = QVector<QString>(10).toList();
    // The position in the list is the number of the stored entry. With entries 0 and 2 filled,
    // entry 1 stays as an empty string between them and the list is filled up to the default count
    // of ten.
    QTest::newRow("first start") << "1" << QVariant() << 10
                                 << QStringList({ "/m/a.mp4", "", "/m/c.mp4", "", "", "", "", "", "", "" });
    QTest::newRow("three") << "1" << QVariant(3) << 3 << QStringList({ "/m/a.mp4", "", "/m/c.mp4" });
    QTest::newRow("none") << "1" << QVariant(0) << 0 << QStringList();
    // The stored count comes back unchanged as -2 while the list is empty, so code that uses the
    // count as a size has to allow for values below zero.
    QTest::newRow("negative") << "1" << QVariant(-2) << -2 << QStringList();
    // With file input off the stored 3 is not taken over: the count stays at 10 and the list stays
    // empty, although entries are stored.
    QTest::newRow("file input off") << "0" << QVariant(3) << 10 << QStringList();
}

void TestMainWindow::recentFileCount()
{
    QFETCH(QString, video);
    QFETCH(QVariant, count);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, expected);

    MainWindowRig rig;
    rig.setParam(QStringLiteral("enableVideoInput"), video);
    // The settings have to be filled after the rig has set up its surroundings but before the
    // window reads them, hence the hook. The lambda captures by reference, which works because the
    // fetched values live until the test returns.
    rig.beforeWindow = [&] {
        UxSettings* settings = UxSettings::instance();
        if (count.isValid())
            settings->setApplicationParam(QStringLiteral("RecentFile/Count"), count);
        settings->setApplicationParam(QStringLiteral("RecentFile/strFile_0"), QStringLiteral("/m/a.mp4"));
        settings->setApplicationParam(QStringLiteral("RecentFile/strFile_2"), QStringLiteral("/m/c.mp4"));
        // A stored empty string has to look the same in the list as an entry that was never
        // written, such as entry 1.
        settings->setApplicationParam(QStringLiteral("RecentFile/strFile_5"), QString());
        // Entry 11 lies beyond the default count of ten, so it must not turn up in the list in any
        // row.
        settings->setApplicationParam(QStringLiteral("RecentFile/strFile_11"), QStringLiteral("/m/z.mp4"));
    };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QCOMPARE(rig.window->recentFileCount(), expectedCount);
    QCOMPARE(rig.window->recentFiles(), expected);
}

// Each row starts from kPlayingFacts and states only what differs, so a control added to that list
// is checked for every kind of medium at once.
void TestMainWindow::playingControls_data()
{
    QTest::addColumn<bool>("disc");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<bool>("subtitles");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<bool>("audioPicture");

    QTest::newRow("file with video and audio") << false << true << true << false << kPlayingFacts << false;
    QTest::newRow("file with subtitles")
        << false << true << true << true << withFacts(kPlayingFacts, { "menuSubtitle_Track enabled" })
        << false;
    // The audio picture is expected only when there is sound and no video. A medium without any
    // tracks does not bring it up either, as the row for that case shows.
    QTest::newRow("audio only") << false << false << true << false << withFacts(kPlayingFacts, kNoVideoFacts)
                                << true;
    QTest::newRow("video only") << false << true << false << false << withFacts(kPlayingFacts, kNoAudioFacts)
                                << false;
    QTest::newRow("no tracks at all")
        << false << false << false << false
        << withFacts(withFacts(kPlayingFacts, kNoVideoFacts), kNoAudioFacts) << false;
    // A disc brings the previous, next and list buttons to both bars and enables the title and
    // chapter menus. The name shown is that of the folder, FILM.
    QTest::newRow("Blu-ray folder") << true << true << true << false
                                    << withFacts(kPlayingFacts,
                                           { "btnPrev shown", "btnNext shown", "btnNavPanel shown",
                                               "btnNavPanel enabled", "actionNavigationPanel enabled",
                                               "menuTitle enabled", "menuCharter enabled",
                                               "bar.btnPrev shown", "bar.btnNext shown",
                                               "bar.btnNavPanel shown", "bar.btnNavPanel enabled",
                                               "lblMeidaName text=FILM", "bar.lblMeidaName text=FILM" })
                                    << false;
}

void TestMainWindow::playingControls()
{
    QFETCH(bool, disc);
    QFETCH(bool, video);
    QFETCH(bool, audio);
    QFETCH(bool, subtitles);
    QFETCH(QStringList, facts);
    QFETCH(bool, audioPicture);

    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString path
        = disc ? rig.discFolder(QStringLiteral("FILM")) : rig.mediaFile(QStringLiteral("film.mp4"));
    // The length is given in milliseconds: 100000 is 100 seconds, which the facts expect as
    // 00:01:40.
    QVERIFY2(rig.play(path, 100000, video, audio, subtitles), qPrintable(rig.error()));
    QCOMPARE(rig.window->isDiscOpened(), disc);
    CHECK_FACTS(*rig.window, facts);
    QCOMPARE(!rig.window->audioWidget()->isHidden(), audioPicture);
    QVERIFY(rig.window->bluRayMenu()->isHidden());
    // The waiting animation has gone.
    QVERIFY(rig.window->waitingLabel()->isHidden());
    // The movie object is kept after opening and only stopped, so the state can be read from it
    // here.
    QVERIFY(rig.window->waitingMovie());
    QVERIFY(rig.window->waitingMovie()->state() != QMovie::Running);
    QCOMPARE(rig.window->form()->lblMeidaName->toolTip(),
        disc ? QStringLiteral("FILM") : QStringLiteral("film.mp4"));
}

// Takes one window through opening, stopping, playing, pausing, resuming and two stops in a row.
// The order matters, since each check also covers what the previous state might have left behind.
void TestMainWindow::openingPausedStopped()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    const QString path = rig.mediaFile(QStringLiteral("film.mp4"));

    QVERIFY(rig.open(path));
    // Opening changes only part of the controls. This is why the list is written out here and not
    // derived from the stopped or the playing facts.
    CHECK_FACTS(w,
        { "actionOpen disabled", "actionLode_Disc disabled", "menuRecent_File disabled", "frm_Start hidden",
            "frmVideoPlayer shown", "btnPrev disabled", "btnNext disabled", "playSeekingBar disabled",
            "bar.btnPrev disabled", "bar.btnNext disabled",
            // Left as they were.
            "btnPlay shown", "btnStop disabled", "lblDuration text=--:--:--" });
    QVERIFY(!w.waitingLabel()->isHidden());
    QVERIFY(w.waitingMovie());
    QCOMPARE(w.waitingLabel()->movie(), w.waitingMovie());
    // btnStop is disabled while a medium opens, and click() on a disabled button does nothing.
    // Calling the slot by name reaches the stop anyway.
    QVERIFY(QMetaObject::invokeMethod(&w, "onBtnStopClicked"));

    QVERIFY2(rig.play(path, 100000), qPrintable(rig.error()));
    // The event goes through the player, so the test waits twice: first for the player's state,
    // then for the form, which may follow a little later.
    rig.event(libvlc_MediaPlayerPaused);
    QTRY_COMPARE_WITH_TIMEOUT(rig.player->state(), int(QVlcPlayer::PlayState_Paused), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.form()->btnPlay->isHidden(), 10000);
    CHECK_FACTS(w,
        { "btnPlay shown", "btnPause hidden", "actionPlay shown", "actionPause hidden", "btnStop enabled",
            "actionStop enabled", "btnSnapshot enabled", "menuAudio_Track enabled", "menuVideo_Track enabled",
            "actionFull_Screen enabled", "btnFullScreen enabled", "bar.btnPlay shown", "bar.btnPause hidden",
            "bar.btnStop enabled", "bar.playSeekingBar enabled",
            // Paused keeps the medium shown.
            "frmVideoPlayer shown", "lblMeidaName text=film.mp4", "lblDuration text=00:01:40" });

    // Pause while paused does nothing; play resumes.
    const int before = rig.fake->callCount();
    w.form()->btnPause->click();
    // Only the calls made since the count was taken are looked at. A button that toggled the pause
    // would show up here as a setPause call.
    QVERIFY(rig.fake->callsSince(before).filter(QStringLiteral("setPause")).isEmpty());
    w.form()->btnPlay->click();
    QVERIFY(rig.fake->callsSince(before).contains(QStringLiteral("setPause 0")));

    // Enabling the button first makes sure that the click arrives, whatever state the form has
    // reached after the resume just above.
    w.form()->btnStop->setEnabled(true);
    w.form()->btnStop->click();
    CHECK_FACTS(w, kStoppedFacts);
    QVERIFY(w.waitingLabel()->isHidden());
    QVERIFY(w.audioWidget()->isHidden());
    QCOMPARE(w.form()->playSeekingBar->maximum(), 1);
    QCOMPARE(w.form()->playSeekingBar->usableMaximum(), 0);
    QCOMPARE(w.form()->playSeekingBar->value(), 0);

    // Stop while stopped asks the engine again and shows the blanks again.
    const int stopped = rig.fake->callCount();
    // The previous stop has disabled the button, so without this line the click would be lost. The
    // stopped facts checked afterwards then also show that a second stop disables it again.
    w.form()->btnStop->setEnabled(true);
    w.form()->btnStop->click();
    // The engine asks libvlc from its command thread.
    QVERIFY(rig.fake->waitForCall(QStringLiteral("stop"), stopped));
    CHECK_FACTS(w, kStoppedFacts);
}

// The list button goes with the disc: there while the disc opens, plays and
// pauses on its menu, gone from both play bars once it stops.
void TestMainWindow::discListButton()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    const QString disc = rig.discFolder(QStringLiteral("FILM"));

    QVERIFY(rig.open(disc));
    // While the disc opens the button can be seen but not used. It becomes usable once the disc
    // plays, which is the difference between this check and the one after play().
    CHECK_FACTS(w,
        { "btnNavPanel shown", "btnNavPanel disabled", "bar.btnNavPanel shown", "bar.btnNavPanel disabled" });
    QVERIFY(QMetaObject::invokeMethod(&w, "onBtnStopClicked"));
    CHECK_FACTS(w, kStoppedFacts);

    QVERIFY2(rig.play(disc, 100000), qPrintable(rig.error()));
    CHECK_FACTS(w,
        { "btnNavPanel shown", "btnNavPanel enabled", "bar.btnNavPanel shown", "bar.btnNavPanel enabled" });

    // The list button pauses the disc on its menu; the menu stops the
    // main bar's snapshot and the control bar's seeking.
    w.form()->btnNavPanel->click();
    QVERIFY(!w.bluRayMenu()->isHidden());
    // The test sends the pause report itself. The checks need it because the buttons change on the
    // reported state, not on the click.
    rig.event(libvlc_MediaPlayerPaused);
    QTRY_COMPARE_WITH_TIMEOUT(rig.player->state(), int(QVlcPlayer::PlayState_Paused), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.form()->btnPlay->isHidden(), 10000);
    CHECK_FACTS(w,
        { "btnNavPanel shown", "btnNavPanel enabled", "bar.btnNavPanel shown", "bar.btnNavPanel enabled",
            "btnSnapshot disabled", "playSeekingBar enabled", "bar.btnSnapshot enabled",
            "bar.playSeekingBar disabled" });

    w.form()->btnStop->click();
    CHECK_FACTS(w, kStoppedFacts);
}

// Emitting the signal by hand leaves the player's own state at stopped while the window receives
// another state as argument. The window must therefore not go by the argument alone, or a late
// report would bring the playing controls back with no medium behind them.
void TestMainWindow::lateStateAfterStop()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 100000), qPrintable(rig.error()));
    rig.window->form()->btnStop->click();
    CHECK_FACTS(*rig.window, kStoppedFacts);
    // Reports of the medium that was stopped, arriving late.
    emit rig.player->stateChanged(QVlcPlayer::PlayState_Playing);
    emit rig.player->stateChanged(QVlcPlayer::PlayState_Opening);
    emit rig.player->stateChanged(QVlcPlayer::PlayState_Paused);
    CHECK_FACTS(*rig.window, kStoppedFacts);
    QVERIFY(rig.window->waitingLabel()->isHidden());
}

// Lengths are cut to whole seconds, not rounded: 5025.7 gives 5025, which is 1 x 3600 + 23 x 60 +
// 45 and reads 01:23:45.
void TestMainWindow::lengthTable_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");

    QTest::newRow("1 h 23 min 45.7 s") << 5025.7f << 5025 << "01:23:45";
    QTest::newRow("one second") << 1.0f << 1 << "00:00:01";
    // A medium shorter than a second has a maximum of 0 and an enabled bar. That differs from the
    // bar without a medium, whose maximum is 1.
    QTest::newRow("under a second") << 0.4f << 0 << "00:00:00";
    QTest::newRow("just under a day") << 86399.9f << 86399 << "23:59:59";
    QTest::newRow("a day") << 86400.0f << 86400 << "24:00:00";
    // Hours are not wrapped at 24: 90061 seconds are 25 hours, 1 minute and 1 second. A conversion
    // through a time of day would break this row and the one above.
    QTest::newRow("more than a day") << 90061.5f << 90061 << "25:01:01";
}

void TestMainWindow::lengthTable()
{
    QFETCH(float, length);
    QFETCH(int, maximum);
    QFETCH(QString, text);

    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // The medium is only opened, not played, because opening disables the seek bar. The check for
    // isEnabled() below then shows that the arriving length is what enables it.
    QVERIFY(rig.open(rig.mediaFile(QStringLiteral("film.mp4"))));
    // The slot is called by name, so the test needs no access to it; the call returns false if
    // name or argument type do not fit. Within one thread it runs at once, so the bars can be
    // checked right after it.
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "onlengthChanged", Q_ARG(float, length)));
    for (UxPlaySeekingBar* bar :
        { rig.window->form()->playSeekingBar, rig.window->controlPanel()->form()->playSeekingBar }) {
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), maximum);
        QCOMPARE(bar->usableMaximum(), maximum);
        QCOMPARE(bar->value(), 0);
        QVERIFY(bar->isEnabled());
    }
    CHECK_FACTS(*rig.window,
        { "lblDuration text=" + text, "bar.lblDuration text=" + text, "lblPlayPosition text=00:00:00",
            "bar.lblPlayPosition text=00:00:00" });
}

// Times are cut like lengths: 100000.2 becomes 100000, which is 27 hours, 46 minutes and 40
// seconds. A negative time is taken as 0, so neither the bar nor the label shows anything below
// the start.
void TestMainWindow::timeTable_data()
{
    QTest::addColumn<float>("time");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("1 h 2 min 5.9 s") << 3725.9f << 3725 << "01:02:05";
    QTest::newRow("half a second") << 0.5f << 0 << "00:00:00";
    QTest::newRow("past a day") << 100000.2f << 100000 << "27:46:40";
    QTest::newRow("negative") << -3.0f << 0 << "00:00:00";
}

void TestMainWindow::timeTable()
{
    QFETCH(float, time);
    QFETCH(int, value);
    QFETCH(QString, text);

    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(rig.open(rig.mediaFile(QStringLiteral("film.mp4"))));
    // The length has to be greater than the largest time in the table, 100000.2 seconds, or the
    // bar's maximum would cap the value and hide the conversion being tested.
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "onlengthChanged", Q_ARG(float, 200000.0f)));
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "ontimeChanged", Q_ARG(float, time)));
    QCOMPARE(rig.window->form()->playSeekingBar->value(), value);
    QCOMPARE(rig.window->controlPanel()->form()->playSeekingBar->value(), value);
    CHECK_FACTS(*rig.window, { "lblPlayPosition text=" + text, "bar.lblPlayPosition text=" + text });
}

void TestMainWindow::sameLengthKeepsLabels()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 100000), qPrintable(rig.error()));
    // Without a position other than 0 the test could not tell a bar that was left alone from one
    // that was reset.
    QVERIFY(rig.reportTime(42000));
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->form()->playSeekingBar->value(), 42, 10000);
    CHECK_FACTS(*rig.window, { "lblPlayPosition text=00:00:42", "bar.lblPlayPosition text=00:00:42" });
    // A new report of the same whole seconds changes nothing.
    QSignalSpy lengths(rig.player, &QVlcPlayer::lengthChanged);
    // 100400 milliseconds cut to whole seconds are 100, the same as the 100000 reported by play().
    // The comparison thus has to be made on whole seconds, or every small correction would throw
    // the bar back to the start.
    rig.event(libvlc_MediaPlayerLengthChanged, 100400);
    // Nothing on the form is expected to change, so the spy is the only sign that the report has
    // come through. Without this wait the checks below could pass before it arrived.
    QVERIFY(lengths.wait(10000));
    QCOMPARE(rig.window->form()->playSeekingBar->value(), 42);
    CHECK_FACTS(*rig.window, { "lblPlayPosition text=00:00:42", "lblDuration text=00:01:40" });
    // Another length restarts the bars.
    rig.event(libvlc_MediaPlayerLengthChanged, 120000);
    QVERIFY(lengths.wait(10000));
    QCOMPARE(rig.window->form()->playSeekingBar->value(), 0);
    CHECK_FACTS(*rig.window, { "lblPlayPosition text=00:00:00", "lblDuration text=00:02:00" });
}

void TestMainWindow::timeHiddenWhileBluRayMenuShown()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY2(rig.play(rig.discFolder(QStringLiteral("FILM")), 100000), qPrintable(rig.error()));
    rig.window->bluRayMenu()->show();
    // While the menu is up, a time report is ignored for both label and bar. They stay at the zero
    // that the length report has set.
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "ontimeChanged", Q_ARG(float, 30.0f)));
    CHECK_FACTS(*rig.window, { "lblPlayPosition text=00:00:00" });
    QCOMPARE(rig.window->form()->playSeekingBar->value(), 0);
    // Playing hides the menu again.
    QVERIFY(QMetaObject::invokeMethod(
        rig.window.get(), "onstateChanged", Q_ARG(int, int(QVlcPlayer::PlayState_Playing))));
    QVERIFY(rig.window->bluRayMenu()->isHidden());
    // The same 30 seconds are reported again and now accepted, which shows that the menu was what
    // held them back.
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "ontimeChanged", Q_ARG(float, 30.0f)));
    CHECK_FACTS(*rig.window, { "lblPlayPosition text=00:00:30" });
}

void TestMainWindow::userSeeksProgramDoesNot()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 100000), qPrintable(rig.error()));
    // Picks the seeks out of the recorded libvlc calls from a given position on. Each part of the
    // test takes a new position first, so earlier seeks do not count.
    const auto seeks = [&](int from) { return rig.fake->callsSince(from).filter(QStringLiteral("setTime")); };

    // The window's own updates move the bars and seek nothing.
    int from = rig.fake->callCount();
    QVERIFY(rig.reportTime(7000));
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->form()->playSeekingBar->value(), 7, 10000);
    // The second bar follows the first. This is the situation in which a change made by the window
    // could be mistaken for one made by the user.
    QCOMPARE(rig.window->controlPanel()->form()->playSeekingBar->value(), 7);
    QCOMPARE(seeks(from), QStringList());

    // The user's key on the main bar seeks.
    from = rig.fake->callCount();
    // The bar stands at 7 from the report above, and the key moves it by one second. The engine
    // gets milliseconds, so the value 8 becomes setTime 8000.
    QTest::keyClick(rig.window->form()->playSeekingBar, Qt::Key_Right);
    QCOMPARE(rig.window->form()->playSeekingBar->value(), 8);
    QCOMPARE(seeks(from), QStringList({ QStringLiteral("setTime 8000") }));

    // A click on the control bar's groove seeks too, once.
    from = rig.fake->callCount();
    UxPlaySeekingBar* bar = rig.window->controlPanel()->form()->playSeekingBar;
    // The control bar is not shown in this test, so the seek bar is given a size by hand.
    bar->resize(400, 20);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The two bars mirror each other, so a user's move on one also changes the other. That second
    // change must not cause another seek. The target is computed from the bar's value after the
    // step, so the test does not depend on the size of a page step.
    QCOMPARE(seeks(from).size(), 1);
    QCOMPARE(seeks(from).first(), QStringLiteral("setTime %1").arg(bar->value() * 1000));

    // And the next time report is no seek.
    from = rig.fake->callCount();
    // Comes directly after a user's seek to show that the window has stopped treating value
    // changes as the user's.
    QVERIFY(rig.reportTime(20000));
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->form()->playSeekingBar->value(), 20, 10000);
    QCOMPARE(seeks(from), QStringList());
}

// Each row puts the bar where its key cannot move it any further. The medium is 100 seconds long,
// so 100 is the end.
void TestMainWindow::seekFlagCannotStick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::newRow("Home at the start") << int(Qt::Key_Home) << 0;
    QTest::newRow("End at the end") << int(Qt::Key_End) << 100;
    QTest::newRow("Left at the start") << int(Qt::Key_Left) << 0;
}

void TestMainWindow::seekFlagCannotStick()
{
    QFETCH(int, key);
    QFETCH(int, position);

    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 100000), qPrintable(rig.error()));
    UxPlaySeekingBar* bar = rig.window->form()->playSeekingBar;
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "ontimeChanged", Q_ARG(float, float(position))));
    QCOMPARE(bar->value(), position);

    // The key leaves the value as it is: no value change follows it.
    const int from = rig.fake->callCount();
    // The bar still reports a user's action here, but no value change comes to complete it. If the
    // window kept that action in mind until the next change, the update to 50 below would go out
    // as setTime 50000.
    QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(bar->value(), position);
    // So the window's next update must not be taken for the user's seek.
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "ontimeChanged", Q_ARG(float, 50.0f)));
    QCOMPARE(bar->value(), 50);
    QCOMPARE(rig.fake->callsSince(from).filter(QStringLiteral("setTime")), QStringList());
    QCOMPARE(rig.window->controlPanel()->form()->playSeekingBar->value(), 50);
}

// Invalid variants stand for settings that were never stored and give sound on at 100. A stored
// volume above the bar's range is cut to 200.
void TestMainWindow::storedVolume_data()
{
    QTest::addColumn<QVariant>("enabled");
    QTest::addColumn<QVariant>("volume");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("expected");

    QTest::newRow("first start") << QVariant() << QVariant() << true << 100;
    QTest::newRow("muted at 150") << QVariant(false) << QVariant(150) << false << 150;
    QTest::newRow("on at 30") << QVariant(true) << QVariant(30) << true << 30;
    QTest::newRow("beyond the bar") << QVariant(true) << QVariant(999) << true << 200;
}

void TestMainWindow::storedVolume()
{
    QFETCH(QVariant, enabled);
    QFETCH(QVariant, volume);
    QFETCH(bool, soundOn);
    QFETCH(int, expected);

    MainWindowRig rig;
    rig.beforeWindow = [&] {
        // Storing only valid values keeps "never stored" apart from "stored as something empty",
        // so the first row really runs on the defaults.
        if (enabled.isValid())
            UxSettings::instance()->setApplicationParam(QStringLiteral("Preview/enableVolume"), enabled);
        if (volume.isValid())
            UxSettings::instance()->setApplicationParam(QStringLiteral("Preview/volume"), volume);
    };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    for (UxPlaySeekingBar* bar : { w.form()->previewVolume, w.controlPanel()->form()->previewVolume }) {
        QCOMPARE(bar->value(), expected);
        QCOMPARE(bar->isEnabled(), soundOn);
    }
    // The speaker buttons and mute actions come in pairs of which one is shown. With sound on
    // these are btnSpeakerOn and actionMute_off; when muted, btnSpeakerOff and actionMute.
    const QString on = soundOn ? QStringLiteral("shown") : QStringLiteral("hidden");
    const QString off = soundOn ? QStringLiteral("hidden") : QStringLiteral("shown");
    CHECK_FACTS(w,
        { "btnSpeakerOn " + on, "btnSpeakerOff " + off, "bar.btnSpeakerOn " + on, "bar.btnSpeakerOff " + off,
            "actionMute_off " + on, "actionMute " + off });
    // The engine hears the volume, even one equal to the form's own value.
    const QStringList calls = rig.fake->calls();
    QVERIFY2(calls.contains(QStringLiteral("volume %1").arg(expected)), qPrintable(calls.join(", ")));
    // The blank in "mute " is part of the recorded call. Only the last call counts, because that
    // is the one that leaves the engine in its final state.
    QCOMPARE(calls.filter(QStringLiteral("mute ")).last(), QStringLiteral("mute %1").arg(int(!soundOn)));

    // What the window shows is what it stores.
    w.saveVolume();
    QCOMPARE(
        UxSettings::instance()->applicationParam(QStringLiteral("Preview/enableVolume")).toBool(), soundOn);
    // For the row with 999 this expects 200: the bar's value is written back, not the one that was
    // read.
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("Preview/volume")).toInt(), expected);
}

void TestMainWindow::volumeMirrorAndMute()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    UxPlaySeekingBar* main = w.form()->previewVolume;
    UxPlaySeekingBar* bar = w.controlPanel()->form()->previewVolume;

    // Mirroring sets a second volume bar, yet the engine must be told once. Comparing the whole
    // filtered list catches both a missing and a doubled volume call.
    int from = rig.fake->callCount();
    QTest::keyClick(bar, Qt::Key_PageUp);
    QCOMPARE(main->value(), bar->value());
    QVERIFY(bar->value() > 100);
    QCOMPARE(rig.fake->callsSince(from).filter(QStringLiteral("volume")),
        QStringList({ QStringLiteral("volume %1").arg(bar->value()) }));
    // A value set by the program is mirrored just like one from the keyboard. The volume bars
    // differ in this from the seek bars, where the window has to tell the two apart.
    main->setValue(40);
    QCOMPARE(bar->value(), 40);

    // Mute from the control bar, sound on again from the main form.
    from = rig.fake->callCount();
    w.controlPanel()->form()->btnSpeakerOn->click();
    // The complete list of calls is compared, so muting may send nothing but the mute itself, in
    // particular no volume of 0.
    QCOMPARE(rig.fake->callsSince(from), QStringList({ QStringLiteral("mute 1") }));
    CHECK_FACTS(w,
        { "btnSpeakerOn hidden", "btnSpeakerOff shown", "previewVolume disabled",
            "bar.previewVolume disabled", "actionMute_off hidden", "actionMute shown" });
    w.saveVolume();
    QCOMPARE(
        UxSettings::instance()->applicationParam(QStringLiteral("Preview/enableVolume")).toBool(), false);
    // Muting is stored as its own setting and leaves the volume at 40, so the earlier loudness is
    // there when the sound comes back.
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("Preview/volume")).toInt(), 40);

    // Despite its name this action is the one shown while muted, and triggering it turns the sound
    // on, as the call "mute 0" at the end confirms.
    w.form()->actionMute->trigger();
    CHECK_FACTS(w,
        { "btnSpeakerOn shown", "btnSpeakerOff hidden", "previewVolume enabled", "bar.previewVolume enabled",
            "bar.btnSpeakerOn shown", "bar.btnSpeakerOff hidden", "actionMute_off shown",
            "actionMute hidden" });
    QCOMPARE(rig.fake->calls().last(), QStringLiteral("mute 0"));
}

// A load can fail with an error event, by ending without having played, or with both. The last row
// is there because two signs of one failure must still give one message.
void TestMainWindow::failedLoadTold_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("vlcState");
    QTest::newRow("libvlc's error, then the end") << true << int(libvlc_Error);
    QTest::newRow("ended without ever playing") << false << int(libvlc_Ended);
    QTest::newRow("error and end both") << true << int(libvlc_Ended);
}

void TestMainWindow::failedLoadTold()
{
    QFETCH(bool, error);
    QFETCH(int, vlcState);

    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MessageWatch watch;
    // The medium is only opened and never reaches playing. This is what makes its end a failure
    // here, while the same end in stopsAreNoFailure is none.
    QVERIFY(rig.open(rig.mediaFile(QStringLiteral("broken.mp4"))));
    if (error)
        rig.event(libvlc_MediaPlayerEncounteredError);
    // The scripted state is changed without sending an event for it, so the player has to find it
    // out by itself. That takes a while, hence the generous waits below.
    rig.fake->state = vlcState;
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->form()->frm_Start->isHidden(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(watch.texts.size(), 1, 10000);
    QCOMPARE(watch.texts.first(), QStringLiteral("File loading failed."));
    // A second message box would come through the event loop after the first. Handling the pending
    // events before counting again gives it the chance to appear.
    drain();
    QCOMPARE(watch.texts.size(), 1);
    // The open commands are there again.
    CHECK_FACTS(*rig.window, kStoppedFacts);
}

// Goes through three ways a medium can end without a failure, all under one watch, whose list must
// still be empty at the end.
void TestMainWindow::stopsAreNoFailure()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MessageWatch watch;
    const QString disc = rig.discFolder(QStringLiteral("DISC"));

    // A medium that played and ended.
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 100000), qPrintable(rig.error()));
    rig.fake->state = libvlc_Ended;
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->form()->frm_Start->isHidden(), 10000);
    // The scripted state is set back and the player stopped, so that the next medium does not
    // start out with the end of the previous one.
    rig.fake->state = 0;
    rig.player->stop();

    // A medium stopped while opening: its drive went away.
    QVERIFY(rig.open(disc));
    // The mount point is the folder above the disc, with a trailing slash. The drive is removed
    // while the disc is still opening, so the stop happens before the medium has ever played,
    // which without care would look like a failed load.
    rig.window->onMediaRemoved(1, QFileInfo(disc).absolutePath() + QLatin1Char('/'));
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));

    // Closing while opening.
    QVERIFY(rig.open(rig.mediaFile(QStringLiteral("other.mp4"))));
    rig.window->saveStateOnClose();
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));
    // While closing, the video area stays with the waiting animation.
    QVERIFY(rig.window->form()->frm_Start->isHidden());
    QVERIFY(!rig.window->waitingLabel()->isHidden());
    drain();
    QCOMPARE(watch.texts, QStringList());
}

// Mount points are given as patterns because the real folder is known only once the rig exists;
// the test replaces them.
void TestMainWindow::driveRemoval_data()
{
    QTest::addColumn<bool>("disc");
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<bool>("stops");

    QTest::newRow("disc on the removed medium") << true << "@" << true;
    // This row relies on the rig putting files and disc folders into the same parent folder, since
    // the mount point is always derived from the disc's path.
    QTest::newRow("file on the removed medium") << false << "@" << true;
    QTest::newRow("without the trailing slash") << true << "@-" << true;
    QTest::newRow("another medium") << true << "/media/other/" << false;
    // The disc lies in a folder named DISC, and this mount point ends in /DI/. Comparing the
    // beginnings of the paths without the closing slash would take the disc for a part of it and
    // stop the wrong medium.
    QTest::newRow("a medium whose name starts alike") << true << "@DI" << false;
    QTest::newRow("never mounted") << true << "" << false;
}

void TestMainWindow::driveRemoval()
{
    QFETCH(bool, disc);
    // This local copy is rewritten below. With a root of /t, "@" becomes /t/, "@-" becomes /t and
    // "@DI" becomes /t/DI/. The two exact patterns are compared first, or "@-" would be caught by
    // the general one and end up as /t/-/.
    QFETCH(QString, mountPoint);
    QFETCH(bool, stops);

    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // The disc folder is created for the file rows too, because its parent gives the mount point.
    const QString disc1 = rig.discFolder(QStringLiteral("DISC"));
    const QString root = QFileInfo(disc1).absolutePath();
    const QString path = disc ? disc1 : rig.mediaFile(QStringLiteral("film.mp4"));
    // "@" stands for the folder that holds the medium, as a mount point.
    if (mountPoint == QLatin1String("@"))
        mountPoint = root + QLatin1Char('/');
    else if (mountPoint == QLatin1String("@-"))
        mountPoint = root;
    else if (mountPoint.startsWith(QLatin1Char('@')))
        mountPoint = root + QLatin1Char('/') + mountPoint.mid(1) + QLatin1Char('/');
    QVERIFY2(rig.play(path, 100000), qPrintable(rig.error()));

    QSignalSpy reload(rig.window.get(), &MainWindow::onReloadDevice);
    rig.window->onMediaRemoved(8, mountPoint);
    // The device list is reloaded on every removal, including the rows where the playing medium is
    // not affected, and once only even when playback is stopped as well.
    QCOMPARE(reload.size(), 1);
    QCOMPARE(rig.player->state() == QVlcPlayer::PlayState_Stopped, stops);
    QCOMPARE(!rig.window->form()->frm_Start->isHidden(), stops);
    if (stops)
        CHECK_FACTS(*rig.window, kStoppedFacts);

    rig.window->onMediaArrived();
    QCOMPARE(reload.size(), 2);
}

void TestMainWindow::mediaMonitorNotices()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QTemporaryDir system;
    // The sources point into an empty temporary folder, so the mounts of the machine that runs the
    // test play no part. The notices come from the test, which emits the monitor's signals itself.
    UxMediaMonitor::Sources sources;
    sources.strMountInfo = system.path() + QStringLiteral("/mountinfo");
    sources.strBlockDir = system.path() + QStringLiteral("/block");
    sources.strDevDir = system.path() + QStringLiteral("/dev");
    UxMediaMonitor monitor(sources);
    // This makes the window listen to the monitor. The monitor is declared after the rig and is
    // therefore destroyed first, while the window still exists.
    rig.window->watchMedia(&monitor);
    const QString disc = rig.discFolder(QStringLiteral("DISC"));
    QVERIFY2(rig.play(disc, 100000), qPrintable(rig.error()));

    QSignalSpy reload(rig.window.get(), &MainWindow::onReloadDevice);
    emit monitor.mediumArrived(2, QStringLiteral("/media/other/"));
    emit monitor.mediumRemoved(2, QStringLiteral("/media/other/"));
    QCOMPARE(reload.size(), 2);
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Playing));
    // Here the mount point is the disc folder itself, not the folder above it as in driveRemoval,
    // so a path equal to the mount point has to match too.
    emit monitor.mediumRemoved(1, disc + QLatin1Char('/'));
    QCOMPARE(reload.size(), 3);
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Stopped));
    CHECK_FACTS(*rig.window, kStoppedFacts);
}

void TestMainWindow::startPictureByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("en") << "en"
                        << "blu.png";
    QTest::newRow("de") << "de"
                        << "blu_de.png";
    QTest::newRow("fr") << "fr"
                        << "blu_fr.png";
    QTest::newRow("ja") << "ja"
                        << "blu_ja.png";
    // A language without a picture of its own falls back to the same picture that English uses.
    QTest::newRow("a language without its own") << "es"
                                                << "blu.png";
}

void TestMainWindow::startPictureByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);

    MainWindowRig rig;
    // Languages as plain folders, so that one without a picture of its own
    // can be chosen.
    rig.options().shippedLanguages = false;
    rig.options().language.clear();
    // Creating a file creates its folder, which is what offers the language. A QVERIFY that fails
    // in here leaves only the lambda, not the test.
    rig.beforeStart = [&] {
        for (const char* code : { "en", "de", "fr", "ja", "es" })
            QVERIFY(
                rig.sandbox().writeFile(QStringLiteral("language/%1/.keep").arg(QLatin1String(code)), ""));
    };
    // The language is chosen before the window is built, so the first check is about the picture
    // the constructor sets, not about a later change.
    rig.beforeWindow = [&] { UxResourceMgr::instance()->setCurrentLanguage(language); };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // Makes sure that the language was really accepted. Otherwise the "es" row could pass because
    // another language with the same picture was in use.
    QCOMPARE(UxResourceMgr::instance()->currentLanguage(), language);
    const QString root = UxResourceMgr::instance()->productResourceRoot();
    QVERIFY(rig.window->form()->lblBlu_Ray->text().contains(
        QStringLiteral("src=\"%1/%2\" width=\"360\" height=\"130\"").arg(root, picture)));

    // A language change follows with the picture of the new language.
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    // The event is sent directly, so the test does not depend on the language switch producing
    // one. sendEvent() returns after the handler has run, so the label can be read at once.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(rig.window.get(), &change);
    QVERIFY(rig.window->form()->lblBlu_Ray->text().contains(root + QStringLiteral("/blu_de.png")));
}

void TestMainWindow::homePageLink_data()
{
    QTest::addColumn<QString>("homePage");
    QTest::addColumn<QString>("link");

    QTest::newRow("a web page") << "https://www.tesmor.invalid/en/"
                                << "https://www.tesmor.invalid/en/";
    // In the link the quotes become %22, the angle brackets %3C and %3E, and the blank %20. A raw
    // quote would end the href attribute and let the rest of the address be read as markup.
    QTest::newRow("markup in the address") << "https://www.tesmor.invalid/a\"b<c>\" onmouseover=\"x"
                                           << "https://www.tesmor.invalid/a%22b%3Cc%3E%22%20onmouseover=%22x";
    QTest::newRow("no web address") << "javascript:alert(1)"
                                    << "";
    QTest::newRow("a local file") << "file:///etc/passwd"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMainWindow::homePageLink()
{
    QFETCH(QString, homePage);
    QFETCH(QString, link);

    MainWindowRig rig;
    rig.setHomePage(homePage);
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString text = rig.window->form()->lblBlu_Ray->text();
    const QString root = UxResourceMgr::instance()->productResourceRoot();
    const QString image = QStringLiteral("<img src=\"%1/blu.png\" width=\"360\" height=\"130\" />").arg(root);
    // Without a usable web address the picture is still shown, just not as a link.
    if (link.isEmpty())
        QCOMPARE(text, image);
    else
        QCOMPARE(text, QStringLiteral("<a href=\"%1\">%2</a>").arg(link, image));
    QVERIFY(!text.contains(QLatin1String("onmouseover=\"")));
}

void TestMainWindow::languageChangeKeepsTimes()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    // 5025700 milliseconds give 5025 seconds or 01:23:45, and the 3725900 reported next give 3725
    // seconds or 01:02:05. Values with hours, minutes and seconds make a label reset by the
    // translation easy to notice.
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 5025700), qPrintable(rig.error()));
    QVERIFY(rig.reportTime(3725900));
    QTRY_COMPARE_WITH_TIMEOUT(w.form()->playSeekingBar->value(), 3725, 10000);

    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    // Here the language change reaches the window through the event loop, unlike in
    // startPictureByLanguage, so the pending events have to be handled first.
    drain();
    QVERIFY(w.form()->lblBlu_Ray->text().contains(QStringLiteral("/blu_de.png\"")));
    // The German text of lblplayName proves that the forms were translated again. Only then does
    // it mean something that times and names have survived.
    CHECK_FACTS(w,
        { "lblDuration text=01:23:45", "lblPlayPosition text=01:02:05", "bar.lblDuration text=01:23:45",
            "bar.lblPlayPosition text=01:02:05", "lblMeidaName text=film.mp4",
            "bar.lblMeidaName text=film.mp4",
            "lblplayName text=Wiedergabe:", "bar.lblplayName text=Wiedergabe:" });
    QCOMPARE(w.controlPanel()->form()->btnFullScreen->toolTip(), QStringLiteral("Vollbild"));
    QCOMPARE(w.form()->playSeekingBar->value(), 3725);
    QCOMPARE(w.form()->playSeekingBar->maximum(), 5025);

    // Stopped, the language change leaves the blanks.
    w.form()->btnStop->click();
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("fr"));
    drain();
    // The name reads "_" here, as on a new window, and not the "-" that the stop had set, because
    // the translation puts the form's own text back.
    CHECK_FACTS(w, { "lblDuration text=--:--:--", "lblPlayPosition text=--:--:--", "lblMeidaName text=_" });
}

void TestMainWindow::mediaNamesArePlainText()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    const QString name = QStringLiteral("<b>x.mp4");
    QVERIFY2(rig.play(rig.mediaFile(name), 100000), qPrintable(rig.error()));
    for (QLabel* label :
        { rig.window->form()->lblMeidaName, rig.window->controlPanel()->form()->lblMeidaName }) {
        // A label left to guess the format would take "<b>x.mp4" for rich text and swallow the
        // tag. With plain text fixed, the name can be set as it is.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), name);
        // A tool tip has no text format to set, so the name must be escaped there: "<b>x.mp4"
        // becomes "&lt;b&gt;x.mp4". The line below makes sure that the raw name does not appear
        // beside it.
        QVERIFY(label->toolTip().contains(name.toHtmlEscaped()));
        QVERIFY(!label->toolTip().contains(name));
    }
    // A plain name is its own tool tip.
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("plain.mp4")), 100000), qPrintable(rig.error()));
    QCOMPARE(rig.window->form()->lblMeidaName->toolTip(), QStringLiteral("plain.mp4"));
}

void TestMainWindow::advertisingRequests_data()
{
    QTest::addColumn<QString>("badAddress");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("not an address") << "ads here";
    QTest::newRow("no scheme") << "//127.0.0.1/x.png";
    QTest::newRow("ftp") << "ftp://127.0.0.1/x.png";
    QTest::newRow("a local file") << "file:///etc/passwd";
}

void TestMainWindow::advertisingRequests()
{
    QFETCH(QString, badAddress);

    LocalHttpServer server;
    QVERIFY(server.start());
    // Every request is answered with 404. The test is only about which addresses are asked, and
    // the server keeps the requests whatever the answer.
    server.setHandler([](const LocalHttpServer::Request&) {
        LocalHttpServer::Response response;
        response.status = 404;
        return response;
    });

    // Four good addresses and one unusable one, in every position.
    const QStringList names = { "ImageAdEn", "ImageAdDe", "ImageAdFr", "ImageAdJa", "serviceUrl" };
    for (int bad = 0; bad < names.size(); ++bad) {
        // The rig is created anew in each round, so a window and what it still has under way are
        // gone before the next one starts.
        MainWindowRig rig;
        QStringList expected;
        for (int i = 0; i < names.size(); ++i) {
            const QString target = QStringLiteral("/%1").arg(names.at(i));
            rig.setParam(names.at(i), i == bad ? badAddress : server.url(target).toString());
            if (i != bad)
                expected << target;
        }
        // The server serves all rounds and keeps the old requests, so the count is taken here. It
        // has to come before build(), since the window may send its requests while it is being
        // constructed.
        const int before = server.requests().size();
        QVERIFY2(rig.build(), qPrintable(rig.error()));
        // Waits for at least four instead of exactly four, so that a request too many does not
        // stall the test but shows up in the comparison below.
        QTRY_VERIFY_WITH_TIMEOUT(server.requests().size() - before >= 4, 20000);
        drain();
        QStringList asked;
        for (int i = before; i < server.requests().size(); ++i)
            asked << QString::fromLatin1(server.requests().at(i).target);
        // Asking for the same address twice is allowed, and the order of arrival is left open by
        // sorting. What counts is that each good address was asked for and the unusable one did
        // not hold up the others.
        asked.removeDuplicates();
        asked.sort();
        expected.sort();
        QCOMPARE(asked, expected);
    }
}

void TestMainWindow::resizeFollowUp()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& w = *rig.window;
    QVERIFY(rig.open(rig.mediaFile(QStringLiteral("film.mp4"))));
    w.resize(1000, 700);
    // This test shows the window for real, because layouts are worked out only for visible widgets
    // and the size of the video area would otherwise mean little.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, 10000));
    for (const QSize& size : { QSize(1100, 760), QSize(1300, 900) }) {
        w.resize(size);
        // A window system may carry out a resize later, so the new width is waited for. The
        // overlays follow through the event loop, hence the drain after it.
        QTRY_COMPARE_WITH_TIMEOUT(w.width(), size.width(), 10000);
        drain();
        const QRect area = w.form()->videoWidget->rect();
        // Guards against a video area that was never laid out: with tiny sizes everywhere the
        // comparisons below would say nothing.
        QVERIFY(area.width() > 200);
        // The overlays are children of the video area, so their geometry is in its coordinates and
        // can be compared with its rect(), which starts at 0,0.
        QCOMPARE(w.bluRayMenu()->geometry(), area);
        QCOMPARE(w.audioWidget()->geometry(), area);
        QCOMPARE(w.waitingLabel()->geometry(), area);
    }
}

void TestMainWindow::discEngineCalls()
{
    MainWindowRig rig;
    QTemporaryDir records;
    const QString record = records.path() + QStringLiteral("/record.txt");
    // The path has to be in the environment before the library is loaded with the window, since
    // the recorded calls are read back from that file.
    qputenv("VT_DRAVO_RECORD", QFile::encodeName(record));
    // Reads the record afresh each time. A file that does not exist yet gives an empty list, which
    // then differs visibly from the expected calls.
    const auto calls = [&] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            : QStringList();
    };
    // The library is copied into the sandbox under the name the product looks for, before the
    // window is built, because the window starts the engine by itself.
    rig.beforeWindow = [&] {
        QVERIFY(QFile::copy(
            QStringLiteral(VT_RECORDING_DRAVO), rig.sandbox().path(QStringLiteral("libDravo.so"))));
    };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QCOMPARE(calls(), QStringList({ QStringLiteral("start 3") }));
    QVERIFY(rig.window->discEngine());
    QVERIFY(rig.window->discEngine()->isLoaded());
    // Starting again does nothing.
    rig.window->startDiscEngine();
    QCOMPARE(calls(), QStringList({ QStringLiteral("start 3") }));

    // The window is destroyed here and not left to the rig, because the record has to be read
    // after it. The folder of the record is declared after the rig and would otherwise be removed
    // first.
    rig.window.reset();
    QCOMPARE(calls(), QStringList({ QStringLiteral("start 3"), QStringLiteral("stop") }));
    qunsetenv("VT_DRAVO_RECORD");
}

// No library is put into the sandbox here. The engine object exists all the same, so callers must
// ask isLoaded() and not only test the pointer.
void TestMainWindow::missingDiscEngine()
{
    MainWindowRig rig;
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(rig.window->discEngine());
    QVERIFY(!rig.window->discEngine()->isLoaded());
    // The player works without it.
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 100000), qPrintable(rig.error()));
    // Stopping deletes the engine, so discEngine() returns null from here on. The second call
    // shows that a stop without an engine is allowed.
    rig.window->stopDiscEngine();
    QVERIFY(!rig.window->discEngine());
    rig.window->stopDiscEngine();
}

// The macro supplies main() with an application object, which the widgets and the event filter of
// MessageWatch need. The moc output is included below because the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
