// The two main-window variants: the wrapper around an existing QMainWindow
// (its content, flags, title, icon, closing, the facade's record of it, the
// media notices) and the main window with a native frame; and screenshots of
// a wrapped player-like window with its menus in both shipped skins.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "framework.h"
#include "mainwindowtestkit.h"
#include "platform/uxmediamonitor.h"
#include "uxmainwindow.h"
#include "uxnativemainwindow.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "uxwinmenubarex.h"
#include "uxwintitlebar.h"
#include "uxwintitlebarex.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

using namespace MainWindowTestKit;

namespace {

// A content window that may refuse to close.
class RefusingContent : public QMainWindow
{
public:
    // Read at each close event, so a test can refuse one close and allow the next on the same
    // window.
    bool bRefuse = false;
    // Counts refused and accepted requests alike, so a test can tell both that the content was
    // asked and that it was asked once per attempt.
    int nCloseRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++nCloseRequests;
        // An ignored close event makes QWidget::close() return false and leaves the widget
        // visible, which is what a refusing content needs.
        event->setAccepted(!bRefuse);
    }
};

// A native main window with its standard menus, as a product makes it.
class NativeWindow : public UxNativeMainWindow
{
public:
    explicit NativeWindow(Qt::WindowFlags flags = Qt::WindowFlags())
        : UxNativeMainWindow(nullptr, flags)
    {
        // Done in the constructor, so the menus can be checked before the window is shown.
        appendStandardMenus(menuBar());
    }
};

