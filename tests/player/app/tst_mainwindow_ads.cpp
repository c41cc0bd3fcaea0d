// The main window's advertising overlay, its service information and the
// product pages, on a scripted libvlc against a web server on 127.0.0.1,
// in real windows: the pictures each language shows, what the downloads
// replace and cache, the messages and link of the reply, the overlay over
// the video and the dialog a click opens; and the preferences of the Tools
// menu.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "ui_mainwindow.h"

#include "admessagedlg.h"
#include "adpictures.h"
#include "adscache.h"
#include "adwidget.h"
#include "framework.h"
#include "localhttpserver.h"
#include "mainwindowrig.h"
#include "preferencesdialog.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsettings.h"
#include "vlcvideowidget.h"
#include "vtmodaldriver.h"
#include "vtpictures.h"

namespace {

// The pictures the tests make, unless a case needs another size.
const QSize kPictureSize(180, 70);

// The response's other fields keep their defaults; a test that needs one of them sets it on the
// returned object, as the cut reply in downloadsReplaceAndCache() does.
LocalHttpServer::Response answer(int status, const QByteArray& body, const QByteArray& type)
{
    LocalHttpServer::Response response;
    response.status = status;
    response.body = body;
    response.contentType = type;
    return response;
}

// The inner text goes in as it stands, without escaping, so callers pass finished elements. The
// UTF-8 conversion matches the declared encoding, which the French and Japanese messages depend
// on.
QByteArray adInfo(const QString& inner)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><AdInfo>") + inner
        + QStringLiteral("</AdInfo>"))
        .toUtf8();
}

// The colour a picture shows at one of its points; 0 for none.
QRgb colourOf(const QPixmap& picture)
{
    // One sample stands for the whole picture, so a picture has to be wider than 20 and higher
    // than 60 pixels; 180 by 70 is enough. The mask drops the alpha byte, which makes the value
    // comparable with rgb(). Black would also give 0 and look like a missing picture, so the
    // tests' colours leave it out.
    return picture.isNull() ? 0 : picture.toImage().pixel(20, 60) & 0xffffffu;
}

// Without the alpha byte, as in colourOf(): Qt::red is 0xffff0000 as a QRgb and becomes 0xff0000
// here.
QRgb rgb(const QColor& colour) { return colour.rgb() & 0xffffffu; }

// Folder and name both come from the program's own functions, so the tests write and look for the
// files where the window does.
QString cachedPath(AdPictures::Language language)
{
    return AdsCache::folder() + QLatin1Char('/') + AdPictures::cachedName(language);
}

// Records the links handed to the system's browser.
class LinkRecorder : public QObject
{
    Q_OBJECT

public:
    // In the order of opening and with repeats, so that comparing the whole list also catches a
    // link opened twice.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls the handler by its name, "open", through the meta-object; it has to
    // stay a slot taking one QUrl. While it is registered for a scheme, links of that scheme come
    // here and no browser starts.
    void open(const QUrl& url) { opened << url; }
};

// picturesAtStart() uses the position in this array as the index into its list of expected
// colours, so the rows there have to keep the order en, de, fr, ja.
const char* const kLanguages[] = { "en", "de", "fr", "ja" };
} // namespace

// Lets a test table hold whole responses in a column, as serviceInfo_data() does. The macro has to
// stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(LocalHttpServer::Response)

class TestMainWindowAds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void picturesAtStart_data();
    void picturesAtStart();
    void downloadsReplaceAndCache();
    void noAddressesNoRequests();
    void serviceInfo_data();
    void serviceInfo();
    void messageAndPictureByLanguage_data();
    void messageAndPictureByLanguage();
    void overlayOverVideo_data();
    void overlayOverVideo();
    void noPictureNoOverlay();
    void releaseOnPictureOpensMessageAfterPausing();
    void productPages_data();
    void productPages();
    void preferencesFromToolsMenu();

private:
    // The rig with the picture and service addresses on the test's server.
    void setAddresses(MainWindowRig& rig) const;
    // Empties the advertising cache and the installed pictures; then writes
    // the given ones (language code to colour; cached and installed).
    static void prepare(
        MainWindowRig& rig, const QMap<QString, QColor>& cached, const QMap<QString, QColor>& installed);
    // Waits for every request of the window to finish and to be released.
    bool waitForReplies(int nRequests);
    // The picture the overlay shows in a language.
    static QPixmap shownPicture(MainWindow& window, const QString& language);

    // Lives for one test or one data row: init() starts it and cleanup() ends it.
    std::unique_ptr<LocalHttpServer> m_server;
    // Request path to response, such as "/en.png". The server's handler looks here at each
    // request, so a test fills it before it builds the window.
    QMap<QString, LocalHttpServer::Response> m_answers;
};

