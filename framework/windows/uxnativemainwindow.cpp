#include "uxnativemainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QVariant>

#include "uxaboutdlg.h"
#include "uxapplicationupdate.h"
#include "uxframelesswindow.h"
#include "uxmainwindowframe_p.h"
#include "uxmainwindowlinks_p.h"
#include "uxmainwindowupdates_p.h"
#include "uxproductinfo.h"
#include "uxstandardmenus_p.h"

namespace {

// Looks the texts up afresh on each call, so a call after a language change returns the new
// language. A free function has no tr(), hence the explicit class name as context.
UxStandardMenus::Texts menuTexts()
{
    UxStandardMenus::Texts texts;
    texts.strFile = QCoreApplication::translate("UxNativeMainWindow", "&File");
    texts.strExit = QCoreApplication::translate("UxNativeMainWindow", "E&xit");
    texts.strTools = QCoreApplication::translate("UxNativeMainWindow", "&Tools");
    texts.strSkin = QCoreApplication::translate("UxNativeMainWindow", "S&kin");
    texts.strLanguage = QCoreApplication::translate("UxNativeMainWindow", "&Language");
    texts.strHelp = QCoreApplication::translate("UxNativeMainWindow", "&Help");
    texts.strUserHelp = QCoreApplication::translate("UxNativeMainWindow", "&User Help");
    texts.strOnlineHelp = QCoreApplication::translate("UxNativeMainWindow", "&Online Help");
    texts.strSupport = QCoreApplication::translate("UxNativeMainWindow", "&Support");
    texts.strUpdate = QCoreApplication::translate("UxNativeMainWindow", "Up&date...");
    texts.strHomePage = QCoreApplication::translate("UxNativeMainWindow", "&Home Page");
    texts.strVisitProduct = QCoreApplication::translate("UxNativeMainWindow", "&Visit Product");
    texts.strAbout = QCoreApplication::translate("UxNativeMainWindow", "&About...");
    return texts;
}

UxMainWindowUpdates::Texts reactionTexts()
{
    UxMainWindowUpdates::Texts texts;
    texts.strCheckTitle = QCoreApplication::translate("UxNativeMainWindow", "Check for Updates");
    texts.strCheckingMessage = QCoreApplication::translate("UxNativeMainWindow", "Checking for updates...");
    texts.strResultTitle = QCoreApplication::translate("UxNativeMainWindow", "Update Check");
    texts.strUnavailable
        = QCoreApplication::translate("UxNativeMainWindow", "This program is not working. It will exit.");
    return texts;
}

} // namespace

UxNativeMainWindow::UxNativeMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_pMenus(std::make_unique<UxStandardMenus>())
{
    // The lambda calls the virtual hook only when an update dialog is due, so a subclass's
    // override is reached once construction is over. The window owns the helper, so the captured
    // pointer lasts as long as the hook.
    m_pUpdates = std::make_unique<UxMainWindowUpdates>(this, UxMainWindowUpdates::DialogMode::Deferred,
        [this](UxApplicationUpdate* update) { return derivedProcShowUpdateDialog(update); });
    // Connected last, because the slots use both helpers without a null check.
    UxMainWindowFrame::connectFrameworkNotices(this);
}

// Defaulted here, where both helper types are complete; the header only forward-declares them.
UxNativeMainWindow::~UxNativeMainWindow() = default;

bool UxNativeMainWindow::appendStandardMenus(QMenuBar* menuBar)
{
    // When build() reports false, the wiring and the texts are skipped.
    if (!m_pMenus->build(this, this, menuBar))
        return true;
    connectStandardMenus(*m_pMenus, this);
    // Interaction may have been switched before the menus were built, so the current state is
    // applied to them now.
    m_pMenus->setInteractionEnabled(m_bInteractionEnabled);
    retranslateUi();
    return true;
}

void UxNativeMainWindow::retranslateUi() { m_pMenus->retranslate(menuTexts()); }

QString UxNativeMainWindow::productTitle()
{
    QString title;
    // The hook's yes or no decides, not the text: true with an empty title gives an empty window
    // title.
    if (derivedProcGenerateWindowTitle(title))
        return title;
    return UxProductInfo::instance()->productName();
}

void UxNativeMainWindow::updateWindowTitle() { setWindowTitle(productTitle()); }

bool UxNativeMainWindow::loadDefaultWindowPos(int nWidth, int nHeight)
{
    return UxMainWindowFrame::loadDefaultWindowPos(this, nWidth, nHeight);
}

bool UxNativeMainWindow::saveWindowPos() { return UxMainWindowFrame::saveWindowPos(this); }

bool UxNativeMainWindow::enableMainWindowInteraction() const { return m_bInteractionEnabled; }

// Switching off also makes onAppUpdateCheckResult() drop its results, but onAppAvailableCheck()
// still reacts.
void UxNativeMainWindow::setMainWindowInteractionEnabled(bool bEnabled)
{
    if (bEnabled == m_bInteractionEnabled)
        return;
    m_bInteractionEnabled = bEnabled;
    m_pMenus->setInteractionEnabled(bEnabled);
}

