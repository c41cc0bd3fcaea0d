/*
 * Checks the settings object against the real configuration file that QSettings keeps in a
 * sandboxed home. One sandbox, with its installed skins, languages and product info, serves the
 * whole run, while the store is emptied before each test and each data row. Most tests use two
 * routes to the same key: they write through a setter and read with a separate QSettings, or the
 * other way round, so that a wrong key cannot hide behind a matching setter and getter. Folders
 * that the getters create are not cleaned up by init(), so tests that need a folder to be absent
 * remove it themselves or depend on their place in the order.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <memory>

#include "framework.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "vtsandbox.h"

namespace {
// These repeat the names in the XML that initTestCase() parses; change both together. The full
// name goes into the store's path and the default output root, the short title into the temporary
// folder.
const QString kCompanyFullName = QStringLiteral("Tesmor Software Ltd");
const QString kCompanyTitle = QStringLiteral("Tesmor");
const QString kProductName = QStringLiteral("Vantor Player");

// A function and not a constant: constants at this level are set before main(), when the sandbox
// has not yet prepared the environment that QStandardPaths reads.
QString documentsDir() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
} // namespace

// The settings store in a private HOME: the store's location, every key as it
// is stored, defaults on an empty store, and the folder getters' side effects.
class TestUxSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void storeIsNamedAfterCompanyAndProduct();
    void defaultsOnEmptyStore();
    void folderDefaultsAreCreated();
    void gettersReadTheStoredKeys_data();
    void gettersReadTheStoredKeys();
    void settersWriteTheStoredKeys();
    void installedSkinAndLanguage_data();
    void installedSkinAndLanguage();
    void folderSetterWritesOnlyChanges();
    void storedEmptyFolderFallsBackToDefault();
    void autoUpdateFlagWithoutUpdateCheck();
    void applicationParam_data();
    void applicationParam();
    void profile();
    void dirDataIsAlwaysEmpty();
    void enginePaths();

private:
    // Lives from initTestCase() to cleanupTestCase(), so files and folders made by one test are
    // still there for the next.
    std::unique_ptr<VtSandbox> m_sandbox;
};

// The order matters: the sandbox comes first because the later steps work in its folders, and the
// product info comes before the settings are used because the store is named after it.
void TestUxSettings::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // Two folder skins and two folder languages, so the installed checks have
    // something to accept.
    const QDir app(m_sandbox->appDir());
    // An empty folder is enough to count as an installed skin or language. There is no
    // "language/default" and no "skin/graphite", which the installed checks rely on.
    for (const char* sub : { "skin/default", "skin/silver", "language/de", "language/fr" })
        QVERIFY(app.mkpath(QLatin1String(sub)));

    // FullName turns up as the organization name and Name as the application name, as
    // storeIsNamedAfterCompanyAndProduct() checks.
    QVERIFY(UxProductInfo::instance()->parseProductInfoContent(QStringLiteral(
        "<Root><Company><Title>Tesmor</Title><FullName>Tesmor Software Ltd</FullName></Company>"
        "<Product><Name>Vantor Player</Name><Version>2.0</Version></Product></Root>")));
    QVERIFY(UxSettings::instance());
}

// Runs before every data row too. Without it the rows that expect an absent key would see the
// value an earlier row or test has stored.
void TestUxSettings::init() { VtSandbox::resetSettings(); }

void TestUxSettings::cleanupTestCase() { m_sandbox.reset(); }

void TestUxSettings::storeIsNamedAfterCompanyAndProduct()
{
    QCOMPARE(QCoreApplication::organizationName(), kCompanyFullName);
    QCOMPARE(QCoreApplication::applicationName(), kProductName);

    // Something has to be written for the file to exist. No event loop runs before the check
    // below, so the value has to reach the disk without one.
    UxSettings::instance()->setSnapshotFormat(QStringLiteral("PNG"));
    // With these names the path ends in "/Tesmor Software Ltd/Vantor Player.conf", the place where
    // a default-constructed QSettings on Linux looks.
    const QString expected = qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1Char('/') + kCompanyFullName
        + QLatin1Char('/') + kProductName + QStringLiteral(".conf");
    QCOMPARE(QSettings().fileName(), expected);
    QVERIFY(QFileInfo::exists(expected));
}

// Each getter supplies its own default when the key is absent, for example 7 for the update check
// interval but 1 for the availability check.
void TestUxSettings::defaultsOnEmptyStore()
{
    const UxSettings* settings = UxSettings::instance();
    QCOMPARE(settings->appAutoUpdateEnabled(), true);
    QCOMPARE(settings->appUpdateCheckInterval(), 7);
    // Unsigned like the getter's result, because QCOMPARE wants the same type on both sides.
    QCOMPARE(settings->appUpdateLastCheckTime(), 0u);
    QCOMPARE(settings->isSelfVersionIncluded(), false);
    QCOMPARE(settings->appForceMinVersion(), QString());
    QCOMPARE(settings->appExcludeVersion(), QString());
    QCOMPARE(settings->appDownloadUrl(), QString());
    QCOMPARE(settings->appAvailableCheckInterval(), 1);
    QCOMPARE(settings->appAvailableLastCheckTime(), 0u);
    QCOMPARE(settings->appVailabeCode(), 0);
    QCOMPARE(settings->hasConnectedServer(), false);
    QCOMPARE(settings->snapshotFormat(), QStringLiteral("JPEG"));
    // The caller's default comes back as given, without the installed check: neither "fallback"
    // nor "xx" has a folder in the sandbox.
    QCOMPARE(settings->currentSkin(QStringLiteral("fallback")), QStringLiteral("fallback"));
    QCOMPARE(settings->currentLanguage(QStringLiteral("xx")), QStringLiteral("xx"));
    QVERIFY(!settings->isRealForceAppUpdate());
}

void TestUxSettings::folderDefaultsAreCreated()
{
    const UxSettings* settings = UxSettings::instance();
    const QString root = documentsDir() + QLatin1Char('/') + kCompanyFullName;
    QCOMPARE(settings->defaultOutputRootDir(), root);
    // defaultOutputRootDir() names the folder without making it. The sandbox is shared, so this
    // check holds as long as no test that runs earlier calls a getter that creates the folder.
    QVERIFY(!QFileInfo::exists(root));

    const QString snapshots = root + QStringLiteral("/Snapshot");
    // This getter does create its folder, and the missing output root above it on the way.
    QCOMPARE(settings->snapshotDir(), snapshots);
    QVERIFY(QFileInfo(snapshots).isDir());
    QVERIFY(QDir(root).removeRecursively());

    // Each sub-folder getter also makes the output root.
    const QList<QPair<QString, std::function<QString()>>> subfolders = {
        { QStringLiteral("/Video"), [settings] { return settings->outputVideoDir(); } },
        { QStringLiteral("/Audio"), [settings] { return settings->outputAudioDir(); } },
        { QStringLiteral("/Picture"), [settings] { return settings->outputPictureDir(); } },
        { QStringLiteral("/Document"), [settings] { return settings->outputDocumentDir(); } },
        { QStringLiteral("/Flash"), [settings] { return settings->outputFlashDir(); } },
    };
    // The getters are kept as functions so that each one runs after the root has been removed;
    // calling them while the list is built would create the folders too early.
    for (const auto& entry : subfolders) {
        // Also true when the folder is already gone, as in the first round.
        QVERIFY(QDir(root).removeRecursively());
        QCOMPARE(entry.second(), root + entry.first);
        QVERIFY2(QFileInfo(root + entry.first).isDir(), qPrintable(entry.first));
    }
    QCOMPARE(settings->outputRootDir(), root);

    // The temporary folder uses the short title, so it ends in "/Tesmor/Vantor Player", not in the
    // full company name.
    const QString temp = UxResourceMgr::instance()->productTempDir() + QLatin1Char('/') + kCompanyTitle
        + QLatin1Char('/') + kProductName;
    QCOMPARE(settings->outputTempDir(), temp);
    QVERIFY(QFileInfo(temp).isDir());
}

// Each row stores a value under a key and names what the getter should make of it. The keys have
// to match the stored spelling letter by letter, "AppAvailabe" and "Connectted" included, or
// values already on a user's disk are no longer found.
void TestUxSettings::gettersReadTheStoredKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("snapshotFormat") << "Snapshot/Format" << QVariant("BMP") << QVariant("BMP");
    QTest::newRow("appAutoUpdateEnabled") << "Update/AutoEnabled" << QVariant(false) << QVariant(false);
    QTest::newRow("appUpdateCheckInterval") << "Update/CheckInterval" << QVariant(30) << QVariant(30);
    // The default of 7 is for an absent key. A text that is no number is present, so it converts
    // to 0 and stays 0.
    QTest::newRow("appUpdateCheckInterval text")
        << "Update/CheckInterval" << QVariant("weekly") << QVariant(0);
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so a getter that went
    // through a signed int would fail here.
    QTest::newRow("appUpdateLastCheckTime")
        << "Update/LastCheck" << QVariant(4000000000u) << QVariant(4000000000u);
    QTest::newRow("isSelfVersionIncluded") << "Update/SelfIncluded" << QVariant(true) << QVariant(true);
    QTest::newRow("appForceMinVersion") << "Update/ForceMinVersion" << QVariant("1.5.2") << QVariant("1.5.2");
    QTest::newRow("appExcludeVersion")
        << "Update/ExcludeVersion" << QVariant("1.1;1.2") << QVariant("1.1;1.2");
    QTest::newRow("appDownloadUrl") << "Update/DownloadUrl" << QVariant("https://example.com/get")
                                    << QVariant("https://example.com/get");
    QTest::newRow("appAvailableCheckInterval") << "AppAvailabe/Interval" << QVariant(3) << QVariant(3);
    QTest::newRow("appAvailableLastCheckTime")
        << "AppAvailabe/LastCheck" << QVariant(12345u) << QVariant(12345u);
    QTest::newRow("appVailabeCode") << "AppAvailabe/Code" << QVariant(2) << QVariant(2);
    QTest::newRow("hasConnectedServer") << "AppAvailabe/Connectted" << QVariant(true) << QVariant(true);
}

void TestUxSettings::gettersReadTheStoredKeys()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);

    const UxSettings* s = UxSettings::instance();
    // Finds the getter by key, so a new data row needs an entry here as well.
    const QMap<QString, std::function<QVariant()>> getters = {
        { "Snapshot/Format", [s] { return QVariant(s->snapshotFormat()); } },
        { "Update/AutoEnabled", [s] { return QVariant(s->appAutoUpdateEnabled()); } },
        { "Update/CheckInterval", [s] { return QVariant(s->appUpdateCheckInterval()); } },
        { "Update/LastCheck", [s] { return QVariant(s->appUpdateLastCheckTime()); } },
        { "Update/SelfIncluded", [s] { return QVariant(s->isSelfVersionIncluded()); } },
        { "Update/ForceMinVersion", [s] { return QVariant(s->appForceMinVersion()); } },
        { "Update/ExcludeVersion", [s] { return QVariant(s->appExcludeVersion()); } },
        { "Update/DownloadUrl", [s] { return QVariant(s->appDownloadUrl()); } },
        { "AppAvailabe/Interval", [s] { return QVariant(s->appAvailableCheckInterval()); } },
        { "AppAvailabe/LastCheck", [s] { return QVariant(s->appAvailableLastCheckTime()); } },
        { "AppAvailabe/Code", [s] { return QVariant(s->appVailabeCode()); } },
        { "AppAvailabe/Connectted", [s] { return QVariant(s->hasConnectedServer()); } },
    };
    // An unknown key would give an empty std::function, and calling that throws; this turns it
    // into an ordinary test failure.
    QVERIFY(getters.contains(key));

    // Written by another copy of the product: seen at once, nothing cached.
    QSettings().setValue(key, stored);
    QCOMPARE(getters.value(key)(), expected);
}

// Writes through the setters and reads with a separate QSettings. setAppAutoUpdateEnabled() and
// setSnapshotDir() have tests of their own, because they do more than store a value.
void TestUxSettings::settersWriteTheStoredKeys()
{
    UxSettings* s = UxSettings::instance();
    s->setSnapshotFormat(QStringLiteral("PNG"));
    // Neither this skin nor the language "zz" has a folder in the sandbox, so the same values
    // serve both halves of the test: stored as given, refused when read.
    s->setCurrentSkin(QStringLiteral("not installed"));
    s->setCurrentLanguage(QStringLiteral("zz"));
    s->setAppUpdateCheckInterval(30);
    s->setAppUpdateLastCheckTime(1700000000u);
    s->setSelfVersionIncluded(true);
    s->setAppForceMinVersion(QStringLiteral("2.1"));
    s->setExcludeVersion(QStringLiteral("2.0.5;2.0.6"));
    s->setAppDownloadUrl(QStringLiteral("https://example.com/setup"));
    s->setAppAvailabeInterval(5);
    s->setAppAvailableLastCheckTime(1700000500u);
    s->setAppAvailabeCode(3);
    s->setConnectServerOK(true);

    // Opened after the last setter and independent of the settings object, so it shows what really
    // went into the store.
    const QSettings store;
    QCOMPARE(store.value("Snapshot/Format").toString(), QStringLiteral("PNG"));
    // Stored unchecked; the installed check happens when they are read.
    QCOMPARE(store.value("Skin").toString(), QStringLiteral("not installed"));
    QCOMPARE(store.value("Language").toString(), QStringLiteral("zz"));
    QCOMPARE(store.value("Update/CheckInterval").toInt(), 30);
    QCOMPARE(store.value("Update/LastCheck").toUInt(), 1700000000u);
    QCOMPARE(store.value("Update/SelfIncluded").toBool(), true);
    QCOMPARE(store.value("Update/ForceMinVersion").toString(), QStringLiteral("2.1"));
    QCOMPARE(store.value("Update/ExcludeVersion").toString(), QStringLiteral("2.0.5;2.0.6"));
    QCOMPARE(store.value("Update/DownloadUrl").toString(), QStringLiteral("https://example.com/setup"));
    QCOMPARE(store.value("AppAvailabe/Interval").toInt(), 5);
    QCOMPARE(store.value("AppAvailabe/LastCheck").toUInt(), 1700000500u);
    QCOMPARE(store.value("AppAvailabe/Code").toInt(), 3);
    QCOMPARE(store.value("AppAvailabe/Connectted").toBool(), true);
    // The stored names are refused on reading and the caller's default is returned in their place.
    QCOMPARE(s->currentSkin(QStringLiteral("default")), QStringLiteral("default"));
    QCOMPARE(s->currentLanguage(QStringLiteral("de")), QStringLiteral("de"));
}

// An invalid QVariant in the "stored" column means that the key is not written at all, which is a
// different case from the empty text in "skin empty".
void TestUxSettings::installedSkinAndLanguage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("skin absent") << "Skin" << QVariant() << "default";
    QTest::newRow("skin installed") << "Skin" << QVariant("silver") << "silver";
    // Spaces and tabs around the name are dropped before the check: "  silver \t" becomes
    // "silver", and the folder "skin/silver" exists.
    QTest::newRow("skin installed, spaces") << "Skin" << QVariant("  silver \t") << "silver";
    // Case counts: the folder is "silver", so "Silver" is not installed. The same goes for "DE"
    // against "de" further down.
    QTest::newRow("skin other case") << "Skin" << QVariant("Silver") << "default";
    QTest::newRow("skin not installed") << "Skin" << QVariant("graphite") << "default";
    QTest::newRow("skin empty") << "Skin" << QVariant("") << "default";
    // "default" is returned here although no "language/default" exists, since a fallback is not
    // checked.
    QTest::newRow("language absent") << "Language" << QVariant() << "default";
    QTest::newRow("language installed, spaces") << "Language" << QVariant(" fr ") << "fr";
    QTest::newRow("language not installed") << "Language" << QVariant("ja") << "default";
    QTest::newRow("language other case") << "Language" << QVariant("DE") << "default";
}

void TestUxSettings::installedSkinAndLanguage()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);

    // Skipped for an absent key, because setting an invalid value would still create an entry.
    if (stored.isValid())
        QSettings().setValue(key, stored);
    const UxSettings* settings = UxSettings::instance();
    const QString fallback = QStringLiteral("default");
    const QString actual = key == QLatin1String("Skin") ? settings->currentSkin(fallback)
                                                        : settings->currentLanguage(fallback);
    // For a refused name this is the fallback, while the store keeps the refused name, so a skin
    // that is installed again later is picked up.
    QCOMPARE(actual, expected);
    // Reading never rewrites the stored value.
    QCOMPARE(QSettings().value(key), stored);
}

// Tells a write from no write by a comment line in the configuration file. QSettings does not keep
// comments, so the marker disappears with the first rewrite.
void TestUxSettings::folderSetterWritesOnlyChanges()
{
    UxSettings* settings = UxSettings::instance();
    // Stored first, so that the later call with the same folder has nothing to change.
    const QString current = settings->defaultSnapshotDir();
    QString file;
    {
        QSettings store;
        store.setValue("Snapshot/Path", current);
        // Puts the file on disk now, since the marker is appended to it directly, past QSettings.
        store.sync();
        file = store.fileName();
    }
    // A comment survives only as long as nobody rewrites the file.
    const QByteArray marker("; left alone\n");
    {
        // The inner block closes the file, which flushes the marker before anything reads it.
        QFile conf(file);
        QVERIFY(conf.open(QIODevice::Append));
        conf.write(marker);
    }
    // Opens the file anew on every call, so it sees the present content on disk. It also returns
    // false if the file cannot be opened.
    const auto fileHasMarker = [&file, &marker] {
        QFile conf(file);
        return conf.open(QIODevice::ReadOnly) && conf.readAll().contains(marker);
    };

    settings->setSnapshotDir(current);
    QVERIFY2(fileHasMarker(), "an unchanged folder was written");

    // Lies in the sandbox and differs from the default, so this call has to write.
    const QString other = m_sandbox->path(QStringLiteral("shots"));
    settings->setSnapshotDir(other);
    QVERIFY(!fileHasMarker());
    QCOMPARE(QSettings().value("Snapshot/Path").toString(), other);
    QCOMPARE(settings->snapshotDir(), other);
    // The new folder exists by the time the setter and the getter have both run.
    QVERIFY(QFileInfo(other).isDir());
}

// A key that is present but empty counts like an absent one: the default root is returned and
// created. This differs from the check interval, where an unusable text is kept as 0.
void TestUxSettings::storedEmptyFolderFallsBackToDefault()
{
    QSettings().setValue("Output/Root", QString());
    const QString root = documentsDir() + QLatin1Char('/') + kCompanyFullName;
    QCOMPARE(UxSettings::instance()->outputRootDir(), root);
    QVERIFY(QFileInfo(root).isDir());
}

void TestUxSettings::autoUpdateFlagWithoutUpdateCheck()
{
    // The precondition of this test: there is no update object that the setter could pass the flag
    // to, and the value has to be stored all the same.
    QVERIFY(!Framework::applicationUpdate());
    UxSettings* settings = UxSettings::instance();
    // False comes first because the default is true; reading back true from an empty store would
    // prove nothing.
    settings->setAppAutoUpdateEnabled(false);
    QCOMPARE(settings->appAutoUpdateEnabled(), false);
    QCOMPARE(QSettings().value("Update/AutoEnabled").toBool(), false);
    settings->setAppAutoUpdateEnabled(true);
    QCOMPARE(settings->appAutoUpdateEnabled(), true);
}

void TestUxSettings::applicationParam_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("int") << "Player/Volume" << QVariant(65);
    QTest::newRow("text") << "Edit/LastDiscFilePath" << QVariant("/media/disc/BDMV");
    // The length is given because the data has a zero byte in second place, where the constructor
    // would otherwise stop after one byte. It counts 3 raw bytes, a space and the 8 letters of
    // "geometry", 12 in all.
    QTest::newRow("bytes") << "Application/geometry" << QVariant(QByteArray("\x01\x00\xff geometry", 12));
    // The second entry has a space in its name, so a list that was joined and split at spaces
    // would come back with three entries.
    QTest::newRow("list") << "Recent/Files" << QVariant(QStringList { "/a.mkv", "/b c.mp4" });
    QTest::newRow("bool") << "Debug/OutputLog" << QVariant(true);
    // A key without a slash, so it belongs to no group.
    QTest::newRow("top level") << "Deinterlace" << QVariant(2);
}

void TestUxSettings::applicationParam()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    UxSettings* settings = UxSettings::instance();
    // Has to come before the write, while the key is still absent. The default is handed back
    // unchanged, and an invalid default stays invalid, which lets a caller tell a missing key from
    // a stored value.
    QCOMPARE(settings->applicationParam(key, QStringLiteral("absent")), QVariant(QStringLiteral("absent")));
    QVERIFY(!settings->applicationParam(key, QVariant()).isValid());

    settings->setApplicationParam(key, value);
    // Read with an invalid default, so a lost value cannot pass for a stored one.
    const QVariant read = settings->applicationParam(key, QVariant());
    QCOMPARE(read, value);
    // The key is used as given, without a prefix of its own.
    QVERIFY(QSettings().contains(key));
}

// registerProfile() fills its arguments in place, and what they hold on entry serves as the
// default for each missing key. The test goes from nothing stored, through one stored key, to a
// full profile.
void TestUxSettings::profile()
{
    UxSettings* settings = UxSettings::instance();
    // All the numbers differ, so two outputs that were swapped would show up in the comparison.
    int group = 11, profile = 12, width = 13, height = 14, rate = 15, videoBitRate = 16, ratioW = 17,
        ratioH = 18, sampleRate = 19, audioBitRate = 20, channels = 21;
    QString videoCodec = QStringLiteral("keep-v"), audioCodec = QStringLiteral("keep-a");

    settings->registerProfile(group, profile, videoCodec, width, height, rate, videoBitRate, ratioW, ratioH,
        audioCodec, sampleRate, audioBitRate, channels);
    QCOMPARE(QList<int>({ group, profile, width, height, rate, videoBitRate, ratioW, ratioH, sampleRate,
                 audioBitRate, channels }),
        QList<int>({ 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21 }));
    QCOMPARE(videoCodec, QStringLiteral("keep-v"));
    QCOMPARE(audioCodec, QStringLiteral("keep-a"));

    // Only the stored key changes its output.
    QSettings().setValue("Profile/nWidth", 1920);
    // Only "Profile/nWidth" is stored, so width turns from 13 into 1920 while height keeps its 14.
    settings->registerProfile(group, profile, videoCodec, width, height, rate, videoBitRate, ratioW, ratioH,
        audioCodec, sampleRate, audioBitRate, channels);
    QCOMPARE(width, 1920);
    QCOMPARE(height, 14);

    // The arguments stand in the same order as in registerProfile(), which then has to replace
    // every value kept so far.
    settings->setRegisterProfile(
        1, 2, QStringLiteral("h264"), 1280, 720, 25, 4000, 16, 9, QStringLiteral("aac"), 48000, 192, 2);
    settings->registerProfile(group, profile, videoCodec, width, height, rate, videoBitRate, ratioW, ratioH,
        audioCodec, sampleRate, audioBitRate, channels);
    QCOMPARE(QList<int>({ group, profile, width, height, rate, videoBitRate, ratioW, ratioH, sampleRate,
                 audioBitRate, channels }),
        QList<int>({ 1, 2, 1280, 720, 25, 4000, 16, 9, 48000, 192, 2 }));
    QCOMPARE(videoCodec, QStringLiteral("h264"));
    QCOMPARE(audioCodec, QStringLiteral("aac"));
    // Looks at one key directly: the 9 of the 16:9 ratio has to be stored under exactly this name.
    QCOMPARE(QSettings().value("Profile/nDisplayRatioHeight").toInt(), 9);
}

// These getters return nothing even when the store has bytes under the folder keys. The values are
// stored first, because empty results from an empty store would show nothing.
void TestUxSettings::dirDataIsAlwaysEmpty()
{
    QSettings store;
    for (const char* key : { "Output/Root", "Output/Video", "Output/Audio", "Output/Picture",
             "Output/Document", "Output/Flash", "Output/Temp", "Snapshot/Path" })
        store.setValue(QLatin1String(key), QByteArray("stored"));
    // The store object is still alive, so this brings the values to disk before the getters are
    // asked.
    store.sync();

    const UxSettings* s = UxSettings::instance();
    const QList<QByteArray> data = { s->outputRootDirData(), s->outputVideoDirData(), s->outputAudioDirData(),
        s->outputPictureDirData(), s->outputDocumentDirData(), s->outputFlashDirData(),
        s->outputTempDirData(), s->snapshotDirData(),
        s->appSpecialPathDirData(QStringLiteral("Output/Root")) };
    // Nine results for eight keys: appSpecialPathDirData() is asked for "Output/Root" a second
    // time, by key.
    for (const QByteArray& bytes : data)
        QVERIFY(bytes.isEmpty());
}

// Both paths come from the application's folder and not from the store. They are compared as text,
// so no engine file has to be there.
void TestUxSettings::enginePaths()
{
    const UxSettings* settings = UxSettings::instance();
    QCOMPARE(settings->kxpresetDir(), UxApplicationDir::path());
    QCOMPARE(settings->kxEnginePath(), UxApplicationDir::path() + QStringLiteral("/KxEngine.dll"));
}

// QStandardPaths and QSettings need no display, so a QCoreApplication is enough. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUxSettings)
#include "tst_uxsettings.moc"
