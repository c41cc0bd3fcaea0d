/*
 * Drives UxPlaySeekingBar with made-up key, mouse and wheel events and checks where its value ends
 * and in which order its signals come. The slider has two limits: its own range, which binds the
 * program, and the usable range inside it, which binds the user. Most tests set both limits and a
 * start value, attach a SignalLog, then send the input, so the log holds nothing from the set-up.
 * User input must log an action before the value changes, while setValue must log a value alone.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <memory>

#include "uxplayseekingbar.h"

namespace {
// What the slider said, in order: "action" for actionTriggered, "value N"
// for valueChanged.
class SignalLog
{
public:
    // The lambdas keep a pointer to this log and stay connected as long as the bar lives. Declare
    // the log after the bar, do not copy it, and send the bar nothing once the log is gone.
    explicit SignalLog(UxPlaySeekingBar* bar)
    {
        QObject::connect(
            bar, &QAbstractSlider::actionTriggered, [this](int) { m_list << QStringLiteral("action"); });
        QObject::connect(bar, &QAbstractSlider::valueChanged,
            [this](int value) { m_list << QStringLiteral("value %1").arg(value); });
    }
    const QStringList& list() const { return m_list; }
    bool hasAction() const { return m_list.contains(QStringLiteral("action")); }
    int valueChanges() const
    {
        int n = 0;
        for (const QString& entry : m_list)
            n += entry.startsWith(QLatin1String("value")) ? 1 : 0;
        return n;
    }

private:
    QStringList m_list;
};

// Asks the style where the handle is, in the bar's own coordinates. The option is filled by hand
// because QSlider's initStyleOption is protected. The answer depends on the range and the slider
// position, so call this after they are set.
QRect handleRect(const UxPlaySeekingBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.maximum = bar.maximum();
    option.minimum = bar.minimum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.upsideDown = false;
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &bar);
}

// The event names the left button as its cause in each case; buttons tells which ones are held, so
// it is the left button for press and move and none for release. sendEvent returns after the
// widget has handled the event, so the result can be checked at once.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

// The player's slider: what a user can reach by keys, clicks, drags and the
// wheel under the usable range, and program updates that never look like a
// user's action.
class TestUxPlaySeekingBar : public QObject
{
    Q_OBJECT

private slots:
    void constructedHorizontalChild();

    void keys_data();
    void keys();
    void clicks_data();
    void clicks();
    void dragStopsAtUsableEnd();
    void wheelStopsAtUsableEnd();
    void rangeChanges_data();
    void rangeChanges();

    void programValueIsNoUserAction();
    void mirroredBarsEndTheEcho();
    void veiledGrooveDrawsOnlyWhenLimited();

private:
    std::unique_ptr<UxPlaySeekingBar> shownBar(int min, int max, int value);
};

// Gives a visible bar of fixed size, so that click places can be worked out from its width, or
// null when the window is not exposed in time. The usable range is left for the caller to set.
std::unique_ptr<UxPlaySeekingBar> TestUxPlaySeekingBar::shownBar(int min, int max, int value)
{
    auto bar = std::make_unique<UxPlaySeekingBar>();
    bar->setRange(min, max);
    bar->setValue(value);
    bar->setPageStep(10);
    bar->setFixedSize(212, 22);
    bar->show();
    if (!QTest::qWaitForWindowExposed(bar.get()))
        return nullptr;
    return bar;
}

void TestUxPlaySeekingBar::constructedHorizontalChild()
{
    QWidget parent;
    auto* bar = new UxPlaySeekingBar(&parent);
    QCOMPARE(bar->parentWidget(), &parent);
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    // Until told otherwise the whole range is the user's.
    bar->setRange(0, 100);
    // With no call to setUsableRange, the slider's own range is the bound: 100 stays, and -5 is
    // raised to 0.
    QCOMPARE(bar->boundToUsable(100), 100);
    QCOMPARE(bar->boundToUsable(-5), 0);
}

void TestUxPlaySeekingBar::keys_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("usableMin");
    QTest::addColumn<int>("usableMax");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    // A medium of 100 s whose first 50 s are reachable, and so on.
    QTest::newRow("End stops at the usable end") << 100 << 0 << 50 << 10 << int(Qt::Key_End) << 50;
    QTest::newRow("Home stops at the usable start") << 100 << 20 << 50 << 40 << int(Qt::Key_Home) << 20;
    // A page is 10, so 45 would go to 55; the usable end cuts it to 50.
    QTest::newRow("page up stops at the usable end") << 100 << 0 << 50 << 45 << int(Qt::Key_PageUp) << 50;
    QTest::newRow("page down inside") << 100 << 0 << 50 << 30 << int(Qt::Key_PageDown) << 20;
    // Start and expected value are the same here, so the key must log an action but no value
    // change.
    QTest::newRow("right arrow at the usable end") << 100 << 0 << 50 << 50 << int(Qt::Key_Right) << 50;
    QTest::newRow("left arrow at the usable start") << 100 << 20 << 50 << 20 << int(Qt::Key_Left) << 20;
    QTest::newRow("right arrow inside") << 100 << 0 << 50 << 30 << int(Qt::Key_Right) << 31;
    QTest::newRow("idle bar: range 0-1, nothing usable") << 1 << 0 << 0 << 0 << int(Qt::Key_End) << 0;
    QTest::newRow("volume: End reaches 200") << 200 << 0 << 200 << 100 << int(Qt::Key_End) << 200;
    // The part of -10 to 500 that lies in the range is 0 to 60, so End gives 60 and not 500.
    QTest::newRow("usable range wider than the range") << 60 << -10 << 500 << 5 << int(Qt::Key_End) << 60;
    // One step right from 90 would be 91, still beyond the end, so the value is brought back to
    // 50.
    QTest::newRow("program value beyond the usable end, key goes back inside")
        << 100 << 0 << 50 << 90 << int(Qt::Key_Right) << 50;
}

void TestUxPlaySeekingBar::keys()
{
    QFETCH(int, max);
    QFETCH(int, usableMin);
    QFETCH(int, usableMax);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);

    UxPlaySeekingBar bar;
    bar.setRange(0, max);
    bar.setPageStep(10);
    bar.setUsableRange(usableMin, usableMax);
    // Set after the usable range, which must not hold back the program: the last row needs its
    // start value of 90 to stand although the usable end is 50.
    bar.setValue(start);
    SignalLog log(&bar);

    QTest::keyClick(&bar, Qt::Key(key));

    QCOMPARE(bar.value(), expected);
    // QAbstractSlider moves the slider position first and the value after it, so the two can
    // differ. A bar that bounds just one of them would fail here.
    QCOMPARE(bar.sliderPosition(), expected);
    // Every key is a user action, announced before the value moves.
    QVERIFY(log.hasAction());
    QCOMPARE(log.list().first(), QStringLiteral("action"));
    QCOMPARE(log.valueChanges(), expected == start ? 0 : 1);
}

void TestUxPlaySeekingBar::clicks_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("usableMax");
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("where");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("tolerance");

    // where: the click's place along the bar, 0 the left end, 1 the right.
    QTest::newRow("middle jumps to the middle") << 100 << 100 << 0 << 0.5 << 50 << 3;
    // On the 212 pixel bar 0.999 gives pixel 211, the last one, and 0.001 gives pixel 0. The ends
    // must be hit exactly; clicks in between have a tolerance, as the handle's width depends on
    // the style.
    QTest::newRow("right end jumps to the end") << 100 << 100 << 0 << 0.999 << 100 << 0;
    QTest::newRow("left end jumps to the start") << 100 << 100 << 80 << 0.001 << 0 << 0;
    // The click's place stands for about 50, but the value must be exactly the usable end of 30.
    QTest::newRow("middle past the usable end stops there") << 100 << 30 << 0 << 0.5 << 30 << 0;
    QTest::newRow("right end past the usable end") << 100 << 70 << 0 << 0.999 << 70 << 0;
    // Pixel 53 of 212 stands for about 25. The start value of 90 lies beyond the usable end, so
    // this is also a click that brings the bar back inside.
    QTest::newRow("quarter inside a limited range") << 100 << 70 << 90 << 0.25 << 25 << 3;
    QTest::newRow("idle bar does not move") << 1 << 0 << 0 << 0.999 << 0 << 0;
}

void TestUxPlaySeekingBar::clicks()
{
    QFETCH(int, max);
    QFETCH(int, usableMax);
    QFETCH(int, start);
    QFETCH(double, where);
    QFETCH(int, expected);
    QFETCH(int, tolerance);

    auto bar = shownBar(0, max, start);
    QVERIFY(bar);
    bar->setUsableRange(0, usableMax);
    const QPoint pos(int(where * bar->width()), bar->height() / 2);
    // A press on the handle takes hold of it instead of jumping, so such a row would not test the
    // jump at all.
    QVERIFY2(!handleRect(*bar).contains(pos), "the click must land beside the handle");
    SignalLog log(bar.get());

    QTest::mouseClick(bar.get(), Qt::LeftButton, Qt::NoModifier, pos);

    QVERIFY2(qAbs(bar->value() - expected) <= tolerance,
        qPrintable(QStringLiteral("value %1, expected %2").arg(bar->value()).arg(expected)));
    QVERIFY(!bar->isSliderDown());
    if (bar->value() != start) {
        // The user's move is announced before the value changes, once.
        QCOMPARE(log.list().first(), QStringLiteral("action"));
        // A single change means that the bound is applied before the value is set. With the usable
        // end at 30, going to 50 first and then back would be logged as two.
        QCOMPARE(log.valueChanges(), 1);
    } else {
        QCOMPARE(log.valueChanges(), 0);
    }
}

void TestUxPlaySeekingBar::dragStopsAtUsableEnd()
{
    auto bar = shownBar(0, 100, 0);
    QVERIFY(bar);
    bar->setUsableRange(0, 60);
    SignalLog log(bar.get());

    // Holding the handle by its centre keeps the pointer and the handle's middle together, so
    // pointer places turn into values without an offset.
    const QPoint grip = handleRect(*bar).center();
    sendMouse(bar.get(), QEvent::MouseButtonPress, grip, Qt::LeftButton);
    QVERIFY(bar->isSliderDown());
    sendMouse(bar.get(), QEvent::MouseMove, QPoint(bar->width() / 4, grip.y()), Qt::LeftButton);
    const int quarter = bar->value();
    // A quarter of the width stands for about 25; the wide limits leave room for the handle's size
    // in different styles.
    QVERIFY2(quarter > 15 && quarter < 35, qPrintable(QString::number(quarter)));
    // The last pixel asks for the maximum of 100, and the usable end must hold the handle at 60
    // while the button is still down.
    sendMouse(bar.get(), QEvent::MouseMove, QPoint(bar->width() - 1, grip.y()), Qt::LeftButton);
    QCOMPARE(bar->value(), 60);
    QCOMPARE(bar->sliderPosition(), 60);
    sendMouse(bar.get(), QEvent::MouseButtonRelease, QPoint(bar->width() - 1, grip.y()), Qt::NoButton);
    QVERIFY(!bar->isSliderDown());
    QCOMPARE(bar->value(), 60);
    QCOMPARE(log.list().first(), QStringLiteral("action"));
    // Letting go must not move the value again, so the last entry is still the one from the drag.
    QCOMPARE(log.list().last(), QStringLiteral("value 60"));
}

void TestUxPlaySeekingBar::wheelStopsAtUsableEnd()
{
    UxPlaySeekingBar bar;
    bar.setRange(0, 100);
    bar.setUsableRange(0, 40);
    bar.setValue(38);
    SignalLog log(&bar);
    const QPoint pos(10, 5);
    // An angle delta of 120 is one notch of a common wheel. At Qt's default of three lines a
    // notch, 38 would become 41, one past the usable end.
    QWheelEvent event(QPointF(pos), QPointF(bar.mapToGlobal(pos)), QPoint(), QPoint(0, 120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &event);
    QCOMPARE(bar.value(), 40);
    QVERIFY(log.hasAction());
}

void TestUxPlaySeekingBar::rangeChanges_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("usableMin");
    QTest::addColumn<int>("usableMax");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("home");
    QTest::addColumn<int>("end");

    // The bar starts as 0 to 100, all usable; then the range and the usable
    // range change, and the program sets the value start.
    QTest::newRow("range grows past the usable end") << 200 << 0 << 100 << 42 << 0 << 100;
    // The usable range stays 0 to 100 but is cut to the new range, so End gives 50.
    QTest::newRow("range shrinks inside the usable range") << 50 << 0 << 100 << 42 << 0 << 50;
    QTest::newRow("usable range follows a new medium") << 300 << 0 << 300 << 42 << 0 << 300;
    QTest::newRow("back to idle: range 0-1, usable 0-0") << 1 << 0 << 0 << 1 << 0 << 0;
    // A usable range of 10 to 5 is taken as 10 to 10, so both keys lead to 10.
    QTest::newRow("maximum below minimum counts as the minimum") << 100 << 10 << 5 << 42 << 10 << 10;
    // 150 to 180 lies wholly outside 0 to 100. The value must stay at 42 rather than be pulled to
    // the nearest limit.
    QTest::newRow("no overlap: the user cannot move it") << 100 << 150 << 180 << 42 << 42 << 42;
}

void TestUxPlaySeekingBar::rangeChanges()
{
    QFETCH(int, max);
    QFETCH(int, usableMin);
    QFETCH(int, usableMax);
    QFETCH(int, start);
    QFETCH(int, home);
    QFETCH(int, end);

    UxPlaySeekingBar bar;
    bar.setRange(0, 100);
    bar.setUsableRange(0, 100);
    bar.setRange(0, max);
    // Rows with 0 and 100 skip this call, so they test how the usable range set earlier lives
    // through a change of the range alone.
    if (usableMin != 0 || usableMax != 100)
        bar.setUsableRange(usableMin, usableMax);
    bar.setValue(start);

    QTest::keyClick(&bar, Qt::Key_End);
    QCOMPARE(bar.value(), end);
    // Home starts from where End left the bar, not from the start value.
    QTest::keyClick(&bar, Qt::Key_Home);
    QCOMPARE(bar.value(), home);
}

void TestUxPlaySeekingBar::programValueIsNoUserAction()
{
    UxPlaySeekingBar bar;
    bar.setRange(0, 100);
    bar.setUsableRange(0, 50);
    SignalLog log(&bar);

    // The program may set any value of the range, also past the usable end.
    bar.setValue(90);
    QCOMPARE(bar.value(), 90);
    bar.setValue(20);
    bar.setValue(20);
    // The second setValue(20) leaves no entry, because valueChanged is sent only when the value
    // really changes.
    QCOMPARE(log.list(), QStringList({ QStringLiteral("value 90"), QStringLiteral("value 20") }));
    QVERIFY(!log.hasAction());

    // Out of the range, setValue keeps to the range as QSlider does.
    bar.setValue(500);
    QCOMPARE(bar.value(), 100);
    QVERIFY(!log.hasAction());
}

void TestUxPlaySeekingBar::mirroredBarsEndTheEcho()
{
    UxPlaySeekingBar main;
    UxPlaySeekingBar panel;
    for (UxPlaySeekingBar* bar : { &main, &panel }) {
        bar->setRange(0, 200);
        bar->setUsableRange(0, 200);
        bar->setValue(100);
    }
    // The bars are tied both ways, which would run forever if setValue sent a signal for a value
    // already set. The start values are set before this, so the spies count from zero.
    QObject::connect(&panel, &QAbstractSlider::valueChanged, &main, &QAbstractSlider::setValue);
    QObject::connect(&main, &QAbstractSlider::valueChanged, &panel, &QAbstractSlider::setValue);
    QSignalSpy mainSpy(&main, &QAbstractSlider::valueChanged);
    QSignalSpy panelSpy(&panel, &QAbstractSlider::valueChanged);

    main.setValue(150);
    QCOMPARE(panel.value(), 150);
    QTest::keyClick(&panel, Qt::Key_End);
    QCOMPARE(main.value(), 200);
    // Two moves, one by the program and one by a key, give each bar two changes. The echo of 150
    // from panel back to main finds the value already there and adds none.
    QCOMPARE(mainSpy.count(), 2);
    QCOMPARE(panelSpy.count(), 2);
}

void TestUxPlaySeekingBar::veiledGrooveDrawsOnlyWhenLimited()
{
    // The unreachable part of the groove is veiled; the reachable part and a
    // bar without a limit look like a plain slider.
    QSlider plain(Qt::Horizontal);
    UxPlaySeekingBar open;
    UxPlaySeekingBar limited;
    // The casts give the list one element type. Range, value and size must be equal on all three,
    // or the pictures would differ for reasons other than the veil.
    for (QSlider* bar : { &plain, static_cast<QSlider*>(&open), static_cast<QSlider*>(&limited) }) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setFixedSize(212, 22);
    }
    open.setUsableRange(0, 100);
    limited.setUsableRange(0, 50);
    const QImage plainImage = plain.grab().toImage();
    QCOMPARE(open.grab().toImage(), plainImage);
    const QImage limitedImage = limited.grab().toImage();
    QVERIFY(limitedImage != plainImage);
    // The usable end of 50 lies near pixel 106 of 212, so the first 90 columns, handle included,
    // are well inside the reachable part and must match pixel for pixel.
    QCOMPARE(limitedImage.copy(0, 0, 90, 22), plainImage.copy(0, 0, 90, 22));
}

QTEST_MAIN(TestUxPlaySeekingBar)
#include "tst_uxplayseekingbar.moc"
