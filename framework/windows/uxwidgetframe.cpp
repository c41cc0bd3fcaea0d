/*
 * Gives one window its own dragging, resizing, cursor shapes and nine-slice outline by filtering
 * the events that window receives. A press is turned into a drag region by hitTest(), and
 * beginDrag() records the cursor and the window size; applyDragGeometry() then works out each new
 * geometry from that record, not from the previous step, so errors do not add up. Drags with a
 * held button and drags begun by startMenuMove() or startMenuSize() share beginDrag(), moveDrag()
 * and finishDrag(), but the latter also grab the mouse and the keyboard and must end through
 * endMenuDrag(). With no drag running, a timer and the window's mouse moves keep the cursor shape
 * matched to the region below it.
 */
#include "uxwidgetframe.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include "uxwintitlebar.h"
#include "uxwintitlebarex.h"

namespace {
// Milliseconds between two checks of the cursor position, so about five a second.
constexpr int kCursorInterval = 200;
} // namespace

UxWidgetFrame::UxWidgetFrame(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    // A null rectangle has no width or height, so this child covers nothing of the window; the
    // work is done in eventFilter().
    setGeometry(QRect());
    // Not started here: the first Enter event on the window starts it.
    m_pCursorTimer = new QTimer(this);
    connect(m_pCursorTimer, &QTimer::timeout, this, &UxWidgetFrame::detectAndSetMouseDragmode);
}

UxWidgetFrame::~UxWidgetFrame()
{
    // The grabs belong to the window, so they would outlive the frame and keep all input there.
    if (m_bMenuDrag)
        endMenuDrag();
}

// Works once per frame: a second call, or a null window, returns false and changes nothing.
bool UxWidgetFrame::attachWindow(QWidget* topWidget, bool bUseTitleBarEx, QMenuBar* menuBar)
{
    if (m_pWindow || !topWidget)
        return false;
    m_pWindow = topWidget;
    if (bUseTitleBarEx) {
        // The window is the parent of the bar in both branches, so it is not freed by this class;
        // m_pTitleBar only remembers it for titleBar().
        auto* bar = new UxWinTitleBarEx(topWidget);
        bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        bar->setTopWidget(topWidget);
        if (menuBar)
            bar->setMenuBar(menuBar);
        m_pTitleBar = bar;
    } else {
        auto* bar = new UxWinTitleBar(topWidget);
        bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        bar->setTopWidget(topWidget);
        m_pTitleBar = bar;
    }
    // Qt runs the filter installed last first, so this one sees an event before the filter that
    // UxWinTitleBar::setTopWidget() has put on the same window. An event taken during a menu drag
    // therefore does not reach the bar's filter.
    topWidget->installEventFilter(this);
    // Mouse moves without a pressed button must arrive for the cursor shapes.
    if (!topWidget->testAttribute(Qt::WA_MouseTracking))
        topWidget->setMouseTracking(true);
    return true;
}

QWidget* UxWidgetFrame::titleBar() const { return m_pTitleBar; }

QWidget* UxWidgetFrame::attachedWindow() const { return m_pWindow; }

