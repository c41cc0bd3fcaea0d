// The main-window frame: its flags, the title and its hook, the frame and
// caption around a real QMainWindow form, the caption forwarding, the stored
// geometry at a screen factor of 1.25, maximising without a window manager,
// the interaction switch and the application's link colour. Runs on a real X
// display (without a window manager) at 120 dots per inch.
#include <QApplication>
#include <QDataStream>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "mainwindowtestkit.h"
#include "uxmainwindowframe_p.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "uxwidgetframe.h"
#include "uxwinmenubarex.h"
#include "uxwintitlebar.h"
#include "uxwintitlebarex.h"
#include "vtsandbox.h"

using namespace MainWindowTestKit;

// Builds a fresh TestMainWindow in nearly every test and checks what the frame code made of it.
// Its constructor makes the form, then appends the standard menus and puts the frame around it;
// with bCreateFrame false it stops before these two steps, so a test can look at the bare window
// or set a hook first. The geometry tests meet in one setting, Application/geometry, which
// saveWindowPos() writes, loadDefaultWindowPos() reads and init() clears before each row. Skin and
// application palette are shared by the whole process, and the link colour tests at the end change
// them for good.
class TestUxMainWindowBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void constructorFlags_data();
    void constructorFlags();
    void setWindowFlagsKeepsFrameless_data();
    void setWindowFlagsKeepsFrameless();
    void titleAndItsHook_data();
    void titleAndItsHook();
    void titleFollowsLanguage();
    void frameAroundTheForm();
    void plainCaptionForwardsNothing();
    void hiddenCaption();
    void captionForwarding();
    void minimumSizeAtTheFactor_data();
    void minimumSizeAtTheFactor();
    void centredRect_data();
    void centredRect();
    void storedGeometryComesBack();
    void unreadableGeometryCentres();
    void oversizedGeometryFitsTheWorkArea_data();
    void oversizedGeometryFitsTheWorkArea();
    void maximiseWithoutWindowManager();
    void interactionSwitch();
    void linkColourForEveryWidget();
    void linkColourFromTheSkin();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestUxMainWindowBase::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::framework());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // 120 dots per inch over the usual 96 gives 1.25. The sizes expected in
    // minimumSizeAtTheFactor() rest on this, and a failure here keeps QtTest from running the
    // tests at all.
    QCOMPARE(UxResourceMgr::getZoomDPI(), 1.25);
}

void TestUxMainWindowBase::init()
{
    // An invalid value clears the geometry an earlier test saved, which would otherwise place the
    // windows of the next one.
    UxSettings::instance()->setApplicationParam(QStringLiteral("Application/geometry"), QVariant());
}

void TestUxMainWindowBase::cleanupTestCase() { m_sandbox.reset(); }

void TestUxMainWindowBase::constructorFlags_data()
{
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("expected");
    // No flags at all selects a full set of defaults: window, frameless, system menu, minimise,
    // maximise and close, or 0x1 + 0x800 + 0x2000 + 0x4000 + 0x8000 + 0x08000000.
    QTest::newRow("default") << 0 << 0x0800E801;
    // Qt::Dialog is 0x3 and already includes the window bit, so just the frameless hint, 0x800, is
    // added.
    QTest::newRow("dialog") << int(Qt::Dialog) << 0x803;
    // A hint without a window type gets the type as well: 0x4000 + 0x800 + 0x1 = 0x4801.
    QTest::newRow("hints only") << int(Qt::WindowMinimizeButtonHint) << 0x4801;
    QTest::newRow("on top") << int(Qt::Window | Qt::WindowStaysOnTopHint) << 0x40801;
}

void TestUxMainWindowBase::constructorFlags()
{
    QFETCH(int, argument);
    QFETCH(int, expected);
    // With the last argument false no frame is made, so the flags are those the constructor alone
    // sets, and widgetFrame() is null.
    TestMainWindow window(Form(), Qt::WindowFlags(argument), false);
    QCOMPARE(int(window.windowFlags()), expected);
    QCOMPARE(window.property("windowFlags").toInt(), expected);
    QCOMPARE(window.objectName(), QStringLiteral("uxMainWindowBase"));
    QVERIFY(window.findChild<QFrame*>(QStringLiteral("uxBackgroundFrame")));
    QCOMPARE(window.widgetFrame(), nullptr);
}

