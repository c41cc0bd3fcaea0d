// Full screen and the floating control bar.
#include "mainwindow.h"

#include <QAction>
#include <QCursor>
#include <QTimerEvent>
#include <QToolButton>

#include "ui_mainwindow.h"

#include "adwidget.h"
#include "controlbarrule.h"
#include "formcontrolpanel.h"
#include "vlcvideowidget.h"

namespace {

// The main play bar's pair: the restore button in full screen, the
// full-screen button otherwise.
void showFullScreenPair(QToolButton* pFullScreen, QToolButton* pRestore, bool bFullScreen)
{
    // Both buttons are set from one flag in opposite senses, so exactly one of the pair is meant
    // to show.
    pFullScreen->setVisible(!bFullScreen);
    pRestore->setVisible(bFullScreen);
}

} // namespace

void MainWindow::setFullScreen()
{
    if (m_bFullScreen) {
        OutFullScreen();
        return;
    }
    m_pVideoWidget->toggleFullscreen();
    if (m_nControlBarTimerId == 0)
        m_nControlBarTimerId = startTimer(ControlBarRule::kPollIntervalMs);
    showFullScreenPair(m_pUi->btnFullScreen, m_pUi->btnRestore, true);
    if (m_pControlPanel) {
        m_pControlPanel->showFullScreenButtons(true);
        // Escape leaves full screen also while the bar has the keyboard.
        if (QAction* escape
            = findChild<QAction*>(QStringLiteral("actionLeaveFullScreen"), Qt::FindDirectChildrenOnly))
            m_pControlPanel->addAction(escape);
    }
    m_bFullScreen = true;
    // The overlay must not take the keyboard from the picture, neither when
    // it comes up nor when a window manager looks for the next window to
    // give it to: Escape and "f" are the picture's keys.
    if (m_pAdWidget && !m_pAdWidget->testAttribute(Qt::WA_ShowWithoutActivating)) {
        m_pAdWidget->setAttribute(Qt::WA_ShowWithoutActivating);
        m_pAdWidget->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    }
    showAdWidget();
}

void MainWindow::OutFullScreen()
{
    // The overlay is hidden before the full screen check, so this call removes it even when the
    // window is not in full screen.
    if (m_pAdWidget && m_pAdWidget->isVisible())
        m_pAdWidget->hide();
    if (!m_bFullScreen)
        return;
    if (m_pControlPanel && m_pControlPanel->isVisible())
        m_pControlPanel->hide();
    if (m_nControlBarTimerId != 0)
        killTimer(m_nControlBarTimerId);
    // Resetting the id lets the next setFullScreen start a new timer and makes timerEvent treat no
    // timer as its own.
    m_nControlBarTimerId = 0;
    showFullScreenPair(m_pUi->btnFullScreen, m_pUi->btnRestore, false);
    if (m_pControlPanel)
        m_pControlPanel->showFullScreenButtons(false);
    m_pVideoWidget->toggleFullscreen();
    m_bFullScreen = false;
}

void MainWindow::showControlBar()
{
    if (!m_pControlPanel || m_pControlPanel->isVisible())
        return;
    // The bar is placed before it is shown, so it does not appear at its old position first.
    m_pControlPanel->placeAlongBottomOf(m_pVideoWidget);
    m_pControlPanel->raise();
    m_pControlPanel->setFocus(Qt::OtherFocusReason);
    m_pControlPanel->show();
}

void MainWindow::hideControlBar()
{
    if (!m_pControlPanel || !m_pControlPanel->isVisible())
        return;
    m_pControlPanel->hide();
    // The keyboard goes back to the full-screen picture, not to whichever
    // window (or none) a window manager would choose once the bar is gone.
    if (m_bFullScreen && m_pVideoWidget->isWindow())
        m_pVideoWidget->takeKeyboard();
}

void MainWindow::timerEvent(QTimerEvent* event)
{
    // Timers other than the control bar's belong to the base class.
    if (m_nControlBarTimerId == 0 || event->timerId() != m_nControlBarTimerId) {
        QMainWindow::timerEvent(event);
        return;
    }
    // The cursor is read once, so the tests against the bar and the video judge the same point.
    const QPoint global = QCursor::pos();
    if (m_pControlPanel) {
        ControlBarRule::Cursor cursor;
        cursor.bOverBar = m_pControlPanel->rect().contains(m_pControlPanel->mapFromGlobal(global));
        cursor.posInVideo = m_pVideoWidget->mapFromGlobal(global);
        cursor.bOverVideo = m_pVideoWidget->rect().contains(cursor.posInVideo);
        // The rule only decides. showControlBar and hideControlBar do the work and return at once
        // if the bar is already in the wanted state.
        switch (ControlBarRule::next(
            m_bFullScreen, m_pControlPanel->isVisible(), cursor, m_pVideoWidget->rect())) {
        case ControlBarRule::Step::Show:
            showControlBar();
            break;
        case ControlBarRule::Step::Hide:
            hideControlBar();
            break;
        case ControlBarRule::Step::None:
            break;
        }
    }
    QMainWindow::timerEvent(event);
}
