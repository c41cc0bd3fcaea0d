/*
 * Checks the text of the rights notice along two paths. notice() passes years and company straight
 * to UxCopyright::notice(), while fromTheProductDescription() first loads a small product
 * description and then calls the overload without arguments. Each test runs once per row of its
 * _data() function, and QTEST compares the result with that row's "expected" column.
 */
#include <QtTest>

#include "uxcopyright.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

// The product's rights notice, built once for the about dialog and the splash.
class TestUxCopyright : public QObject
{
    Q_OBJECT

private slots:
    void notice_data();
    void notice();
    void fromTheProductDescription_data();
    void fromTheProductDescription();
};

void TestUxCopyright::notice_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("expected");
    const QString c = QString::fromUtf8("Copyright \xc2\xa9 ");
    QTest::newRow("range") << "2008-2026"
                           << "Tesmor Software" << c + "2008-2026 Tesmor Software. All rights reserved.";
    QTest::newRow("one year") << "2019"
                              << "Tesmor Software" << c + "2019 Tesmor Software. All rights reserved.";
    // Without a company there is no notice at all, even when the years are known.
    QTest::newRow("no company") << "2008-2026"
                                << "" << QString();
    // Spaces alone count as no company, so trimming has to come before the test for emptiness.
    QTest::newRow("blank company") << "2008"
                                   << "  " << QString();
    QTest::newRow("company trimmed") << "2008"
                                     << " Tesmor " << c + "2008 Tesmor. All rights reserved.";
    // Years missing from the description read as 0 and are left out.
    QTest::newRow("no years") << "0"
                              << "Tesmor" << c + "Tesmor. All rights reserved.";
    // A 0 on either side takes the dash with it: "2008-0" leaves "2008", and "0-2026" below leaves
    // "2026".
    QTest::newRow("no year to") << "2008-0"
                                << "Tesmor" << c + "2008 Tesmor. All rights reserved.";
    QTest::newRow("no year founded") << "0-2026"
                                     << "Tesmor" << c + "2026 Tesmor. All rights reserved.";
    QTest::newRow("empty years") << ""
                                 << "Tesmor" << c + "Tesmor. All rights reserved.";
}

void TestUxCopyright::notice()
{
    QFETCH(QString, years);
    QFETCH(QString, company);
    QTEST(UxCopyright::notice(years, company), "expected");
}

void TestUxCopyright::fromTheProductDescription_data()
{
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("expected");
    const QString c = QString::fromUtf8("Copyright \xc2\xa9 ");
    // Two equal years shrink to one, so 2008 and 2008 must not come out as "2008-2008".
    QTest::newRow("equal years")
        << "<FoundYear>2008</FoundYear><ToYear>2008</ToYear><FullName>Tesmor Software</FullName>"
        << "" << c + "2008 Tesmor Software. All rights reserved.";
    QTest::newRow("range")
        << "<FoundYear>2008</FoundYear><ToYear>2013</ToYear><FullName>Tesmor Software</FullName>"
        << "" << c + "2008-2013 Tesmor Software. All rights reserved.";
    // The custom brand replaces the full name, while the years still come from the description.
    QTest::newRow("custom brand")
        << "<FoundYear>2008</FoundYear><ToYear>2013</ToYear><FullName>Tesmor Software</FullName>"
        << "Acme Media" << c + "2008-2013 Acme Media. All rights reserved.";
    // A title does not stand in for the missing full name, so the notice stays empty.
    QTest::newRow("no full name") << "<FoundYear>2008</FoundYear><ToYear>2013</ToYear><Title>Tesmor</Title>"
                                  << "" << QString();
}

void TestUxCopyright::fromTheProductDescription()
{
    QFETCH(QString, company);
    QFETCH(QString, brand);
    VtSandbox::Options options;
    options.shippedProduct = false;
    VtSandbox sandbox(options);
    // A failed check returns from the test here, so the product singleton is not used with an
    // invalid sandbox.
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    UxProductInfo* product = UxProductInfo::instance();
    // The row holds only the inner elements; they are placed inside the Company element here.
    QVERIFY(product->parseProductInfoContent(
        QStringLiteral("<ProductInfo><Company>%1</Company></ProductInfo>").arg(company)));
    // Rows with an empty brand skip this call and so test the name from the description.
    if (!brand.isEmpty())
        QVERIFY(product->setCustomBrandName(brand));
    QTEST(UxCopyright::notice(), "expected");
}

QTEST_MAIN(TestUxCopyright)
#include "tst_uxcopyright.moc"
