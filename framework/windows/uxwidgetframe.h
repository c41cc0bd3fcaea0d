#pragma once

#include <memory>

#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QMenuBar;
class QTimer;

// What the missing system frame would give a frameless window: moving by
// dragging, resizing by dragging the edges and corners (with the matching
// cursor shapes) and an outline painted from the skin's mask picture as a
// nine-slice. An invisible, zero-sized child of the window; it creates and
// owns the window's caption bar and watches the window's mouse events. The
// drag is our own, so it works with or without a window manager.
class UxWidgetFrame final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxWidgetFrame)
    Q_PROPERTY(
        QString maskImage READ maskImage WRITE setMaskImage DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(
        QString maskMargin READ maskMargin WRITE setMaskMargin DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(bool resizeWidgetFrame READ resizeWidgetFrame WRITE setResizeWidgetFrame
            DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString frameResizeMargin READ frameResizeMargin WRITE setFrameResizeMargin
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    // Drag regions are bit sets: left 1, top 2, right 4, bottom 8.
    enum DragRegion
    {
        Drag_None = 0,
        Drag_Left = 1,
        Drag_Top = 2,
        Drag_TopLeft = 3,
        Drag_Right = 4,
        Drag_TopRight = 6,
        Drag_Bottom = 8,
        Drag_BottomLeft = 9,
        Drag_BottomRight = 12,
        Drag_Move = 15,
    };
    Q_ENUM(DragRegion)

    explicit UxWidgetFrame(QWidget* parent);
    ~UxWidgetFrame() override;

    // Binds the frame to its window once: creates the caption bar (the
    // extended one with the menu bar in its strip when asked) and starts
    // watching the window's mouse events.
    bool attachWindow(QWidget* topWidget, bool bUseTitleBarEx, QMenuBar* menuBar);
    QWidget* titleBar() const;
    QWidget* attachedWindow() const;

    // Paints the nine-slice mask picture stretched to size into target.
    // False when the skin gave no (loadable) mask picture.
    bool paintWindowMask(QPixmap& target, const QSize& size);
    // Whether the window's current mask came from this frame, so that a
    // later skin without a mask picture can take it away again.
    bool hasAppliedMask() const;
    void setAppliedMask(bool bApplied);

    QString maskImage() const;
    void setMaskImage(const QString& strPath);
    // "top,right,bottom,left" in pixels.
    QString maskMargin() const;
    void setMaskMargin(const QString& strMargin);
    bool resizeWidgetFrame() const;
    void setResizeWidgetFrame(bool bResize);
    QString frameResizeMargin() const;
    void setFrameResizeMargin(const QString& strMargin);

    // The drag region of a point in window coordinates.
    int hitTest(const QPoint& pos) const;
    // The cursor for a drag region, set on the window.
    void setDragCursor(int nCode);
    // The window's geometry for a drag of region nCode with the cursor at
    // globalPos, against the state stored when the drag began.
    void applyDragGeometry(int nCode, const QPoint& globalPos);
    static bool isNearLine(int value, int line, int margin);
    // The running drag's region, 0 when none runs.
    int dragMode() const;

    // Moving and sizing chosen from the system menu: the cursor carries the
    // window (or its bottom-right corner) without a pressed button until the
    // next click; Enter keeps, Esc undoes the change.
    void startMenuMove();
    void startMenuSize();
    bool isMenuDragging() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // The cursor timer's tick: the cursor shape for where the cursor is.
    void detectAndSetMouseDragmode();

private:
    void beginDrag(int nCode, const QPoint& globalPos);
    QPoint heldCursorPos(const QPoint& globalPos, bool bMoveCursor) const;
    void moveDrag(const QPoint& globalPos);
    void finishDrag(const QPoint& globalPos);
    void startMenuDrag(int nCode, const QPoint& globalPos);
    void endMenuDrag();
    bool isWindowMaximized() const;
    static bool parseMargins(const QString& strText, int values[4]);

    QWidget* m_pTitleBar = nullptr;
    QPointer<QWidget> m_pWindow;
    QString m_strMaskImage;
    std::unique_ptr<QPixmap> m_pMaskPixmap;
    int m_nMaskLeft = 0;
    int m_nMaskTop = 0;
    int m_nMaskRight = -1;
    int m_nMaskBottom = -1;
    bool m_bResizeFrame = true;
    int m_nResizeTop = 2;
    int m_nResizeRight = 2;
    int m_nResizeBottom = 2;
    int m_nResizeLeft = 2;
    QTimer* m_pCursorTimer = nullptr;
    int m_nDragMode = Drag_None;
    int m_nPressWidth = 0;
    int m_nPressHeight = 0;
    QPoint m_ptPress;
    QPoint m_ptWindowAtPress;
    QPoint m_ptCurrent;
    bool m_bMaskApplied = false;
    bool m_bMenuDrag = false;
    // A cursor shape we put on the window, and what the window showed
    // before, so that the application's own cursor comes back.
    bool m_bCursorOwned = false;
    bool m_bHadOwnCursor = false;
    QCursor m_savedCursor;
};