void TestMainWindowAds::initTestCase()
{
    // A skip in initTestCase() skips the whole class. The overlay test reads the real screen and
    // checks window positions there, which an offscreen platform can't stand in for.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
}

void TestMainWindowAds::init()
{
    m_answers.clear();
    // A new server for each test and data row starts with an empty request list, which the request
    // counts rely on. Its addresses have to be asked for after this point, through url().
    m_server = std::make_unique<LocalHttpServer>();
    // The lookup happens when a request arrives, so entries added after init() count. A path
    // without an entry gets an HTML page with status 404, which can be taken neither for a picture
    // nor for service information.
    m_server->setHandler([this](const LocalHttpServer::Request& request) {
        return m_answers.value(QString::fromLatin1(request.target),
            answer(404, QByteArrayLiteral("<html>Not found</html>"), "text/html"));
    });
    QVERIFY(m_server->start());
}

void TestMainWindowAds::cleanup()
{
    // The rigs are locals of the test functions and are gone by now. Resetting the settings keeps
    // a value such as the snapshot format set in preferencesFromToolsMenu() out of the next test.
    m_server.reset();
    VtSandbox::resetSettings();
}

// To be called before rig.build(), while the server runs. With these five addresses the window
// makes five requests at its start, the number downloadsReplaceAndCache() waits for.
void TestMainWindowAds::setAddresses(MainWindowRig& rig) const
{
    rig.setParam(QStringLiteral("ImageAdEn"), m_server->url(QStringLiteral("/en.png")).toString());
    rig.setParam(QStringLiteral("ImageAdDe"), m_server->url(QStringLiteral("/de.png")).toString());
    rig.setParam(QStringLiteral("ImageAdFr"), m_server->url(QStringLiteral("/fr.png")).toString());
    rig.setParam(QStringLiteral("ImageAdJa"), m_server->url(QStringLiteral("/ja.png")).toString());
    rig.setParam(QStringLiteral("serviceUrl"), m_server->url(QStringLiteral("/service.xml")).toString());
}

// Nothing is written here; the two hooks do it when the rig is built. They hold copies of the maps
// because callers pass temporaries, and the first one refers to the rig, which therefore has to
// outlive the build. Assigning a hook again afterwards replaces the one set here.
void TestMainWindowAds::prepare(
    MainWindowRig& rig, const QMap<QString, QColor>& cached, const QMap<QString, QColor>& installed)
{
    rig.beforeStart = [&rig, installed] {
        for (auto it = installed.cbegin(); it != installed.cend(); ++it)
            rig.sandbox().writeFile(QStringLiteral("adsource/%1.png").arg(it.key()),
                VtPictures::pngBytes(it.value(), kPictureSize));
    };
    // The cache is emptied first, so a picture left by an earlier test can't hide the installed
    // one.
    rig.beforeWindow = [cached] {
        QDir(AdsCache::folder()).removeRecursively();
        for (auto it = cached.cbegin(); it != cached.cend(); ++it) {
            QFile file(cachedPath(AdPictures::languageOf(it.key())));
            if (file.open(QIODevice::WriteOnly))
                file.write(VtPictures::pngBytes(it.value(), kPictureSize));
        }
    };
}

bool TestMainWindowAds::waitForReplies(int nRequests)
{
    // The manager is the one shared through the framework, and it is the parent of the replies it
    // creates. A reply that has been released and deleted is no longer among its children.
    QNetworkAccessManager* manager = Framework::networkAccessManager();
    if (!manager)
        return false;
    // Released replies are deleted by the event loop; none may be left.
    return QTest::qWaitFor(
        [&] {
            // Both conditions are needed: before the first request goes out the manager has no
            // replies either, so an empty list alone would pass at once. The count is a lower
            // bound; a caller that wants an exact number compares it afterwards.
            return m_server->requests().size() >= nRequests
                && manager->findChildren<QNetworkReply*>().isEmpty();
        },
        20000);
}

// Leaves the window in the asked language and the overlay hidden; callers that go on to other
// tests set English again. The result is a null pixmap when the language has no picture, which
// colourOf() turns into 0.
QPixmap TestMainWindowAds::shownPicture(MainWindow& window, const QString& language)
{
    if (UxResourceMgr::instance()->currentLanguage() != language)
        UxResourceMgr::instance()->setCurrentLanguage(language);
    // The picture is read after this call, so the label holds what the overlay shows in the
    // language just set.
    QMetaObject::invokeMethod(&window, "showAdWidget");
    // This overload returns the pixmap itself and not a pointer to the label's own, so the value
    // stays good after the overlay is hidden and for later calls.
    const QPixmap picture
        = window.adWidget()->findChild<QLabel*>(QStringLiteral("lblImage"))->pixmap(Qt::ReturnByValue);
    QMetaObject::invokeMethod(&window, "hideAdWidget");
    return picture;
}

