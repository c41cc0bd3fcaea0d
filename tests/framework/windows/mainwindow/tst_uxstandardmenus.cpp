// The standard menus: how they merge into a form's menu bar, the Help entries
// a product description gives, switching skins and languages from the menus,
// and what the address commands hand to the desktop.
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "mainwindowtestkit.h"
#include "uxapplicationdir.h"
#include "uxmainwindow.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "uxmessagebox.h"
#include "vtmodaldriver.h"
#include "vtsandbox.h"
#include "vturlcatcher.h"

using namespace MainWindowTestKit;
// Each test builds a throwaway sandbox with a chosen product description, creates a main window in
// it and checks the menus that result, or the address a command hands over. Data functions fill
// tables and the test of the same name runs once per row; Form is declared as a metatype so that
// it can be a table column. The sandbox comes before the window because the menus are compared
// straight after construction, with no later step to fill them. The resource manager and the
// address catcher are shared between tests, so tests set their own starting skin or language, and
// the catcher is emptied before every row.
Q_DECLARE_METATYPE(MainWindowTestKit::Form)

namespace {

// The product is applied and the settings reset only in a valid sandbox, so callers check
// isValid() before relying on either. They keep the returned pointer in a local declared ahead of
// the window, which makes the window go first when the test ends.
std::unique_ptr<VtSandbox> makeSandbox(bool bSkins, bool bLanguages, const Product& product = Product())
{
    VtSandbox::Options options;
    options.shippedSkins = bSkins;
    options.shippedLanguages = bLanguages;
    options.shippedProduct = false;
    auto sandbox = std::make_unique<VtSandbox>(options);
    if (sandbox->isValid()) {
        product.apply();
        VtSandbox::resetSettings();
    }
    return sandbox;
}

// Entries are found by their data, not their text, so a lookup for "ja" still works after the
// menus have turned German. The first match wins, and the result is null when no entry carries the
// data.
QAction* entryWithData(const QList<QAction*>& entries, const QString& data)
{
    for (QAction* entry : entries) {
        if (entry->data().toString() == data)
            return entry;
    }
    return nullptr;
}

// The codes come back in menu order. Comparing with a list of one therefore proves two things at
// once: the expected entry is marked and no other one is.
QStringList checkedData(const QMenu* submenu)
{
    QStringList list;
    for (const QAction* entry : submenu->actions()) {
        if (entry->isChecked())
            list << entry->data().toString();
    }
    return list;
}

// Titles are compared with their mnemonic, so this works only while the menus are in the language
// of the title given. A test that switches language has to fetch the submenu first and keep the
// pointer.
QMenu* submenuOf(const QMenu* tools, const QString& title)
{
    for (const QAction* action : tools->actions()) {
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    }
    return nullptr;
}

// The complete run of standard Help entries in order, with "-" for a separator. Tests use it whole
// or remove single texts from it, which leaves both separators in place.
const QStringList kHelpTail
    = { QStringLiteral("&User Help"), QStringLiteral("&Online Help"), QStringLiteral("&Support"),
          QStringLiteral("Up&date..."), QStringLiteral("-"), QStringLiteral("&Home Page"),
          QStringLiteral("&Visit Product"), QStringLiteral("-"), QStringLiteral("&About...") };

} // namespace

// Qt Test runs the private slots as tests, apart from the reserved names: initTestCase() and
// cleanupTestCase() run once around them all, and init() runs before each test or table row.
class TestUxStandardMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void menuShapes_data();
    void menuShapes();
    void ownershipAndWiring();
    void helpEntriesByProduct_data();
    void helpEntriesByProduct();
    void skinSwitching();
    void languageSwitching();
    void choosersWithoutEntries();
    void addressCommands_data();
    void addressCommands();
    void manualOfTheWrapper_data();
    void manualOfTheWrapper();

private:
    // Lives as long as the test object, so one installed catcher serves all the tests and its list
    // would grow from row to row without init().
    VtUrlCatcher m_catcher;
};

