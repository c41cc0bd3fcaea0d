#pragma once

#include <functional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "uxprogressdialog.h"

class UxApplicationUpdate;

// How a main window answers the framework's two web checks: the busy dialog
// of a user-started update check, the update dialog for a newer version (put
// off while another framework dialog runs its modal loop), the reason text
// when a user-started check finds none, and the exit when the product is
// declared unavailable. Every main-window class keeps one and forwards its
// slots to it; the window itself ignores update results while its
// interaction is switched off.
class UxMainWindowUpdates final
{
public:
    // The texts the reactions show, translated by the window class.
    struct Texts
    {
        QString strCheckTitle;
        QString strCheckingMessage;
        QString strResultTitle;
        QString strUnavailable;
    };

    enum class DialogMode
    {
        // The update dialog waits until no framework dialog is open, asks the
        // hook first and opens the address of the check's last reply.
        Deferred,
        // The update dialog comes at once, asks nobody and opens the
        // download address kept in the settings.
        Immediate,
    };

    // True when the window shows an update dialog of its own.
    using UpdateHook = std::function<bool(UxApplicationUpdate*)>;

    // The period after which a put-off update dialog is tried again.
    static constexpr int kRetryMs = 1000;
    // Closing after the unavailability warning waits for its modal loop to end.
    static constexpr int kCloseDelayMs = 1;

    UxMainWindowUpdates(QWidget* window, DialogMode mode, UpdateHook hook = UpdateHook());
    ~UxMainWindowUpdates();
    UxMainWindowUpdates(const UxMainWindowUpdates&) = delete;
    UxMainWindowUpdates& operator=(const UxMainWindowUpdates&) = delete;

    bool isNeedCheckWhenClose() const { return m_bNeedCheckWhenClose; }
    void setNeedCheckWhenClose(bool bNeed) { m_bNeedCheckWhenClose = bNeed; }
    bool isUserStarted() const { return m_bUserStarted; }
    UxProgressDialog* busyDialog() const { return m_pBusyDialog; }

    // Help > Update: the check, with the busy dialog while it runs.
    void startUserCheck(const Texts& texts);
    // The busy dialog was cancelled or closed: the pending reply is dropped.
    void cancelUserCheck();
    // A check's result, for a window whose interaction is on.
    void handleResult(bool bNewVersion, const QString& strReason, const Texts& texts);
    void showUpdateDialog();
    // The availability check reported; code 1 ends the program.
    void handleAvailability(const Texts& texts);

private:
    void runUpdateDialog();

    QPointer<QWidget> m_pWindow;
    DialogMode m_mode = DialogMode::Deferred;
    UpdateHook m_hook;
    bool m_bNeedCheckWhenClose = true;
    bool m_bUserStarted = false;
    QPointer<UxProgressDialog> m_pBusyDialog;
    bool m_bAvailabilityGuard = false;
};
