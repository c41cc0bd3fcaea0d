/*
 * Exercises UxWinTitleBarEx and the UxWinMenuBarEx strip inside it, partly as bare widgets and
 * partly within a shown DemoWindow. Every test gets its own sandbox from init(), and cleanup()
 * drops it again. The number of link buttons comes from the shared product info, so the tests that
 * need buttons set that count before they construct the strip or the bar. Child widgets are
 * reached by object name, which makes those names part of what is tested. Visibility is read with
 * isVisible() in the test that shows its window, and with isHidden() where nothing is shown.
 */
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "kitwindows.h"
#include "uxproductinfo.h"
#include "uxwinmenubarex.h"
#include "vtsandbox.h"

using namespace KitWindows;

namespace {

// Feeds a one-parameter XML fragment to the shared product info, for example value="3". The text
// goes into the attribute unescaped, so it must hold no quotes, ampersands or angle brackets.
void setCustomIconCount(const QString& strValue)
{
    UxProductInfo::instance()->parseProductExtendInfoContent(QStringLiteral(
        "<ProductExtendInfo><Param name=\"CustomIconCount\" value=\"%1\"/></ProductExtendInfo>")
                                                                 .arg(strValue));
}

// Looks inside the frame rather than the whole bar, so another label of the bar cannot be picked
// up. The frame must exist because its pointer is used at once; a missing label comes back as
// null, which largeIcon() checks.
QLabel* largeIconLabel(UxWinTitleBarEx* bar)
{
    return bar->findChild<QFrame*>(QStringLiteral("uxWinTitleBarExLargeIcon"))->findChild<QLabel*>();
}

} // namespace

class TestUxWinTitleBarEx : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkButtons_data();
    void linkButtons();
    void linkButtonClicks();
    void form();
    void logoModes();
    void largeIcon();
    void menuBarAndUserWidget();
    void menuButtonThroughTheWindow();

private:
    // Held by pointer so that init() can build one and cleanup() destroy it around each test
    // function and each data row.
    std::unique_ptr<VtSandbox> m_sandbox;
    // Lives as long as the test object, not just one test, and removes its files when destroyed.
    QTemporaryDir m_dir;
};

void TestUxWinTitleBarEx::init()
{
    m_sandbox = std::make_unique<VtSandbox>();
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

void TestUxWinTitleBarEx::cleanup() { m_sandbox.reset(); }

void TestUxWinTitleBarEx::linkButtons_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("three") << "3" << QStringList { "btn_0", "btn_1", "btn_2" };
    QTest::newRow("one") << "1" << QStringList { "btn_0" };
    QTest::newRow("zero") << "0" << QStringList();
    QTest::newRow("negative") << "-2" << QStringList();
    QTest::newRow("no number") << "many" << QStringList();
    // A null string, unlike an empty one, makes linkButtons() skip setting the parameter, so this
    // row covers a count that was not given.
    QTest::newRow("absent") << QString() << QStringList();
}

void TestUxWinTitleBarEx::linkButtons()
{
    QFETCH(QString, count);
    QFETCH(QStringList, names);

    if (!count.isNull())
        setCustomIconCount(count);
    UxWinMenuBarEx strip(nullptr);
    QStringList actual;
    for (QToolButton* button : strip.customIconButtons()) {
        actual << button->objectName();
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->icon().isNull());
    }
    // Comparing the whole list catches a missing, surplus or misordered button in one step.
    QCOMPARE(actual, names);
    // In their container, in index order.
    auto* container = strip.findChild<QFrame*>(QStringLiteral("frmBuyRegContainer"));
    // The buttons must be the first items of the layout. In the rows that expect no names the body
    // does not run, so the container pointer is not used.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(container->layout()->itemAt(i)->widget()->objectName(), names.at(i));
}