void TestUxMainWindowBase::setWindowFlagsKeepsFrameless_data()
{
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("expected");
    // The window starts with the defaults, 0x0800E801, and ends with 0x801: the new flags replace
    // the old ones, and the frameless hint is the one thing put back.
    QTest::newRow("window") << int(Qt::Window) << 0x801;
    QTest::newRow("close only") << int(Qt::Window | Qt::WindowCloseButtonHint) << 0x08000801;
}

void TestUxMainWindowBase::setWindowFlagsKeepsFrameless()
{
    QFETCH(int, argument);
    QFETCH(int, expected);
    TestMainWindow window;
    QSignalSpy changed(&window, &UxMainWindowBase::windowFlagsChanged);
    window.setWindowFlags(Qt::WindowFlags(argument));
    QCOMPARE(int(window.windowFlags()), expected);
    QCOMPARE(window.property("windowFlags").toInt(), expected);
    QCOMPARE(changed.count(), 1);
    // The signal carries the flags as they ended up, not the argument: 0x801 where 0x1 was passed.
    QCOMPARE(changed.at(0).at(0).toInt(), expected);

    QSignalSpy changedEx(&window, &UxMainWindowBase::windowFlagsExChanged);
    window.setWindowFlagsEx(1);
    QCOMPARE(window.windowFlagsEx(), 1);
    QCOMPARE(changedEx.count(), 1);
}

void TestUxMainWindowBase::titleAndItsHook_data()
{
    QTest::addColumn<bool>("hooked");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("hookTitle");
    QTest::addColumn<QString>("expected");
    // QtTest calls a data function after initTestCase(), so the product description can be read
    // here.
    const QString product = UxProductInfo::instance()->productName();
    QTest::newRow("no hook") << false << false << QString() << product;
    // The hook writes a title but returns false, so what it wrote must be dropped.
    QTest::newRow("hook declines") << true << false << QStringLiteral("ignored") << product;
    QTest::newRow("hook title") << true << true << QStringLiteral("Movie - Player") << "Movie - Player";
    // A hook that returns true has the last word even with an empty title; the product name does
    // not step in.
    QTest::newRow("hook empty title") << true << true << QString() << QString();
}

void TestUxMainWindowBase::titleAndItsHook()
{
    QFETCH(bool, hooked);
    QFETCH(bool, answer);
    QFETCH(QString, hookTitle);
    QFETCH(QString, expected);
    // With an empty product name the first and the last row would expect the same, and the test
    // could not tell them apart.
    QVERIFY(!UxProductInfo::instance()->productName().isEmpty());

    // The frame is left out here so that the hook is in place before the title is made. The two
    // calls further down then repeat what the constructor would have done, in the same order.
    TestMainWindow window(Form(), Qt::WindowFlags(), false);
    if (hooked) {
        window.titleHook = [=](QString& title) {
            title = hookTitle;
            return answer;
        };
    }
    window.appendStandardMenus(window.menuBar);
    window.postCreateDerivedMainWindow(true, true, window.menuBar);
    QCOMPARE(window.windowTitle(), expected);
    auto* caption = window.titleBarEx()->titleBar();
    QCOMPARE(caption->title(), expected);
}

void TestUxMainWindowBase::titleFollowsLanguage()
{
    TestMainWindow window;
    QString hookTitle = QStringLiteral("first");
    // The variable is captured by reference, so giving it a new value changes the hook's answer
    // without setting the hook again.
    window.titleHook = [&hookTitle](QString& title) {
        title = hookTitle;
        return true;
    };
    // The window was finished before the hook was set, so its title has to be made anew.
    window.updateWindowTitle();
    QCOMPARE(window.windowTitle(), QStringLiteral("first"));
    hookTitle = QStringLiteral("second");
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the title can be checked without waiting.
    QApplication::sendEvent(&window, &change);
    QCOMPARE(window.windowTitle(), QStringLiteral("second"));
}

