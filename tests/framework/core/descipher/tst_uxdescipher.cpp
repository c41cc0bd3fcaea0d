/*
 * Tests UxDesCipher, which works in place on whole 8-byte blocks and takes the key with each call.
 * Known key, plain and cipher triples pin single blocks; the other tests cover several blocks, a
 * round trip with the build's key, refused arguments and agreement with the openssl program. The
 * helpers turn hex text into bytes and run openssl with the same build key, so both sides of that
 * comparison share one key.
 */
#include <QByteArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include "framework_build_config.h"
#include "uxdescipher.h"

class TestUxDesCipher : public QObject
{
    Q_OBJECT

private slots:
    void publishedVectors_data();
    void publishedVectors();
    void blocksAreIndependent();
    void roundTripRestoresData();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void agreesWithOpenssl();
};

namespace {
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// The 8-byte DES key of the build's key string, as openssl wants it.
QByteArray buildKeyHex() { return QByteArray(FrameworkBuildConfig::kDesKeyString, 8).toHex(); }

// Returns what openssl writes for the given input. An empty array stands for a missing program, a
// timeout or a non-zero exit code, so a comparison with real data then fails.
QByteArray runOpenssl(const QStringList& extra, const QByteArray& input)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty())
        return QByteArray();
    QProcess process;
    // OpenSSL 3 keeps single DES in its legacy provider, and naming one provider stops the default
    // one from loading by itself, so both are listed. Without "-nopad", openssl would add a
    // padding block when enciphering: 1024 bytes would become 1032.
    QStringList args { QStringLiteral("enc"), QStringLiteral("-des-ecb"), QStringLiteral("-provider"),
        QStringLiteral("legacy"), QStringLiteral("-provider"), QStringLiteral("default"),
        QStringLiteral("-nopad"), QStringLiteral("-K"), QString::fromLatin1(buildKeyHex()) };
    process.start(program, args + extra);
    process.write(input);
    // Tells openssl that the input has ended; otherwise it would keep waiting for more until the
    // timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}
} // namespace

void TestUxDesCipher::publishedVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    QTest::newRow("textbook") << hex("133457799BBCDFF1") << hex("0123456789ABCDEF")
                              << hex("85E813540F0AB405");
    // The low bit of every key byte is parity only: flipping all of them
    // must not change the result.
    QTest::newRow("parity bits ignored")
        << hex("123456789ABCDEF0") << hex("0123456789ABCDEF") << hex("85E813540F0AB405");
    QTest::newRow("modes of operation, block 1")
        << hex("0123456789ABCDEF") << hex("4E6F772069732074") << hex("3FA40E8A984D4815");
    QTest::newRow("modes of operation, block 2")
        << hex("0123456789ABCDEF") << hex("68652074696D6520") << hex("6A271787AB8883F9");
    QTest::newRow("variable plaintext, bit 1")
        << hex("0101010101010101") << hex("8000000000000000") << hex("95F8A5E5DD31D900");
    QTest::newRow("variable key, bit 1")
        << hex("8001010101010101") << hex("0000000000000000") << hex("95A8D72813DAA94D");
    QTest::newRow("s-box vector") << hex("7CA110454A1A6E57") << hex("01A1D6D039776742")
                                  << hex("690F5B0D9A26939B");
}

void TestUxDesCipher::publishedVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);

    UxDesCipher des;
    // The cipher overwrites its buffer, so a copy is used and plain stays intact for the last
    // comparison.
    QByteArray block = plain;
    QVERIFY(des.encrypt(key.constData(), block.data(), 1));
    QCOMPARE(block.toHex().toUpper(), cipher.toHex().toUpper());
    QVERIFY(des.decrypt(key.constData(), block.data(), 1));
    QCOMPARE(block, plain);
}

void TestUxDesCipher::blocksAreIndependent()
{
    // ECB: equal plain blocks give equal cipher blocks, with no chaining
    // from one block into the next.
    const QByteArray key = hex("0123456789ABCDEF");
    // The first and third blocks are equal. The expected text is made of the two "modes of
    // operation" results in the order 1, 2, 1.
    QByteArray data = hex("4E6F772069732074") + hex("68652074696D6520") + hex("4E6F772069732074");
    UxDesCipher des;
    QVERIFY(des.encrypt(key.constData(), data.data(), 3));
    QCOMPARE(data.toHex().toUpper(), QByteArray("3FA40E8A984D48156A271787AB8883F93FA40E8A984D4815"));
}

void TestUxDesCipher::roundTripRestoresData()
{
    QByteArray original(4096, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(20260101);
    for (char& byte : original)
        byte = char(generator.bounded(256));
    QByteArray data = original;
    UxDesCipher des;
    // The last argument counts blocks, not bytes: 4096 / 8 = 512.
    QVERIFY(des.encrypt(FrameworkBuildConfig::kDesKeyString, data.data(), data.size() / 8));
    // Without this check, a cipher that reports success but changes nothing would pass the round
    // trip.
    QVERIFY(data != original);
    QVERIFY(des.decrypt(FrameworkBuildConfig::kDesKeyString, data.data(), data.size() / 8));
    QCOMPARE(data, original);
}

void TestUxDesCipher::refusesBadArguments_data()
{
    QTest::addColumn<bool>("nullData");
    QTest::addColumn<int>("blocks");
    QTest::newRow("no blocks") << false << 0;
    QTest::newRow("negative count") << false << -3;
    // The count is valid here, so only the null pointer can cause the refusal.
    QTest::newRow("null buffer") << true << 2;
}

void TestUxDesCipher::refusesBadArguments()
{
    QFETCH(bool, nullData);
    QFETCH(int, blocks);
    const QByteArray original = hex("0123456789ABCDEF0123456789ABCDEF");
    QByteArray data = original;
    void* buffer = nullData ? nullptr : data.data();
    UxDesCipher des;
    // The key has the full eight bytes, which leaves the buffer or the count as the reason to
    // refuse.
    QVERIFY(!des.encrypt("01234567", buffer, blocks));
    QVERIFY(!des.decrypt("01234567", buffer, blocks));
    // A refused call must not have touched the buffer, whichever direction was asked for.
    QCOMPARE(data, original);
}

void TestUxDesCipher::agreesWithOpenssl()
{
    // A missing openssl fails the test instead of skipping it.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty(),
        "openssl is needed as the reference");
    QByteArray plain(1024, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : plain)
        byte = char(generator.bounded(256));

    // Ours enciphers, openssl deciphers.
    QByteArray ours = plain;
    UxDesCipher des;
    QVERIFY(des.encrypt(FrameworkBuildConfig::kDesKeyString, ours.data(), ours.size() / 8));
    QCOMPARE(runOpenssl({ QStringLiteral("-d") }, ours), plain);

    // openssl enciphers, ours deciphers.
    QByteArray theirs = runOpenssl({ QStringLiteral("-e") }, plain);
    // ECB without padding has no random part, so both cipher texts must match byte for byte. A
    // mismatch ends the test before theirs is deciphered.
    QCOMPARE(theirs, ours);
    QVERIFY(des.decrypt(FrameworkBuildConfig::kDesKeyString, theirs.data(), theirs.size() / 8));
    QCOMPARE(theirs, plain);
}

// QProcess needs an application object but no GUI, so the test also runs without a display.
QTEST_GUILESS_MAIN(TestUxDesCipher)
#include "tst_uxdescipher.moc"