// Without a mask picture, or with a null target, it returns false and leaves target as it was.
bool UxWidgetFrame::paintWindowMask(QPixmap& target, const QSize& size)
{
    if (!m_pMaskPixmap || target.isNull())
        return false;
    // The picture is blended over what is already there, so the pixmap has to start fully
    // transparent for see-through parts to stay see-through.
    target.fill(QColor(0, 0, 0, 0));
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // With a 30x30 picture, margins of 10 and a size of 200x100, the corners stay 10x10, the top
    // edge goes from 10 to 180 pixels wide, and the 10x10 centre fills 180x80.
    const int L = m_nMaskLeft;
    const int T = m_nMaskTop;
    const int R = m_nMaskRight;
    const int B = m_nMaskBottom;
    const int W = size.width();
    const int H = size.height();
    const int SW = m_pMaskPixmap->width();
    const int SH = m_pMaskPixmap->height();
    const QPixmap& src = *m_pMaskPixmap;
    // Corners keep their size, edges stretch along their length and the
    // centre both ways.
    painter.drawPixmap(QRect(0, 0, L, T), src, QRect(0, 0, L, T));
    painter.drawPixmap(QRect(W - R, 0, R, T), src, QRect(SW - R, 0, R, T));
    painter.drawPixmap(QRect(0, H - B, L, B), src, QRect(0, SH - B, L, B));
    painter.drawPixmap(QRect(W - R, H - B, R, B), src, QRect(SW - R, SH - B, R, B));
    painter.drawPixmap(QRect(L, 0, W - R - L, T), src, QRect(L, 0, SW - R - L, T));
    painter.drawPixmap(QRect(0, T, L, H - B - T), src, QRect(0, T, L, SH - B - T));
    painter.drawPixmap(QRect(W - R, T, R, H - B - T), src, QRect(SW - R, T, R, SH - B - T));
    painter.drawPixmap(QRect(L, H - B, W - R - L, B), src, QRect(L, SH - B, SW - R - L, B));
    painter.drawPixmap(QRect(L, T, W - R - L, H - B - T), src, QRect(L, T, SW - R - L, SH - B - T));
    return true;
}

bool UxWidgetFrame::hasAppliedMask() const { return m_bMaskApplied; }

void UxWidgetFrame::setAppliedMask(bool bApplied) { m_bMaskApplied = bApplied; }

QString UxWidgetFrame::maskImage() const { return m_strMaskImage; }

void UxWidgetFrame::setMaskImage(const QString& strPath)
{
    // An empty path keeps the present picture; it does not clear it.
    if (strPath.isEmpty())
        return;
    // The old picture goes before the new one is tried, so a failed load leaves no mask, while
    // maskImage() already returns the new path.
    m_pMaskPixmap.reset();
    m_strMaskImage = strPath;
    auto picture = std::make_unique<QPixmap>(strPath);
    // A picture that does not load is no mask at all, rather than an empty
    // one that would hide the whole window.
    if (!picture->isNull())
        m_pMaskPixmap = std::move(picture);
}

// Needs exactly four parts: "1,2,3" returns false and leaves values untouched. Empty parts are
// kept and text that is no number reads as 0, so "1,,3,x" gives 1, 0, 3, 0.
bool UxWidgetFrame::parseMargins(const QString& strText, int values[4])
{
    const QStringList parts = strText.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        values[i] = parts.at(i).trimmed().toInt();
    return true;
}

QString UxWidgetFrame::maskMargin() const
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(m_nMaskTop)
        .arg(m_nMaskRight)
        .arg(m_nMaskBottom)
        .arg(m_nMaskLeft);
}

void UxWidgetFrame::setMaskMargin(const QString& strMargin)
{
    // The text is compared with what the getter would print. "4, 4, 4, 4" differs from "4,4,4,4"
    // only in its spaces, so it is parsed and stores the same numbers again.
    if (strMargin.isEmpty() || strMargin == maskMargin())
        return;
    // Parsed into a local array first, so that a malformed string cannot leave the margins half
    // changed.
    int values[4];
    if (!parseMargins(strMargin, values))
        return;
    m_nMaskTop = values[0];
    m_nMaskRight = values[1];
    m_nMaskBottom = values[2];
    m_nMaskLeft = values[3];
}

bool UxWidgetFrame::resizeWidgetFrame() const { return m_bResizeFrame; }

// When false, hitTest() reports no edges or corners, and a press there moves the window like one
// anywhere else.
void UxWidgetFrame::setResizeWidgetFrame(bool bResize) { m_bResizeFrame = bResize; }

QString UxWidgetFrame::frameResizeMargin() const
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(m_nResizeTop)
        .arg(m_nResizeRight)
        .arg(m_nResizeBottom)
        .arg(m_nResizeLeft);
}

