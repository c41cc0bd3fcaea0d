#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "framework.h"
#include "uxapplicationdir.h"
#include "uxapplicationupdate.h"
#include "uxsettings.h"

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
    QTemporaryDir m_appDir;
};

void TestUxSettingsUpdateTimer::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    QVERIFY(QDir(m_appDir.path()).mkpath(QStringLiteral("product")));
    const QList<QPair<QString, QByteArray>> files = {
        { QStringLiteral("product.xml"),
            "<Root><Company><Title>Tesmor</Title><FullName>Tesmor Software Ltd</FullName></Company>"
            "<Product><Name>Vantor Timer</Name><Version>1.0</Version>"
            "<UpdateUrl>http://127.0.0.1:9/update</UpdateUrl></Product></Root>" },
        { QStringLiteral("product_extend.xml"),
            "<Root><Param name=\"isSupportAutoUpdate\" value=\"1\"/></Root>" },
    };
    for (const auto& file : files) {
        QFile out(m_appDir.path() + QStringLiteral("/product/") + file.first);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.second);
    }
    UxApplicationDir::setPathForTesting(m_appDir.path());
    char program[] = "vantor";
    char* argv[] = { program, nullptr };
    Framework::init(0, 1, argv);
    QVERIFY(Framework::applicationUpdate());
}

void TestUxSettingsUpdateTimer::cleanupTestCase()
{
    Framework::uninit();
    UxApplicationDir::setPathForTesting(QString());
}

void TestUxSettingsUpdateTimer::switchStartsAndStopsTheTimer()
{
    UxApplicationUpdate* update = Framework::applicationUpdate();
    UxSettings* settings = UxSettings::instance();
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
