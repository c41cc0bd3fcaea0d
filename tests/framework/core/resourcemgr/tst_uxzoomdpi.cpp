#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "uxresourcemgr.h"
#include "uxscreendpi.h"

class TestUxZoomDpi : public QObject
{
    Q_OBJECT

private slots:
    void factorOfTheScreen();
};

void TestUxZoomDpi::factorOfTheScreen()
{
    const double expected = qEnvironmentVariable("VT_EXPECTED_ZOOM").toDouble();
    // Without a screen to ask there is nothing to measure yet: the factor is
    // 1.0 and nothing is kept.
    UxScreenDpi::setLogicalDpiForTesting(0);
    QCOMPARE(UxResourceMgr::getZoomDPI(), 1.0);
    UxScreenDpi::setLogicalDpiForTesting(std::nullopt);
    QCOMPARE(UxResourceMgr::getZoomDPI(), expected);
    // Measured once: a later change of the screen's resolution is not
    // followed while the program runs.
    UxScreenDpi::setLogicalDpiForTesting(200);
    QCOMPARE(UxScreenDpi::logicalDpi(), 200);
    QCOMPARE(UxResourceMgr::getZoomDPI(), expected);
    UxScreenDpi::setLogicalDpiForTesting(0);
    QCOMPARE(UxResourceMgr::getZoomDPI(), expected);
}

QTEST_MAIN(TestUxZoomDpi)
#include "tst_uxzoomdpi.moc"
