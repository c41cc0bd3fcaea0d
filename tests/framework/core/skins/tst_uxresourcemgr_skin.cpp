/*
 * Drives the resource manager over skin folders that each test builds in a sandbox of its own. A
 * test writes sheets or copies packages into the skin folder, calls restart() so that a new
 * manager finds them, and then switches skins. Results are read back through the application's
 * style sheet, the resource paths under ":/skin/" and the skinChanged signal. Skins must be in
 * place before restart(), because the list of installed skins is taken from there. Shipped
 * packages and special fixtures are located through the environment variables VT_APP_DIR and
 * VT_SKIN_FIXTURES.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

namespace {
// Creates missing parent folders, so tests can name deep paths directly. A short write counts as
// failure, and the file is closed when it goes out of scope.
bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// QFile::copy() does not overwrite, so this returns false when the target already exists.
bool copyFile(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to);
}

// With VT_APP_DIR set to "/opt/app", "silver" gives "/opt/app/skin/silver.rcc".
QString builtSkin(const QString& name)
{
    return qEnvironmentVariable("VT_APP_DIR") + QStringLiteral("/skin/") + name + QStringLiteral(".rcc");
}

QString fixture(const QString& name)
{
    return qEnvironmentVariable("VT_SKIN_FIXTURES") + QLatin1Char('/') + name;
}

// Every picture a style sheet refers to.
QStringList sheetUrls(const QString& css)
{
    QStringList urls;
    // The capture runs to the first closing bracket: "url( :/a.png )" gives ":/a.png" after
    // trimming. Quotation marks inside the brackets would stay part of the result.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    for (auto it = url.globalMatch(css); it.hasNext();)
        urls << it.next().captured(1).trimmed();
    return urls;
}
} // namespace

// Skins in a prepared installation folder: discovery, the product filter,
// the assembled style sheet, switching between packages and folders, and the
// skin's pictures.
class TestUxResourceMgrSkin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every test function and every data row, so rows
    // never share a skin folder.
    void init();
    void cleanup();

    void discovery();
    void noSkinFolder();
    void filterUnallowedSkins_data();
    void filterUnallowedSkins();
    void shippedSkinsSwitch();
    void shippedSkinsReferToTheirPictures_data();
    void shippedSkinsReferToTheirPictures();
    void folderSheetOrderAndPaths();
    void nestedPackageInFolderSkin();
    void nestedPackageInPackageSkin();
    void selfNestingPackageIsReadOnce_data();
    void selfNestingPackageIsReadOnce();
    void unassemblableSkinFallsBackToTheDefault_data();
    void unassemblableSkinFallsBackToTheDefault();
    void unknownOrVanishedSkinChangesNothing();
    void symbolicLinkLoopIsNotFollowed();
    void nativeSkinNameWithoutTranslation();

private:
    // A fresh resource manager over the prepared folder.
    UxResourceMgr* restart();

    std::unique_ptr<VtSandbox> m_sandbox;
    QString m_skinDir;
};

void TestUxResourceMgrSkin::init()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    m_skinDir = m_sandbox->path(QStringLiteral("skin"));
    QVERIFY(QDir().mkpath(m_skinDir));
}

// The switch to "empty" has to come before the sandbox goes, while that folder still exists. Tests
// that removed or filtered out "empty" skip the switch, and the style sheet is cleared for them
// too.
void TestUxResourceMgrSkin::cleanup()
{
    // Leave no package of this test registered for the next one.
    if (UxResourceMgr* mgr = UxResourceMgr::instance(); mgr->isSkinInstalled(QStringLiteral("empty")))
        mgr->setCurrentSkin(QStringLiteral("empty"));
    m_sandbox.reset();
    qApp->setStyleSheet(QString());
}

// Call this after the test's skins are written. The extra "empty" folder is an installed skin like
// the others, so it appears in the expected lists and counts.
UxResourceMgr* TestUxResourceMgrSkin::restart()
{
    // An empty folder skin to fall back on when a test ends.
    QDir().mkpath(m_skinDir + QStringLiteral("/empty"));
    return m_sandbox->restartResources();
}

void TestUxResourceMgrSkin::discovery()
{
    // One byte of content is enough because listing goes by name alone. "C.RCC" and "notes.txt"
    // must not be listed: only a lower-case ".rcc" ending makes a package, and only that ending is
    // cut off, so "my.dark.rcc" becomes "my.dark".
    for (const char* file : { "A.rcc", "B.rcc", "my.dark.rcc", "C.RCC", "notes.txt" })
        QVERIFY(writeFile(m_skinDir + QLatin1Char('/') + QLatin1String(file), "x"));
    // "A" also exists as a package, and "x.rcc" is a folder that keeps its full name. With "empty"
    // from restart() that makes four folders, and with three packages seven entries.
    for (const char* folder : { "C", "A", "x.rcc" })
        QVERIFY(QDir().mkpath(m_skinDir + QLatin1Char('/') + QLatin1String(folder)));

    const QStringList installed = restart()->installSkins();
    // Packages come first, in the file system's order, then the folders
    // sorted; a name present in both forms is listed twice.
    QCOMPARE(installed.size(), 7);
    QStringList packages = installed.mid(0, 3);
    packages.sort();
    QCOMPARE(packages, QStringList({ "A", "B", "my.dark" }));
    QCOMPARE(installed.mid(3), QStringList({ "A", "C", "empty", "x.rcc" }));

    const UxResourceMgr* mgr = UxResourceMgr::instance();
    QVERIFY(mgr->isSkinInstalled(QStringLiteral("my.dark")));
    QVERIFY(!mgr->isSkinInstalled(QStringLiteral("a")));
    QVERIFY(!mgr->isSkinInstalled(QStringLiteral("notes")));
    // The preferred skin is simply the first one listed, and listing applies nothing: the current
    // skin stays empty until one is set.
    QCOMPARE(mgr->preferedSkin(), installed.first());
    QCOMPARE(mgr->currentSkin(), QString());
}

// Restarts through the sandbox directly, because restart() would create the skin folder again
// along with "empty". With nothing installed, setting an empty name must not emit a signal.
void TestUxResourceMgrSkin::noSkinFolder()
{
    QVERIFY(QDir(m_skinDir).removeRecursively());
    UxResourceMgr* mgr = m_sandbox->restartResources();
    QVERIFY(mgr->installSkins().isEmpty());
    QCOMPARE(mgr->preferedSkin(), QString());
    QSignalSpy changed(mgr, &UxResourceMgr::skinChanged);
    mgr->setCurrentSkin(QString());
    QCOMPARE(changed.count(), 0);
}

void TestUxResourceMgrSkin::filterUnallowedSkins_data()
{
    QTest::addColumn<QString>("filterParam");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QStringList>("expected");

    // The four folders as listed, in sorted order, including the "empty" one that restart() adds.
    const QStringList all = { "default", "empty", "graphite", "silver" };
    QTest::newRow("filter off") << "0"
                                << "silver" << all;
    QTest::newRow("no parameter") << ""
                                  << "silver" << all;
    // An empty list allows every skin, even with the filter on.
    QTest::newRow("empty allowed list") << "1"
                                        << "" << all;
    // The result keeps the order of the installed list, not that of the allowed list.
    QTest::newRow("narrowed") << "1"
                              << "silver:empty:default" << QStringList({ "default", "empty", "silver" });
    // "Silver" does not match the folder "silver", so only "empty" is left.
    QTest::newRow("case-sensitive") << "1"
                                    << "Silver:empty" << QStringList({ "empty" });
    // The filter may leave nothing at all; it does not keep a skin to fall back on.
    QTest::newRow("nothing installed allowed") << "1"
                                               << "blue" << QStringList();
}

void TestUxResourceMgrSkin::filterUnallowedSkins()
{
    QFETCH(QString, filterParam);
    QFETCH(QString, allowed);
    QFETCH(QStringList, expected);

    for (const char* folder : { "default", "graphite", "silver" })
        QVERIFY(QDir().mkpath(m_skinDir + QLatin1Char('/') + QLatin1String(folder)));
    UxProductInfo* product = UxProductInfo::instance();
    QVERIFY(product->parseProductInfoContent(
        QStringLiteral("<Root><Company><AllowedSkins>%1</AllowedSkins></Company></Root>").arg(allowed)));
    // An empty value stands for a product without the parameter, so no extended information is
    // parsed in that row.
    if (!filterParam.isEmpty()) {
        QVERIFY(product->parseProductExtendInfoContent(
            QStringLiteral("<Root><Param name=\"isFilterProductResources\" value=\"%1\"/></Root>")
                .arg(filterParam)));
    }

    UxResourceMgr* mgr = restart();
    // The filter is a separate step after the restart: it narrows the list the new manager has
    // already built.
    mgr->filterUnallowedSkins();
    QCOMPARE(mgr->installSkins(), expected);
}

// Follows one manager through package to package, package to folder, and back. Each takeFirst()
// empties the spy, so the next count starts from zero.
void TestUxResourceMgrSkin::shippedSkinsSwitch()
{
    QVERIFY(copyFile(builtSkin(QStringLiteral("default")), m_skinDir + QStringLiteral("/default.rcc")));
    QVERIFY(copyFile(builtSkin(QStringLiteral("silver")), m_skinDir + QStringLiteral("/silver.rcc")));
    UxResourceMgr* mgr = restart();
    QVERIFY(mgr->isSkinInstalled(QStringLiteral("default")));
    QVERIFY(mgr->isSkinInstalled(QStringLiteral("silver")));
    QSignalSpy changed(mgr, &UxResourceMgr::skinChanged);

    mgr->setCurrentSkin(QStringLiteral("default"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toString(), QStringLiteral("default"));
    QCOMPARE(mgr->currentSkin(), QStringLiteral("default"));
    QCOMPARE(mgr->property("currentSkin").toString(), QStringLiteral("default"));
    const QString defaultSheet = qApp->styleSheet();
    // References in the sheet must lead to the place where the package is registered, and no
    // "{{N}}" size marker may be left unreplaced.
    QVERIFY(defaultSheet.contains(QLatin1String("url(:/skin/default/images/play_normal.png)")));
    QVERIFY(!defaultSheet.contains(QLatin1String("{{")));
    QCOMPARE(mgr->aboutImagePath(), QStringLiteral(":/skin/default/Framework/about.png"));
    QCOMPARE(
        UxResourceMgr::applicationLargeIconPath(), QStringLiteral(":/skin/default/Framework/appLarge.png"));
    QCOMPARE(mgr->previewInitPictruePath(), QStringLiteral(":/skin/default/Framework/initpreview.png"));
    QVERIFY(!QImage(mgr->aboutImagePath()).isNull());

    // Through the property, as a style sheet or a script would.
    QVERIFY(mgr->setProperty("currentSkin", QStringLiteral("silver")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toString(), QStringLiteral("silver"));
    QVERIFY(qApp->styleSheet().contains(QLatin1String("url(:/skin/silver/images/play_normal.png)")));
    // The old package must be unregistered on a switch, or its pictures would stay loaded beside
    // the new ones.
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/default/images/play_normal.png")));
    QVERIFY(QFile::exists(QStringLiteral(":/skin/silver/images/play_normal.png")));

    // A package skin to a folder skin: the package goes before the folder's
    // sheets are read.
    mgr->setCurrentSkin(QStringLiteral("empty"));
    QCOMPARE(changed.count(), 1);
    // The folder holds no sheets, so the result is empty, and any text left here would belong to
    // the previous skin.
    QCOMPARE(qApp->styleSheet(), QString());
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/silver/skin.css")));

    // The same skin again is applied anew.
    mgr->setCurrentSkin(QStringLiteral("default"));
    mgr->setCurrentSkin(QStringLiteral("default"));
    // One signal from "empty", still in the spy, plus one for each of the two calls above.
    QCOMPARE(changed.count(), 3);
    // Applying a skin twice must replace the sheet and not append to it.
    QCOMPARE(qApp->styleSheet(), defaultSheet);
}

void TestUxResourceMgrSkin::shippedSkinsReferToTheirPictures_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("default") << "default";
    QTest::newRow("silver") << "silver";
}

void TestUxResourceMgrSkin::shippedSkinsReferToTheirPictures()
{
    QFETCH(QString, skin);
    QVERIFY(copyFile(builtSkin(skin), m_skinDir + QLatin1Char('/') + skin + QStringLiteral(".rcc")));
    UxResourceMgr* mgr = restart();
    mgr->setCurrentSkin(skin);

    const QStringList urls = sheetUrls(qApp->styleSheet());
    // Guards the loop below, which would pass without checking anything if no references were
    // found.
    QVERIFY(urls.size() > 20);
    for (const QString& url : urls) {
        QVERIFY2(url.startsWith(QStringLiteral(":/skin/") + skin + QLatin1Char('/')), qPrintable(url));
        // Loading the image proves more than that the path exists: the data must also decode.
        QVERIFY2(!QImage(url).isNull(), qPrintable(url));
    }
    // These three are checked by path because the manager hands them out itself, whether or not a
    // sheet refers to them.
    for (const char* picture : { "about.png", "appLarge.png", "initpreview.png" }) {
        const QString path
            = QStringLiteral(":/skin/") + skin + QStringLiteral("/Framework/") + QLatin1String(picture);
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
}

// Each sheet holds a short mark of its own, so the joined text shows which files were read and in
// what order. Order matters because in Qt style sheets a later rule wins over an earlier one of
// equal weight.
void TestUxResourceMgrSkin::folderSheetOrderAndPaths()
{
    const QString root = m_skinDir + QStringLiteral("/plain");
    // The leading ":" stands for the folder of the sheet. With the skin in "/s/plain",
    // ":/images/x.png" becomes "/s/plain/images/x.png".
    QVERIFY(writeFile(root + "/skin.css", "S{image: url(:/images/x.png);}"));
    QVERIFY(writeFile(root + "/skin_public.css", "P{}"));
    QVERIFY(writeFile(root + "/skin_project.css", "J{}"));
    QVERIFY(writeFile(root + "/skin_win.css", "W{}"));
    QVERIFY(writeFile(root + "/skin_publicwin.css", "PW{}"));
    // This name differs only in case and the next is not a known sheet name. Neither may show up
    // in the result.
    QVERIFY(writeFile(root + "/SKIN_PROJECTWIN.CSS", "wrong case{}"));
    QVERIFY(writeFile(root + "/extra.css", "not a sheet name{}"));
    // The same rule one level down: ":/about.png" leads into "plain/Framework", not into "plain".
    QVERIFY(writeFile(root + "/Framework/skin.css", "F{image: url(:/about.png);}"));
    QVERIFY(writeFile(root + "/Player/skin_public.css", "O{}"));
    // Two levels deep, so it shows that folders are read recursively, with the sheet of "Player"
    // before that of its subfolder.
    QVERIFY(writeFile(root + "/Player/Menu/skin.css", "M{}"));

    UxResourceMgr* mgr = restart();
    mgr->setCurrentSkin(QStringLiteral("plain"));
    // The folder's own sheets in name order, then "Framework", then the other
    // folders; pictures relative to the folder of their sheet.
    const QString expected = QStringLiteral("P{}PW{}S{image: url(%1/images/x.png);}W{}J{}"
                                            "F{image: url(%1/Framework/about.png);}O{}M{}")
                                 .arg(root);
    // The own sheets are joined as public, publicwin, skin, win and project, so the project sheet
    // can override the others.
    QCOMPARE(qApp->styleSheet(), expected);
}

// A package inside a folder skin is read after the folder's own sheets and before its subfolders,
// so its rule stands between "R{}" and "F{}". Its files appear under ":/skin/outer/nested", which
// follows the place of the package in the skin.
void TestUxResourceMgrSkin::nestedPackageInFolderSkin()
{
    const QString root = m_skinDir + QStringLiteral("/outer");
    QVERIFY(writeFile(root + "/skin.css", "R{}"));
    QVERIFY(copyFile(fixture(QStringLiteral("nested.rcc")), root + QStringLiteral("/nested.rcc")));
    QVERIFY(writeFile(root + "/Framework/skin.css", "F{}"));

    UxResourceMgr* mgr = restart();
    mgr->setCurrentSkin(QStringLiteral("outer"));
    const QString sheet = qApp->styleSheet();
    QVERIFY2(
        sheet.startsWith(QLatin1String("R{}QLabel#nested { image: url(:/skin/outer/nested/img/n.png); }")),
        qPrintable(sheet));
    QVERIFY(sheet.endsWith(QLatin1String("F{}")));
    QVERIFY(!QImage(QStringLiteral(":/skin/outer/nested/img/n.png")).isNull());

    mgr->setCurrentSkin(QStringLiteral("empty"));
    // Leaving a folder skin must unregister the packages found inside it as well.
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/outer/nested/img/n.png")));
}

// The inner package can be reached only after the outer one is registered. Its sheet follows the
// outer one, and a switch must unregister both.
void TestUxResourceMgrSkin::nestedPackageInPackageSkin()
{
    QVERIFY(copyFile(fixture(QStringLiteral("packed.rcc")), m_skinDir + QStringLiteral("/packed.rcc")));
    UxResourceMgr* mgr = restart();
    mgr->setCurrentSkin(QStringLiteral("packed"));
    QCOMPARE(qApp->styleSheet(),
        QStringLiteral("QLabel#packed { color: #123456; }\n"
                       "QLabel#inner { min-width: 10px; }\n"));
    QVERIFY(QFile::exists(QStringLiteral(":/skin/packed/inner/skin.css")));

    mgr->setCurrentSkin(QStringLiteral("empty"));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/packed/inner/skin.css")));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/packed/skin.css")));
}

// The loop rule appears once in each expected sheet, so a second reading of the package would make
// the comparison fail.
void TestUxResourceMgrSkin::selfNestingPackageIsReadOnce_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("expected");
    const QString loop = QStringLiteral("QLabel#loop { color: #0a0b0c; }\n");
    QTest::newRow("nested in a folder skin") << "outer/loop.rcc"
                                             << "outer" << (QStringLiteral("R{}") + loop);
    QTest::newRow("as a skin package") << "loop.rcc"
                                       << "loop" << loop;
}

void TestUxResourceMgrSkin::selfNestingPackageIsReadOnce()
{
    QFETCH(QString, target);
    QFETCH(QString, skin);
    QFETCH(QString, expected);
    // loop.rcc holds loop/loop.rcc: once registered, the nested package sits
    // where it was found, so a reader that follows it blindly never ends.
    QVERIFY(writeFile(m_skinDir + "/outer/skin.css", "R{}"));
    QVERIFY(copyFile(fixture(QStringLiteral("loop.rcc")), m_skinDir + QLatin1Char('/') + target));
    UxResourceMgr* mgr = restart();
    QSignalSpy changed(mgr, &UxResourceMgr::skinChanged);
    mgr->setCurrentSkin(skin);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(mgr->currentSkin(), skin);
    QCOMPARE(qApp->styleSheet(), expected);

    mgr->setCurrentSkin(QStringLiteral("empty"));
    // This looks for ":/skin/outer/loop/skin.css" in the first row and ":/skin/loop/loop/skin.css"
    // in the second. Stopping the loop must not leave a package registered.
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/") + skin + QStringLiteral("/loop/skin.css")));
}

void TestUxResourceMgrSkin::unassemblableSkinFallsBackToTheDefault_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("defaultSkin");
    QTest::addColumn<QString>("expected");
    // The product's default skin when it names one, else the first installed.
    QTest::newRow("product's default skin") << "chain"
                                            << "plain"
                                            << "plain";
    // The installed folders sort as "chain", "deep", "empty", "plain". With "chain" given up,
    // "deep" would be next, but it cannot be assembled either, so the fallback has to pass over it
    // and reach "empty".
    QTest::newRow("no default named") << "chain"
                                      << ""
                                      << "empty";
    QTest::newRow("deep folder tree") << "deep"
                                      << "plain"
                                      << "plain";
}

// A skin nested too deeply must be given up as a whole, with a single skinChanged signal that
// names the skin finally applied. Both broken skins are installed in every row, whichever one is
// chosen.
void TestUxResourceMgrSkin::unassemblableSkinFallsBackToTheDefault()
{
    QFETCH(QString, broken);
    QFETCH(QString, defaultSkin);
    QFETCH(QString, expected);
    // Ten packages nested in one another, or a hundred folders: more than
    // any skin needs, and a stack's worth for a hostile one.
    QVERIFY(copyFile(fixture(QStringLiteral("c1.rcc")), m_skinDir + QStringLiteral("/chain/c1.rcc")));
    QString deep = m_skinDir + QStringLiteral("/deep");
    for (int i = 0; i < 100; ++i)
        deep += QStringLiteral("/d");
    // The only sheet lies at the very bottom, below a hundred folders that hold no sheets.
    QVERIFY(writeFile(deep + QStringLiteral("/skin.css"), "D{}"));
    QVERIFY(writeFile(m_skinDir + "/plain/skin.css", "P{}"));
    if (!defaultSkin.isEmpty()) {
        QVERIFY(UxProductInfo::instance()->parseProductInfoContent(
            QStringLiteral("<Root><Company><DefaultSkin>%1</DefaultSkin></Company></Root>")
                .arg(defaultSkin)));
    }
    UxResourceMgr* mgr = restart();
    // Applied before the spy exists, so this signal is not counted. Falling back to "plain" later
    // must still emit one, although it was already the current skin.
    mgr->setCurrentSkin(QStringLiteral("plain"));
    QSignalSpy changed(mgr, &UxResourceMgr::skinChanged);

    mgr->setCurrentSkin(broken);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toString(), expected);
    QCOMPARE(mgr->currentSkin(), expected);
    QCOMPARE(qApp->styleSheet(), expected == QLatin1String("plain") ? QStringLiteral("P{}") : QString());
    // Skipped from now on: menus no longer offer it, and a stored choice of
    // it gives way to the default.
    QVERIFY(!mgr->isSkinInstalled(broken));
    QVERIFY(!mgr->installSkins().contains(broken));
    // Packages registered on the way down, before the attempt was given up, must be gone again.
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/chain/c1/skin.css")));
    // The skin now counts as not installed, so the call is ignored. The spy was emptied above, so
    // the 0 speaks for this call alone.
    mgr->setCurrentSkin(broken);
    QCOMPARE(changed.count(), 0);
}

// Tries three names that cannot be applied: one unknown, one that differs in case, and one whose
// folder is gone. Each must be turned down before the current package is unregistered, or the
// applied skin would lose its pictures.
void TestUxResourceMgrSkin::unknownOrVanishedSkinChangesNothing()
{
    QVERIFY(copyFile(builtSkin(QStringLiteral("default")), m_skinDir + QStringLiteral("/default.rcc")));
    QVERIFY(writeFile(m_skinDir + "/vanishing/skin.css", "V{}"));
    UxResourceMgr* mgr = restart();
    mgr->setCurrentSkin(QStringLiteral("default"));
    const QString sheet = qApp->styleSheet();
    QSignalSpy changed(mgr, &UxResourceMgr::skinChanged);

    mgr->setCurrentSkin(QStringLiteral("not installed"));
    mgr->setCurrentSkin(QStringLiteral("Default"));
    // Removed after the restart, so the manager still lists the skin and can notice the loss only
    // when asked to apply it.
    QVERIFY(QDir(m_skinDir + QStringLiteral("/vanishing")).removeRecursively());
    mgr->setCurrentSkin(QStringLiteral("vanishing"));

    QCOMPARE(changed.count(), 0);
    QCOMPARE(mgr->currentSkin(), QStringLiteral("default"));
    QCOMPARE(qApp->styleSheet(), sheet);
    // The applied skin keeps its pictures.
    QVERIFY(QFile::exists(QStringLiteral(":/skin/default/images/play_normal.png")));
    QCOMPARE(mgr->aboutImagePath(), QStringLiteral(":/skin/default/Framework/about.png"));
}

void TestUxResourceMgrSkin::symbolicLinkLoopIsNotFollowed()
{
    const QString root = m_skinDir + QStringLiteral("/looped");
    QVERIFY(writeFile(root + "/skin.css", "L{}"));
    QVERIFY(writeFile(root + "/sub/skin.css", "S{}"));
    // "sub/back" leads up to the skin's own folder, and "Framework" takes the place of the
    // subfolder that is read first. Following either link would repeat "L{}" in the sheet.
    QVERIFY(QFile::link(root, root + QStringLiteral("/sub/back")));
    QVERIFY(QFile::link(root, root + QStringLiteral("/Framework")));

    UxResourceMgr* mgr = restart();
    QSignalSpy changed(mgr, &UxResourceMgr::skinChanged);
    mgr->setCurrentSkin(QStringLiteral("looped"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(qApp->styleSheet(), QStringLiteral("L{}S{}"));
}

// Without a translation the name comes back unchanged, spaces included. Neither skin is installed
// here, so the lookup must not depend on the installed list.
void TestUxResourceMgrSkin::nativeSkinNameWithoutTranslation()
{
    const UxResourceMgr* mgr = restart();
    QCOMPARE(mgr->nativeSkinName(QStringLiteral("default")), QStringLiteral("default"));
    QCOMPARE(mgr->nativeSkinName(QStringLiteral("Night Blue")), QStringLiteral("Night Blue"));
}

QTEST_MAIN(TestUxResourceMgrSkin)
#include "tst_uxresourcemgr_skin.moc"
