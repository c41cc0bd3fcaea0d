#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include "framework.h"
#include "uxproductinfo.h"
#include "uxsettings.h"
#include "uxsettingsfile.h"
#include "vtfilefaults.h"
#include "vtsandbox.h"

namespace {
const QString kCompany = QStringLiteral("Tesmor Software Ltd");
// A product of each test's own: Qt's settings keep what a store refused for
// the next write to the same file, and that must not reach the next test.
QString g_strProduct;

QString configHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }
QString storeFolder() { return configHome() + QLatin1Char('/') + kCompany; }
QString storePath() { return storeFolder() + QLatin1Char('/') + g_strProduct + QStringLiteral(".conf"); }

QByteArray readAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& strPath, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A value as Qt's settings write it: "@Variant(" the stream's bytes ")",
// escaped the way the INI writer escapes them.
QByteArray iniVariant(const QByteArray& streamBytes)
{
    QByteArray line = "@Variant(";
    for (const char ch : streamBytes) {
        const uchar c = uchar(ch);
        if (c == 0)
            line += "\\0";
        else if (c < 0x20 || c >= 0x7f || ch == '\\' || ch == '"' || ch == ',' || ch == ';' || ch == '=')
            line += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0');
        else
            line += ch;
    }
    return line + ')';
}

QByteArray be32(quint32 n)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << n;
    return bytes;
}

// The file around one damaged line: values before and after it in the same
// group, and groups of their own on both sides.
QByteArray storeAround(const QByteArray& damagedLine)
{
    return "[General]\nSkin=silver\n\n[Preview]\nenableVolume=false\n" + damagedLine
        + "\nDeinterlaceMode=yadif\n\n[RecentFile]\nstrFile_0=/films/a.mkv\n";
}

const QByteArray kKeptBefore = "[General]\nSkin=silver\n\n[Preview]\nenableVolume=false\n";
const QByteArray kKeptAfter = "\nDeinterlaceMode=yadif\n\n[RecentFile]\nstrFile_0=/films/a.mkv\n";
} // namespace

// The store's file as the user or a fault leaves it: damaged values dropped
// with the rest kept, stores that cannot be read or written left as they are
// (the run goes on with its values in memory and says so once), and the
// close-time values written in one pass. The faults are real: a folder in
// the file's place, a dangling link, a file of mode 000 with root's override
// off, a read-only bind mount and a full tmpfs in a mount namespace of the
// test's own.
class TestUxSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void damagedValuesAreDropped_data();
    void damagedValuesAreDropped();
    void soundValuesAreKept();
    void hostileValueCostsNoTime();
    void unusableStoreIsLeftAsItIs_data();
    void unusableStoreIsLeftAsItIs();
    void diskFillingUpIsToldOnce();
    void batchWritesOnce();
    void damagedProductDescriptionUsesNoStore();

private:
    void startSettings();

    std::unique_ptr<VtSandbox> m_sandbox;
    bool m_bPrivateMounts = false;
};

void TestUxSettingsStore::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    m_bPrivateMounts = VtFileFaults::enterPrivateMounts();
}

void TestUxSettingsStore::startSettings()
{
    UxSettings::release();
    UxProductInfo::release();
    QVERIFY(UxProductInfo::instance()->parseProductInfoContent(QStringLiteral(
        "<Root><Company><FullName>%1</FullName></Company><Product><Name>%2</Name></Product></Root>")
                                                                   .arg(kCompany, g_strProduct)));
    QVERIFY(UxSettings::instance());
    QCOMPARE(UxSettings::instance()->storeFileName(), storePath());
}

void TestUxSettingsStore::init()
{
    static int s_nTest = 0;
    g_strProduct = QStringLiteral("Vantor Store %1").arg(++s_nTest);
    VtFileFaults::unmount(storeFolder());
    QDir(storeFolder()).removeRecursively();
    QFile::remove(storeFolder());
    QVERIFY(QDir().mkpath(storeFolder()));
}

void TestUxSettingsStore::cleanup()
{
    UxSettings::release();
    VtFileFaults::unmount(storeFolder());
}

