/*
 * Starts a product in a sandbox whose banner addresses lead to a small local HTTP server, then
 * watches one or more banner frames load. For each row, init starts the server, setUpProduct
 * writes the product files and starts the framework, and the case fills m_answers before it calls
 * loadAds. That call picks the cached or the installed banner at once and begins the page
 * download; a page that is accepted leads to a second request, for its picture. Outcomes are read
 * from the frame's signals, the server's list of requests, the files in the cache folder and the
 * stored picture path. The server, the sandbox, the settings and the cache are renewed between
 * rows, so no row depends on an earlier one.
 */
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

#include <functional>
#include <memory>

#include "adscache.h"
#include "adsframe.h"
#include "adspage.h"
#include "adspolicy.h"
#include "framework.h"
#include "localhttpserver.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "uxwebview.h"
#include "vtpictures.h"
#include "vtsandbox.h"

namespace {

// The pictures the tests make, unless a case needs another size.
const QSize kPictureSize(96, 12);

// The page has to be well-formed XML, hence the closed img tag. Escaping src keeps a quote or an
// ampersand from breaking the attribute; slashes, dots and backslashes pass unchanged, which the
// path cases rely on.
QByteArray pageWith(const QString& src)
{
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html><head><title>ad</title></head>"
        "<body><a href=\"https://shop.example/\"><img src=\"%1\" width=\"96\" height=\"12\"/></a>"
        "</body></html>")
        .arg(src.toHtmlEscaped())
        .toUtf8();
}

// A file that can't be opened and an empty file both give an empty array. Where a file must be
// absent, the cases ask QFile::exists instead.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, so a case can name a path such as images/banner.png in an empty
// cache. A folder that can't be made shows up as a failed open, and a short write also counts as
// failure.
bool writeAll(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// Fills in status, body and type and leaves the other fields at their defaults. Cases that need a
// delay, a dropped connection or a cut body set those fields on the result.
LocalHttpServer::Response answer(int status, const QByteArray& body, const QByteArray& type = "text/html")
{
    LocalHttpServer::Response response;
    response.status = status;
    response.body = body;
    response.contentType = type;
    return response;
}

// Records the links handed to the system's browser.
class LinkRecorder : public QObject
{
    Q_OBJECT

public:
    // Keeps order and duplicates, so a link handed over twice fails a comparison with a list of
    // one.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this slot by the name "open" given to setUrlHandler. It must stay a
    // slot with one QUrl argument; a rename would still compile but no link would arrive.
    void open(const QUrl& url) { opened << url; }
};

// The picture named here must match the path and the file that seedCache writes, or the seeded
// cache would not belong together.
const QByteArray kOldPage = pageWith(QStringLiteral("images/banner.png"));
} // namespace

// Lets addColumn and QFETCH carry a whole server reply in a test row. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(LocalHttpServer::Response)

// The advertising banner against a web server on 127.0.0.1: what it shows,
// what it caches, and everything from outside it refuses.
class TestAdsFrame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, then the cases in the order declared here. A _data slot
    // runs before its case, and init and cleanup run around each row. The _data slots therefore
    // can't use m_server or m_sandbox, which init creates; rows that need an address or a cache
    // path hold a marker word that the case replaces.
    void initTestCase();
    void init();
    void cleanup();

    void installedBannerIsUsable();
    void firstStartShowsInstalledThenCached();
    void languageUsesItsOwnPage_data();
    void languageUsesItsOwnPage();
    void pictureSourceMustStayInside_data();
    void pictureSourceMustStayInside();
    void badPictureKeepsOldPicture_data();
    void badPictureKeepsOldPicture();
    void badPageKeepsCache_data();
    void badPageKeepsCache();
    void storedPathCheckedWhenRead_data();
    void storedPathCheckedWhenRead();
    void storedPathCheckedBeforeWriting();
    void cacheFollowsNoLink();
    void cachedPictureOfAHugeCanvasIsNotDecoded();
    void noRequestForUnusableAddress_data();
    void noRequestForUnusableAddress();
    void repliesOutliveNeitherSide();
    void linksOpenOnlyOnTheWeb_data();
    void linksOpenOnlyOnTheWeb();
    void clickedLinkInPageIsHandedOver();
    void pagesRunNoScript();

private:
    // A product whose banner addresses point at the server (or the given
    // addresses), the framework started, the installed banner written.
    void setUpProduct(const QMap<QString, QString>& params);
    std::unique_ptr<AdsFrame> makeFrame();
    // The banner loads and the downloads run until the network manager has
    // finished n replies.
    void runDownloads(AdsFrame& frame, int n);
    // A complete cache: old page and old picture.
    void seedCache();
    // Asks AdsCache anew at each call, because the path depends on the product that is running and
    // the call also works on the disk, as cacheFollowsNoLink shows.
    QString cacheFolder() const { return AdsCache::folder(); }
    // The paths the server was asked for, each once: Qt asks again once
    // when a connection drops before the answer.
    QList<QByteArray> askedFor() const;
    // Must name the same file that setUpProduct writes into the sandbox.
    QString installedPicture() const
    {
        return m_sandbox->path(QStringLiteral("ads/images/morvane-upgrade.png"));
    }
    QString installedPage() const { return m_sandbox->path(QStringLiteral("ads/ads.html")); }

    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<VtSandbox> m_sandbox;
    // Counts from the last setUpProduct, not from the last runDownloads. It has to be dropped
    // before the network manager it watches goes away.
    std::unique_ptr<QSignalSpy> m_finished;
    // Keyed by the request target with its leading slash, such as "/ad/index.html". A target
    // without an entry is answered with 404.
    QMap<QByteArray, LocalHttpServer::Response> m_answers;
    // The new picture is green, the old one red and the installed one blue, so either the bytes or
    // a single pixel tells which of them was stored or shown.
    QByteArray m_newPicture = VtPictures::pngBytes(QColor(10, 200, 30), kPictureSize);
    QByteArray m_oldPicture = VtPictures::pngBytes(QColor(200, 10, 30), kPictureSize);
};

