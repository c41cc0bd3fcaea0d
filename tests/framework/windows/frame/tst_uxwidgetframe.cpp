/*
 * Checks a frame that makes a borderless window movable and resizable, and that paints a
 * nine-piece mask. The window tests build a FramedWindow, send made-up mouse and key events to its
 * window, and then read the window's geometry and cursor and the frame's drag mode. Events are
 * delivered synchronously, so results can be compared right after sending; only showing and
 * maximizing need a wait. Drag modes and hit codes are the same numbers, so a press at a point
 * starts the mode that hitTest() gives there. The margin and mask tests use a frame with no window
 * at all.
 */
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "uxwidgetframe.h"
#include "vtsandbox.h"

namespace {

// A plain top-level window with a frame attached, as the bases make it.
struct FramedWindow
{
    // The default flags include the maximize hint because the frame offers no resize edges without
    // it, as the hit test rows show.
    explicit FramedWindow(Qt::WindowFlags flags
        = Qt::Window | Qt::FramelessWindowHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
        : window(nullptr, flags)
    {
        frame = new UxWidgetFrame(&window);
        // Once attached, the frame acts on events sent to the window, so the tests address the
        // window and ask the frame only for its state.
        frame->attachWindow(&window, false, nullptr);
    }
    QWidget window;
    UxWidgetFrame* frame = nullptr;
};

// The defaults describe a left press. For a release, buttons must be given as NoButton, since it
// holds what is still down after the event; a plain hover passes NoButton for both. The real
// cursor does not move.
void sendMouse(QWidget* window, QEvent::Type type, const QPoint& local,
    Qt::MouseButton button = Qt::LeftButton, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent event(type, local, window->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// Press at a window point, move and release at global points.
void drag(QWidget* window, const QPoint& pressLocal, const QPoint& toGlobal)
{
    QMouseEvent press(QEvent::MouseButtonPress, pressLocal, window->mapToGlobal(pressLocal), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    const QPoint moveLocal = window->mapFromGlobal(toGlobal);
    // A move is caused by no button, so the button is NoButton, while the held left button appears
    // in the set of pressed ones.
    QMouseEvent move(QEvent::MouseMove, moveLocal, toGlobal, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    // Worked out again because the move may have shifted the window's origin. In the row "left
    // edge out" the global point (260, 350) is (-40, 150) in the window before the move and (0,
    // 150) after it.
    const QPoint releaseLocal = window->mapFromGlobal(toGlobal);
    QMouseEvent release(
        QEvent::MouseButtonRelease, releaseLocal, toGlobal, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
}

// A 30x30 picture of nine coloured pieces with 10-pixel margins.
QPixmap ninePieces()
{
    QImage image(30, 30, QImage::Format_ARGB32);
    const QColor colours[3][3] = {
        { Qt::red, Qt::green, Qt::blue },
        { Qt::cyan, Qt::magenta, Qt::yellow },
        { Qt::black, Qt::white, Qt::gray },
    };
    // The row of the table comes from y and the column from x: pixel (25, 3) takes colours[0][2],
    // which is blue.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x)
            image.setPixelColor(x, y, colours[y / 10][x / 10]);
    }
    return QPixmap::fromImage(image);
}

} // namespace

// Each test function builds its own frame, so they do not depend on one another. The picture file
// written by initTestCase is all they share.
class TestUxWidgetFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hitTest_data();
    void hitTest();
    void dragGeometry_data();
    void dragGeometry();
    void dragIgnoresMaximizedWindowsAndOtherButtons();
    void cursorShapesFollowTheRegion();
    void cursorTimerLeavesRunningDragsAndApplicationCursors();
    void menuDrag();
    void marginTexts_data();
    void marginTexts();
    void nineSlice();
    void maskPictureThatDoesNotLoadIsNoMask();
    void attachOnce();

private:
    // Deletes the folder and the picture in it when the test object goes away.
    QTemporaryDir m_dir;
    QString m_maskPath;
};

void TestUxWidgetFrame::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_maskPath = m_dir.filePath(QStringLiteral("nine.png"));
    // PNG keeps colours exactly, which the pixel comparisons in nineSlice rely on.
    QVERIFY(ninePieces().save(m_maskPath));
}

// The codes add up from the sides: 1 left, 2 top, 4 right, 8 bottom. A corner is the sum of its
// two, so bottom-right is 4 + 8 = 12. Inside the window the code is 15, and beyond the band it is
// 0.
void TestUxWidgetFrame::hitTest_data()
{
    QTest::addColumn<bool>("maximizable");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QString>("margins");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("code");

    const QString defaults = QStringLiteral("2,2,2,2");
    // The window is 400 x 300: right is 399, bottom 299.
    QTest::newRow("top-left pixel") << true << true << defaults << QPoint(0, 0) << 3;
    QTest::newRow("left edge") << true << true << defaults << QPoint(1, 10) << 1;
    // The margin counts as part of the band: 399 - 397 = 2 still belongs to the right edge, which
    // with the top gives 4 + 2 = 6. At a distance of 3 the point is inside.
    QTest::newRow("top-right near the corner") << true << true << defaults << QPoint(397, 0) << 6;
    QTest::newRow("bottom-right") << true << true << defaults << QPoint(399, 299) << 12;
    QTest::newRow("bottom-left") << true << true << defaults << QPoint(2, 297) << 9;
    QTest::newRow("top edge") << true << true << defaults << QPoint(200, 2) << 2;
    QTest::newRow("bottom edge") << true << true << defaults << QPoint(200, 299) << 8;
    QTest::newRow("right edge") << true << true << defaults << QPoint(398, 150) << 4;
    QTest::newRow("just inside the band") << true << true << defaults << QPoint(3, 150) << 15;
    QTest::newRow("inside") << true << true << defaults << QPoint(200, 150) << 15;
    QTest::newRow("outside") << true << true << defaults << QPoint(-5, 150) << 0;
    // The band lies on both sides of the edge, so x = -2 is still the left edge while x = -5 in
    // the row above is outside.
    QTest::newRow("band reaches outside") << true << true << defaults << QPoint(-2, 150) << 1;
    QTest::newRow("wide margins") << true << true << QStringLiteral("6,6,6,6") << QPoint(5, 150) << 1;
    // The order is top, right, bottom, left. Only the fourth number is 8, so x = 7 hits the left
    // edge; with a left margin of 2 it would be inside.
    QTest::newRow("own margin per side") << true << true << QStringLiteral("2,2,2,8") << QPoint(7, 150) << 1;
    QTest::newRow("no maximize hint: no edges") << false << true << defaults << QPoint(0, 0) << 15;
    QTest::newRow("resizing off: no edges") << true << false << defaults << QPoint(0, 0) << 15;
}

void TestUxWidgetFrame::hitTest()
{
    QFETCH(bool, maximizable);
    QFETCH(bool, resizable);
    QFETCH(QString, margins);
    QFETCH(QPoint, point);
    QFETCH(int, code);

    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint;
    if (maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    FramedWindow w(flags);
    // The window is never shown: hitTest() takes window coordinates and needs only the size.
    w.window.resize(400, 300);
    w.frame->setResizeWidgetFrame(resizable);
    w.frame->setFrameResizeMargin(margins);
    QCOMPARE(w.frame->hitTest(point), code);
}

// An edge moves by as much as the cursor does from the press, and the opposite edge stays put. For
// the left edge, the press at x = 0 is global 300; moving to 260 gives -40, so the window starts
// at 260 and is 440 wide.
void TestUxWidgetFrame::dragGeometry_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");

    // The window starts at (300, 200) with 400 x 300, minimum 300 x 200,
    // maximum 500 x 450, on an 800 x 600 screen. Presses are in window
    // coordinates, moves global.
    QTest::newRow("left edge out") << QPoint(0, 150) << QPoint(260, 350) << QRect(260, 200, 440, 300);
    QTest::newRow("left edge in") << QPoint(0, 150) << QPoint(350, 350) << QRect(350, 200, 350, 300);
    // Following the cursor to 460 would leave a width of 240. The width stops at 300, and because
    // the right side stays at 700 the left side stops at 400.
    QTest::newRow("left edge past the minimum")
        << QPoint(0, 150) << QPoint(460, 350) << QRect(400, 200, 300, 300);
    // Here the width would be 550. It stops at 500, which puts the left side at 700 - 500 = 200.
    QTest::newRow("left edge past the maximum")
        << QPoint(0, 150) << QPoint(150, 350) << QRect(200, 200, 500, 300);
    QTest::newRow("top edge up") << QPoint(200, 0) << QPoint(500, 160) << QRect(300, 160, 400, 340);
    QTest::newRow("top edge past the minimum")
        << QPoint(200, 0) << QPoint(500, 350) << QRect(300, 300, 400, 200);
    QTest::newRow("top edge past the maximum")
        << QPoint(200, 0) << QPoint(500, 30) << QRect(300, 50, 400, 450);
    QTest::newRow("top-left") << QPoint(0, 0) << QPoint(280, 190) << QRect(280, 190, 420, 310);
    QTest::newRow("top-left past both minimums")
        << QPoint(0, 0) << QPoint(450, 350) << QRect(400, 300, 300, 200);
    // Each direction is limited by itself: the width stops at its minimum while the height still
    // follows the cursor from 300 to 310.
    QTest::newRow("top-left past the minimum width")
        << QPoint(0, 0) << QPoint(450, 190) << QRect(400, 190, 300, 310);
    QTest::newRow("top-left past the minimum height")
        << QPoint(0, 0) << QPoint(280, 350) << QRect(280, 300, 420, 200);
    QTest::newRow("right edge") << QPoint(399, 150) << QPoint(749, 350) << QRect(300, 200, 450, 300);
    // The cursor goes from global 699 to 550, which would make the width 251. It stops at 300, and
    // the left side does not move.
    QTest::newRow("right edge below the minimum")
        << QPoint(399, 150) << QPoint(550, 350) << QRect(300, 200, 300, 300);
    QTest::newRow("top-right") << QPoint(399, 0) << QPoint(719, 170) << QRect(300, 170, 420, 330);
    QTest::newRow("top-right past the minimum")
        << QPoint(399, 0) << QPoint(719, 420) << QRect(300, 300, 420, 200);
    QTest::newRow("bottom edge") << QPoint(200, 299) << QPoint(500, 559) << QRect(300, 200, 400, 360);
    QTest::newRow("bottom-left") << QPoint(0, 299) << QPoint(250, 539) << QRect(250, 200, 450, 340);
    QTest::newRow("bottom-right") << QPoint(399, 299) << QPoint(719, 529) << QRect(300, 200, 420, 330);
    QTest::newRow("bottom-right below the minimum")
        << QPoint(399, 299) << QPoint(500, 300) << QRect(300, 200, 300, 200);
    // While resizing the cursor is held inside the work area: the screen
    // ends at row 599, so the bottom edge stops there.
    QTest::newRow("bottom edge held in the work area")
        << QPoint(200, 299) << QPoint(500, 700) << QRect(300, 200, 400, 400);
    // The press at (200, 150) is global (500, 350), so the cursor goes 50 right and 40 down and
    // the whole window goes with it.
    QTest::newRow("move") << QPoint(200, 150) << QPoint(550, 390) << QRect(350, 240, 400, 300);
    // While moving it may go on to another screen.
    QTest::newRow("move may leave the screen")
        << QPoint(200, 150) << QPoint(900, 390) << QRect(700, 240, 400, 300);
}

void TestUxWidgetFrame::dragGeometry()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);

