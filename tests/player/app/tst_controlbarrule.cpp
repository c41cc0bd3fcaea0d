// When the full-screen control bar comes and goes, and where it lies.
#include <QtTest>

#include "controlbarrule.h"

// Table-driven checks of ControlBarRule: each row supplies the inputs and the expected result, and
// the test function fetches them and makes one call. The rule for showing or hiding takes the
// current state as arguments and answers with a Step, so a row stands alone and no state passes
// between rows. The geometry rows check where the bar lies for a given video rectangle and bar
// height. Step is registered as a metatype because QtTest carries column values in a QVariant.
Q_DECLARE_METATYPE(ControlBarRule::Step)

class TestControlBarRule : public QObject
{
    Q_OBJECT

private slots:
    void next_data();
    void next();
    void barGeometry_data();
    void barGeometry();
};

void TestControlBarRule::next_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("barVisible");
    QTest::addColumn<int>("cursorY");
    QTest::addColumn<bool>("overVideo");
    QTest::addColumn<bool>("overBar");
    QTest::addColumn<ControlBarRule::Step>("expected");

    using Step = ControlBarRule::Step;
    // A 1920 x 1080 video: its lowest row is 1079.
    QTest::newRow("lowest row") << true << false << 1079 << true << false << Step::Show;
    // The edge zone is five rows deep: 1075 to 1079 ask for Show, and 1074 is the first row that
    // does not.
    QTest::newRow("fifth row from the bottom") << true << false << 1075 << true << false << Step::Show;
    QTest::newRow("sixth row from the bottom") << true << false << 1074 << true << false << Step::None;
    QTest::newRow("top of the video") << true << false << 0 << true << false << Step::None;
    QTest::newRow("edge row but off the video") << true << false << 1079 << false << false << Step::None;
    QTest::newRow("windowed, at the edge") << false << false << 1079 << true << false << Step::None;
    QTest::newRow("shown, cursor on it") << true << true << 1079 << true << true << Step::None;
    QTest::newRow("shown, cursor on it above the edge") << true << true << 1000 << true << true << Step::None;
    // With the bar visible, bOverBar decides and not the edge zone: row 1000 on the bar keeps it,
    // row 900 off it hides it.
    QTest::newRow("shown, cursor left it") << true << true << 900 << true << false << Step::Hide;
    QTest::newRow("shown, cursor left the screen") << true << true << 1079 << false << false << Step::Hide;
    // The bar never outlives full screen.
    QTest::newRow("shown while windowed") << false << true << 1079 << true << false << Step::Hide;
}

void TestControlBarRule::next()
{
    QFETCH(bool, fullScreen);
    QFETCH(bool, barVisible);
    QFETCH(int, cursorY);
    QFETCH(bool, overVideo);
    QFETCH(bool, overBar);
    QFETCH(ControlBarRule::Step, expected);
    ControlBarRule::Cursor cursor;
    // The x of 700 is the same for every row, so only the height of the cursor is under test.
    cursor.posInVideo = QPoint(700, cursorY);
    cursor.bOverVideo = overVideo;
    cursor.bOverBar = overBar;
    QCOMPARE(ControlBarRule::next(fullScreen, barVisible, cursor, QRect(0, 0, 1920, 1080)), expected);
}

void TestControlBarRule::barGeometry_data()
{
    QTest::addColumn<QRect>("video");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("full screen") << QRect(0, 0, 1920, 1080) << 116 << QRect(0, 964, 1920, 116);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << 100 << QRect(1920, 924, 1280, 100);
    // The bar keeps its full height and sticks out above the video: 80 - 116 = -36.
    QTest::newRow("video lower than the bar") << QRect(0, 0, 320, 80) << 116 << QRect(0, -36, 320, 116);
}

void TestControlBarRule::barGeometry()
{
    QFETCH(QRect, video);
    QFETCH(int, height);
    QFETCH(QRect, expected);
    const QRect bar = ControlBarRule::barGeometry(video, height);
    QCOMPARE(bar, expected);
    // QRect::bottom() is top + height - 1, so the first row gives 964 + 116 - 1 = 1079 for both
    // rectangles.
    QCOMPARE(bar.bottom(), video.bottom());
}

QTEST_GUILESS_MAIN(TestControlBarRule)
#include "tst_controlbarrule.moc"