void TestUxMainWindowBase::frameAroundTheForm()
{
    Form form;
    form.hasFile = true;
    form.fileEntries = QStringList { QStringLiteral("Open") };
    TestMainWindow window(form);
    UxWidgetFrame* frame = window.widgetFrame();
    QVERIFY(frame);
    UxWinTitleBarEx* caption = window.titleBarEx();
    QVERIFY(caption);
    QCOMPARE(frame->titleBar(), caption);

    // The caption leads the client frame, the form follows it.
    auto* client = window.findChild<QFrame*>(QStringLiteral("uxMainWindowClient"));
    QVERIFY(client);
    auto* layout = qobject_cast<QVBoxLayout*>(client->layout());
    // The form was the first item of this layout until the frame came, so index 1 shows that the
    // caption was put in before it and not added at the end.
    QCOMPARE(layout->indexOf(caption), 0);
    QCOMPARE(layout->indexOf(window.content), 1);
    // The form's menu bar moved into the caption's strip, with the menus.
    QVERIFY(caption->menuBar()->isAncestorOf(window.menuBar));
    // The File menu is still a child of the form's bar: the bar moved as a whole, and its menus
    // were not made again.
    QCOMPARE(window.menuFile()->parent(), window.menuBar);
}

void TestUxMainWindowBase::plainCaptionForwardsNothing()
{
    TestMainWindow window(Form(), Qt::WindowFlags(), true, false);
    QVERIFY(window.widgetFrame());
    QVERIFY(qobject_cast<UxWinTitleBar*>(window.widgetFrame()->titleBar()));
    QCOMPARE(window.titleBarEx(), nullptr);
    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    // A caption of the plain kind takes no menu, and the caller learns this from the false.
    QVERIFY(!window.menuBtnSetMenu(&menu));
    window.setLargeIcon(UxResourceMgr::applicationLargeIconPath());
    QLabel widget;
    window.setUserMenuWidget(&widget);
    // The label was not taken over and still belongs to the test, which is why it can live on the
    // stack here.
    QCOMPARE(widget.parent(), nullptr);

    // Before the frame there is no caption either.
    TestMainWindow bare(Form(), Qt::WindowFlags(), false);
    QVERIFY(!bare.menuBtnSetMenu(&menu));
}

void TestUxMainWindowBase::hiddenCaption()
{
    TestMainWindow window(Form(), Qt::WindowFlags(), true, true, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A hidden caption is still made and can be reached; it is just kept out of the client frame's
    // layout, hence the index of -1.
    QVERIFY(window.titleBarEx());
    QVERIFY(!window.titleBarEx()->isVisible());
    auto* client = window.findChild<QFrame*>(QStringLiteral("uxMainWindowClient"));
    QCOMPARE(client->layout()->indexOf(window.titleBarEx()), -1);
    QVERIFY(window.content->isVisible());
    // A QMainWindow starts as a window of its own, so this shows that the layout has made it a
    // plain child.
    QVERIFY(!window.content->isWindow());
}

void TestUxMainWindowBase::captionForwarding()
{
    TestMainWindow window;
    // isVisible() is false for a child as long as its window is hidden, so the checks below need a
    // window that is shown.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    UxWinTitleBarEx* caption = window.titleBarEx();

    const QString icon = UxResourceMgr::applicationLargeIconPath();
    window.setLargeIcon(icon);
    QCOMPARE(caption->largeIcon(), icon);

    // Made on the heap because the caption takes it in: it becomes a child there and is deleted
    // with the window.
    auto* widget = new QLabel(QStringLiteral("user"));
    window.setUserMenuWidget(widget);
    QVERIFY(caption->menuBar()->isAncestorOf(widget));

    QMenu menu;
    menu.addAction(QStringLiteral("entry"));
    QVERIFY(window.menuBtnSetMenu(&menu));
    auto* button = caption->findChild<QWidget*>(QStringLiteral("btnMenu"));
    QVERIFY(button);
    QTRY_VERIFY(button->isVisible());

    window.setTitleBarVisible(false);
    QVERIFY(!caption->isVisible());
    // The menu bar sits inside the caption, so it disappears and comes back together with it.
    QVERIFY(!window.menuBar->isVisible());
    window.setTitleBarVisible(true);
    QVERIFY(caption->isVisible());
    QVERIFY(window.menuBar->isVisible());
}

void TestUxMainWindowBase::minimumSizeAtTheFactor_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("expected");
    // The minimum set before the call. One zero is enough to leave both sides alone: 800 x 0 does
    // not even change the width.
    const QSize untouched(321, 201);
    QTest::newRow("both zero") << 0 << 0 << untouched;
    QTest::newRow("height zero") << 800 << 0 << untouched;
    QTest::newRow("width zero") << 0 << 600 << untouched;
    // 800 x 1.25 = 1000 and 600 x 1.25 = 750.
    QTest::newRow("both set") << 800 << 600 << QSize(1000, 750);
    // 333 x 1.25 = 416.25 and 201 x 1.25 = 251.25, truncated.
    QTest::newRow("truncated") << 333 << 201 << QSize(416, 251);
}

