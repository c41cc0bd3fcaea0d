// The window size commands' arithmetic: the room around the video kept, the
// video part scaled, normal and double size held to the screen's work area.
#include <QtTest>

#include "windowsizerules.h"

// Test data travels in QVariants, so the enum must be a known metatype before addColumn() and
// QFETCH can use it. The macro has to stand at global scope.
Q_DECLARE_METATYPE(WindowSizeRules::Scale)

class TestWindowSizeRules : public QObject
{
    Q_OBJECT

private slots:
    void hostSizeForVideo_data();
    void hostSizeForVideo();
    void fitToScreen_data();
    void fitToScreen();
};

void TestWindowSizeRules::hostSizeForVideo_data()
{
    QTest::addColumn<WindowSizeRules::Scale>("scale");
    QTest::addColumn<QSize>("host");
    QTest::addColumn<QSize>("videoArea");
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("expected");

    using Scale = WindowSizeRules::Scale;
    // A 700 x 500 host around a 660 x 350 video area leaves 40 x 150 of room.
    const QSize host(700, 500);
    const QSize area(660, 350);
    const QSize screen(800, 600);
    // The 40 x 150 of room is added to the video: 640 + 40 = 680 fits, 480 + 150 = 630 is held to
    // 600.
    QTest::newRow("normal, height held")
        << Scale::Normal << host << area << QSize(640, 480) << screen << QSize(680, 600);
    // 1280 + 40 and 960 + 150 both exceed the screen. Each side is held by itself, so the shape of
    // the video part isn't kept.
    QTest::newRow("double, both held")
        << Scale::Double << host << area << QSize(640, 480) << screen << QSize(800, 600);
    QTest::newRow("half") << Scale::Half << host << area << QSize(640, 480) << screen << QSize(360, 390);
    // 721 / 2 gives 360 and 481 / 2 gives 240; the room is added after halving, for 400 x 390.
    QTest::newRow("half of odd sides truncates")
        << Scale::Half << host << area << QSize(721, 481) << screen << QSize(400, 390);
    // 2000 + 40 by 1500 + 150 is far beyond 800 x 600 and is still returned unchanged.
    QTest::newRow("half is never held")
        << Scale::Half << host << area << QSize(4000, 3000) << screen << QSize(2040, 1650);
    QTest::newRow("normal that fits")
        << Scale::Normal << host << area << QSize(320, 240) << screen << QSize(360, 390);
    // 760 + 40 and 450 + 150 meet the limit exactly, which must not cost a pixel.
    QTest::newRow("double exactly the screen")
        << Scale::Double << host << area << QSize(380, 225) << screen << QSize(800, 600);
    // 840 is held to 800, while the height of 200 + 150 stays as computed.
    QTest::newRow("double, width held")
        << Scale::Double << host << area << QSize(400, 100) << screen << QSize(800, 350);
    // Without a video only the room is left; the host's minimum size then
    // decides.
    QTest::newRow("no video") << Scale::Normal << host << area << QSize(0, 0) << screen << QSize(40, 150);
    // The room is again 40 x 150, but the host shrinks: the size comes from the video, not from
    // its present area.
    QTest::newRow("video area larger than the video")
        << Scale::Normal << QSize(1200, 900) << QSize(1160, 750) << QSize(640, 360) << QSize(1920, 1040)
        << QSize(680, 510);
}

void TestWindowSizeRules::hostSizeForVideo()
{
    QFETCH(WindowSizeRules::Scale, scale);
    QFETCH(QSize, host);
    QFETCH(QSize, videoArea);
    QFETCH(QSize, video);
    QFETCH(QSize, available);
    QFETCH(QSize, expected);
    QCOMPARE(WindowSizeRules::hostSizeForVideo(scale, host, videoArea, video, available), expected);
}

void TestWindowSizeRules::fitToScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("frameTop");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("frameless") << QRect(0, 0, 800, 600) << 0 << QRect(0, 0, 800, 600);
    // The top moves down by the frame's 22 and the height shrinks by the same, 600 - 22 = 578.
    QTest::newRow("framed keeps the caption on screen")
        << QRect(0, 0, 800, 600) << 22 << QRect(0, 22, 800, 578);
    // The work area's origin must be carried over; a result starting at 0, 0 would land on another
    // screen.
    QTest::newRow("second screen below a panel")
        << QRect(1920, 32, 1280, 992) << 0 << QRect(1920, 32, 1280, 992);
}

void TestWindowSizeRules::fitToScreen()
{
    QFETCH(QRect, available);
    QFETCH(int, frameTop);
    QFETCH(QRect, expected);
    const QRect geometry = WindowSizeRules::fitToScreenGeometry(available, frameTop);
    QCOMPARE(geometry, expected);
    // QRect::bottom() is top + height - 1, here 22 + 578 - 1 = 599 for the framed case, the same
    // as without a frame.
    QCOMPARE(geometry.bottom(), available.bottom());
}

QTEST_GUILESS_MAIN(TestWindowSizeRules)
#include "tst_windowsizerules.moc"