// QSignalSpy records the arguments of finished as variants, which needs the reply pointer type to
// be registered before the first spy is made.
void TestAdsFrame::initTestCase() { qRegisterMetaType<QNetworkReply*>(); }

void TestAdsFrame::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->start());
    m_answers.clear();
    // The lookup happens when a request comes in, so a case can add answers after init, and a
    // second setUpProduct within a case keeps them.
    m_server->setHandler([this](const LocalHttpServer::Request& request) {
        return m_answers.value(request.target, answer(404, "not here"));
    });
    // Comes after the server's start, as the banner addresses are built from m_server->url.
    setUpProduct({});
}

// Can be called again within a case to start over with other addresses: the server and m_answers
// stay, while the sandbox, the settings, the cache and the reply count are renewed. An override
// replaces the address of the same name, so an empty value gives a parameter that is present but
// empty.
void TestAdsFrame::setUpProduct(const QMap<QString, QString>& override)
{
    // The spy goes before the sandbox, and the old sandbox goes before a new one is built.
    // Assigning over m_sandbox alone would construct the second sandbox while the first still
    // existed.
    m_finished.reset();
    m_sandbox.reset();
    VtSandbox::resetSettings();
    VtSandbox::Options options;
    // The product files and the banner come from the writes below, so the cases know the exact
    // page, picture and addresses.
    options.shippedProduct = false;
    options.shippedSkins = false;
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));

    QMap<QString, QString> params = {
        { QStringLiteral("Advertisingurl"), m_server->url(QStringLiteral("/ad/index.html")).toString() },
        { QStringLiteral("Advertisingurlde"), m_server->url(QStringLiteral("/de/index.html")).toString() },
        { QStringLiteral("Advertisingurlfr"), m_server->url(QStringLiteral("/fr/index.html")).toString() },
        { QStringLiteral("Advertisingurlja"), m_server->url(QStringLiteral("/ja/index.html")).toString() },
    };
    for (auto it = override.cbegin(); it != override.cend(); ++it)
        params[it.key()] = it.value();
    // Values are escaped because some contain markup: the data: address in
    // noRequestForUnusableAddress holds quotes and angle brackets, and would otherwise break this
    // XML instead of reaching the banner.
    QString extend = QStringLiteral("<ProductExtendInfo>");
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        extend
            += QStringLiteral("<Param name=\"%1\" value=\"%2\"/>").arg(it.key(), it.value().toHtmlEscaped());
    extend += QStringLiteral("</ProductExtendInfo>");
    const QByteArray product
        = readAll(qEnvironmentVariable("VT_SOURCE_DIR") + QStringLiteral("/data/product/product.xml"));
    // Stops here if VT_SOURCE_DIR is unset or wrong, since readAll gives an empty array for a file
    // it can't open.
    QVERIFY(!product.isEmpty());
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product.xml"), product));
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product_extend.xml"), extend.toUtf8()));
    // This page names the picture written next; the two form the installed banner that shows when
    // the cache can't be used.
    QVERIFY(m_sandbox->writeFile(
        QStringLiteral("ads/ads.html"), pageWith(QStringLiteral("images/morvane-upgrade.png"))));
    QVERIFY(m_sandbox->writeFile(
        QStringLiteral("ads/images/morvane-upgrade.png"), VtPictures::pngBytes(Qt::blue, kPictureSize)));
    m_sandbox->start();
    QVERIFY(Framework::networkAccessManager());
    // Proves that the framework read the file written above. Without this check, a case that
    // expects no request could pass just because the addresses never arrived.
    QCOMPARE(UxProductInfo::instance()->extendParam(QStringLiteral("Advertisingurl")),
        params.value(QStringLiteral("Advertisingurl")));
    VtSandbox::resetSettings();

    // Every test starts with an empty cache.
    const QString cache = AdsCache::folder();
    // Has to hold before the removal below: QDir takes an empty path as the current directory,
    // which removeRecursively would then delete.
    QVERIFY(!cache.isEmpty());
    QVERIFY(QDir(cache).removeRecursively());
    QVERIFY(!AdsCache::folder().isEmpty());
    // Made last, so the count starts at zero for the case. The manager emits finished once for a
    // reply whether it succeeded or failed, which lets the error rows wait in the same way as the
    // good ones.
    m_finished
        = std::make_unique<QSignalSpy>(Framework::networkAccessManager(), &QNetworkAccessManager::finished);
}

// Runs after failed cases too. The spy goes before the manager it watches, and the server goes
// last, so replies still pending at shut-down have a live peer.
void TestAdsFrame::cleanup()
{
    m_finished.reset();
    m_sandbox.reset();
    m_server.reset();
    VtSandbox::resetSettings();
}

std::unique_ptr<AdsFrame> TestAdsFrame::makeFrame()
{
    auto frame = std::make_unique<AdsFrame>();
    // The same size as kPictureSize and as the img in pageWith, so the generated pictures fit the
    // strip exactly.
    frame->setFixedAdsSize(96, 12);
    return frame;
}

// n is the total since setUpProduct: a second frame that fetches page and picture again waits for
// 4, not 2. The count says that the replies ended, not that the picture is on disk, so callers
// read that file with a QTRY macro.
void TestAdsFrame::runDownloads(AdsFrame& frame, int n)
{
    frame.loadAds();
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), n, 20000);
}

// Keeps the order of first appearance, so a comparison still checks that the page was asked for
// before its picture. The cases that include dropped connections use this instead of the raw list
// of requests.
QList<QByteArray> TestAdsFrame::askedFor() const
{
    QList<QByteArray> targets;
    for (const LocalHttpServer::Request& request : m_server->requests()) {
        if (!targets.contains(request.target))
            targets << request.target;
    }
    return targets;
}

// A usable cache has three parts that must agree: the page, the picture and the stored relative
// path. If one of them is missing or refused, the installed banner shows instead.
void TestAdsFrame::seedCache()
{
    QVERIFY(writeAll(cacheFolder() + QStringLiteral("/ads.html"), kOldPage));
    QVERIFY(writeAll(cacheFolder() + QStringLiteral("/images/banner.png"), m_oldPicture));
    AdsCache::setStoredPicturePath(QStringLiteral("images/banner.png"));
}