    FramedWindow w;
    // The limits are set before the drag because the frame must keep to them while it works out
    // each new rectangle.
    w.window.setMinimumSize(300, 200);
    w.window.setMaximumSize(500, 450);
    w.window.setGeometry(300, 200, 400, 300);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window, 10000));
    // The expected rectangles are all worked out from this start, so a window placed elsewhere
    // must fail here and not in the drag.
    QCOMPARE(w.window.geometry(), QRect(300, 200, 400, 300));

    drag(&w.window, press, to);
    QCOMPARE(w.window.geometry(), expected);
    // The release has to end the drag, or later moves would go on changing the window.
    QCOMPARE(w.frame->dragMode(), 0);
}

void TestUxWidgetFrame::dragIgnoresMaximizedWindowsAndOtherButtons()
{
    FramedWindow w;
    w.window.setGeometry(100, 100, 400, 300);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window, 10000));

    // The right button starts nothing.
    sendMouse(&w.window, QEvent::MouseButtonPress, QPoint(0, 0), Qt::RightButton, Qt::RightButton);
    QCOMPARE(w.frame->dragMode(), 0);
    sendMouse(&w.window, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::RightButton, Qt::NoButton);

    w.window.showMaximized();
    // The window manager maximizes in its own time, so the state is awaited before the geometry is
    // taken as the reference.
    QTRY_VERIFY_WITH_TIMEOUT(w.window.isMaximized(), 10000);
    const QRect maximized = w.window.geometry();
    // In a normal window this press is inside and would move it by 50 pixels each way.
    drag(&w.window, QPoint(10, 10), w.window.mapToGlobal(QPoint(60, 60)));
    QCOMPARE(w.frame->dragMode(), 0);
    QCOMPARE(w.window.geometry(), maximized);
}

