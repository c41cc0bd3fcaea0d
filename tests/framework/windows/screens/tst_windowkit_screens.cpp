// The window kit's windows on a real X display under both shipped skins:
// dialogs and a frame window with the extended caption, caption buttons in
// their places and states (normal, hover, pressed, disabled), the menu strip
// with link buttons and the logo square. Screenshots are left for a person to
// look at; the checks make sure the skin reached the windows: the outline
// (mask), the sizes and pictures follow a skin change made while the windows
// are open.
#include <QApplication>
#include <QBitmap>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include "kitwindows.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsystemmenu.h"
#include "uxwinmenubarex.h"
#include "vtsandbox.h"
#include "vtscreenshots.h"

using namespace KitWindows;

namespace {

// The mask a window should carry: its frame's picture at the window's size.
QRegion expectedMask(QWidget* window, UxWidgetFrame* frame)
{
    QPixmap target(window->size());
    if (!frame->paintWindowMask(target, window->size()))
        return QRegion();
    return QRegion(target.mask());
}

QToolButton* button(QWidget* bar, const char* name)
{
    return bar->findChild<QToolButton*>(QLatin1String(name));
}

} // namespace

class TestWindowKitScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void bothSkinsWithWindowsOpen();

private:
    void settle();
    QRect shoot(const QString& strName, const QList<QWidget*>& windows);
    void checkSkinReached(const QString& strSkin);

    std::unique_ptr<VtSandbox> m_sandbox;
    double m_zoom = 1.0;
    std::unique_ptr<DemoDialog> m_plain;
    std::unique_ptr<DemoDialog> m_noClose;
    std::unique_ptr<DemoDialog> m_sizable;
    std::unique_ptr<DemoWindow> m_window;
    std::unique_ptr<QMenu> m_appMenu;
};

void TestWindowKitScreens::initTestCase()
{
    VtSandbox::Options options = VtSandbox::Options::framework(QStringLiteral("default"), QString());
    options.shippedSplash = true;
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    QCOMPARE(UxResourceMgr::instance()->currentSkin(), QStringLiteral("default"));
    m_zoom = UxResourceMgr::getZoomDPI();
    // As the player does at start-up: the caption bars show this icon.
    QApplication::setWindowIcon(QIcon(UxResourceMgr::applicationIconPath()));
    // Three link buttons in the menu strip.
    QVERIFY(UxProductInfo::instance()->parseProductExtendInfoContent(QStringLiteral(
        "<ProductExtendInfo><Param name=\"CustomIconCount\" value=\"3\"/></ProductExtendInfo>")));
}

void TestWindowKitScreens::cleanupTestCase()
{
    m_appMenu.reset();
    m_window.reset();
    m_sizable.reset();
    m_noClose.reset();
    m_plain.reset();
    m_sandbox.reset();
}

void TestWindowKitScreens::settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(50);
    }
}

QRect TestWindowKitScreens::shoot(const QString& strName, const QList<QWidget*>& windows)
{
    QRect area;
    for (QWidget* window : windows)
        area |= window->frameGeometry();
    area.adjust(-12, -12, 12, 12);
    QScreen* screen = QGuiApplication::primaryScreen();
    area &= screen->geometry();
    const QImage shot = VtScreenshots::grab(area, screen);
    const QString path = VtScreenshots::path(strName);
    if (!shot.save(path))
        qWarning("could not write %s", qPrintable(path));
    return area;
}

void TestWindowKitScreens::checkSkinReached(const QString& strSkin)
{
    for (auto* dialog : { m_plain.get(), m_noClose.get(), m_sizable.get() }) {
        QVERIFY2(!dialog->frame()->maskImage().isEmpty(), qPrintable(strSkin));
        QVERIFY(dialog->frame()->maskImage().startsWith(QStringLiteral(":/skin/") + strSkin));
        QCOMPARE(dialog->mask(), expectedMask(dialog, dialog->frame()));
        // Rounded corners: the corner pixel is cut away, the centre is kept.
        QVERIFY(!dialog->mask().contains(QPoint(0, 0)));
        QVERIFY(dialog->mask().contains(QPoint(dialog->width() / 2, dialog->height() / 2)));
    }
    QCOMPARE(m_window->mask(), expectedMask(m_window.get(), m_window->frame()));

    // The caption's height follows the skin (default 30, silver 32 at 1.0).
    const int caption = strSkin == QLatin1String("silver") ? 32 : 30;
    QTRY_COMPARE_WITH_TIMEOUT(m_plain->titleBar()->height(), static_cast<int>(caption * m_zoom) + 1, 10000);
    // The extended caption takes the skin's logo choice.
    const auto mode = strSkin == QLatin1String("silver") ? UxWinTitleBarEx::LogoMode_UserDefined
                                                         : UxWinTitleBarEx::LogoMode_LargeIcon;
    QCOMPARE(m_window->titleBarEx()->logoShowMode(), mode);
    QCOMPARE(m_window->titleBar()->showIcon(), false);
}

