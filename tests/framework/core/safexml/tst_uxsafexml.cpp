// The limited reader for XML from outside: what it accepts and refuses, and
// that no input within its limits or past them holds the caller for long.
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "uxsafexml.h"

namespace {

// nLevels elements, each inside the one before.
QByteArray nested(int nLevels)
{
    return QByteArray("<a>").repeated(nLevels) + QByteArray("</a>").repeated(nLevels);
}

// nNodes nodes: the root and empty children.
QByteArray wide(int nNodes) { return "<u>" + QByteArray("<a/>").repeated(nNodes - 1) + "</u>"; }

// One element with nCount attributes.
QByteArray attributes(int nCount, const QByteArray& prefix = QByteArray())
{
    QByteArray xml = "<u";
    for (int i = 0; i < nCount; ++i)
        xml += " " + prefix + "a" + QByteArray::number(i) + "=''";
    return xml + "/>";
}

// Elements nested nLevels deep, each declaring nPerLevel namespaces, around
// nUses elements that each look up the first of them.
QByteArray namespaces(int nLevels, int nPerLevel, int nUses)
{
    QByteArray xml;
    for (int level = 0; level < nLevels; ++level) {
        xml += "<n";
        for (int i = 0; i < nPerLevel; ++i)
            xml += " xmlns:p" + QByteArray::number(level * nPerLevel + i) + "='u'";
        xml += ">";
    }
    xml += QByteArray("<p0:e p0:a='1'/>").repeated(nUses);
    return xml + QByteArray("</n>").repeated(nLevels);
}

QByteArray entityDeclarations(int nCount)
{
    QByteArray dtd = "<!DOCTYPE u [";
    for (int i = 0; i < nCount; ++i)
        dtd += "<!ENTITY e" + QByteArray::number(i) + " 'x'>";
    return dtd + "]><u>&e1;</u>";
}

// The window may go 100 ms without a repaint; a busy machine gets five
// times that here. The sanitizers' allocator makes every allocation (Qt's
// too) many times slower, so their build gets ten times more again: what is
// timed is the program as it ships.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kLongestMs = 5000;
#else
constexpr qint64 kLongestMs = 500;
#endif

} // namespace

class TestUxSafeXml : public QObject
{
    Q_OBJECT

private slots:
    void limits_data();
    void limits();
    void sizeLimit();
    void files();
    void noInputHoldsTheCaller_data();
    void noInputHoldsTheCaller();
};

void TestUxSafeXml::limits_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("plain") << QByteArray("<?xml version=\"1.0\"?><r a=\"1\"><b>text</b><!-- c --></r>")
                           << true;
    QTest::newRow("256 levels") << nested(256) << true;
    QTest::newRow("257 levels") << nested(257) << false;
    // A recursive parser overflows the stack on these.
    QTest::newRow("100,000 levels") << nested(100000) << false;
    QTest::newRow("100,000 levels, never closed") << QByteArray("<a>").repeated(100000) << false;
    QTest::newRow("20,000 nodes") << wide(20000) << true;
    QTest::newRow("20,001 nodes") << wide(20001) << false;
    QTest::newRow("attributes are nodes")
        << "<u>" + QByteArray("<a b='1' c='2' d='3' e='4'/>").repeated(4000) + "</u>" << false;
    QTest::newRow("text runs are nodes") << "<u>" + QByteArray("t<a/>").repeated(10001) + "</u>" << false;
    QTest::newRow("document type") << QByteArray("<!DOCTYPE r><r/>") << false;
    QTest::newRow("entity declarations") << entityDeclarations(3) << false;
    QTest::newRow("not well-formed") << QByteArray("<r><b></r>") << false;
    QTest::newRow("html page") << QByteArray("<html><body>Moved<br></body></html>") << false;
    QTest::newRow("256 attributes in one element") << attributes(256) << true;
    QTest::newRow("257 attributes in one element") << attributes(257) << false;
    QTest::newRow("\"=\" and \">\" inside values")
        << QByteArray("<r a='x=1>2' b=\"it's=\"><!-- = = > --><![CDATA[= = >]]><?p = > ?>t = t</r>") << true;
    QTest::newRow("64 namespace declarations") << namespaces(1, 64, 1) << true;
    QTest::newRow("65 namespace declarations") << namespaces(5, 13, 1) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestUxSafeXml::limits()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, accepted);
    QDomDocument document;
    QCOMPARE(UxSafeXml::setContent(document, xml), accepted);
    QCOMPARE(document.documentElement().isNull(), !accepted);
    // The decoded form follows the same rules.
    QDomDocument decoded;
    QCOMPARE(UxSafeXml::setContent(decoded, QString::fromUtf8(xml)), accepted);
    // A document refused leaves nothing of an earlier one behind.
    QDomDocument reused;
    QVERIFY(UxSafeXml::setContent(reused, QByteArrayLiteral("<old/>")));
    UxSafeXml::setContent(reused, xml);
    QCOMPARE(reused.documentElement().tagName(), accepted ? document.documentElement().tagName() : QString());
}