void TestUxMainWindowBase::minimumSizeAtTheFactor()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, expected);
    TestMainWindow window;
    window.setMinimumSize(321, 201);
    QVERIFY(window.loadDefaultWindowPos(width, height));
    QCOMPARE(window.minimumSize(), expected);
}

void TestUxMainWindowBase::centredRect_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    // (0 + 1919) / 2 - 400 = 559, (0 + 1079) / 2 - 300 = 239.
    QTest::newRow("inside") << QRect(0, 0, 1920, 1080) << QSize(800, 600) << QRect(559, 239, 800, 600);
    // Half of an odd size is rounded down: 801 / 2 = 400 and 601 / 2 = 300, so the corner is that
    // of 800 x 600.
    QTest::newRow("odd size") << QRect(0, 0, 1920, 1080) << QSize(801, 601) << QRect(559, 239, 801, 601);
    // The screen's own offset counts: (1920 + 3199) / 2 - 200 = 2359, and (0 + 1023) / 2 - 150 =
    // 361.
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(400, 300)
                                   << QRect(2359, 361, 400, 300);
    // The size is cut to the screen before it is halved: 1023 / 2 - 1024 / 2 = 511 - 512 = -1.
    // Halving the uncut 1400 would give -189.
    QTest::newRow("wider than the screen")
        << QRect(0, 0, 1024, 768) << QSize(1400, 500) << QRect(-1, 133, 1024, 500);
    QTest::newRow("taller than the screen")
        << QRect(0, 0, 1024, 768) << QSize(500, 900) << QRect(261, -1, 500, 768);
}

void TestUxMainWindowBase::centredRect()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    QCOMPARE(UxMainWindowFrame::centredRect(screen, size), expected);
}

void TestUxMainWindowBase::storedGeometryComesBack()
{
    const QRect placed(130, 90, 700, 500);
    {
        TestMainWindow window;
        window.setGeometry(placed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The X server applies a geometry in its own time; saving earlier could store a place the
        // window has not reached.
        QTRY_COMPARE(window.geometry(), placed);
        QVERIFY(window.saveWindowPos());
    }
    const QByteArray stored
        = UxSettings::instance()->applicationParam(QStringLiteral("Application/geometry")).toByteArray();
    // Something was really stored, so the second window has more to go by than its defaults. The
    // first window is gone by now, and these bytes are all that links the two.
    QVERIFY(!stored.isEmpty());

    TestMainWindow again;
    QVERIFY(again.loadDefaultWindowPos(0, 0));
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QTRY_COMPARE(again.geometry(), placed);
}

void TestUxMainWindowBase::unreadableGeometryCentres()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const QByteArray& stored : { QByteArray(), QByteArrayLiteral("not a geometry") }) {
        UxSettings::instance()->setApplicationParam(QStringLiteral("Application/geometry"), stored);
        TestMainWindow window;
        // A start near the corner, so that a window left where it was cannot pass for a centred
        // one.
        window.move(3, 4);
        QVERIFY(window.loadDefaultWindowPos(0, 0));
        // The size is read after the call, so the expected place fits the size the window really
        // has. The centre is that of the whole screen, not of its work area.
        const QRect expected = UxMainWindowFrame::centredRect(screen, window.size());
        QCOMPARE(window.geometry(), expected);
        QVERIFY(window.x() > 3);
    }
}

