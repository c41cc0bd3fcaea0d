/*
 * Runs the resource manager against a throwaway installation folder and checks which languages it
 * finds, which one it prefers, and what changes when one is switched on. The usual path is to fill
 * the language folder, start the manager anew through restart(), switch with setCurrentLanguage(),
 * and then ask QCoreApplication::translate() what a text has become. Translators and registered
 * resource packages belong to the whole process, so cleanup() has to take them down between tests.
 * The language tables are checked separately with plain codes and numbers, which need no files.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QResource>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "uxlanguagetables.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

namespace {
// Creates the target's parent folders first, since QFile::copy() does not. It also refuses to
// overwrite, so a second copy to the same target returns false and fails the QVERIFY around the
// call.
bool copyFile(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

// Path of a package made by the build: with "de" it is VT_APP_DIR followed by /language/de.rcc.
// The environment variable has to be set by whoever starts the test.
QString builtLanguage(const QString& code)
{
    return qEnvironmentVariable("VT_APP_DIR") + QStringLiteral("/language/") + code + QStringLiteral(".rcc");
}

QString fixture(const QString& name)
{
    return qEnvironmentVariable("VT_LANGUAGE_FIXTURES") + QLatin1Char('/') + name;
}

// QCoreApplication::translate() hands back the source text when no installed translator knows it.
// "German" coming back unchanged therefore means that no translation is in effect, or that the
// language is English.
QString languageName(const char* english)
{
    return QCoreApplication::translate("Framework_LanguageName_String", english);
}
} // namespace

// Languages in a prepared installation folder: discovery, the product filter
// and fallback, switching translators with the shipped packages and with
// folders, and the language tables.
class TestUxResourceMgrLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so no row sees the files of the row before.
    void init();
    void cleanup();

    // Qt Test pairs these slots by name: the one ending in _data builds the table, and its partner
    // then runs once per row. Renaming one of them means renaming the other.
    void discovery_data();
    void discovery();
    void filterUnallowedLanguages_data();
    void filterUnallowedLanguages();
    void preferedLanguage_data();
    void preferedLanguage();
    void shippedPackagesSwitch_data();
    void shippedPackagesSwitch();
    void everyTranslationFileIsInstalled();
    void qtsOwnTextsFollowTheLanguage_data();
    void qtsOwnTextsFollowTheLanguage();
    void folderLanguage();
    void unknownOrVanishedLanguageChangesNothing();
    void codeFromLangId_data();
    void codeFromLangId();
    void langIdFromLocale_data();
    void langIdFromLocale();
    void nativeLanguageName_data();
    void nativeLanguageName();
    void longLanguage_data();
    void longLanguage();

private:
    UxResourceMgr* restart();

    // Filled by init() and emptied by cleanup(); restart() dereferences it, so it may be called
    // only between the two.
    std::unique_ptr<VtSandbox> m_sandbox;
    // Language folder inside the sandbox, without a trailing slash. cleanup() builds package paths
    // from it, and they must equal the names under which the packages were registered.
    QString m_languageDir;
};

void TestUxResourceMgrLanguage::init()
{
    // cleanup() has already emptied the pointer, so the previous sandbox is gone before this one
    // is built; a plain assignment over a live one would construct the new sandbox first.
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    m_languageDir = m_sandbox->path(QStringLiteral("language"));
    QVERIFY(QDir().mkpath(m_languageDir));
}

void TestUxResourceMgrLanguage::cleanup()
{
    // A released manager leaves its last translators installed and its last
    // package registered; the next test starts without either (a package
    // left at the language root would hide the next one's files).
    const QStringList packages = QDir(m_languageDir).entryList({ QStringLiteral("*.rcc") }, QDir::Files);
    // The package names are already in hand here, so the loop below does not depend on the folder
    // still existing.
    m_sandbox.reset();
    // Deleting a QTranslator also removes it from the application. findChildren() returns its own
    // list, so the deletions do not disturb the iteration.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    for (const QString& package : packages)
        QResource::unregisterResource(
            m_languageDir + QLatin1Char('/') + package, QStringLiteral(":/language"));
}

// Call it after the language folder and the product information are prepared, so that the manager
// starts with them in place.
UxResourceMgr* TestUxResourceMgrLanguage::restart() { return m_sandbox->restartResources(); }

void TestUxResourceMgrLanguage::discovery_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("expected");

    // One package is enough to leave out the folders: en and fr exist but are not reported.
    QTest::newRow("a package hides the folders")
        << QStringList({ "de.rcc" }) << QStringList({ "en", "fr" }) << QStringList({ "de" });
    QTest::newRow("folders sorted by name")
        << QStringList() << QStringList({ "fr", "de", "zh_TW" }) << QStringList({ "de", "fr", "zh_TW" });
    // The suffix is matched by case. Were DE.RCC taken as a package, it would hide the folder ja,
    // and the result would be DE instead.
    QTest::newRow("other files are no packages")
        << QStringList({ "readme.txt", "DE.RCC" }) << QStringList({ "ja" }) << QStringList({ "ja" });
    // Just the final .rcc is cut off. Cutting at the first dot would give zh_CN.
    QTest::newRow("last suffix only")
        << QStringList({ "zh_CN.v2.rcc" }) << QStringList() << QStringList({ "zh_CN.v2" });
    QTest::newRow("empty folder") << QStringList() << QStringList() << QStringList();
}

void TestUxResourceMgrLanguage::discovery()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, expected);

    // Empty files will do, because discovery goes by name and nothing is loaded here. Each file is
    // closed when f leaves its scope.
    for (const QString& file : files) {
        QFile f(m_languageDir + QLatin1Char('/') + file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(m_languageDir + QLatin1Char('/') + folder));
    UxResourceMgr* mgr = restart();
    QCOMPARE(mgr->installLanguages(), expected);
    for (const QString& code : expected)
        QVERIFY(mgr->isLanguageInstalled(code));
    // No row expects "DE", so this holds for the whole table: a lookup in the wrong case must not
    // find "de", and the file DE.RCC must not count either.
    QVERIFY(!mgr->isLanguageInstalled(QStringLiteral("DE")));
    // Finding languages does not select one; the current language stays empty until a switch.
    QCOMPARE(mgr->currentLanguage(), QString());
}

void TestUxResourceMgrLanguage::filterUnallowedLanguages_data()
{
    QTest::addColumn<QString>("filterParam");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QStringList>("expected");

    const QStringList all = { "de", "en", "fr", "ja" };
    QTest::newRow("filter off") << "0"
                                << "de" << all;
    // A value that does not parse as a number counts as 0, so the filter stays off and "de" alone
    // does not narrow the list.
    QTest::newRow("not a number") << "yes"
                                  << "de" << all;
    // With the filter on, an empty list means no restriction, not that every language is
    // forbidden.
    QTest::newRow("empty allowed list") << "1"
                                        << "" << all;
    // The allowed codes are separated by colons, and the empty entry between two colons does no
    // harm. The result keeps the order of the installed list (de, en, ja), not that of the allowed
    // one, and fr drops out.
    QTest::newRow("narrowed") << "1"
                              << "ja:de::en" << QStringList({ "de", "en", "ja" });
    // "DE" does not match the installed "de", so fr is the only one left.
    QTest::newRow("case-sensitive") << "1"
                                    << "DE:fr" << QStringList({ "fr" });
}

void TestUxResourceMgrLanguage::filterUnallowedLanguages()
{
    QFETCH(QString, filterParam);
    QFETCH(QString, allowed);
    QFETCH(QStringList, expected);

    for (const char* folder : { "de", "en", "fr", "ja" })
        QVERIFY(QDir().mkpath(m_languageDir + QLatin1Char('/') + QLatin1String(folder)));
    // The filter needs two settings from two documents: the allowed codes from the product
    // information and the on/off parameter from the extended one. Both are parsed before the
    // manager restarts.
    UxProductInfo* product = UxProductInfo::instance();
    QVERIFY(product->parseProductInfoContent(
        QStringLiteral("<Root><Company><AllowedLanguages>%1</AllowedLanguages></Company></Root>")
            .arg(allowed)));
    QVERIFY(product->parseProductExtendInfoContent(
        QStringLiteral("<Root><Param name=\"isFilterProductResources\" value=\"%1\"/></Root>")
            .arg(filterParam)));

    UxResourceMgr* mgr = restart();
    // Narrows the manager's own list, which installLanguages() then returns.
    mgr->filterUnallowedLanguages();
    QCOMPARE(mgr->installLanguages(), expected);
}

void TestUxResourceMgrLanguage::preferedLanguage_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("localeType");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none installed") << QStringList() << "en"
                                    << "";
    // A single installed language wins even though the locale type asks for another.
    QTest::newRow("only one") << QStringList({ "fr" }) << "en"
                              << "fr";
    QTest::newRow("locale type installed") << QStringList({ "de", "en" }) << "en"
                                           << "en";
    // fr is not installed, so the choice falls to de, the first installed language by name, and
    // not to en.
    QTest::newRow("locale type missing") << QStringList({ "de", "en" }) << "fr"
                                         << "de";
    // The empty cell makes the test leave out the LocaleType element. The answer en, although de
    // sorts first, tells the default locale type apart from the fallback to the first language.
    QTest::newRow("default locale type") << QStringList({ "de", "en", "ja" }) << ""
                                         << "en";
}

void TestUxResourceMgrLanguage::preferedLanguage()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, localeType);
    QFETCH(QString, expected);

    for (const QString& code : installed)
        QVERIFY(QDir().mkpath(m_languageDir + QLatin1Char('/') + code));
    const QString product = localeType.isEmpty()
        ? QStringLiteral("<Root><Product/></Root>")
        : QStringLiteral("<Root><Product><LocaleType>%1</LocaleType></Product></Root>").arg(localeType);
    QVERIFY(UxProductInfo::instance()->parseProductInfoContent(product));
    QCOMPARE(restart()->preferedLanguage(), expected);
}

void TestUxResourceMgrLanguage::shippedPackagesSwitch_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("unspecified");
    QTest::addColumn<QString>("defaultSkin");

    QTest::newRow("de") << "de"
                        << "Deutsch"
                        << "Nicht angegeben"
                        << "Standard";
    QTest::newRow("fr") << "fr"
                        << "Allemand"
                        << "Non spécifiée"
                        << "Par défaut";
    QTest::newRow("ja") << "ja"
                        << "ドイツ語"
                        << "指定なし"
                        << "標準";
    // The expected name equals the source text here, so it would also appear with no translator at
    // all. The check made before the switch, while French is active, shows that there was a
    // translation to replace.
    QTest::newRow("en") << "en"
                        << "German"
                        << "Not Specified"
                        << "Default";
}

void TestUxResourceMgrLanguage::shippedPackagesSwitch()
{
    QFETCH(QString, code);
    QFETCH(QString, german);
    QFETCH(QString, unspecified);
    QFETCH(QString, defaultSkin);

    for (const char* lang : { "en", "de", "fr", "ja" })
        QVERIFY(copyFile(builtLanguage(QLatin1String(lang)),
            m_languageDir + QLatin1Char('/') + QLatin1String(lang) + QStringLiteral(".rcc")));
    UxResourceMgr* mgr = restart();
    // Sorted on a copy, so that the comparison does not rest on the order in which the manager
    // lists packages.
    QStringList installed = mgr->installLanguages();
    installed.sort();
    QCOMPARE(installed, QStringList({ "de", "en", "fr", "ja" }));

    // Start from another language, so the switch has translators to replace.
    const QString other = code == QLatin1String("fr") ? QStringLiteral("ja") : QStringLiteral("fr");
    mgr->setCurrentLanguage(other);
    // Proves that the first switch took effect. For the row de, French gives "Allemand", which
    // differs from "Deutsch".
    QVERIFY(languageName("German") != german);

    // Created after the first switch, so it counts only the one under test.
    QSignalSpy changed(mgr, &UxResourceMgr::languageChanged);
    mgr->setCurrentLanguage(code);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), code);
    QCOMPARE(mgr->currentLanguage(), code);
    // The same value read through the meta-object, by the property's name.
    QCOMPARE(mgr->property("currentLanguage").toString(), code);

    QCOMPARE(languageName("German"), german);
    QCOMPARE(UxResourceMgr::translateLanguage("German"), german);
    // The two-letter code and both three-letter codes lead to the same record, and its name passes
    // through the active translators.
    QCOMPARE(UxResourceMgr::longLanguage("de"), german);
    QCOMPARE(UxResourceMgr::longLanguage("ger"), german);
    QCOMPARE(UxResourceMgr::longLanguage("deu"), german);
    // Blanks find the table's first record, "Not Specified", and that name is translated too.
    QCOMPARE(UxResourceMgr::longLanguage("  "), unspecified);
    QCOMPARE(mgr->nativeSkinName(QStringLiteral("default")), defaultSkin);
    QVERIFY(!mgr->nativeSkinName(QStringLiteral("silver")).isEmpty());
}

void TestUxResourceMgrLanguage::everyTranslationFileIsInstalled()
{
    // xx is a made-up language whose translations differ visibly from their source texts; de is
    // there to have something to switch to.
    QVERIFY(copyFile(fixture(QStringLiteral("xx.rcc")), m_languageDir + QStringLiteral("/xx.rcc")));
    QVERIFY(copyFile(builtLanguage(QStringLiteral("de")), m_languageDir + QStringLiteral("/de.rcc")));
    UxResourceMgr* mgr = restart();

    // Both files of the package: one per library.
    mgr->setCurrentLanguage(QStringLiteral("xx"));
    QCOMPARE(QCoreApplication::translate("FixtureOne", "Open"), QStringLiteral("One:Open"));
    QCOMPARE(QCoreApplication::translate("FixtureTwo", "Close"), QStringLiteral("Two:Close"));
    // The package is mounted at :/language, so its files are visible under that path for as long
    // as it is registered.
    QVERIFY(QFile::exists(QStringLiteral(":/language/framework_xx.qm")));

    // Switching away removes both and unregisters the package.
    mgr->setCurrentLanguage(QStringLiteral("de"));
    // The German package has no such context, so the source text returns as soon as the translator
    // of xx is gone. A translator left behind would still answer "One:Open".
    QCOMPARE(QCoreApplication::translate("FixtureOne", "Open"), QStringLiteral("Open"));
    QCOMPARE(QCoreApplication::translate("FixtureTwo", "Close"), QStringLiteral("Close"));
    QVERIFY(!QFile::exists(QStringLiteral(":/language/framework_xx.qm")));
    QVERIFY(QFile::exists(QStringLiteral(":/language/framework_de.qm")));
    QCOMPARE(languageName("German"), QStringLiteral("Deutsch"));
}

void TestUxResourceMgrLanguage::qtsOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("copy");
    // The expected texts are those of Qt's own catalogues, down to the ampersand that marks the
    // shortcut key. English has no row because each row ends by switching to it.
    QTest::newRow("de") << "de" << QString::fromUtf8("Suchen in:") << "&Kopieren";
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Voir dans :") << "Cop&ier";
    QTest::newRow("ja") << "ja" << QString::fromUtf8("アドレス:") << QString::fromUtf8("コピー(&C)");
}

void TestUxResourceMgrLanguage::qtsOwnTextsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, lookIn);
    QFETCH(QString, copy);
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // Checked for each row's language, so a missing catalogue skips that row and the others still
    // run.
    if (!QFile::exists(qtFolder + QStringLiteral("/qtbase_") + code + QStringLiteral(".qm")))
        QSKIP("Qt's catalogues are not installed (package qttranslations5-l10n)");
    for (const char* lang : { "en", "de", "fr", "ja" })
        QVERIFY(copyFile(builtLanguage(QLatin1String(lang)),
            m_languageDir + QLatin1Char('/') + QLatin1String(lang) + QStringLiteral(".rcc")));
    UxResourceMgr* mgr = restart();

    // The file dialog's labels and a text field's context menu.
    mgr->setCurrentLanguage(code);
    // The context is the name of the Qt class that owns the text. Only the lookup is tested, so no
    // dialog or widget is created.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), copy);
    // The product's own texts still come from its own files.
    QVERIFY(languageName("German") != QStringLiteral("German"));

    // Back to English, Qt's texts are English again.
    mgr->setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Copy"));
}

void TestUxResourceMgrLanguage::folderLanguage()
{
    const QString folder = m_languageDir + QStringLiteral("/xx");
    // The file is renamed on purpose: in a language folder the part before _xx.qm is free.
    QVERIFY(copyFile(fixture(QStringLiteral("xx/framework_xx.qm")), folder + QStringLiteral("/one_xx.qm")));
    // Wrong case and another language's file are not this language's.
    QVERIFY(copyFile(fixture(QStringLiteral("xx/vantor_xx.qm")), folder + QStringLiteral("/two_xx.QM")));
    QVERIFY(copyFile(fixture(QStringLiteral("xx/vantor_xx.qm")), folder + QStringLiteral("/two_yy.qm")));
    // This folder stays empty, because two_yy.qm above went into the folder of xx.
    QVERIFY(QDir().mkpath(m_languageDir + QStringLiteral("/yy")));

    UxResourceMgr* mgr = restart();
    QSignalSpy changed(mgr, &UxResourceMgr::languageChanged);
    mgr->setCurrentLanguage(QStringLiteral("xx"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(QCoreApplication::translate("FixtureOne", "Open"), QStringLiteral("One:Open"));
    // The untranslated text shows that neither of the two_ files was loaded.
    QCOMPARE(QCoreApplication::translate("FixtureTwo", "Close"), QStringLiteral("Close"));

    // A language folder without translation files still switches.
    mgr->setCurrentLanguage(QStringLiteral("yy"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(mgr->currentLanguage(), QStringLiteral("yy"));
    // yy brings no translator of its own, yet the one of xx must still be removed.
    QCOMPARE(QCoreApplication::translate("FixtureOne", "Open"), QStringLiteral("Open"));
}

void TestUxResourceMgrLanguage::unknownOrVanishedLanguageChangesNothing()
{
    QVERIFY(copyFile(builtLanguage(QStringLiteral("de")), m_languageDir + QStringLiteral("/de.rcc")));
    QVERIFY(copyFile(builtLanguage(QStringLiteral("fr")), m_languageDir + QStringLiteral("/fr.rcc")));
    UxResourceMgr* mgr = restart();
    mgr->setCurrentLanguage(QStringLiteral("de"));
    // The switch to de is already done, so any signal counted from here on comes from a request
    // that should have been ignored.
    QSignalSpy changed(mgr, &UxResourceMgr::languageChanged);

    // Three codes that are not in the installed list: one never installed, one in the wrong case
    // and one empty.
    mgr->setCurrentLanguage(QStringLiteral("ja"));
    mgr->setCurrentLanguage(QStringLiteral("DE"));
    mgr->setCurrentLanguage(QString());
    // fr was found at the restart and is still listed, so this switch can fail only when the
    // package is opened.
    QVERIFY(QFile::remove(m_languageDir + QStringLiteral("/fr.rcc")));
    mgr->setCurrentLanguage(QStringLiteral("fr"));

    QCOMPARE(changed.count(), 0);
    QCOMPARE(mgr->currentLanguage(), QStringLiteral("de"));
    // A switch that dropped the German translators first and then failed on fr would give "German"
    // here.
    QCOMPARE(languageName("German"), QStringLiteral("Deutsch"));
}

void TestUxResourceMgrLanguage::codeFromLangId_data()
{
    QTest::addColumn<int>("langId");
    QTest::addColumn<QString>("code");

    // A Windows language ID holds the primary language in its low 10 bits and the sublanguage
    // above them: 0x0409 is primary 0x09 with sublanguage 1, 0x0809 the same primary with
    // sublanguage 2. Both give en.
    QTest::newRow("English (US)") << 0x0409 << "en";
    QTest::newRow("English (UK)") << 0x0809 << "en";
    // Chinese is the case where the sublanguage matters: sublanguage 2 gives zh_CN, while the
    // other four rows, Singapore included, give zh_TW.
    QTest::newRow("Chinese (PRC)") << 0x0804 << "zh_CN";
    QTest::newRow("Chinese (Taiwan)") << 0x0404 << "zh_TW";
    QTest::newRow("Chinese (Hong Kong)") << 0x0C04 << "zh_TW";
    QTest::newRow("Chinese (Singapore)") << 0x1004 << "zh_TW";
    QTest::newRow("Chinese (Macao)") << 0x1404 << "zh_TW";
    QTest::newRow("German") << 0x0407 << "de";
    QTest::newRow("German (Switzerland)") << 0x0807 << "de";
    QTest::newRow("French (Canada)") << 0x0C0C << "fr";
    QTest::newRow("Japanese") << 0x0411 << "ja";
    QTest::newRow("Arabic (Egypt)") << 0x0C01 << "ar";
    QTest::newRow("Spanish (modern)") << 0x0C0A << "es";
    // Serbian and Bosnian share the primary language 0x1A with Croatian, hence hr for both.
    QTest::newRow("Serbian (Latin)") << 0x081A << "hr";
    QTest::newRow("Bosnian") << 0x141A << "hr";
    QTest::newRow("Norwegian (Nynorsk)") << 0x0814 << "no";
    QTest::newRow("Romansh") << 0x0417 << "rm";
    QTest::newRow("Turkish") << 0x041F << "tr";
    QTest::newRow("Tibetan") << 0x0451 << "bo";
    // Primary languages without an entry fall back to en, as do the neutral ID and 0xFFFF below.
    QTest::newRow("Vietnamese") << 0x042A << "en";
    QTest::newRow("neutral") << 0x0000 << "en";
    QTest::newRow("all bits") << 0xFFFF << "en";
    // The primary language here is 0x111. A mask of only 8 bits would leave 0x11, which is
    // Japanese, and return ja.
    QTest::newRow("primary beyond 8 bits") << 0x0111 << "en";
}

void TestUxResourceMgrLanguage::codeFromLangId()
{
    // Fetched as int because the column has to match the type of the literals in the rows; each of
    // them fits into 16 bits.
    QFETCH(int, langId);
    QFETCH(QString, code);
    QCOMPARE(UxLanguageTables::codeFromLangId(static_cast<quint16>(langId)), code);
}

void TestUxResourceMgrLanguage::langIdFromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");

    QTest::newRow("C") << "C"
                       << "en";
    QTest::newRow("en_US") << "en_US"
                           << "en";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "zh_CN";
    // The country decides, not the script: Singapore gives zh_TW, in line with its ID in the table
    // above.
    QTest::newRow("zh_SG") << "zh_SG"
                           << "zh_TW";
    QTest::newRow("zh_HK") << "zh_HK"
                           << "zh_TW";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "zh_TW";
    // No country is given; QLocale fills in China for simplified script, which leads to zh_CN.
    QTest::newRow("zh_Hans") << "zh_Hans"
                             << "zh_CN";
    QTest::newRow("de_AT") << "de_AT"
                           << "de";
    QTest::newRow("fr_BE") << "fr_BE"
                           << "fr";
    QTest::newRow("ja_JP") << "ja_JP"
                           << "ja";
    QTest::newRow("nb_NO") << "nb_NO"
                           << "no";
    QTest::newRow("nn_NO") << "nn_NO"
                           << "no";
    QTest::newRow("sr_RS") << "sr_RS"
                           << "hr";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt";
    QTest::newRow("bo_CN") << "bo_CN"
                           << "bo";
    QTest::newRow("vi_VN") << "vi_VN"
                           << "en";
}

void TestUxResourceMgrLanguage::langIdFromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    // Runs both conversions in a row, from locale to ID to code, so the rows need to state only
    // the final code.
    QCOMPARE(UxLanguageTables::codeFromLangId(UxLanguageTables::langIdFromLocale(QLocale(locale))), code);
}

void TestUxResourceMgrLanguage::nativeLanguageName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("de") << "de"
                        << "Deutsch";
    QTest::newRow("zh_CN") << "zh_CN" << QString::fromUtf8("简体中文");
    // Hong Kong has a name of its own here, although its language ID leads to zh_TW.
    QTest::newRow("zh_HK") << "zh_HK" << QString::fromUtf8("繁體中文(HK)");
    QTest::newRow("ja") << "ja" << QString::fromUtf8("日本語");
    QTest::newRow("ru") << "ru" << QString::fromUtf8("русский язык");
    QTest::newRow("bo") << "bo" << QString::fromUtf8("བོད་ཡིག");
    // The table of native names is matched by case, so "DE" misses it and gets the language's
    // English name instead of "Deutsch".
    QTest::newRow("case-sensitive") << "DE"
                                    << "German";
    QTest::newRow("outside the table") << "vi"
                                       << "Vietnamese";
    // The fallback names the language alone and drops the country.
    QTest::newRow("outside the table, with country") << "pt_BR"
                                                     << "Portuguese";
}

void TestUxResourceMgrLanguage::nativeLanguageName()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    // The language folder is empty, so the names do not depend on what is installed.
    QCOMPARE(restart()->nativeLanguageName(code), name);
}

void TestUxResourceMgrLanguage::longLanguage_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("name");

    // No translator installed: the English names as stored.
    QTest::newRow("two letters") << QByteArray("de") << "German";
    QTest::newRow("bibliographic") << QByteArray("ger") << "German";
    QTest::newRow("terminology") << QByteArray("deu") << "German";
    QTest::newRow("chinese") << QByteArray("zho") << "Chinese";
    QTest::newRow("first record") << QByteArray("   ") << "Not Specified";
    QTest::newRow("tibetan") << QByteArray("bo") << "Tibetan Standard";
    QTest::newRow("bokmal as stored") << QByteArray("nob") << "Norwegian Bokma";
    QTest::newRow("non-ASCII name") << QByteArray("vo") << QString::fromUtf8("Volapük");
    QTest::newRow("last record") << QByteArray("zul") << "Zulu";
    // A code that is not found comes back unchanged, as in the rows that follow.
    QTest::newRow("case-sensitive") << QByteArray("DE") << "DE";
    QTest::newRow("unknown") << QByteArray("qqq") << "qqq";
    // The whole code has to match: "deut" must not be cut to "deu", nor may "d" below pass for
    // "de".
    QTest::newRow("four letters") << QByteArray("deut") << "deut";
    QTest::newRow("one letter") << QByteArray("d") << "d";
    // An empty code yields an empty name, unlike blanks, which find the first record.
    QTest::newRow("empty") << QByteArray("") << "";
}

void TestUxResourceMgrLanguage::longLanguage()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, name);
    // A static call that needs no manager. The stored English names appear because cleanup() has
    // deleted the translators of earlier tests.
    QCOMPARE(UxResourceMgr::longLanguage(code.constData()), name);
}

// Translators and translate() need an application object, but a QCoreApplication is enough, so the
// test runs without a display.
QTEST_GUILESS_MAIN(TestUxResourceMgrLanguage)
#include "tst_uxresourcemgr_language.moc"
