/*
 * Runs the encipher tool named by VT_ENCIPHER as a separate process and checks it in both
 * directions. A text it enciphers must come back unchanged through UxResourceMgr and through the
 * tool's own --decipher mode. A text or key it has to refuse must give a positive exit code and
 * leave no output file. Both tests take their texts from data rows, and each row works in a folder
 * set up for it alone.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "framework_build_config.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

// The build's encipher tool: what it writes is what the framework reads,
// and it refuses texts the framework could not read back whole.
class TestVtEncipher : public QObject
{
    Q_OBJECT

private slots:
    void frameworkReadsWhatItWrites_data();
    void frameworkReadsWhatItWrites();
    void refusesUnreadableTexts_data();
    void refusesUnreadableTexts();
};

namespace {
// Gives the tool's exit code, or -1 when it did not start, crashed or was still running after 10
// seconds. A real refusal is above 0, so a crash cannot pass for one.
int runTool(const QStringList& args)
{
    QProcess tool;
    tool.start(qEnvironmentVariable("VT_ENCIPHER"), args);
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

const QString kKey = QString::fromLatin1(FrameworkBuildConfig::kDesKeyString);
} // namespace

void TestVtEncipher::frameworkReadsWhatItWrites_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("short") << QByteArray("<a/>");
    // 16 bytes, two full blocks of 8, while the 4 bytes of the row above do not fill one.
    QTest::newRow("whole blocks") << QByteArray("<a>1234</a>12345");
    QTest::newRow("UTF-8") << QByteArray(
        "<a>Vantor \xE3\x83\x96\xE3\x83\xAB\xE3\x83\xBC\xE3\x83\xAC\xE3\x82\xA4</a>");
    // The upper limit: one byte more, 65537, is a refused row in the other test.
    QTest::newRow("largest") << QByteArray(65536, 'z');
}

void TestVtEncipher::frameworkReadsWhatItWrites()
{
    QFETCH(QByteArray, text);
    VtSandbox app(VtSandbox::Options::bare());
    QVERIFY2(app.isValid(), qPrintable(app.errorString()));
    QVERIFY(QDir().mkpath(app.path("product")));
    QVERIFY(writeFile(app.path("plain.xml"), text));
    QCOMPARE(runTool({ kKey, app.path("plain.xml"), app.path("product/product.info") }), 0);
    QCOMPARE(QFileInfo(app.path("product/product.info")).size() % 8, 0);

    QCOMPARE(UxResourceMgr::instance()->productInfoContent(), QString::fromUtf8(text));

    // And the tool's own check turns it back into the text.
    QCOMPARE(runTool({ "--decipher", kKey, app.path("product/product.info"), app.path("back.xml") }), 0);
    QFile back(app.path("back.xml"));
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), text);
}

void TestVtEncipher::refusesUnreadableTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("longer than the reader's buffer") << QByteArray(65537, 'z') << kKey;
    // The length 8 is given because the constructor would otherwise stop at the zero byte and keep
    // just "<a>".
    QTest::newRow("zero byte would end the text") << QByteArray("<a>\0</a>", 8) << kKey;
    QTest::newRow("key string too short") << QByteArray("<a/>") << QStringLiteral("short");
}

void TestVtEncipher::refusesUnreadableTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.path() + "/plain.xml", text));
    QVERIFY(runTool({ key, dir.path() + "/plain.xml", dir.path() + "/product.info" }) > 0);
    QVERIFY(!QFile::exists(dir.path() + "/product.info"));
}

QTEST_GUILESS_MAIN(TestVtEncipher)
#include "tst_vtencipher.moc"
