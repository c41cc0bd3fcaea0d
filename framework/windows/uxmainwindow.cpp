/*
 * Puts a separate content widget into a skinned frameless window and keeps the two in step. The
 * constructor registers the window with Framework and starts a media monitor; setContentWindow()
 * then does the main set-up in a fixed order: flags, frame, menus, caption, title, mask. After
 * that, events drive the code: a filter copies the content's title and icon, closing can be passed
 * on to the content, and a resize or a new skin renews the mask. Menus are left to m_pMenus and
 * update checks to m_pUpdates.
 */
#include "uxmainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QVariant>
#include <QWindowStateChangeEvent>

#include "framework.h"
#include "platform/uxmediamonitor.h"
#include "uxaboutdlg.h"
#include "uxbackgroundwidget.h"
#include "uxframelesswindow.h"
#include "uxmainwindowframe_p.h"
#include "uxmainwindowlinks_p.h"
#include "uxmainwindowupdates_p.h"
#include "uxproductinfo.h"
#include "uxstandardmenus_p.h"
#include "uxwidgetframe.h"
#include "uxwintitlebarex.h"

namespace {

// Frameless window with system menu, minimize and maximize; the content
// brings the close button, if it wants one.
constexpr Qt::WindowFlags kOwnFlags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
// The caption hints the content decides: system menu, minimize, maximize, close.
constexpr int kContentHints = 0x0800E000;

// Looks the texts up at each call, so that a call after a language change gives the new language.
// An ampersand marks the mnemonic: "Up&date..." uses D, as "&User Help" already has U.
UxStandardMenus::Texts menuTexts()
{
    UxStandardMenus::Texts texts;
    texts.strFile = QCoreApplication::translate("UxMainWindow", "&File");
    texts.strExit = QCoreApplication::translate("UxMainWindow", "E&xit");
    texts.strTools = QCoreApplication::translate("UxMainWindow", "&Tools");
    texts.strSkin = QCoreApplication::translate("UxMainWindow", "S&kin");
    texts.strLanguage = QCoreApplication::translate("UxMainWindow", "&Language");
    texts.strHelp = QCoreApplication::translate("UxMainWindow", "&Help");
    texts.strUserHelp = QCoreApplication::translate("UxMainWindow", "&User Help");
    texts.strOnlineHelp = QCoreApplication::translate("UxMainWindow", "&Online Help");
    texts.strSupport = QCoreApplication::translate("UxMainWindow", "&Support");
    texts.strUpdate = QCoreApplication::translate("UxMainWindow", "Up&date...");
    texts.strHomePage = QCoreApplication::translate("UxMainWindow", "&Home Page");
    texts.strVisitProduct = QCoreApplication::translate("UxMainWindow", "&Visit Product");
    texts.strAbout = QCoreApplication::translate("UxMainWindow", "&About...");
    return texts;
}

UxMainWindowUpdates::Texts reactionTexts()
{
    UxMainWindowUpdates::Texts texts;
    texts.strCheckTitle = QCoreApplication::translate("UxMainWindow", "Check for Updates");
    texts.strCheckingMessage = QCoreApplication::translate("UxMainWindow", "Checking for updates...");
    texts.strResultTitle = QCoreApplication::translate("UxMainWindow", "Update Check");
    texts.strUnavailable
        = QCoreApplication::translate("UxMainWindow", "This program is not working. It will exit.");
    return texts;
}

} // namespace

UxMainWindow::UxMainWindow(QWidget* parent)
    : QWidget(parent, kOwnFlags)
    , m_pMenus(std::make_unique<UxStandardMenus>())
    , m_pUpdates(std::make_unique<UxMainWindowUpdates>(this, UxMainWindowUpdates::DialogMode::Immediate))
{
    setObjectName(QStringLiteral("uxMainWindow"));
    m_pBackground = new UxBackgroundWidget(this);

    UxMainWindowFrame::connectFrameworkNotices(this);
    setMediaMonitor(new UxMediaMonitor(this));
    Framework::setUxMainWindow(this);
}

