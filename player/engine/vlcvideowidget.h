#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QPoint>

class QHBoxLayout;
class QKeyEvent;
class QMouseEvent;
class QTimer;
class QVlcPlayer;
class QWheelEvent;

// The video area: a black frame that, on the engine's request, holds the
// native child window libvlc draws into. It turns itself into a full-screen
// window and back, and reports mouse and key actions to the main window.
class VlcVideoWidget final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VlcVideoWidget)

public:
    explicit VlcVideoWidget(QWidget* parent = nullptr);
    ~VlcVideoWidget() override;

    // Creates the render window and answers its native handle, or 0 when one
    // exists already (libvlc then keeps drawing into the one it was given).
    WId createRenderWindow();
    // Drops the render window; the next playback gets a fresh native window.
    void releaseRenderWindow();
    // Takes the render window out of the layout and hides it, without deleting
    // it: the caller deletes it once libvlc no longer draws into it. The next
    // createRenderWindow() makes a new one. Null when there is none.
    QWidget* takeRenderWindow();

    // Back reference set by the engine; kept, not owned and not used here.
    void setPlayer(QVlcPlayer* player);
    QVlcPlayer* player() const { return m_pPlayer; }

    QWidget* renderWindow() const { return m_pRenderWindow; }
    bool isMouseHideEnabled() const { return m_bMouseHide; }
    // A change between full screen and the window that still waits for the
    // window manager's answers; further toggles are applied after it.
    bool isFullscreenChanging() const { return m_transition != Transition::Idle; }
    // Gives the keyboard to the picture: its window becomes the active one
    // and the focus goes to it. A window manager may refuse a request made
    // with the time of an older input event, or give the keyboard to no
    // window a moment later, so for a short while it is asked again whenever
    // no window of the program has it.
    void takeKeyboard();

signals:
    void fullscreen();
    void rightClick(QPoint pos);
    void wheel(bool bUp);
    void mouseShow(QPoint pos);
    void mouseHide();
    void outFullscreen();
    // The full-screen keys libvlc's defaults use ("f" toggles, Escape leaves),
    // which libvlc never sees over an embedded window on X11.
    void fullscreenKey();
    void leaveFullscreenKey();
    // Every toggle asked for has been carried out and the window manager has
    // answered: the surface is full screen, or back in its place in the window.
    void fullscreenSettled(bool bFullScreen);

public slots:
    void enableMouseHide();
    void disableMouseHide();
    void toggleFullscreen();

private slots:
    void hideMouse();
    void checkTransition();
    void checkKeyboard();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Transition
    {
        Idle,
        Entering,
        // Withdrawn as a window; becomes a child once the window manager let go.
        Leaving,
        // A child again; waits until its place in the layout holds.
        Settling
    };

    void startTransition();
    bool isInFullScreenPlace() const;
    void enterFullscreen();
    void leaveFullscreen();
    void becomeChild();
    void relayout();
    void finishTransition();
    bool transitionTimedOut() const;

    QWidget* m_pRenderWindow = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    QTimer* m_pMouseHideTimer = nullptr;
    bool m_bMouseHide = false;
    QVlcPlayer* m_pPlayer = nullptr;
    // The mode the last toggle asked for.
    bool m_bWantFullScreen = false;
    Transition m_transition = Transition::Idle;
    QTimer* m_pTransitionTimer = nullptr;
    QTimer* m_pKeyboardTimer = nullptr;
    int m_nKeyboardTries = 0;
    QElapsedTimer m_transitionClock;
    int m_nTransitionPolls = 0;
    int m_nSettledChecks = 0;
    QRect m_rectLaidOut;
    // Presses on the picture since it last changed place.
    int m_nPressesInPlace = 0;
};