void TestUxStandardMenus::initTestCase() { m_catcher.install(); }

void TestUxStandardMenus::cleanupTestCase() { m_catcher.uninstall(); }

// Without this, a row that expects exactly one address, or none, would also count what earlier
// rows handed over.
void TestUxStandardMenus::init() { m_catcher.urls.clear(); }

// The bar column holds object names of menus, while the file, tools and help columns hold entry
// texts. Each row describes the form before the standard menus are merged in and the four lists
// expected afterwards.
void TestUxStandardMenus::menuShapes_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<bool>("skins");
    QTest::addColumn<bool>("languages");
    QTest::addColumn<QStringList>("bar");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<QStringList>("help");

    const QStringList standardBar = { "menuFile", "menuTools", "menuHelp" };
    const QStringList exitOnly = { "E&xit" };
    // Brackets mark an entry that opens a submenu. No "-" follows the two choosers here, because a
    // separator is expected only when entries of the form come after them.
    const QStringList bothChoosers = { "[S&kin]", "[&Language]" };

    // Form() has no menus of its own, so File is created with Exit alone and no separator above
    // it.
    QTest::newRow("no file menu") << Form() << true << true << standardBar << exitOnly << bothChoosers
                                  << kHelpTail;

    // The form's entries keep their place, and Exit is added at the end behind a separator: two
    // entries become four.
    Form file;
    file.hasFile = true;
    file.fileEntries = QStringList { "&Open...", "&Close" };
    QTest::newRow("file with entries")
        << file << true << true << standardBar << QStringList { "&Open...", "&Close", "-", "E&xit" }
        << bothChoosers << kHelpTail;

    // A File menu that exists but is empty must end up like a created one, since a separator would
    // have nothing to separate.
    Form emptyFile;
    emptyFile.hasFile = true;
    QTest::newRow("empty file menu") << emptyFile << true << true << standardBar << exitOnly << bothChoosers
                                     << kHelpTail;

    // A found Exit entry is kept (its text is the standard one) and gets no
    // separator.
    Form ownExit;
    ownExit.hasFile = true;
    ownExit.fileEntries = QStringList { "&Open..." };
    ownExit.ownExit = true;
    QTest::newRow("own exit") << ownExit << true << true << standardBar << QStringList { "&Open...", "E&xit" }
                              << bothChoosers << kHelpTail;

    // Tools is still expected in the bar when there is nothing to put in it, so its entry list is
    // empty rather than the menu missing.
    QTest::newRow("no skins or languages")
        << Form() << false << false << standardBar << exitOnly << QStringList() << kHelpTail;
    QTest::newRow("languages only") << Form() << false << true << standardBar << exitOnly
                                    << QStringList { "[&Language]" } << kHelpTail;

    // The form's Tools menu stands first in its bar; the new File menu goes
    // before it.
    Form tools;
    tools.hasTools = true;
    tools.toolEntries = QStringList { "&Options...", "Snapshot &Folder" };
    QTest::newRow("tools with entries")
        << tools << true << true << standardBar << exitOnly
        << QStringList { "[S&kin]", "[&Language]", "-", "&Options...", "Snapshot &Folder" } << kHelpTail;
    // The counterpart of the row above: with no chooser in front, the form's entries must not
    // start with a separator.
    QTest::newRow("tools entries without choosers")
        << tools << false << false << standardBar << exitOnly
        << QStringList { "&Options...", "Snapshot &Folder" } << kHelpTail;

    // Standard Help entries follow the form's own without a separator between them, so one entry
    // of the form gives ten in all.
    Form help;
    help.hasHelp = true;
    help.helpEntries = QStringList { "&Tips" };
    // A Tools menu the form lacks is appended after the form's Help menu.
    QTest::newRow("help with entries")
        << help << true << true << QStringList { "menuFile", "menuHelp", "menuTools" } << exitOnly
        << bothChoosers << QStringList { "&Tips" } + kHelpTail;
}