void TestMainWindowAds::picturesAtStart_data()
{
    // The maps hold colours as variants under the language code; picturesAtStart() unpacks them
    // into the typed maps that prepare() takes.
    QTest::addColumn<QVariantMap>("cached");
    QTest::addColumn<QVariantMap>("installed");
    // Per language en, de, fr, ja: the colour shown, none for no picture.
    QTest::addColumn<QList<QColor>>("shown");
    // An invalid colour marks a language without a picture and is compared as 0.
    const QColor none;
    QTest::newRow("installed only") << QVariantMap()
                                    << QVariantMap { { "en", QColor(Qt::red) }, { "de", QColor(Qt::green) },
                                           { "fr", QColor(Qt::blue) }, { "ja", QColor(Qt::yellow) } }
                                    << QList<QColor> { Qt::red, Qt::green, Qt::blue, Qt::yellow };
    // A cached picture wins language by language: English shows cyan and not the installed red,
    // Japanese magenta and not yellow, while German and French, which have nothing cached, keep
    // the installed green and blue.
    QTest::newRow("cached before installed")
        << QVariantMap { { "en", QColor(Qt::cyan) }, { "ja", QColor(Qt::magenta) } }
        << QVariantMap { { "en", QColor(Qt::red) }, { "de", QColor(Qt::green) }, { "fr", QColor(Qt::blue) },
               { "ja", QColor(Qt::yellow) } }
        << QList<QColor> { Qt::cyan, Qt::green, Qt::blue, Qt::magenta };
    // French has its own cached picture and stays blue; German and Japanese have neither kind and
    // take the English red.
    QTest::newRow("missing languages copy English")
        << QVariantMap { { "fr", QColor(Qt::blue) } } << QVariantMap { { "en", QColor(Qt::red) } }
        << QList<QColor> { Qt::red, Qt::red, Qt::blue, Qt::red };
    // Only English serves as the substitute: the German picture is shown for German and isn't lent
    // to the other three.
    QTest::newRow("no English picture") << QVariantMap() << QVariantMap { { "de", QColor(Qt::green) } }
                                        << QList<QColor> { none, Qt::green, none, none };
}

void TestMainWindowAds::picturesAtStart()
{
    QFETCH(QVariantMap, cached);
    QFETCH(QVariantMap, installed);
    QFETCH(QList<QColor>, shown);
    const auto colours = [](const QVariantMap& map) {
        QMap<QString, QColor> result;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            result.insert(it.key(), it.value().value<QColor>());
        return result;
    };
    MainWindowRig rig;
    prepare(rig, colours(cached), colours(installed));
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    for (int i = 0; i < 4; ++i) {
        const QPixmap picture = shownPicture(*rig.window, QLatin1String(kLanguages[i]));
        // For an installed red picture both sides are 0xff0000; for a language without one the
        // null pixmap and the invalid colour both give 0.
        QCOMPARE(colourOf(picture), shown.at(i).isValid() ? rgb(shown.at(i)) : 0u);
    }
    // The resource manager is shared by the whole process, and the loop ends in Japanese.
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
}

