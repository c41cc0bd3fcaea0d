// The advertising information reply read on its own: which texts it keeps
// and by which rules, and every body it refuses.
#include <QtTest>

#include <optional>

#include "adinfo.h"
#include "uxsafexml.h"

// The tables below hold these optional types as columns. addColumn and QFETCH accept only types
// known to Qt's meta-type system, so without these two declarations the test does not compile.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {
// Inner goes in unescaped, so a row can pass markup, entities or CDATA as it would arrive in a
// reply. The declaration and its newline take 39 characters before the document element begins,
// which the "cut short" row counts on.
QByteArray reply(const QString& inner)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AdInfo>") + inner
        + QStringLiteral("</AdInfo>"))
        .toUtf8();
}

// An empty optional is not the same as one holding an empty text. Comparing with kNone therefore
// proves that a text was left out, not that it was kept as "".
const std::optional<QString> kNone;

std::optional<QString> some(const char* text) { return QString::fromUtf8(text); }
} // namespace

class TestAdInfo : public QObject
{
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void refused_data();
    void refused();
    void firstElementOfEachNameCounts();
};

void TestAdInfo::fields_data()
{
    // Each row streams its values in exactly this column order: body, show, the four languages,
    // link. A new column needs a value in each row below.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<std::optional<int>>("show");
    QTest::addColumn<std::optional<QString>>("english");
    QTest::addColumn<std::optional<QString>>("german");
    QTest::addColumn<std::optional<QString>>("french");
    QTest::addColumn<std::optional<QString>>("japanese");
    QTest::addColumn<std::optional<QString>>("link");

    QTest::newRow("everything") << reply(
        QStringLiteral("<bShow>1</bShow><messageInfo>Go PRO</messageInfo>"
                       "<messageInfoDe>Jetzt PRO</messageInfoDe><messageInfoFr>Passez à PRO</messageInfoFr>"
                       "<messageInfoJa>PRO版</messageInfoJa><PopUrl>https://shop.example/pro</PopUrl>"))
                                << std::optional<int>(1) << some("Go PRO") << some("Jetzt PRO")
                                << some("Passez à PRO") << some("PRO版") << some("https://shop.example/pro");
    // An AdInfo element without children is a valid reply: parsing succeeds and the fields all
    // stay unset, unlike the bodies in refused_data.
    QTest::newRow("empty document") << reply(QString()) << std::optional<int>() << kNone << kNone << kNone
                                    << kNone << kNone;
    // A bShow that is there but is no number reads as 0, whereas a missing one leaves nShow unset,
    // as in the row above.
    QTest::newRow("bShow not a number") << reply(QStringLiteral("<bShow>yes</bShow>"))
                                        << std::optional<int>(0) << kNone << kNone << kNone << kNone << kNone;
    QTest::newRow("messages kept untrimmed")
        << reply(
               QStringLiteral("<messageInfo>  Go PRO\n</messageInfo><messageInfoDe>\tJetzt </messageInfoDe>"))
        << std::optional<int>() << some("  Go PRO\n") << some("\tJetzt ") << kNone << kNone << kNone;
    QTest::newRow("blank messages not kept") << reply(
        QStringLiteral("<messageInfo>   </messageInfo><messageInfoDe/><messageInfoFr>\n</messageInfoFr>"))
                                             << std::optional<int>() << kNone << kNone << kNone << kNone
                                             << kNone;
    // The message is the joined text of the element and what is inside it: the b tags vanish,
    // &amp; becomes &, and the CDATA part adds " <now>" with its angle brackets as plain
    // characters.
    QTest::newRow("text of child elements and entities")
        << reply(QStringLiteral("<messageInfo>Save <b>50%</b> &amp; more<![CDATA[ <now>]]></messageInfo>"))
        << std::optional<int>() << some("Save 50% & more <now>") << kNone << kNone << kNone << kNone;
    // This row and the next fix the limit for links: "abcde" with five characters is kept, "abcd"
    // with four is dropped as if there were no link.
    QTest::newRow("link of five characters")
        << reply(QStringLiteral("<PopUrl>abcde</PopUrl>")) << std::optional<int>() << kNone << kNone << kNone
        << kNone << some("abcde");
    QTest::newRow("link of four characters")
        << reply(QStringLiteral("<PopUrl>abcd</PopUrl>")) << std::optional<int>() << kNone << kNone << kNone
        << kNone << kNone;
    // The length is taken before any trimming: 2 blanks + "abc" + 1 blank make 6 characters, which
    // is enough, although "abc" alone would be too short.
    QTest::newRow("blanks count towards the link's length")
        << reply(QStringLiteral("<PopUrl>  abc </PopUrl>")) << std::optional<int>() << kNone << kNone << kNone
        << kNone << some("  abc ");
    // Long enough by its length, but a link needs something other than blanks as well.
    QTest::newRow("link of blanks only") << reply(QStringLiteral("<PopUrl>          </PopUrl>"))
                                         << std::optional<int>() << kNone << kNone << kNone << kNone << kNone;
    QTest::newRow("link kept with its blanks")
        << reply(QStringLiteral("<PopUrl> https://shop.example/ </PopUrl>")) << std::optional<int>() << kNone
        << kNone << kNone << kNone << some(" https://shop.example/ ");
    QTest::newRow("names are case-sensitive")
        << reply(QStringLiteral("<MessageInfo>x</MessageInfo><popurl>https://a.example/</popurl>"))
        << std::optional<int>() << kNone << kNone << kNone << kNone << kNone;
    QTest::newRow("only children of the document element")
        << reply(QStringLiteral("<group><messageInfo>deep</messageInfo></group>")) << std::optional<int>()
        << kNone << kNone << kNone << kNone << kNone;
}

