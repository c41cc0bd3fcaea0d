/*
 * Checks how the resource manager turns the files of a product folder into text, by preparing such
 * a folder in a sandbox and comparing what the manager returns. The tests write plain or
 * enciphered files, the latter made by encipher(), and then restart the resources to get a manager
 * for that sandbox. The content calls read the files when asked, so a file added or removed later
 * shows without another restart. Two tests go on to hand the text to UxProductInfo, a single
 * instance shared by the whole program. The last test uses a complete installation, where the
 * texts come from a package instead of loose files.
 */
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

#include "framework_build_config.h"
#include "uxdescipher.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

// Reading the product texts from an installation's product folder: the
// enciphered form first, the plain form as its fallback, and the limits of
// the enciphered form.
class TestUxProductFiles : public QObject
{
    Q_OBJECT

private slots:
    void readsTheRightForm_data();
    void readsTheRightForm();
    void extendTextFollowsTheSameRule();
    void fullBufferWithoutTerminator();
    void longFileIsCutAtTheBuffer();
    void partialLastBlock();
    void damagedOrForeignFileDoesNotParse_data();
    void damagedOrForeignFileDoesNotParse();
    void affiliateFile();
    void shippedInstallation();
};

namespace {
// The enciphered form: the text filled up with zero bytes to whole blocks.
QByteArray encipher(QByteArray text, const char* key = FrameworkBuildConfig::kDesKeyString)
{
    // The outer remainder keeps whole blocks unchanged: 15 bytes get (8 - 7) % 8 = 1 zero byte,
    // while 16 bytes get (8 - 0) % 8 = 0 and so end without a terminator.
    text.append(QByteArray((8 - text.size() % 8) % 8, '\0'));
    UxDesCipher cipher;
    // Enciphers in place and takes a number of 8-byte blocks, not of bytes. An empty text has no
    // block and stays empty.
    if (!text.isEmpty())
        cipher.encrypt(key, text.data(), text.size() / 8);
    return text;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The name holds characters outside Latin-1 as UTF-8 bytes, so a manager that decoded the file in
// another way would fail the comparison.
const QByteArray kProductXml = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Info><Company><Title>Plain Co</Title></Company>"
    "<Product><Name>Lecteur \xE2\x80\x94 \xE3\x83\x96\xE3\x83\xAB\xE3\x83\xBC</Name></Product></Info>\n");
} // namespace

// A null array stands for a missing file and an empty one for a file of 0 bytes, which is a
// different case. The last row is 4,194,304 bytes of filling plus 7 bytes of tags, just over the
// limit, and yields empty text.
void TestUxProductFiles::readsTheRightForm_data()
{
    QTest::addColumn<QByteArray>("info"); // content of product.info; null: no file
    QTest::addColumn<QByteArray>("xml"); // content of product.xml; null: no file
    QTest::addColumn<QString>("expected");

    const QByteArray none;
    QTest::newRow("plain only, UTF-8") << none << kProductXml << QString::fromUtf8(kProductXml);
    QTest::newRow("enciphered wins over plain") << encipher("<a>from the enciphered file</a>") << kProductXml
                                                << QStringLiteral("<a>from the enciphered file</a>");
    // The text and its fill make exactly two blocks, and the zero byte at the end must not become
    // part of the result.
    QTest::newRow("13 bytes in 2 blocks")
        << encipher("<a>13 bytes</a>") << none << QStringLiteral("<a>13 bytes</a>");
    // 16 bytes fill two blocks with no zero byte, so the end of the text has to come from the
    // length of the file.
    QTest::newRow("whole blocks, no terminator")
        << encipher("<a>16 b</a>.....") << none << QStringLiteral("<a>16 b</a>.....");
    // The choice goes by whether the enciphered file exists, not by whether it yields any text.
    QTest::newRow("empty enciphered file hides plain") << QByteArray("") << kProductXml << QString();
    QTest::newRow("neither file") << none << none << QString();
    // Larger than any product text: not even loaded.
    QTest::newRow("plain file over 4 MiB")
        << none << "<a>" + QByteArray(4 * 1024 * 1024, 'x') + "</a>" << QString();
}