void TestWindowKitScreens::bothSkinsWithWindowsOpen()
{
    const auto at
        = [this](int x, int y) { return QPoint(static_cast<int>(x * m_zoom), static_cast<int>(y * m_zoom)); };

    // A plain dialog: the close button alone.
    m_plain = std::make_unique<DemoDialog>();
    m_plain->setWindowTitle(QStringLiteral("Rename"));
    m_plain->move(at(40, 40));
    m_plain->resize(at(360, 0).x(), m_plain->sizeHint().height());
    m_plain->show();

    // Minimize and close, with the close button disabled.
    m_noClose = std::make_unique<DemoDialog>(nullptr,
        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint,
        QStringLiteral("Copying the disc, please wait..."));
    m_noClose->setWindowTitle(QStringLiteral("Copy"));
    m_noClose->setWindowFlagsEx(1);
    m_noClose->move(at(40, 260));
    m_noClose->resize(at(360, 0).x(), m_noClose->sizeHint().height());
    m_noClose->show();

    // Minimize, maximize and close: first, middle and last; the minimize
    // button is held down.
    m_sizable = std::make_unique<DemoDialog>(nullptr,
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
            | Qt::WindowSystemMenuHint,
        QStringLiteral("Snapshot folder:"));
    m_sizable->setWindowTitle(QStringLiteral("Preferences"));
    m_sizable->move(at(40, 480));
    m_sizable->resize(at(360, 0).x(), m_sizable->sizeHint().height());
    m_sizable->show();

    // The frame window with the extended caption, a menu button and link buttons.
    m_window = std::make_unique<DemoWindow>();
    m_window->setWindowTitle(QStringLiteral("Vantor - Holiday 2023.m2ts"));
    m_window->titleBarEx()->setLargeIcon(UxResourceMgr::applicationLargeIconPath());
    m_appMenu = std::make_unique<QMenu>();
    m_appMenu->addAction(QStringLiteral("Preferences..."));
    QVERIFY(m_window->menuBtnSetMenu(m_appMenu.get()));
    m_window->setGeometry(QRect(at(440, 40), QSize(at(720, 420).x(), at(720, 420).y())));
    m_window->show();

    const QList<QWidget*> windows = { m_plain.get(), m_noClose.get(), m_sizable.get(), m_window.get() };
    for (QWidget* window : windows)
        QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
    QCOMPARE(m_window->titleBarEx()->menuBar()->customIconButtons().size(), 3);

    // The close button of the frame window under the mouse, the dialog's
    // minimize button held down.
    QToolButton* hovered = button(m_window->titleBar(), "btnClose");
    QCursor::setPos(hovered->mapToGlobal(hovered->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(hovered->underMouse(), 10000);
    QToolButton* held = button(m_sizable->titleBar(), "btnMinimize");
    held->setDown(true);
    // Maximized, the dialog shows its restore button (with no window manager
    // here it keeps its size).
    m_sizable->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(!button(m_sizable->titleBar(), "btnRestore")->isHidden(), 10000);
    QCOMPARE(button(m_noClose->titleBar(), "btnClose")->isEnabled(), false);

    // The window menu of the frame window, shown beside it.
    UxSystemMenu* systemMenu = m_window->titleBar()->systemMenu();
    systemMenu->updateForWindow(m_window->windowFlags(), m_window->windowState());
    systemMenu->popup(m_window->mapToGlobal(QPoint(m_window->width() - at(200, 0).x(), at(0, 70).y())));
    QVERIFY(QTest::qWaitForWindowExposed(systemMenu, 10000));

    const QString dpi = QString::number(qEnvironmentVariableIntValue("QT_FONT_DPI"));
    settle();
    checkSkinReached(QStringLiteral("default"));
    shoot(QStringLiteral("windowkit_default_dpi%1.png").arg(dpi), windows);

    // The skin changes while everything is open: outlines, sizes and
    // pictures follow at once.
    UxResourceMgr::instance()->setCurrentSkin(QStringLiteral("silver"));
    QCOMPARE(UxResourceMgr::instance()->currentSkin(), QStringLiteral("silver"));
    // An open popup takes the mouse: the hover is made again without it.
    const QPoint menuAt = systemMenu->pos();
    systemMenu->hide();
    QCursor::setPos(QPoint(0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!hovered->underMouse(), 10000);
    settle();
    QCursor::setPos(hovered->mapToGlobal(hovered->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(hovered->underMouse(), 10000);
    systemMenu->popup(menuAt);
    QVERIFY(QTest::qWaitForWindowExposed(systemMenu, 10000));
    settle();
    checkSkinReached(QStringLiteral("silver"));
    // The maximized dialog still offers Restore, not Maximize.
    QVERIFY(m_sizable->isMaximized());
    QVERIFY(!button(m_sizable->titleBar(), "btnRestore")->isHidden());
    QVERIFY(button(m_sizable->titleBar(), "btnMaximize")->isHidden());
    shoot(QStringLiteral("windowkit_silver_dpi%1_switched.png").arg(dpi), windows);

    // And back again.
    UxResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
    settle();
    checkSkinReached(QStringLiteral("default"));
    QVERIFY(!button(m_sizable->titleBar(), "btnRestore")->isHidden());
    QVERIFY(button(m_sizable->titleBar(), "btnMaximize")->isHidden());
    systemMenu->hide();
    held->setDown(false);
}

QTEST_MAIN(TestWindowKitScreens)
#include "tst_windowkit_screens.moc"
