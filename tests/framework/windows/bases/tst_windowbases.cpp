/*
 * Checks the kit's dialog and widget base classes against live windows: their flags, style sheet
 * properties, mask, placement, background and the count of dialogs in a run. Qt Test calls
 * initTestCase() first, which writes three small skins into a sandbox that the test object holds
 * until cleanupTestCase(). The mask test switches between those skins through the one
 * UxResourceMgr instance, while the style sheet test works on the application-wide sheet, so
 * cleanup() resets that sheet after each test. Data-driven tests pair a _data function that fills
 * a table with a function that fetches one row per run. Expected masks are taken from the window's
 * own frame and then backed by checks of single pixels.
 */
#include <QApplication>
#include <QBitmap>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

#include "kitwindows.h"
#include "uxbackgroundwidget.h"
#include "uxdialogplacement.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

using namespace KitWindows;

namespace {

// Flags of a dialog constructed with 0: the type Qt::Dialog (0x3), Qt::FramelessWindowHint (0x800)
// and Qt::WindowCloseButtonHint (0x08000000).
constexpr int kDefaultDialog = 0x08000803;

// A widget window with the kit's protocol, for the flag table.
class DemoWidget : public UxWidgetBase
{
public:
    explicit DemoWidget(QWidget* parent, Qt::WindowFlags f)
        : UxWidgetBase(parent, f)
    {
    }
};

// With the 4 pixel margins the masked skin sets, the corners keep their size when the picture is
// stretched, so a window of any tested size loses one pixel at each corner and no more.
QImage maskPicture()
{
    // Opaque with the four corner pixels cut away.
    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (const QPoint& corner : { QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11) })
        image.setPixelColor(corner, Qt::transparent);
    return image;
}

QByteArray pngOf(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Has the frame paint its mask at the window's present size and turns the result into a region. An
// empty region stands for a frame that reports no mask, which matches what QWidget::mask() gives
// for an unmasked window.
QRegion expectedMask(QWidget* window, UxWidgetFrame* frame)
{
    QPixmap target(window->size());
    if (!frame->paintWindowMask(target, window->size()))
        return QRegion();
    return QRegion(target.mask());
}

// Takes the middle from the image's own width and height, not the widget's, because a grab on a
// scaled screen holds more pixels than the widget has logical units.
QColor centreColour(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestWindowBases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void constructorFlags_data();
    void constructorFlags();
    void setWindowFlags_data();
    void setWindowFlags();
    void styleSheetFollowsTheProperties();
    void nestedExecCounts();
    void maskFollowsTheSkin();
    void placementOnOneScreen();
    void placement_data();
    void placement();
    void beforePostCreate();
    void formWithoutClientFrame();
    void backgroundFrame();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
};

// The shipped skins are left out, so the tests depend on nothing but the rules written here. Each
// skin is a folder under "skin/" with its own skin.css. The closing check makes sure the resource
// manager sees the new folders before a test selects one.
void TestWindowBases::initTestCase()
{
    VtSandbox::Options options;
    options.shippedSkins = false;
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // Three folder skins: without a mask, with one, and one that takes the
    // mask away again.
    QVERIFY(
        m_sandbox->writeFile(QStringLiteral("skin/plain/skin.css"), "#frmContent { background: white; }"));
    QVERIFY(m_sandbox->writeFile(QStringLiteral("skin/masked/mask.png"), pngOf(maskPicture())));
    QVERIFY(m_sandbox->writeFile(QStringLiteral("skin/masked/skin.css"),
        "UxWidgetFrame { qproperty-maskImage: \":/mask.png\"; qproperty-maskMargin: \"4,4,4,4\"; }"));
    QVERIFY(m_sandbox->writeFile(
        QStringLiteral("skin/unmasked/skin.css"), "UxWidgetFrame { qproperty-maskImage: \"none\"; }"));
    QVERIFY(UxResourceMgr::instance()->isSkinInstalled(QStringLiteral("masked")));
}

void TestWindowBases::cleanupTestCase() { m_sandbox.reset(); }

// Runs after each test function and each data row, also after a failed one, so a sheet set by one
// test cannot colour the next. The count check catches a run that ended without giving its count
// back.
void TestWindowBases::cleanup()
{
    qApp->setStyleSheet(QString());
    QCOMPARE(UxDialogBase::getPopupDialogCount(), 0);
}

void TestWindowBases::constructorFlags_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expected");

    // Flags of 0 ask for the default, which includes the close button. Flags other than 0 are
    // taken as given, with the frameless hint added: 0x40003 becomes 0x40803 and has no close
    // button, while the next row keeps the one it asks for.
    QTest::newRow("dialog, 0") << true << false << 0 << kDefaultDialog;
    QTest::newRow("dialog with parent, 0") << true << true << 0 << kDefaultDialog;
    QTest::newRow("dialog, stays on top") << true << false << 0x40003 << 0x40803;
    QTest::newRow("dialog, minimize and close")
        << true << false << int(Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) << 0x08004803;
    // Qt makes a widget without a parent a window.
    QTest::newRow("widget, 0") << false << false << 0 << 0x08000801;
    QTest::newRow("widget with parent, 0") << false << true << 0 << 0x08000800;
    QTest::newRow("widget, window with buttons") << false << false << int(DemoWindow::kFlags) << 0x0800E801;
}