void TestUxWidgetFrame::cursorShapesFollowTheRegion()
{
    FramedWindow w;
    w.window.setGeometry(100, 100, 400, 300);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window, 10000));
    // Without mouse tracking a widget gets moves only while a button is down, and the shapes below
    // could not follow a hovering cursor.
    QVERIFY(w.window.hasMouseTracking());

    struct Row
    {
        QPoint point;
        Qt::CursorShape shape;
    };
    const Row rows[] = {
        { QPoint(0, 150), Qt::SizeHorCursor },
        { QPoint(399, 150), Qt::SizeHorCursor },
        { QPoint(200, 0), Qt::SizeVerCursor },
        { QPoint(200, 299), Qt::SizeVerCursor },
        { QPoint(0, 0), Qt::SizeFDiagCursor },
        { QPoint(399, 299), Qt::SizeFDiagCursor },
        { QPoint(399, 0), Qt::SizeBDiagCursor },
        { QPoint(0, 299), Qt::SizeBDiagCursor },
    };
    for (const Row& row : rows) {
        sendMouse(&w.window, QEvent::MouseMove, row.point, Qt::NoButton, Qt::NoButton);
        // Shows that the shape is set on the window itself; cursor() alone would also report an
        // inherited one.
        QVERIFY(w.window.testAttribute(Qt::WA_SetCursor));
        QCOMPARE(w.window.cursor().shape(), row.shape);
    }
    // Inside the window the frame's shape goes away again.
    sendMouse(&w.window, QEvent::MouseMove, QPoint(200, 150), Qt::NoButton, Qt::NoButton);
    QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
}

