// Full screen, the floating control bar, the context menu, the window size
// commands and snapshots of the main window on a scripted libvlc, in real
// windows on an X display of the test's own.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "ui_formcontrolpanel.h"
#include "ui_mainwindow.h"

#include "adwidget.h"
#include "formcontrolpanel.h"
#include "mainwindowrig.h"
#include "screenarea.h"
#include "snapshotfile.h"
#include "uxmessagebox.h"
#include "vlcvideowidget.h"
#include "vtmodaldriver.h"

namespace {

const QDateTime kWhen(QDate(2024, 3, 7), QTime(13, 5, 9, 42));
// The time above written from the year down to the millisecond, each part padded with zeros: hour
// 13, minute 5, second 9 and 42 ms end the stem in 130509042.
const QString kStem = QStringLiteral("20240307130509042");

// The timer events the main window receives, with their timers.
class TickCounter : public QObject
{
public:
    // Filters the window's events without changing the window. The counters are declared after the
    // rig and so are destroyed before the window they watch.
    explicit TickCounter(QObject* window) { window->installEventFilter(this); }

    int count = 0;
    // The ids of all timers that ticked on the window, not just the bar's; enterLeaveEnter()
    // compares what ticks in full screen with what ticks after it.
    QSet<int> ids;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            ++count;
            ids.insert(static_cast<QTimerEvent*>(event)->timerId());
        }
        // False passes the event on. With true the window would miss its own timer and the bar
        // would stop following the cursor.
        return false;
    }
};

// Waits until the window has seen n more timer events: the bar's rule has
// then been applied to where the cursor is now.
bool waitTicks(TickCounter& ticks, int n)
{
    // Counts from now on: with 7 events seen and n at 3 the wait ends at 10. After 10 seconds
    // without them the result is false.
    const int target = ticks.count + n;
    return QTest::qWaitFor([&] { return ticks.count >= target; }, 10000);
}

// Collects file URLs the window asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // The desktop services call the slot by its name, so "open" has to match the slot below. While
    // this object lives, file URLs are collected here and no file manager starts.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Without this the handler would still be registered for an object that is gone.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Answers the first popup menu that comes up: keeps it and its entries, and
// closes it so that QMenu::exec returns.
class PopupCatcher : public QObject
{
public:
    // QMenu::exec blocks its caller but runs an event loop in which this timer still fires.
    // Polling every 10 ms thus gets at the menu from inside the call that opened it.
    PopupCatcher()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // No popup yet, or one that is not on screen so far: the next tick looks again.
            if (!menu || !menu->isVisible())
                return;
            // Each popup caught adds to the list, so a caller that expects one menu can see from
            // the size whether a second came up.
            menus << menu;
            // Taken before the menu closes, while it still has its entries for certain.
            entries = menu->actions();
            menu->close();
        });
        m_timer.start();
    }
    QList<QMenu*> menus;
    QList<QAction*> entries;

private:
    QTimer m_timer;
};

// Share of sampled pixels that are clearly not black.
double litShare(const QImage& image)
{
    // Looks at every second row and every fourth column: an image of 100 by 10 pixels gives 25
    // times 5, so 125 samples. With 80 of them above grey level 40 the share is 0.64.
    int lit = 0;
    int all = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 4) {
            ++all;
            if (qGray(image.pixel(x, y)) > 40)
                ++lit;
        }
    }
    // An empty image has no samples and counts as black instead of dividing by zero.
    return all ? double(lit) / all : 0;
}

// Names what differs from the button pairs of both forms for the mode, or
// nothing.
QString pairMismatch(const MainWindow& window, bool bFullScreen)
{
    // Full screen wants btnFullScreen hidden and btnRestore not, on the main window and on the
    // floating bar alike; windowed it is the other way round. isHidden() reports a widget's own
    // state, so the bar's buttons can be checked even while the bar itself is hidden.
    const Ui_MainWindow* ui = window.form();
    const Ui::FormControlPanel* bar = window.controlPanel()->form();
    QStringList wrong;
    if (ui->btnFullScreen->isHidden() != bFullScreen)
        wrong << QStringLiteral("btnFullScreen");
    if (ui->btnRestore->isHidden() == bFullScreen)
        wrong << QStringLiteral("btnRestore");
    if (bar->btnFullScreen->isHidden() != bFullScreen)
        wrong << QStringLiteral("bar.btnFullScreen");
    if (bar->btnRestore->isHidden() == bFullScreen)
        wrong << QStringLiteral("bar.btnRestore");
    // Empty when all four buttons fit the mode, which is what VERIFY_MODE tests for.
    return wrong.join(QLatin1Char(' '));
}

