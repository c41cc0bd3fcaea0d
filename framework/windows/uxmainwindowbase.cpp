/*
 * Gives a main window that is built from its own form the skinned frame, the standard menus and
 * the update reactions. The constructor only sets flags and helpers; once the form exists,
 * postCreateDerivedMainWindow() adds frame, caption and title, and appendStandardMenus() fills a
 * menu bar. Later the slots pass their work to m_pMenus, m_pUpdates and the shared helpers, while
 * events renew mask, texts and geometry. The derivedProc functions are asked about the title, the
 * About dialog and the update dialog; the ones here answer false.
 */
#include "uxmainwindowbase.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QVariant>
#include <QWindowStateChangeEvent>

#include "framework.h"
#include "uxaboutdlg.h"
#include "uxapplicationupdate.h"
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

// The texts match those of UxMainWindow but are looked up under another context, so each needs its
// own entry in the translation files; a missing one shows the English source text.
UxStandardMenus::Texts menuTexts()
{
    UxStandardMenus::Texts texts;
    texts.strFile = QCoreApplication::translate("UxMainWindowBase", "&File");
    texts.strExit = QCoreApplication::translate("UxMainWindowBase", "E&xit");
    texts.strTools = QCoreApplication::translate("UxMainWindowBase", "&Tools");
    texts.strSkin = QCoreApplication::translate("UxMainWindowBase", "S&kin");
    texts.strLanguage = QCoreApplication::translate("UxMainWindowBase", "&Language");
    texts.strHelp = QCoreApplication::translate("UxMainWindowBase", "&Help");
    texts.strUserHelp = QCoreApplication::translate("UxMainWindowBase", "&User Help");
    texts.strOnlineHelp = QCoreApplication::translate("UxMainWindowBase", "&Online Help");
    texts.strSupport = QCoreApplication::translate("UxMainWindowBase", "&Support");
    texts.strUpdate = QCoreApplication::translate("UxMainWindowBase", "Up&date...");
    texts.strHomePage = QCoreApplication::translate("UxMainWindowBase", "&Home Page");
    texts.strVisitProduct = QCoreApplication::translate("UxMainWindowBase", "&Visit Product");
    texts.strAbout = QCoreApplication::translate("UxMainWindowBase", "&About...");
    return texts;
}

// Fetched for each call that needs them, so a check started in one language reports its result in
// the language set by then.
UxMainWindowUpdates::Texts reactionTexts()
{
    UxMainWindowUpdates::Texts texts;
    texts.strCheckTitle = QCoreApplication::translate("UxMainWindowBase", "Check for Updates");
    texts.strCheckingMessage = QCoreApplication::translate("UxMainWindowBase", "Checking for updates...");
    texts.strResultTitle = QCoreApplication::translate("UxMainWindowBase", "Update Check");
    texts.strUnavailable
        = QCoreApplication::translate("UxMainWindowBase", "This program is not working. It will exit.");
    return texts;
}

} // namespace

UxMainWindowBase::UxMainWindowBase(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, UxMainWindowFrame::mainWindowFlags(flags))
    , m_pMenus(std::make_unique<UxStandardMenus>())
{
    // Deferred here, Immediate in UxMainWindow. The callback hands the update object to
    // derivedProcShowUpdateDialog() and passes its answer back; it can hold a bare this because
    // the window owns m_pUpdates.
    m_pUpdates = std::make_unique<UxMainWindowUpdates>(this, UxMainWindowUpdates::DialogMode::Deferred,
        [this](UxApplicationUpdate* update) { return derivedProcShowUpdateDialog(update); });
    setObjectName(QStringLiteral("uxMainWindowBase"));
    m_pBackground = new UxBackgroundWidget(this);
    setProperty("windowFlags", static_cast<int>(windowFlags()));

    UxMainWindowFrame::connectFrameworkNotices(this);
}

// Defaulted here, where the helper types are complete, as the unique_ptr members need that to
// delete them.
UxMainWindowBase::~UxMainWindowBase() = default;

// To be called once the form is set up: createFrame() needs the client frame uxMainWindowClient in
// the window, and without it the caption bar stays hidden. A second call changes nothing, ignores
// its arguments and answers true.
bool UxMainWindowBase::postCreateDerivedMainWindow(bool bShowTitleBar, bool bUseTitleBarEx, QMenuBar* menuBar)
{
    if (m_pFrame)
        return true;
    m_pFrame
        = UxFramelessWindow::createFrame(this, "uxMainWindowClient", bShowTitleBar, bUseTitleBarEx, menuBar);
    // Null with a plain caption bar; setLargeIcon() and setUserMenuWidget() then do nothing.
    m_pTitleBarEx = qobject_cast<UxWinTitleBarEx*>(m_pFrame->titleBar());
    if (m_pTitleBarEx)
        connect(m_pTitleBarEx, &UxWinTitleBarEx::tbtnIClicked, this, &UxMainWindowBase::ontbtnIClicked);
    updateWindowTitle();
    return true;
}