void TestUxWinTitleBarEx::linkButtonClicks()
{
    setCustomIconCount(QStringLiteral("3"));
    UxWinTitleBarEx bar(nullptr);
    // Both spies are connected before the click: one on the strip's own signal, the other on the
    // signal the bar passes on. click() emits synchronously, so the counts can be read without
    // waiting.
    QSignalSpy stripClicks(bar.menuBar(), &UxWinMenuBarEx::tbtnIClicked);
    QSignalSpy barClicks(&bar, &UxWinTitleBarEx::tbtnIClicked);
    bar.findChild<QToolButton*>(QStringLiteral("btn_1"))->click();
    QCOMPARE(stripClicks.count(), 1);
    QCOMPARE(stripClicks.at(0).at(0).toInt(), 1);
    QCOMPARE(barClicks.count(), 1);
    QCOMPARE(barClicks.at(0).at(0).toInt(), 1);
    bar.findChild<QToolButton*>(QStringLiteral("btn_2"))->click();
    // Entry 1 is the second emission on the same spy, and its argument is the index in the
    // button's name.
    QCOMPARE(barClicks.at(1).at(0).toInt(), 2);
}

void TestUxWinTitleBarEx::form()
{
    UxWinTitleBarEx bar(nullptr);
    QCOMPARE(bar.objectName(), QStringLiteral("UxWinTitleBarEx"));
    QCOMPARE(bar.titleBar()->objectName(), QStringLiteral("frmTitleBar"));
    QCOMPARE(bar.menuBar()->objectName(), QStringLiteral("frmMenuBar"));
    QCOMPARE(bar.logoShowMode(), UxWinTitleBarEx::LogoMode_StandardIcon);
    // The cast cuts toward zero: a factor of 1.25 gives 60, and 1.1 gives 52.8 and so 52.
    const int side = static_cast<int>(48 * UxResourceMgr::getZoomDPI());
    QCOMPARE(bar.largeIconSize(), QSize(side, side));
    for (const char* name : { "uxWinTitleBarExLargeIcon", "uxWinTitleBarExUserLogo" }) {
        auto* overlay = bar.findChild<QFrame*>(QLatin1String(name));
        QVERIFY2(overlay, name);
        // The bar is not shown here, so isVisible() would be false in either case; isHidden()
        // reads the overlay's own state.
        QVERIFY(overlay->isHidden());
        QCOMPARE(overlay->parentWidget(), &bar);
    }
}

void TestUxWinTitleBarEx::logoModes()
{
    DemoWindow window;
    window.resize(600, 400);
    window.show();
    // isVisible() is true only while all ancestors are shown too, so the window has to be up
    // before the modes are checked.
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    UxWinTitleBarEx* bar = window.titleBarEx();
    auto* large = bar->findChild<QFrame*>(QStringLiteral("uxWinTitleBarExLargeIcon"));
    auto* logo = bar->findChild<QFrame*>(QStringLiteral("uxWinTitleBarExUserLogo"));

    // As a skin sets it: by name.
    QVERIFY(bar->setProperty("logoShowMode", QStringLiteral("LogoMode_LargeIcon")));
    QCOMPARE(bar->logoShowMode(), UxWinTitleBarEx::LogoMode_LargeIcon);
    QVERIFY(large->isVisible());
    QVERIFY(!logo->isVisible());
    QVERIFY(!bar->titleBar()->showIcon());
    // A square as high as both rows, over their left end.
    QTRY_COMPARE_WITH_TIMEOUT(large->geometry(), QRect(0, 0, bar->height(), bar->height()), 10000);

    bar->setLogoShowMode(UxWinTitleBarEx::LogoMode_UserDefined);
    QVERIFY(!large->isVisible());
    QVERIFY(logo->isVisible());
    // No retry is needed, as the one above has already let the bar's layout run.
    QCOMPARE(logo->geometry(), QRect(0, 0, bar->height(), bar->height()));

    // 7 is none of the modes used here. It is stored as given and leaves the overlays as they
    // were, so this step has to follow the user-defined mode, whose logo stays visible.
    bar->setLogoShowMode(UxWinTitleBarEx::LogoShowMode(7));
    QCOMPARE(int(bar->logoShowMode()), 7);
    QVERIFY(logo->isVisible());

    bar->setLogoShowMode(UxWinTitleBarEx::LogoMode_StandardIcon);
    QVERIFY(!large->isVisible());
    QVERIFY(!logo->isVisible());
    QVERIFY(bar->titleBar()->showIcon());
}