// The window's mode at once; the surface once a window manager has answered
// the change.
#define VERIFY_MODE(rig, fullScreen)                                                                         \
    do {                                                                                                     \
        QCOMPARE((rig).window->isFullScreenMode(), fullScreen);                                              \
        const QString wrongPairs = pairMismatch(*(rig).window, fullScreen);                                  \
        QVERIFY2(wrongPairs.isEmpty(), qPrintable(QStringLiteral("wrong buttons: ") + wrongPairs));          \
        VlcVideoWidget* modeVideo = (rig).window->form()->videoWidget;                                       \
        QTRY_VERIFY_WITH_TIMEOUT(!modeVideo->isFullscreenChanging(), 20000);                                 \
        if (fullScreen) {                                                                                    \
            QVERIFY(modeVideo->isWindow());                                                                  \
            QVERIFY(modeVideo->isFullScreen());                                                              \
        } else {                                                                                             \
            QVERIFY(!modeVideo->isWindow());                                                                 \
            QCOMPARE(modeVideo->parentWidget(), (rig).window->form()->frmVideoPlayer);                       \
            QVERIFY((rig).window->controlPanel()->isHidden());                                               \
        }                                                                                                    \
    } while (false)

// The video on screen.
QRect videoOnScreen(const MainWindow& window)
{
    // Mapped to the screen, so the result holds both for the video inside the window and for the
    // video as a window of its own.
    const QWidget* video = window.form()->videoWidget;
    return QRect(video->mapToGlobal(QPoint(0, 0)), video->size());
}

} // namespace

// Each test that needs the player builds its own rig with playInWindow(), so no window state
// passes from one to the next. Entering through enterFullScreen() waits for the surface;
// VERIFY_MODE then compares mode, buttons and surface. What is set for the whole process, the
// screen area, the clock and the override cursor, is put back in cleanup().
class TestFullScreen : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void enterLeaveEnter_data();
    void enterLeaveEnter();
    void windowedLeaveHidesOnlyTheOverlay();
    void barAtTheBottomEdge_data();
    void barAtTheBottomEdge();
    void barStaysWhileTheCursorIsOnIt();
    void leaving_data();
    void leaving();

    void sizeCommands_data();
    void sizeCommands();
    void sizeCommandInFullScreen();
    void sizeWithoutVideo();
    void screenArea();

    void contextMenu();

    void snapshotFiles_data();
    void snapshotFiles();
    void snapshotsInOneMillisecond();
    void snapshotFolderThatTakesNoFile_data();
    void snapshotFolderThatTakesNoFile();
    void snapshotButtonsAndFolder();

private:
    // A shown window playing a file with video, for a test function.
    bool playInWindow(MainWindowRig& rig, bool bVideo = true);
    bool enterFullScreen(MainWindowRig& rig);
};

// Runs after a test that failed halfway too, so the hooks are undone here and not at the end of
// each test.
void TestFullScreen::cleanup()
{
    // The provider set in sizeCommands() refers to local variables of that test, so it must not
    // stay set once the test has returned.
    ScreenArea::setProviderForTesting({});
    SnapshotFile::setClockForTesting({});
    // Qt keeps override cursors on a stack for the whole application, so one restore would undo
    // only the latest.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Builds the window, shows it and starts playback, and stops at the first step that fails; callers
// print rig.error() then. Rig options have to be set before this call, because the window is built
// in it.
bool TestFullScreen::playInWindow(MainWindowRig& rig, bool bVideo)
{
    if (!rig.build())
        return false;
    rig.window->resize(900, 640);
    rig.window->move(40, 30);
    rig.window->show();
    // Playback starts only when the window is on screen.
    if (!QTest::qWaitForWindowExposed(rig.window.get()))
        return false;
    // With bVideo false the medium has sound only and the player reports a video size of 0 by 0,
    // which sizeWithoutVideo() relies on.
    return rig.play(rig.mediaFile(QStringLiteral("a.mp4")), 60000, bVideo);
}

// Enters through the main play bar's button and waits until the video
// covers the screen.
bool TestFullScreen::enterFullScreen(MainWindowRig& rig)
{
    rig.window->form()->btnFullScreen->click();
    VlcVideoWidget* video = rig.window->form()->videoWidget;
    // The click only starts the change, and the window manager answers later. Tests that read the
    // video's position afterwards depend on it already covering the whole screen.
    return QTest::qWaitFor(
        [video] { return video->isVisible() && video->geometry() == video->screen()->geometry(); }, 10000);
}

void TestFullScreen::enterLeaveEnter_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("play bar buttons") << "buttons";
    QTest::newRow("restore on the control bar") << "bar";
    QTest::newRow("Video menu") << "action";
    QTest::newRow("engine's toggle") << "engine";
}

