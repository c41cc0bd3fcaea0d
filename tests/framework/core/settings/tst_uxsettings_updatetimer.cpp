/*
 * Checks that the automatic-update setting and the update check's timer stay in step. The set-up
 * writes the product files into a sandbox, starts it and makes sure that an update check exists;
 * the test then turns the setting off and on and looks at the timer after each change.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

#include "framework.h"
#include "uxapplicationupdate.h"
#include "uxsettings.h"
#include "vtsandbox.h"

// The automatic-update switch drives the update check's timer when the
// product has an update check.
class TestUxSettingsUpdateTimer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchStartsAndStopsTheTimer();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestUxSettingsUpdateTimer::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product.xml"),
        "<Root><Company><Title>Tesmor</Title><FullName>Tesmor Software Ltd</FullName></Company>"
        "<Product><Name>Vantor Timer</Name><Version>1.0</Version>"
        "<UpdateUrl>http://127.0.0.1:9/update</UpdateUrl></Product></Root>"));
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product_extend.xml"),
        "<Root><Param name=\"isSupportAutoUpdate\" value=\"1\"/></Root>"));
    m_sandbox->start();
    // The test uses this pointer without a check of its own, so a product without an update check
    // has to fail here, which keeps the test from running.
    QVERIFY(Framework::applicationUpdate());
}

void TestUxSettingsUpdateTimer::cleanupTestCase() { m_sandbox.reset(); }

void TestUxSettingsUpdateTimer::switchStartsAndStopsTheTimer()
{
    UxApplicationUpdate* update = Framework::applicationUpdate();
    UxSettings* settings = UxSettings::instance();
    // The timer has to run first: otherwise the check after switching off would pass even if the
    // switch did nothing.
    QVERIFY(update->startTimingChecking());

    settings->setAppAutoUpdateEnabled(false);
    QVERIFY(!update->isTimingChecking());
    QCOMPARE(settings->appAutoUpdateEnabled(), false);

    settings->setAppAutoUpdateEnabled(true);
    QVERIFY(update->isTimingChecking());
    QCOMPARE(settings->appAutoUpdateEnabled(), true);
}

QTEST_MAIN(TestUxSettingsUpdateTimer)
#include "tst_uxsettings_updatetimer.moc"