void TestUxWidgetFrame::cursorTimerLeavesRunningDragsAndApplicationCursors()
{
    FramedWindow w;
    w.window.setGeometry(100, 100, 400, 300);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window, 10000));

    // A drag in progress keeps its shape although the cursor is elsewhere.
    QCursor::setPos(QPoint(700, 500));
    sendMouse(&w.window, QEvent::MouseButtonPress, QPoint(399, 299));
    QCOMPARE(w.frame->dragMode(), 12);
    QCOMPARE(w.window.cursor().shape(), Qt::SizeFDiagCursor);
    // Called directly, so the test does not have to wait for a timer. The real cursor is at (700,
    // 500), outside the window, yet the shape of the running drag must stay.
    w.frame->detectAndSetMouseDragmode();
    QCOMPARE(w.window.cursor().shape(), Qt::SizeFDiagCursor);
    sendMouse(&w.window, QEvent::MouseButtonRelease, QPoint(399, 299), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(w.frame->dragMode(), 0);
    QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);

    // The application's own cursor stays, and comes back after an edge.
    w.window.setCursor(Qt::WaitCursor);
    w.frame->detectAndSetMouseDragmode();
    QCOMPARE(w.window.cursor().shape(), Qt::WaitCursor);
    // The edge shape covers the wait cursor only for a time: the frame must remember what was set
    // before and bring it back when the mouse is inside again.
    sendMouse(&w.window, QEvent::MouseMove, QPoint(0, 150), Qt::NoButton, Qt::NoButton);
    QCOMPARE(w.window.cursor().shape(), Qt::SizeHorCursor);
    sendMouse(&w.window, QEvent::MouseMove, QPoint(200, 150), Qt::NoButton, Qt::NoButton);
    QCOMPARE(w.window.cursor().shape(), Qt::WaitCursor);
    w.frame->detectAndSetMouseDragmode();
    QCOMPARE(w.window.cursor().shape(), Qt::WaitCursor);

    // A maximized window has no frame to drag: the timer changes nothing.
    w.window.unsetCursor();
    w.window.showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(w.window.isMaximized(), 10000);
    // Column 0 is the left edge, where a window that is not maximized would get the horizontal
    // resize shape.
    QCursor::setPos(w.window.mapToGlobal(QPoint(0, 100)));
    w.frame->detectAndSetMouseDragmode();
    QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
}

