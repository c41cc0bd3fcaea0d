#include "vlcvideowidget.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include "windowmanagerstate.h"

namespace {

// How long the mouse may rest over the full-screen video before it hides.
constexpr int kMouseHideDelayMs = 1000;

// Window-flag bits flipped to turn the widget into a top-level window and
// back: (flags | 0x01) ^ 0x12 makes a window of a child, flags ^ 0x13 undoes it.
constexpr int kWindowBit = 0x01;
constexpr int kToWindowMask = 0x12;
constexpr int kToChildMask = 0x13;

// How often a pending change between full screen and the window looks for
// the window manager's answers, and how long it waits for them at most: a
// window manager that never answers must not keep the surface in between.
constexpr int kTransitionPollMs = 20;
constexpr qint64 kTransitionTimeoutMs = 10000;
constexpr int kTransitionTimeoutPolls = int(kTransitionTimeoutMs / kTransitionPollMs / 2);
// Checks in a row that must find a surface back in the window where the
// layout put it.
constexpr int kSettledChecks = 3;
// How often, and how many times, the picture's window asks again to become
// the active one.
constexpr int kKeyboardRetryMs = 100;
constexpr int kKeyboardTries = 30;

// The native window libvlc draws into. Qt paints nothing there (the black
// background stays a palette wish), so that an expose cannot wipe a paused
// picture; without an engine of its own, QWidget's default one would warn
// each time the window is exposed.
class RenderWindow final : public QWidget
{
public:
    RenderWindow() { setAttribute(Qt::WA_PaintOnScreen); }
    QPaintEngine* paintEngine() const override { return nullptr; }
};

} // namespace

VlcVideoWidget::VlcVideoWidget(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setAttribute(Qt::WA_MouseTracking);
    // A click on the picture gives it the keyboard, so that its keys ("f",
    // Escape) reach it.
    setFocusPolicy(Qt::ClickFocus);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(pal);

    m_pMouseHideTimer = new QTimer(this);
    connect(m_pMouseHideTimer, &QTimer::timeout, this, &VlcVideoWidget::hideMouse);

    m_pTransitionTimer = new QTimer(this);
    m_pTransitionTimer->setInterval(kTransitionPollMs);
    connect(m_pTransitionTimer, &QTimer::timeout, this, &VlcVideoWidget::checkTransition);

    m_pKeyboardTimer = new QTimer(this);
    m_pKeyboardTimer->setInterval(kKeyboardRetryMs);
    connect(m_pKeyboardTimer, &QTimer::timeout, this, &VlcVideoWidget::checkKeyboard);
}

VlcVideoWidget::~VlcVideoWidget()
{
    releaseRenderWindow();
    delete m_pMouseHideTimer;
    m_pMouseHideTimer = nullptr;
    delete m_pLayout;
    m_pLayout = nullptr;
}

WId VlcVideoWidget::createRenderWindow()
{
    if (m_pRenderWindow)
        return 0;

    auto* window = new RenderWindow;
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::black);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->setMouseTracking(true);
    m_pLayout->addWidget(window);
    m_pRenderWindow = window;
    return window->winId();
}

void VlcVideoWidget::releaseRenderWindow()
{
    if (QWidget* window = takeRenderWindow())
        window->deleteLater();
}

QWidget* VlcVideoWidget::takeRenderWindow()
{
    QWidget* window = m_pRenderWindow;
    if (window) {
        if (m_pLayout)
            m_pLayout->removeWidget(window);
        // Out of sight, so that it cannot cover the next render window.
        window->hide();
        m_pRenderWindow = nullptr;
    }
    updateGeometry();
    return window;
}

void VlcVideoWidget::setPlayer(QVlcPlayer* player) { m_pPlayer = player; }

void VlcVideoWidget::enableMouseHide() { m_bMouseHide = true; }

void VlcVideoWidget::disableMouseHide() { m_bMouseHide = false; }

void VlcVideoWidget::toggleFullscreen()
{
    // Each call reverses the one before; while the window manager has not
    // answered the last change, the next one waits for it. The answer may be
    // there already (a key typed on the full-screen window shows it is
    // mapped), so it is looked for at once.
    m_bWantFullScreen = !m_bWantFullScreen;
    if (m_transition == Transition::Idle)
        startTransition();
    else if (m_transition == Transition::Settling)
        // Back in the window already; its place there no longer matters.
        finishTransition();
    else
        checkTransition();
}