void TestMainWindowAds::downloadsReplaceAndCache()
{
    // The served colours differ from the cached and installed ones, so the colour shown tells
    // where a picture came from: dark red can only be the download, red only the installed file.
    m_answers.insert(
        QStringLiteral("/en.png"), answer(200, VtPictures::pngBytes(Qt::darkRed, kPictureSize), "image/png"));
    // An error page with a good status: no picture, the old one stays.
    m_answers.insert(QStringLiteral("/de.png"), answer(200, "<html><body>Moved</body></html>", "text/html"));
    // The body is a good picture, so only the status can be the reason to refuse it.
    m_answers.insert(QStringLiteral("/fr.png"),
        answer(404, VtPictures::pngBytes(Qt::darkBlue, kPictureSize), "image/png"));
    LocalHttpServer::Response cut
        = answer(200, VtPictures::pngBytes(Qt::darkYellow, kPictureSize), "image/png");
    // The status and type are good and only the body is incomplete; the installed yellow has to
    // stay and no file may reach the cache.
    cut.cutAfter = 50;
    m_answers.insert(QStringLiteral("/ja.png"), cut);
    // This failed request is the fifth reply that has to be released.
    m_answers.insert(QStringLiteral("/service.xml"), answer(500, adInfo(QString()), "text/xml"));

    MainWindowRig rig;
    setAddresses(rig);
    // German starts from the cache and the others from the installed files. The refused German
    // download thus has to leave both the shown picture and an existing cache file as they were.
    prepare(rig, { { QStringLiteral("de"), Qt::green } },
        { { QStringLiteral("en"), Qt::red }, { QStringLiteral("fr"), Qt::blue },
            { QStringLiteral("ja"), Qt::yellow } });
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // Every reply is released, the failed ones too.
    QVERIFY(waitForReplies(5));
    // waitForReplies() would also accept more than five; this makes sure that no address is asked
    // twice, not even after a failed reply.
    QCOMPARE(m_server->requests().size(), 5);
    for (const LocalHttpServer::Request& request : m_server->requests())
        QCOMPARE(request.method, QByteArray("GET"));

    QCOMPARE(colourOf(shownPicture(*rig.window, QStringLiteral("en"))), rgb(Qt::darkRed));
    QCOMPARE(colourOf(shownPicture(*rig.window, QStringLiteral("de"))), rgb(Qt::green));
    QCOMPARE(colourOf(shownPicture(*rig.window, QStringLiteral("fr"))), rgb(Qt::blue));
    QCOMPARE(colourOf(shownPicture(*rig.window, QStringLiteral("ja"))), rgb(Qt::yellow));
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));

    // Only the good picture is cached, as PNG, for the next start.
    QImage english(cachedPath(AdPictures::Language_En), "PNG");
    QCOMPARE(english.pixel(20, 60) & 0xffffffu, rgb(Qt::darkRed));
    // The green was put there by prepare(); the HTML page that came for German has not overwritten
    // it.
    QImage german(cachedPath(AdPictures::Language_De), "PNG");
    QCOMPARE(german.pixel(20, 60) & 0xffffffu, rgb(Qt::green));
    // French and Japanese had installed pictures only, so a cache file for either could come only
    // from a refused download.
    QVERIFY(!QFile::exists(cachedPath(AdPictures::Language_Fr)));
    QVERIFY(!QFile::exists(cachedPath(AdPictures::Language_Ja)));
}

void TestMainWindowAds::noAddressesNoRequests()
{
    MainWindowRig rig;
    // Empty, blank, local and odd addresses ask nobody.
    rig.setParam(QStringLiteral("ImageAdEn"), QString());
    rig.setParam(QStringLiteral("ImageAdDe"), QStringLiteral("   "));
    rig.setParam(QStringLiteral("ImageAdFr"), QStringLiteral("file:///etc/hostname"));
    rig.setParam(QStringLiteral("serviceUrl"), QStringLiteral("ftp://127.0.0.1/service.xml"));
    prepare(rig, {}, { { QStringLiteral("en"), Qt::red } });
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // There is no event to wait for when nothing should happen, so the event loop runs for a fixed
    // time in which a request would reach the server.
    QTest::qWait(300);
    QVERIFY(m_server->requests().isEmpty());
    // The server can't see a file or ftp request, so the manager is checked too for a reply of
    // such an address.
    QVERIFY(Framework::networkAccessManager()->findChildren<QNetworkReply*>().isEmpty());
    QCOMPARE(colourOf(shownPicture(*rig.window, QStringLiteral("en"))), rgb(Qt::red));
    QCOMPARE(rig.window->adWidget()->message(), QString());
}

void TestMainWindowAds::serviceInfo_data()
{
    QTest::addColumn<LocalHttpServer::Response>("reply");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("link");
    // The blanks around the message and the link are part of the expected values: the overlay gets
    // both texts untrimmed. The bShow value of 0 doesn't keep the message or the link back either.
    const QByteArray good
        = adInfo(QStringLiteral("<bShow>0</bShow><messageInfo> Vantor PRO plays every disc. </messageInfo>"
                                "<PopUrl> https://shop.tesmor.invalid/pro </PopUrl>"));
    QTest::newRow("good reply") << answer(200, good, "text/xml")
                                << QStringLiteral(" Vantor PRO plays every disc. ")
                                << QStringLiteral(" https://shop.tesmor.invalid/pro ");
    // The link of three characters is dropped, while the message of the same reply is kept; the
    // two are judged separately.
    QTest::newRow("short link") << answer(
        200, adInfo(QStringLiteral("<messageInfo>PRO</messageInfo><PopUrl>a.b</PopUrl>")), "text/xml")
                                << QStringLiteral("PRO") << QString();
    // The same body as in the good row, so the status alone makes the difference.
    QTest::newRow("server error") << answer(500, good, "text/xml") << QString() << QString();
    // The last three characters are missing and the text ends in "</AdIn". Message and link stand
    // complete before the break, yet neither may be used.
    QTest::newRow("not well-formed") << answer(200, good.left(good.size() - 3), "text/xml") << QString()
                                     << QString();
    // Well-formed, with the right inner elements and a usable link, but under another root
    // element.
    QTest::newRow("wrong document") << answer(
        200, "<Info><messageInfo>x</messageInfo><PopUrl>https://x.example/</PopUrl></Info>", "text/xml")
                                    << QString() << QString();
    QTest::newRow("html page") << answer(200, "<html><body>Maintenance</body></html>", "text/html")
                               << QString() << QString();
    // Past the reader's limit the body is dropped as it arrives.
    QTest::newRow("too large") << answer(200,
        adInfo(QStringLiteral("<messageInfo>%1</messageInfo><PopUrl>https://x.example/</PopUrl>")
                   .arg(QString(70 * 1024, QLatin1Char('x')))),
        "text/xml") << QString()
                               << QString();
}

