/*
 * Runs the resource manager against a made-up installation folder and compares the paths it hands
 * out. Before each test and each data row, init() builds a fresh sandbox, the test puts in the
 * files its case needs, and the manager is then asked for a path. The compared paths start from
 * the sandbox's application folder, its home or the XDG folders, so the sandbox has to be alive
 * whenever a getter is called. Several cases expect a path to a file that does not exist, because
 * a getter's last choice is returned without a look at the disk.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

// Installation paths and pictures of the resource manager over prepared
// installation folders.
class TestUxResourceMgr : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void installationFolders();
    void productPackageBecomesTheRoot();
    void pictures_data();
    void pictures();
    void splashPicture_data();
    void splashPicture();
    void diagnosticFolder();
    void perUserFolders();

private:
    // Reads through m_sandbox, so it can be called between init() and cleanup() but not while a
    // test has the sandbox reset.
    QString appDir() const { return m_sandbox->appDir(); }

    // Owns the installation folder of the running test; null between cleanup() and the next
    // init().
    std::unique_ptr<VtSandbox> m_sandbox;
};

namespace {
// Makes an empty file together with its parent folders, since QFile::open() creates no folders.
// For "product/about_.png" the folder "product" comes first. Empty content is enough: the lookups
// tested with it decide by the file's presence.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// Asks for the instance on every call instead of keeping a pointer, because a test may have the
// manager made again through restartResources() or replace the whole sandbox.
UxResourceMgr* manager() { return UxResourceMgr::instance(); }
} // namespace

// Qt Test calls this before every data row as well, so files that one row of pictures() puts down
// are gone for the next.
void TestUxResourceMgr::init()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // perUserFolders() expects these two names, organization first, as the end of the data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Tesmor Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantor"));
}

void TestUxResourceMgr::cleanup() { m_sandbox.reset(); }

void TestUxResourceMgr::installationFolders()
{
    // The absolute path has no trailing slash, so appending "/product" gives exactly the text the
    // getters return.
    const QString app = QDir(appDir()).absolutePath();
    QCOMPARE(manager()->productDir(), app + "/product");
    QCOMPARE(manager()->skinDir(), app + "/skin");
    QCOMPARE(manager()->languageDir(), app + "/language");
    // Without a product.data in the product folder the root is the plain folder;
    // productPackageBecomesTheRoot() covers the other case.
    QCOMPARE(manager()->productResourceRoot(), app + "/product");
    QCOMPARE(manager()->profileFilePath(), app + "/product/profile.data");
    QCOMPARE(manager()->profileIconsPath(), app + "/product/profile/icons");
}

void TestUxResourceMgr::productPackageBecomesTheRoot()
{
    // The shipped package holds the product's pictures; once registered it
    // stays registered, also after the manager is made again.
    QVERIFY(QDir().mkpath(appDir() + "/product"));
    // QFile::copy() makes no folders, hence the mkpath() before it. VT_APP_DIR has to name a built
    // application that has the package; with the variable unset the source path starts at
    // "/product" and the copy fails.
    QVERIFY(QFile::copy(
        qEnvironmentVariable("VT_APP_DIR") + "/product/product.data", appDir() + "/product/product.data"));
    QCOMPARE(manager()->productResourceRoot(), QStringLiteral(":/product"));
    QCOMPARE(manager()->aboutImagePath(), QStringLiteral(":/product/about.png"));
    QVERIFY(QFile::exists(manager()->aboutImagePath()));
    QCOMPARE(m_sandbox->restartResources()->productResourceRoot(), QStringLiteral(":/product"));
    // Looks for the picture itself, because the root's name alone proves little: the damaged
    // package below yields ":/product" too.
    QVERIFY(QFile::exists(QStringLiteral(":/product/about.png")));

    // A damaged package still makes ":/product" the root; its readers then
    // simply find nothing there.
    m_sandbox.reset();
    // The old sandbox is reset first on purpose. A plain assignment would build the new one while
    // the old one still exists and run the old destructor last.
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY(m_sandbox->isValid());
    // (Not empty: Qt keeps the read buffer of an empty package it refuses.)
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product.data"), "this is no resource package"));
    // A plain file beside the damaged package does not pull the root back to the folder on disk.
    touch(appDir() + "/product/product.xml");
    QCOMPARE(manager()->productResourceRoot(), QStringLiteral(":/product"));
}

void TestUxResourceMgr::pictures_data()
{
    QTest::addColumn<QStringList>("files"); // present in the installation folder
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected"); // relative to the installation folder

    // The name is built as "about_" + language + ".png". With no language set that gives
    // "about_.png", which wins although "about.png" is there as well.
    QTest::newRow("about: the language's picture (no language yet)")
        << QStringList { "product/about_.png", "product/about.png" } << "about"
        << "product/about_.png";
    // A picture for "de" does not count while no language is set. The plain name is returned
    // although that file was never made.
    QTest::newRow("about: fallback") << QStringList { "product/about_de.png" } << "about"
                                     << "product/about.png";
    QTest::newRow("init preview, no skin") << QStringList {} << "initpreview"
                                           << "product/initpreview.png";
    QTest::newRow("audio preview") << QStringList {} << "audiopreview"
                                   << "product/audiopreview.png";
    QTest::newRow("icon: png preferred") << QStringList { "app.png", "app.ico" } << "icon"
                                         << "app.png";
    // With neither icon present the answer is still "app.ico": the png is looked for, the ico is
    // the unchecked last choice.
    QTest::newRow("icon: ico otherwise") << QStringList {} << "icon"
                                         << "app.ico";
    QTest::newRow("large icon, no skin") << QStringList {} << "largeicon"
                                         << "appLarge.png";
    QTest::newRow("skin pictures unused before a skin is applied")
        << QStringList { "skin/default/Framework/about.png", "skin/default/Framework/appLarge.png" }
        << "largeicon"
        << "appLarge.png";
}

void TestUxResourceMgr::pictures()
{
    QFETCH(QStringList, files);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    for (const QString& file : files)
        touch(appDir() + "/" + file);

    // A getter name that matches no branch leaves this empty, and the comparison then fails, as
    // the expected path is never empty.
    QString result;
    if (getter == "about")
        result = manager()->aboutImagePath();
    else if (getter == "initpreview")
        result = manager()->previewInitPictruePath();
    else if (getter == "audiopreview")
        result = manager()->previewAudioPicturePath();
    else if (getter == "icon")
        result = UxResourceMgr::applicationIconPath();
    else if (getter == "largeicon")
        result = UxResourceMgr::applicationLargeIconPath();
    QCOMPARE(result, QDir(appDir()).absolutePath() + "/" + expected);
}

void TestUxResourceMgr::splashPicture_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("language picture") << QStringList { "splashscreen_de.png", "splashscreen.png" } << "de"
                                      << "splashscreen_de.png";
    QTest::newRow("other language") << QStringList { "splashscreen_de.png", "splashscreen.png" } << "fr"
                                    << "splashscreen.png";
    QTest::newRow("nothing there") << QStringList {} << "ja"
                                   << "splashscreen.png";
    // An empty code gets no special treatment: "splashscreen_" + "" + ".png" exists here and is
    // taken before the plain name.
    QTest::newRow("empty code") << QStringList { "splashscreen_.png" } << ""
                                << "splashscreen_.png";
}

void TestUxResourceMgr::splashPicture()
{
    QFETCH(QStringList, files);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    for (const QString& file : files)
        touch(appDir() + "/" + file);
    QCOMPARE(UxResourceMgr::splashScreenImagePath(language), QDir(appDir()).absolutePath() + "/" + expected);
}

// The diagnostic root works as a switch. While "Tesmor_Test" is missing from the home folder the
// getter names the path and creates nothing; once somebody has made that folder, the same call
// also creates the product's folder in it.
void TestUxResourceMgr::diagnosticFolder()
{
    QVERIFY(UxProductInfo::instance()->parseProductInfoContent(
        QStringLiteral("<i><Product><Name>Vantor</Name></Product></i>")));
    const QString root = QDir::homePath() + "/Tesmor_Test";
    QCOMPARE(manager()->testOutputDir(), root + "/Vantor");
    QVERIFY(!QDir(root).exists());

    QVERIFY(QDir().mkpath(root));
    QCOMPARE(manager()->testOutputDir(), root + "/Vantor");
    QVERIFY(QDir(root + "/Vantor").exists());
    // Taken away again, because the mere presence of this folder turns the creating on.
    QVERIFY(QDir(root).removeRecursively());
}

void TestUxResourceMgr::perUserFolders()
{
    // The temporary folder is the user's own: never the shared /tmp, and
    // closed to everybody else.
    const QString temp = manager()->productTempDir();
    QVERIFY(QDir(temp).exists());
    QVERIFY2(QDir(temp) != QDir(QStringLiteral("/tmp")), qPrintable(temp));
    QCOMPARE(temp, qEnvironmentVariable("XDG_RUNTIME_DIR"));
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(temp).constData(), &info), 0);
    QCOMPARE(info.st_uid, ::getuid());
    // The mask keeps the bits of group and others: 0700 & 0077 is 0 and passes, 0755 & 0077 is
    // 0055 and fails.
    QCOMPARE(info.st_mode & 0077, mode_t(0));

    // A session without a runtime folder uses the cache folder in the home,
    // not a folder that Qt would make up under /tmp.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = manager()->productTempDir();
    // Put back before the comparison: a failing QCOMPARE returns from the function at once and
    // would leave the variable unset for whatever runs later in this process.
    qputenv("XDG_RUNTIME_DIR", runtime);
    QCOMPARE(fallback, qEnvironmentVariable("XDG_CACHE_HOME"));
    QVERIFY(QDir(fallback).exists());

    const QString data = manager()->productDataDir();
    QVERIFY(QDir(data).exists());
    QVERIFY(data.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    QVERIFY(data.endsWith("/Tesmor Software/Vantor"));
    QCOMPARE(manager()->profileUserGroupFilePath(), data + "/user_profile.data");
    QCOMPARE(manager()->profileRecentUsedGroupFilePath(), data + "/recent_profile.data");
    QCOMPARE(manager()->convertOutputLogPath(), data + "/log.txt");
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestUxResourceMgr)
#include "tst_uxresourcemgr.moc"