void TestUxProductFiles::readsTheRightForm()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, xml);
    QFETCH(QString, expected);

    VtSandbox app(VtSandbox::Options::bare());
    QVERIFY(app.isValid());
    // Asks for null and not for empty, or the row with the empty enciphered file would write no
    // file and test the fallback instead.
    if (!info.isNull())
        QVERIFY(writeFile(app.appDir() + "/product/product.info", info));
    if (!xml.isNull())
        QVERIFY(writeFile(app.appDir() + "/product/product.xml", xml));
    UxResourceMgr* manager = app.restartResources();
    // With loose files the root is the folder on disk; a packaged installation has a resource path
    // here instead.
    QCOMPARE(manager->productResourceRoot(), QDir(app.appDir()).absolutePath() + "/product");
    QCOMPARE(manager->productInfoContent(), expected);
}

void TestUxProductFiles::extendTextFollowsTheSameRule()
{
    VtSandbox app(VtSandbox::Options::bare());
    QVERIFY(app.isValid());
    QVERIFY(writeFile(
        app.appDir() + "/product/product_extend.info", encipher("<p><Param name=\"a\" value=\"1\"/></p>")));
    QVERIFY(writeFile(app.appDir() + "/product/product_extend.xml", "<p/>"));
    // Only the extended text has an enciphered file here, so each of the two texts has to choose
    // its form for itself.
    QVERIFY(writeFile(app.appDir() + "/product/product.xml", kProductXml));
    UxResourceMgr* manager = app.restartResources();
    QCOMPARE(manager->productExtendInfoContent(), QStringLiteral("<p><Param name=\"a\" value=\"1\"/></p>"));
    QCOMPARE(manager->productInfoContent(), QString::fromUtf8(kProductXml));

    // The enciphered file goes while the manager is in use. The next call falls back to the plain
    // one, so neither the text nor the choice is kept from the first call.
    QVERIFY(QFile::remove(app.appDir() + "/product/product_extend.info"));
    QCOMPARE(manager->productExtendInfoContent(), QStringLiteral("<p/>"));
}

void TestUxProductFiles::fullBufferWithoutTerminator()
{
    // 65,536 bytes of text and no zero byte anywhere: the whole buffer is
    // the text, and nothing after it is read.
    const QByteArray text(65536, 'x');
    VtSandbox app(VtSandbox::Options::bare());
    QVERIFY(app.isValid());
    QVERIFY(writeFile(app.appDir() + "/product/product.info", encipher(text)));
    const QString content = app.restartResources()->productInfoContent();
    QCOMPARE(content.size(), 65536);
    QCOMPARE(content, QString::fromLatin1(text));
}

void TestUxProductFiles::longFileIsCutAtTheBuffer()
{
    // 65,536 bytes plus a tail of 21, filled up to 65,560. Everything past the first 65,536 is
    // dropped without an error and the start is still returned.
    const QByteArray text = QByteArray(65536, 'y') + QByteArray("tail beyond the limit");
    VtSandbox app(VtSandbox::Options::bare());
    QVERIFY(app.isValid());
    QVERIFY(writeFile(app.appDir() + "/product/product.info", encipher(text)));
    QCOMPARE(app.restartResources()->productInfoContent(), QString(65536, QLatin1Char('y')));
}

void TestUxProductFiles::partialLastBlock()
{
    // A file cut inside its second block: the first block still deciphers.
    QByteArray cipher = encipher("<a>partial block</a>");
    // 20 bytes of text were filled up to 24. Cutting at 13 leaves one whole block and 5 bytes of
    // the second, and the whole block holds the 8 characters "<a>parti". Only that start is
    // compared.
    cipher.truncate(13);
    VtSandbox app(VtSandbox::Options::bare());
    QVERIFY(app.isValid());
    QVERIFY(writeFile(app.appDir() + "/product/product.info", cipher));
    QVERIFY(app.restartResources()->productInfoContent().startsWith(QStringLiteral("<a>parti")));
}