void TestAdsFrame::cachedPictureOfAHugeCanvasIsNotDecoded()
{
    // A cached banner picture of a few dozen bytes whose frame lies on a
    // 16,384 x 16,384 canvas: two gigabytes at every start, before its
    // size was checked as decoded.
    seedCache();
    // The lengths are given because the data contains zero bytes; without them the first piece
    // would end after "GIF89a". The three pieces add up to 13 + 16 + 6 = 35 bytes.
    QByteArray gif("GIF89a\x00\x40\x00\x40\x00\x00\x00", 13);
    gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x80\x00\x00\x00\xff\xff\xff", 16);
    gif += QByteArray("\x02\x02\x44\x01\x00\x3b", 6);
    QVERIFY(writeAll(cacheFolder() + QStringLiteral("/images/banner.png"), gif));
    auto frame = makeFrame();
    QSignalSpy pictures(frame.get(), &AdsFrame::pictureLoad);
    frame->loadAds();
    // There is no wait here: loadAds emits pictureLoad before it returns.
    QCOMPARE(pictures.count(), 1);
    QCOMPARE(pictures.first().first().toString(), cacheFolder() + QStringLiteral("/images/banner.png"));
    auto* picture = frame->findChild<QLabel*>(QStringLiteral("lblImage"));
    // The signal above still names the cached file, so the picture is refused when it is to be
    // decoded, not when it is chosen. The label then stays without a pixmap.
    QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
}

// Reads the banner under VT_APP_DIR, not the blue one that setUpProduct puts into the sandbox.
// That is why the size expected here is 960 by 60 and not kPictureSize.
void TestAdsFrame::installedBannerIsUsable()
{
    // The shipped fallback: a well-formed page naming its picture inside
    // its folder, and a picture the size of the strip.
    const QString installed = qEnvironmentVariable("VT_APP_DIR") + QStringLiteral("/ads");
    QString src;
    QVERIFY(AdsPage::findPictureSource(readAll(installed + QStringLiteral("/ads.html")), src));
    QCOMPARE(src, QStringLiteral("images/morvane-upgrade.png"));
    const QByteArray picture = readAll(installed + QLatin1Char('/') + src);
    QVERIFY(AdsPolicy::isDecodablePicture(picture));
    QCOMPARE(QImage::fromData(picture).size(), QSize(960, 60));
}

void TestAdsFrame::firstStartShowsInstalledThenCached()
{
    m_answers.insert("/ad/index.html", answer(200, kOldPage));
    m_answers.insert("/ad/images/banner.png", answer(200, m_newPicture, "image/png"));

    auto frame = makeFrame();
    // Equal minimum and maximum sizes mean that setFixedAdsSize reached the label and both web
    // views, so swapping one for another doesn't change the strip's size.
    for (const char* name : { "webView_Local", "webView_web", "lblImage" }) {
        auto* widget = frame->findChild<QWidget*>(QLatin1String(name));
        QCOMPARE(widget->minimumSize(), QSize(96, 12));
        QCOMPARE(widget->maximumSize(), QSize(96, 12));
    }
    auto* picture = frame->findChild<QLabel*>(QStringLiteral("lblImage"));
    auto* local = frame->findChild<UxWebView*>(QStringLiteral("webView_Local"));
    auto* web = frame->findChild<UxWebView*>(QStringLiteral("webView_web"));
    // isHidden tells whether a widget was hidden explicitly, so it works although the frame is
    // never shown here; isVisible would be false for all three.
    QVERIFY(!picture->isHidden());
    QVERIFY(local->isHidden());
    QVERIFY(web->isHidden());

    // The spies must exist before loadAds, which emits these signals while it runs.
    QSignalSpy pages(frame.get(), &AdsFrame::webViewLoad);
    QSignalSpy pictures(frame.get(), &AdsFrame::pictureLoad);
    runDownloads(*frame, 2);

    // The empty cache: the installed page and picture show.
    QCOMPARE(pages.count(), 1);
    // By now the downloads have replaced the cache, yet the signals name the installed files. The
    // choice is made once, at loadAds, and a finished download doesn't change what this frame
    // shows.
    QCOMPARE(pages.first().first().toString(), installedPage());
    QCOMPARE(pictures.first().first().toString(), installedPicture());
    // The label holds the installed blue picture. It bridges the time until the local view has its
    // page, after which the two swap, as the next checks show.
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), QColor(Qt::blue));
    QTRY_VERIFY_WITH_TIMEOUT(!local->isHidden(), 20000);
    QVERIFY(picture->isHidden());
    QVERIFY(web->isHidden());
    QCOMPARE(local->url(), QUrl::fromLocalFile(installedPage()));
    QCOMPARE(local->engineView()->contextMenuPolicy(), Qt::NoContextMenu);

    // Page, then its picture from beside the page, both cached.
    QCOMPARE(m_server->requests().size(), 2);
    // The picture's address is its src resolved beside the page: "images/banner.png" next to
    // "/ad/index.html" gives "/ad/images/banner.png".
    QCOMPARE(m_server->requests().at(0).target, QByteArray("/ad/index.html"));
    QCOMPARE(m_server->requests().at(1).target, QByteArray("/ad/images/banner.png"));
    QCOMPARE(readAll(cacheFolder() + QStringLiteral("/ads.html")), kOldPage);
    QTRY_COMPARE_WITH_TIMEOUT(
        readAll(cacheFolder() + QStringLiteral("/images/banner.png")), m_newPicture, 20000);
    // The settings key is spelled this way in the program as well, so correcting it here alone
    // would miss the value. What is stored is relative to the cache folder, not a full path.
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("pictruePath")).toString(),
        QStringLiteral("images/banner.png"));
    // The cache is the user's alone: in the user's runtime folder, not in
    // the temporary folder that every user shares.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty runtime folder would turn the expected path below into one directly under the root.
    QVERIFY(!runtime.isEmpty());
    QCOMPARE(cacheFolder(),
        runtime + QLatin1Char('/') + UxProductInfo::instance()->productNativeName()
            + QStringLiteral("/tempads"));
    QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)) != QDir(runtime));
    QCOMPARE(QFileInfo(cacheFolder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
        QFileDevice::Permissions());

    // The next start shows the cached page and picture.
    auto next = makeFrame();
    QSignalSpy nextPages(next.get(), &AdsFrame::webViewLoad);
    QSignalSpy nextPictures(next.get(), &AdsFrame::pictureLoad);
    // Four replies: two from the first frame, which is still alive, and two from this one.
    runDownloads(*next, 4);
    QCOMPARE(nextPages.first().first().toString(), cacheFolder() + QStringLiteral("/ads.html"));
    QCOMPARE(nextPictures.first().first().toString(), cacheFolder() + QStringLiteral("/images/banner.png"));
    auto* nextPicture = next->findChild<QLabel*>(QStringLiteral("lblImage"));
    QCOMPARE(nextPicture->pixmap(Qt::ReturnByValue).toImage().pixelColor(1, 1), QColor(10, 200, 30));
}

