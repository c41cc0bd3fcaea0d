/*
 * Checks two rules of the settings with data tables: how two version strings compare, and whether
 * the running version must be updated by force. A comparison row goes straight into the call. A
 * forced-update row is first turned into product XML, affiliate XML and stored settings, which the
 * settings singleton then judges, so each row has to replace what the row before it left behind.
 */
#include <QSettings>
#include <QtTest>

#include <memory>

#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "vtsandbox.h"

// Version comparison and the forced-update rule over the stored minimum
// version, the self-included flag and the exclusion list.
class TestUxSettingsVersion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void versionCompareResult_data();
    void versionCompareResult();
    void isRealForceAppUpdate_data();
    void isRealForceAppUpdate();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestUxSettingsVersion::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    QVERIFY(UxProductInfo::instance()->parseProductInfoContent(
        QStringLiteral("<Root><Company><FullName>Tesmor Software Ltd</FullName></Company>"
                       "<Product><Name>Vantor Player</Name><Version>1.0</Version></Product></Root>")));
    QVERIFY(UxSettings::instance());
}

void TestUxSettingsVersion::cleanupTestCase() { m_sandbox.reset(); }

void TestUxSettingsVersion::versionCompareResult_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    // Components compare as numbers: 1 and 2 are equal on both sides, then 10 is above 9. As text,
    // "10" would sort before "9".
    QTest::newRow("numeric, not text") << "1.2.10"
                                       << "1.2.9" << 1;
    QTest::newRow("numeric, not text, reversed") << "1.2.9"
                                                 << "1.2.10" << -1;
    // 10 against 9 settles it, so the 99 that follows has no say.
    QTest::newRow("first component decides") << "10.0"
                                             << "9.99" << 1;
    // When the shared components are equal, the number of components decides: three against two
    // gives 1, although the extra one is only 0.
    QTest::newRow("more components is higher") << "1.2.0"
                                               << "1.2" << 1;
    QTest::newRow("fewer components is lower") << "1.2"
                                               << "1.2.0" << -1;
    QTest::newRow("equal") << "1.2"
                           << "1.2" << 0;
    // The gap between the two dots is a component of its own, so both sides read 1, 0, 2.
    QTest::newRow("empty component is 0") << "1..2"
                                          << "1.0.2" << 0;
    QTest::newRow("letters are 0") << "1.a"
                                   << "1.0" << 0;
    // The whole component becomes 0 and its leading digit is not kept: 1.2b reads as 1, 0. Reading
    // it as 1, 2 would give 1 here.
    QTest::newRow("trailing letters are 0") << "1.2b"
                                            << "1.0" << 0;
    // An empty string has one component with the value 0, so it ties with "0" in value and in
    // count.
    QTest::newRow("empty against 0") << ""
                                     << "0" << 0;
    QTest::newRow("both empty") << ""
                                << "" << 0;
    QTest::newRow("leading zeros") << "01.002"
                                   << "1.2" << 0;
    // 0 ties with 0, then one component against two gives -1.
    QTest::newRow("empty is lower") << ""
                                    << "0.1" << -1;
    // The dot at the end opens a third, empty component: 2, 0, 0 against 2, 0 is higher by count.
    QTest::newRow("trailing dot") << "2.0."
                                  << "2.0" << 1;
    // A number too large to convert becomes 0 and is not clamped to a maximum, so 0 against 1
    // gives -1.
    QTest::newRow("huge component is 0") << "99999999999999999999999"
                                         << "1" << -1;
}

void TestUxSettingsVersion::versionCompareResult()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(UxSettings::instance()->versionCompareResult(a, b), expected);
}