void TestMainWindowAds::serviceInfo()
{
    QFETCH(LocalHttpServer::Response, reply);
    QFETCH(QString, message);
    QFETCH(QString, link);
    m_answers.insert(QStringLiteral("/service.xml"), reply);
    MainWindowRig rig;
    rig.setParam(QStringLiteral("serviceUrl"), m_server->url(QStringLiteral("/service.xml")).toString());
    prepare(rig, {}, {});
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    // One address is set, so one request is expected. Waiting until its reply is deleted makes
    // sure that the window has finished with it, whether it was used or refused.
    QVERIFY(waitForReplies(1));
    // No picture exists here, so the overlay itself stays hidden, as noPictureNoOverlay() shows;
    // the message and the link still have to reach it.
    QMetaObject::invokeMethod(rig.window.get(), "showAdWidget");
    QCOMPARE(rig.window->adWidget()->message(), message);
    QCOMPARE(rig.window->adWidget()->url(), link);
}

void TestMainWindowAds::messageAndPictureByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Go PRO");
    // The German element of the reply holds two blanks. That counts as empty, and the general
    // message takes its place.
    QTest::newRow("de, empty message") << QStringLiteral("de") << QStringLiteral("Go PRO");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Passez à PRO");
    QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("PRO版");
}

void TestMainWindowAds::messageAndPictureByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    m_answers.insert(QStringLiteral("/service.xml"),
        answer(200,
            adInfo(QStringLiteral(
                "<messageInfo>Go PRO</messageInfo><messageInfoDe>  </messageInfoDe>"
                "<messageInfoFr>Passez à PRO</messageInfoFr><messageInfoJa>PRO版</messageInfoJa>"
                "<PopUrl>https://shop.tesmor.invalid/</PopUrl>")),
            "text/xml"));
    MainWindowRig rig;
    rig.setParam(QStringLiteral("serviceUrl"), m_server->url(QStringLiteral("/service.xml")).toString());
    prepare(rig, {}, { { QStringLiteral("en"), Qt::red }, { QStringLiteral("ja"), Qt::yellow } });
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(waitForReplies(1));
    // This also switches the language and refreshes the overlay, so the message and link read next
    // belong to the same language.
    const QPixmap picture = shownPicture(*rig.window, language);
    QCOMPARE(rig.window->adWidget()->message(), message);
    QCOMPARE(rig.window->adWidget()->url(), QStringLiteral("https://shop.tesmor.invalid/"));
    // Only English and Japanese are installed; German and French show the English red. Picture and
    // message fall back independently: French has its own message beside the English picture.
    QCOMPARE(colourOf(picture), language == QLatin1String("ja") ? rgb(Qt::yellow) : rgb(Qt::red));
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
}

void TestMainWindowAds::overlayOverVideo_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");
    QTest::newRow("default/en") << QStringLiteral("default") << QStringLiteral("en");
    QTest::newRow("silver/ja") << QStringLiteral("silver") << QStringLiteral("ja");
}