void TestWindowBases::constructorFlags()
{
    QFETCH(bool, dialog);
    QFETCH(bool, withParent);
    QFETCH(int, flags);
    QFETCH(int, expected);

    // Must be declared before the window. Locals are destroyed in reverse order, so the window
    // goes first and leaves its parent's child list; the other way round, the parent would delete
    // it and the unique_ptr would delete it again.
    QWidget parent;
    std::unique_ptr<QWidget> window;
    if (dialog)
        window = std::make_unique<DemoDialog>(withParent ? &parent : nullptr, Qt::WindowFlags(flags));
    else
        window = std::make_unique<DemoWidget>(withParent ? &parent : nullptr, Qt::WindowFlags(flags));
    QCOMPARE(int(window->windowFlags()), expected);
    QCOMPARE(window->property("windowFlags").toInt(), expected);
    // Absent extras read as nothing.
    QVERIFY(!window->property("windowFlagsEx").isValid());
    // toBool() is false for a property that was never set as well as for one set to false, so this
    // accepts both.
    QVERIFY(!window->property("SysBtnSpaceStyle").toBool());
}

void TestWindowBases::setWindowFlags_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("expected");

    // The setter adds the frameless hint but no close button, unlike the constructor with flags of
    // 0: Qt::Dialog (0x3) gives 0x803, not 0x08000803. A dialog also keeps its type when the flags
    // name another or none, so 0x8000 alone gives 0x8803.
    QTest::newRow("dialog, Qt::Dialog") << true << int(Qt::Dialog) << 0x803;
    QTest::newRow("dialog, Qt::Window keeps the dialog type") << true << int(Qt::Window) << 0x803;
    QTest::newRow("dialog with maximize") << true << int(Qt::WindowMaximizeButtonHint) << 0x8803;
    QTest::newRow("widget, Qt::Window") << false << int(Qt::Window) << 0x801;
    QTest::newRow("widget, buttons") << false << int(DemoWindow::kFlags) << 0x0800E801;
}

// QWidget::setWindowFlags() is not virtual, so the call must go through the kit's own type to
// reach the kit's version; a call through the QWidget pointer would bypass it. One signal is
// expected for each call, also in the last row, which passes the flags the window was constructed
// with.
void TestWindowBases::setWindowFlags()
{
    QFETCH(bool, dialog);
    QFETCH(int, flags);
    QFETCH(int, expected);

    std::unique_ptr<QWidget> window;
    if (dialog)
        window = std::make_unique<DemoDialog>();
    else
        window = std::make_unique<DemoWindow>(nullptr, DemoWindow::kFlags, false);
    // Either kind of window carries the signal; the spy finds it by name.
    QSignalSpy changed(window.get(), SIGNAL(windowFlagsChanged(int)));
    if (auto* d = qobject_cast<UxDialogBase*>(window.get()))
        d->setWindowFlags(Qt::WindowFlags(flags));
    else
        static_cast<UxWidgetBase*>(window.get())->setWindowFlags(Qt::WindowFlags(flags));
    QCOMPARE(int(window->windowFlags()), expected);
    QCOMPARE(window->property("windowFlags").toInt(), expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), expected);
}