void TestUxSafeXml::sizeLimit()
{
    const QByteArray xml = "<r>" + QByteArray(100, 'x') + "</r>";
    QDomDocument document;
    QVERIFY(UxSafeXml::setContent(document, xml, xml.size()));
    QVERIFY(!UxSafeXml::setContent(document, xml, xml.size() - 1));
    QVERIFY(UxSafeXml::setContent(document, QString::fromLatin1(xml), xml.size()));
    QVERIFY(!UxSafeXml::setContent(document, QString::fromLatin1(xml), xml.size() - 1));
    // The default limits: 4 MiB for files, 1 MiB for replies.
    const QByteArray large = "<r>" + QByteArray(UxSafeXml::kMaxReplyBytes, 'x') + "</r>";
    QVERIFY(UxSafeXml::setContent(document, large));
    QVERIFY(!UxSafeXml::setContent(document, large, UxSafeXml::kMaxReplyBytes));
}

void TestUxSafeXml::files()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.xml"));
    QDomDocument document;
    QVERIFY(!UxSafeXml::setContentFromFile(document, path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray xml = "<r>" + QByteArray(1000, 'x') + "</r>";
    QVERIFY(file.write(xml) == xml.size());
    file.close();
    QVERIFY(UxSafeXml::setContentFromFile(document, path));
    QCOMPARE(document.documentElement().text().size(), 1000);
    QVERIFY(UxSafeXml::setContentFromFile(document, path, xml.size()));
    QVERIFY(!UxSafeXml::setContentFromFile(document, path, xml.size() - 1));

    QVERIFY(file.open(QIODevice::ReadOnly));
    bool bTooLarge = true;
    QCOMPARE(UxSafeXml::readAtMost(file, xml.size(), bTooLarge), xml);
    QVERIFY(!bTooLarge);
    QVERIFY(file.seek(0));
    QCOMPARE(UxSafeXml::readAtMost(file, 10, bTooLarge), QByteArray());
    QVERIFY(bTooLarge);
}

void TestUxSafeXml::noInputHoldsTheCaller_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("accepted");
    // Each about as large as a reply may be. The entity declarations took
    // the DOM parser some 18 s; a megabyte of elements a quarter of a second.
    QTest::newRow("20,000 entity declarations") << entityDeclarations(20000) << false;
    QTest::newRow("a megabyte of elements") << wide(1024 * 1024 / 4) << false;
    QTest::newRow("a megabyte of character references") << "<u a='" + QByteArray("&#65;").repeated(100000)
            + "'>" + QByteArray("&#66;").repeated(100000)
            + "</u>" << true;
    QTest::newRow("the most nodes, each with a long value")
        << "<u>" + QByteArray("<a b='" + QByteArray(100, 'v') + "'/>").repeated(9000) + "</u>" << true;
    QTest::newRow("a megabyte in one text") << "<u>" + QByteArray(1024 * 1024 - 7, 'x') + "</u>" << true;
    // Qt's readers compare the attributes of an element with each other:
    // these took 84 s before the count on the raw text refused them.
    QTest::newRow("143,000 attributes in one element") << attributes(143000) << false;
    QTest::newRow("the most attributes an element may have, many times")
        << "<u>" + QByteArray(attributes(256)).repeated(77) + "</u>" << true;
    // And they look each prefix up through every declaration in force.
    QTest::newRow("10,000 namespaces, 9,000 uses") << namespaces(40, 250, 9000) << false;
    QTest::newRow("the most namespaces, the most uses") << namespaces(1, 64, 9900) << true;
}

void TestUxSafeXml::noInputHoldsTheCaller()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, accepted);
    QElapsedTimer clock;
    clock.start();
    QDomDocument document;
    QCOMPARE(UxSafeXml::setContent(document, xml, UxSafeXml::kMaxReplyBytes), accepted);
    document.clear();
    const qint64 nMs = clock.elapsed();
    qInfo("%lld ms", nMs);
    QVERIFY2(nMs < kLongestMs, qPrintable(QString::number(nMs)));
}

QTEST_GUILESS_MAIN(TestUxSafeXml)
#include "tst_uxsafexml.moc"