void TestUxStandardMenus::menuShapes()
{
    QFETCH(Form, form);
    QFETCH(bool, skins);
    QFETCH(bool, languages);
    QFETCH(QStringList, bar);
    QFETCH(QStringList, file);
    QFETCH(QStringList, tools);
    QFETCH(QStringList, help);

    const auto sandbox = makeSandbox(skins, languages);
    QVERIFY2(sandbox->isValid(), qPrintable(sandbox->errorString()));
    TestMainWindow window(form);
    QCOMPARE(menusOf(window.menuBar), bar);
    QCOMPARE(entriesOf(window.menuFile()), file);
    QCOMPARE(entriesOf(window.menuTools()), tools);
    // The Help menu has not been opened at this point, so this row checks which entries exist and
    // their order. Which of them are shown is the subject of helpEntriesByProduct().
    QCOMPARE(entriesOf(window.menuHelp()), help);
    QCOMPARE(window.menuFile()->title(), QStringLiteral("&File"));
    QCOMPARE(window.menuTools()->title(), QStringLiteral("&Tools"));
    QCOMPARE(window.menuHelp()->title(), QStringLiteral("&Help"));

    // The created Exit closes the window on Alt+F4; a found one keeps its own
    // shortcut.
    QAction* exit = window.menuFile()->actions().constLast();
    QCOMPARE(exit->shortcut(), form.ownExit ? QKeySequence() : QKeySequence(QStringLiteral("Alt+F4")));
    // The name tells the two cases apart where the text cannot: both read "E&xit", but only the
    // form's own entry is called "fileExit".
    QCOMPARE(exit->objectName(), form.ownExit ? QStringLiteral("fileExit") : QString());
}

void TestUxStandardMenus::ownershipAndWiring()
{
    const auto sandbox = makeSandbox(true, true);
    QVERIFY(sandbox->isValid());
    Form form;
    // With a Tools menu from the form and none for File or Help, one window shows both kinds of
    // ownership side by side.
    form.hasTools = true;
    auto window = std::make_unique<TestMainWindow>(form);
    QMenu* tools = window->menuTools();
    // The form's menu stays the form's; the created ones belong to the bar.
    QCOMPARE(window->menuFile()->parent(), window->menuBar);
    QCOMPARE(window->menuHelp()->parent(), window->menuBar);
    QMenu* skins = submenuOf(tools, QStringLiteral("S&kin"));
    QMenu* languages = submenuOf(tools, QStringLiteral("&Language"));
    QVERIFY(skins && languages);
    // The choosers are children of the Tools menu even though the form made that menu, so they are
    // destroyed along with it.
    QCOMPARE(skins->parent(), tools);
    QCOMPARE(languages->parent(), tools);
    // The entries belong to the window and not to the menu that lists them, so they live as long
    // as the window does. Separators are left out of this rule.
    for (QAction* entry : skins->actions() + languages->actions() + window->menuHelp()->actions()) {
        if (!entry->isSeparator())
            QCOMPARE(entry->parent(), window.get());
    }
    // An exclusive group unchecks the old entry when another is checked. Skins and languages need
    // a group each, or choosing a language would clear the mark on the skin.
    QActionGroup* group = skins->actions().constFirst()->actionGroup();
    QVERIFY(group && group->isExclusive());
    QCOMPARE(group->parent(), window.get());
    QVERIFY(languages->actions().constFirst()->actionGroup() != group);
    QCOMPARE(entriesOf(skins), QStringList({ "default", "silver" }));
    // A language entry carries the code as its data and shows the language's name in that
    // language, as the resource manager gives it.
    QCOMPARE(entryWithData(languages->actions(), QStringLiteral("de"))->text(),
        UxResourceMgr::instance()->nativeLanguageName(QStringLiteral("de")));
    QVERIFY(entryWithData(languages->actions(), QStringLiteral("ja")));

    // A second call builds nothing more.
    window->appendStandardMenus(window->menuBar);
    // If the second call had built again, an additional entry or separator would turn up in this
    // list.
    QCOMPARE(entriesOf(window->menuFile()), QStringList({ "E&xit" }));

    // Exit closes the window.
    window->show();
    // The window has to be visible first, otherwise the check after the trigger would hold even if
    // Exit did nothing.
    QVERIFY(window->isVisible());
    window->menuFile()->actions().constLast()->trigger();
    QVERIFY(!window->isVisible());
}