// The three property rules have equal specificity, so where several match, the later one wins. The
// properties are therefore changed in the order of the rules, and each step must override the
// colour before it.
void TestWindowBases::styleSheetFollowsTheProperties()
{
    // Selectors on the window's dynamic properties follow each change, for
    // the window and for its parts.
    qApp->setStyleSheet(
        QStringLiteral("#frmContent { background: white; }"
                       "UxDialogBase[windowFlags=\"2051\"] #frmContent { background: red; }"
                       "UxDialogBase[windowFlagsEx=\"1\"] #frmContent { background: blue; }"
                       "UxDialogBase[SysBtnSpaceStyle=\"true\"] #frmContent { background: green; }"));
    DemoDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 10000));
    auto* content = dialog.findChild<QFrame*>(QStringLiteral("frmContent"));
    QCOMPARE(centreColour(content), QColor(Qt::white));
    // Moves the flags from 0x08000803 to 0x803, which is the 2051 the selector names. Qt hides a
    // window when its flags change, hence the second show().
    dialog.setWindowFlags(Qt::Dialog);
    dialog.show();
    QCOMPARE(centreColour(content), QColor(Qt::red));
    dialog.setWindowFlagsEx(1);
    QCOMPARE(centreColour(content), QColor(Qt::blue));
    dialog.setSysBtnSpaceStyle(true);
    // The style sheet name "green" is the darker #008000, while Qt::green is #00ff00, so the
    // colour is built from the same name.
    QCOMPARE(centreColour(content), QColor(QStringLiteral("green")));
}

// Each zero timer fires inside the event loop that the following exec() starts, so the counts are
// read while the dialogs run. They go 0, 1 in the outer run, 2 in the inner one, 1 after it and 0
// at the end. The starting values of -1 show up in the comparisons if a timer never fired.
void TestWindowBases::nestedExecCounts()
{
    QCOMPARE(UxDialogBase::getPopupDialogCount(), 0);
    DemoDialog outer;
    DemoDialog inner(&outer);
    int countInOuter = -1;
    int countInInner = -1;
    int countAfterInner = -1;
    int innerResult = -1;
    QTimer::singleShot(0, &outer, [&]() {
        countInOuter = UxDialogBase::getPopupDialogCount();
        QTimer::singleShot(0, &inner, [&]() {
            countInInner = UxDialogBase::g_nPopupDialogCount;
            inner.done(7);
        });
        innerResult = inner.exec();
        countAfterInner = UxDialogBase::getPopupDialogCount();
        outer.accept();
    });
    // exec() is a slot too, as callers may queue it.
    int outerResult = -1;
    QVERIFY(QMetaObject::invokeMethod(&outer, "exec", Qt::DirectConnection, Q_RETURN_ARG(int, outerResult)));
    QCOMPARE(countInOuter, 1);
    QCOMPARE(countInInner, 2);
    QCOMPARE(innerResult, 7);
    QCOMPARE(countAfterInner, 1);
    QCOMPARE(outerResult, int(QDialog::Accepted));
    QCOMPARE(UxDialogBase::getPopupDialogCount(), 0);

    // A dialog deleted inside its own run leaves the count right.
    auto* doomed = new DemoDialog;
    // The timer's lambda is the owner here. The pointer is dangling once exec() returns and must
    // not be used after that.
    QTimer::singleShot(0, doomed, [doomed]() { delete doomed; });
    doomed->exec();
    QCOMPARE(UxDialogBase::getPopupDialogCount(), 0);
}