// Follows the same rules as setMaskMargin(). The new widths count from the next hitTest() on; a
// running drag keeps its region.
void UxWidgetFrame::setFrameResizeMargin(const QString& strMargin)
{
    if (strMargin.isEmpty() || strMargin == frameResizeMargin())
        return;
    int values[4];
    if (!parseMargins(strMargin, values))
        return;
    m_nResizeTop = values[0];
    m_nResizeRight = values[1];
    m_nResizeBottom = values[2];
    m_nResizeLeft = values[3];
}

bool UxWidgetFrame::isNearLine(int value, int line, int margin)
{
    return line - margin <= value && value <= line + margin;
}

int UxWidgetFrame::hitTest(const QPoint& pos) const
{
    if (!m_pWindow)
        return Drag_None;
    const QRect r = m_pWindow->rect();
    const int x = pos.x();
    const int y = pos.y();
    // A window without the maximize hint is treated as fixed in size here, so it offers only
    // moving.
    if (m_bResizeFrame && m_pWindow->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) {
        const bool nearLeft = isNearLine(x, r.left(), m_nResizeLeft);
        const bool nearTop = isNearLine(y, r.top(), m_nResizeTop);
        // QRect::right() is the last pixel inside: in a window 300 wide it is 299, and a margin of
        // 2 accepts 297 to 301. Points just outside the window can thus still hit an edge.
        const bool nearRight = isNearLine(x, r.right(), m_nResizeRight);
        const bool nearBottom = isNearLine(y, r.bottom(), m_nResizeBottom);
        // Corners are tested before edges, because a point such as (1,1) is near two edges and
        // would otherwise count as the top edge alone.
        if (nearLeft && nearTop)
            return Drag_TopLeft;
        if (nearLeft && nearBottom)
            return Drag_BottomLeft;
        if (nearRight && nearTop)
            return Drag_TopRight;
        if (nearRight && nearBottom)
            return Drag_BottomRight;
        const bool insideX = r.left() < x && x < r.right();
        const bool insideY = r.top() < y && y < r.bottom();
        if (insideX && nearTop)
            return Drag_Top;
        if (insideY && nearLeft)
            return Drag_Left;
        if (insideX && nearBottom)
            return Drag_Bottom;
        if (insideY && nearRight)
            return Drag_Right;
    }
    // Whatever is inside the window but near no edge moves it.
    return r.contains(pos) ? Drag_Move : Drag_None;
}

void UxWidgetFrame::setDragCursor(int nCode)
{
    if (!m_pWindow)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (nCode) {
    case Drag_Left:
    case Drag_Right:
        shape = Qt::SizeHorCursor;
        break;
    case Drag_Top:
    case Drag_Bottom:
        shape = Qt::SizeVerCursor;
        break;
    case Drag_TopLeft:
    case Drag_BottomRight:
        shape = Qt::SizeFDiagCursor;
        break;
    case Drag_TopRight:
    case Drag_BottomLeft:
        shape = Qt::SizeBDiagCursor;
        break;
    // Drag_Move and Drag_None both end here, so moving a window shows no special shape.
    default:
        // Only a shape we put there goes away; a cursor the application set
        // on the window comes back.
        if (m_bCursorOwned) {
            m_bCursorOwned = false;
            if (m_bHadOwnCursor)
                m_pWindow->setCursor(m_savedCursor);
            else
                m_pWindow->unsetCursor();
        }
        return;
    }
    // The window's cursor is saved only on the first change. When one sizing shape follows
    // another, saving again would store our own shape as the application's.
    if (!m_bCursorOwned) {
        // A window keeps the attribute once it had any cursor; the plain
        // arrow counts as none.
        m_bHadOwnCursor
            = m_pWindow->testAttribute(Qt::WA_SetCursor) && m_pWindow->cursor().shape() != Qt::ArrowCursor;
        if (m_bHadOwnCursor)
            m_savedCursor = m_pWindow->cursor();
        m_bCursorOwned = true;
    }
    // This runs for each timer tick and mouse move, so an unchanged shape is not set again.
    if (m_pWindow->cursor().shape() != shape)
        m_pWindow->setCursor(shape);
}