bool writeFile(const QString& strPath, const QByteArray& content)
{
    // QFile::open() does not create missing folders. Repeating mkpath() on an existing folder
    // succeeds, and a folder that could not be made shows up as a failed open below.
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    // Truncate matters when a shorter table replaces a longer one: without it the old tail would
    // remain and still name an unmounted drive. A short write counts as failure too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A machine with one optical drive (sr0) and a USB stick (sdb), described as
// the media monitor reads it.
class FakeDrives
{
public:
    FakeDrives()
    {
        // The three paths must be set before setState() runs at the end, because it writes through
        // two of them. The dev folder is made but stays empty.
        m_sources.strMountInfo = m_dir.path() + QStringLiteral("/mountinfo");
        m_sources.strBlockDir = m_dir.path() + QStringLiteral("/sys/block");
        m_sources.strDevDir = m_dir.path() + QStringLiteral("/dev");
        QDir().mkpath(m_sources.strDevDir);
        setState(false, false);
    }

    const UxMediaMonitor::Sources& sources() const { return m_sources; }

    // Describes the whole machine anew, not a change to it: each call rewrites both files. Tests
    // call rescan() on the monitor afterwards to have it read the new state.
    bool setState(bool bDisc, bool bStick)
    {
        // The kernel gives a block device's size in 512-byte sectors, so 4096 means a 2 MiB disc
        // and 0 an empty drive.
        bool ok = writeFile(m_sources.strBlockDir + QStringLiteral("/sr0/size"), bDisc ? "4096\n" : "0\n");
        // The root file system stays in the table in every state, so a machine without disc and
        // stick still has a valid mount table.
        QByteArray table = "1 0 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
        // The disc shows in two places that must agree: the size of sr0 above and this read-only
        // mount whose source is /dev/sr0.
        if (bDisc)
            table += "40 1 11:0 / /media/user/MOVIE ro,nosuid,nodev shared:20 - udf /dev/sr0 ro\n";
        // The stick gets a mount line but no size file under the block folder, so the sr0 size
        // stays as it was when just the stick changes.
        if (bStick)
            table += "41 1 8:17 / /media/user/STICK rw - vfat /dev/sdb1 rw\n";
        // If the size file could not be written, the && leaves the mount table in its earlier
        // state and the call returns false; callers wrap it in QVERIFY.
        return ok && writeFile(m_sources.strMountInfo, table);
    }

private:
    // Deletes the folder with everything in it when the object goes, so the written files need no
    // cleanup of their own.
    QTemporaryDir m_dir;
    UxMediaMonitor::Sources m_sources;
};

// A content window like a player's: menus of its own, a picture area, a list
// and a status line.
QMainWindow* makePlayerContent()
{
    // Made without a parent, so the caller owns it until setContentWindow() puts it below the
    // wrapper window.
    auto* content = new QMainWindow();
    content->setObjectName(QStringLiteral("PlayerForm"));
    QMenuBar* bar = content->menuBar();
    auto* file = new QMenu(QStringLiteral("&File"), bar);
    // File and Tools carry the object names that the standard menus have in contentOnce(); Play
    // has none, and menusOf() would list it as an empty string.
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(QStringLiteral("&Open File..."));
    file->addAction(QStringLiteral("Open &Disc..."));
    file->addSeparator();
    file->addAction(QStringLiteral("&Recent Files"));
    bar->addMenu(file);
    auto* play = new QMenu(QStringLiteral("&Play"), bar);
    play->addAction(QStringLiteral("&Play/Pause"));
    play->addAction(QStringLiteral("&Stop"));
    bar->addMenu(play);
    auto* tools = new QMenu(QStringLiteral("&Tools"), bar);
    tools->setObjectName(QStringLiteral("menuTools"));
    tools->addAction(QStringLiteral("&Preferences..."));
    bar->addMenu(tools);

    auto* central = new QWidget(content);
    auto* layout = new QHBoxLayout(central);
    auto* picture = new QLabel(QStringLiteral("No medium open"), central);
    picture->setObjectName(QStringLiteral("lblPicture"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumSize(420, 260);
    // A widget's own style sheet wins over the application's, so the picture area looks the same
    // in both skins.
    picture->setStyleSheet(QStringLiteral("QLabel { background: #101114; color: #9aa0a8; }"));
    // The stretch factors 3 and 1 give the picture three quarters of the spare width, on top of
    // its minimum of 420 x 260.
    layout->addWidget(picture, 3);
    auto* side = new QTextBrowser(central);
    side->setObjectName(QStringLiteral("txtRecent"));
    // A click on the link must not make the browser load it in place of the list. The text itself
    // is set in screenshots(), once the window is shown.
    side->setOpenLinks(false);
    layout->addWidget(side, 1);
    content->setCentralWidget(central);
    content->statusBar()->showMessage(QStringLiteral("Ready"));
    return content;
}

} // namespace

// Qt Test runs the slots in the order declared, in one process, so settings, product description
// and skin are shared between them. Each test keeps its windows local: facadeRecord() relies on
// the earlier ones being gone.
class TestUxMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void contentOnce();
    void flagsFromTheContent_data();
    void flagsFromTheContent();
    void contentWithoutMenus();
    void titleAndIconFollowTheContent();
    void closingAsksTheContent();
    void facadeRecord();
    void mediaNotices();
    void nativeMainWindow();
    void screenshots_data();
    void screenshots();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestUxMainWindow::initTestCase()
{
    // Set up before any test makes a window or touches the settings. A failed check here makes Qt
    // Test skip all test functions, so none runs outside the sandbox.
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::framework());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

// Qt Test calls this before each data row as well as before each plain test, so the second
// screenshot row also starts without a stored geometry.
void TestUxMainWindow::init()
{
    // Every window starts centred, not where the last test left one.
    UxSettings::instance()->setApplicationParam(QStringLiteral("Application/geometry"), QVariant());
}

void TestUxMainWindow::cleanupTestCase() { m_sandbox.reset(); }

void TestUxMainWindow::contentOnce()
{
    UxMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("uxMainWindow"));
    // 0xE801 is Qt::Window (0x1), frameless (0x800), system menu (0x2000), minimise (0x4000) and
    // maximise (0x8000). The close hint, 0x08000000, is not in it until a content brings it.
    QCOMPARE(int(window.windowFlags()), 0xE801);
    QVERIFY(!window.property("windowFlags").isValid());
    // A refused null does not use up the one chance to set a content: the call with a real window
    // below still succeeds.
    QVERIFY(!window.setContentWindow(nullptr, true));
    // Before any content there is no caption to forward to.
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    QVERIFY(!window.menuBtnSetMenu(&menu));
    // No result to compare: the call has to get through without a caption.
    window.setLargeIcon(UxResourceMgr::applicationLargeIconPath());

    auto* content = new QMainWindow();
    QVERIFY(window.setContentWindow(content, true));
    QCOMPARE(window.contentWindow(), content);
    // As a descendant the content is deleted along with the window, so this test has no delete for
    // it.
    QVERIFY(window.isAncestorOf(content));
    // The QMainWindow was created as a top-level window; had it kept that flag, it would open
    // beside the wrapper and not inside it.
    QVERIFY(!content->isWindow());
    // The content's menu bar is now the caption's.
    QMenuBar* bar = window.menuBar();
    QVERIFY(bar);
    QVERIFY(window.findChild<UxWinMenuBarEx*>()->isAncestorOf(bar));
    // This content brought no menus of its own, so all three come from setContentWindow() with its
    // second argument true; contentWithoutMenus() covers false.
    const QStringList menus = menusOf(bar);
    QCOMPARE(menus, QStringList({ "menuFile", "menuTools", "menuHelp" }));
    auto* other = new QMainWindow();
    // The refusal must leave content and menus as they were. The rejected window was not taken
    // over, so the test still owns it and deletes it.
    QVERIFY(!window.setContentWindow(other, true));
    QCOMPARE(window.contentWindow(), content);
    QCOMPARE(menusOf(window.menuBar()), menus);
    delete other;

    QVERIFY(window.prevSetContentWindow(content));
    // The two steps treat null differently: the one before refuses it, the one after accepts it.
    QVERIFY(!window.prevSetContentWindow(nullptr));
    QVERIFY(window.postSetContentWindow(nullptr));
    QVERIFY(window.menuBtnSetMenu(&menu));
}

void TestUxMainWindow::flagsFromTheContent_data()
{
    QTest::addColumn<int>("contentFlags");
    QTest::addColumn<bool>("minimize");
    QTest::addColumn<bool>("maximize");
    QTest::addColumn<bool>("close");
    // Qt gives a plain top-level window all four hints.
    QTest::newRow("plain window") << 0 << true << true << true;
    // CustomizeWindowHint stops Qt from adding its default hints, so the content has just the
    // buttons the row names.
    QTest::newRow("no hints") << int(Qt::Window | Qt::CustomizeWindowHint) << false << false << false;
    QTest::newRow("close only") << int(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
                                << false << false << true;
    QTest::newRow("minimize and close") << int(
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
                                        << true << false << true;
}

void TestUxMainWindow::flagsFromTheContent()
{
    QFETCH(int, contentFlags);
    QFETCH(bool, minimize);
    QFETCH(bool, maximize);
    QFETCH(bool, close);
    UxMainWindow window;
    auto* content = new QMainWindow(nullptr, Qt::WindowFlags(contentFlags));
    // Read back from the widget because Qt fills in hints for a plain 0, and read before the call
    // because becoming a child changes the content's flags.
    const int given = int(content->windowFlags());
    QVERIFY(window.setContentWindow(content, true));
    // The mask 0x0800E000 holds the close, maximise, minimise and system menu hints. Those bits
    // come from the content, the remaining 0x801 from the window's default. For minimise and
    // close: 0x08004000 | 0x801 = 0x08004801.
    const int expected = (given & 0x0800E000) | (0xE801 & ~0x0800E000);
    QCOMPARE(int(window.windowFlags()), expected);
    QCOMPARE(window.property("windowFlags").toInt(), expected);

    window.show();
    // isVisible() is false for a child of a hidden window, so the buttons can be judged only after
    // the window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* caption = window.findChild<UxWinTitleBar*>();
    QVERIFY(caption);
    QCOMPARE(caption->findChild<QToolButton*>(QStringLiteral("btnMinimize"))->isVisible(), minimize);
    QCOMPARE(caption->findChild<QToolButton*>(QStringLiteral("btnMaximize"))->isVisible(), maximize);
    QCOMPARE(caption->findChild<QToolButton*>(QStringLiteral("btnClose"))->isVisible(), close);
}

void TestUxMainWindow::contentWithoutMenus()
{
    UxMainWindow window;
    auto* content = new QLabel(QStringLiteral("not a main window"));
    QVERIFY(window.setContentWindow(content, false));
    // The second argument false leaves the standard menus unmade, so both getters answer null and
    // callers have to allow for that.
    QCOMPARE(window.menuFile(), nullptr);
    QCOMPARE(window.menuHelp(), nullptr);
    QVERIFY(window.isAncestorOf(content));
    auto* caption = window.findChild<UxWinTitleBarEx*>();
    QVERIFY(caption);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Checked after exposure, as before it each caption would count as hidden. Without menus the
    // extended caption stays away while the content shows.
    QVERIFY(!caption->isVisible());
    QVERIFY(content->isVisible());
}

void TestUxMainWindow::titleAndIconFollowTheContent()
{
    UxMainWindow window;
    // Attached before the content is set, so the title made during that call is counted as the
    // first signal.
    QSignalSpy titled(&window, &UxMainWindow::internalWindowTitleChanged);
    auto* content = new QMainWindow();
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // Set before the content goes in, to show that an existing icon is taken over; the blue one
    // later shows that changes are followed.
    content->setWindowIcon(QIcon(red));
    QVERIFY(window.setContentWindow(content, true));
    // The content has no title yet, so the product name stands in.
    QCOMPARE(window.windowTitle(), UxProductInfo::instance()->productName());
    QCOMPARE(titled.count(), 1);
    // The pixmap is one solid colour, so a single inner pixel is enough to tell which icon the
    // window holds.
    QCOMPARE(window.windowIcon().pixmap(16, 16).toImage().pixel(4, 4), QColor(Qt::red).rgb());

    // The content's title reaches both the window and its caption but does not raise the signal:
    // the count is 1 before this step and 2 only after updateWindowTitle().
    content->setWindowTitle(QStringLiteral("Concert.mp4 - Player"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Concert.mp4 - Player"));
    QCOMPARE(window.findChild<UxWinTitleBar*>()->title(), QStringLiteral("Concert.mp4 - Player"));
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    content->setWindowIcon(QIcon(blue));
    QCOMPARE(window.windowIcon().pixmap(16, 16).toImage().pixel(4, 4), QColor(Qt::blue).rgb());

    // Generates the title anew and so replaces the one taken from the content.
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), UxProductInfo::instance()->productName());
    QCOMPARE(titled.count(), 2);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the new count can be read on the next line without waiting.
    QApplication::sendEvent(&window, &change);
    QCOMPARE(titled.count(), 3);
}

void TestUxMainWindow::closingAsksTheContent()
{
    UxMainWindow window;
    auto* content = new RefusingContent();
    QVERIFY(window.setContentWindow(content, true));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    content->bRefuse = true;
    // The refusal travels back through the wrapper: close() returns false, and after a single
    // question both windows are still visible.
    QVERIFY(!window.close());
    QCOMPARE(content->nCloseRequests, 1);
    QVERIFY(window.isVisible());
    QVERIFY(content->isVisible());

    content->bRefuse = false;
    QVERIFY(window.close());
    QCOMPARE(content->nCloseRequests, 2);
    QVERIFY(!window.isVisible());

    // The created Exit entry closes through the same question.
    window.show();
    // Showing a parent does not bring back a child that was hidden by its own close, so the
    // content gets its own call.
    content->show();
    content->bRefuse = true;
    // Exit is the last File entry. Triggering it must raise the count from 2 to 3, one question
    // for one trigger.
    window.menuFile()->actions().constLast()->trigger();
    QVERIFY(window.isVisible());
    QCOMPARE(content->nCloseRequests, 3);
}

void TestUxMainWindow::facadeRecord()
{
    // Holds only if no earlier test left a main window alive.
    QCOMPARE(Framework::uxMainWindow(), nullptr);
    auto first = std::make_unique<UxMainWindow>();
    QCOMPARE(Framework::uxMainWindow(), first.get());
    auto second = std::make_unique<UxMainWindow>();
    QCOMPARE(Framework::uxMainWindow(), second.get());
    // An older window going leaves the newer one recorded.
    first.reset();
    // The destructor may clear the record only when it names the window being destroyed; clearing
    // it blindly would lose the second one here.
    QCOMPARE(Framework::uxMainWindow(), second.get());
    second.reset();
    QCOMPARE(Framework::uxMainWindow(), nullptr);
}

void TestUxMainWindow::mediaNotices()
{
    UxMainWindow window;
    QVERIFY(window.mediaMonitor());
    // A QPointer turns null when its object is destroyed, which lets the test see the old monitor
    // go after it was replaced.
    QPointer<UxMediaMonitor> systemMonitor = window.mediaMonitor();
    FakeDrives drives;
    auto* monitor = new UxMediaMonitor(drives.sources());
    // The window becomes the parent of the new monitor and so its owner; the test must not delete
    // it.
    window.setMediaMonitor(monitor);
    QCOMPARE(window.mediaMonitor(), monitor);
    QCOMPARE(monitor->parent(), &window);
    // Polled, so the old monitor may also be deleted from the event loop after the call has
    // returned.
    QTRY_VERIFY(!systemMonitor);

    QSignalSpy arrived(&window, &UxMainWindow::DeviecArriveal);
    QSignalSpy removed(&window, &UxMainWindow::DVDMoveComplete);
    QVERIFY(drives.setState(true, false));
    monitor->rescan();
    // At least one notice, not an exact number, while the removal below must be reported exactly
    // once.
    QTRY_VERIFY(arrived.count() >= 1);
    QCOMPARE(removed.count(), 0);

    // A USB stick coming and going is no disc leaving a drive.
    QVERIFY(drives.setState(true, true));
    monitor->rescan();
    // The stick goes while the disc stays, so a monitor that took any vanished mount for a disc
    // would raise the count here.
    QVERIFY(drives.setState(true, false));
    monitor->rescan();
    QCOMPARE(removed.count(), 0);

    QVERIFY(drives.setState(false, false));
    monitor->rescan();
    QTRY_COMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toUInt(), 1u);
}

void TestUxMainWindow::nativeMainWindow()
{
    NativeWindow window;
    QVERIFY(window.isWindow());
    QVERIFY(!window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The object name, the flags property and the background frame belong to the frameless
    // windows; the native variant has to do without all three.
    QCOMPARE(window.objectName(), QString());
    QVERIFY(!window.property("windowFlags").isValid());
    QVERIFY(!window.findChild<QFrame*>(QStringLiteral("uxBackgroundFrame")));
    QCOMPARE(menusOf(window.menuBar()), QStringList({ "menuFile", "menuTools", "menuHelp" }));
    QCOMPARE(window.menuFile()->title(), QStringLiteral("&File"));
    // Its title waits for a language change or the product's own call.
    QCOMPARE(window.windowTitle(), QString());
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&window, &change);
    QCOMPARE(window.windowTitle(), UxProductInfo::instance()->productName());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.loadDefaultWindowPos(0, 0));
    // Writes the geometry setting, which init() clears before the next test.
    QVERIFY(window.saveWindowPos());
    window.setMainWindowInteractionEnabled(false);
    QVERIFY(!window.menuFile()->actions().constLast()->isEnabled());
}

void TestUxMainWindow::screenshots_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("default") << "default";
    QTest::newRow("silver") << "silver";
}