void TestFullScreen::enterLeaveEnter()
{
    QFETCH(QString, way);
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    TickCounter ticks(rig.window.get());
    Ui_MainWindow* ui = rig.window->form();
    Ui::FormControlPanel* bar = rig.window->controlPanel()->form();
    VERIFY_MODE(rig, false);

    // The menu entry and the engine's signal are toggles, so one call serves both directions. The
    // button ways need a button for each: "bar" enters through the main play bar and leaves
    // through the floating one.
    auto toggle = [&](bool bEnter) {
        if (way == QLatin1String("action"))
            ui->actionFull_Screen->trigger();
        else if (way == QLatin1String("engine"))
            emit rig.player->toggleFullscreen();
        else if (bEnter)
            ui->btnFullScreen->click();
        else if (way == QLatin1String("bar"))
            bar->btnRestore->click();
        else
            ui->btnRestore->click();
    };

    toggle(true);
    VERIFY_MODE(rig, true);
    // The bar's timer runs.
    QVERIFY(waitTicks(ticks, 3));
    // Holds each timer id seen since the counter was installed. The bar's timer is among them but
    // is not told apart, so none of these may tick once full screen is left.
    const QSet<int> fullScreenTimers = ticks.ids;
    QVERIFY(!fullScreenTimers.isEmpty());

    toggle(false);
    VERIFY_MODE(rig, false);
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Playing));
    // No tick comes once full screen is left. (A wait can only miss a tick
    // here, never invent one.)
    ticks.ids.clear();
    // Several of the bar's ticks would fall into this time if its timer still ran.
    QTest::qWait(400);
    QVERIFY2(!ticks.ids.intersects(fullScreenTimers), "the bar's timer still runs");

    // The second round shows that the timer stopped on leaving is started again.
    toggle(true);
    VERIFY_MODE(rig, true);
    QVERIFY(waitTicks(ticks, 3));
    toggle(false);
    VERIFY_MODE(rig, false);
}

void TestFullScreen::windowedLeaveHidesOnlyTheOverlay()
{
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    // Shown by hand, so that there is an overlay for the call below to hide.
    rig.window->adWidget()->show();
    const QRect before = rig.window->geometry();

    // Called without full screen being on, it has to leave the window's place and size and the
    // playback as they are.
    rig.window->OutFullScreen();
    QVERIFY(rig.window->adWidget()->isHidden());
    VERIFY_MODE(rig, false);
    QCOMPARE(rig.window->geometry(), before);
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Playing));
    // And full screen is still reached from there.
    QVERIFY(enterFullScreen(rig));
    VERIFY_MODE(rig, true);
    rig.window->OutFullScreen();
}

void TestFullScreen::barAtTheBottomEdge_data()
{
    QTest::addColumn<int>("rowFromBottom");
    QTest::addColumn<bool>("shown");
    // The rows on both sides of the limit are tested: offsets 0 to 4 make an edge zone of five
    // rows, and offset 5 is the first row outside it.
    QTest::newRow("lowest row") << 0 << true;
    QTest::newRow("fifth row from the bottom") << 4 << true;
    QTest::newRow("sixth row from the bottom") << 5 << false;
    QTest::newRow("middle of the video") << 500 << false;
}

