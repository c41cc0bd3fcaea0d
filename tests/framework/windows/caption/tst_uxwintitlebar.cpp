/*
 * Tests the caption bar of the kit's windows from the outside: the buttons it shows, the values it
 * sets on them for the skin, the system menu, clicks on the icon, title, alignment and
 * translation. Flags and states go in through demo windows, and the result is read back from the
 * bar's children, found by object name, so renaming a child breaks the tests. Menus open in a
 * blocking loop, which is why a step that closes them is set up before the click that opens them.
 * State changes made by the platform are polled with a timeout.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "kitwindows.h"
#include "uxsystemcommand.h"
#include "uxsystemmenu.h"
#include "vtsandbox.h"

using namespace KitWindows;

namespace {

constexpr int kMin = Qt::WindowMinimizeButtonHint;
constexpr int kMax = Qt::WindowMaximizeButtonHint;
constexpr int kClose = Qt::WindowCloseButtonHint;
constexpr int kSysMenu = Qt::WindowSystemMenuHint;

QToolButton* button(QWidget* bar, const QString& name) { return bar->findChild<QToolButton*>(name); }

QString skinFlag(QWidget* bar, const QString& name)
{
    const QVariant value = button(bar, name)->property("ButtonSkinFlag");
    return value.isValid() ? value.toString() : QStringLiteral("<none>");
}

// "min,max,close" style list of the system buttons the bar shows.
QString shownButtons(QWidget* bar)
{
    // isHidden() asks whether the button itself was hidden, so the list is right even while the
    // window has not been shown; isVisible() would be false for each button then. The names lose
    // their first three letters, so btnMinimize becomes minimize. The order is that of the array,
    // not of the layout.
    QStringList shown;
    for (const char* name : { "btnMenu", "btnMinimize", "btnRestore", "btnMaximize", "btnClose" }) {
        if (!button(bar, QLatin1String(name))->isHidden())
            shown << QString(QLatin1String(name)).mid(3).toLower();
    }
    return shown.join(QLatin1Char(','));
}

QString skinFlags(QWidget* bar)
{
    QStringList flags;
    for (const char* name : { "btnMenu", "btnMinimize", "btnMaximize", "btnRestore", "btnClose" })
        flags << skinFlag(bar, QLatin1String(name));
    return flags.join(QLatin1Char('|'));
}

void sendMouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButton button)
{
    // The buttons value holds what is still pressed after the event, so it is empty for a release.
    // sendEvent() delivers before it returns, without the platform choosing the target, so the
    // effects can be checked on the next line.
    const Qt::MouseButtons buttons
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Closes the next menu that opens, once its modal loop runs.
void closeMenuWhenShown(QMenu* menu)
{
    // aboutToShow comes before the menu's loop starts, so closing there would be too early; the
    // zero timer puts the close into that loop. Without it a test would hang in the call that
    // opens the menu.
    QObject::connect(
        menu, &QMenu::aboutToShow, menu, [menu]() { QTimer::singleShot(0, menu, &QMenu::close); },
        Qt::UniqueConnection);
}

} // namespace

class TestUxWinTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void buttonsFollowTheFlags_data();
    void buttonsFollowTheFlags();
    void spaceStyleAndEmptyPopup_data();
    void spaceStyleAndEmptyPopup();
    void flagsChangedLater();
    void maximizingSwitchesMaximizeToRestore();
    void disabledCloseButton();
    void systemMenuRules_data();
    void systemMenuRules();
    void systemMenuNeedsItsHint();
    void systemMenuCommandsAreQueued();
    void moveAndSizeFromTheMenuWithoutWindowManager();
    void iconSingleClickOpensTheMenuLater();
    void iconDoubleClickClosesWithoutMenu();
    void hiddenIconTakesNoClicks();
    void menuButtonMenu();
    void titleFollowsTheWindow();
    void alignments();
    void languageChangeRetranslates();
    void translatedTexts();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestUxWinTitleBar::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>();
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

void TestUxWinTitleBar::cleanupTestCase() { m_sandbox.reset(); }

void TestUxWinTitleBar::buttonsFollowTheFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("skinFlags"); // menu|min|max|restore|close
    QTest::addColumn<QString>("single");

    // The values go by place in the row of buttons: 2 for the first, 0 in between, 1 for the last
    // and 3 for a button alone. Zero flags become the default with a close button, so close gets 3
    // here and the others an empty value.
    QTest::newRow("plain dialog") << 0 << "close"
                                  << "||||3"
                                  << "1";
    // 0x40003 is Qt::WindowStaysOnTopHint with Qt::Dialog: not zero, so no close button is added.
    // With no button to place, the skin values are not set at all. The last column is still 1, as
    // in the other row that has neither minimize nor maximize.
    QTest::newRow("no buttons") << 0x40003 << ""
                                << "<none>|<none>|<none>|<none>|<none>"
                                << "1";
    QTest::newRow("main window") << int(kSysMenu | kMin | kMax | kClose) << "minimize,maximize,close"
                                 << "|2|0|0|1"
                                 << "";
    // Maximize and restore share one place, so they get the same value even while hidden: 0 here,
    // as they lie between minimize and close.
    QTest::newRow("minimize and close") << int(kMin | kClose) << "minimize,close"
                                        << "|2|0|0|1"
                                        << "";
    QTest::newRow("maximize and close") << int(kMax | kClose) << "maximize,close"
                                        << "||2|2|1"
                                        << "";
    QTest::newRow("minimize and maximize") << int(kMin | kMax) << "minimize,maximize"
                                           << "|2|1|1|"
                                           << "";
    QTest::newRow("minimize only") << int(kMin) << "minimize"
                                   << "|3|||"
                                   << "";
    QTest::newRow("maximize only") << int(kMax) << "maximize"
                                   << "||3|3|"
                                   << "";
}

void TestUxWinTitleBar::buttonsFollowTheFlags()
{
    QFETCH(int, flags);
    QFETCH(QString, shown);
    QFETCH(QString, skinFlags);
    QFETCH(QString, single);

    DemoDialog dialog(nullptr, Qt::WindowFlags(flags));
    UxWinTitleBar* bar = dialog.titleBar();
    QVERIFY(bar);
    QCOMPARE(shownButtons(bar), shown);
    // The :: is needed because QFETCH declares a local variable skinFlags that hides the helper.
    QCOMPARE(::skinFlags(bar), skinFlags);
    QCOMPARE(button(bar, QStringLiteral("btnClose"))->property("singleButton").toString(), single);
    // The menu button waits for a menu.
    QVERIFY(button(bar, QStringLiteral("btnMenu"))->isHidden());
}

void TestUxWinTitleBar::spaceStyleAndEmptyPopup_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("space");
    QTest::addColumn<bool>("emptyPopup");
    QTest::addColumn<QString>("skinFlags");

    const int all = kSysMenu | kMin | kMax | kClose;
    // Popup mode alone, without a menu, makes the menu button count as the first in the row: it
    // takes 2, and minimize drops from 2 to 0.
    QTest::newRow("popup leads the row") << all << false << true << "2|0|0|0|1";
    QTest::newRow("popup, maximize last") << int(kMin | kMax) << false << true << "2|0|1|1|";
    QTest::newRow("popup, minimize last") << int(kMin) << false << true << "2|1|||";
    QTest::newRow("popup alone") << 0x40003 << false << true << "3||||";
    // In the space style the menu button is a group of its own and gets 3, while the others are
    // numbered as if it were not there.
    QTest::newRow("space style, popup apart") << all << true << true << "3|2|0|0|1";
    QTest::newRow("space style, no popup") << all << true << false << "|2|0|0|1";
    QTest::newRow("space style, close only") << int(kClose) << true << true << "3||||3";
}

void TestUxWinTitleBar::spaceStyleAndEmptyPopup()
{
    QFETCH(int, flags);
    QFETCH(bool, space);
    QFETCH(bool, emptyPopup);
    QFETCH(QString, skinFlags);

    DemoDialog dialog(nullptr, Qt::WindowFlags(flags));
    UxWinTitleBar* bar = dialog.titleBar();
    // setPopupMode() sends no signal, so the new values come with the setSysBtnSpaceStyle() call
    // below. Rows with space false set what the property already reads as, so returning early
    // there for an unchanged value would fail them.
    if (emptyPopup)
        button(bar, QStringLiteral("btnMenu"))->setPopupMode(QToolButton::MenuButtonPopup);
    dialog.setSysBtnSpaceStyle(space);
    QCOMPARE(dialog.property("SysBtnSpaceStyle").toBool(), space);
    // The bar places its buttons anew at once.
    QCOMPARE(::skinFlags(bar), skinFlags);
}

void TestUxWinTitleBar::flagsChangedLater()
{
    DemoDialog dialog;
    UxWinTitleBar* bar = dialog.titleBar();
    QCOMPARE(shownButtons(bar), QStringLiteral("close"));
    dialog.setWindowFlags(Qt::WindowFlags(kMin | kMax | kClose));
    QCOMPARE(shownButtons(bar), QStringLiteral("minimize,maximize,close"));
    QCOMPARE(::skinFlags(bar), QStringLiteral("|2|0|0|1"));
    QCOMPARE(button(bar, QStringLiteral("btnClose"))->property("singleButton").toString(), QString());
    // The setter adds no default close button, unlike the constructor with zero flags, so plain
    // Qt::Dialog leaves the row empty.
    dialog.setWindowFlags(Qt::Dialog);
    QCOMPARE(shownButtons(bar), QString());
}

void TestUxWinTitleBar::maximizingSwitchesMaximizeToRestore()
{
    DemoWindow window(nullptr, DemoWindow::kFlags, false);
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    UxWinTitleBar* bar = window.titleBar();
    QCOMPARE(shownButtons(bar), QStringLiteral("minimize,maximize,close"));

    UxSystemCommand::execute(&window, UxSystemMenu::Command_Maximize);
    // The state change comes back from the platform, so both the state and the swap of the two
    // buttons are polled.
    QTRY_VERIFY_WITH_TIMEOUT(window.isMaximized(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(shownButtons(bar), QStringLiteral("minimize,restore,close"), 10000);

    QTest::mouseClick(button(bar, QStringLiteral("btnRestore")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMaximized(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(shownButtons(bar), QStringLiteral("minimize,maximize,close"), 10000);

    // A double click on the caption maximizes and restores too.
    const QPoint middle(bar->width() / 2, bar->height() / 2);
    // The double click is sent alone, without the press that comes before it from a real mouse, so
    // no drag of the window is started first.
    sendMouse(bar, QEvent::MouseButtonDblClick, middle, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window.isMaximized(), 10000);
    sendMouse(bar, QEvent::MouseButtonDblClick, middle, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMaximized(), 10000);
}

void TestUxWinTitleBar::disabledCloseButton()
{
    DemoDialog dialog(nullptr, Qt::WindowFlags(kSysMenu | kClose));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 10000));
    QSignalSpy exSpy(&dialog, &UxDialogBase::windowFlagsExChanged);
    QCOMPARE(dialog.windowFlagsEx(), 0);
    // The value 1 turns off the bar's close button while Qt's own close hint stays set. That is
    // why the menu command below is still enabled: isCommandEnabled() is given the Qt flags and
    // the state, not this value.
    dialog.setWindowFlagsEx(1);
    QCOMPARE(exSpy.count(), 1);
    QCOMPARE(exSpy.at(0).at(0).toInt(), 1);
    QCOMPARE(dialog.windowFlagsEx(), 1);

    QToolButton* close = button(dialog.titleBar(), QStringLiteral("btnClose"));
    QVERIFY(!close->isEnabled());
    QTest::mouseClick(close, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    // The window menu still closes it.
    QVERIFY(UxSystemMenu::isCommandEnabled(
        UxSystemMenu::Command_Close, dialog.windowFlags(), dialog.windowState()));
    UxSystemCommand::post(&dialog, UxSystemMenu::Command_Close);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);

    dialog.setWindowFlagsEx(0);
    QVERIFY(close->isEnabled());
}

void TestUxWinTitleBar::systemMenuRules_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("states");
    QTest::addColumn<QString>("enabled"); // restore, move, size, minimize, maximize, close

    const int all = kSysMenu | kMin | kMax | kClose;
    const int normal = Qt::WindowNoState;
    const int maximized = Qt::WindowMaximized;
    const int minimized = Qt::WindowMinimized;
    // Each digit is one command in the order named above: 011111 means that restore alone is off,
    // since a normal window has nothing to restore.
    QTest::newRow("main window") << all << normal << "011111";
    QTest::newRow("main window maximized") << all << maximized << "100101";
    QTest::newRow("main window minimized") << all << minimized << "100011";
    // With both states set the minimized one decides: the result equals the minimized row, with
    // maximize on and minimize off.
    QTest::newRow("maximized and minimized") << all << (maximized | minimized) << "100011";
    QTest::newRow("fixed size") << (all | int(Qt::MSWindowsFixedSizeDialogHint)) << normal << "010111";
    // Without the maximize hint there is no size command either; the last row has the hint, and
    // size is on again.
    QTest::newRow("dialog with close") << int(kSysMenu | kClose) << normal << "010001";
    QTest::newRow("no close hint") << int(kSysMenu | kMin) << normal << "010100";
    QTest::newRow("maximize only") << int(kSysMenu | kMax) << normal << "011010";
}

void TestUxWinTitleBar::systemMenuRules()
{
    QFETCH(int, flags);
    QFETCH(int, states);
    QFETCH(QString, enabled);

    const int commands[]
        = { UxSystemMenu::Command_Restore, UxSystemMenu::Command_Move, UxSystemMenu::Command_Size,
              UxSystemMenu::Command_Minimize, UxSystemMenu::Command_Maximize, UxSystemMenu::Command_Close };
    QString actual;
    for (int command : commands) {
        actual += UxSystemMenu::isCommandEnabled(command, Qt::WindowFlags(flags), Qt::WindowStates(states))
            ? QLatin1Char('1')
            : QLatin1Char('0');
    }
    QCOMPARE(actual, enabled);

    // The menu's entries follow the same rule.
    UxSystemMenu menu(nullptr);
    menu.updateForWindow(Qt::WindowFlags(flags), Qt::WindowStates(states));
    QString entries;
    for (int command : commands)
        entries += menu.commandAction(command)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(entries, enabled);
}

void TestUxWinTitleBar::systemMenuNeedsItsHint()
{
    // A plain dialog has no system-menu hint: a right click does nothing.
    DemoDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 10000));
    UxWinTitleBar* bar = dialog.titleBar();
    // The spy stays connected across the change of flags below, so the bar has to keep the same
    // menu object.
    QSignalSpy shown(bar->systemMenu(), &QMenu::aboutToShow);
    sendMouse(bar, QEvent::MouseButtonPress, QPoint(20, 5), Qt::RightButton);
    sendMouse(bar, QEvent::MouseButtonRelease, QPoint(20, 5), Qt::RightButton);
    QCoreApplication::processEvents();
    QCOMPARE(shown.count(), 0);

    // With the hint a right click opens it where the mouse is.
    dialog.setWindowFlags(Qt::WindowFlags(kSysMenu | kClose));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 10000));
    UxSystemMenu* menu = bar->systemMenu();
    closeMenuWhenShown(menu);
    QPoint shownAt;
    // The position is read as the menu hides, because the menu is gone by the time sendMouse()
    // returns: the release opens it and blocks until closeMenuWhenShown() has ended it.
    connect(menu, &QMenu::aboutToHide, this, [&]() { shownAt = menu->pos(); });
    sendMouse(bar, QEvent::MouseButtonRelease, QPoint(20, 5), Qt::RightButton);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shownAt, bar->mapToGlobal(QPoint(20, 5)));
    QVERIFY(!menu->commandAction(UxSystemMenu::Command_Maximize)->isEnabled());
    QVERIFY(menu->commandAction(UxSystemMenu::Command_Close)->isEnabled());
}

void TestUxWinTitleBar::systemMenuCommandsAreQueued()
{
    DemoWindow window(nullptr, DemoWindow::kFlags, false);
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));

    // Chosen in the menu, carried out after the menu and its caller are done.
    UxSystemMenu* menu = window.titleBar()->systemMenu();
    // The inner timer runs inside the menu's loop and picks Minimize by keyboard, which also ends
    // the menu and lets showSystemMenu() return.
    connect(menu, &QMenu::aboutToShow, menu, [menu]() {
        QTimer::singleShot(0, menu, [menu]() {
            menu->setActiveAction(menu->commandAction(UxSystemMenu::Command_Minimize));
            QTest::keyClick(menu, Qt::Key_Return);
        });
    });
    window.titleBar()->showSystemMenu(QPoint(-20, -5));
    // The command was chosen but has not been carried out: it waits in the event loop until the
    // caller is done. post() is checked in the same way below, while execute() reports through its
    // result that an unknown command or a null window was refused.
    QVERIFY(!window.isMinimized());
    QTRY_VERIFY_WITH_TIMEOUT(window.isMinimized(), 10000);

    UxSystemCommand::post(&window, UxSystemMenu::Command_Restore);
    QVERIFY(window.isMinimized());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMinimized(), 10000);
    QVERIFY(!UxSystemCommand::execute(&window, 0x1234));
    QVERIFY(!UxSystemCommand::execute(nullptr, UxSystemMenu::Command_Close));
}

void TestUxWinTitleBar::moveAndSizeFromTheMenuWithoutWindowManager()
{
    // No window manager offers to move the window here: the frame's own
    // drag takes over.
    DemoWindow window(nullptr, DemoWindow::kFlags, false);
    window.setGeometry(100, 100, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    UxSystemCommand::execute(&window, UxSystemMenu::Command_Move);
    QVERIFY(window.frame()->isMenuDragging());
    QCOMPARE(window.frame()->dragMode(), int(UxWidgetFrame::Drag_Move));
    // Escape cancels the drag. The event lives on the stack and can be sent twice, because
    // sendEvent() does not take ownership as postEvent() does.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    QVERIFY(!window.frame()->isMenuDragging());

    UxSystemCommand::execute(&window, UxSystemMenu::Command_Size);
    QVERIFY(window.frame()->isMenuDragging());
    QCOMPARE(window.frame()->dragMode(), int(UxWidgetFrame::Drag_BottomRight));
    QApplication::sendEvent(&window, &escape);
    QCOMPARE(window.geometry(), QRect(100, 100, 400, 300));
}

void TestUxWinTitleBar::iconSingleClickOpensTheMenuLater()
{
    // The icon label shows the window icon, so one is set before the window is made. With the icon
    // hidden a press would move the window instead, as hiddenIconTakesNoClicks() checks.
    QApplication::setWindowIcon(QIcon(UxResourceMgr::applicationIconPath()));
    DemoWindow window(nullptr, DemoWindow::kFlags, false);
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    UxWinTitleBar* bar = window.titleBar();
    QLabel* icon = bar->findChild<QLabel*>(QStringLiteral("lblAppIcon"));
    QVERIFY(!icon->isHidden());
    UxSystemMenu* menu = bar->systemMenu();
    closeMenuWhenShown(menu);
    QSignalSpy shown(menu, &QMenu::aboutToShow);
    QPoint shownAt;
    connect(menu, &QMenu::aboutToHide, this, [&]() { shownAt = menu->pos(); });

    QElapsedTimer clock;
    clock.start();
    // The point lies on the icon but the events go to the bar, which has to tell from the position
    // what was hit.
    const QPoint onIcon = icon->geometry().center();
    sendMouse(bar, QEvent::MouseButtonPress, onIcon, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, onIcon, Qt::LeftButton);
    // The press on the icon starts no move of the window.
    QCOMPARE(window.frame()->dragMode(), 0);
    QCOMPARE(shown.count(), 0);
    // The menu's loop runs nested in wait(), so this returns after the menu has opened and closed
    // again, and shownAt is filled by then.
    QVERIFY(shown.wait(10000));
    // Not before the double-click time has passed.
    QVERIFY(clock.elapsed() >= QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // Under the bar's left end.
    QCOMPARE(shownAt.y(), bar->mapToGlobal(QPoint(0, bar->height())).y());
    QVERIFY(window.isVisible());
}

void TestUxWinTitleBar::iconDoubleClickClosesWithoutMenu()
{
    QApplication::setWindowIcon(QIcon(UxResourceMgr::applicationIconPath()));
    DemoWindow window(nullptr, DemoWindow::kFlags, false);
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    UxWinTitleBar* bar = window.titleBar();
    QLabel* icon = bar->findChild<QLabel*>(QStringLiteral("lblAppIcon"));
    QSignalSpy shown(bar->systemMenu(), &QMenu::aboutToShow);
    // Found by type alone, so the test relies on the icon's timer being the first QTimer found
    // below the bar.
    QTimer* iconTimer = bar->findChild<QTimer*>();
    QVERIFY(iconTimer);

    const QPoint onIcon = icon->geometry().center();
    // The order a real double click gives: the first press and release start the wait for a second
    // click, and the double click closes the window.
    sendMouse(bar, QEvent::MouseButtonPress, onIcon, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, onIcon, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonDblClick, onIcon, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, onIcon, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
    // The single click's timer runs out and opens nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!iconTimer->isActive(), 10000);
    QCoreApplication::processEvents();
    QCOMPARE(shown.count(), 0);
}

void TestUxWinTitleBar::hiddenIconTakesNoClicks()
{
    DemoWindow window(nullptr, DemoWindow::kFlags, false);
    window.setGeometry(100, 100, 500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    UxWinTitleBar* bar = window.titleBar();
    bar->setShowIcon(false);
    QVERIFY(!bar->showIcon());
    QTimer* iconTimer = bar->findChild<QTimer*>();
    QLabel* icon = bar->findChild<QLabel*>(QStringLiteral("lblAppIcon"));
    // Where a hidden icon last was, a press moves the window.
    const QPoint where = icon->geometry().center();
    // A hidden widget keeps its last geometry, which the point was taken from. The bar must
    // therefore ask whether the icon is shown, not just whether the point lies inside it.
    sendMouse(bar, QEvent::MouseButtonPress, where, Qt::LeftButton);
    QVERIFY(!iconTimer->isActive());
    QCOMPARE(window.frame()->dragMode(), int(UxWidgetFrame::Drag_Move));
    // Ends the drag that the press started, so the frame is not left in the middle of one.
    sendMouse(bar, QEvent::MouseButtonRelease, where, Qt::LeftButton);
}

void TestUxWinTitleBar::menuButtonMenu()
{
    DemoDialog dialog;
    UxWinTitleBar* bar = dialog.titleBar();
    QToolButton* menuButton = button(bar, QStringLiteral("btnMenu"));

    QMenu empty;
    bar->setMenuButtonMenu(&empty);
    QVERIFY(menuButton->isHidden());
    bar->setMenuButtonMenu(nullptr);
    QVERIFY(menuButton->isHidden());

    QMenu first;
    first.addAction(QStringLiteral("One"));
    QMenu second;
    second.addAction(QStringLiteral("Two"));
    closeMenuWhenShown(&first);
    closeMenuWhenShown(&second);
    QSignalSpy firstShown(&first, &QMenu::aboutToShow);
    QSignalSpy secondShown(&second, &QMenu::aboutToShow);

    // Set again and again: one click opens one menu once.
    bar->setMenuButtonMenu(&first);
    bar->setMenuButtonMenu(&first);
    QVERIFY(!menuButton->isHidden());
    menuButton->click();
    QCOMPARE(firstShown.count(), 1);
    QVERIFY(!menuButton->isChecked());

    // A new menu replaces the old one: the count for first stays at 1, so a click no longer opens
    // it.
    bar->setMenuButtonMenu(&second);
    menuButton->click();
    QCOMPARE(firstShown.count(), 1);
    QCOMPARE(secondShown.count(), 1);
}

void TestUxWinTitleBar::titleFollowsTheWindow()
{
    DemoDialog dialog;
    UxWinTitleBar* bar = dialog.titleBar();
    QLabel* title = bar->findChild<QLabel*>(QStringLiteral("lblAppTitle"));
    dialog.setWindowTitle(QStringLiteral("Open Disc"));
    QCOMPARE(title->text(), QStringLiteral("Open Disc"));
    QCOMPARE(bar->title(), QStringLiteral("Open Disc"));

    QPixmap red(32, 32);
    red.fill(Qt::red);
    dialog.setWindowIcon(QIcon(red));
    QLabel* icon = bar->findChild<QLabel*>(QStringLiteral("lblAppIcon"));
    // The cast cuts the fraction off, so a zoom of 1.1 gives a side of 17 and not 18. The bar has
    // to round its picture the same way for the sizes to match.
    const int side = static_cast<int>(16 * UxResourceMgr::getZoomDPI());
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(side, side));

    // The skin's own picture, unscaled.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    QVERIFY(red.copy(0, 0, 20, 10).save(path));
    QVERIFY(bar->setProperty("iconPath", path));
    QCOMPARE(bar->iconPath(), path);
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), QSize(20, 10));
}

void TestUxWinTitleBar::alignments()
{
    UxWinTitleBar bar(nullptr);
    auto* row = bar.findChild<QHBoxLayout*>(QStringLiteral("titleHLayout"));
    auto* buttons = bar.findChild<QVBoxLayout*>(QStringLiteral("sysBtnVLayout"));
    // Writes a layout as one letter per item: s for a spacer, w for whatever else it holds.
    // Alignment works by taking spacers out and putting them back, so the letters show it.
    const auto spacers = [](QLayout* layout) {
        QString kinds;
        for (int i = 0; i < layout->count(); ++i)
            kinds += layout->itemAt(i)->spacerItem() ? QLatin1Char('s') : QLatin1Char('w');
        return kinds;
    };
    // Left by default: the left spacer is out.
    QCOMPARE(bar.titleAlign(), UxWinTitleBar::TitleAlign_Left);
    QCOMPARE(spacers(row), QStringLiteral("wwsw"));
    // The value is given as text, as a style sheet would give it; the conversion needs an enum
    // that is known to the meta object.
    QVERIFY(bar.setProperty("titleAlign", QStringLiteral("TitleAlign_Center")));
    QCOMPARE(spacers(row), QStringLiteral("swwsw"));
    bar.setTitleAlign(UxWinTitleBar::TitleAlign_Right);
    QCOMPARE(spacers(row), QStringLiteral("swww"));
    // The undefined value acts like the default: left for the title here, middle for the buttons
    // further down.
    bar.setTitleAlign(UxWinTitleBar::TitleAlign_Undef);
    QCOMPARE(spacers(row), QStringLiteral("wwsw"));

    QCOMPARE(bar.sysBtnAlign(), UxWinTitleBar::SysBtnAlign_Middle);
    QCOMPARE(spacers(buttons), QStringLiteral("sws"));
    bar.setSysBtnAlign(UxWinTitleBar::SysBtnAlign_Top);
    QCOMPARE(spacers(buttons), QStringLiteral("ws"));
    bar.setSysBtnAlign(UxWinTitleBar::SysBtnAlign_Bottom);
    QCOMPARE(spacers(buttons), QStringLiteral("sw"));
    bar.setSysBtnAlign(UxWinTitleBar::SysBtnAlign_Undef);
    QCOMPARE(spacers(buttons), QStringLiteral("sws"));
    // A spacer out of its layout when the bar goes is freed with it (the
    // sanitizer build reports a leak otherwise).
    bar.setTitleAlign(UxWinTitleBar::TitleAlign_Right);
    bar.setSysBtnAlign(UxWinTitleBar::SysBtnAlign_Top);
}

void TestUxWinTitleBar::languageChangeRetranslates()
{
    UxWinTitleBar bar(nullptr);
    QToolButton* close = button(&bar, QStringLiteral("btnClose"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    // A wrong text is put in first, because the tool tip already reads Close and would pass
    // without a retranslation.
    close->setToolTip(QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&bar, &change);
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    QCOMPARE(bar.title(), QStringLiteral("Application Caption"));
}

void TestUxWinTitleBar::translatedTexts()
{
    UxWinTitleBar bar(nullptr);
    UxSystemMenu* menu = bar.systemMenu();
    // The bar exists before the change and has to be updated by the event. The language is shared
    // by the process, so the test ends by setting English again.
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(UxResourceMgr::instance()->currentLanguage(), QStringLiteral("de"));
    // Open windows follow the language change (Qt posts it to them).
    QTRY_COMPARE_WITH_TIMEOUT(
        button(&bar, QStringLiteral("btnClose"))->toolTip(), QStringLiteral("Schließen"), 10000);
    QCOMPARE(button(&bar, QStringLiteral("btnMinimize"))->toolTip(), QStringLiteral("Minimieren"));
    QCOMPARE(menu->commandAction(UxSystemMenu::Command_Restore)->text(), QStringLiteral("&Wiederherstellen"));
    QVERIFY(
        menu->commandAction(UxSystemMenu::Command_Close)->text().startsWith(QStringLiteral("&Schließen\t")));

    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("ja"));
    // Made after the change, this bar takes the new language while it is built and needs no event.
    UxWinTitleBar fresh(nullptr);
    QCOMPARE(button(&fresh, QStringLiteral("btnMaximize"))->toolTip(), QStringLiteral("最大化"));
    QCOMPARE(
        fresh.systemMenu()->commandAction(UxSystemMenu::Command_Move)->text(), QStringLiteral("移動(&M)"));
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    QTRY_COMPARE_WITH_TIMEOUT(
        button(&bar, QStringLiteral("btnClose"))->toolTip(), QStringLiteral("Close"), 10000);
}

QTEST_MAIN(TestUxWinTitleBar)
#include "tst_uxwintitlebar.moc"