// English has no address of its own among the parameters, so its row expects the general page.
void TestAdsFrame::languageUsesItsOwnPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("page");

    QTest::newRow("en") << QStringLiteral("en") << QByteArray("/ad/index.html");
    QTest::newRow("de") << QStringLiteral("de") << QByteArray("/de/index.html");
    QTest::newRow("fr") << QStringLiteral("fr") << QByteArray("/fr/index.html");
    QTest::newRow("ja") << QStringLiteral("ja") << QByteArray("/ja/index.html");
}

void TestAdsFrame::languageUsesItsOwnPage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, page);

    // Set before the frame is made and before loadAds, so the page's address is chosen for this
    // language.
    UxSettings::instance()->setCurrentLanguage(language);
    m_answers.insert(page, answer(200, pageWith(QStringLiteral("banner.png"))));
    // Served under /ad/ alone. If the picture were looked up beside the German page, the target
    // would be "/de/banner.png", which has no entry and would bring a 404.
    m_answers.insert("/ad/banner.png", answer(200, m_newPicture, "image/png"));
    auto frame = makeFrame();
    runDownloads(*frame, 2);

    // The page in the user's language; its picture always beside the
    // language-independent page.
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(m_server->requests().at(0).target, page);
    QCOMPARE(m_server->requests().at(1).target, QByteArray("/ad/banner.png"));
    QTRY_COMPARE_WITH_TIMEOUT(readAll(cacheFolder() + QStringLiteral("/banner.png")), m_newPicture, 20000);
}

// An accepted source is stored exactly as the page gives it, so the second column repeats the
// path. In the other rows the source is refused by its form, before anything is requested for it.
void TestAdsFrame::pictureSourceMustStayInside_data()
{
    QTest::addColumn<QByteArray>("page");
    // Empty: nothing may be cached or requested.
    QTest::addColumn<QString>("stored");

    QTest::newRow("file beside the page")
        << pageWith(QStringLiteral("banner.png")) << QStringLiteral("banner.png");
    QTest::newRow("in a folder") << pageWith(QStringLiteral("images/banner.png"))
                                 << QStringLiteral("images/banner.png");
    QTest::newRow("two folders deep")
        << pageWith(QStringLiteral("a/b/banner.png")) << QStringLiteral("a/b/banner.png");
    // first.png lies deeper in the tree than second.png, so document order decides and not depth.
    QTest::newRow("the first img counts") << QByteArray(
        "<html><body><div><p><img src=\"first.png\"/></p></div><img src=\"second.png\"/></body></html>")
                                          << QStringLiteral("first.png");
    QTest::newRow("absolute path") << pageWith(QStringLiteral("/etc/banner.png")) << QString();
    QTest::newRow("parent folder") << pageWith(QStringLiteral("../banner.png")) << QString();
    QTest::newRow("parent folder inside") << pageWith(QStringLiteral("images/../../banner.png")) << QString();
    // This path and the next one would not leave the cache if resolved. They are refused for
    // containing a ".." or "." part at all, so the check doesn't depend on where a path ends up.
    QTest::newRow("parent folder at the end") << pageWith(QStringLiteral("images/..")) << QString();
    QTest::newRow("current folder") << pageWith(QStringLiteral("./banner.png")) << QString();
    QTest::newRow("empty part") << pageWith(QStringLiteral("images//banner.png")) << QString();
    QTest::newRow("trailing slash") << pageWith(QStringLiteral("images/")) << QString();
    QTest::newRow("drive letter") << pageWith(QStringLiteral("C:/banner.png")) << QString();
    QTest::newRow("drive-relative") << pageWith(QStringLiteral("c:banner.png")) << QString();
    QTest::newRow("scheme") << pageWith(QStringLiteral("http://127.0.0.1/banner.png")) << QString();
    QTest::newRow("file scheme") << pageWith(QStringLiteral("file:///etc/passwd")) << QString();
    // The page contains a single backslash. It separates folders on Windows but is an ordinary
    // character in a file name elsewhere, and refusing it gives the same result on both.
    QTest::newRow("backslash") << pageWith(QStringLiteral("images\\banner.png")) << QString();
    QTest::newRow("backslash parent") << pageWith(QStringLiteral("..\\banner.png")) << QString();
    QTest::newRow("img without src") << QByteArray("<html><body><img alt=\"x\"/></body></html>") << QString();
    QTest::newRow("no img") << QByteArray("<html><body><p>banner</p></body></html>") << QString();
    // Well-formed and with a usable source, but the img is the root of the document and not inside
    // one, which doesn't count as a banner page.
    QTest::newRow("img as the document element") << QByteArray("<img src=\"banner.png\"/>") << QString();
}

