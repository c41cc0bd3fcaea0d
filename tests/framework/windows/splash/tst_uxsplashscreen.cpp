// The splash window's layout from splashscreen.xml at the screen factor of
// this process (QT_FONT_DPI 96, 120, 144 or 192 gives 1.0, 1.25, 1.5 or 2.0).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "uxresourcemgr.h"
#include "uxsplashscreen.h"
#include "vtsandbox.h"

namespace {

// One layout's rectangles: the splash in screen coordinates, the lines in those of their parent
// widget. It has no equality operator, so the tests compare it field by field, and a failure names
// the rectangle that is off.
struct Geometry
{
    QRect splash;
    QRect message;
    QRect version;
    QRect copyRight;
};

// Reads the rectangles from the live window by the labels' object names. The result of findChild
// is dereferenced at once, so all three labels must exist under exactly these names.
Geometry geometryOf(const UxSplashScreen& splash)
{
    const auto label
        = [&](const char* name) { return splash.findChild<QLabel*>(QLatin1String(name))->geometry(); };
    return { splash.geometry(), label("lblMessage"), label("lblVersion"), label("lblCopyRight") };
}

const char* const kFullLayout = R"xml(<SplashScreen><Layout>
  <Width>500</Width><Height>300</Height>
  <Message x="10" y="270" width="300" height="16" color="#ff8800" valign="bottom" halign="right"/>
  <Version x="-3" y="40" width="120" height="20" color="white" valign="top" halign="center"/>
  <CopyRight x="15" y="281" width="470" height="18" color="rgb(1,2,3)"/>
</Layout></SplashScreen>)xml";

} // namespace

// Lets a Geometry travel in a QVariant, which addColumn and QFETCH need for the "expected" column.
// The macro specialises a Qt template and has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Geometry)

class TestUxSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // data-driven one, so no test starts with a layout file that another wrote.
    void init();
    void cleanup();

    void formWithoutLayoutFile();
    void scaledLayout_data();
    void scaledLayout();
    void layoutParsing_data();
    void layoutParsing();
    void damagedLayoutStaysOnTheScreen_data();
    void damagedLayoutStaysOnTheScreen();
    void initAgainReadsTheFileAnew();
    void background();
    void languageChangePutsBackTheFormTexts();
    void finishRaisesTheTopLevelWindow();
    void finishWithoutWindow();