// Takes one open dialog through the plain, masked and unmasked skins and resizes it on the way, so
// a mask left over from an earlier skin or size would show.
void TestWindowBases::maskFollowsTheSkin()
{
    UxResourceMgr* resources = UxResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("plain"));
    DemoDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 10000));
    QVERIFY(dialog.mask().isEmpty());

    // A skin with a mask picture masks the open window at once, not only at
    // its next resize.
    resources->setCurrentSkin(QStringLiteral("masked"));
    QVERIFY(!dialog.mask().isEmpty());
    // The comparison alone would pass if the frame painted a wrong mask both times, so the
    // following lines test known pixels: at 300 x 200, (0, 0) and (299, 199) are cut away and (1,
    // 0) is kept.
    QCOMPARE(dialog.mask(), expectedMask(&dialog, dialog.frame()));
    QVERIFY(!dialog.mask().contains(QPoint(0, 0)));
    QVERIFY(!dialog.mask().contains(QPoint(299, 199)));
    QVERIFY(dialog.mask().contains(QPoint(1, 0)));
    QVERIFY(dialog.mask().contains(QPoint(150, 100)));

    // The mask follows every resize.
    dialog.resize(420, 260);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.mask(), expectedMask(&dialog, dialog.frame()), 10000);
    QVERIFY(!dialog.mask().contains(QPoint(419, 259)));
    QVERIFY(dialog.mask().contains(QPoint(418, 259)));

    // A dialog made under the masked skin has its mask from the start.
    DemoDialog fresh;
    // This dialog is not shown, so its mask cannot come from a show event.
    fresh.resize(200, 100);
    QVERIFY(!fresh.mask().isEmpty());
    QVERIFY(!fresh.mask().contains(QPoint(0, 0)));

    // A skin whose mask picture does not load takes the outline away, so the
    // old outline does not cut the window at its old size.
    resources->setCurrentSkin(QStringLiteral("unmasked"));
    QVERIFY(dialog.mask().isEmpty());
    dialog.resize(500, 300);
    QVERIFY(dialog.mask().isEmpty());
    // The current skin is shared by the whole process, so the tests that follow start without a
    // mask again.
    resources->setCurrentSkin(QStringLiteral("plain"));
}

// The reference window's centre lies near (500, 350), far from (40, 50), so a dialog that was
// centred on it could not pass the position check. The later exec() runs a dialog that is already
// visible.
void TestWindowBases::placementOnOneScreen()
{
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QWidget reference;
    reference.setGeometry(300, 200, 400, 300);
    reference.show();
    DemoDialog dialog;
    dialog.move(40, 50);
    dialog.adjuestDlgSizeAndShow(&reference);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.size(), dialog.sizeHint().expandedTo(dialog.minimumSizeHint()));
    // Qt places it; the kit does not move it.
    QCOMPARE(dialog.pos(), QPoint(40, 50));
    int result = -1;
    QTimer::singleShot(0, &dialog, [&]() { dialog.reject(); });
    result = dialog.exec();
    QCOMPARE(result, int(QDialog::Rejected));
}

void TestWindowBases::placement_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("expected");

    // Centring adds half the difference in size to the anchor's corner: x = 100 + (600 - 200) / 2
    // = 300 and y = 100 + (400 - 100) / 2 = 250.
    const QRect area(0, 0, 1280, 1000);
    QTest::newRow("centred") << QRect(100, 100, 600, 400) << QSize(200, 100) << area << QPoint(300, 250);
    QTest::newRow("odd sizes round toward zero")
        << QRect(0, 0, 301, 201) << QSize(100, 100) << area << QPoint(100, 50);
    QTest::newRow("anchor smaller than the dialog")
        << QRect(400, 400, 100, 50) << QSize(300, 150) << area << QPoint(300, 350);
    // Centred, the dialog would start at (1050, 850). The limit is counted from QRect::right() and
    // QRect::bottom(), which are 1279 and 999 here, one less than the width and height: 1279 - 400
    // = 879 and 999 - 300 = 699.
    QTest::newRow("held at the right and bottom")
        << QRect(1100, 900, 300, 200) << QSize(400, 300) << area << QPoint(879, 699);
    QTest::newRow("held at the left and top")
        << QRect(-200, -100, 100, 100) << QSize(400, 300) << area << QPoint(0, 0);
    // The right limit alone would give 1279 - 1500 = -221, so the left and top limits must have
    // the last word to keep the dialog's upper left corner in view.
    QTest::newRow("larger than the work area ends at its left and top")
        << QRect(0, 0, 1280, 1000) << QSize(1500, 1200) << area << QPoint(0, 0);
    // A second screen to the right: the dialog stays on it.
    const QRect second(1280, 0, 1920, 1040);
    QTest::newRow("second screen") << QRect(1500, 100, 800, 600) << QSize(300, 200) << second
                                   << QPoint(1750, 300);
    // Centring gives x = 1200 + (100 - 300) / 2 = 1100, which is on the first screen; the left
    // edge of the area, 1280, replaces it.
    QTest::newRow("second screen, held at its left")
        << QRect(1200, 100, 100, 600) << QSize(300, 200) << second << QPoint(1280, 300);
}