void TestUxSettingsStore::damagedValuesAreDropped_data()
{
    QTest::addColumn<QByteArray>("value");
    // Type numbers as streams of version 4.0 carry them: 8 map, 9 list,
    // 10 text, 11 text list, 12 byte array, 127 named type.
    QTest::newRow("list claiming 2^31-1 entries") << iniVariant(be32(9) + be32(0x7fffffff));
    QTest::newRow("text list claiming 2^31-1 texts") << iniVariant(be32(11) + be32(0x7fffffff));
    QTest::newRow("map claiming 2^31-1 pairs") << iniVariant(be32(8) + be32(0x7fffffff));
    QTest::newRow("byte array list claiming 2^28") << iniVariant(be32(146) + be32(0x10000000));
    QTest::newRow("text past the end") << iniVariant(be32(10) + be32(4000) + "ab");
    QTest::newRow("byte array past the end") << iniVariant(be32(12) + be32(0x7ffffff0) + "ab");
    QByteArray nested;
    for (int i = 0; i < 20000; ++i)
        nested += be32(9) + be32(1);
    QTest::newRow("lists nested 20,000 deep") << iniVariant(nested + be32(2) + be32(1));
    QTest::newRow("named type") << iniVariant(be32(127) + be32(6) + "QPair");
    QTest::newRow("picture") << iniVariant(be32(70) + QByteArray(8, '\0'));
    QTest::newRow("cut off") << iniVariant(be32(2) + "\x01");
    QTest::newRow("damaged entry in a value list")
        << QByteArray("1, ") + iniVariant(be32(9) + be32(0x7fffffff));
}

void TestUxSettingsStore::damagedValuesAreDropped()
{
    QFETCH(QByteArray, value);
    QVERIFY(writeAll(storePath(), storeAround("volume=" + value)));

    startSettings();
    UxSettings* settings = UxSettings::instance();
    QVERIFY(settings->isStoreUsable());
    // The damaged value is gone, every other one is there as it was.
    QVERIFY(!settings->applicationParam(QStringLiteral("Preview/volume")).isValid());
    QCOMPARE(settings->applicationParam(QStringLiteral("Preview/enableVolume")).toBool(), false);
    QCOMPARE(settings->applicationParam(QStringLiteral("Preview/DeinterlaceMode")).toString(),
        QStringLiteral("yadif"));
    QCOMPARE(settings->applicationParam(QStringLiteral("RecentFile/strFile_0")).toString(),
        QStringLiteral("/films/a.mkv"));
    QCOMPARE(readAll(storePath()), kKeptBefore + kKeptAfter);

    // Writing the store back (as closing does) reads every group.
    settings->setApplicationParam(QStringLiteral("Preview/volume"), 80);
    {
        const QSettings store;
        QCOMPARE(store.allKeys().size(), 5);
        QCOMPARE(store.value(QStringLiteral("Preview/volume")).toInt(), 80);
    }
}

void TestUxSettingsStore::soundValuesAreKept()
{
    // Values Qt writes as serialised ones, and a text that only looks like one.
    QVariantMap map;
    map.insert(QStringLiteral("a"), QVariantList { 1, QStringLiteral("two"), QByteArray("\0\x01", 2) });
    map.insert(QStringLiteral("b"), QRect(1, 2, 3, 4));
    {
        QSettings store(storePath(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Kept/map"), map);
        store.setValue(QStringLiteral("Kept/text"), QStringLiteral("@Variant(\\0\\0\\0\\t\\x7f\\xff)"));
        store.setValue(QStringLiteral("Kept/list"), QStringList { QStringLiteral("x"), QStringLiteral("y") });
        store.setValue(QStringLiteral("Kept/geometry"), QByteArray("\x01\xd9\xd0\xcb\0\x03", 6));
    }
    const QByteArray before = readAll(storePath());
    QVERIFY(before.contains("@Variant("));

    startSettings();
    UxSettings* settings = UxSettings::instance();
    QCOMPARE(readAll(storePath()), before);
    QCOMPARE(settings->applicationParam(QStringLiteral("Kept/map")).toMap(), map);
    QCOMPARE(settings->applicationParam(QStringLiteral("Kept/text")).toString(),
        QStringLiteral("@Variant(\\0\\0\\0\\t\\x7f\\xff)"));
    QCOMPARE(settings->applicationParam(QStringLiteral("Kept/geometry")).toByteArray(),
        QByteArray("\x01\xd9\xd0\xcb\0\x03", 6));
}

void TestUxSettingsStore::hostileValueCostsNoTime()
{
    // A megabyte of the deepest nesting and of the widest claim is refused
    // at once, instead of recursing or reserving.
    QByteArray deep;
    while (deep.size() < 1024 * 1024)
        deep += be32(9) + be32(1);
    QByteArray wide = be32(9) + be32(250000);
    while (wide.size() < 1024 * 1024)
        wide += be32(9) + be32(0x7fffffff);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!UxSettingsFile::isSoundValue(deep));
    QVERIFY(!UxSettingsFile::isSoundValue(wide));
    int nDropped = 0;
    UxSettingsFile::withoutDamagedValues(storeAround("v=" + iniVariant(deep)), nDropped);
    QCOMPARE(nDropped, 1);
    // Generous for a loaded machine; the walk itself takes milliseconds.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
}

void TestUxSettingsStore::unusableStoreIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a folder in the file's place") << QStringLiteral("folder");
    QTest::newRow("a dangling link") << QStringLiteral("link");
    QTest::newRow("mode 000") << QStringLiteral("mode");
    QTest::newRow("UTF-16 text") << QStringLiteral("utf16");
    QTest::newRow("a read-only folder") << QStringLiteral("readonly");
    QTest::newRow("a full disk") << QStringLiteral("full");
}