void TestFullScreen::barAtTheBottomEdge()
{
    QFETCH(int, rowFromBottom);
    QFETCH(bool, shown);
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    TickCounter ticks(rig.window.get());
    QVERIFY(enterFullScreen(rig));
    FormControlPanel* panel = rig.window->controlPanel();
    const QRect video = videoOnScreen(*rig.window);

    // bottom() is the last row that still belongs to the video. For a video 1080 rows high from
    // the top of the screen that is 1079, so offset 4 is row 1075 and offset 5 is row 1074.
    QCursor::setPos(video.center().x(), video.bottom() - rowFromBottom);
    if (!shown) {
        // That nothing appears cannot be waited for, so the timer gets three chances to show the
        // bar before it is checked.
        QVERIFY(waitTicks(ticks, 3));
        QVERIFY(panel->isHidden());
        rig.window->OutFullScreen();
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);

    // Across the bottom of the video, at its own height, above the video.
    QCOMPARE(panel->geometry().left(), video.left());
    QCOMPARE(panel->geometry().width(), video.width());
    QCOMPARE(panel->geometry().bottom(), video.bottom());
    // The bar is stretched in width only.
    QCOMPARE(panel->height(), panel->sizeHint().height());
    QVERIFY(panel->isWindow());
    QVERIFY(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Window managers keep a transient window above its parent, which holds the bar over a video
    // that covers the screen.
    QCOMPARE(panel->windowHandle()->transientParent(), rig.window->form()->videoWidget->windowHandle());
    // What the screen shows there is the bar, not the black video.
    QImage shot;
    // The comma expression takes a new picture on each try, since the bar may be visible to Qt
    // before the screen shows it. Two rows are cut off at the top and two at the bottom.
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = panel->screen()
                    ->grabWindow(0, panel->x(), panel->y() + 2, panel->width(), panel->height() - 4)
                    .toImage(),
            litShare(shot) > 0.5),
        10000);

    rig.window->OutFullScreen();
    VERIFY_MODE(rig, false);
}

void TestFullScreen::barStaysWhileTheCursorIsOnIt()
{
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    TickCounter ticks(rig.window.get());
    QVERIFY(enterFullScreen(rig));
    FormControlPanel* panel = rig.window->controlPanel();
    const QRect video = videoOnScreen(*rig.window);

    // The lowest row near the left end: the whole width of the edge brings up the bar, not just
    // its middle.
    QCursor::setPos(video.left() + 10, video.bottom());
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
    // On the bar above the edge rows, and on its top row, it stays.
    QCursor::setPos(panel->geometry().center());
    QVERIFY(waitTicks(ticks, 3));
    QVERIFY(panel->isVisible());
    // top() still belongs to the bar, top() - 1 is the first row outside it; the two positions
    // test the limit from both sides.
    QCursor::setPos(panel->geometry().left() + 20, panel->geometry().top());
    QVERIFY(waitTicks(ticks, 3));
    QVERIFY(panel->isVisible());
    // One row above it, it goes, and stays gone.
    QCursor::setPos(panel->geometry().left() + 20, panel->geometry().top() - 1);
    QTRY_VERIFY_WITH_TIMEOUT(panel->isHidden(), 10000);
    // Three more ticks after it has gone show that the bar does not come back with the cursor in
    // the same place.
    QVERIFY(waitTicks(ticks, 3));
    QVERIFY(panel->isHidden());
    // Back at the edge it comes again.
    QCursor::setPos(video.right() - 10, video.bottom());
    QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
    rig.window->OutFullScreen();
    // Checked without a wait: leaving hides the bar itself and does not rely on another tick.
    QVERIFY(panel->isHidden());
}

void TestFullScreen::leaving_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Escape in the video") << "video escape";
    QTest::newRow("Escape on the window") << "window escape";
    QTest::newRow("Escape on the control bar") << "bar escape";
    QTest::newRow("Stop on the control bar") << "stop";
    QTest::newRow("the medium ends") << "end";
    QTest::newRow("Normal Size") << "size";
}