void TestUxWidgetFrame::menuDrag()
{
    FramedWindow w;
    w.window.setMinimumSize(200, 150);
    w.window.setGeometry(100, 100, 400, 300);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window, 10000));

    // Move: the window follows the mouse without a button until a click.
    QCursor::setPos(QPoint(300, 250));
    w.frame->startMenuMove();
    QVERIFY(w.frame->isMenuDragging());
    // The local position is left empty, so the outcome depends on the global one alone.
    QMouseEvent move(
        QEvent::MouseMove, QPoint(), QPoint(340, 230), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w.window, &move);
    QCOMPARE(w.window.geometry(), QRect(140, 80, 400, 300));
    QMouseEvent click(
        QEvent::MouseButtonPress, QPoint(), QPoint(340, 230), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The true result means the click was handled. It ends the move and must not shift the window
    // or start a new drag.
    QVERIFY(QApplication::sendEvent(&w.window, &click));
    QVERIFY(!w.frame->isMenuDragging());
    QCOMPARE(w.window.geometry(), QRect(140, 80, 400, 300));

    // Size: the cursor takes the bottom-right corner; Esc undoes.
    w.frame->startMenuSize();
    QVERIFY(w.frame->isMenuDragging());
    QCOMPARE(w.frame->dragMode(), 12);
    // With the window at (140, 80) this is (539, 379). Moving 50 and 20 further makes 400 x 300
    // into 450 x 320.
    const QPoint corner = w.window.mapToGlobal(QPoint(399, 299));
    QMouseEvent grow(
        QEvent::MouseMove, QPoint(), corner + QPoint(50, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w.window, &grow);
    QCOMPARE(w.window.geometry(), QRect(140, 80, 450, 320));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(QApplication::sendEvent(&w.window, &escape));
    QVERIFY(!w.frame->isMenuDragging());
    QCOMPARE(w.window.geometry(), QRect(140, 80, 400, 300));

    // Enter keeps the new size.
    w.frame->startMenuSize();
    // The same event can be used again because Esc has put the window back to the geometry from
    // which the corner was worked out.
    QApplication::sendEvent(&w.window, &grow);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&w.window, &enter);
    QVERIFY(!w.frame->isMenuDragging());
    QCOMPARE(w.window.geometry(), QRect(140, 80, 450, 320));
}

// A null expected text marks input that must be ignored. The two properties have different
// defaults, so one expected text could not serve for both.
void TestUxWidgetFrame::marginTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("four numbers") << "10,12,14,16"
                                  << "10,12,14,16";
    QTest::newRow("spaces around the numbers") << " 3, 4 ,5 , 6"
                                               << "3,4,5,6";
    QTest::newRow("two numbers change nothing") << "10,12" << QString();
    QTest::newRow("five numbers change nothing") << "1,2,3,4,5" << QString();
    QTest::newRow("empty changes nothing") << "" << QString();
    // A part that is no number still holds its place, so this text has four parts and is accepted,
    // with 0 for the first and third.
    QTest::newRow("no number gives 0") << "a,7,,9"
                                       << "0,7,0,9";
    QTest::newRow("negative") << "-1,0,-2,0"
                              << "-1,0,-2,0";
}

void TestUxWidgetFrame::marginTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    UxWidgetFrame frame(nullptr);
    // The defaults read back in the same order: top, right, bottom, left.
    QCOMPARE(frame.maskMargin(), QStringLiteral("0,-1,-1,0"));
    QCOMPARE(frame.frameResizeMargin(), QStringLiteral("2,2,2,2"));

    frame.setMaskMargin(text);
    QCOMPARE(frame.maskMargin(), expected.isNull() ? QStringLiteral("0,-1,-1,0") : expected);
    frame.setFrameResizeMargin(text);
    QCOMPARE(frame.frameResizeMargin(), expected.isNull() ? QStringLiteral("2,2,2,2") : expected);

    // Through the property system, as the style sheet writes them.
    UxWidgetFrame other(nullptr);
    // setProperty() returns true only for a declared property. Each property is given the other's
    // default here, so neither check can pass on a value that was never written.
    QVERIFY(other.setProperty("frameResizeMargin", QStringLiteral("0,-1,-1,0")));
    QCOMPARE(other.frameResizeMargin(), QStringLiteral("0,-1,-1,0"));
    QVERIFY(other.setProperty("maskMargin", QStringLiteral("2,2,2,2")));
    QCOMPARE(other.property("maskMargin").toString(), QStringLiteral("2,2,2,2"));
}