// Both paths answer true. When build() answers false, connections, enabled state and texts are
// left as they are.
bool UxMainWindowBase::appendStandardMenus(QMenuBar* menuBar)
{
    if (!m_pMenus->build(this, this, menuBar))
        return true;
    connectStandardMenus(*m_pMenus, this);
    m_pMenus->setInteractionEnabled(m_bInteractionEnabled);
    retranslateUi();
    return true;
}

void UxMainWindowBase::retranslateUi() { m_pMenus->retranslate(menuTexts()); }

// A true from derivedProcGenerateWindowTitle() counts even with an empty string; a false discards
// whatever it wrote to title. If the product name is empty but the description is undamaged, the
// window title stays empty.
QString UxMainWindowBase::productTitle()
{
    QString title;
    if (derivedProcGenerateWindowTitle(title))
        return title;
    // A product description that could not be read names nothing; the
    // program's own name keeps the window and the task bar telling it apart.
    const QString strName = UxProductInfo::instance()->productName();
    if (strName.isEmpty() && Framework::isProductDescriptionDamaged())
        return QCoreApplication::applicationName();
    return strName;
}

void UxMainWindowBase::updateWindowTitle() { setWindowTitle(productTitle()); }

void UxMainWindowBase::updateWindowMask() { UxFramelessWindow::updateWindowMask(this, m_pFrame); }

void UxMainWindowBase::setLargeIcon(const QString& strIconPath)
{
    if (m_pTitleBarEx)
        m_pTitleBarEx->setLargeIcon(strIconPath);
}

void UxMainWindowBase::setUserMenuWidget(QWidget* widget)
{
    if (m_pTitleBarEx)
        m_pTitleBarEx->setUserMenuWidget(widget);
}

bool UxMainWindowBase::menuBtnSetMenu(QMenu* menu)
{
    return UxFramelessWindow::menuBtnSetMenu(m_pFrame, menu);
}

void UxMainWindowBase::setTitleBarVisible(bool bVisible)
{
    if (m_pTitleBarEx)
        m_pTitleBarEx->setVisible(bVisible);
    // Switched on its own, so that the menu bar follows even where there is no extended caption to
    // hide with it.
    if (QMenuBar* menuBar = m_pMenus->menuBar())
        menuBar->setVisible(bVisible);
}

// Replaces the flags rather than adding to them, yet keeps the window frameless: Qt::Window (0x1)
// becomes 0x801, which also goes into the property and the signal. QWidget's setter hides a
// visible window when its flags change, so show() must follow. It is not virtual, so a call
// through a QWidget pointer skips the property and the signal.
void UxMainWindowBase::setWindowFlags(Qt::WindowFlags type)
{
    const Qt::WindowFlags flags = type | Qt::FramelessWindowHint;
    QWidget::setWindowFlags(flags);
    UxFramelessWindow::setWindowFlagsProperty(this, static_cast<int>(flags));
    emit windowFlagsChanged(static_cast<int>(flags));
}

// The value is kept in a dynamic property, not in a member, so that the style sheet can select on
// it and windowFlagsEx() can read it back. A value of 1 sets bit 0 and disables the close button.
// The signal is sent even if the value is unchanged.
void UxMainWindowBase::setWindowFlagsEx(int nFlags)
{
    UxFramelessWindow::setWindowFlagsEx(this, nFlags);
    emit windowFlagsExChanged(nFlags);
}

int UxMainWindowBase::windowFlagsEx() const { return UxFramelessWindow::windowFlagsEx(this); }

void UxMainWindowBase::setSysBtnSpaceStyle(bool bSpace)
{
    UxFramelessWindow::setSysBtnSpaceStyle(this, m_pFrame, bSpace);
}

bool UxMainWindowBase::loadDefaultWindowPos(int nWidth, int nHeight)
{
    return UxMainWindowFrame::loadDefaultWindowPos(this, nWidth, nHeight);
}

bool UxMainWindowBase::saveWindowPos() { return UxMainWindowFrame::saveWindowPos(this); }

bool UxMainWindowBase::enableMainWindowInteraction() const { return m_bInteractionEnabled; }

void UxMainWindowBase::setMainWindowInteractionEnabled(bool bEnabled)
{
    if (bEnabled == m_bInteractionEnabled)
        return;
    m_bInteractionEnabled = bEnabled;
    m_pMenus->setInteractionEnabled(bEnabled);
}

bool UxMainWindowBase::isNeedCheckWhenClose() const { return m_pUpdates->isNeedCheckWhenClose(); }

void UxMainWindowBase::setNeedCheckWhenClose(bool bNeed) { m_pUpdates->setNeedCheckWhenClose(bNeed); }

QColor UxMainWindowBase::LinkDefaultColor() const { return m_linkDefaultColor; }

// The member only backs the getter. The helper that applies the colour is given no window, so
// nothing here limits it to this one.
void UxMainWindowBase::setLinkDefaultColor(const QColor& color)
{
    m_linkDefaultColor = color;
    UxMainWindowFrame::applyLinkColor(color);
}

QMenu* UxMainWindowBase::menuFile() const { return m_pMenus->menuFile(); }