void TestMainWindowAds::overlayOverVideo()
{
    QFETCH(QString, skin);
    QFETCH(QString, language);
    MainWindowRig rig;
    rig.useShippedSkin(skin, language);
    // The shipped pictures, as installed.
    rig.beforeStart = [&rig] {
        for (const char* code : kLanguages) {
            // VT_SOURCE_DIR has to name the source tree, or the file isn't found and the check
            // below fails. A failing QVERIFY in this lambda leaves only the lambda: the test is
            // marked as failed, but the build goes on.
            QFile shipped(qEnvironmentVariable("VT_SOURCE_DIR")
                + QStringLiteral("/data/adsource/%1.png").arg(QLatin1String(code)));
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            QVERIFY(rig.sandbox().writeFile(
                QStringLiteral("adsource/%1.png").arg(QLatin1String(code)), shipped.readAll()));
        }
    };
    // With an empty cache the shipped pictures are the ones shown.
    rig.beforeWindow = [] { QDir(AdsCache::folder()).removeRecursively(); };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& window = *rig.window;
    window.resize(960, 640);
    window.move(100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 100000), qPrintable(rig.error()));
    auto* video = window.findChild<VlcVideoWidget*>();
    QVERIFY(video);
    // The overlay is placed by the position of the video widget on the screen, so the widget has
    // to be visible before the overlay is asked for.
    QTRY_VERIFY_WITH_TIMEOUT(video->isVisible(), 10000);

    AdWidget* overlay = window.adWidget();
    QVERIFY(overlay->isHidden());
    // Comparing the flags as one number makes an added flag fail as well as a missing one.
    QCOMPARE(int(overlay->windowFlags()), 0x40801);
    QVERIFY(QMetaObject::invokeMethod(&window, "showAdWidget"));
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    // The overlay is a window of its own and is placed in screen coordinates, with its top left
    // corner on that of the video.
    const QRect expected(video->mapToGlobal(QPoint(0, 0)), QSize(180, 70));
    QCOMPARE(overlay->geometry(), expected);
    // The window system applies the position in its own time, so this is polled. Frame and content
    // share the corner only if no frame is drawn around the overlay.
    QTRY_COMPARE_WITH_TIMEOUT(overlay->frameGeometry().topLeft(), expected.topLeft(), 10000);
    auto* button = overlay->findChild<QToolButton*>(QStringLiteral("btnClose"));
    QVERIFY(button->isVisible());
    // Flush with the top right corner: 163 + 17 is the overlay's width of 180.
    QCOMPARE(button->geometry(), QRect(163, 0, 17, 17));
    QCOMPARE(overlay->windowTitle(), UxProductInfo::instance()->productName());

    // The overlay lies over the video on screen: its picture is what shows.
    const QPixmap shown = overlay->findChild<QLabel*>(QStringLiteral("lblImage"))->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    // Assigned anew at each attempt below, so that it ends up holding the grab that matched, which
    // is then saved.
    QImage screen;
    // Covers the main window and the overlay. A point of the overlay has to be shifted by the
    // corner of this area: with the area at (100, 80) and the overlay at (104, 140), the picture's
    // point (30, 35) is pixel (34, 95) of the grab.
    const QRect area = window.frameGeometry().united(expected);
    QTRY_VERIFY_WITH_TIMEOUT((screen = QGuiApplication::primaryScreen()
                                           ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                           .toImage(),
                                 screen.pixel(expected.topLeft() - area.topLeft() + QPoint(30, 35))
                                     == shown.toImage().pixel(30, 35)),
        10000);
    // The grab is kept as a file named after skin and language, such as overlay_silver_ja.png, in
    // the temporary folder if no other is set.
    QString dir = qEnvironmentVariable("VT_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir + QStringLiteral("/playerdialogs"));
    QVERIFY(screen.save(dir + QStringLiteral("/playerdialogs/overlay_%1_%2.png").arg(skin, language)));

    QVERIFY(QMetaObject::invokeMethod(&window, "hideAdWidget"));
    QVERIFY(overlay->isHidden());
    // Hiding an overlay that is already hidden has to leave it hidden.
    QVERIFY(QMetaObject::invokeMethod(&window, "hideAdWidget"));
    QVERIFY(overlay->isHidden());
}

void TestMainWindowAds::noPictureNoOverlay()
{
    {
        // The inner block ends this rig and its window before the second rig is built.
        MainWindowRig rig;
        prepare(rig, {}, {});
        QVERIFY2(rig.build(), qPrintable(rig.error()));
        // The call itself has to succeed, which proves that the slot exists and ran; it is the
        // missing picture that keeps the overlay hidden.
        QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "showAdWidget"));
        QVERIFY(!rig.window->adWidget()->isVisible());
        // Nor in full screen while playing: a time report and Play, which
        // bring a shown overlay to the top again, leave it hidden.
        MainWindow& window = *rig.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 100000), qPrintable(rig.error()));
        window.setFullScreen();
        QVERIFY(rig.reportTime(1500));
        // Delivers what the time report has queued, so the check sees the window after it has
        // handled the report.
        QCoreApplication::processEvents();
        QVERIFY(!window.adWidget()->isVisible());
        QVERIFY(QMetaObject::invokeMethod(&window, "onBtnPlayClicked"));
        QCoreApplication::processEvents();
        QVERIFY(!window.adWidget()->isVisible());
        window.OutFullScreen();
    }
    // With an installed picture the overlay shows.
    MainWindowRig rig;
    prepare(rig, {}, { { QStringLiteral("en"), QColor(Qt::red) } });
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "showAdWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(rig.window->adWidget()->isVisible(), 10000);
}