void TestUxWidgetFrame::nineSlice()
{
    UxWidgetFrame frame(nullptr);
    frame.setMaskImage(m_maskPath);
    QCOMPARE(frame.maskImage(), m_maskPath);
    frame.setMaskMargin(QStringLiteral("10,10,10,10"));

    // With margins of 10 the centre piece grows from 10 x 10 to 80 x 60 and covers columns 10 to
    // 89 and rows 10 to 69. The probes sit close to these borders: (9, 9) is still the top-left
    // corner, and (90, 70) is the first pixel of the bottom-right one.
    const QSize size(100, 80);
    QPixmap target(size);
    QVERIFY(frame.paintWindowMask(target, size));
    const QImage image = target.toImage();

    struct Probe
    {
        QPoint point;
        QColor colour;
    };
    // Corners keep their 10 x 10, edges stretch along their length, the
    // centre both ways.
    const Probe probes[] = {
        { QPoint(1, 1), Qt::red },
        { QPoint(9, 9), Qt::red },
        { QPoint(50, 2), Qt::green },
        { QPoint(89, 9), Qt::green },
        { QPoint(95, 5), Qt::blue },
        { QPoint(90, 0), Qt::blue },
        { QPoint(3, 40), Qt::cyan },
        { QPoint(50, 40), Qt::magenta },
        { QPoint(11, 11), Qt::magenta },
        { QPoint(88, 68), Qt::magenta },
        { QPoint(97, 40), Qt::yellow },
        { QPoint(5, 75), Qt::black },
        { QPoint(50, 77), Qt::white },
        { QPoint(99, 79), Qt::gray },
        { QPoint(90, 70), Qt::gray },
    };
    for (const Probe& probe : probes) {
        // The message gives the point and the colour found, since the line of the failure is the
        // same for every probe.
        QVERIFY2(image.pixelColor(probe.point) == probe.colour,
            qPrintable(QStringLiteral("(%1,%2) is %3")
                           .arg(probe.point.x())
                           .arg(probe.point.y())
                           .arg(image.pixelColor(probe.point).name())));
    }
}

void TestUxWidgetFrame::maskPictureThatDoesNotLoadIsNoMask()
{
    UxWidgetFrame frame(nullptr);
    QPixmap target(20, 20);
    // False tells the caller that there is no mask and nothing to use from the target.
    QVERIFY(!frame.paintWindowMask(target, target.size()));

    frame.setMaskImage(m_maskPath);
    QVERIFY(frame.paintWindowMask(target, target.size()));
    // An empty path keeps the picture.
    frame.setMaskImage(QString());
    QVERIFY(frame.paintWindowMask(target, target.size()));
    QCOMPARE(frame.maskImage(), m_maskPath);
    // A path that names no picture is no mask at all, not an empty one.
    frame.setMaskImage(m_dir.filePath(QStringLiteral("missing.png")));
    // The picture loaded earlier must be gone too: a failed load does not fall back to it.
    QVERIFY(!frame.paintWindowMask(target, target.size()));
}

void TestUxWidgetFrame::attachOnce()
{
    VtSandbox sandbox;
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    QWidget window;
    UxWidgetFrame frame(&window);
    QCOMPARE(frame.geometry(), QRect());
    QVERIFY(!frame.titleBar());
    // A null window is refused without using up the single attach, as the next call still
    // succeeds.
    QVERIFY(!frame.attachWindow(nullptr, false, nullptr));
    QVERIFY(frame.attachWindow(&window, false, nullptr));
    // The title bar is null until the attach makes it, as a child of the window and with a fixed
    // height.
    QVERIFY(frame.titleBar());
    QCOMPARE(frame.titleBar()->parentWidget(), &window);
    QCOMPARE(frame.titleBar()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // The second attach is refused although its second argument differs from the first call's.
    QVERIFY(!frame.attachWindow(&window, true, nullptr));
    QVERIFY(window.hasMouseTracking());
}

QTEST_MAIN(TestUxWidgetFrame)
#include "tst_uxwidgetframe.moc"