// The first row gives every value and each later row takes one away, so a missing entry can be
// traced to a single cause. Hidden entries leave no gap in the order of the others.
void TestUxStandardMenus::helpEntriesByProduct_data()
{
    QTest::addColumn<bool>("autoUpdate");
    QTest::addColumn<QString>("updateUrl");
    QTest::addColumn<QString>("productUrl");
    QTest::addColumn<QString>("manualFile");
    QTest::addColumn<QString>("manualUrl");
    QTest::addColumn<QStringList>("visible");

    // The .invalid domain is reserved and never resolves, so these addresses cannot lead to a real
    // site.
    const QString update = QStringLiteral("https://update.tesmor.invalid/check");
    const QString page = QStringLiteral("https://www.tesmor.invalid/vantor/");
    const QString manual = QStringLiteral("manual/guide.pdf");
    const QString online = QStringLiteral("https://support.tesmor.invalid/manual/");
    QTest::newRow("everything") << true << update << page << manual << online << kHelpTail;
    QStringList noUserHelp = kHelpTail;
    noUserHelp.removeAll(QStringLiteral("&User Help"));
    QTest::newRow("no manual file") << true << update << page << QString() << online << noUserHelp;
    QStringList noOnline = kHelpTail;
    noOnline.removeAll(QStringLiteral("&Online Help"));
    QTest::newRow("no online manual") << true << update << page << manual << QString() << noOnline;
    // Update needs both the flag and an address. The two rows that use this list each remove one
    // of them and expect the same result.
    QStringList noUpdate = kHelpTail;
    noUpdate.removeAll(QStringLiteral("Up&date..."));
    QTest::newRow("no automatic update") << false << update << page << manual << online << noUpdate;
    QTest::newRow("update without address") << true << QString() << page << manual << online << noUpdate;
    QStringList noProduct = kHelpTail;
    noProduct.removeAll(QStringLiteral("&Visit Product"));
    QTest::newRow("no product page") << true << update << QString() << manual << online << noProduct;
}

void TestUxStandardMenus::helpEntriesByProduct()
{
    QFETCH(bool, autoUpdate);
    QFETCH(QString, updateUrl);
    QFETCH(QString, productUrl);
    QFETCH(QString, manualFile);
    QFETCH(QString, manualUrl);
    QFETCH(QStringList, visible);

    Product product;
    product.autoUpdate = autoUpdate;
    product.updateUrl = updateUrl;
    product.productUrl = productUrl;
    product.manualFile = manualFile;
    product.manualUrl = manualUrl;
    const auto sandbox = makeSandbox(true, true, product);
    QVERIFY(sandbox->isValid());
    TestMainWindow window;
    // Visibility is decided each time the menu opens.
    emit window.menuHelp()->aboutToShow();
    // With true as second argument the list is limited to visible entries, so an entry that exists
    // but is hidden counts as absent here.
    QCOMPARE(entriesOf(window.menuHelp(), true), visible);
}

