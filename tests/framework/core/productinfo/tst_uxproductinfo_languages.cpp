/*
 * Builds small installations out of language and skin folders and checks what UxProductInfo and
 * UxResourceMgr answer for them. A test calls install() first, which creates the sandbox, the
 * folders and then the resource manager; it parses a product or parameter text, selects a language
 * or skin where needed, and compares the answers. The table-driven tests repeat this for each row,
 * and cleanup() then removes the sandbox. The last test also adds a skin package, for which it
 * restarts the resource manager.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

// What the description answers once languages and skins are installed and
// one of them is current. The user's system language is German here.
class TestUxProductInfoLanguages : public QObject
{
    Q_OBJECT

private slots:
    // There is no init() here, because each test needs other folders and creates its sandbox
    // through install().
    void cleanup();
    void perLanguageRecords_data();
    void perLanguageRecords();
    void parametersFollowTheLanguage_data();
    void parametersFollowTheLanguage();
    void aboutPictureOfTheLanguage();
    void defaultSkin_data();
    void defaultSkin();
    void defaultLanguage_data();
    void defaultLanguage();
    void pictures_ofTheAppliedSkin();

private:
    // A fresh installation with the given language and skin folders.
    UxResourceMgr* install(const QStringList& languages, const QStringList& skins = {});

    // Reads through m_sandbox, so it may only be used between install() and cleanup().
    QString appDir() const { return m_sandbox->appDir(); }

    // Empty until install() has run and again after cleanup().
    std::unique_ptr<VtSandbox> m_sandbox;
};

namespace {
// Creates an empty file, enough for tests that compare paths and never read the picture. An
// existing file would be emptied.
void touch(const QString& path)
{
    // Opening a file for writing does not create its folders, so they have to be made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

const QString kProduct = QStringLiteral(
    "<Info><Product><Name>Native</Name><Description>Native text</Description><LocaleType>en</LocaleType>"
    "<Language lang=\"en\"><Name>English name</Name><Description>English text</Description>"
    "<HomePage>https://en.invalid/</HomePage><ProductUrl>https://en.invalid/p</ProductUrl>"
    "<SupportUrl>https://en.invalid/s</SupportUrl><OnlineManual "
    "enable=\"1\">https://en.invalid/m</OnlineManual></Language>"
    "<Language lang=\"de\"><Name>Deutscher Name</Name><Description>Deutscher Text</Description>"
    "<HomePage>https://de.invalid/</HomePage><ProductUrl></ProductUrl>"
    "<SupportUrl>https://de.invalid/s</SupportUrl><OnlineManual "
    "enable=\"1\">https://de.invalid/m</OnlineManual></Language>"
    "</Product></Info>");
} // namespace

// Returns the resource manager of the new installation. Pointers obtained before the call belong
// to the earlier one and should not be used further.
UxResourceMgr* TestUxProductInfoLanguages::install(const QStringList& languages, const QStringList& skins)
{
    // Destroys the old sandbox before the new one is built. With the assignment alone, the new one
    // would be constructed while the old one still existed.
    m_sandbox.reset();
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    // An empty folder named after the code is enough for a language to count as installed here;
    // the same goes for the skins below.
    for (const QString& code : languages)
        QDir().mkpath(appDir() + "/language/" + code);
    for (const QString& skin : skins)
        QDir().mkpath(appDir() + "/skin/" + skin);
    // Fetched last, when the folders are already in place.
    return UxResourceMgr::instance();
}

void TestUxProductInfoLanguages::cleanup() { m_sandbox.reset(); }

// The three languages stand for three cases: "en" has a full record, "de" one with an empty
// product page, and "fr" is installed but has no record at all.
void TestUxProductInfoLanguages::perLanguageRecords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");

    // The "de" record has no product page: complete enough for its name,
    // description and manual, not for the home and support pages.
    QTest::newRow("de name") << "de"
                             << "productName"
                             << "Deutscher Name";
    QTest::newRow("de description") << "de"
                                    << "description"
                                    << "Deutscher Text";
    // The "de" record does contain a ProductUrl element, but it is empty, and that counts the same
    // as having none.
    QTest::newRow("de product page from en") << "de"
                                             << "productUrl"
                                             << "https://en.invalid/p";
    // The German home page is filled in and still not used, because the record lacks a product
    // page.
    QTest::newRow("de home page from en") << "de"
                                          << "homePage"
                                          << "https://en.invalid/";
    QTest::newRow("de support page from en") << "de"
                                             << "supportUrl"
                                             << "https://en.invalid/s";
    // The manual does not depend on the product page, so the German address is used.
    QTest::newRow("de manual") << "de"
                               << "manualUrl"
                               << "https://de.invalid/m";
    // Without a record the name comes from the product's native name and not from "en", although
    // "en" is the locale type. The product page below does come from "en".
    QTest::newRow("fr name: native") << "fr"
                                     << "productName"
                                     << "Native";
    QTest::newRow("fr description: native") << "fr"
                                            << "description"
                                            << "Native text";
    QTest::newRow("fr product page from en") << "fr"
                                             << "productUrl"
                                             << "https://en.invalid/p";
    // The "en" record has enable 1, but the flag is not taken over from the fallback language.
    QTest::newRow("fr no online manual") << "fr"
                                         << "isOnlineManual"
                                         << "false";
    QTest::newRow("en home page") << "en"
                                  << "homePage"
                                  << "https://en.invalid/";
    QTest::newRow("en online manual") << "en"
                                      << "isOnlineManual"
                                      << "true";
}

void TestUxProductInfoLanguages::perLanguageRecords()
{
    QFETCH(QString, language);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    UxResourceMgr* resources = install({ "de", "en", "fr" });
    UxProductInfo* info = UxProductInfo::instance();
    QVERIFY(info->parseProductInfoContent(kProduct));
    resources->setCurrentLanguage(language);
    // Makes sure the switch took effect. Otherwise a row could fail, or even pass, with the answer
    // of another language.
    QCOMPARE(resources->currentLanguage(), language);

    // Stays empty for a getter name not listed below, so a row with a new getter also needs a
    // branch here.
    QString result;
    if (getter == "productName")
        result = info->productName();
    else if (getter == "description")
        result = info->description();
    else if (getter == "productUrl")
        result = info->productUrl();
    else if (getter == "homePage")
        result = info->homePage();
    else if (getter == "supportUrl")
        result = info->supportUrl();
    else if (getter == "manualUrl")
        result = info->manualUrl();
    else if (getter == "isOnlineManual")
        result = info->isOnlineManual() ? "true" : "false";
    QCOMPARE(result, expected);
}

// "de" has a list with "x" and an empty "e", "en" has a list with only "y", and "fr" has no list.
// Together with the global values they cover each way the lookup can end.
void TestUxProductInfoLanguages::parametersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language"); // "" : none set yet
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("before any language: global") << ""
                                                 << "x"
                                                 << "global";
    QTest::newRow("language value wins") << "de"
                                         << "x"
                                         << "deutsch";
    // The global value of "e" is "set", but the empty German value is found first and is the
    // answer.
    QTest::newRow("empty language value wins") << "de"
                                               << "e"
                                               << "";
    QTest::newRow("language without a list") << "fr"
                                             << "x"
                                             << "global";
    // Having a list is not enough: "en" defines only "y", so the search for "x" goes on to the
    // global parameters.
    QTest::newRow("list lacking the name") << "en"
                                           << "x"
                                           << "global";
    QTest::newRow("defined nowhere") << "de"
                                     << "none"
                                     << "";
}

void TestUxProductInfoLanguages::parametersFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    UxResourceMgr* resources = install({ "de", "en", "fr" });
    QVERIFY(UxProductInfo::instance()->parseProductExtendInfoContent(QStringLiteral(
        "<p><Param name=\"x\" value=\"global\"/><Param name=\"e\" value=\"set\"/>"
        "<Language lang=\"de\"><Param name=\"x\" value=\"deutsch\"/><Param name=\"e\" value=\"\"/></Language>"
        "<Language lang=\"en\"><Param name=\"y\" value=\"1\"/></Language></p>")));
    // The language is chosen after the parse, so the lookup has to follow the language current at
    // the time of the question. An empty code means that none is set at all.
    if (!language.isEmpty())
        resources->setCurrentLanguage(language);
    QCOMPARE(UxProductInfo::instance()->extendParam(name), expected);
}

void TestUxProductInfoLanguages::aboutPictureOfTheLanguage()
{
    UxResourceMgr* resources = install({ "de", "fr" });
    touch(appDir() + "/product/about.png");
    touch(appDir() + "/product/about_de.png");
    // Made absolute in the same way as the expected result, so that only the file name can make a
    // difference.
    const QString root = QDir(appDir()).absolutePath() + "/product";
    resources->setCurrentLanguage(QStringLiteral("de"));
    // The picture with the language code in its name goes before the general one.
    QCOMPARE(resources->aboutImagePath(), root + "/about_de.png");
    resources->setCurrentLanguage(QStringLiteral("fr"));
    // There is no about_fr.png, so the general picture is used. The answer changes with the
    // language alone, without a restart.
    QCOMPARE(resources->aboutImagePath(), root + "/about.png");
}

void TestUxProductInfoLanguages::defaultSkin_data()
{
    QTest::addColumn<QStringList>("skins");
    QTest::addColumn<QString>("company"); // children of Company
    QTest::addColumn<QString>("expected");
    // "silver" is listed first and "blue" is still the answer, so the fallback is a preferred skin
    // and not simply the first in the list.
    QTest::newRow("no DefaultSkin, no skin en: preferred") << QStringList { "silver", "blue" } << ""
                                                           << "blue";
    // When the text has no DefaultSkin, an installed skin named "en" is chosen even before "blue".
    QTest::newRow("no DefaultSkin, skin en installed") << QStringList { "blue", "en" } << ""
                                                       << "en";
    QTest::newRow("installed default")
        << QStringList { "blue", "silver" } << "<DefaultSkin>silver</DefaultSkin>"
        << "silver";
    QTest::newRow("default not installed") << QStringList { "blue" } << "<DefaultSkin>silver</DefaultSkin>"
                                           << "blue";
    // "Silver" does not match the installed "silver", so it is treated like a skin that is not
    // installed and "blue" is used.
    QTest::newRow("names are case-sensitive")
        << QStringList { "blue", "silver" } << "<DefaultSkin>Silver</DefaultSkin>"
        << "blue";
    // A default that is not installed is never returned just because the text names it; with no
    // skins the answer is empty.
    QTest::newRow("no skins at all") << QStringList {} << "<DefaultSkin>silver</DefaultSkin>"
                                     << "";
}

void TestUxProductInfoLanguages::defaultSkin()
{
    QFETCH(QStringList, skins);
    QFETCH(QString, company);
    QFETCH(QString, expected);
    install({}, skins);
    // For an empty "company" the element is still there but has no children, which makes the rows
    // without a DefaultSkin.
    QVERIFY(UxProductInfo::instance()->parseProductInfoContent("<i><Company>" + company + "</Company></i>"));
    QCOMPARE(UxProductInfo::instance()->defaultSkin(), expected);
}

// Four candidates are tried in order: the system language, the company's default, the locale type
// and the first installed language. Each row removes one more of them, and one that is not
// installed is skipped.
void TestUxProductInfoLanguages::defaultLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("product"); // children of the root
    QTest::addColumn<QString>("expected");
    QTest::newRow("system language installed")
        << QStringList { "de", "en" } << "<Company><DefaultLanguage>en</DefaultLanguage></Company>"
        << "de";
    QTest::newRow("company's default next")
        << QStringList { "en", "fr" } << "<Company><DefaultLanguage>fr</DefaultLanguage></Company>"
        << "fr";
    // Neither "de" nor "ja" is installed. The text has no LocaleType either, so its default "en"
    // decides.
    QTest::newRow("then the locale type")
        << QStringList { "en", "fr" } << "<Company><DefaultLanguage>ja</DefaultLanguage></Company>"
        << "en";
    // Neither the system language nor "en" is installed, which leaves the first of "fr" and "ja".
    QTest::newRow("then the first installed")
        << QStringList { "fr", "ja" } << "<Product><LocaleType>en</LocaleType></Product>"
        << "fr";
    QTest::newRow("nothing installed")
        << QStringList {} << "<Company><DefaultLanguage>en</DefaultLanguage></Company>"
        << "";
}

void TestUxProductInfoLanguages::defaultLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, product);
    QFETCH(QString, expected);
    install(languages);
    QCOMPARE(UxProductInfo::instance()->parseProductInfoContent("<i>" + product + "</i>"), true);
    QCOMPARE(UxProductInfo::instance()->defaultLanguage(), expected);
}

void TestUxProductInfoLanguages::pictures_ofTheAppliedSkin()
{
    // A package skin brings its pictures inside the package, a folder skin
    // in its folder; either one hides the product's own pictures.
    UxResourceMgr* resources = install({}, { "blue" });
    // The skin gets a large icon but no about picture, so the checks below see both an answer from
    // the skin and one from the product folder.
    touch(appDir() + "/skin/blue/Framework/appLarge.png");
    touch(appDir() + "/skin/blue/skin.css");
    // A real package is needed here, since its pictures are looked up inside it. It is copied from
    // the folder that VT_APP_DIR names, and the test stops here if that fails.
    QVERIFY(QFile::copy(
        qEnvironmentVariable("VT_APP_DIR") + "/skin/default.rcc", appDir() + "/skin/default.rcc"));
    // The package was added after install() had fetched the manager, so it is restarted, and the
    // returned pointer replaces the earlier one.
    resources = m_sandbox->restartResources();
    touch(appDir() + "/product/about.png");
    const QString app = QDir(appDir()).absolutePath();

    resources->setCurrentSkin(QStringLiteral("blue"));
    QCOMPARE(resources->currentSkin(), QStringLiteral("blue"));
    QCOMPARE(UxResourceMgr::applicationLargeIconPath(), app + "/skin/blue/Framework/appLarge.png");
    // "blue" has no about picture of its own, so the one in the product folder is used.
    QCOMPARE(resources->aboutImagePath(), app + "/product/about.png");

    resources->setCurrentSkin(QStringLiteral("default"));
    // The leading ":/" marks a path in Qt's resource system, inside the loaded package. The
    // product's about.png still exists but is now hidden by the package's.
    QCOMPARE(resources->aboutImagePath(), QStringLiteral(":/skin/default/Framework/about.png"));
    // QFile also resolves resource paths, so this proves that the package is really registered and
    // the path is not merely well composed.
    QVERIFY(QFile::exists(resources->aboutImagePath()));
    QCOMPARE(resources->previewInitPictruePath(), QStringLiteral(":/skin/default/Framework/initpreview.png"));
}

// Unlike the guiless variant, this creates an application object with GUI support before the tests
// run.
QTEST_MAIN(TestUxProductInfoLanguages)
#include "tst_uxproductinfo_languages.moc"