void TestAdsFrame::pictureSourceMustStayInside()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, stored);

    m_answers.insert("/ad/index.html", answer(200, page));
    m_answers.insert("/ad/" + stored.toUtf8(), answer(200, m_newPicture, "image/png"));
    auto frame = makeFrame();
    // A refused page ends after its own reply; an accepted one is followed by the picture's.
    runDownloads(*frame, stored.isEmpty() ? 1 : 2);

    const QString parent = QFileInfo(cacheFolder()).absolutePath();
    if (stored.isEmpty()) {
        QCOMPARE(m_server->requests().size(), 1);
        // A page whose picture source is refused isn't stored either, so the cache never names a
        // picture that it can't hold.
        QVERIFY(!QFile::exists(cacheFolder() + QStringLiteral("/ads.html")));
        QVERIFY(!UxSettings::instance()->applicationParam(QStringLiteral("pictruePath")).isValid());
        QVERIFY(Framework::networkAccessManager()->findChildren<QNetworkReply*>().isEmpty());
        // Nothing landed next to or above the cache either.
        QCOMPARE(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({ "tempads" }));
        return;
    }
    QCOMPARE(m_server->requests().at(1).target, "/ad/" + stored.toUtf8());
    QCOMPARE(readAll(cacheFolder() + QStringLiteral("/ads.html")), page);
    // The path was accepted and stored in the settings; the picture file itself may follow a
    // little later, hence the wait below.
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("pictruePath")).toString(), stored);
    QTRY_COMPARE_WITH_TIMEOUT(readAll(cacheFolder() + QLatin1Char('/') + stored), m_newPicture, 20000);
    // A picture without folder makes none.
    if (!stored.contains(QLatin1Char('/')))
        QCOMPARE(QDir(cacheFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

// The "new picture" row shows that the set-up does replace a picture when the reply is good. Its
// bytes must equal m_newPicture, so the colour and the size have to be the same as there.
void TestAdsFrame::badPictureKeepsOldPicture_data()
{
    QTest::addColumn<LocalHttpServer::Response>("reply");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("new picture") << answer(200, VtPictures::pngBytes(QColor(10, 200, 30), kPictureSize),
        "image/png") << true;
    // The body is a perfect picture, so the status alone has to rule it out.
    QTest::newRow("404 with a picture")
        << answer(404, VtPictures::pngBytes(QColor(10, 200, 30), kPictureSize), "image/png") << false;
    QTest::newRow("500") << answer(500, "server error") << false;
    QTest::newRow("HTML body") << answer(200, "<html><body>Moved to our new shop!</body></html>") << false;
    QTest::newRow("empty body") << answer(200, QByteArray(), "image/png") << false;
    // Here the HTTP reply is complete and the picture inside it is not. The last row is the
    // reverse: a whole picture whose transfer breaks off after 20 bytes.
    QByteArray cut = VtPictures::pngBytes(QColor(10, 200, 30), kPictureSize);
    cut.chop(cut.size() / 2);
    QTest::newRow("cut picture") << answer(200, cut, "image/png") << false;
    // 5000 by 1 is few pixels and few bytes, so the length of a side is what gets it refused, not
    // the area or the size of the body.
    QTest::newRow("huge sides") << answer(200, VtPictures::pngBytes(Qt::green, QSize(5000, 1)), "image/png")
                                << false;
    // A whole picture followed by as many zero bytes as the cap allows for the entire body, so the
    // total exceeds the cap by the length of the picture.
    QTest::newRow("body over the size cap") << answer(200,
        VtPictures::pngBytes(QColor(10, 200, 30), kPictureSize)
            + QByteArray(AdsPolicy::kMaxPictureBytes, '\0'),
        "image/png") << false;
    LocalHttpServer::Response dropped;
    dropped.dropConnection = true;
    QTest::newRow("connection dropped") << dropped << false;
    LocalHttpServer::Response half
        = answer(200, VtPictures::pngBytes(QColor(10, 200, 30), kPictureSize), "image/png");
    half.cutAfter = 20;
    QTest::newRow("reply cut short") << half << false;
}

void TestAdsFrame::badPictureKeepsOldPicture()
{
    QFETCH(LocalHttpServer::Response, reply);
    QFETCH(bool, replaced);

    // The server sends the same page as the one in the cache. Storing it again changes nothing, so
    // a difference afterwards can only come from the picture.
    seedCache();
    m_answers.insert("/ad/index.html", answer(200, kOldPage));
    m_answers.insert("/ad/images/banner.png", reply);
    auto frame = makeFrame();
    runDownloads(*frame, 2);
    QCOMPARE(askedFor(), QList<QByteArray>({ "/ad/index.html", "/ad/images/banner.png" }));
    QTRY_COMPARE_WITH_TIMEOUT(readAll(cacheFolder() + QStringLiteral("/images/banner.png")),
        replaced ? m_newPicture : m_oldPicture, 20000);
    // Also shows that a refused or broken download leaves no partial file beside the picture.
    QCOMPARE(QDir(cacheFolder() + QStringLiteral("/images")).entryList(QDir::Files),
        QStringList({ "banner.png" }));

    // The cache stays complete: the next start shows the cached banner.
    auto next = makeFrame();
    QSignalSpy pictures(next.get(), &AdsFrame::pictureLoad);
    // loadAds alone is enough, as the picture is chosen during the call. The downloads it starts
    // are not awaited.
    next->loadAds();
    QCOMPARE(pictures.first().first().toString(), cacheFolder() + QStringLiteral("/images/banner.png"));
}

void TestAdsFrame::badPageKeepsCache_data()
{
    QTest::addColumn<LocalHttpServer::Response>("reply");

    // Names a picture that the seeded cache doesn't have. If a bad reply were accepted, it would
    // show as a request for fresh.png, as a new file or as a changed stored path.
    const QByteArray good = pageWith(QStringLiteral("fresh.png"));
    QTest::newRow("404 with a page") << answer(404, good);
    QTest::newRow("500 with a page") << answer(500, good);
    // Browsers accept the open img and p tags, but as XML the page is not well-formed.
    QTest::newRow("not XML") << answer(200, "<html><body><img src=\"fresh.png\"><p>sale</body></html>");
    QTest::newRow("empty body") << answer(200, QByteArray());
    // Well-formed, with the img at the innermost level. Code that descends by one call per level
    // would need 30,000 nested calls to reach it.
    QByteArray deep;
    for (int i = 0; i < 30000; ++i)
        deep += "<a>";
    deep += "<img src=\"fresh.png\"/>";
    for (int i = 0; i < 30000; ++i)
        deep += "</a>";
    QTest::newRow("nested 30000 deep") << answer(200, deep);
    QByteArray big = good;
    // The comment goes inside the body, so the page stays well-formed and still names its picture.
    // The filler alone is as long as the cap, which leaves size as the one thing wrong.
    big.insert(big.indexOf("</body>"), "<!--" + QByteArray(int(AdsPolicy::kMaxPageBytes), 'x') + "-->");
    QTest::newRow("over the size cap") << answer(200, big);
    // The body is a good page, so a reply judged by its body and not by its status would be
    // accepted.
    LocalHttpServer::Response moved = answer(301, good);
    QTest::newRow("redirect") << moved;
    LocalHttpServer::Response dropped;
    dropped.dropConnection = true;
    QTest::newRow("connection dropped") << dropped;
}

void TestAdsFrame::badPageKeepsCache()
{
    QFETCH(LocalHttpServer::Response, reply);

    seedCache();
    m_answers.insert("/ad/index.html", reply);
    m_answers.insert("/ad/fresh.png", answer(200, m_newPicture, "image/png"));
    auto frame = makeFrame();
    // One reply and no more: a refused page must not lead to a picture request, although fresh.png
    // would be served.
    runDownloads(*frame, 1);

    QCOMPARE(askedFor(), QList<QByteArray>({ "/ad/index.html" }));
    QCOMPARE(readAll(cacheFolder() + QStringLiteral("/ads.html")), kOldPage);
    QCOMPARE(readAll(cacheFolder() + QStringLiteral("/images/banner.png")), m_oldPicture);
    // Page, picture and stored path are checked together, because replacing just one of them would
    // leave a cache that doesn't fit together.
    QCOMPARE(AdsCache::storedPicturePath(), QStringLiteral("images/banner.png"));
    QVERIFY(!QFile::exists(cacheFolder() + QStringLiteral("/fresh.png")));
}

void TestAdsFrame::storedPathCheckedWhenRead_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("parent folder") << QStringLiteral("../outside.png");
    // A marker word, since the cache's full path isn't known until init has run; the case puts the
    // path in.
    QTest::newRow("absolute") << QStringLiteral("ABSOLUTE");
    // Resolves to the very picture that seedCache writes, and is still refused because of the ".."
    // part.
    QTest::newRow("back in through the parent") << QStringLiteral("images/../images/banner.png");
    QTest::newRow("empty") << QString();
}

void TestAdsFrame::storedPathCheckedWhenRead()
{
    QFETCH(QString, stored);

    // A page and a picture wherever the stored path points: a path that
    // leaves the cache counts as no picture, so the installed banner shows.
    seedCache();
    // The file really exists where "../outside.png" leads, so the fallback can't be explained by a
    // missing picture.
    QVERIFY(writeAll(QFileInfo(cacheFolder()).absolutePath() + QStringLiteral("/outside.png"), m_oldPicture));
    // Names the genuine cached picture by its full path. The file is the right one; the form of
    // the path is what gets it refused.
    if (stored == QLatin1String("ABSOLUTE"))
        stored = cacheFolder() + QStringLiteral("/images/banner.png");
    AdsCache::setStoredPicturePath(stored);
    auto frame = makeFrame();
    QSignalSpy pages(frame.get(), &AdsFrame::webViewLoad);
    QSignalSpy pictures(frame.get(), &AdsFrame::pictureLoad);
    frame->loadAds();
    // The cached page is intact, yet it isn't used either: page and picture come from the same
    // place.
    QCOMPARE(pages.first().first().toString(), installedPage());
    QCOMPARE(pictures.first().first().toString(), installedPicture());
}

void TestAdsFrame::storedPathCheckedBeforeWriting()
{
    // The stored path changes while the picture downloads: it is checked
    // again before the picture is written, and nothing lands outside.
    m_answers.insert("/ad/index.html", answer(200, pageWith(QStringLiteral("banner.png"))));
    LocalHttpServer::Response slow = answer(200, m_newPicture, "image/png");
    // Leaves 1.5 seconds between the server's receipt of the picture request and its answer, in
    // which the case changes the stored path.
    slow.delayMs = 1500;
    m_answers.insert("/ad/banner.png", slow);
    auto frame = makeFrame();
    frame->loadAds();
    // Once the second request has arrived, the page has been handled and its path stored. A change
    // made earlier would be overwritten by the page's own path.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 2, 20000);
    AdsCache::setStoredPicturePath(QStringLiteral("../escape.png"));
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 2, 20000);
    QVERIFY(!QFile::exists(QFileInfo(cacheFolder()).absolutePath() + QStringLiteral("/escape.png")));
    // The picture isn't written to the path it was requested for either; a stored path that fails
    // the check means no write at all.
    QVERIFY(!QFile::exists(cacheFolder() + QStringLiteral("/banner.png")));
}

