#include "uxmainwindowupdates_p.h"

#include <QTimer>

#include "framework.h"
#include "uxappavailablecheck.h"
#include "uxapplicationupdate.h"
#include "uxdialogbase.h"
#include "uxmainwindowlinks_p.h"
#include "uxmessagebox.h"
#include "uxproductinfo.h"
#include "uxprogressdialog.h"
#include "uxsettings.h"
#include "uxupdatedialog.h"

UxMainWindowUpdates::UxMainWindowUpdates(QWidget* window, DialogMode mode, UpdateHook hook)
    : m_pWindow(window)
    , m_mode(mode)
    , m_hook(std::move(hook))
{
}

UxMainWindowUpdates::~UxMainWindowUpdates() = default;

void UxMainWindowUpdates::startUserCheck(const Texts& texts)
{
    UxApplicationUpdate* update = Framework::applicationUpdate();
    if (!update || !m_pWindow)
        return;
    m_bUserStarted = true;
    QString strReason;
    // A check that cannot be sent has already been answered inside the call.
    if (!update->checkApplicationUpdate(strReason))
        return;

    const QPointer<QWidget> window = m_pWindow;
    UxProgressDialog busy(window);
    busy.setWindowTitle(texts.strCheckTitle);
    busy.setMessageText(texts.strCheckingMessage);
    m_pBusyDialog = &busy;
    QObject::connect(&busy, &QDialog::rejected, window, [this]() { cancelUserCheck(); });
    busy.exec();
    // The window (and this object with it) may have gone inside the loop.
    if (window)
        m_pBusyDialog = nullptr;
}

void UxMainWindowUpdates::cancelUserCheck()
{
    UxApplicationUpdate* update = Framework::applicationUpdate();
    if (!update)
        return;
    m_bUserStarted = false;
    update->cancelUpdateCheck();
}

void UxMainWindowUpdates::handleResult(bool bNewVersion, const QString& strReason, const Texts& texts)
{
    const QPointer<QWidget> window = m_pWindow;
    if (!window)
        return;
    // Its exec() returns once control is back in its own loop.
    if (m_pBusyDialog)
        m_pBusyDialog->accept();
    if (bNewVersion) {
        if (m_mode == DialogMode::Immediate)
            runUpdateDialog();
        else
            showUpdateDialog();
    } else if (m_bUserStarted) {
        UxMessageBox::information(window, texts.strResultTitle, strReason, QDialogButtonBox::Ok,
            QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
    }
    if (window)
        m_bUserStarted = false;
}

void UxMainWindowUpdates::showUpdateDialog()
{
    if (!m_bNeedCheckWhenClose || !m_pWindow || !Framework::applicationUpdate())
        return;
    if (UxDialogBase::getPopupDialogCount() >= 1) {
        // Tried again, as often as needed, until no framework dialog is open.
        QTimer::singleShot(kRetryMs, m_pWindow, [this]() { showUpdateDialog(); });
        return;
    }
    if (m_hook && m_hook(Framework::applicationUpdate()))
        return;
    runUpdateDialog();
}

void UxMainWindowUpdates::runUpdateDialog()
{
    UxApplicationUpdate* update = Framework::applicationUpdate();
    const QPointer<QWidget> window = m_pWindow;
    if (!update || !window)
        return;
    UxUpdateDialog dialog(window);
    dialog.setApplicationUpdate(update);
    dialog.exec();
    if (!window || !dialog.isUpdateConfirmed())
        return;
    // The address comes from a web reply: it opens only as a web page.
    const QString address = m_mode == DialogMode::Immediate ? UxSettings::instance()->appDownloadUrl()
                                                            : Framework::applicationUpdate()->downloadUrl();
    UxMainWindowLinks::openWebAddress(address);
}

void UxMainWindowUpdates::handleAvailability(const Texts& texts)
{
    UxAppAvailableCheck* check = Framework::appAvailableCheck();
    if (m_bAvailabilityGuard || !check)
        return;
    const QPointer<QWidget> window = m_pWindow;
    if (!window)
        return;
    m_bAvailabilityGuard = true;
    if (check->availableCode() == 1) {
        // From now on no update dialog may appear, and closing asks nobody.
        m_bNeedCheckWhenClose = false;
        UxMessageBox::warning(
            window, UxProductInfo::instance()->productName(), texts.strUnavailable, QDialogButtonBox::Ok);
        if (!window)
            return;
        QTimer::singleShot(kCloseDelayMs, window, &QWidget::close);
    }
    m_bAvailabilityGuard = false;
}
