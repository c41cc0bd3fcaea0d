/*
 * Feeds small XML strings to the product, extension and affiliate parsers of UxProductInfo and
 * checks what its getters answer. Most tests are table-driven: a _data function supplies rows of
 * text, getter name and expected string, and the matching function parses the text and compares
 * one answer. Getter names are resolved by answer() through the table in getters(). All parsing
 * goes into one shared instance, so init() and cleanup() put each row in its own sandbox. The
 * other tests make several calls in sequence and check what a refused or repeated parse leaves
 * behind.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

// Parsing the three product texts and answering from them. No language is
// set here, so the current language is the empty code: a language record
// or parameter list without a code stands for "the current language".
class TestUxProductInfo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and, for a table-driven one,
    // around each row. A row must therefore parse everything it needs itself.
    void init();
    void cleanup();
    // Qt Test finds a table by name: X_data fills the rows for X. Renaming one of the two without
    // the other breaks the pair.
    void productFields_data();
    void productFields();
    void malformedTextChangesNothing();
    void textBeyondTheLimitsChangesNothing();
    void reparseKeepsUnmentionedRecords();
    void languageRecords_data();
    void languageRecords();
    void parameters_data();
    void parameters();
    void affiliateVersion_data();
    void affiliateVersion();
    void customBrand();
    void diagnosticCopies();

private:
    // Held by pointer so that init() can build a new sandbox for each row and cleanup() can
    // destroy it at a definite moment, also after a failed check has left the test function early.
    std::unique_ptr<VtSandbox> m_sandbox;
};

namespace {
using Getter = std::function<QString(const UxProductInfo*)>;

// Turns a flag into text so that boolean getters fit the same QString "expected" column as the
// others.
QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// Lets a data row name its getter as plain text. Each entry must yield a QString, so flags go
// through boolText() and lists are joined with '|': the list "a", "b" is compared as "a|b". A new
// getter needs an entry here before a row can use it.
const QMap<QString, Getter>& getters()
{
    // Built on the first call and kept for the whole run, which is why returning a reference to it
    // is valid.
    static const QMap<QString, Getter> s_getters = {
        { "companyTitle", &UxProductInfo::companyTitle },
        { "companyFullName", &UxProductInfo::companyFullName },
        { "brand", &UxProductInfo::brand },
        { "foundToYear", &UxProductInfo::foundToYear },
        { "isOEM", [](const UxProductInfo* p) { return boolText(p->isOEM()); } },
        { "allowedSkins", [](const UxProductInfo* p) { return p->allowedSkins().join('|'); } },
        { "allowedLanguages", [](const UxProductInfo* p) { return p->allowedLanguages().join('|'); } },
        { "programName", &UxProductInfo::programName },
        { "programVersion", &UxProductInfo::programVersion },
        { "productNativeName", &UxProductInfo::productNativeName },
        { "nativeDescription", &UxProductInfo::nativeDescription },
        { "GUID", &UxProductInfo::GUID },
        { "productID", &UxProductInfo::productID },
        { "localeType", &UxProductInfo::localeType },
        { "productVersion", &UxProductInfo::productVersion },
        { "updateUrl", &UxProductInfo::updateUrl },
        { "OEMUrl", &UxProductInfo::OEMUrl },
        { "productName", &UxProductInfo::productName },
        { "description", &UxProductInfo::description },
        { "productUrl", &UxProductInfo::productUrl },
        { "homePage", &UxProductInfo::homePage },
        { "supportUrl", &UxProductInfo::supportUrl },
        { "salesEMail", &UxProductInfo::salesEMail },
        { "supportEMail", &UxProductInfo::supportEMail },
        { "manualUrl", &UxProductInfo::manualUrl },
        { "manualFile", &UxProductInfo::manualFile },
        { "isOnlineManual", [](const UxProductInfo* p) { return boolText(p->isOnlineManual()); } },
        { "isLocaleManual", [](const UxProductInfo* p) { return boolText(p->isLocaleManual()); } },
        { "isSupportAutoUpdate", [](const UxProductInfo* p) { return boolText(p->isSupportAutoUpdate()); } },
        { "filterProductResources",
            [](const UxProductInfo* p) { return boolText(p->filterProductResources()); } },
    };
    return s_getters;
}

// Asks the instance at the moment of the call, so the text has to be parsed before this runs.
QString answer(const QString& getter)
{
    // For an unknown name value() returns an empty std::function. Calling that would throw, so a
    // mistyped getter is answered with a marker text that shows up in the failed comparison.
    const Getter fn = getters().value(getter);
    return fn ? fn(UxProductInfo::instance()) : QStringLiteral("<no such getter>");
}

// The children are inserted as they are, without escaping. They must be well-formed XML themselves
// unless the test wants the parse to fail.
QString company(const QString& children) { return "<Info><Company>" + children + "</Company></Info>"; }

// The text built here has no Company element, so parsing it also sets the company fields back to
// their defaults; reparseKeepsUnmentionedRecords() relies on that.
QString product(const QString& children) { return "<Info><Product>" + children + "</Product></Info>"; }

// The record of the current language (empty code) next to an "en" record
// that the locale type (default "en") falls back to.
const QString kEnRecord = QStringLiteral(
    "<Language lang=\"en\"><Name>English name</Name><Description>English text</Description>"
    "<HomePage> https://en.example.invalid/ </HomePage><ProductUrl>https://en.example.invalid/p</ProductUrl>"
    "<SalesEMail> sales@en.invalid </SalesEMail><SupportUrl>https://en.example.invalid/s</SupportUrl>"
    "<SupportEMail>support@en.invalid</SupportEMail><OnlineManual "
    "enable=\"1\">https://en.example.invalid/m</OnlineManual>"
    "<LocaleManual enable=\"0\">en.pdf</LocaleManual></Language>");
} // namespace

void TestUxProductInfo::init()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    // When a check fails in init(), Qt Test does not run the test function, so no test works with
    // an unusable sandbox.
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

void TestUxProductInfo::cleanup() { m_sandbox.reset(); }

// Each row is one parse and one answer. The rows fix which values are trimmed, which are converted
// to numbers and which of several equal elements is used.
void TestUxProductInfo::productFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");

    // Two equal years are written once, 2008 and 2008 giving "2008", while different years are
    // joined by a hyphen in the next row.
    QTest::newRow("years equal") << company("<FoundYear>2008</FoundYear><ToYear>2008</ToYear>")
                                 << "foundToYear"
                                 << "2008";
    QTest::newRow("years differ") << company("<FoundYear>2008</FoundYear><ToYear>2013</ToYear>")
                                  << "foundToYear"
                                  << "2008-2013";
    // A missing year counts as 0. Both are missing here, so they are equal and the answer is a
    // single "0", not "0-0".
    QTest::newRow("years missing") << company("") << "foundToYear"
                                   << "0";
    // Text that is no decimal number also counts as 0. It differs from 2013, so the range form
    // "0-2013" is used.
    QTest::newRow("year no number") << company("<FoundYear>MMVIII</FoundYear><ToYear>2013</ToYear>")
                                    << "foundToYear"
                                    << "0-2013";
    QTest::newRow("OEM 1") << company("<OEM>1</OEM>") << "isOEM"
                           << "true";
    // The value is compared as a number, not as text: "01" converts to 1 and so switches the flag
    // on.
    QTest::newRow("OEM 01 is the integer 1") << company("<OEM>01</OEM>") << "isOEM"
                                             << "true";
    // Only the number 1 means true here. The enable attribute of the manuals follows another rule,
    // where 2 counts as on.
    QTest::newRow("OEM 2") << company("<OEM>2</OEM>") << "isOEM"
                           << "false";
    QTest::newRow("OEM text") << company("<OEM>yes</OEM>") << "isOEM"
                              << "false";
    // The list is split at colons and empty parts are dropped: "a::b:" splits into "a", "", "b",
    // "" and leaves a and b.
    QTest::newRow("skins with empty parts") << company("<AllowedSkins>a::b:</AllowedSkins>") << "allowedSkins"
                                            << "a|b";
    QTest::newRow("languages") << company("<AllowedLanguages>:en:de</AllowedLanguages>") << "allowedLanguages"
                               << "en|de";
    // The Company element is searched through the whole tree, whatever the elements above it are
    // called. Its fields are not searched that way, as the row about direct children shows.
    QTest::newRow("company at any depth") << "<r><x><y><Company><Title>Deep</Title></Company></y></x></r>"
                                          << "companyTitle"
                                          << "Deep";
    // Of several companies the first is used and the second is not merged in. Language records go
    // the other way: there the later one replaces the earlier.
    QTest::newRow("first company wins")
        << "<r><Company><Title>One</Title></Company><Company><Title>Two</Title></Company></r>"
        << "companyTitle"
        << "One";
    // A Title inside a Group is not a field of the company, so the answer stays empty although the
    // text contains a title.
    QTest::newRow("only direct children count")
        << company("<Group><Title>Nested</Title></Group>") << "companyTitle"
        << "";
    QTest::newRow("first of two children") << company("<Brand>A</Brand><Brand>B</Brand>") << "brand"
                                           << "A";
    // The spaces at both ends must survive. Trimming is decided field by field: the update address
    // further down is trimmed, the full name and the OEM address are not.
    QTest::newRow("full name as stored") << company("<FullName> Spaced Ltd </FullName>") << "companyFullName"
                                         << " Spaced Ltd ";
    QTest::newRow("program") << "<r><Program><Name>Prog</Name><Version>2.1</Version></Program></r>"
                             << "programVersion"
                             << "2.1";
    // The locale type names the language record used as a fallback, so it needs a value even when
    // the text gives none.
    QTest::newRow("locale type default") << product("") << "localeType"
                                         << "en";
    QTest::newRow("locale type") << product("<LocaleType>ja</LocaleType>") << "localeType"
                                 << "ja";
    // Line breaks count as white space too, so an address may stand on a line of its own in the
    // XML.
    QTest::newRow("update address trimmed")
        << product("<UpdateUrl>\n  https://u.invalid/c  \n</UpdateUrl>") << "updateUrl"
        << "https://u.invalid/c";
    QTest::newRow("OEM address as stored") << product("<OEMUrl> https://o.invalid/ </OEMUrl>") << "OEMUrl"
                                           << " https://o.invalid/ ";
    QTest::newRow("product fields") << product("<Name>N</Name><GUID>{G}</GUID><ProductID>P-1</ProductID>")
                                    << "productID"
                                    << "P-1";
    // Well-formed XML without Company or Product is accepted: the parse reports success and the
    // fields are simply empty.
    QTest::newRow("nothing but a root") << "<empty/>"
                                        << "productNativeName"
                                        << "";
}

void TestUxProductInfo::productFields()
{
    QFETCH(QString, text);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    // QVERIFY leaves the function when the parse fails, so the comparison below never looks at
    // values from an earlier text.
    QVERIFY(UxProductInfo::instance()->parseProductInfoContent(text));
    QCOMPARE(answer(getter), expected);
}

// A refused text must leave the answers of the last accepted one in place. Each of the three
// parsers gets a text that is broken in a different way.
void TestUxProductInfo::malformedTextChangesNothing()
{
    UxProductInfo* info = UxProductInfo::instance();
    QVERIFY(info->parseProductInfoContent(company("<Title>Kept</Title><OEM>1</OEM>")));
    // The Title is complete before the error, the missing end tag of Company, is reached. Values
    // read up to that point must not be taken over.
    QVERIFY(!info->parseProductInfoContent(QStringLiteral("<Info><Company><Title>Lost</Title></Info>")));
    QVERIFY(!info->parseProductExtendInfoContent(QStringLiteral("<p><Param name=\"a\" value=\"1\"></p>")));
    QVERIFY(!info->parseAffiliateInfoContent(QStringLiteral("not xml")));
    QCOMPARE(info->companyTitle(), QStringLiteral("Kept"));
    QVERIFY(info->isOEM());
    // Only the refused text defines "a", so an empty answer shows that none of its parameters were
    // kept.
    QCOMPARE(info->extendParam(QStringLiteral("a")), QString());
}

// Checks that well-formed texts are refused as well once they are too deep or too long, with the
// same promise as for malformed ones: the earlier answers stay.
void TestUxProductInfo::textBeyondTheLimitsChangesNothing()
{
    UxProductInfo* info = UxProductInfo::instance();
    QVERIFY(info->parseProductInfoContent(company("<Title>Kept</Title><OEM>1</OEM>")));
    // Gives productVersion() a recognisable value. The product text has no Version, so "7" can
    // only come from this affiliate text.
    QVERIFY(info->parseAffiliateInfoContent(QStringLiteral("<a><custom_version value=\"7\"/></a>")));
    // Nested far deeper than any product text, or larger than any.
    const QString deep = QStringLiteral("<x>").repeated(30000) + QStringLiteral("</x>").repeated(30000);
    // The text content alone is 5 * 1024 * 1024 = 5,242,880 characters in one element, so the
    // length is tested without any nesting.
    const QString large
        = QStringLiteral("<x>") + QString(5 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("</x>");
    // Both fillers are well-formed, 30,000 start tags being matched by 30,000 end tags. The
    // refusal is therefore due to depth or size and not to a syntax error.
    for (const QString& filler : { deep, large }) {
        // The filler stands behind the fields, so a reader going from front to back meets "Lost"
        // and OEM 0 first and still must not keep them.
        QVERIFY(!info->parseProductInfoContent(company("<Title>Lost</Title><OEM>0</OEM>" + filler)));
        QVERIFY(!info->parseProductExtendInfoContent("<p><Param name=\"a\" value=\"1\"/>" + filler + "</p>"));
        QVERIFY(!info->parseAffiliateInfoContent("<a><custom_version value=\"9\"/>" + filler + "</a>"));
    }
    QCOMPARE(info->companyTitle(), QStringLiteral("Kept"));
    QVERIFY(info->isOEM());
    QCOMPARE(info->extendParam(QStringLiteral("a")), QString());
    // Still "7" and not the "9" of the refused affiliate texts.
    QCOMPARE(info->productVersion(), QStringLiteral("7"));
}

// Shows the two ways a second product text acts on the first: single fields are all assigned anew,
// while language records are only replaced by a record for the same language.
void TestUxProductInfo::reparseKeepsUnmentionedRecords()
{
    UxProductInfo* info = UxProductInfo::instance();
    QVERIFY(info->parseProductInfoContent("<Info><Company><Title>First</Title><OEM>1</OEM></Company><Product>"
        + kEnRecord + "</Product></Info>"));
    // This text has neither a Company nor a Language element, so each value checked below is
    // either reset, set by this text or left from the first one.
    QVERIFY(info->parseProductInfoContent(product("<Name>Second</Name>")));
    // All fields are assigned again (the company is now missing) ...
    QCOMPARE(info->companyTitle(), QString());
    // The first text had set the flag to 1; without a company it goes back to false instead of
    // keeping its value.
    QVERIFY(!info->isOEM());
    QCOMPARE(info->productNativeName(), QStringLiteral("Second"));
    // ... while the "en" record of the first text stays.
    QCOMPARE(info->productUrl(), QStringLiteral("https://en.example.invalid/p"));
}

// Name and description fall back to the native ones of the product. Addresses fall back to the
// record of the locale type, here "en". The two manual flags come from the current record alone.
void TestUxProductInfo::languageRecords_data()
{
    QTest::addColumn<QString>("current"); // the record of the current language, "" for none
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");

    // Carries the edge cases in one record: an empty description, spaces around the product page,
    // an online manual that is off and has no address, and a local manual enabled with 2.
    const QString full = QStringLiteral(
        "<Language><Name>Current "
        "name</Name><Description></Description><HomePage>https://cur.invalid/</HomePage>"
        "<ProductUrl> https://cur.invalid/p </ProductUrl><SalesEMail>sales@cur.invalid</SalesEMail>"
        "<SupportUrl>https://cur.invalid/s</SupportUrl><SupportEMail>support@cur.invalid</SupportEMail>"
        "<OnlineManual enable=\"0\"></OnlineManual><LocaleManual "
        "enable=\"2\">cur.pdf</LocaleManual></Language>");
    // A record without a product page counts as incomplete for the home
    // page, support page and the two e-mail addresses.
    const QString noProductPage
        = QStringLiteral("<Language><Name>Current name</Name><HomePage>https://cur.invalid/</HomePage>"
                         "<SupportUrl>https://cur.invalid/s</SupportUrl><SalesEMail>sales@cur.invalid</"
                         "SalesEMail></Language>");

    QTest::newRow("name from record") << full << "productName"
                                      << "Current name";
    // An empty name is treated like a missing one. An empty description is not, as the row "empty
    // description is taken" shows.
    QTest::newRow("empty name: native name") << "<Language><Name></Name></Language>"
                                             << "productName"
                                             << "Native";
    QTest::newRow("no record: native name") << ""
                                            << "productName"
                                            << "Native";
    // The record exists, so its empty description is the answer and "Native text" is not used.
    QTest::newRow("empty description is taken") << full << "description"
                                                << "";
    QTest::newRow("no record: native description") << ""
                                                   << "description"
                                                   << "Native text";
    QTest::newRow("product page trimmed") << full << "productUrl"
                                          << "https://cur.invalid/p";
    QTest::newRow("no record: locale product page") << ""
                                                    << "productUrl"
                                                    << "https://en.example.invalid/p";
    QTest::newRow("home page") << full << "homePage"
                               << "https://cur.invalid/";
    // The record has a home page of its own, but it is passed over because the product page is
    // missing. The expected address has no spaces although the "en" record has them, so the home
    // page is trimmed.
    QTest::newRow("home page without product page") << noProductPage << "homePage"
                                                    << "https://en.example.invalid/";
    QTest::newRow("support page without product page") << noProductPage << "supportUrl"
                                                       << "https://en.example.invalid/s";
    // The fallback is the same as for the home page, yet the mail address keeps the spaces it has
    // in the "en" record.
    QTest::newRow("sales mail without product page, untrimmed") << noProductPage << "salesEMail"
                                                                << " sales@en.invalid ";
    QTest::newRow("support mail") << full << "supportEMail"
                                  << "support@cur.invalid";
    // The empty address is filled from the "en" record while the flag is not: for this same record
    // isOnlineManual() still answers false, although "en" has enable 1.
    QTest::newRow("empty manual address: locale's") << full << "manualUrl"
                                                    << "https://en.example.invalid/m";
    QTest::newRow("manual file") << full << "manualFile"
                                 << "cur.pdf";
    QTest::newRow("online manual off") << full << "isOnlineManual"
                                       << "false";
    // Any number other than 0 switches a manual on, so 2 gives true.
    QTest::newRow("local manual on for non-zero") << full << "isLocaleManual"
                                                  << "true";
    // The "en" record has its online manual enabled, but without a current record the flag is
    // false and does not fall back.
    QTest::newRow("no record: no online manual") << ""
                                                 << "isOnlineManual"
                                                 << "false";
    // A missing lang attribute and an empty one both mean the empty code. The two records share
    // one key and the second takes the place of the first.
    QTest::newRow("later record replaces earlier")
        << "<Language><Name>Old</Name></Language><Language lang=\"\"><Name>New</Name></Language>"
        << "productName"
        << "New";
}

void TestUxProductInfo::languageRecords()
{
    QFETCH(QString, current);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    // An empty "current" leaves only the native fields and the "en" record, which is how the "no
    // record" rows are made.
    QVERIFY(UxProductInfo::instance()->parseProductInfoContent(
        product("<Name>Native</Name><Description>Native text</Description>" + kEnRecord + current)));
    QCOMPARE(answer(getter), expected);
}

// A parameter is looked up in the list of the current language first and among the global ones
// second. The flags at the end of the table go through the same lookup.
void TestUxProductInfo::parameters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("getter"); // a parameter name, or a getter of the description
    QTest::addColumn<QString>("expected");

    // "x" is defined globally and for the current language, "g" globally and for "de". The current
    // code is empty, so the German value must never appear.
    const QString both = QStringLiteral(
        "<p><Param name=\"x\" value=\"global\"/><Param name=\"g\" value=\"only global\"/>"
        "<Language><Param name=\"x\" value=\"current\"/><Param name=\"e\" value=\"\"/></Language>"
        "<Language lang=\"de\"><Param name=\"g\" value=\"german\"/></Language></p>");
    QTest::newRow("current language wins") << both << "x"
                                           << "current";
    QTest::newRow("global when the language lacks it") << both << "g"
                                                       << "only global";
    // What counts is that the language list contains the name, not that its value is filled. An
    // empty value is therefore an answer and stops the search.
    QTest::newRow("empty language value hides global")
        << "<p><Param name=\"e\" value=\"global\"/><Language><Param name=\"e\" value=\"\"/></Language></p>"
        << "e"
        << "";
    QTest::newRow("defined nowhere") << both << "missing"
                                     << "";
    QTest::newRow("later global replaces")
        << "<p><Param name=\"d\" value=\"1\"/><Param name=\"d\" value=\"2\"/></p>"
        << "d"
        << "2";
    // The second list replaces the first instead of being merged with it. "a" with the value "l"
    // is gone, and the lookup goes on to the global "g".
    QTest::newRow("later language list replaces the whole list")
        << "<p><Param name=\"a\" value=\"g\"/><Language><Param name=\"a\" value=\"l\"/></Language>"
           "<Language><Param name=\"b\" value=\"2\"/></Language></p>"
        << "a"
        << "g";
    QTest::newRow("names are case-sensitive") << "<p><Param name=\"Key\" value=\"v\"/></p>"
                                              << "key"
                                              << "";
    // Only Param elements directly below the root or a Language count, so one wrapped in a Group
    // defines nothing.
    QTest::newRow("nested param ignored") << "<p><Group><Param name=\"n\" value=\"v\"/></Group></p>"
                                          << "n"
                                          << "";
    QTest::newRow("missing value attribute") << "<p><Param name=\"v\"/></p>"
                                             << "v"
                                             << "";
    QTest::newRow("auto update 1") << "<p><Param name=\"isSupportAutoUpdate\" value=\"1\"/></p>"
                                   << "isSupportAutoUpdate"
                                   << "true";
    // Converted to a number like the OEM flag: "01" is 1 and gives true, while 2 and "on" give
    // false.
    QTest::newRow("auto update 01") << "<p><Param name=\"isSupportAutoUpdate\" value=\"01\"/></p>"
                                    << "isSupportAutoUpdate"
                                    << "true";
    QTest::newRow("auto update 2") << "<p><Param name=\"isSupportAutoUpdate\" value=\"2\"/></p>"
                                   << "isSupportAutoUpdate"
                                   << "false";
    QTest::newRow("auto update text") << "<p><Param name=\"isSupportAutoUpdate\" value=\"on\"/></p>"
                                      << "isSupportAutoUpdate"
                                      << "false";
    QTest::newRow("auto update absent") << "<p/>"
                                        << "isSupportAutoUpdate"
                                        << "false";
    QTest::newRow("filter 1") << "<p><Param name=\"isFilterProductResources\" value=\"1\"/></p>"
                              << "filterProductResources"
                              << "true";
    // The language's 0 hides the global 1, so a language can switch the filter off for itself.
    QTest::newRow("filter hidden by language")
        << "<p><Param name=\"isFilterProductResources\" value=\"1\"/>"
           "<Language><Param name=\"isFilterProductResources\" value=\"0\"/></Language></p>"
        << "filterProductResources"
        << "false";
}

void TestUxProductInfo::parameters()
{
    QFETCH(QString, text);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    QVERIFY(UxProductInfo::instance()->parseProductExtendInfoContent(text));
    // The column has two uses: a name found in getters() is answered by that getter, and any other
    // is read as a parameter. A parameter that shares its name with a getter cannot be tested
    // directly here.
    const QString result
        = getters().contains(getter) ? answer(getter) : UxProductInfo::instance()->extendParam(getter);
    QCOMPARE(result, expected);
}

// The affiliate's custom version goes before the product's own version, but only when it is a
// direct child of the root and its value is not empty. Otherwise the product's 1.0.0 shows
// through.
void TestUxProductInfo::affiliateVersion_data()
{
    QTest::addColumn<QString>("affiliate");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces around") << "<a><custom_version value=\"  3.2.1 \"/></a>"
                                   << "3.2.1";
    QTest::newRow("empty value") << "<a><custom_version value=\"\"/></a>"
                                 << "1.0.0";
    QTest::newRow("no attribute") << "<a><custom_version/></a>"
                                  << "1.0.0";
    QTest::newRow("not a direct child") << "<a><b><custom_version value=\"9\"/></b></a>"
                                        << "1.0.0";
}

void TestUxProductInfo::affiliateVersion()
{
    QFETCH(QString, affiliate);
    QFETCH(QString, expected);
    UxProductInfo* info = UxProductInfo::instance();
    // Supplies the version to fall back on. Without it the rows that expect 1.0.0 would have
    // nothing to answer with.
    QVERIFY(info->parseProductInfoContent(product("<Version>1.0.0</Version>")));
    QVERIFY(info->parseAffiliateInfoContent(affiliate));
    QCOMPARE(info->productVersion(), expected);
}

void TestUxProductInfo::customBrand()
{
    UxProductInfo* info = UxProductInfo::instance();
    // Three different values, so that the checks at the end prove each of the three fields was
    // replaced.
    QVERIFY(info->parseProductInfoContent(company("<Title>T</Title><FullName>F</FullName><Brand>B</Brand>")));
    // An empty name is refused and reported by the return value; the title from the text must
    // still be there afterwards.
    QVERIFY(!info->setCustomBrandName(QString()));
    QCOMPARE(info->companyTitle(), QStringLiteral("T"));
    // One custom name takes the place of title, full name and brand together.
    QVERIFY(info->setCustomBrandName(QStringLiteral("Partner")));
    QCOMPARE(info->companyTitle(), QStringLiteral("Partner"));
    QCOMPARE(info->companyFullName(), QStringLiteral("Partner"));
    QCOMPARE(info->brand(), QStringLiteral("Partner"));
}

// Parsed texts are also copied to a folder below the home directory, but only when its parent
// folder already exists. Creating that folder is what turns the copies on.
void TestUxProductInfo::diagnosticCopies()
{
    const QString root = QDir::homePath() + "/Tesmor_Test";
    // The escapes are the UTF-8 bytes of an accented e, which Qt decodes when it builds the
    // string. The letter after an escape must not be a hex digit, or it would be read as part of
    // it.
    const QString text = product("<Name>Diag</Name><Description>\xC3\xA9t\xC3\xA9</Description>");
    UxProductInfo* info = UxProductInfo::instance();

    // Without the fixed parent folder nothing is written or created.
    QVERIFY(info->parseProductInfoContent(text));
    // The parse above succeeded, so a missing folder is neither an error nor a reason to create
    // it.
    QVERIFY(!QDir(root).exists());

    QVERIFY(QDir().mkpath(root));
    QVERIFY(info->parseProductInfoContent(text));
    // The text is refused and still has to be copied, since a broken text is what such a copy
    // helps to examine. It lands in "Diag", the name from the product text, so that text must be
    // parsed first.
    QVERIFY(!info->parseProductExtendInfoContent(QStringLiteral("<broken")));
    QFile copy(root + "/Diag/product.xml");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The file is read as UTF-8 and compared with the whole text, which would fail if the accented
    // letters had been written in another encoding.
    QCOMPARE(QString::fromUtf8(copy.readAll()), text);
    QFile extendCopy(root + "/Diag/product_extend.xml");
    QVERIFY(extendCopy.open(QIODevice::ReadOnly));
    QCOMPARE(extendCopy.readAll(), QByteArray("<broken"));
    QVERIFY(QDir(root).removeRecursively());
}

// Creates only a QCoreApplication, so nothing in these tests may need a window or a pixmap. The
// moc file has to be included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestUxProductInfo)
#include "tst_uxproductinfo.moc"