// However full screen ends, the same state has to follow: windowed mode, the overlay hidden, and
// playback going on except after Stop or the end of the medium.
void TestFullScreen::leaving()
{
    QFETCH(QString, way);
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    QVERIFY(enterFullScreen(rig));
    FormControlPanel* panel = rig.window->controlPanel();
    VlcVideoWidget* video = rig.window->form()->videoWidget;
    rig.window->adWidget()->show();

    if (way == QLatin1String("video escape")) {
        // In full screen the video is a window of its own, so the key goes to it directly.
        QTest::keyClick(video, Qt::Key_Escape);
    } else if (way == QLatin1String("window escape")) {
        // The window's own Escape, for when it has the keyboard.
        auto* escape = rig.window->findChild<QAction*>(QStringLiteral("actionLeaveFullScreen"));
        QVERIFY(escape);
        QCOMPARE(escape->shortcut(), QKeySequence(Qt::Key_Escape));
        // A shortcut works only while its action has been added to a widget. This is checked
        // because trigger() below would succeed without it.
        QVERIFY(rig.window->actions().contains(escape));
        escape->trigger();
    } else if (way == QLatin1String("bar escape")) {
        const QRect area = videoOnScreen(*rig.window);
        QCursor::setPos(area.center().x(), area.bottom());
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 10000);
        panel->activateWindow();
        // Activation is up to the window manager, so the key is sent only once the bar is the
        // active window.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), panel, 10000);
        QTest::keyClick(panel, Qt::Key_Escape);
    } else if (way == QLatin1String("stop")) {
        panel->form()->btnStop->click();
    } else if (way == QLatin1String("end")) {
        // Only the scripted engine changes its state here; the player takes it up later, which the
        // next line waits for.
        rig.fake->state = libvlc_Ended;
        QTRY_COMPARE_WITH_TIMEOUT(rig.player->state(), int(QVlcPlayer::PlayState_Stopped), 10000);
    } else {
        rig.window->form()->actionNormal_Size->trigger();
    }
    // VERIFY_MODE compares the mode at once, so a change that comes with a delay has to be waited
    // for first.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isFullScreenMode(), 10000);
    VERIFY_MODE(rig, false);
    QVERIFY(rig.window->adWidget()->isHidden());
    const bool stopped = way == QLatin1String("stop") || way == QLatin1String("end");
    QCOMPARE(
        rig.player->state(), int(stopped ? QVlcPlayer::PlayState_Stopped : QVlcPlayer::PlayState_Playing));
}

void TestFullScreen::sizeCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QRect>("available");
    // The video area the command leads to; empty: the window is held to the
    // available size.
    QTest::addColumn<QSize>("videoArea");

    const QRect large(0, 0, 1900, 1060);
    QTest::newRow("Normal Size") << "normal" << QSize(1280, 720) << large << QSize(1280, 720);
    // Twice 800 by 400 is 1600 by 800, which fits into 1900 by 1060 with room for the parts around
    // the video.
    QTest::newRow("Double Size") << "double" << QSize(800, 400) << large << QSize(1600, 800);
    // Doubling gives 2560 by 1440, more than the area in both directions.
    QTest::newRow("Double Size held to the screen") << "double" << QSize(1280, 720) << large << QSize();
    // The video at its own size is already larger than the area of 1000 by 700.
    QTest::newRow("Normal Size held to the screen")
        << "normal" << QSize(1280, 720) << QRect(0, 0, 1000, 700) << QSize();
    // The banner makes the window at least 960 wide; the height still
    // follows.
    QTest::newRow("Half Size, held to the window's minimum width")
        << "half" << QSize(1280, 720) << large << QSize(0, 360);
}

void TestFullScreen::sizeCommands()
{
    QFETCH(QString, command);
    QFETCH(QSize, video);
    QFETCH(QRect, available);
    QFETCH(QSize, videoArea);
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    // Set after playback has begun; the commands have to work with the size reported at the time
    // they are triggered.
    rig.fake->setVideoSize(video);
    ScreenArea::setProviderForTesting([&](const QWidget* window) {
        // The size commands ask about the window they size.
        return window == rig.window.get() ? available : QRect();
    });
    MainWindow* window = rig.window.get();
    const QPoint topLeft = window->geometry().topLeft();

    // Through the Video menu's entries.
    if (command == QLatin1String("normal"))
        window->form()->actionNormal_Size->trigger();
    else if (command == QLatin1String("double"))
        window->form()->actionDouble_Size->trigger();
    else
        window->form()->actionHalf_Size->trigger();

    // The commands resize the window without moving it.
    QCOMPARE(window->geometry().topLeft(), topLeft);
    VlcVideoWidget* area = window->form()->videoWidget;
    // QSize() is invalid and marks the rows held to the screen, whereas QSize(0, 360) is valid.
    // Its width of 0 says that the window's minimum decides the width and only the height follows
    // the video, 720 / 2 = 360.
    if (!videoArea.isValid()) {
        QCOMPARE(window->size(), available.size());
    } else if (videoArea.width() == 0) {
        QCOMPARE(window->width(), window->minimumWidth());
        QTRY_COMPARE_WITH_TIMEOUT(area->height(), videoArea.height(), 10000);
    } else {
        // The window has its new size at once, but the layout may pass it on to the video later,
        // hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(area->size(), videoArea, 10000);
    }
}