// The check matters with two windows: if A is built and then B, the facade holds B, and destroying
// A must leave that entry alone.
UxMainWindow::~UxMainWindow()
{
    // Nobody may reach a window that is gone through the facade.
    if (Framework::uxMainWindow() == this)
        Framework::setUxMainWindow(nullptr);
}

bool UxMainWindow::setContentWindow(QWidget* content, bool bShowTitleBar)
{
    if (m_pContent || !content)
        return false;
    m_pContent = content;

    // The caption hints come from the content, all other bits from this window. Content flags of
    // 0x08004001 (window, minimize, close) give 0x08004000; this window's 0xE801 keeps 0x801
    // (window, frameless). The result is 0x08004801: minimize and close, but no maximize and no
    // system menu.
    const int flags = (static_cast<int>(content->windowFlags()) & kContentHints)
        | (static_cast<int>(windowFlags()) & ~kContentHints);
    QWidget::setWindowFlags(Qt::WindowFlags(flags));
    UxFramelessWindow::setWindowFlagsProperty(this, flags);
    m_pFrame = UxFramelessWindow::wrapContent(this, content, "uxMainWindowClient", bShowTitleBar, true);

    // Runs before the menu bar moves into the caption: QMainWindow::menuBar() must still find the
    // content's own bar, and m_pMenus has to know that bar before it is handed to the caption
    // below.
    appendStandardMenus(content);

    m_pTitleBarEx = qobject_cast<UxWinTitleBarEx*>(m_pFrame->titleBar());
    if (m_pTitleBarEx) {
        if (QMenuBar* menuBar = m_pMenus->menuBar())
            m_pTitleBarEx->setMenuBar(menuBar);
        connect(m_pTitleBarEx, &UxWinTitleBarEx::tbtnIClicked, this, &UxMainWindow::ontbtnIClicked);
    }

    // The window starts under the product name; the filter installed below takes over the
    // content's title only when that next changes. The icon has no such default, so it is copied
    // at once.
    updateWindowTitle();
    setWindowIcon(content->windowIcon());
    content->installEventFilter(this);
    // The skin's mask settings reach the frame when it is polished.
    m_pFrame->ensurePolished();
    updateWindowMask();
    return true;
}

QWidget* UxMainWindow::contentWindow() const { return m_pContent; }

bool UxMainWindow::prevSetContentWindow(QWidget* widget) { return widget != nullptr; }

bool UxMainWindow::postSetContentWindow(QWidget* widget)
{
    Q_UNUSED(widget)
    return true;
}

// The answer tells only whether the content is a QMainWindow: when build() answers false, nothing
// is connected or retitled, and the answer here is still true.
bool UxMainWindow::appendStandardMenus(QWidget* content)
{
    auto* mainWindow = qobject_cast<QMainWindow*>(content);
    if (!mainWindow)
        return false;
    if (!m_pMenus->build(content, content, mainWindow->menuBar()))
        return true;
    connectStandardMenus(*m_pMenus, this);
    // Interaction may have been switched off before there were menus; the remembered flag brings
    // the new ones into that state.
    m_pMenus->setInteractionEnabled(m_bInteractionEnabled);
    retranslateUi();
    return true;
}

void UxMainWindow::retranslateUi() { m_pMenus->retranslate(menuTexts()); }

QString UxMainWindow::productTitle() { return UxProductInfo::instance()->productName(); }

// The signal follows the title, so a receiver reads the new one. Titles taken over from the
// content in eventFilter() do not send it.
void UxMainWindow::updateWindowTitle()
{
    setWindowTitle(productTitle());
    emit internalWindowTitleChanged();
}

void UxMainWindow::updateWindowMask() { UxFramelessWindow::updateWindowMask(this, m_pFrame); }

void UxMainWindow::setLargeIcon(const QString& strIconPath)
{
    if (m_pTitleBarEx)
        m_pTitleBarEx->setLargeIcon(strIconPath);
}