QMenu* UxMainWindowBase::menuTools() const { return m_pMenus->menuTools(); }

QMenu* UxMainWindowBase::menuHelp() const { return m_pMenus->menuHelp(); }

UxWidgetFrame* UxMainWindowBase::widgetFrame() const { return m_pFrame; }

UxBackgroundWidget* UxMainWindowBase::backgroundWidget() const { return m_pBackground; }

UxWinTitleBarEx* UxMainWindowBase::titleBarEx() const { return m_pTitleBarEx; }

void UxMainWindowBase::on_changeSkin() { UxStandardMenus::chooseSkin(sender()); }

void UxMainWindowBase::on_changeLang() { UxStandardMenus::chooseLanguage(sender()); }

void UxMainWindowBase::on_manual() { UxMainWindowLinks::openManual(this, true); }

void UxMainWindowBase::on_onlineHelp() { UxMainWindowLinks::openOnlineHelp(); }

void UxMainWindowBase::on_homePage() { UxMainWindowLinks::openHomePage(); }

void UxMainWindowBase::on_product() { UxMainWindowLinks::openProductPage(); }

void UxMainWindowBase::on_support() { UxMainWindowLinks::openSupportPage(); }

void UxMainWindowBase::on_update() { m_pUpdates->startUserCheck(reactionTexts()); }

void UxMainWindowBase::on_about()
{
    // True means the dialog has been dealt with, so the built-in one must not follow.
    if (derivedProcShowAboutDialog())
        return;
    UxAboutDlg dialog(this);
    // Has to come before exec(), which returns only once the dialog is closed. window() is this
    // widget itself unless it has been embedded in another.
    dialog.adjuestDlgSizeAndShow(window());
    dialog.exec();
}

void UxMainWindowBase::on_contactus() { UxMainWindowLinks::openSupportMail(); }

void UxMainWindowBase::ontbtnIClicked(int n) { UxMainWindowLinks::openCaptionLink(n); }

void UxMainWindowBase::onMenuToolsSkinAboutToShow() { m_pMenus->markCurrentSkin(); }

void UxMainWindowBase::onMenuToolsLangAboutToShow() { m_pMenus->markCurrentLanguage(); }

void UxMainWindowBase::onMenuHelpToShow() { m_pMenus->updateHelpVisibility(); }

void UxMainWindowBase::on_skinChanged(const QString& strSkinName)
{
    updateWindowMask();
    m_pMenus->followSkin(strSkinName);
}

void UxMainWindowBase::on_languageChanged(const QString& strLangName)
{
    m_pMenus->followLanguage(strLangName);
}

void UxMainWindowBase::onAppUpdateCheckResult(bool bNewVersion, const QString& strReason)
{
    if (!m_bInteractionEnabled)
        return;
    m_pUpdates->handleResult(bNewVersion, strReason, reactionTexts());
}

void UxMainWindowBase::onCancelUpdateCheck() { m_pUpdates->cancelUserCheck(); }

void UxMainWindowBase::onAppAvailableCheck() { m_pUpdates->handleAvailability(reactionTexts()); }

void UxMainWindowBase::showUpdateDialog() { m_pUpdates->showUpdateDialog(); }

void UxMainWindowBase::resizeEvent(QResizeEvent* event)
{
    updateWindowMask();
    QWidget::resizeEvent(event);
}

// A message that was taken still answers false, since true would keep Qt from processing it
// further. On Linux handleNativeEvent() takes no message, so QWidget decides there.
bool UxMainWindowBase::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    if (UxFramelessWindow::handleNativeEvent(this, eventType, message, result))
        return false;
    return QWidget::nativeEvent(eventType, message, result);
}

void UxMainWindowBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    UxMainWindowFrame::followShow(this);
}

void UxMainWindowBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslateUi();
        // Asks for the title again, as derivedProcGenerateWindowTitle() may build it from
        // translated text.
        updateWindowTitle();
        // The wrapped window's form hears the change after this frame and
        // sets its own menu titles, without the mnemonics the standard menus
        // give; the standard texts are set once more after it.
        QMetaObject::invokeMethod(this, &UxMainWindowBase::retranslateUi, Qt::QueuedConnection);
        break;
    case QEvent::WindowStateChange:
        UxMainWindowFrame::followWindowState(
            this, static_cast<QWindowStateChangeEvent*>(event), m_rectNormal);
        break;
    default:
        break;
    }
}

// False leaves the choice to productTitle(). A version that answers true must have filled title,
// or the window gets an empty one.
bool UxMainWindowBase::derivedProcGenerateWindowTitle(QString& title)
{
    Q_UNUSED(title)
    return false;
}

// False lets on_about() open UxAboutDlg.
bool UxMainWindowBase::derivedProcShowAboutDialog() { return false; }

// The answer goes back to m_pUpdates through the callback set in the constructor; nothing else in
// this class calls it.
bool UxMainWindowBase::derivedProcShowUpdateDialog(UxApplicationUpdate* update)
{
    Q_UNUSED(update)
    return false;
}
