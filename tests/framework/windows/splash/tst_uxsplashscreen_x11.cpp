// The shipped splash (layout file and picture of the installation folder) on
// a real X display at screen factor 1.25, captured from the screen.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "uxapplicationdir.h"
#include "uxresourcemgr.h"
#include "uxsplashscreen.h"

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
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("splashscreen.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<s><l><Width>500</Width><Height>300</Height></l></s>");
    file.close();
    UxApplicationDir::setPathForTesting(dir.path());
    UxSplashScreen splash;
    UxApplicationDir::setPathForTesting(QString());
    // Centre (959, 539); 959 - 312.5 and 539 - 187.5 are cut toward zero.
    QCOMPARE(splash.geometry(), QRect(646, 351, 625, 375));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTRY_COMPARE(splash.geometry(), QRect(646, 351, 625, 375));
}

void TestUxSplashScreenX11::shippedSplashOnScreen()
{
    const QString strAppDir = qEnvironmentVariable("VT_APP_DIR");
    QVERIFY(QFileInfo::exists(strAppDir + QStringLiteral("/splashscreen.xml")));
    UxApplicationDir::setPathForTesting(strAppDir);
    const QString strPicture = UxResourceMgr::splashScreenImagePath(QStringLiteral("en"));
    QCOMPARE(strPicture, strAppDir + QStringLiteral("/splashscreen_en.png"));

    UxSplashScreen splash;
    splash.setBackgroundImage(strPicture);
    splash.show();
    // The lines as the player's start-up composes them.
    splash.showMessage(QStringLiteral("<font color = %1>%2</font>").arg(splash.MessageColor(), QStringLiteral("Loading skin...")));
    splash.showCopyRigth(QStringLiteral("<font color = %1>%2</font>")
                             .arg(splash.CopyRightColor(), QStringLiteral("Copyright (C) 2019-2026 Vantor Media Ltd.")));
    splash.showVersion(QStringLiteral("<b><font color = %1>%2 %3</font>")
                           .arg(splash.VersionColor(), QStringLiteral("Version:"), QStringLiteral("1.0.0")));
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCoreApplication::processEvents();
    QTest::qWait(200);

    // Shipped layout 513 x 288 at 1.25, centred on the screen.
    QCOMPARE(splash.size(), QSize(641, 360));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(splash.geometry().center().x() / 10, ((screen.left() + screen.right()) / 2) / 10);

    // What the X server shows, not what the widget would paint.
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, splash.x(), splash.y(), splash.width(), splash.height())
                            .toImage();
    const QString strOut = qEnvironmentVariable("VT_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(strOut);
    QVERIFY(shot.save(strOut + QStringLiteral("/splash_x11.png"), "PNG"));
    QCOMPARE(shot.size(), splash.size());

    // The picture is there (a dark blue field, not the empty window) and
    // every line left light text on it.
    const QColor field = shot.pixelColor(8, 8);
    QVERIFY2(field.blue() > field.red() && field.blue() > 20, qPrintable(field.name()));
    const auto brightPixels = [&](const QLabel* label) {
        int count = 0;
        const QRect r = label->geometry().intersected(shot.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                count += qGray(shot.pixel(x, y)) > 150 ? 1 : 0;
        return count;
    };
    for (const char* name : {"lblMessage", "lblCopyRight", "lblVersion"})
        QVERIFY2(brightPixels(splash.findChild<QLabel*>(QLatin1String(name))) > 20, name);
    splash.finish(nullptr);
    UxApplicationDir::setPathForTesting(QString());
}

QTEST_MAIN(TestUxSplashScreenX11)
#include "tst_uxsplashscreen_x11.moc"