// The flag lives in the update helper, which clears it itself when the product is declared
// unavailable. While it is false, showUpdateDialog() does nothing.
bool UxNativeMainWindow::isNeedCheckWhenClose() const { return m_pUpdates->isNeedCheckWhenClose(); }

void UxNativeMainWindow::setNeedCheckWhenClose(bool bNeed) { m_pUpdates->setNeedCheckWhenClose(bNeed); }

QColor UxNativeMainWindow::LinkDefaultColor() const { return m_linkDefaultColor; }

void UxNativeMainWindow::setLinkDefaultColor(const QColor& color)
{
    m_linkDefaultColor = color;
    UxMainWindowFrame::applyLinkColor(color);
}

QMenu* UxNativeMainWindow::menuFile() const { return m_pMenus->menuFile(); }

QMenu* UxNativeMainWindow::menuTools() const { return m_pMenus->menuTools(); }

QMenu* UxNativeMainWindow::menuHelp() const { return m_pMenus->menuHelp(); }

// sender() is null outside a signal's delivery, so this slot and on_changeLang() have to be
// triggered by a signal, not called directly.
void UxNativeMainWindow::on_changeSkin() { UxStandardMenus::chooseSkin(sender()); }

void UxNativeMainWindow::on_changeLang() { UxStandardMenus::chooseLanguage(sender()); }

void UxNativeMainWindow::on_manual() { UxMainWindowLinks::openManual(this, true); }

void UxNativeMainWindow::on_onlineHelp() { UxMainWindowLinks::openOnlineHelp(); }

void UxNativeMainWindow::on_homePage() { UxMainWindowLinks::openHomePage(); }

void UxNativeMainWindow::on_product() { UxMainWindowLinks::openProductPage(); }

void UxNativeMainWindow::on_support() { UxMainWindowLinks::openSupportPage(); }

// Once the check is sent, this blocks in the busy dialog's modal loop until a result or a cancel
// ends it. The temporary texts live until the call returns.
void UxNativeMainWindow::on_update() { m_pUpdates->startUserCheck(reactionTexts()); }

void UxNativeMainWindow::on_about()
{
    // True means the subclass has dealt with the request, so the standard box is not built.
    if (derivedProcShowAboutDialog())
        return;
    UxAboutDlg dialog(this);
    dialog.adjuestDlgSizeAndShow(window());
    dialog.exec();
}

void UxNativeMainWindow::on_contactus() { UxMainWindowLinks::openSupportMail(); }

void UxNativeMainWindow::onMenuToolsSkinAboutToShow() { m_pMenus->markCurrentSkin(); }

void UxNativeMainWindow::onMenuToolsLangAboutToShow() { m_pMenus->markCurrentLanguage(); }

void UxNativeMainWindow::onMenuHelpToShow() { m_pMenus->updateHelpVisibility(); }

void UxNativeMainWindow::on_skinChanged(const QString& strSkinName)
{
    // A native frame has no mask to follow the skin.
    m_pMenus->followSkin(strSkinName);
}

void UxNativeMainWindow::on_languageChanged(const QString& strLangName)
{
    // The texts and the title are renewed in changeEvent(), not by this slot.
    m_pMenus->followLanguage(strLangName);
}

void UxNativeMainWindow::onAppUpdateCheckResult(bool bNewVersion, const QString& strReason)
{
    if (!m_bInteractionEnabled)
        return;
    // A new version leads to the update dialog, which is tried again every 1000 ms while another
    // framework dialog is open. Without one, the reason is shown only if the user started the
    // check.
    m_pUpdates->handleResult(bNewVersion, strReason, reactionTexts());
}

void UxNativeMainWindow::onCancelUpdateCheck() { m_pUpdates->cancelUserCheck(); }

// Not held back by the interaction flag: code 1 shows the warning and then closes the window even
// while interaction is off.
void UxNativeMainWindow::onAppAvailableCheck() { m_pUpdates->handleAvailability(reactionTexts()); }

void UxNativeMainWindow::showUpdateDialog() { m_pUpdates->showUpdateDialog(); }

bool UxNativeMainWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    // A message handled there skips QMainWindow's handler, and the false tells Qt to go on
    // processing it.
    if (UxFramelessWindow::handleNativeEvent(this, eventType, message, result))
        return false;
    return QMainWindow::nativeEvent(eventType, message, result);
}

void UxNativeMainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateWindowTitle();
        // The wrapped window's form hears the change after this window and
        // sets its own menu titles, without the mnemonics the standard menus
        // give; the standard texts are set once more after it.
        QMetaObject::invokeMethod(this, &UxNativeMainWindow::retranslateUi, Qt::QueuedConnection);
    }
}

bool UxNativeMainWindow::derivedProcGenerateWindowTitle(QString& title)
{
    // Returning false makes productTitle() ignore the string and use the product name.
    Q_UNUSED(title)
    return false;
}

bool UxNativeMainWindow::derivedProcShowAboutDialog() { return false; }

// Asked just before the built-in update dialog would open, when no other framework dialog is in
// the way. An override that returns true replaces that dialog.
bool UxNativeMainWindow::derivedProcShowUpdateDialog(UxApplicationUpdate* update)
{
    Q_UNUSED(update)
    return false;
}