void TestFullScreen::sizeCommandInFullScreen()
{
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    ScreenArea::setProviderForTesting([](const QWidget*) { return QRect(0, 0, 1900, 1060); });
    rig.fake->setVideoSize(QSize(1280, 720));
    QVERIFY(enterFullScreen(rig));
    MainWindow* window = rig.window.get();
    // Noted in full screen: the main window keeps its place while the video covers the screen, and
    // the command must not move it.
    const QPoint topLeft = window->geometry().topLeft();

    // The video is measured back in the window, not across the screen.
    window->form()->actionNormal_Size->trigger();
    VERIFY_MODE(rig, false);
    QCOMPARE(window->geometry().topLeft(), topLeft);
    // The same size as from the windowed state; measuring around a video that covers the screen
    // would give a different one.
    QTRY_COMPARE_WITH_TIMEOUT(window->form()->videoWidget->size(), QSize(1280, 720), 10000);

    QVERIFY(enterFullScreen(rig));
    window->form()->actionFit_to_Screen->trigger();
    VERIFY_MODE(rig, false);
    // Under a window manager's caption (this window has its frame from
    // there), the frame stays on the area too.
    const int frameTop = window->geometry().top() - window->frameGeometry().top();
    // With a caption 30 rows high the window itself starts at row 30 and is 1060 - 30 = 1030 high,
    // so caption and window together fill the area exactly.
    QCOMPARE(window->geometry(), QRect(0, frameTop, 1900, 1060 - frameTop));
}

void TestFullScreen::sizeWithoutVideo()
{
    // Sound only: no video size, so only the room around the video is left,
    // and the window's own minimum decides.
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig, false), qPrintable(rig.error()));
    QCOMPARE(rig.player->videoSize(), QSize(0, 0));
    ScreenArea::setProviderForTesting([](const QWidget*) { return QRect(0, 0, 1900, 1060); });
    MainWindow* window = rig.window.get();
    // What the window needs besides the video. With a video of 0 by 0 this is the whole size that
    // Normal Size asks for.
    const QSize room = window->size() - window->form()->videoWidget->size();

    window->onActionNormalSize();
    // expandedTo() takes the larger value for each direction on its own: a room of 20 by 400 and a
    // minimum of 960 by 300 would give 960 by 400.
    QCOMPARE(window->size(), room.expandedTo(window->minimumSize()));
    QCOMPARE(window->width(), window->minimumWidth());
}