void TestUxSettingsVersion::isRealForceAppUpdate_data()
{
    // A QVariant, so that a row can tell "no value stored" (invalid) from "an empty value stored".
    QTest::addColumn<QVariant>("minimum");
    QTest::addColumn<bool>("selfIncluded");
    QTest::addColumn<QString>("excluded");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("customVersion");
    QTest::addColumn<bool>("forced");

    QTest::newRow("no minimum") << QVariant() << true << ""
                                << "0.1"
                                << "" << false;
    QTest::newRow("empty minimum") << QVariant("") << true << ""
                                   << "0.1"
                                   << "" << false;
    QTest::newRow("below minimum") << QVariant("2.0") << false << ""
                                   << "1.9"
                                   << "" << true;
    QTest::newRow("at minimum") << QVariant("2.0") << false << ""
                                << "2.0"
                                << "" << false;
    // The flag matters only on a tie: 2.0 against 2.0 is forced with it and not forced without it,
    // as the row above shows.
    QTest::newRow("at minimum, self included") << QVariant("2.0") << true << ""
                                               << "2.0"
                                               << "" << true;
    // 2.0.1 is higher than 2.0 by its third component, so this is no tie and the flag does not
    // apply.
    QTest::newRow("above minimum, longer") << QVariant("2.0") << true << ""
                                           << "2.0.1"
                                           << "" << false;
    QTest::newRow("above minimum") << QVariant("2.0") << true << ""
                                   << "2.1"
                                   << "" << false;
    // The list is separated by semicolons. 1.9 is below 2.0 and would be forced if it were not
    // listed.
    QTest::newRow("excluded") << QVariant("2.0") << false << "1.5;1.9"
                              << "1.9"
                              << "" << false;
    QTest::newRow("not excluded") << QVariant("2.0") << false << "1.5;1.9"
                                  << "1.8"
                                  << "" << true;
    // The entry 1.9.0 does not cover 1.9, so the running version stays forced.
    QTest::newRow("exclusion must match exactly") << QVariant("2.0") << false << "1.9.0"
                                                  << "1.9"
                                                  << "" << true;
    QTest::newRow("exclusion beats self included") << QVariant("2.0") << true << "2.0"
                                                   << "2.0"
                                                   << "" << false;
    // The custom version takes the place of the product's: 1.0 would be forced, 2.5 is not. The
    // blanks around it must not matter.
    QTest::newRow("custom version runs") << QVariant("2.0") << false << ""
                                         << "1.0"
                                         << " 2.5 " << false;
    // The other way round: the product's 3.0 is above the minimum, but the custom 1.2 is below it.
    QTest::newRow("custom version forced") << QVariant("2.0") << false << ""
                                           << "3.0"
                                           << "1.2" << true;
}

void TestUxSettingsVersion::isRealForceAppUpdate()
{
    QFETCH(QVariant, minimum);
    QFETCH(bool, selfIncluded);
    QFETCH(QString, excluded);
    QFETCH(QString, running);
    QFETCH(QString, customVersion);
    QFETCH(bool, forced);

    UxProductInfo* product = UxProductInfo::instance();
    QVERIFY(product->parseProductInfoContent(
        QStringLiteral("<Root><Company><FullName>Tesmor Software Ltd</FullName></Company>"
                       "<Product><Name>Vantor Player</Name><Version>%1</Version></Product></Root>")
            .arg(running)));
    // Parsed for each row, also when there is no custom version; that case leaves the element out
    // instead of writing an empty value.
    QVERIFY(product->parseAffiliateInfoContent(customVersion.isEmpty()
            ? QStringLiteral("<affiliate/>")
            : QStringLiteral("<affiliate><custom_version value=\"%1\"/></affiliate>").arg(customVersion)));

    // Emptied first, so that a minimum stored by an earlier row cannot reach a row that stores
    // none.
    QSettings store;
    store.clear();
    if (minimum.isValid())
        store.setValue("Update/ForceMinVersion", minimum);
    store.setValue("Update/SelfIncluded", selfIncluded);
    store.setValue("Update/ExcludeVersion", excluded);
    // Writes the pending values out before the rule below reads them.
    store.sync();

    QCOMPARE(UxSettings::instance()->isRealForceAppUpdate(), forced);
}

QTEST_GUILESS_MAIN(TestUxSettingsVersion)
#include "tst_uxsettings_version.moc"
