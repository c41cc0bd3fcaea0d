// The shipped splash (layout file and picture of the installation folder) on
// a real X display at screen factor 1.25, captured from the screen.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "uxresourcemgr.h"
#include "uxsplashscreen.h"
#include "vtsandbox.h"

class TestUxSplashScreenX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void centredOnAFullHdScreen();
    void shippedSplashOnScreen();
};

void TestUxSplashScreenX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    QCOMPARE(UxResourceMgr::getZoomDPI(), 1.25);
}

void TestUxSplashScreenX11::centredOnAFullHdScreen()
{
    if (QGuiApplication::primaryScreen()->geometry() != QRect(0, 0, 1920, 1080))
        QSKIP("needs a 1920 x 1080 screen");
    VtSandbox sandbox(VtSandbox::Options::bare());
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    QVERIFY(sandbox.writeFile(
        QStringLiteral("splashscreen.xml"), "<s><l><Width>500</Width><Height>300</Height></l></s>"));
    UxSplashScreen splash;
    // Centre (959, 539); 959 - 312.5 and 539 - 187.5 are cut toward zero.
    QCOMPARE(splash.geometry(), QRect(646, 351, 625, 375));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTRY_COMPARE(splash.geometry(), QRect(646, 351, 625, 375));
}

void TestUxSplashScreenX11::shippedSplashOnScreen()
{
    VtSandbox::Options options = VtSandbox::Options::bare();
    options.shippedSplash = true;
    VtSandbox sandbox(options);
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    QVERIFY(QFileInfo::exists(sandbox.path(QStringLiteral("splashscreen.xml"))));
    const QString strPicture = UxResourceMgr::splashScreenImagePath(QStringLiteral("en"));
    QCOMPARE(strPicture, sandbox.path(QStringLiteral("splashscreen_en.png")));

    UxSplashScreen splash;
    splash.setBackgroundImage(strPicture);
    splash.show();
    // The lines as the player's start-up composes them.
    splash.showMessage(QStringLiteral("<font color = %1>%2</font>")
                           .arg(splash.MessageColor(), QStringLiteral("Loading skin...")));
    splash.showCopyRigth(
        QStringLiteral("<font color = %1>%2</font>")
            .arg(splash.CopyRightColor(), QStringLiteral("Copyright (C) 2019-2026 Vantor Media Ltd.")));
    splash.showVersion(QStringLiteral("<b><font color = %1>%2 %3</font>")
                           .arg(splash.VersionColor(), QStringLiteral("Version:"), QStringLiteral("1.0.0")));
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    // Shipped layout 513 x 288 at 1.25, centred on the screen.
    QCOMPARE(splash.size(), QSize(641, 360));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(splash.geometry().center().x() / 10, ((screen.left() + screen.right()) / 2) / 10);

    // What the X server shows, not what the widget would paint; the server
    // may take a moment to show the first frame.
    const auto grab = [&]() {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, splash.x(), splash.y(), splash.width(), splash.height())
            .toImage();
    };
    QImage shot;
    const auto brightPixels = [&](const char* name) {
        int count = 0;
        const QRect r = splash.findChild<QLabel*>(QLatin1String(name))->geometry().intersected(shot.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                count += qGray(shot.pixel(x, y)) > 150 ? 1 : 0;
        return count;
    };
    // The picture is there (a dark blue field, not an empty window) and
    // every line left light text on it.
    const auto splashShown = [&]() {
        shot = grab();
        const QColor field = shot.pixelColor(8, 8);
        return field.blue() > field.red() && field.blue() > 20 && brightPixels("lblMessage") > 20
            && brightPixels("lblCopyRight") > 20 && brightPixels("lblVersion") > 20;
    };
    QTRY_VERIFY_WITH_TIMEOUT(splashShown(), 10000);
    const QString strOut = qEnvironmentVariable("VT_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(strOut);
    QVERIFY(shot.save(strOut + QStringLiteral("/splash_x11.png"), "PNG"));
    QCOMPARE(shot.size(), splash.size());
    splash.finish(nullptr);
}

QTEST_MAIN(TestUxSplashScreenX11)
#include "tst_uxsplashscreen_x11.moc"