void TestUxStandardMenus::skinSwitching()
{
    const auto sandbox = makeSandbox(true, false);
    QVERIFY(sandbox->isValid());
    UxResourceMgr* resources = UxResourceMgr::instance();
    // Starting from a known skin makes the later choice of "silver" a real change, whatever skin
    // was current before. The spy is created after this call, so it does not count it.
    resources->setCurrentSkin(QStringLiteral("default"));
    TestMainWindow window;
    QMenu* skins = submenuOf(window.menuTools(), QStringLiteral("S&kin"));
    QVERIFY(skins);
    emit skins->aboutToShow();
    QCOMPARE(checkedData(skins), QStringList({ "default" }));

    QSignalSpy changed(resources, &UxResourceMgr::skinChanged);
    entryWithData(skins->actions(), QStringLiteral("silver"))->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(resources->currentSkin(), QStringLiteral("silver"));
    QCOMPARE(checkedData(skins), QStringList({ "silver" }));
    // The argument is the fallback for an unset value. Getting "none" back would mean that the
    // choice was applied but never stored.
    QCOMPARE(UxSettings::instance()->currentSkin(QStringLiteral("none")), QStringLiteral("silver"));
    QVERIFY(qApp->styleSheet().contains(QLatin1String(":/skin/silver/")));

    // Choosing the current skin applies it again.
    entryWithData(skins->actions(), QStringLiteral("silver"))->trigger();
    // The count goes from 1 to 2, unlike for languages, where choosing the current one is ignored.
    // A click on the checked entry of an exclusive group still sends triggered() and leaves the
    // entry checked.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(checkedData(skins), QStringList({ "silver" }));

    // A skin set elsewhere moves the mark; opening the menu puts it right
    // even after someone took it away.
    resources->setCurrentSkin(QStringLiteral("default"));
    QCOMPARE(checkedData(skins), QStringList({ "default" }));
    // Code can uncheck the last checked entry of an exclusive group, which a click cannot. This
    // produces a menu without any mark, to be repaired by the aboutToShow() handling.
    for (QAction* entry : skins->actions())
        entry->setChecked(false);
    emit skins->aboutToShow();
    QCOMPARE(checkedData(skins), QStringList({ "default" }));
}

void TestUxStandardMenus::languageSwitching()
{
    const auto sandbox = makeSandbox(false, true);
    QVERIFY(sandbox->isValid());
    UxResourceMgr* resources = UxResourceMgr::instance();
    resources->setCurrentLanguage(QStringLiteral("en"));
    TestMainWindow window;
    // Fetched while the title is still English; after the switch the same submenu is called
    // "&Sprache" and a search for the old title would find nothing.
    QMenu* languages = submenuOf(window.menuTools(), QStringLiteral("&Language"));
    QVERIFY(languages);
    emit languages->aboutToShow();
    QCOMPARE(checkedData(languages), QStringList({ "en" }));

    QSignalSpy changed(resources, &UxResourceMgr::languageChanged);
    entryWithData(languages->actions(), QStringLiteral("de"))->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(resources->currentLanguage(), QStringLiteral("de"));
    QCOMPARE(checkedData(languages), QStringList({ "de" }));
    QCOMPARE(UxSettings::instance()->currentLanguage(QStringLiteral("none")), QStringLiteral("de"));
    // Qt tells the window of the new translators; its menus follow.
    QTRY_COMPARE(window.menuFile()->title(), QStringLiteral("&Datei"));
    // The wait above is needed because Qt posts the language change to the windows as an event.
    // Once the File title has changed, the other texts are expected to be ready too and are
    // compared without waiting.
    QCOMPARE(window.menuTools()->title(), QStringLiteral("E&xtras"));
    QCOMPARE(languages->title(), QStringLiteral("&Sprache"));
    QCOMPARE(entriesOf(window.menuFile()), QStringList({ "&Beenden" }));
    QCOMPARE(window.menuHelp()->actions().constLast()->text(), QStringLiteral("&Über..."));

    // Choosing the current language again does nothing.
    entryWithData(languages->actions(), QStringLiteral("de"))->trigger();
    // Still the one signal from the first switch to German, so the second click on the same entry
    // emitted nothing.
    QCOMPARE(changed.count(), 0 + 1);

    entryWithData(languages->actions(), QStringLiteral("ja"))->trigger();
    QTRY_COMPARE(window.menuFile()->title(), QStringLiteral("ファイル(&F)"));
    // This change bypasses the menu and must still reach the open window. It also leaves the
    // shared resource manager in English for the tests that follow.
    resources->setCurrentLanguage(QStringLiteral("en"));
    QTRY_COMPARE(window.menuFile()->title(), QStringLiteral("&File"));
}