void TestAdsFrame::cacheFollowsNoLink()
{
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    QVERIFY(writeAll(outside.filePath(QStringLiteral("page.html")), "outside page"));

    // A cached page that is a link, and a picture folder that is a link.
    seedCache();
    // The file has to go first, as QFile::link doesn't replace something that already has the
    // name. The same holds for the images folder below.
    QVERIFY(QFile::remove(cacheFolder() + QStringLiteral("/ads.html")));
    QVERIFY(QFile::link(
        outside.filePath(QStringLiteral("page.html")), cacheFolder() + QStringLiteral("/ads.html")));
    QVERIFY(QDir(cacheFolder() + QStringLiteral("/images")).removeRecursively());
    QVERIFY(QFile::link(outside.path(), cacheFolder() + QStringLiteral("/images")));
    // Written by its outside path, so images/banner.png leads through the link to a valid picture.
    // Following links would therefore show a complete cached banner.
    QVERIFY(writeAll(outside.filePath(QStringLiteral("banner.png")), m_oldPicture));

    m_answers.insert("/ad/index.html", answer(200, kOldPage));
    m_answers.insert("/ad/images/banner.png", answer(200, m_newPicture, "image/png"));
    auto frame = makeFrame();
    QSignalSpy pages(frame.get(), &AdsFrame::webViewLoad);
    runDownloads(*frame, 2);

    // Read: the links count as missing. Written: real files replace them,
    // and what the links pointed at is untouched.
    QCOMPARE(pages.first().first().toString(), installedPage());
    // The picture's folder was a link when the download began, so the write has to replace a
    // parent folder here and not just the file.
    QTRY_COMPARE_WITH_TIMEOUT(
        readAll(cacheFolder() + QStringLiteral("/images/banner.png")), m_newPicture, 20000);
    QVERIFY(!QFileInfo(cacheFolder() + QStringLiteral("/images")).isSymLink());
    QVERIFY(!QFileInfo(cacheFolder() + QStringLiteral("/ads.html")).isSymLink());
    QCOMPARE(readAll(cacheFolder() + QStringLiteral("/ads.html")), kOldPage);
    QCOMPARE(readAll(outside.filePath(QStringLiteral("page.html"))), QByteArray("outside page"));
    QCOMPARE(readAll(outside.filePath(QStringLiteral("banner.png"))), m_oldPicture);

    // The cache folder itself as a link: replaced by a real folder.
    QVERIFY(QDir(cacheFolder()).removeRecursively());
    // The path is taken before the last removal, because folder() works on the disk itself:
    // further down, the same call clears a link away. Nothing may have the name when the link is
    // made.
    const QString folder = QFileInfo(AdsCache::folder()).absoluteFilePath();
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile::link(outside.path(), folder));
    QCOMPARE(AdsCache::folder(), folder);
    QVERIFY(!QFileInfo(folder).isSymLink());
    // The bytes must land in the real folder. The two checks below show that the link's old target
    // neither gained an ads.html nor lost its own page.
    QVERIFY(AdsCache::writeFile(QStringLiteral("ads.html"), "new"));
    QCOMPARE(readAll(outside.filePath(QStringLiteral("page.html"))), QByteArray("outside page"));
    QVERIFY(!QFile::exists(outside.filePath(QStringLiteral("ads.html"))));
}