// Comparing whole rectangles also proves that the size comes back unchanged, even where it exceeds
// the area.
void TestWindowBases::placement()
{
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    QFETCH(QPoint, expected);
    QCOMPARE(UxDialogPlacement::place(anchor, size, area), QRect(expected, size));
}

// The last constructor argument holds the post-create step back, so the calls that need a frame
// can be tried without one. They must cope with the null frame: menuBtnSetMenu() answers false and
// refreshMask() leaves the window unmasked.
void TestWindowBases::beforePostCreate()
{
    // Before the post-create call there is no frame: no mask, no menu button.
    DemoDialog dialog(nullptr, Qt::WindowFlags(), QStringLiteral("x"), false);
    QVERIFY(!dialog.frame());
    QMenu menu;
    menu.addAction(QStringLiteral("One"));
    QVERIFY(!dialog.menuBtnSetMenu(&menu));
    dialog.refreshMask();
    QVERIFY(dialog.mask().isEmpty());
    dialog.postCreate(false);
    QVERIFY(dialog.frame());
    QVERIFY(dialog.titleBar()->isHidden());
    // A plain caption has no menu button to hand a menu to.
    QVERIFY(!dialog.menuBtnSetMenu(&menu));
    // The caption bar sits first in the client frame when it is shown.
    DemoDialog shown;
    auto* client = shown.findChild<QFrame*>(QStringLiteral("uxDialogExClient"));
    QCOMPARE(client->layout()->indexOf(shown.titleBar()), 0);
}

// The local struct runs the post-create step from its own constructor, as a derived dialog does,
// and opens widgetFrame() to the test.
void TestWindowBases::formWithoutClientFrame()
{
    // No "uxDialogExClient": the dialog still gets its frame, drag and
    // mask; the caption bar stays hidden.
    struct Bare : UxDialogBase
    {
        Bare() { postCreateDerivedDialog(true, false, nullptr); }
        UxWidgetFrame* frame() const { return widgetFrame(); }
    } bare;
    QVERIFY(bare.frame());
    QVERIFY(bare.frame()->titleBar()->isHidden());
}

// Qt keeps child widgets in stacking order, lowest first, so being the first child means that the
// background is painted beneath its siblings.
void TestWindowBases::backgroundFrame()
{
    DemoDialog dialog;
    auto* background = dialog.findChild<UxBackgroundWidget*>();
    QVERIFY(background);
    QCOMPARE(background->objectName(), QStringLiteral("uxBackgroundFrame"));
    dialog.resize(333, 222);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 10000));
    QCOMPARE(background->geometry(), QRect(0, 0, 333, 222));
    // Lowest of all the window's children.
    QCOMPARE(dialog.children().first(), background);
    // A rectangle set by hand holds until the next resize of the window, which stretches the
    // background over the full area again.
    background->updateOnParentSize(QRect(5, 5, 10, 10));
    QCOMPARE(background->geometry(), QRect(5, 5, 10, 10));
    dialog.resize(350, 240);
    QTRY_COMPARE_WITH_TIMEOUT(background->geometry(), QRect(0, 0, 350, 240), 10000);

    // Without a parent there is no form that could name the widget, so the name must come from its
    // own constructor.
    UxBackgroundWidget alone(nullptr);
    QCOMPARE(alone.objectName(), QStringLiteral("uxBackgroundFrame"));
}

// Supplies main() with the QApplication that widgets need. The generated file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestWindowBases)
#include "tst_windowbases.moc"