void TestUxSettingsStore::unusableStoreIsLeftAsItIs()
{
    QFETCH(QString, fault);
    const QByteArray stored = "[Preview]\nvolume=40\n";
    std::unique_ptr<VtFileFaults::NoFileOverride> noOverride;
    if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(storePath()));
    } else if (fault == QLatin1String("link")) {
        QVERIFY(QFile::link(QStringLiteral("/nonexistent-vt-folder/store.conf"), storePath()));
    } else if (fault == QLatin1String("mode")) {
        QVERIFY(writeAll(storePath(), stored));
        QVERIFY(QFile::setPermissions(storePath(), QFileDevice::Permissions()));
    } else if (fault == QLatin1String("utf16")) {
        QByteArray utf16("\xff\xfe", 2);
        const QString text = QString::fromLatin1(stored);
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QVERIFY(writeAll(storePath(), utf16));
    } else {
        if (!m_bPrivateMounts)
            QSKIP("no mount namespace of the test's own here");
        if (fault == QLatin1String("readonly")) {
            QVERIFY(writeAll(storePath(), stored));
            QVERIFY(VtFileFaults::bindReadOnly(storeFolder()));
        } else {
            QVERIFY(VtFileFaults::mountTmpfs(storeFolder(), 64 * 1024));
            QVERIFY(writeAll(storePath(), stored));
            QVERIFY(VtFileFaults::fill(storeFolder()));
        }
    }
    const QFileInfo before(storePath());
    const QByteArray beforeBytes = readAll(storePath());
    if (fault == QLatin1String("mode")) {
        noOverride = std::make_unique<VtFileFaults::NoFileOverride>();
        if (!noOverride->isActive())
            QSKIP("root's file access override cannot be dropped here");
    }

    startSettings();
    UxSettings* settings = UxSettings::instance();
    QSignalSpy told(settings, &UxSettings::storeUnusable);
    QVERIFY(!settings->isStoreUsable());
    // The run goes on with what it sets, and with what a readable store held.
    settings->setApplicationParam(QStringLiteral("Preview/volume"), 90);
    settings->setApplicationParam(QStringLiteral("Edit/LastVideoFilePath"), QStringLiteral("/films/b.mkv"));
    QCOMPARE(settings->applicationParam(QStringLiteral("Preview/volume")).toInt(), 90);
    QCOMPARE(settings->applicationParam(QStringLiteral("Edit/LastVideoFilePath")).toString(),
        QStringLiteral("/films/b.mkv"));
    // Found at start: the caller asks; the signal is for later faults.
    QCOMPARE(told.count(), 0);
    UxSettings::release();
    noOverride.reset();

    const QFileInfo after(storePath());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(readAll(storePath()), beforeBytes);
}