void TestAdInfo::fields()
{
    QFETCH(QByteArray, body);
    QFETCH(std::optional<int>, show);
    QFETCH(std::optional<QString>, english);
    QFETCH(std::optional<QString>, german);
    QFETCH(std::optional<QString>, french);
    QFETCH(std::optional<QString>, japanese);
    QFETCH(std::optional<QString>, link);
    const std::optional<AdInfo> info = AdInfo::parse(body);
    // Must come before the comparisons, which read through the optional and are undefined when it
    // is empty.
    QVERIFY(info);
    QCOMPARE(info->nShow, show);
    QCOMPARE(info->strMessageEn, english);
    QCOMPARE(info->strMessageDe, german);
    QCOMPARE(info->strMessageFr, french);
    QCOMPARE(info->strMessageJa, japanese);
    QCOMPARE(info->strPopUrl, link);
}

void TestAdInfo::refused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty body") << QByteArray();
    QTest::newRow("HTML page") << QByteArray("<html><body>Not found</body></html>");
    QTest::newRow("wrong document element") << QByteArray("<AdInfos><messageInfo>x</messageInfo></AdInfos>");
    QTest::newRow("not well-formed") << QByteArray("<AdInfo><messageInfo>x</AdInfo>");
    // The first 40 characters are the 39 of the declaration line plus the "<" of the document
    // element, so the body ends inside the first tag.
    QTest::newRow("cut short") << reply(QStringLiteral("<messageInfo>Go PRO</messageInfo>")).left(40);
    QTest::newRow("text after the document") << reply(QString()) + QByteArray("<AdInfo/>");
    // Expanded, b is 5 x 10 = 50 characters and the message only 100. The body is refused for
    // declaring entities at all, not for its size.
    QTest::newRow("document type with entities")
        << QByteArray("<!DOCTYPE AdInfo [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                      "<AdInfo><messageInfo>&b;&b;</messageInfo></AdInfo>");
    QTest::newRow("undeclared entity") << reply(QStringLiteral("<messageInfo>&nope;</messageInfo>"));
    // One level too many: the AdInfo element plus kMaxDepth nested elements make kMaxDepth + 1.
    // The last part of firstElementOfEachNameCounts builds the largest depth that still passes.
    QByteArray deep = "<AdInfo>";
    for (int i = 0; i < UxSafeXml::kMaxDepth; ++i)
        deep += "<a>";
    for (int i = 0; i < UxSafeXml::kMaxDepth; ++i)
        deep += "</a>";
    deep += "</AdInfo>";
    QTest::newRow("too deep") << deep;
    // The message text alone has kMaxBytes characters of one byte each, so the tags around it push
    // the body over the limit.
    QTest::newRow("too large") << reply(QStringLiteral("<messageInfo>%1</messageInfo>")
                                            .arg(QString(int(AdInfo::kMaxBytes), QLatin1Char('x'))));
}

void TestAdInfo::refused()
{
    QFETCH(QByteArray, body);
    QVERIFY(!AdInfo::parse(body));
}

void TestAdInfo::firstElementOfEachNameCounts()
{
    // A first element that fails its rule is not made good by a second one.
    const std::optional<AdInfo> info = AdInfo::parse(
        reply(QStringLiteral("<messageInfo>first</messageInfo><messageInfo>second</messageInfo>"
                             "<PopUrl>abc</PopUrl><PopUrl>https://late.example/</PopUrl>"
                             "<bShow>0</bShow><bShow>1</bShow>")));
    QVERIFY(info);
    QCOMPARE(info->strMessageEn, some("first"));
    // The first PopUrl, "abc", has three characters and fails the length rule. The second would
    // pass but is not looked at, so there is no link.
    QCOMPARE(info->strPopUrl, kNone);
    QCOMPARE(info->nShow, std::optional<int>(0));
    // The deepest accepted nesting still reads.
    QByteArray deep = "<AdInfo><messageInfo>";
    // Counting starts at 2 because AdInfo and messageInfo already use two levels. The kMaxDepth -
    // 2 elements added here bring the nesting to exactly kMaxDepth, and the x at the bottom still
    // counts as text of messageInfo.
    for (int i = 2; i < UxSafeXml::kMaxDepth; ++i)
        deep += "<a>";
    deep += "x";
    for (int i = 2; i < UxSafeXml::kMaxDepth; ++i)
        deep += "</a>";
    deep += "</messageInfo></AdInfo>";
    const std::optional<AdInfo> nested = AdInfo::parse(deep);
    QVERIFY(nested);
    QCOMPARE(nested->strMessageEn, some("x"));
}

QTEST_APPLESS_MAIN(TestAdInfo)
#include "tst_adinfo.moc"