void TestUxWinTitleBarEx::largeIcon()
{
    UxWinTitleBarEx bar(nullptr);
    QLabel* label = largeIconLabel(&bar);
    QVERIFY(label);
    // Not square on purpose: a label pixmap of exactly largeIconSize() then shows that the picture
    // was stretched.
    QPixmap picture(100, 80);
    picture.fill(Qt::darkCyan);
    const QString path = m_dir.filePath(QStringLiteral("large.png"));
    QVERIFY(picture.save(path));

    bar.setLargeIcon(path);
    QCOMPARE(bar.largeIcon(), path);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), bar.largeIconSize());
    // Copies of a pixmap share their cache key, so an equal key later means that the label still
    // holds the same pixmap.
    const qint64 shown = label->pixmap(Qt::ReturnByValue).cacheKey();
    // The same path again does not load it anew.
    bar.setLargeIcon(path);
    QCOMPARE(label->pixmap(Qt::ReturnByValue).cacheKey(), shown);
    // A new size loads it anew at that size, aspect ratio not kept.
    QVERIFY(bar.setProperty("largeIconSize", QSize(40, 30)));
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(40, 30));
    QVERIFY(label->pixmap(Qt::ReturnByValue).cacheKey() != shown);

    bar.setLargeIcon(m_dir.filePath(QStringLiteral("missing.png")));
    // A cleared label may return a null pointer or a null pixmap, and either one passes.
    QVERIFY(!label->pixmap() || label->pixmap(Qt::ReturnByValue).isNull());
}

void TestUxWinTitleBarEx::menuBarAndUserWidget()
{
    UxWinTitleBarEx bar(nullptr);
    auto* menuContainer = bar.findChild<QWidget*>(QStringLiteral("menuBarContainer"));
    auto* userContainer = bar.findChild<QWidget*>(QStringLiteral("userWndContainer"));
    bar.setMenuBar(nullptr);
    bar.setUserMenuWidget(nullptr);
    // A null widget must not create a layout; the container gets one with the first real widget.
    QVERIFY(!menuContainer->layout());
    QVERIFY(!userContainer->layout());

    auto* menuBar = new QMenuBar;
    // Switched on first, so that the false read below has to come from setMenuBar().
    menuBar->setNativeMenuBar(true);
    menuBar->addMenu(QStringLiteral("&File"));
    bar.setMenuBar(menuBar);
    QCOMPARE(menuBar->parentWidget(), menuContainer);
    QCOMPARE(menuBar->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(menuBar->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(!menuBar->isNativeMenuBar());
    QCOMPARE(menuContainer->layout()->indexOf(menuBar), 0);
    QCOMPARE(menuContainer->layout()->contentsMargins(), QMargins());

    auto* user = new QLabel(QStringLiteral("user"));
    // A policy other than Fixed shows that setUserMenuWidget() leaves it alone, whereas
    // setMenuBar() forces Fixed in both directions.
    user->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar.setUserMenuWidget(user);
    QCOMPARE(user->parentWidget(), userContainer);
    QCOMPARE(user->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

void TestUxWinTitleBarEx::menuButtonThroughTheWindow()
{
    // The window's menu bar lands in the strip, the menu button gets its menu.
    DemoWindow window;
    QCOMPARE(window.demoMenuBar()->parentWidget()->objectName(), QStringLiteral("menuBarContainer"));
    QVERIFY(!window.demoMenuBar()->isNativeMenuBar());
    QMenu menu;
    menu.addAction(QStringLiteral("Preferences..."));
    QVERIFY(window.menuBtnSetMenu(&menu));
    QVERIFY(!window.titleBar()->findChild<QToolButton*>(QStringLiteral("btnMenu"))->isHidden());

    // A window with the plain caption has no menu button to give it to.
    DemoWindow plain(nullptr, DemoWindow::kFlags, false);
    QVERIFY(!plain.menuBtnSetMenu(&menu));
}

QTEST_MAIN(TestUxWinTitleBarEx)
#include "tst_uxwintitlebarex.moc"