void TestUxStandardMenus::choosersWithoutEntries()
{
    // Without the submenus a change still marks nothing and is stored.
    const auto sandbox = makeSandbox(false, false);
    QVERIFY(sandbox->isValid());
    TestMainWindow window;
    // The slots are called directly, with names for which this window has no entries. They must
    // cope with the absent submenus and store the value all the same.
    window.on_skinChanged(QStringLiteral("silver"));
    window.on_languageChanged(QStringLiteral("fr"));
    const QSettings store;
    QStringList values;
    // Values are collected without regard to their keys, so the test does not depend on the names
    // the settings are stored under.
    for (const QString& key : store.allKeys())
        values << store.value(key).toString();
    QVERIFY2(values.contains(QStringLiteral("silver")), qPrintable(values.join(QLatin1Char(','))));
    QVERIFY(values.contains(QStringLiteral("fr")));
}

// The slot is called by name and the field says which part of the product receives the value; an
// unknown field becomes a product parameter of that name. Expected is the address handed over, ""
// for nothing at all, "message" for a dialog instead, or "file:APP" followed by a path inside the
// application folder.
void TestUxStandardMenus::addressCommands_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("support https") << "on_support"
                                   << "support"
                                   << "https://support.tesmor.invalid/a?b=1"
                                   << "https://support.tesmor.invalid/a?b=1";
    QTest::newRow("home page http") << "on_homePage"
                                    << "home"
                                    << "http://www.tesmor.invalid/"
                                    << "http://www.tesmor.invalid/";
    // Blanks around the configured address are removed before it is handed over.
    QTest::newRow("home page spaces") << "on_homePage"
                                      << "home"
                                      << "  https://www.tesmor.invalid/x  "
                                      << "https://www.tesmor.invalid/x";
    QTest::newRow("product page") << "on_product"
                                  << "product"
                                  << "https://www.tesmor.invalid/vantor/"
                                  << "https://www.tesmor.invalid/vantor/";
    QTest::newRow("online help") << "on_onlineHelp"
                                 << "online"
                                 << "https://support.tesmor.invalid/manual/"
                                 << "https://support.tesmor.invalid/manual/";
    // A refused address is dropped silently: "" also requires that no dialog appears. The refused
    // rows cover a wrong scheme, no scheme, no host and no text.
    QTest::newRow("local file refused") << "on_product"
                                        << "product"
                                        << "file:///etc/passwd"
                                        << "";
    QTest::newRow("empty refused") << "on_onlineHelp"
                                   << "online"
                                   << ""
                                   << "";
    QTest::newRow("script refused") << "on_homePage"
                                    << "home"
                                    << "javascript:alert(1)"
                                    << "";
    QTest::newRow("ftp refused") << "on_support"
                                 << "support"
                                 << "ftp://files.tesmor.invalid/"
                                 << "";
    // The scheme is an accepted one here, so the refusal comes from the empty host between the
    // second and third slash.
    QTest::newRow("no host refused") << "on_support"
                                     << "support"
                                     << "https:///etc"
                                     << "";
    QTest::newRow("plain path refused") << "on_homePage"
                                        << "home"
                                        << "/usr/bin/xterm"
                                        << "";

    // The product holds a bare address, and the command puts the mailto: scheme in front.
    QTest::newRow("contact") << "on_contactus"
                             << "mail"
                             << "support@tesmor.invalid"
                             << "mailto:support@tesmor.invalid";
    // In a mailto: address a question mark starts header fields, so this value would add an
    // attachment to the message instead of just naming a recipient.
    QTest::newRow("contact with headers refused") << "on_contactus"
                                                  << "mail"
                                                  << "support@tesmor.invalid?attach=/etc/passwd"
                                                  << "";
    QTest::newRow("contact empty") << "on_contactus"
                                   << "mail"
                                   << ""
                                   << "";
    QTest::newRow("contact no address") << "on_contactus"
                                        << "mail"
                                        << "support"
                                        << "";

    QTest::newRow("icon button 2") << "ontbtnIClicked"
                                   << "URL_2"
                                   << "https://shop.tesmor.invalid/"
                                   << "https://shop.tesmor.invalid/";
    QTest::newRow("icon button 2 local file") << "ontbtnIClicked"
                                              << "URL_2"
                                              << "file:///bin/sh"
                                              << "";
    // Button 2 looks up URL_2. Only URL_7 is set here, so there is no address to open even though
    // the product has a valid one for another button.
    QTest::newRow("icon button 2 unset") << "ontbtnIClicked"
                                         << "URL_7"
                                         << "https://shop.tesmor.invalid/"
                                         << "";

    // The manual: the file inside the application folder, else help.CHM.
    QTest::newRow("manual") << "on_manual"
                            << "manual"
                            << "manual/guide.pdf"
                            << "file:APP/manual/guide.pdf";
    QTest::newRow("manual cleaned") << "on_manual"
                                    << "manual"
                                    << "manual/../manual/./guide.pdf"
                                    << "file:APP/manual/guide.pdf";
    // The "manualchm" field sets the same value as "manual" but also makes the test write
    // help.CHM, which is then opened because the configured file does not exist.
    QTest::newRow("manual missing, help file there") << "on_manual"
                                                     << "manualchm"
                                                     << "manual/none.pdf"
                                                     << "file:APP/help.CHM";
    // Nothing to open: the user is told, and nothing is handed over.
    QTest::newRow("manual missing") << "on_manual"
                                    << "manual"
                                    << "manual/none.pdf"
                                    << "message";
    // The test does create this file beside the application folder, so the refusal is due to its
    // place and not to its absence.
    QTest::newRow("manual outside") << "on_manual"
                                    << "manual"
                                    << "../outside.pdf"
                                    << "message";
    // The folder exists because guide.pdf is written into it, so this row shows that an existing
    // path is not enough and it must be a file.
    QTest::newRow("manual is a folder") << "on_manual"
                                        << "manual"
                                        << "manual"
                                        << "message";
}