namespace {
// A stored geometry as QWidget::saveGeometry writes it (version 3), here as a
// damaged or hand-edited settings file may hold it.
QByteArray storedGeometry(const QRect& rect, bool bMaximized)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // saveGeometry() writes in this stream version too; it fixes how the rectangles are encoded.
    out.setVersion(QDataStream::Qt_4_0);
    // The order is that of saveGeometry(): magic number, major and minor version, frame and normal
    // rectangle, screen number, the maximised and full-screen flags, screen width and, since
    // version 3, the current rectangle. The casts fix the width of each field: a flag written as
    // int would take four bytes instead of one and shift all that follows.
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rect << rect << qint32(0) << quint8(bMaximized)
        << quint8(0) << qint32(1920) << rect;
    return bytes;
}
} // namespace

void TestUxMainWindowBase::oversizedGeometryFitsTheWorkArea_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("23,200 x 23,200") << QRect(0, 0, 23200, 23200) << false;
    QTest::newRow("16,000 x 16,000, maximised") << QRect(40, 40, 16000, 16000) << true;
    // The size would fit the screen here, so it is the position alone that has to be corrected.
    QTest::newRow("far off the screen") << QRect(90000, -90000, 640, 480) << false;
    // The left edge of -5 keeps the right edge within int: -5 + 2147483647 - 1 = 2147483641. A
    // left edge above zero would overflow inside QRect.
    QTest::newRow("2^31 - 1 wide") << QRect(-5, 0, 2147483647, 300) << false;
}

void TestUxMainWindowBase::oversizedGeometryFitsTheWorkArea()
{
    QFETCH(QRect, stored);
    QFETCH(bool, maximized);
    UxSettings::instance()->setApplicationParam(
        QStringLiteral("Application/geometry"), storedGeometry(stored, maximized));
    TestMainWindow window;
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(window.loadDefaultWindowPos(0, 0));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Reads the geometry when called, so a failure message shows where the window ended up.
    const auto shown = [&window] {
        const QRect rect = window.geometry();
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    // A maximised start settles once the platform has maximised the window.
    QTRY_VERIFY2_WITH_TIMEOUT(work.contains(window.geometry()), qPrintable(shown()), 15000);
    // Back from maximised, the normal geometry is on the screen too.
    if (maximized) {
        QTRY_VERIFY(window.isMaximized());
        // The stored normal rectangle is 16,000 wide as well, so fitting the maximised window
        // alone would not be enough.
        window.showNormal();
        QTRY_VERIFY(!window.isMaximized());
        QVERIFY2(work.contains(window.geometry()), qPrintable(shown()));
    }
    // The skin's outline was painted at the size the window has.
    QVERIFY(!window.mask().isEmpty());
    // An outline made for the stored size would be up to 23,200 wide, far beyond the work area.
    QVERIFY(window.mask().boundingRect().width() <= work.width());
}

void TestUxMainWindowBase::maximiseWithoutWindowManager()
{
    TestMainWindow window;
    const QRect normal(60, 50, 640, 420);
    window.setGeometry(normal);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.geometry(), normal);

    // Each step waits until the X server has answered the last one, as a
    // user's clicks do.
    const QRect work = window.screen()->availableGeometry();
    window.showMaximized();
    QTRY_COMPARE(window.geometry(), work);
    QGuiApplication::sync();
    // Checked after the sync, so the state has to survive the events that the new geometry
    // brought.
    QVERIFY(window.isMaximized());
    window.showNormal();
    QTRY_COMPARE(window.geometry(), normal);
    QGuiApplication::sync();

    // A stored maximised geometry comes back maximised, and restores to
    // where it was.
    window.showMaximized();
    QTRY_COMPARE(window.geometry(), work);
    // Saved while maximised, so the stored bytes have to hold the normal rectangle beside the
    // state; the last comparison in this test depends on it.
    window.saveWindowPos();
    TestMainWindow again;
    again.loadDefaultWindowPos(0, 0);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QVERIFY(again.isMaximized());
    QTRY_COMPARE(again.geometry(), work);
    QGuiApplication::sync();
    again.showNormal();
    QTRY_COMPARE(again.geometry(), normal);
}