void UxWidgetFrame::applyDragGeometry(int nCode, const QPoint& globalPos)
{
    if (!m_pWindow)
        return;
    // A move reads m_ptCurrent and ignores globalPos, so moveDrag() must store the position before
    // calling this. On release the window therefore stays where the last move put it.
    const QPoint c = nCode == Drag_Move ? m_ptCurrent : globalPos;
    const int cx = c.x();
    const int cy = c.y();
    const int X0 = m_ptWindowAtPress.x();
    const int Y0 = m_ptWindowAtPress.y();
    const int W0 = m_nPressWidth;
    const int H0 = m_nPressHeight;
    const int PX = m_ptPress.x();
    const int PY = m_ptPress.y();
    const int minW = m_pWindow->minimumWidth();
    const int minH = m_pWindow->minimumHeight();
    const int maxW = m_pWindow->maximumWidth();
    const int maxH = m_pWindow->maximumHeight();
    QWidget* w = m_pWindow;

    switch (nCode) {
    case Drag_Left:
        // The right edge has to stand still, so the limits are applied here to x and width
        // together. With X0 100, W0 400, PX 100 and minW 200, a cursor at 50 gives x 50 and width
        // 450; a cursor at 350 is past 300 and gives x 300 and width 200.
        if (cx < X0 + W0 - minW) {
            if (cx > X0 + W0 - maxW)
                w->setGeometry(cx, Y0, W0 + PX - cx, H0);
            else
                w->setGeometry(X0 + W0 - maxW, Y0, maxW, H0);
        } else {
            w->setGeometry(X0 + W0 - minW, Y0, minW, H0);
        }
        break;
    case Drag_Top:
        // The same as Drag_Left on the other axis: the bottom edge is the fixed one, so y and
        // height are limited together.
        if (cy < Y0 + H0 - minH) {
            if (cy > Y0 + H0 - maxH)
                w->setGeometry(X0, cy, W0, H0 + PY - cy);
            else
                w->setGeometry(X0, Y0 + H0 - maxH, W0, maxH);
        } else {
            w->setGeometry(X0, Y0 + H0 - minH, W0, minH);
        }
        break;
    case Drag_TopLeft: {
        // Each axis stops at its minimum by itself, so the width can go on following the cursor
        // while the height is already held.
        const bool freeX = cx < X0 + W0 - minW;
        const bool freeY = cy < Y0 + H0 - minH;
        if (freeX && freeY)
            w->setGeometry(cx, cy, W0 + PX - cx, H0 + PY - cy);
        else if (freeX)
            w->setGeometry(cx, Y0 + H0 - minH, W0 + PX - cx, minH);
        else if (freeY)
            w->setGeometry(X0 + W0 - minW, cy, minW, H0 + PY - cy);
        else
            w->setGeometry(X0 + W0 - minW, Y0 + H0 - minH, minW, minH);
        break;
    }
    case Drag_Right:
        // The top-left corner does not move here, so no limits are needed: QWidget::setGeometry()
        // itself keeps the size between the minimum and the maximum.
        w->setGeometry(X0, Y0, W0 + cx - PX, H0);
        break;
    case Drag_TopRight:
        if (cy < Y0 + H0 - minH) {
            if (cy > Y0 + H0 - maxH)
                w->setGeometry(X0, cy, W0 + cx - PX, H0 + PY - cy);
            else
                w->setGeometry(X0, Y0 + H0 - maxH, W0 + cx - PX, maxH);
        } else {
            w->setGeometry(X0, Y0 + H0 - minH, W0 + cx - PX, minH);
        }
        break;
    case Drag_Bottom:
        w->setGeometry(X0, Y0, W0, H0 + cy - PY);
        break;
    case Drag_BottomLeft:
        // Only the horizontal axis moves the window's origin and needs its limits here; the height
        // is bounded by setGeometry().
        if (cx < X0 + W0 - minW) {
            if (cx > X0 + W0 - maxW)
                w->setGeometry(cx, Y0, W0 + PX - cx, H0 + cy - PY);
            else
                w->setGeometry(X0 + W0 - maxW, Y0, maxW, H0 + cy - PY);
        } else {
            w->setGeometry(X0 + W0 - minW, Y0, minW, H0 + cy - PY);
        }
        break;
    case Drag_BottomRight:
        w->setGeometry(X0, Y0, W0 + cx - PX, H0 + cy - PY);
        break;
    case Drag_Move:
        // Moves by the distance from the press, which keeps the grabbed point under the cursor: X0
        // 100, PX 150 and cx 180 give x 130.
        w->move(X0 + cx - PX, Y0 + cy - PY);
        break;
    default:
        break;
    }
}