// The first column is the German page's address, the second the general one, from which the
// picture's folder is taken. "SERVER" is a marker word for a usable address, as the server's port
// isn't known before init.
void TestAdsFrame::noRequestForUnusableAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("base");

    const QString server = QStringLiteral("SERVER");
    QTest::newRow("empty") << QString() << server;
    QTest::newRow("blanks") << QStringLiteral("   ") << server;
    QTest::newRow("no address at all") << QStringLiteral("our banner") << server;
    QTest::newRow("relative") << QStringLiteral("ad/index.html") << server;
    QTest::newRow("local file") << QStringLiteral("file:///etc/hosts") << server;
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/ad/index.html") << server;
    // The scheme is fine but the host is empty, so checking the scheme alone would not be enough.
    QTest::newRow("no host") << QStringLiteral("http:///ad/index.html") << server;
    QTest::newRow("data") << QStringLiteral("data:text/html,<img src=\"x.png\"/>") << server;
    // The German page is fine, but the picture's folder comes from an empty
    // base address: the page is kept, no picture is asked for.
    QTest::newRow("picture without base") << QStringLiteral("SERVER") << QString();
}

void TestAdsFrame::noRequestForUnusableAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, base);

    const QString page = m_server->url(QStringLiteral("/de/index.html")).toString();
    // init has already started a product with usable addresses, so it is set up again with the
    // row's own. The server and its empty list of requests carry over.
    setUpProduct(
        { { QStringLiteral("Advertisingurlde"), address == QLatin1String("SERVER") ? page : address },
            { QStringLiteral("Advertisingurl"),
                base == QLatin1String("SERVER") ? m_server->url(QStringLiteral("/ad/index.html")).toString()
                                                : base } });
    // Has to follow setUpProduct, which resets the settings and with them the language.
    UxSettings::instance()->setCurrentLanguage(QStringLiteral("de"));
    m_answers.insert("/de/index.html", answer(200, pageWith(QStringLiteral("banner.png"))));
    auto frame = makeFrame();
    QSignalSpy pages(frame.get(), &AdsFrame::webViewLoad);
    frame->loadAds();
    // The installed banner shows whatever the addresses are like, since showing it needs no
    // download.
    QCOMPARE(pages.first().first().toString(), installedPage());
    if (address == QLatin1String("SERVER")) {
        QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 1, 20000);
        QCOMPARE(
            readAll(cacheFolder() + QStringLiteral("/ads.html")), pageWith(QStringLiteral("banner.png")));
    }
    // No request was even begun.
    QVERIFY(Framework::networkAccessManager()->findChildren<QNetworkReply*>().isEmpty());
    // With a usable page address the single request is the page's. A second one would mean that a
    // picture address had been made up from the empty base.
    QCOMPARE(m_server->requests().size(), address == QLatin1String("SERVER") ? 1 : 0);
}

void TestAdsFrame::repliesOutliveNeitherSide()
{
    LocalHttpServer::Response slow = answer(200, pageWith(QStringLiteral("banner.png")));
    // Long enough for the case to act while the reply is still pending.
    slow.delayMs = 1500;
    m_answers.insert("/ad/index.html", slow);

    // The network manager goes first, as at shut-down, while the page loads.
    {
        auto frame = makeFrame();
        frame->loadAds();
        // Waits until the server has the request, so the manager is shut down in the middle of a
        // download and not before it.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, 20000);
        // The spy watches the manager that uninit is about to remove, so it goes first.
        m_finished.reset();
        Framework::uninit();
        QCOMPARE(Framework::networkAccessManager(), nullptr);
        // The late answer reaches nobody; the banner goes without a trace.
        QTest::qWait(2000);
    }

    // The banner goes first: its pending download is dropped with it.
    setUpProduct({});
    m_answers.insert("/ad/index.html", slow);
    {
        auto frame = makeFrame();
        frame->loadAds();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, 20000);
    }
    // A reply is a child of its manager, so an empty list means that the frame's pending download
    // is gone while the manager lives on. It is polled because the reply may be deleted from the
    // event loop.
    QTRY_VERIFY_WITH_TIMEOUT(
        Framework::networkAccessManager()->findChildren<QNetworkReply*>().isEmpty(), 20000);
}