void TestUxMainWindowBase::interactionSwitch()
{
    TestMainWindow window;
    QVERIFY(window.enableMainWindowInteraction());
    // The entries are found by their place in the standard menus: Exit is last in File, About is
    // last in Help, and the support entry is the third of Help. This holds because the form adds
    // no entries of its own.
    QAction* exit = window.menuFile()->actions().constLast();
    const QList<QAction*> help = window.menuHelp()->actions();
    QAction* update = nullptr;
    for (QAction* action : help) {
        if (action->text() == QLatin1String("Up&date..."))
            update = action;
    }
    QVERIFY(update);
    QAction* about = help.constLast();
    QAction* support = help.at(2);

    window.setMainWindowInteractionEnabled(false);
    QVERIFY(!window.enableMainWindowInteraction());
    QVERIFY(!exit->isEnabled());
    QVERIFY(!update->isEnabled());
    QVERIFY(!about->isEnabled());
    // The switch reaches Exit, Update and About, while the support entry stays usable.
    QVERIFY(support->isEnabled());

    // The same value again changes nothing, not even an entry switched on
    // meanwhile by its owner.
    about->setEnabled(true);
    window.setMainWindowInteractionEnabled(false);
    QVERIFY(about->isEnabled());

    window.setMainWindowInteractionEnabled(true);
    QVERIFY(exit->isEnabled());
    QVERIFY(update->isEnabled());
    QVERIFY(about->isEnabled());
}

void TestUxMainWindowBase::linkColourForEveryWidget()
{
    TestMainWindow window;
    QVERIFY(!QColor().isValid());
    const QColor colour(0x12, 0x9a, 0x3c);
    window.setLinkDefaultColor(colour);
    QCOMPARE(window.LinkDefaultColor(), colour);
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        QCOMPARE(QApplication::palette().color(group, QPalette::Link), colour);
    // A widget made after the change gets the colour too, since it starts from the application's
    // palette.
    QLabel later;
    QCOMPARE(later.palette().color(QPalette::Link), colour);

    // Through the property, as a style sheet sets it.
    QVERIFY(window.setProperty("LinkDefaultColor", QColor(Qt::magenta)));
    // setProperty() returns true for a declared property only, so a dynamic one of the same name
    // would not pass the check above.
    QCOMPARE(QApplication::palette().color(QPalette::Link), QColor(Qt::magenta));
}

void TestUxMainWindowBase::linkColourFromTheSkin()
{
    // Each shipped skin gives the main window its link colour.
    for (const QString& skin : { QStringLiteral("silver"), QStringLiteral("default") }) {
        // The skin is set before the window is made, and ensurePolished() then applies the style
        // sheet without showing the window.
        UxResourceMgr::instance()->setCurrentSkin(skin);
        TestMainWindow window;
        window.ensurePolished();
        QVERIFY2(window.LinkDefaultColor().isValid(), qPrintable(skin));
        QCOMPARE(QApplication::palette().color(QPalette::Link), window.LinkDefaultColor());
    }
    // The default skin comes last in the loop, so this is its colour. It is still in the palette
    // although the window that set it has been destroyed.
    QVERIFY(QColor(QStringLiteral("#5aaef0")) == QApplication::palette().color(QPalette::Link));
}

QTEST_MAIN(TestUxMainWindowBase)
#include "tst_uxmainwindowbase.moc"
