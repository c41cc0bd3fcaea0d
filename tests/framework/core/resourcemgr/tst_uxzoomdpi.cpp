#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "uxresourcemgr.h"

class TestUxZoomDpi : public QObject
{
    Q_OBJECT

private slots:
    void factorOfTheScreen();
};

void TestUxZoomDpi::factorOfTheScreen()
{
    const double expected = qEnvironmentVariable("VT_EXPECTED_ZOOM").toDouble();
    QCOMPARE(UxResourceMgr::getZoomDPI(), expected);
    // Measured once: a later change of the screen's resolution is not
    // followed while the program runs.
    qputenv("QT_FONT_DPI", "200");
    QCOMPARE(UxResourceMgr::getZoomDPI(), expected);
}

QTEST_MAIN(TestUxZoomDpi)
#include "tst_uxzoomdpi.moc"