void VlcVideoWidget::startTransition()
{
    m_nPressesInPlace = 0;
    if (m_bWantFullScreen && !isInFullScreenPlace())
        enterFullscreen();
    else if (!m_bWantFullScreen && isInFullScreenPlace())
        leaveFullscreen();
    else
        finishTransition();
}

bool VlcVideoWidget::isInFullScreenPlace() const
{
    // A surface without a parent is a window either way; only its state
    // tells.
    return parentWidget() ? isWindow() : isFullScreen();
}

void VlcVideoWidget::enterFullscreen()
{
    ensurePolished();
    const QPoint screenPos = mapToGlobal(QPoint(0, 0));
    const int flags = int(windowFlags());

    m_transition = Transition::Entering;
    m_transitionClock.start();
    m_nTransitionPolls = 0;
    setWindowFlags(Qt::WindowFlags((flags | kWindowBit) ^ kToWindowMask));
    move(screenPos);
    // Where no window manager applies the full-screen state (a bare X
    // display), the window still covers the screen it is on.
    if (const QScreen* screen = QGuiApplication::screenAt(screenPos))
        setGeometry(screen->geometry());
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
    show();
    takeKeyboard();
    m_pTransitionTimer->start();
}

void VlcVideoWidget::leaveFullscreen()
{
    m_transition = Transition::Leaving;
    m_transitionClock.start();
    m_nTransitionPolls = 0;
    // Withdrawn first, as a window: a window manager that still manages the
    // window would otherwise take it back to the root window (as its own
    // answer to the unmap) after it became the child of the main window.
    hide();
    // Out of full screen from now on for everyone who asks, also while the
    // window manager still answers.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    QApplication::restoreOverrideCursor();
    if (WindowManagerState::isReleased(internalWinId())) {
        becomeChild();
        return;
    }
    m_pTransitionTimer->start();
}

void VlcVideoWidget::becomeChild()
{
    const int flags = int(windowFlags());
    m_transition = Transition::Settling;
    m_transitionClock.start();
    m_nTransitionPolls = 0;
    m_nSettledChecks = 0;
    setWindowFlags(Qt::WindowFlags(flags ^ kToChildMask));
    show();
    relayout();
    // The main window had given the keyboard away to the full-screen window.
    window()->raise();
    takeKeyboard();
    m_pTransitionTimer->start();
}

void VlcVideoWidget::relayout()
{
    // The layout skipped the surface while it was a window of its own, and
    // its cached geometry is still what it gave before; both must go.
    QWidget* parent = parentWidget();
    if (QLayout* layout = parent ? parent->layout() : nullptr) {
        layout->invalidate();
        layout->activate();
    }
    m_rectLaidOut = geometry();
}

void VlcVideoWidget::checkTransition()
{
    ++m_nTransitionPolls;
    switch (m_transition) {
    case Transition::Entering: {
        const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
        const QWindow* handle = windowHandle();
        const bool shown = handle && handle->isExposed() && geometry() == screen
            && WindowManagerState::isShownAt(internalWinId(), screen);
        if (!shown && !transitionTimedOut())
            return;
        // The window manager may have given the keyboard to another window
        // while it mapped this one.
        takeKeyboard();
        finishTransition();
        return;
    }
    case Transition::Leaving:
        if (WindowManagerState::isReleased(internalWinId()) || transitionTimedOut())
            becomeChild();
        return;
    case Transition::Settling: {
        // The window manager's answers to the full-screen window (its place
        // on the screen) may still arrive once it is a child again; the
        // layout's place wins over them.
        if (geometry() != m_rectLaidOut) {
            relayout();
            m_nSettledChecks = 0;
            return;
        }
        const WId native = internalWinId();
        if (!native || WindowManagerState::isShownAt(native, QRect(mapToGlobal(QPoint(0, 0)), size())))
            ++m_nSettledChecks;
        else
            m_nSettledChecks = 0;
        if (m_nSettledChecks >= kSettledChecks || transitionTimedOut())
            finishTransition();
        return;
    }
    case Transition::Idle:
        m_pTransitionTimer->stop();
        return;
    }
}

