// Resource packages checked before Qt reads them: every shipped package
// passes, and damaged ones (cut short, an entry past the end, a compressed
// entry that claims gigabytes, a folder that holds itself) are refused, so
// choosing a skin whose package is damaged neither reads past its bytes nor
// stops the program.
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <functional>
#include <memory>

#include "uxresourcemgr.h"
#include "uxresourcepackage.h"
#include "vtsandbox.h"

namespace {

QByteArray readAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString shipped(const QString& strRelative)
{
    return qEnvironmentVariable("VT_APP_DIR") + QLatin1Char('/') + strRelative;
}

qint32 word(const QByteArray& data, int nAt) { return qFromBigEndian<qint32>(data.constData() + nAt); }
void setWord(QByteArray& data, int nAt, qint32 nValue) { qToBigEndian(nValue, data.data() + nAt); }

// The first file node with the given flags of a package of format 2 or 3.
int fileNode(const QByteArray& data, quint16 nFlags)
{
    const int nTree = word(data, 8);
    for (int nAt = nTree; nAt + 22 <= data.size(); nAt += 22) {
        if (qFromBigEndian<quint16>(data.constData() + nAt + 4) == nFlags)
            return nAt;
    }
    return -1;
}

} // namespace

class TestUxResourcePackage : public QObject
{
    Q_OBJECT

private slots:
    void shippedPackagesAreSound_data();
    void shippedPackagesAreSound();
    void damagedPackagesAreRefused_data();
    void damagedPackagesAreRefused();
    void damagedSkinPackageIsNotRead();
};

void TestUxResourcePackage::shippedPackagesAreSound_data()
{
    QTest::addColumn<QString>("package");
    for (const char* name : { "skin/default.rcc", "skin/silver.rcc", "language/de.rcc", "language/fr.rcc",
             "language/ja.rcc", "product/product.data" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestUxResourcePackage::shippedPackagesAreSound()
{
    QFETCH(QString, package);
    const QByteArray data = readAll(shipped(package));
    QVERIFY(!data.isEmpty());
    QVERIFY(UxResourcePackage::isSound(data));
}

void TestUxResourcePackage::damagedPackagesAreRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut in half") << "half";
    QTest::newRow("an entry past the end") << "past";
    QTest::newRow("a compressed entry claiming 2 GB") << "claim";
    QTest::newRow("a folder holding itself") << "loop";
    QTest::newRow("the tree past the end") << "tree";
    QTest::newRow("no package at all") << "text";
}

void TestUxResourcePackage::damagedPackagesAreRefused()
{
    QFETCH(QString, damage);
    QByteArray data = readAll(shipped(QStringLiteral("skin/default.rcc")));
    QVERIFY(UxResourcePackage::isSound(data));
    if (damage == QLatin1String("half")) {
        data.truncate(data.size() / 2);
    } else if (damage == QLatin1String("past")) {
        const int nNode = fileNode(data, 0);
        QVERIFY(nNode > 0);
        setWord(data, word(data, 12) + word(data, nNode + 10), 0x7ffffff0);
    } else if (damage == QLatin1String("claim")) {
        const int nNode = fileNode(data, 1);
        QVERIFY(nNode > 0);
        setWord(data, word(data, 12) + word(data, nNode + 10) + 4, 0x7fffffff);
    } else if (damage == QLatin1String("loop")) {
        // The root's children start at the root.
        setWord(data, word(data, 8) + 10, 0);
    } else if (damage == QLatin1String("tree")) {
        setWord(data, 8, data.size() + 100);
    } else {
        data = "qres not a package at all";
    }
    QVERIFY(!UxResourcePackage::isSound(data));
}

void TestUxResourcePackage::damagedSkinPackageIsNotRead()
{
    VtSandbox sandbox(VtSandbox::Options::bare());
    QVERIFY2(sandbox.isValid(), qPrintable(sandbox.errorString()));
    QByteArray data = readAll(shipped(QStringLiteral("skin/default.rcc")));
    const int nNode = fileNode(data, 0);
    QVERIFY(nNode > 0);
    setWord(data, word(data, 12) + word(data, nNode + 10), 0x2a7640ff);
    QVERIFY(sandbox.writeFile(QStringLiteral("skin/damaged.rcc"), data));
    UxResourceMgr* resources = sandbox.restartResources();
    QVERIFY(resources->isSkinInstalled(QStringLiteral("damaged")));
    // Read as it was, the entry's 712 MB ran past the package's bytes.
    resources->setCurrentSkin(QStringLiteral("damaged"));
    QCOMPARE(resources->currentSkin(), QStringLiteral("damaged"));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/damaged/Framework")));
}

QTEST_MAIN(TestUxResourcePackage)
#include "tst_uxresourcepackage.moc"
