#include "vlcvideowidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

namespace {

// How long the mouse may rest over the full-screen video before it hides.
constexpr int kMouseHideDelayMs = 1000;

// Window-flag bits flipped to turn the widget into a top-level window and
// back: (flags | 0x01) ^ 0x12 makes a window of a child, flags ^ 0x13 undoes it.
constexpr int kWindowBit = 0x01;
constexpr int kToWindowMask = 0x12;
constexpr int kToChildMask = 0x13;

} // namespace

VlcVideoWidget::VlcVideoWidget(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    setAttribute(Qt::WA_MouseTracking);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(pal);

    m_pMouseHideTimer = new QTimer(this);
    connect(m_pMouseHideTimer, &QTimer::timeout, this, &VlcVideoWidget::hideMouse);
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

    auto* window = new QWidget;
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::black);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->setMouseTracking(true);
    window->setAttribute(Qt::WA_PaintOnScreen);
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
    ensurePolished();
    const QPoint screenPos = mapToGlobal(QPoint(0, 0));
    const int flags = int(windowFlags());

    if (!isFullScreen()) {
        setWindowFlags(Qt::WindowFlags((flags | kWindowBit) ^ kToWindowMask));
        move(screenPos);
        // Where no window manager applies the full-screen state (a bare X
        // display), the window still covers the screen it is on.
        if (const QScreen* screen = QGuiApplication::screenAt(screenPos))
            setGeometry(screen->geometry());
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
        show();
        activateWindow();
    } else {
        setWindowFlags(Qt::WindowFlags(flags ^ kToChildMask));
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        QApplication::restoreOverrideCursor();
        show();
    }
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
    if (event->button() == Qt::RightButton) {
        QApplication::restoreOverrideCursor();
        emit rightClick(event->globalPos());
    }
}

void VlcVideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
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
        // Whoever answered outFullscreen() has left full screen already; the
        // engine's leave action then finds nothing to do.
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
