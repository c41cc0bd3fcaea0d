// The user manuals the build lays out: every manual the product description
// names, in every language, is a PDF in the installation with a page per
// part of its page and the text face embedded for each script it uses.
#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace {
QString appDir() { return qEnvironmentVariable("VT_APP_DIR"); }
} // namespace

class TestManuals : public QObject
{
    Q_OBJECT

private slots:
    void namedManualsAreShipped_data();
    void namedManualsAreShipped();
};

void TestManuals::namedManualsAreShipped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("manual");
    QFile product(qEnvironmentVariable("VT_SOURCE_DIR") + QStringLiteral("/data/product/product.xml"));
    QVERIFY(product.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&product));
    const QDomNodeList manuals = document.elementsByTagName(QStringLiteral("LocaleManual"));
    QVERIFY(manuals.size() >= 4);
    for (int i = 0; i < manuals.size(); ++i) {
        const QDomElement manual = manuals.at(i).toElement();
        const QString language = manual.parentNode().toElement().attribute(QStringLiteral("lang"));
        QTest::newRow(qPrintable(language)) << language << manual.text();
    }
}

void TestManuals::namedManualsAreShipped()
{
    QFETCH(QString, language);
    QFETCH(QString, manual);
    QVERIFY2(manual.endsWith(QLatin1Char('_') + language + QStringLiteral(".pdf")), qPrintable(manual));
    QFile pdf(appDir() + QLatin1Char('/') + manual);
    QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.fileName()));
    const QByteArray content = pdf.readAll();
    QVERIFY(content.startsWith("%PDF-"));
    QVERIFY(content.contains("/Type /Page"));
    // The faces the text is drawn in travel with the file; Japanese needs a
    // face with its letters.
    QVERIFY(content.contains("FontFile2"));
    if (language == QLatin1String("ja"))
        QVERIFY(content.contains("/BaseFont /DroidSansFallback"));
}

QTEST_MAIN(TestManuals)
#include "tst_manuals.moc"