int UxWidgetFrame::dragMode() const { return m_nDragMode; }

bool UxWidgetFrame::isWindowMaximized() const { return m_pWindow && m_pWindow->isMaximized(); }

// Needs an attached window, and the caller must already have set m_ptWindowAtPress, which is not
// recorded here.
void UxWidgetFrame::beginDrag(int nCode, const QPoint& globalPos)
{
    m_nDragMode = nCode;
    m_nPressWidth = m_pWindow->width();
    m_nPressHeight = m_pWindow->height();
    m_ptPress = globalPos;
    m_ptCurrent = globalPos;
    setDragCursor(nCode);
}

QPoint UxWidgetFrame::heldCursorPos(const QPoint& globalPos, bool bMoveCursor) const
{
    QScreen* screen = m_pWindow->screen();
    if (!screen)
        return globalPos;
    const QRect S = screen->geometry();
    const QRect A = screen->availableGeometry();
    // While resizing the cursor never leaves the work area; while moving it
    // is kept off the task bar but may go on to another screen.
    if ((m_nDragMode == Drag_Move && !S.contains(globalPos)) || A.contains(globalPos))
        return globalPos;
    // QRect's right and bottom are inside the rectangle, so they serve as bounds directly. On a
    // 1920x1080 screen with a work area 1040 high, (500,1060) is held at (500,1039). At x 2000 a
    // move passes unchanged, while a resize is held at 1919.
    const QPoint held(qBound(A.left(), globalPos.x(), A.right()), qBound(A.top(), globalPos.y(), A.bottom()));
    // The mouse move this may cause brings a point inside the work area, which is returned
    // unchanged above, so it does not repeat itself.
    if (bMoveCursor)
        QCursor::setPos(screen, held);
    return held;
}

void UxWidgetFrame::moveDrag(const QPoint& globalPos)
{
    const QPoint p = heldCursorPos(globalPos, true);
    m_ptCurrent = p;
    applyDragGeometry(m_nDragMode, p);
    setDragCursor(m_nDragMode);
}

void UxWidgetFrame::finishDrag(const QPoint& globalPos)
{
    // A release that outran the last move is held the same way, so the
    // window does not jump past the work area at the end.
    applyDragGeometry(m_nDragMode, heldCursorPos(globalPos, false));
    // Cleared only after the last geometry is set, because heldCursorPos() also reads the mode.
    m_nDragMode = Drag_None;
    setDragCursor(Drag_None);
}

void UxWidgetFrame::startMenuMove()
{
    if (!m_pWindow || isWindowMaximized())
        return;
    // The drag starts from wherever the cursor is; as a move counts distances only, the window
    // does not jump to it.
    startMenuDrag(Drag_Move, QCursor::pos());
}

void UxWidgetFrame::startMenuSize()
{
    if (!m_pWindow || isWindowMaximized())
        return;
    // The cursor takes hold of the bottom-right corner, as a sizing frame
    // would offer it.
    const QPoint corner = m_pWindow->mapToGlobal(QPoint(m_pWindow->width() - 1, m_pWindow->height() - 1));
    // The cursor is placed before the drag begins, and the same point is stored as the press, so
    // the distance starts at zero and the corner stays under the cursor.
    QCursor::setPos(corner);
    startMenuDrag(Drag_BottomRight, corner);
}