void TestAdsFrame::linksOpenOnlyOnTheWeb_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("opened");

    QTest::newRow("http") << QUrl(QStringLiteral("http://shop.example/offer")) << true;
    QTest::newRow("https with query") << QUrl(QStringLiteral("https://shop.example/a?b=c#d")) << true;
    // QUrl turns the scheme into lower case, so this link counts as https and reaches the handler
    // registered under that name.
    QTest::newRow("upper-case scheme") << QUrl(QStringLiteral("HTTPS://shop.example/")) << true;
    QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd")) << false;
    QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://shop.example/")) << false;
    QTest::newRow("mail") << QUrl(QStringLiteral("mailto:sales@shop.example")) << false;
    QTest::newRow("script") << QUrl(QStringLiteral("javascript:alert(1)")) << false;
    QTest::newRow("data") << QUrl(QStringLiteral("data:text/html,hi")) << false;
    QTest::newRow("no host") << QUrl(QStringLiteral("http:///offer")) << false;
    QTest::newRow("relative") << QUrl(QStringLiteral("offer.html")) << false;
}

void TestAdsFrame::linksOpenOnlyOnTheWeb()
{
    QFETCH(QUrl, url);
    QFETCH(bool, opened);

    LinkRecorder recorder;
    // Covers the schemes of the rows, so that no link gets as far as the real desktop even if the
    // frame lets it through. The empty entry is for the relative link, whose scheme is empty. A
    // row with a new scheme needs an entry here.
    const QStringList schemes = { "http", "https", "file", "ftp", "mailto", "javascript", "data", "" };
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    auto frame = makeFrame();
    // Called directly, without a page, so links are covered that no page in these tests contains.
    frame->onWebViewLinkClicked(url);
    // The handlers are taken away before the comparison: QCOMPARE leaves the function on failure,
    // and the recorder they point to is a local object.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(recorder.opened, opened ? QList<QUrl>({ url }) : QList<QUrl>());
}

void TestAdsFrame::clickedLinkInPageIsHandedOver()
{
    // A click in the page goes to the browser; the banner keeps its page.
    LinkRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // The checks below can return early, so the handler is removed by a guard. Being declared
    // after the recorder, the guard runs before the recorder is destroyed.
    auto cleanup = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    auto frame = makeFrame();
    // A strip 12 pixels high is too low for the click: with a usual body margin of 8 pixels the
    // middle of the picture lies near y = 8 + 6 = 14. At 200 by 40 the picture is wholly in view.
    frame->setFixedAdsSize(200, 40);
    frame->loadAds();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    auto* place = frame->findChild<UxWebView*>(QStringLiteral("webView_Local"));
    QTRY_VERIFY_WITH_TIMEOUT(!place->isHidden(), 20000);
    // Fetched after the view has appeared, since the engine's widget doesn't exist until the page
    // is being loaded.
    auto* local = qobject_cast<QWebView*>(place->engineView());
    QVERIFY(local);
    const QWebElement link = local->page()->mainFrame()->findFirstElement(QStringLiteral("a"));
    QVERIFY(!link.isNull());
    // The element's geometry is relative to the page. It serves as a position in the widget
    // because the page isn't scrolled.
    QTest::mouseClick(local, Qt::LeftButton, Qt::NoModifier, link.geometry().center());
    QTRY_COMPARE_WITH_TIMEOUT(
        recorder.opened, QList<QUrl>({ QUrl(QStringLiteral("https://shop.example/")) }), 20000);
    // The view still has its own page, so the link was passed on and not followed in place.
    QCOMPARE(local->url(), QUrl::fromLocalFile(installedPage()));
}

void TestAdsFrame::pagesRunNoScript()
{
    // A cached page that would run a script: it is shown, never run.
    QVERIFY(writeAll(cacheFolder() + QStringLiteral("/ads.html"),
        "<html><head><title>still</title><script>document.title = 'ran';</script></head>"
        "<body onload=\"document.title = 'loaded'\"><img src=\"banner.png\"/></body></html>"));
    QVERIFY(writeAll(cacheFolder() + QStringLiteral("/banner.png"), m_oldPicture));
    // Without a valid stored path the installed banner would show, and the page with the script
    // would never be loaded.
    AdsCache::setStoredPicturePath(QStringLiteral("banner.png"));
    auto frame = makeFrame();
    auto* place = frame->findChild<UxWebView*>(QStringLiteral("webView_Local"));
    QSignalSpy loaded(place, &UxWebView::loadFinished);
    frame->loadAds();
    // The page waits for the event loop, so the window showing it is not
    // held up by the web engine's start.
    QVERIFY(!place->engineView());
    QTRY_VERIFY_WITH_TIMEOUT(!place->isHidden(), 20000);
    // Waits for the right address and for the end of loading, so that both the script in the head
    // and the onload handler have had their chance to run.
    QTRY_VERIFY_WITH_TIMEOUT(
        place->url() == QUrl::fromLocalFile(cacheFolder() + QStringLiteral("/ads.html")) && !loaded.isEmpty(),
        20000);
    auto* local = qobject_cast<QWebView*>(place->engineView());
    QVERIFY(local);
    // The title tells what happened: "still" comes from the markup, "ran" would come from the
    // script in the head and "loaded" from onload.
    QTRY_COMPARE_WITH_TIMEOUT(local->title(), QStringLiteral("still"), 20000);

    const QWebSettings* settings = local->settings();
    // The title covers this page alone; the settings show that scripts, plug-ins and access from
    // local pages to other files or to the network are off for the view as such.
    QVERIFY(!settings->testAttribute(QWebSettings::JavascriptEnabled));
    QVERIFY(!settings->testAttribute(QWebSettings::PluginsEnabled));
    QVERIFY(!settings->testAttribute(QWebSettings::LocalContentCanAccessFileUrls));
    QVERIFY(!settings->testAttribute(QWebSettings::LocalContentCanAccessRemoteUrls));
    // The other view is never loaded, so the web engine never runs in it.
    QVERIFY(!frame->findChild<UxWebView*>(QStringLiteral("webView_web"))->engineView());
}

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because LinkRecorder and TestAdsFrame, both with Q_OBJECT, are defined in this source file and
// not in a header.
QTEST_MAIN(TestAdsFrame)
#include "tst_adsframe.moc"