bool VlcVideoWidget::transitionTimedOut() const
{
    // Counted in looks as well as in time: a program kept busy for a while
    // has not looked for the answers yet.
    if (m_transitionClock.elapsed() < kTransitionTimeoutMs || m_nTransitionPolls < kTransitionTimeoutPolls)
        return false;
    qDebug() << "The window manager did not answer a full-screen change in time";
    return true;
}

void VlcVideoWidget::finishTransition()
{
    m_pTransitionTimer->stop();
    m_transition = Transition::Idle;
    m_nPressesInPlace = 0;
    // A toggle that came while the window manager was answering.
    if (m_bWantFullScreen != isInFullScreenPlace()) {
        startTransition();
        return;
    }
    emit fullscreenSettled(m_bWantFullScreen);
}

void VlcVideoWidget::takeKeyboard()
{
    m_nKeyboardTries = 0;
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
    m_pKeyboardTimer->start();
}

void VlcVideoWidget::checkKeyboard()
{
    QWidget* own = window();
    const QWidget* active = QApplication::activeWindow();
    // Qt's mark stays on a window that is gone until the keyboard has moved
    // on: the control bar whose restore button was pressed, or this picture
    // itself, a window of its own in full screen and a child again now.
    // Such a window has the keyboard no more than no window does.
    const bool bActiveShown = active && active->isWindow() && active->isVisible();
    // Another of the program's windows has it (the control bar, a message):
    // the user's or the program's choice, not the window manager's.
    if (++m_nKeyboardTries >= kKeyboardTries || !own->isVisible() || (bActiveShown && active != own)) {
        m_pKeyboardTimer->stop();
        return;
    }
    // Back from full screen, the X focus may stay on the picture's own native
    // window, now inside this one, and Qt then takes the picture for the
    // active window; the window manager sees its window active already and
    // does nothing on a request. The keys reach the picture either way, so
    // Qt is told which window that is.
    if (active && !active->isWindow() && own->isAncestorOf(active)) {
        QApplication::setActiveWindow(own);
        setFocus(Qt::OtherFocusReason);
        return;
    }
    // A window manager may also take it away again right after it agreed,
    // so the picture keeps watching for the whole while.
    if (!bActiveShown)
        own->activateWindow();
    else if (!QApplication::focusWidget())
        setFocus(Qt::OtherFocusReason);
}

void VlcVideoWidget::hideMouse()
{
    if (!isFullScreen() || !m_bMouseHide)
        return;
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    m_pMouseHideTimer->stop();
    emit mouseHide();
}

// The mouse handlers leave the event ignored so that it also reaches the
// parent widgets and the main window's event filter.
void VlcVideoWidget::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
    ++m_nPressesInPlace;
    if (event->button() == Qt::RightButton) {
        QApplication::restoreOverrideCursor();
        emit rightClick(event->globalPos());
    }
}

void VlcVideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
    // A double click with no press on the picture since it changed place is
    // none on it: after a click, "f" and Escape in quick succession the
    // display reports one when the picture is back in the window.
    if (m_nPressesInPlace == 0)
        return;
    emit fullscreen();
}

void VlcVideoWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
    if (!isFullScreen())
        return;
    emit mouseShow(event->globalPos());
    if (m_bMouseHide) {
        QApplication::restoreOverrideCursor();
        m_pMouseHideTimer->start(kMouseHideDelayMs);
    }
}

void VlcVideoWidget::wheelEvent(QWheelEvent* event)
{
    event->ignore();
    // A horizontal wheel counts when there is no vertical turn.
    const QPoint delta = event->angleDelta();
    const int steps = delta.y() != 0 ? delta.y() : delta.x();
    emit wheel(steps > 0);
}

void VlcVideoWidget::keyPressEvent(QKeyEvent* event)
{
    if (isFullScreen() && event->key() == Qt::Key_Escape) {
        event->accept();
        emit outFullscreen();
        // Whoever answered outFullscreen() has left full screen already (the
        // window manager may still be answering); the engine's leave action
        // is only for a surface nobody took out.
        if (m_bWantFullScreen)
            emit leaveFullscreenKey();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F && modifiers == Qt::NoModifier) {
        event->accept();
        // Holding the key down must not flip the window back and forth.
        if (!event->isAutoRepeat())
            emit fullscreenKey();
        return;
    }
    QWidget::keyPressEvent(event);
}
