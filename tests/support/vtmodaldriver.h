#pragma once

// Answers the modal dialog that a call such as exec() runs, so a test can
// drive code that blocks in a dialog's own event loop:
//
//     VtModalDriver driver([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
//     const auto result = UxMessageBox::information(...);
//     QVERIFY(driver.answered());
//
// A timer looks for QApplication::activeModalWidget(); once one is up that
// was not up when the driver was made, shown and exposed, the action runs on
// it, once. The action may wait (QTest::qWait, QTRY_*) inside the dialog's
// loop; it runs on the GUI thread. When no dialog is answered in time, or the
// action leaves its dialog open that long, the driver hides the dialog (which
// ends any QDialog::exec) and timedOut() tells the test, so a fault shows up
// as a failure instead of a test that hangs.
//
// Header-only: a test uses it with whichever framework layer it links.

#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

class VtModalDriver final : public QObject
{
public:
    using Action = std::function<void(QWidget* dialog)>;

    explicit VtModalDriver(Action action, int nTimeoutMs = 30000)
        : m_action(std::move(action))
        , m_nTimeoutMs(nTimeoutMs)
        , m_pBefore(QApplication::activeModalWidget())
    {
        m_clock.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    ~VtModalDriver() override = default;
    VtModalDriver(const VtModalDriver&) = delete;
    VtModalDriver& operator=(const VtModalDriver&) = delete;

    // The action has run on a dialog.
    bool answered() const { return m_bAnswered; }
    // No dialog came, or the answered one stayed open, within the time.
    bool timedOut() const { return m_bTimedOut; }
    // The dialog the action ran on (null once it is deleted).
    QWidget* dialog() const { return m_pDialog; }

private:
    void poll()
    {
        if (m_bAnswered) {
            // Watch that the answer closed the dialog; hide it when it did not.
            if (!m_pDialog || !m_pDialog->isVisible()) {
                m_timer.stop();
            } else if (m_clock.elapsed() > m_nTimeoutMs) {
                giveUp(m_pDialog);
            }
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != m_pBefore && isReady(modal)) {
            m_bAnswered = true;
            m_pDialog = modal;
            m_clock.restart();
            m_action(modal);
            return;
        }
        if (m_clock.elapsed() > m_nTimeoutMs)
            giveUp(modal != m_pBefore ? modal : nullptr);
    }

    static bool isReady(QWidget* widget)
    {
        if (!widget->isVisible())
            return false;
        const QWindow* window = widget->window()->windowHandle();
        return window && window->isExposed();
    }

    void giveUp(QWidget* modal)
    {
        m_bTimedOut = true;
        m_timer.stop();
        if (modal)
            modal->hide();
    }

    Action m_action;
    int m_nTimeoutMs = 30000;
    QPointer<QWidget> m_pBefore;
    QPointer<QWidget> m_pDialog;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_bAnswered = false;
    bool m_bTimedOut = false;
};