void TestMainWindowAds::releaseOnPictureOpensMessageAfterPausing()
{
    m_answers.insert(QStringLiteral("/service.xml"),
        answer(200,
            adInfo(QStringLiteral("<messageInfo>Vantor PRO plays every disc.</messageInfo>"
                                  "<PopUrl>https://shop.tesmor.invalid/pro</PopUrl>")),
            "text/xml"));
    MainWindowRig rig;
    rig.setParam(QStringLiteral("serviceUrl"), m_server->url(QStringLiteral("/service.xml")).toString());
    prepare(rig, {}, { { QStringLiteral("en"), Qt::red } });
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    QVERIFY(waitForReplies(1));
    MainWindow& window = *rig.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(rig.play(rig.mediaFile(QStringLiteral("film.mp4")), 100000), qPrintable(rig.error()));
    QVERIFY(QMetaObject::invokeMethod(&window, "showAdWidget"));
    AdWidget* overlay = window.adWidget();
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    auto* picture = overlay->findChild<QLabel*>(QStringLiteral("lblImage"));

    LinkRecorder recorder;
    // The "Seen" runs below click the message's link button; the recorder takes the link in place
    // of the browser until the handler is removed at the end.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // Filled while the dialog is open and read after it has closed, so texts are copied. The
    // parent is kept as a pointer for comparison only.
    struct Seen
    {
        bool bAnswered = false;
        bool bPausedFirst = false;
        bool bModal = false;
        QString title;
        QString text;
        QWidget* parent = nullptr;
    };
    // Sends one mouse action to the target and reports the message it opens. The driver is created
    // before the action, because a modal dialog can hold the sending call until it is closed.
    const auto run = [&](QWidget* target, bool bPress) {
        Seen seen;
        // Limits the search to engine calls of this run; a pause from an earlier run doesn't
        // count.
        const int before = rig.fake->callCount();
        VtModalDriver driver([&](QWidget* dialog) {
            // A dialog of another kind is put away so that the test can go on; the fields then
            // stay empty and check() fails on them.
            if (!qobject_cast<AdMessageDlg*>(dialog)) {
                dialog->hide();
                return;
            }
            // Read while the message is open: a pause found now was sent before the message
            // appeared.
            seen.bPausedFirst = rig.fake->callsSince(before).contains(QStringLiteral("setPause 1"));
            seen.bModal = dialog->isModal();
            seen.title = dialog->windowTitle();
            seen.text = dialog->findChild<QLabel*>(QStringLiteral("lblInfo"))->text();
            seen.parent = dialog->parentWidget();
            dialog->findChild<QPushButton*>(QStringLiteral("btnUpdate"))->click();
            // The link does not close the message; the caption does.
            if (dialog->isVisible())
                dialog->close();
        });
        // The button gets a full click; the picture gets a release without a press before it,
        // which has to be enough to open the message.
        if (bPress)
            QTest::mouseClick(target, Qt::LeftButton);
        else
            QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30), 0);
        // Waits until the dialog has been answered and is gone, so the next run doesn't meet the
        // old one.
        seen.bAnswered = QTest::qWaitFor([&] { return driver.answered() && !driver.dialog(); }, 20000)
            && !driver.timedOut();
        return seen;
    };
    // A failing check leaves only this lambda; it marks the test as failed, but the steps after
    // the call still run.
    const auto check = [&](const Seen& seen) {
        QVERIFY(seen.bAnswered);
        QCOMPARE(seen.title, UxProductInfo::instance()->productName());
        QCOMPARE(seen.text, QStringLiteral("Vantor PRO plays every disc."));
        QCOMPARE(seen.parent, static_cast<QWidget*>(&window));
        QVERIFY(seen.bModal);
    };

    // A release on the picture while playing: paused before the message.
    Seen seen = run(picture, false);
    check(seen);
    QVERIFY(seen.bPausedFirst);
    QCOMPARE(recorder.opened, QList<QUrl> { QUrl(QStringLiteral("https://shop.tesmor.invalid/pro")) });
    // The scripted engine reports the pause only when told to. The player has to reach the paused
    // state first, or the second run would still count as playing and pause again.
    rig.event(libvlc_MediaPlayerPaused);
    QTRY_COMPARE_WITH_TIMEOUT(rig.player->state(), int(QVlcPlayer::PlayState_Paused), 10000);

    // The corner button while paused: the message again, still paused.
    seen = run(overlay->findChild<QToolButton*>(QStringLiteral("btnClose")), true);
    check(seen);
    // The player is already paused, so opening the message sends no further pause.
    QVERIFY(!seen.bPausedFirst);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestMainWindowAds::productPages_data()
{
    // An empty param means that the value is set as the home page and not as a parameter; an empty
    // opened address means that nothing may be opened.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QUrl>("opened");
    // The blanks and the line break around the address are removed before it is opened, unlike the
    // link of the service information, which reaches the overlay untrimmed.
    QTest::newRow("YouTube") << QStringLiteral("onBtnYouTubeClicked") << QStringLiteral("YouTuBeUrl")
                             << QStringLiteral(" https://video.tesmor.invalid/vantor \n")
                             << QUrl(QStringLiteral("https://video.tesmor.invalid/vantor"));
    QTest::newRow("Facebook") << QStringLiteral("onBtnFacebookClicked") << QStringLiteral("FacebookUrl")
                              << QStringLiteral("https://social.tesmor.invalid/vantor")
                              << QUrl(QStringLiteral("https://social.tesmor.invalid/vantor"));
    // Plain http is accepted as well as https.
    QTest::newRow("Google") << QStringLiteral("onBtnGoogleClicked") << QStringLiteral("GoogleUrl")
                            << QStringLiteral("http://search.tesmor.invalid/vantor")
                            << QUrl(QStringLiteral("http://search.tesmor.invalid/vantor"));
    QTest::newRow("Twitter") << QStringLiteral("onBtnTwitterClicked") << QStringLiteral("TwitterUrl")
                             << QStringLiteral("https://news.tesmor.invalid/vantor")
                             << QUrl(QStringLiteral("https://news.tesmor.invalid/vantor"));
    QTest::newRow("home page") << QStringLiteral("onBtnHomepageClicked") << QString()
                               << QStringLiteral("https://www.tesmor.invalid/en/")
                               << QUrl(QStringLiteral("https://www.tesmor.invalid/en/"));
    QTest::newRow("empty") << QStringLiteral("onBtnYouTubeClicked") << QStringLiteral("YouTuBeUrl")
                           << QStringLiteral("   ") << QUrl();
    QTest::newRow("local file") << QStringLiteral("onBtnGoogleClicked") << QStringLiteral("GoogleUrl")
                                << QStringLiteral("file:///etc/hostname") << QUrl();
    QTest::newRow("home page not on the web") << QStringLiteral("onBtnHomepageClicked") << QString()
                                              << QStringLiteral("javascript:alert(1)") << QUrl();
}