void TestUxMainWindow::screenshots()
{
    QFETCH(QString, skin);
    // Chosen before the window exists, so it is built and polished with this skin. The choice is
    // global and outlasts the test.
    UxResourceMgr::instance()->setCurrentSkin(skin);
    QApplication::setWindowIcon(QIcon(UxResourceMgr::applicationIconPath()));
    UxMainWindow window;
    QMainWindow* content = makePlayerContent();
    QVERIFY(window.setContentWindow(content, true));
    window.setLargeIcon(UxResourceMgr::applicationLargeIconPath());
    window.loadDefaultWindowPos(760, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // HTML takes the link colour when it is read: after the skin has given
    // the window its colour.
    content->findChild<QTextBrowser*>(QStringLiteral("txtRecent"))
        ->setHtml(QStringLiteral("<p><b>Recent</b></p><p>Holiday 2025.mkv<br/>Concert.mp4</p>"
                                 "<p><a href=\"https://www.tesmor.invalid/\">Visit the home page</a></p>"));
    // Gives layout and painting time to reach the screen, since the shot is taken from there and
    // not from the widget.
    QTest::qWait(200);
    // A zoom of 1.25 gives 120. With skin and dpi in the name, as in silver_dpi120.png, rows and
    // runs at other factors do not overwrite each other.
    const int dpi = qRound(UxResourceMgr::getZoomDPI() * 96);
    const QString suffix = QStringLiteral("%1_dpi%2.png").arg(skin).arg(dpi);

    QScreen* screen = window.screen();
    const QRect frame = window.frameGeometry();
    QImage shot = VtScreenshots::grab(frame, screen);
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(VtScreenshots::path(QStringLiteral("uxmainwindow_") + suffix)));

    // The Tools menu open on the Skin submenu, as the user sees it.
    QMenu* tools = window.menuTools();
    window.menuBar()->setActiveAction(tools->menuAction());
    QTRY_VERIFY(tools->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(tools));
    QMenu* skins = nullptr;
    // The submenu is found by its title, mnemonic included, so a changed text or translation makes
    // the check after the loop fail.
    for (QAction* action : tools->actions()) {
        if (action->menu() && action->menu()->title() == QLatin1String("S&kin"))
            skins = action->menu();
    }
    QVERIFY(skins);
    tools->setActiveAction(skins->menuAction());
    QTRY_VERIFY(skins->isVisible());
    QTest::qWait(200);
    // Popups are windows of their own and can reach past the frame, so the area is the rectangle
    // around all three.
    const QRect area = frame.united(skins->geometry()).united(tools->geometry());
    shot = VtScreenshots::grab(area, screen);
    QVERIFY(shot.save(VtScreenshots::path(QStringLiteral("uxmainwindow_menu_") + suffix)));
    // The submenu goes before its parent, and both before Help opens, so neither is left in the
    // next picture.
    skins->hide();
    tools->hide();

    // The Help menu with the product's entries.
    QMenu* help = window.menuHelp();
    window.menuBar()->setActiveAction(help->menuAction());
    QTRY_VERIFY(help->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTest::qWait(200);
    // Starts from the frame again and not from the earlier area, so the space the Skin submenu
    // took is left out.
    const QRect helpArea = frame.united(help->geometry());
    shot = VtScreenshots::grab(helpArea, screen);
    QVERIFY(shot.save(VtScreenshots::path(QStringLiteral("uxmainwindow_help_") + suffix)));
    help->hide();
}

QTEST_MAIN(TestUxMainWindow)
#include "tst_uxmainwindow.moc"