void TestUxStandardMenus::addressCommands()
{
    QFETCH(QString, slot);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    Product product;
    if (field == QLatin1String("support"))
        product.supportUrl = value;
    else if (field == QLatin1String("home"))
        product.homePage = value;
    else if (field == QLatin1String("product"))
        product.productUrl = value;
    else if (field == QLatin1String("online"))
        product.manualUrl = value;
    else if (field == QLatin1String("mail"))
        product.supportEMail = value;
    else if (field == QLatin1String("manual") || field == QLatin1String("manualchm"))
        product.manualFile = value;
    else
        product.params.insert(field, value);
    const auto sandbox = makeSandbox(false, false, product);
    QVERIFY(sandbox->isValid());
    QVERIFY(sandbox->writeFile(QStringLiteral("manual/guide.pdf"), "%PDF-1.4\n"));
    QVERIFY(sandbox->writeFile(QStringLiteral("../outside.pdf"), "%PDF-1.4\n"));
    // Written for this field alone. If it were there in every row, the rows expecting a message
    // would find the fallback and open it.
    if (field == QLatin1String("manualchm"))
        QVERIFY(sandbox->writeFile(QStringLiteral("help.CHM"), "ITSF"));
    TestMainWindow window;

    QString told;
    // Set up before the command runs, because a modal dialog keeps the slot from returning until
    // something answers it. The text is captured by reference, so it is declared ahead of the
    // driver and outlives it.
    VtModalDriver driver([&told](QWidget* dialog) {
        if (auto* box = qobject_cast<UxMessageBox*>(dialog)) {
            told = box->findChild<QLabel*>(QStringLiteral("labelinfo"))->text();
            box->reject();
        }
    });
    // invokeMethod() returns false for an unknown slot or wrong arguments, so a misspelt name in
    // the table fails here instead of passing as a refusal. The icon button slot takes the button
    // number, which is 2 in all its rows.
    if (slot == QLatin1String("ontbtnIClicked"))
        QVERIFY(QMetaObject::invokeMethod(&window, "ontbtnIClicked", Q_ARG(int, 2)));
    else
        QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(slot)));

    if (expected == QLatin1String("message")) {
        QVERIFY(driver.answered());
        // The message must quote the path as configured, for example "../outside.pdf", so that the
        // user can tell which entry of the product is meant.
        QVERIFY2(told.contains(value), qPrintable(told));
        QVERIFY2(m_catcher.urls.isEmpty(), qPrintable(m_catcher.urls.value(0).toString()));
        return;
    }
    QVERIFY(!driver.answered());
    if (expected.isEmpty()) {
        QVERIFY2(m_catcher.urls.isEmpty(), qPrintable(m_catcher.urls.value(0).toString()));
        return;
    }
    QCOMPARE(m_catcher.urls.size(), 1);
    if (expected.startsWith(QLatin1String("file:APP"))) {
        // Dropping the 8 characters of "file:APP" leaves "/manual/guide.pdf", which is joined to
        // the cleaned application folder. The real folder is known only at run time, hence the
        // marker in the table.
        const QString path = QDir::cleanPath(UxApplicationDir::path()) + expected.mid(8);
        QCOMPARE(m_catcher.urls.constFirst(), QUrl::fromLocalFile(path));
    } else {
        QCOMPARE(m_catcher.urls.constFirst(), QUrl(expected));
    }
}