void UxMainWindow::setUserMenuWidget(QWidget* widget)
{
    if (m_pTitleBarEx)
        m_pTitleBarEx->setUserMenuWidget(widget);
}

bool UxMainWindow::menuBtnSetMenu(QMenu* menu) { return UxFramelessWindow::menuBtnSetMenu(m_pFrame, menu); }

void UxMainWindow::setTitleBarVisible(bool bVisible)
{
    if (m_pTitleBarEx)
        m_pTitleBarEx->setVisible(bVisible);
    if (QMenuBar* menuBar = m_pMenus->menuBar())
        menuBar->setVisible(bVisible);
}

bool UxMainWindow::loadDefaultWindowPos(int nWidth, int nHeight)
{
    return UxMainWindowFrame::loadDefaultWindowPos(this, nWidth, nHeight);
}

bool UxMainWindow::saveWindowPos() { return UxMainWindowFrame::saveWindowPos(this); }

// Null is allowed: the old monitor goes, nothing new is connected, and mediaMonitor() answers null
// from then on.
void UxMainWindow::setMediaMonitor(UxMediaMonitor* monitor)
{
    // Without this test, setting the current monitor again would delete the very object that is to
    // be kept.
    if (monitor == m_pMediaMonitor)
        return;
    if (m_pMediaMonitor) {
        // deleteLater() allows a monitor to be replaced from within one of its own signals, but
        // leaves it alive until the event loop runs again; cutting its connections first keeps it
        // from reporting in that time.
        m_pMediaMonitor->disconnect(this);
        m_pMediaMonitor->deleteLater();
    }
    m_pMediaMonitor = monitor;
    if (!monitor)
        return;
    monitor->setParent(this);
    // In place of the system's device notices: a medium's arrival, and a disc
    // gone from the drive named by the unit mask.
    connect(monitor, &UxMediaMonitor::mediumArrived, this, [this]() { emit DeviecArriveal(); });
    connect(monitor, &UxMediaMonitor::mediumRemoved, this, [this](uint nUnitMask) {
        // A zero mask names no drive and is dropped. A mask of 8 has only bit 3 set, so
        // DVDMoveComplete(8) reports drive 3, counted from 0.
        if (nUnitMask != 0)
            emit DVDMoveComplete(nUnitMask);
    });
}

UxMediaMonitor* UxMainWindow::mediaMonitor() const { return m_pMediaMonitor; }

bool UxMainWindow::enableMainWindowInteraction() const { return m_bInteractionEnabled; }

// The flag has effects beyond this call: menus built later pick it up, and
// onAppUpdateCheckResult() drops results while it is false.
void UxMainWindow::setMainWindowInteractionEnabled(bool bEnabled)
{
    if (bEnabled == m_bInteractionEnabled)
        return;
    m_bInteractionEnabled = bEnabled;
    m_pMenus->setInteractionEnabled(bEnabled);
}

QColor UxMainWindow::LinkDefaultColor() const { return m_linkDefaultColor; }

void UxMainWindow::setLinkDefaultColor(const QColor& color)
{
    m_linkDefaultColor = color;
    UxMainWindowFrame::applyLinkColor(color);
}

QMenu* UxMainWindow::menuFile() const { return m_pMenus->menuFile(); }

QMenu* UxMainWindow::menuTools() const { return m_pMenus->menuTools(); }

QMenu* UxMainWindow::menuHelp() const { return m_pMenus->menuHelp(); }

QMenuBar* UxMainWindow::menuBar() const { return m_pMenus->menuBar(); }

// sender() is set only while a signal is being delivered to this object, so this slot and the next
// must be reached through a connection; in a direct call it is null.
void UxMainWindow::on_changeSkin() { UxStandardMenus::chooseSkin(sender()); }

void UxMainWindow::on_changeLang() { UxStandardMenus::chooseLanguage(sender()); }

void UxMainWindow::on_manual() { UxMainWindowLinks::openManual(this, false); }

void UxMainWindow::on_onlineHelp() { UxMainWindowLinks::openOnlineHelp(); }