void TestUxProductFiles::damagedOrForeignFileDoesNotParse_data()
{
    QTest::addColumn<QByteArray>("info");
    QByteArray damaged = encipher(kProductXml);
    // Byte 3 lies in the first block, which carries the start of the XML declaration, so the text
    // no longer begins as XML.
    damaged[3] = char(damaged[3] ^ 0x5A);
    QTest::newRow("damaged first block") << damaged;
    QTest::newRow("another key") << encipher(kProductXml, "AnotherKeyString24chars!");
}

void TestUxProductFiles::damagedOrForeignFileDoesNotParse()
{
    QFETCH(QByteArray, info);
    VtSandbox app(VtSandbox::Options::bare());
    QVERIFY(app.isValid());
    QVERIFY(writeFile(app.appDir() + "/product/product.info", info));
    const QString text = app.restartResources()->productInfoContent();
    // Deciphering reports no error for such a file; the parser is what turns it down. The fields
    // must then be empty. No earlier test in this program fills the shared instance, so an old
    // value cannot be the reason for a failure here.
    QVERIFY(!UxProductInfo::instance()->parseProductInfoContent(text));
    QCOMPARE(UxProductInfo::instance()->companyTitle(), QString());
    QCOMPARE(UxProductInfo::instance()->productNativeName(), QString());
}

void TestUxProductFiles::affiliateFile()
{
    VtSandbox app(VtSandbox::Options::bare());
    QVERIFY(app.isValid());
    // The manager is started before the file exists. The same manager first returns empty text and
    // then the new content, with the spaces inside the value left as they are.
    UxResourceMgr* manager = app.restartResources();
    QCOMPARE(manager->affiliateInfoContent(), QString());
    QVERIFY(writeFile(
        app.appDir() + "/product/affiliate.xml", "<affiliate><custom_version value=\" 2.5 \"/></affiliate>"));
    QCOMPARE(manager->affiliateInfoContent(),
        QStringLiteral("<affiliate><custom_version value=\" 2.5 \"/></affiliate>"));
}

void TestUxProductFiles::shippedInstallation()
{
    // The built installation keeps its product texts enciphered inside the
    // product package and the affiliate file beside it.
    VtSandbox app;
    // The sandbox is made without the bare option here, and the error text is shown if it could
    // not be set up.
    QVERIFY2(app.isValid(), qPrintable(app.errorString()));
    QVERIFY(QFile::exists(app.path("product/product.data")));
    QVERIFY(!QFile::exists(app.path("product/product.info")));
    UxResourceMgr* manager = app.restartResources();
    // The root lies in Qt's resource system, so the package has been registered there and its
    // files are read through paths that begin with ":/".
    QCOMPARE(manager->productResourceRoot(), QStringLiteral(":/product"));
    QVERIFY(QFile::exists(":/product/product.info"));
    QVERIFY(!QFile::exists(":/product/product.xml"));

    UxProductInfo* product = UxProductInfo::instance();
    // The three texts fill the same instance, and the values compared below need these calls to
    // have succeeded.
    QVERIFY(product->parseProductInfoContent(manager->productInfoContent()));
    QVERIFY(product->parseProductExtendInfoContent(manager->productExtendInfoContent()));
    QVERIFY(product->parseAffiliateInfoContent(manager->affiliateInfoContent()));
    QCOMPARE(product->companyFullName(), QStringLiteral("Tesmor Software"));
    QCOMPARE(product->productNativeName(), QStringLiteral("Vantor"));
    QCOMPARE(product->productVersion(), QStringLiteral("1.0.0.1000"));
    QCOMPARE(product->extendParam(QStringLiteral("isSupportAutoUpdate")), QStringLiteral("1"));
    QVERIFY(QFile::exists(manager->aboutImagePath()));

    // No service address of the product leaves this machine.
    for (const QString& address : { product->updateUrl(), product->OEMUrl(),
             product->extendParam("Advertisingurl"), product->extendParam("serviceUrl") }) {
        // An address that is empty or has no host gives an empty host and fails as well, so each
        // of the four has to be set. The ending ".invalid" is reserved and never resolves.
        const QString host = QUrl(address).host();
        QVERIFY2(host.endsWith(".invalid"), qPrintable(address));
    }
}

QTEST_GUILESS_MAIN(TestUxProductFiles)
#include "tst_uxproductfiles.moc"