void TestMainWindowAds::productPages()
{
    QFETCH(QString, slot);
    QFETCH(QString, param);
    QFETCH(QString, value);
    QFETCH(QUrl, opened);
    MainWindowRig rig;
    if (param.isEmpty())
        rig.setHomePage(value);
    else
        rig.setParam(param, value);
    prepare(rig, {}, {});
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    LinkRecorder recorder;
    // The refused schemes are registered too: if such an address were opened, it would show up in
    // the recorder and not reach the system.
    for (const char* scheme : { "http", "https", "file", "javascript" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &recorder, "open");
    // The slot is called by its name, and a name the window doesn't have makes the call return
    // false and the test fail.
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), qPrintable(slot)));
    for (const char* scheme : { "http", "https", "file", "javascript" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    // Compares the whole list, so the page has to be opened exactly once, or not at all for the
    // refused values.
    QCOMPARE(recorder.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { opened });
}

void TestMainWindowAds::preferencesFromToolsMenu()
{
    MainWindowRig rig;
    prepare(rig, {}, {});
    // Has to follow prepare(), whose hook for the cache it replaces; this test looks at no
    // pictures. The format is stored before the window exists, and the dialog has to show it.
    rig.beforeWindow = [] { UxSettings::instance()->setSnapshotFormat(QStringLiteral("PNG")); };
    QVERIFY2(rig.build(), qPrintable(rig.error()));
    MainWindow& window = *rig.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString format;
    bool bModal = false;
    QWidget* parent = nullptr;
    // Set up before the action is triggered, since trigger() returns only after the modal dialog
    // has closed. Escape closes it without a change.
    VtModalDriver driver([&](QWidget* dialog) {
        QVERIFY(qobject_cast<PreferencesDialog*>(dialog));
        bModal = dialog->isModal();
        parent = dialog->parentWidget();
        format = dialog->findChild<QComboBox*>(QStringLiteral("cmbSnapshotType"))->currentText();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    window.form()->actionPreferences->trigger();
    // Checked without waiting: the dialog has to have been opened and answered within trigger().
    QVERIFY(driver.answered());
    QVERIFY(!driver.timedOut());
    QVERIFY(bModal);
    // The parent has to be the top-level window that holds the main window, which is the main
    // window itself when it isn't embedded in another.
    QCOMPARE(parent, window.window());
    QCOMPARE(format, QStringLiteral("PNG"));
}

// Creates the QApplication that the real windows need. The moc file is included after it because
// LinkRecorder and the test class are declared with Q_OBJECT in this source file.
QTEST_MAIN(TestMainWindowAds)
#include "tst_mainwindow_ads.moc"