void TestFullScreen::screenArea()
{
    // Without a test's area, the screen's own work area; a window off every
    // screen still gets one.
    QWidget window;
    window.resize(300, 200);
    window.move(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(!screen.isEmpty());
    QCOMPARE(ScreenArea::availableFor(&window), screen);
    // A child widget gets the area of the screen its window is on. The window owns the child and
    // deletes it.
    auto* child = new QWidget(&window);
    QCOMPARE(ScreenArea::availableFor(child), screen);
    // With no screen under the window the primary screen's area is the answer, as it is for no
    // window at all.
    window.move(-5000, -5000);
    QCOMPARE(ScreenArea::availableFor(&window), screen);
    QCOMPARE(ScreenArea::availableFor(nullptr), screen);
}

void TestFullScreen::contextMenu()
{
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    MainWindow* window = rig.window.get();
    Ui_MainWindow* ui = window->form();

    // A request to hide shows nothing and builds nothing.
    emit rig.player->popupContextMenu(false);
    // The menu is created on demand, so until the first request to show it the window has no child
    // of that name.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!window->findChild<QMenu*>(QStringLiteral("menuContext")));

    // The second run shows that opening again leaves one context menu behind and not one more each
    // time.
    for (int run = 0; run < 2; ++run) {
        // Opening the menu rebuilds the chapter list as the Controls menu
        // does, so nothing left from before stays in it.
        QAction* stale = ui->menuCharter->addAction(QStringLiteral("stale"));
        // The catcher has to exist before the signal is sent, because the emit returns only when
        // the menu has been closed.
        PopupCatcher catcher;
        QCursor::setPos(window->mapToGlobal(QPoint(200, 150)));
        emit rig.player->popupContextMenu(true);
        QCOMPARE(catcher.menus.size(), 1);
        QMenu* menu = catcher.menus.first();
        QCOMPARE(menu->parent(), window);
        // Opened where the cursor is.
        QVERIFY(menu->geometry().contains(QCursor::pos()));
        // Five actions, a separator and the two submenus.
        QCOMPARE(catcher.entries.size(), 8);
        const QList<QAction*> expected = { ui->actionNavigationPanel, ui->actionPlay, ui->actionPause,
            ui->actionStop, ui->actionFull_Screen };
        QCOMPARE(catcher.entries.mid(0, 5), expected);
        QVERIFY(catcher.entries.at(5)->isSeparator());
        // The Controls menu's own title and chapter menus.
        QCOMPARE(catcher.entries.at(6), ui->menuTitle->menuAction());
        QCOMPARE(catcher.entries.at(7), ui->menuCharter->menuAction());
        // The same menu action sits in both menus, and opening the context menu must not take it
        // out of the Controls menu.
        QVERIFY(ui->menuControls->actions().contains(ui->menuCharter->menuAction()));
        QCOMPARE(window->findChildren<QMenu*>(QStringLiteral("menuContext")).size(), 1);
        // The pointer is only compared, not followed, since the rebuild may have deleted the
        // action.
        QVERIFY(!ui->menuCharter->actions().contains(stale));
    }

    // The entry acts through the window's own wiring.
    VERIFY_MODE(rig, false);
    ui->actionFull_Screen->trigger();
    QVERIFY(rig.window->isFullScreenMode());
    rig.window->OutFullScreen();
}

void TestFullScreen::snapshotFiles_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("PNG") << "PNG"
                         << ".PNG" << QByteArray("png");
    QTest::newRow("BMP") << "BMP"
                         << ".BMP" << QByteArray("bmp");
    // The null string marks the row in which no format is stored; the test then leaves the setting
    // alone.
    QTest::newRow("stored as the default") << QString() << ".JPEG" << QByteArray("jpeg");
    // A stored value that is no known format gives JPEG too and does not find its way into the
    // file name.
    QTest::newRow("a path is no format") << "../../x"
                                         << ".JPEG" << QByteArray("jpeg");
}

void TestFullScreen::snapshotFiles()
{
    QFETCH(QString, stored);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, content);
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    UxSettings::instance()->setSnapshotDir(folder.path());
    // isNull() and not isEmpty(): only the row without a stored value is to skip this.
    if (!stored.isNull())
        UxSettings::instance()->setSnapshotFormat(stored);
    SnapshotFile::setClockForTesting([] { return kWhen; });

    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The player's signal is sent with a picture of the test's own, so no decoder is involved. The
    // file has been written when the emit returns.
    emit rig.player->snapshotTaken(picture);

    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    // Compares the whole folder, so an extra file would fail the test as well.
    QCOMPARE(files, QStringList { kStem + suffix });
    QImageReader reader(folder.filePath(files.first()));
    // By default the reader tries the format named by the suffix first. Deciding by content shows
    // what was really written under that name.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), content);
    QCOMPARE(reader.size(), picture.size());
}

void TestFullScreen::snapshotsInOneMillisecond()
{
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    UxSettings::instance()->setSnapshotDir(folder.path());
    // PNG loses nothing, so the colours below can be compared exactly.
    UxSettings::instance()->setSnapshotFormat(QStringLiteral("PNG"));
    // The clock stands still, so both pictures get the same stem and the second has to step aside
    // to "_1".
    SnapshotFile::setClockForTesting([] { return kWhen; });

    QImage first(16, 16, QImage::Format_RGB32);
    first.fill(Qt::red);
    QImage second(16, 16, QImage::Format_RGB32);
    second.fill(Qt::blue);
    emit rig.player->snapshotTaken(first);
    emit rig.player->snapshotTaken(second);
    // The entries come sorted by name, and "." sorts before "_".
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
        QStringList({ kStem + QStringLiteral(".PNG"), kStem + QStringLiteral("_1.PNG") }));
    // The two colours show that the first file was not overwritten and that the pictures were not
    // swapped.
    QCOMPARE(QImage(folder.filePath(kStem + QStringLiteral(".PNG"))).pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(QImage(folder.filePath(kStem + QStringLiteral("_1.PNG"))).pixelColor(1, 1), QColor(Qt::blue));
}