void UxWidgetFrame::startMenuDrag(int nCode, const QPoint& globalPos)
{
    // A drag already running keeps its stored start; a second one would overwrite it.
    if (m_bMenuDrag || m_nDragMode != Drag_None)
        return;
    // Has to precede beginDrag(), and is also the position that Esc returns to.
    m_ptWindowAtPress = m_pWindow->mapToGlobal(QPoint(0, 0));
    beginDrag(nCode, globalPos);
    m_bMenuDrag = true;
    // With the grab, moves reach the window with no button pressed and also when the cursor is
    // outside it.
    m_pWindow->grabMouse();
    m_pWindow->grabKeyboard();
}

// Only gives back the grabs. Keeping or undoing the geometry is up to the caller, before this
// call.
void UxWidgetFrame::endMenuDrag()
{
    m_bMenuDrag = false;
    if (m_pWindow) {
        m_pWindow->releaseKeyboard();
        m_pWindow->releaseMouse();
    }
}

bool UxWidgetFrame::isMenuDragging() const { return m_bMenuDrag; }

bool UxWidgetFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pWindow || isWindowMaximized())
        return QWidget::eventFilter(watched, event);

    if (m_bMenuDrag) {
        // A drag begun from the system menu holds the mouse and the keys
        // until it ends; what it takes goes nowhere else.
        switch (event->type()) {
        case QEvent::MouseMove:
            moveDrag(static_cast<QMouseEvent*>(event)->globalPos());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Ends at the last held position and not at the position of the click.
            finishDrag(m_ptCurrent);
            endMenuDrag();
            return true;
        // No button holds this drag, so a release does not end it. The release after the ending
        // click arrives when m_bMenuDrag is false and finds no drag to finish.
        case QEvent::MouseButtonRelease:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                // The mode is reset without finishDrag(), which would apply the drag once more;
                // the geometry from the start is then set back.
                m_nDragMode = Drag_None;
                setDragCursor(Drag_None);
                m_pWindow->setGeometry(
                    m_ptWindowAtPress.x(), m_ptWindowAtPress.y(), m_nPressWidth, m_nPressHeight);
                endMenuDrag();
            } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishDrag(m_ptCurrent);
                endMenuDrag();
            }
            return true;
        }
        case QEvent::KeyRelease:
            return true;
        // Painting, resizing and the like must go on while the window is dragged.
        default:
            return QWidget::eventFilter(watched, event);
        }
    }

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        m_ptPress = mouse->globalPos();
        m_ptCurrent = m_ptPress;
        // Global minus local position is the window's top-left corner: (450,320) less (50,20)
        // gives (400,300). It must be set before beginDrag().
        m_ptWindowAtPress = mouse->globalPos() - mouse->pos();
        const int code = hitTest(mouse->pos());
        if (code != Drag_None)
            beginDrag(code, mouse->globalPos());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_nDragMode != Drag_None)
            finishDrag(static_cast<QMouseEvent*>(event)->globalPos());
        break;
    case QEvent::MouseMove:
        if (m_nDragMode != Drag_None)
            moveDrag(static_cast<QMouseEvent*>(event)->globalPos());
        else
            setDragCursor(hitTest(static_cast<QMouseEvent*>(event)->pos()));
        break;
    case QEvent::Enter:
        // Starting a running timer only restarts its interval, so entering repeatedly is harmless.
        m_pCursorTimer->start(kCursorInterval);
        break;
    default:
        break;
    }
    // Unlike in a menu drag, the event is not consumed, so the window still handles the press,
    // move or release itself.
    return QWidget::eventFilter(watched, event);
}

// Moves over a child widget need not reach the window, so the global cursor position is polled.
// Once the cursor is away from the window, hitTest() returns Drag_None and the window's own cursor
// comes back.
void UxWidgetFrame::detectAndSetMouseDragmode()
{
    // The running drag owns the cursor shape, and a maximized window has no
    // frame to drag.
    if (!m_pWindow || isWindowMaximized() || m_nDragMode != Drag_None)
        return;
    setDragCursor(hitTest(m_pWindow->mapFromGlobal(QCursor::pos())));
}