void TestUxSettingsStore::diskFillingUpIsToldOnce()
{
    if (!m_bPrivateMounts)
        QSKIP("no mount namespace of the test's own here");
    QVERIFY(VtFileFaults::mountTmpfs(storeFolder(), 64 * 1024));
    QVERIFY(writeAll(storePath(), "[Preview]\nvolume=40\n"));
    startSettings();
    UxSettings* settings = UxSettings::instance();
    QVERIFY(settings->isStoreUsable());
    QSignalSpy told(settings, &UxSettings::storeUnusable);

    QVERIFY(VtFileFaults::fill(storeFolder()));
    for (int i = 0; i < 3; ++i)
        settings->setApplicationParam(
            QStringLiteral("RecentFile/strFile_%1").arg(i), QStringLiteral("/f/%1").arg(i));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().toString(), storePath());
    QVERIFY(!settings->isStoreUsable());
    QCOMPARE(readAll(storePath()), QByteArray("[Preview]\nvolume=40\n"));

    // Room again: what was refused is written with the next value.
    QVERIFY(QFile::remove(storeFolder() + QStringLiteral("/filler")));
    settings->setApplicationParam(QStringLiteral("Preview/volume"), 70);
    QVERIFY(settings->isStoreUsable());
    const QSettings store;
    QCOMPARE(store.value(QStringLiteral("RecentFile/strFile_2")).toString(), QStringLiteral("/f/2"));
    QCOMPARE(store.value(QStringLiteral("Preview/volume")).toInt(), 70);
    QCOMPARE(told.count(), 1);
}

void TestUxSettingsStore::batchWritesOnce()
{
    startSettings();
    UxSettings* settings = UxSettings::instance();
    settings->setApplicationParam(QStringLiteral("Preview/volume"), 10);
    VtFileFaults::WriteCounter writes(storeFolder(), QFileInfo(storePath()).fileName());
    QVERIFY(writes.isValid());
    {
        UxSettingsBatch batch;
        for (int i = 0; i < 50; ++i)
            settings->setApplicationParam(
                QStringLiteral("RecentFile/strFile_%1").arg(i), QStringLiteral("/f/%1").arg(i));
        {
            UxSettingsBatch inner;
            settings->setApplicationParam(QStringLiteral("Preview/volume"), 55);
        }
        // Seen at once, written at the end.
        QCOMPARE(settings->applicationParam(QStringLiteral("Preview/volume")).toInt(), 55);
        QCOMPARE(writes.take(), 0);
    }
    QCOMPARE(writes.take(), 1);
    {
        const QSettings store;
        QCOMPARE(store.value(QStringLiteral("RecentFile/strFile_49")).toString(), QStringLiteral("/f/49"));
        QCOMPARE(store.value(QStringLiteral("Preview/volume")).toInt(), 55);
    }
    // The same values again cost no write at all.
    {
        UxSettingsBatch batch;
        settings->setApplicationParam(QStringLiteral("Preview/volume"), 55);
        settings->setApplicationParam(QStringLiteral("RecentFile/strFile_3"), QStringLiteral("/f/3"));
    }
    QCOMPARE(writes.take(), 0);
}

void TestUxSettingsStore::damagedProductDescriptionUsesNoStore()
{
    UxSettings::release();
    UxProductInfo::release();
    const QString unknownStore = configHome() + QStringLiteral("/Unknown Organization");
    QDir(unknownStore).removeRecursively();
    QVERIFY(writeAll(storePath(), "[Preview]\nvolume=40\n"));
    // Nested past the readers' limit: refused as a whole.
    QByteArray refused;
    for (int i = 0; i < 300; ++i)
        refused += "<a>";
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product.xml"), refused));
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product_extend.xml"), "<Root><Param name=\"x\""));
    m_sandbox->restartResources();
    char arg0[] = "vt-test";
    char* argv[] = { arg0, nullptr };
    Framework::init(0, 1, argv);
    QCOMPARE(Framework::damagedProductFiles(),
        QStringList({ m_sandbox->path(QStringLiteral("product/product.xml")),
            m_sandbox->path(QStringLiteral("product/product_extend.xml")) }));
    QVERIFY(Framework::isProductDescriptionDamaged());
    UxSettings* settings = UxSettings::instance();
    QVERIFY(!settings->isStoreUsable());
    settings->setApplicationParam(QStringLiteral("Preview/volume"), 90);
    QCOMPARE(settings->applicationParam(QStringLiteral("Preview/volume")).toInt(), 90);
    Framework::uninit();

    // No store of a nameless company appeared, and the user's stayed.
    QVERIFY(!QFileInfo::exists(unknownStore));
    QVERIFY(!QFileInfo::exists(configHome() + QStringLiteral("/vt-test.conf")));
    QCOMPARE(readAll(storePath()), QByteArray("[Preview]\nvolume=40\n"));
    QFile::remove(m_sandbox->path(QStringLiteral("product/product.xml")));
    QFile::remove(m_sandbox->path(QStringLiteral("product/product_extend.xml")));
}

QTEST_MAIN(TestUxSettingsStore)
#include "tst_uxsettings_store.moc"