void TestFullScreen::snapshotFolderThatTakesNoFile_data()
{
    QTest::addColumn<QString>("language");
    // A piece of the translated message, enough to show that it came in the window's language.
    QTest::addColumn<QString>("word");
    QTest::newRow("English") << "en"
                             << "could not be saved";
    QTest::newRow("German") << "de"
                            << "konnte nicht";
}

void TestFullScreen::snapshotFolderThatTakesNoFile()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    MainWindowRig rig;
    // Set before playInWindow(), which builds the window.
    rig.options().language = language;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QFile plain(root.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A folder that cannot be made: below a plain file (root may write into
    // read-only folders).
    const QString folder = root.filePath(QStringLiteral("plain.txt/<b>Snaps & Co</b>"));
    // The name holds a tag and an ampersand on purpose: both would change or vanish if the message
    // took the name for markup.
    UxSettings::instance()->setSnapshotDir(folder);
    UxSettings::instance()->setSnapshotFormat(QStringLiteral("PNG"));
    QVERIFY(enterFullScreen(rig));

    QString text;
    QWidget* parent = nullptr;
    // The message box runs inside the emit below, so the driver that closes it has to be waiting
    // already.
    VtModalDriver driver([&](QWidget* dialog) {
        if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("labelinfo")))
            text = label->text();
        parent = dialog->parentWidget();
        if (auto* box = qobject_cast<UxMessageBox*>(dialog)) {
            if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok))
                ok->click();
        }
    });
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    emit rig.player->snapshotTaken(picture);
    QVERIFY(driver.answered());
    QVERIFY(!driver.timedOut());
    // The message names the folder as it is written.
    QTextDocument document;
    // Reading the message as HTML and taking its plain text gives back what the user sees. The
    // folder's name comes out whole only if it was escaped when the message was put together.
    document.setHtml(text);
    QVERIFY2(document.toPlainText().contains(QDir::toNativeSeparators(folder)), qPrintable(text));
    QVERIFY2(document.toPlainText().contains(word), qPrintable(text));
    // Over the player's window, not in the middle of the screen.
    QCOMPARE(parent, rig.window->window());

    // Nothing else changed: still full screen, still playing, nothing
    // written, and the next snapshot into a good folder is saved.
    VERIFY_MODE(rig, true);
    QCOMPARE(rig.player->state(), int(QVlcPlayer::PlayState_Playing));
    // The plain file is still the only entry, so no folder was made next to it.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("plain.txt") });
    // This folder does not exist yet; saving has to create it.
    UxSettings::instance()->setSnapshotDir(root.filePath(QStringLiteral("good")));
    emit rig.player->snapshotTaken(picture);
    QCOMPARE(QDir(root.filePath(QStringLiteral("good"))).entryList(QDir::Files).size(), 1);
    rig.window->OutFullScreen();
}

void TestFullScreen::snapshotButtonsAndFolder()
{
    MainWindowRig rig;
    QVERIFY2(playInWindow(rig), qPrintable(rig.error()));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Not created here: the first snapshot has to make the folder.
    const QString snaps = folder.filePath(QStringLiteral("snaps"));
    UxSettings::instance()->setSnapshotDir(snaps);

    // Both play bars' snapshot buttons ask the engine for a picture.
    rig.fake->snapshotResult = 0;
    // The spy counts the pictures that come back, which shows that each click went through the
    // engine.
    QSignalSpy taken(rig.player, &QVlcPlayer::snapshotTaken);
    rig.window->form()->btnSnapshot->click();
    rig.window->controlPanel()->form()->btnSnapshot->click();
    QCOMPARE(taken.size(), 2);
    // The real clock runs in this test. Should both clicks fall into one millisecond, the "_1"
    // name still gives two files.
    QCOMPARE(QDir(snaps).entryList(QDir::Files).size(), 2);

    // Both folder buttons open the snapshot folder, which exists by then.
    UrlCatcher catcher;
    rig.window->form()->btnSnapFolOpen->click();
    rig.window->controlPanel()->form()->btnSnapFolOpen->click();
    // Both buttons have to name the same folder, as a local file URL.
    QCOMPARE(catcher.urls, QList<QUrl>({ QUrl::fromLocalFile(snaps), QUrl::fromLocalFile(snaps) }));
    QVERIFY(QFileInfo(snaps).isDir());
}

QTEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