// The same command on a plain UxMainWindow, where a missing manual has no help file to fall back
// on. An empty setting also leads to the message rather than to silence.
void TestUxStandardMenus::manualOfTheWrapper_data()
{
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("present") << "manual/guide.pdf"
                             << "manual/guide.pdf";
    // No fallback: a missing file is reported, not handed over.
    QTest::newRow("missing") << "manual/none.pdf"
                             << "message";
    QTest::newRow("outside") << "../outside.pdf"
                             << "message";
    QTest::newRow("none") << ""
                          << "message";
}

void TestUxStandardMenus::manualOfTheWrapper()
{
    QFETCH(QString, manual);
    QFETCH(QString, expected);
    Product product;
    product.manualFile = manual;
    const auto sandbox = makeSandbox(false, false, product);
    QVERIFY(sandbox->isValid());
    QVERIFY(sandbox->writeFile(QStringLiteral("manual/guide.pdf"), "%PDF-1.4\n"));
    UxMainWindow window;
    bool told = false;
    // The flag becomes true only for a UxMessageBox, but any dialog is closed, so an unexpected
    // one fails the check below instead of blocking the test.
    VtModalDriver driver([&told](QWidget* dialog) {
        told = qobject_cast<UxMessageBox*>(dialog) != nullptr;
        dialog->close();
    });
    window.on_manual();
    if (expected == QLatin1String("message")) {
        QVERIFY(told);
        QVERIFY(m_catcher.urls.isEmpty());
        return;
    }
    // A manual that can be opened must not bring up a dialog as well.
    QVERIFY(!driver.answered());
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.constFirst(),
        QUrl::fromLocalFile(QDir::cleanPath(UxApplicationDir::path()) + QLatin1Char('/') + expected));
}

// Creates the QApplication that the widgets need and runs the tests. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestUxStandardMenus)
#include "tst_uxstandardmenus.moc"