private:
    // Call it before constructing the splash or calling Init(), the points at which the tests
    // expect the file to be read. A failed check in here returns from this helper only; the
    // calling test goes on, already marked as failed.
    void writeLayout(const QByteArray& content);

    double m_zoom = 1.0;
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestUxSplashScreen::initTestCase()
{
    // Dividing by 96.0 keeps the fraction: 120 / 96.0 is 1.25, while integers would give 1. An
    // unset or non-numeric variable reads as 0 and stops the run at the next check.
    m_zoom = qEnvironmentVariableIntValue("QT_FONT_DPI") / 96.0;
    QVERIFY(m_zoom > 0.0);
    // The framework's own measurement must agree with the factor this test expects.
    QCOMPARE(UxResourceMgr::getZoomDPI(), m_zoom);
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

void TestUxSplashScreen::cleanupTestCase() { m_sandbox.reset(); }

void TestUxSplashScreen::init() { QFile::remove(m_sandbox->path(QStringLiteral("splashscreen.xml"))); }

void TestUxSplashScreen::cleanup() { QFile::remove(m_sandbox->path(QStringLiteral("splashscreen.xml"))); }

void TestUxSplashScreen::writeLayout(const QByteArray& content)
{
    // The file object closes, and so flushes, when the helper returns; a splash created afterwards
    // sees the whole content.
    QFile file(m_sandbox->path(QStringLiteral("splashscreen.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

void TestUxSplashScreen::formWithoutLayoutFile()
{
    UxSplashScreen splash;
    // The form size is scaled to the nearest integer and cut to the 800 x
    // 600 screen; the lines stay where the form put them.
    const QSize expected = m_zoom == 1.0 ? QSize(513, 288)
        : m_zoom == 1.25                 ? QSize(641, 360)
        : m_zoom == 1.5                  ? QSize(770, 432)
                                         : QSize(800, 576);
    // From the form's 513 x 288: at 1.5 the width 769.5 becomes 770, where a length from a layout
    // file would be cut to 769; at 2.0 the width 1026 is limited to 800 while the height 576 still
    // fits.
    QCOMPARE(splash.size(), expected);
    const Geometry g = geometryOf(splash);
    QCOMPARE(g.version, QRect(350, 220, 131, 20));
    QCOMPARE(g.message, QRect(20, 250, 250, 16));
    QCOMPARE(g.copyRight, QRect(15, 269, 500, 20));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(), QStringLiteral("Load..."));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblCopyRight"))->text(), QStringLiteral("Copyright"));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version"));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->alignment(),
        Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(splash.objectName(), QStringLiteral("UxSplashScreen"));
    QCOMPARE(splash.windowFlags() & (Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
        Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QVERIFY(splash.MessageColor().isEmpty());
    QVERIFY(splash.VersionColor().isEmpty());
    QVERIFY(splash.CopyRightColor().isEmpty());
}

void TestUxSplashScreen::scaledLayout_data()
{
    // The offscreen screen is 800 x 600 at 0, 0: its centre is (399, 299).
    QTest::addColumn<double>("zoom");
    QTest::addColumn<Geometry>("expected");
    QTest::newRow("1.0") << 1.0
                         << Geometry { { 149, 149, 500, 300 }, { 10, 270, 300, 16 }, { -3, 40, 120, 20 },
                                { 15, 281, 470, 18 } };
    // 399 - 312.5 = 86.5 and 299 - 187.5 = 111.5 are cut, not rounded; -3.75 is cut toward zero.
    QTest::newRow("1.25") << 1.25
                          << Geometry { { 86, 111, 625, 375 }, { 12, 337, 375, 20 }, { -3, 50, 150, 25 },
                                 { 18, 351, 587, 22 } };
    // Halves are cut as well: -3 * 1.5 = -4.5 gives -4 and 281 * 1.5 = 421.5 gives 421. The left
    // edge is 399 - 375 = 24.
    QTest::newRow("1.5") << 1.5
                         << Geometry { { 24, 74, 750, 450 }, { 15, 405, 450, 24 }, { -4, 60, 180, 30 },
                                { 22, 421, 705, 27 } };
    // 1000 x 600 does not fit: the splash covers the screen, the lines keep
    // their scaled places.
    QTest::newRow("2.0") << 2.0
                         << Geometry { { 0, 0, 800, 600 }, { 20, 540, 600, 32 }, { -6, 80, 240, 40 },
                                { 30, 562, 940, 36 } };
}

void TestUxSplashScreen::scaledLayout()
{
    QFETCH(double, zoom);
    QFETCH(Geometry, expected);
    // The factor is fixed for a process, so one run checks a single row and skips the other three;
    // full coverage takes a run at each of the four DPI values.
    if (zoom != m_zoom)
        QSKIP("another screen factor's process checks this row");
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
    writeLayout(kFullLayout);
    UxSplashScreen splash;
    const Geometry g = geometryOf(splash);
    QCOMPARE(g.splash, expected.splash);
    QCOMPARE(g.message, expected.message);
    QCOMPARE(g.version, expected.version);
    QCOMPARE(g.copyRight, expected.copyRight);
}

void TestUxSplashScreen::layoutParsing_data()
{
    // Checked at factor 1.0, where design pixels are screen pixels.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QRect>("splash");
    QTest::addColumn<QRect>("message");
    QTest::addColumn<int>("messageAlign");
    QTest::addColumn<int>("versionAlign");
    QTest::addColumn<QStringList>("colors"); // message, version, copyright

    // What a line gets when valign or halign is missing or not recognised.
    const int vl = int(Qt::AlignVCenter | Qt::AlignLeft);
    QTest::newRow("full") << QByteArray(kFullLayout) << QRect(149, 149, 500, 300) << QRect(10, 270, 300, 16)
                          << int(Qt::AlignBottom | Qt::AlignRight) << int(Qt::AlignTop | Qt::AlignHCenter)
                          << QStringList { "#ff8800", "white", "rgb(1,2,3)" };
    // The names of the outer two elements are free, and the colour keeps its case and blanks. Left
    // edge: 399 - 100 / 2 = 349; top edge: 299 - 50 / 2 = 274.
    QTest::newRow("any element names, colour as written")
        << QByteArray("<a><b><Width>100</Width><Height>50</Height>"
                      "<Message x='1' y='2' width='3' height='4' color='  Navy '/></b></a>")
        << QRect(349, 274, 100, 50) << QRect(1, 2, 3, 4) << vl << vl << QStringList { "  Navy ", "", "" };
    // The capitalised words match nothing and fall back to the default alignment; without x, y,
    // width and height a line gets an empty rectangle at 0, 0.
    QTest::newRow("alignment words are case-sensitive")
        << QByteArray(
               "<a><b><Width>100</Width><Height>50</Height>"
               "<Message valign='Center' halign='Center'/><Version valign='BOTTOM' halign='Right'/></b></a>")
        << QRect(349, 274, 100, 50) << QRect(0, 0, 0, 0) << vl << vl << QStringList { "", "", "" };
    QTest::newRow("center center") << QByteArray("<a><b><Width>100</Width><Height>50</Height>"
                                                 "<Message valign='center' halign='center'/></b></a>")
                                   << QRect(349, 274, 100, 50) << QRect(0, 0, 0, 0)
                                   << int(Qt::AlignVCenter | Qt::AlignHCenter) << vl
                                   << QStringList { "", "", "" };
    // A value that is not wholly a decimal int counts as 0: 0x100, 50px, 1.5, the empty attribute,
    // and 2147483648, one above the largest int. A leading plus is accepted, so +7 is 7. An empty
    // splash sits at the screen's centre itself.
    QTest::newRow("values that are no decimal integers")
        << QByteArray("<a><b><Width>0x100</Width><Height>50px</Height>"
                      "<Message x='1.5' y='' width='+7' height='2147483648'/></b></a>")
        << QRect(399, 299, 0, 0) << QRect(0, 0, 7, 0) << vl << vl << QStringList { "", "", "" };
    // The comment is the root's first child node, ahead of element b, and then nothing inside b is
    // taken up.
    QTest::newRow("comment first: every value 0")
        << QByteArray("<a><!-- layout below --><b><Width>100</Width><Height>50</Height>"
                      "<Message x='1' y='2' width='3' height='4' color='red'/></b></a>")
        << QRect(399, 299, 0, 0) << QRect(0, 0, 0, 0) << vl << vl << QStringList { "", "", "" };
    // The first Width lies one level too deep, inside Group, and element c is a second child of
    // the root, so both widths are passed over. Height is a direct child and counts: 299 - 25 =
    // 274.
    QTest::newRow("only the layout's own children count")
        << QByteArray("<a><b><Group><Width>100</Width><Message x='1'/></Group><Height>50</Height></b>"
                      "<c><Width>300</Width></c></a>")
        << QRect(399, 274, 0, 50) << QRect(0, 0, 0, 0) << vl << vl << QStringList { "", "", "" };
    QTest::newRow("element names are case-sensitive")
        << QByteArray("<a><b><width>100</width><Height>50</Height><message x='5'/></b></a>")
        << QRect(399, 274, 0, 50) << QRect(0, 0, 0, 0) << vl << vl << QStringList { "", "", "" };
    QTest::newRow("first of two elements wins")
        << QByteArray("<a><b><Width>100</Width><Width>300</Width><Height>50</Height>"
                      "<Message x='1'/><Message x='9'/></b></a>")
        << QRect(349, 274, 100, 50) << QRect(1, 0, 0, 0) << vl << vl << QStringList { "", "", "" };
    // A length no screen can hold is cut to a large but sane one instead of
    // overflowing when scaled, and the splash to its screen; negative sizes
    // are none.
    QTest::newRow("absurd sizes") << QByteArray(
        "<a><b><Width>2000000000</Width><Height>-40</Height>"
        "<Message x='-2000000000' y='5' width='2147483647' height='-1'/></b></a>")
                                  << QRect(0, 299, 800, 0) << QRect(-16384, 5, 16384, 0) << vl << vl
                                  << QStringList { "", "", "" };
}

void TestUxSplashScreen::layoutParsing()
{
    QFETCH(QByteArray, xml);
    QFETCH(QRect, splash);
    QFETCH(QRect, message);
    QFETCH(int, messageAlign);
    QFETCH(int, versionAlign);
    QFETCH(QStringList, colors);
    if (m_zoom != 1.0)
        QSKIP("the parsing is checked at factor 1.0");
    writeLayout(xml);
    UxSplashScreen window;
    const Geometry g = geometryOf(window);
    QCOMPARE(g.splash, splash);
    QCOMPARE(g.message, message);
    QCOMPARE(int(window.findChild<QLabel*>(QStringLiteral("lblMessage"))->alignment()), messageAlign);
    QCOMPARE(int(window.findChild<QLabel*>(QStringLiteral("lblVersion"))->alignment()), versionAlign);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    QCOMPARE((QStringList { window.MessageColor(), window.VersionColor(), window.CopyRightColor() }), colors);
}

void TestUxSplashScreen::damagedLayoutStaysOnTheScreen_data()
{
    QTest::addColumn<QByteArray>("xml");
    // The lengths after the limit of 16384 design pixels, but before scaling and the cut to the
    // screen. The "height" row has 16384 itself, which passes unchanged.
    QTest::addColumn<QSize>("designSize");
    QTest::newRow("both lengths") << QByteArray("<a><b><Width>40000</Width><Height>99999999</Height></b></a>")
                                  << QSize(16384, 16384);
    QTest::newRow("width") << QByteArray("<a><b><Width>20000</Width><Height>100</Height></b></a>")
                           << QSize(16384, 100);
    QTest::newRow("height") << QByteArray("<a><b><Width>100</Width><Height>16384</Height></b></a>")
                            << QSize(100, 16384);
}

void TestUxSplashScreen::damagedLayoutStaysOnTheScreen()
{
    QFETCH(QByteArray, xml);
    QFETCH(QSize, designSize);
    // At 192 dpi the lengths of a damaged file came to a 32768 x 32768
    // window, and its background picture was scaled to that size.
    writeLayout(xml);
    UxSplashScreen splash;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Scaling comes first, then the cut: in the "width" row at 2.0, 16384 becomes 32768 and is cut
    // to 800, while 100 becomes 200 and stays.
    const QSize expected(std::min(int(designSize.width() * m_zoom), screen.width()),
        std::min(int(designSize.height() * m_zoom), screen.height()));
    QCOMPARE(splash.size(), expected);
    QVERIFY2(screen.contains(splash.geometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(splash.x())
                       .arg(splash.y())
                       .arg(splash.width())
                       .arg(splash.height())));

    const QString strPicture = m_sandbox->path(QStringLiteral("splash.png"));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(strPicture, "PNG"));
    splash.setBackgroundImage(strPicture);
    QMovie* movie = nullptr;
    // The picture's label is recognised by its movie, since movie() returns null for a label that
    // shows text.
    for (const QLabel* label : splash.findChildren<QLabel*>())
        movie = label->movie() ? label->movie() : movie;
    QVERIFY(movie);
    // The frames must follow the cut window, not the design size: at 32768 x 32768 and four bytes
    // a pixel, a single frame would take 4 GiB.
    QCOMPARE(movie->scaledSize(), expected);
}

void TestUxSplashScreen::initAgainReadsTheFileAnew()
{
    writeLayout("<a><b><Width>100</Width><Height>50</Height><Message x='4' color='red'/></b></a>");
    UxSplashScreen splash;
    QCOMPARE(splash.size(), QSize(int(100 * m_zoom), int(50 * m_zoom)));

    writeLayout("<a><b><Width>200</Width><Height>80</Height><Message x='8' color='blue'/></b></a>");
    splash.Init();
    QCOMPARE(splash.size(), QSize(int(200 * m_zoom), int(80 * m_zoom)));
    QCOMPARE(splash.MessageColor(), QStringLiteral("blue"));

    // A file that no longer parses, or is gone, changes nothing.
    writeLayout("<a><b><Width>300</Width>");
    // The width 300 stands ahead of the point where the file breaks off, so an unchanged size
    // shows that nothing is applied from a half-read file.
    splash.Init();
    QCOMPARE(splash.size(), QSize(int(200 * m_zoom), int(80 * m_zoom)));
    QCOMPARE(splash.MessageColor(), QStringLiteral("blue"));
    // Nor does one nested too deep to be read safely.
    writeLayout("<a><b><Width>300</Width>" + QByteArray("<c>").repeated(30000)
        + QByteArray("</c>").repeated(30000) + "</b></a>");
    // Apart from its depth this file is well formed and its width would apply, so the unchanged
    // 200 shows that the nesting alone turns it away.
    splash.Init();
    QCOMPARE(splash.size(), QSize(int(200 * m_zoom), int(80 * m_zoom)));
    QVERIFY(QFile::remove(m_sandbox->path(QStringLiteral("splashscreen.xml"))));
    splash.Init();
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblMessage"))->x(), int(8 * m_zoom));
}

void TestUxSplashScreen::background()
{
    writeLayout(kFullLayout);
    const QString strPicture = m_sandbox->path(QStringLiteral("splash.png"));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    QVERIFY(picture.save(strPicture, "PNG"));

    UxSplashScreen splash;
    splash.setBackgroundImage(strPicture);
    auto* movieLabel = [&]() -> QLabel* {
        for (QLabel* label : splash.findChildren<QLabel*>()) {
            if (label->movie())
                return label;
        }
        return nullptr;
    }();
    QVERIFY(movieLabel);
    // Beneath the lines, over the whole splash, stretched to its size.
    QCOMPARE(splash.children().indexOf(movieLabel), 0);
    QCOMPARE(movieLabel->geometry(), splash.rect());
    QCOMPARE(movieLabel->movie()->scaledSize(), splash.size());
    QCOMPARE(movieLabel->movie()->state(), QMovie::Running);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QImage shown = splash.grab().toImage();
    // The top right corner is clear of the three lines at each factor, and a plain colour survives
    // the stretching, so the exact picture colour is expected.
    QCOMPARE(shown.pixelColor(splash.width() - 3, 3), QColor(10, 200, 30));

    // A second picture replaces the first; an unreadable one leaves the lines alone.
    splash.setBackgroundImage(m_sandbox->path(QStringLiteral("missing.png")));
    int movieLabels = 0;
    for (QLabel* label : splash.findChildren<QLabel*>())
        movieLabels += label->movie() ? 1 : 0;
    QCOMPARE(movieLabels, 1);
    splash.showMessage(QStringLiteral("<font color = #ff0000>Loading skin...</font>"));
    QVERIFY(splash.findChild<QLabel*>(QStringLiteral("lblMessage"))->isVisible());
    // AutoText lets QLabel recognise the font tag as markup; as plain text the tag itself would be
    // displayed.
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblMessage"))->textFormat(), Qt::AutoText);
}

void TestUxSplashScreen::languageChangePutsBackTheFormTexts()
{
    UxSplashScreen splash;
    splash.showMessage(QStringLiteral("Loading skin..."));
    splash.showCopyRigth(QStringLiteral("(c) 2026"));
    splash.showVersion(QStringLiteral("Version: 1.0"));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(SPLASH_TEST_QM)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // QApplication passes the language change on to the widgets through the event loop, hence the
    // wait. The next two labels are checked without one, as they are expected to change in the
    // same step.
    QTRY_COMPARE(splash.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(), QStringLiteral("Laden..."));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblCopyRight"))->text(), QStringLiteral("Copyright"));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(splash.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(), QStringLiteral("Load..."));
}

void TestUxSplashScreen::finishRaisesTheTopLevelWindow()
{
    QMainWindow window;
    auto* button = new QPushButton(QStringLiteral("Play"), &window);
    window.setCentralWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    UxSplashScreen splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // Takes the activation away from the main window, so that its later return can be put down to
    // finish().
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    // finish() gets the button, not the window around it, and has to find the top-level window
    // itself.
    splash.finish(button);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QVERIFY(!splash.isVisible());
    // Hidden, not deleted: the owner keeps it until the end.
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(), QStringLiteral("Load..."));
}

void TestUxSplashScreen::finishWithoutWindow()
{
    UxSplashScreen splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    splash.finish(nullptr);
    QVERIFY(!splash.isVisible());
}

// QTEST_MAIN creates the QApplication that widgets need before any slot runs. The .moc include
// after it supplies the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(TestUxSplashScreen)
#include "tst_uxsplashscreen.moc"