void UxMainWindow::on_homePage() { UxMainWindowLinks::openHomePage(); }

void UxMainWindow::on_product() { UxMainWindowLinks::openProductPage(); }

void UxMainWindow::on_support() { UxMainWindowLinks::openSupportPage(); }

void UxMainWindow::on_update() { m_pUpdates->startUserCheck(reactionTexts()); }

void UxMainWindow::on_about()
{
    UxAboutDlg dialog(this);
    dialog.exec();
}

void UxMainWindow::on_contactus() { UxMainWindowLinks::openSupportMail(); }

void UxMainWindow::ontbtnIClicked(int n) { UxMainWindowLinks::openCaptionLink(n); }

void UxMainWindow::onMenuToolsSkinAboutToShow() { m_pMenus->markCurrentSkin(); }

void UxMainWindow::onMenuToolsLangAboutToShow() { m_pMenus->markCurrentLanguage(); }

void UxMainWindow::onMenuHelpToShow() { m_pMenus->updateHelpVisibility(); }

// A skin can bring another mask picture while the window keeps its size, so no resize event would
// renew the mask.
void UxMainWindow::on_skinChanged(const QString& strSkinName)
{
    updateWindowMask();
    m_pMenus->followSkin(strSkinName);
}

void UxMainWindow::on_languageChanged(const QString& strLangName) { m_pMenus->followLanguage(strLangName); }

// A result that arrives while interaction is off is dropped, not kept for later. The availability
// check below is handled in either state.
void UxMainWindow::onAppUpdateCheckResult(bool bNewVersion, const QString& strReason)
{
    if (!m_bInteractionEnabled)
        return;
    m_pUpdates->handleResult(bNewVersion, strReason, reactionTexts());
}

void UxMainWindow::onCancelUpdateCheck() { m_pUpdates->cancelUserCheck(); }

void UxMainWindow::onAppAvailableCheck() { m_pUpdates->handleAvailability(reactionTexts()); }

// Qt sends these events once the new title or icon is stored, so reading it back gives the new
// value. Nothing is consumed; the content still gets the event.
bool UxMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pContent && watched == m_pContent) {
        if (event->type() == QEvent::WindowTitleChange)
            setWindowTitle(m_pContent->windowTitle());
        else if (event->type() == QEvent::WindowIconChange)
            setWindowIcon(m_pContent->windowIcon());
    }
    return QWidget::eventFilter(watched, event);
}

void UxMainWindow::closeEvent(QCloseEvent* event)
{
    // close() sends the content a close event and answers whether it agreed; a refusal, such as
    // Cancel at a save prompt, keeps this window open too. Without content, or with the check
    // switched off, the window closes without asking.
    if (m_pContent && m_pUpdates->isNeedCheckWhenClose()) {
        event->setAccepted(m_pContent->close());
        return;
    }
    QWidget::closeEvent(event);
}

// The mask is made for one window size; left as it was, it would cut off the area a larger window
// gains.
void UxMainWindow::resizeEvent(QResizeEvent* event)
{
    updateWindowMask();
    QWidget::resizeEvent(event);
}

bool UxMainWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    if (UxFramelessWindow::handleNativeEvent(this, eventType, message, result))
        return false;
    return QWidget::nativeEvent(eventType, message, result);
}

void UxMainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    UxMainWindowFrame::followShow(this);
}

void UxMainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslateUi();
        // This also puts the product name back in place of a title taken from the content, until
        // the content's title changes again.
        updateWindowTitle();
        // The wrapped window's form hears the change after this frame and
        // sets its own menu titles, without the mnemonics the standard menus
        // give; the standard texts are set once more after it.
        QMetaObject::invokeMethod(this, &UxMainWindow::retranslateUi, Qt::QueuedConnection);
        break;
    case QEvent::WindowStateChange:
        UxMainWindowFrame::followWindowState(
            this, static_cast<QWindowStateChangeEvent*>(event), m_rectNormal);
        break;
    default:
        break;
    }
}
