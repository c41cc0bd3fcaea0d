/*
 * Drives the static Framework facade through whole start-ups and checks what it creates, stores,
 * opens and tears down. A test writes product files into a sandbox through Installation, calls
 * init() with an argument vector built by Argv, and compares the facade's getters, UxSettings and
 * UxProductInfo with what those files ask for. Addresses that the facade hands to the desktop land
 * in a UrlSink, and a LocalHttpServer plays the update and OEM services. The facade, its settings
 * and the application style are shared by the whole process, so Installation's destructor and
 * cleanup() both shut the facade down between tests.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

#include "framework.h"
#include "localhttpserver.h"
#include "uxappavailablecheck.h"
#include "uxapplicationupdate.h"
#include "uxproductinfo.h"
#include "uxsettings.h"
#include "vtsandbox.h"

namespace {

// An installation folder holding product files, in a sandbox. The tests
// start the facade themselves, with the arguments they are about.
class Installation
{
public:
    // With the defaults a product has no OEM flag, empty addresses and no automatic update
    // parameter, so a test names just the options it is about.
    struct Options
    {
        // Null and empty differ here: an empty string that is not null would write the parameter
        // with an empty value.
        QString autoUpdate; // value of isSupportAutoUpdate, null: no parameter
        bool oem = false;
        QString updateUrl;
        QString oemUrl;
        QString version = QStringLiteral("3.0.0");
        bool files = true;
    };

    explicit Installation(const Options& o)
        : m_sandbox(VtSandbox::Options::bare())
    {
        // The sandbox member already exists at this point, so a test without product files still
        // runs inside it.
        if (!o.files)
            return;
        // The first arg() puts the OEM flag in as 1 or 0. The three-string arg() then fills %2 to
        // %4 in a single pass, so a percent sequence inside an address is not taken for another
        // place marker. The addresses are escaped because a plain & in a query would break the
        // XML.
        m_sandbox.writeFile(QStringLiteral("product/product.xml"),
            QStringLiteral(
                "<Root><Company><Title>Tesmor</Title><FullName>Tesmor Software Ltd</FullName>"
                "<Brand>Tesmor</Brand><OEM>%1</OEM></Company><Product><Name>Vantor Facade</Name>"
                "<ProductID>vantor-facade</ProductID><Version>%2</Version><UpdateUrl>%3</UpdateUrl>"
                "<OEMUrl>%4</OEMUrl></Product></Root>")
                .arg(o.oem ? 1 : 0)
                .arg(o.version, o.updateUrl.toHtmlEscaped(), o.oemUrl.toHtmlEscaped())
                .toUtf8());
        // The file is written even without a parameter, with an empty Root, so that case tests a
        // missing parameter and not a missing file.
        m_sandbox.writeFile(QStringLiteral("product/product_extend.xml"),
            (o.autoUpdate.isNull()
                    ? QStringLiteral("<Root/>")
                    : QStringLiteral("<Root><Param name=\"isSupportAutoUpdate\" value=\"%1\"/></Root>")
                          .arg(o.autoUpdate))
                .toUtf8());
    }

    // The facade a test started goes before the sandbox releases the
    // singletons under it.
    ~Installation() { Framework::uninit(); }

private:
    // Members are destroyed after the destructor's body, so uninit() has finished by the time the
    // sandbox goes.
    VtSandbox m_sandbox;
};

// Argument vectors as a program receives them.
class Argv
{
public:
    explicit Argv(const QStringList& args)
    {
        for (const QString& a : args)
            m_storage.push_back(a.toLocal8Bit());
        // The pointers are taken in a second pass, when the storage has its final size, so they
        // refer to the arrays this object keeps. The reference is not const because data() must
        // yield writable characters, as main() gets them.
        for (QByteArray& a : m_storage)
            m_pointers.push_back(a.data());
        // A real argument vector ends with a null pointer that argc does not count.
        m_pointers.push_back(nullptr);
    }
    // Counts the strings and not the pointers: { "vantor", "-l", "de" } gives 3, while the pointer
    // vector holds 4 entries.
    int argc() const { return static_cast<int>(m_storage.size()); }
    char** argv() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_storage;
    std::vector<char*> m_pointers;
};

void initWith(const QStringList& args = { QStringLiteral("vantor") })
{
    // This vector dies when the helper returns, so init() has to be done with the pointers by
    // then.
    Argv argv(args);
    // The first argument is the mode that Framework::mode() reports back; secondInitIsIgnored
    // calls init() itself because it needs another one.
    Framework::init(0, argv.argc(), argv.argv());
}

} // namespace

// Captures what the product asks the desktop to open.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they arrived; cleanup() empties the list for the next test.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler(), so it has to stay a slot
    // called "open" that takes one QUrl.
    void open(const QUrl& url) { opened << url; }
};

// Qt Test runs the private slots in the order they are declared and calls a test once for each row
// of its _data twin. Moving a declaration therefore changes the order of the run, which matters
// for the brand test at the end.
class TestFramework : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void commandLineLanguage_data();
    void commandLineLanguage();
    void checksFollowTheProduct_data();
    void checksFollowTheProduct();
    void withoutProductFilesNothingStarts();
    void secondInitIsIgnored();
    void initSwitchesUiEffectsOff();
    void forceUpdatedCheckWithoutRule();
    void forceUpdatedCheckRunsTheCallback();
    void forceUpdatedCheckWarnsAndOpensOnlyWebAddresses_data();
    void forceUpdatedCheckWarnsAndOpensOnlyWebAddresses();
    void startServiceStartsTheChecks_data();
    void startServiceStartsTheChecks();
    void customizeWidgetStyleDropsFocusRectangles();
    void customizeWidgetStyleNeedsACommonPlatformStyle();
    void noEtchStyleOnlyOnWindows8();
    // Last: the custom brand stays for the rest of the process.
    void customBrand();

private:
    UrlSink m_urls;
};

void TestFramework::initTestCase()
{
    // Schemes that the facade is expected to refuse are captured as well. A file or mailto address
    // that got through would then appear in m_urls and fail the test, where otherwise the desktop
    // would start a program for it.
    for (const char* scheme : { "http", "https", "file", "mailto", "ftp" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
}

// Runs after each test and each data row, also after a failed one. The test's Installation has
// been destroyed by then and has called uninit() itself, so uninit() must cope with a facade that
// is already down.
void TestFramework::cleanup()
{
    VtSandbox::resetSettings(); // the store of the product the test started
    Framework::uninit();
    m_urls.opened.clear();
}

void TestFramework::commandLineLanguage_data()
{
    QTest::addColumn<QStringList>("args");
    // A QVariant and not a string, so that an invalid value can stand for a setting that was not
    // written.
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("-l de") << QStringList { "vantor", "-l", "de" } << QVariant(QStringLiteral("de"));
    QTest::newRow("-l without value") << QStringList { "vantor", "-l" } << QVariant();
    // An option that directly follows -l is not its value: the first -l has none, the second one
    // takes fr.
    QTest::newRow("-l -l fr") << QStringList { "vantor", "-l", "-l", "fr" } << QVariant(QStringLiteral("fr"));
    QTest::newRow("last wins") << QStringList { "vantor", "-l", "de", "-l", "fr" }
                               << QVariant(QStringLiteral("fr"));
    // Here -l sits in argv[0], the place of the program name, which leaves ja as a lone argument.
    QTest::newRow("program name is no argument") << QStringList { "-l", "ja" } << QVariant();
    QTest::newRow("other arguments") << QStringList { "vantor", "--lang", "de", "movie.mkv" } << QVariant();
    QTest::newRow("not installed is stored unchanged")
        << QStringList { "vantor", "-l", "xx_YY" } << QVariant(QStringLiteral("xx_YY"));
}

void TestFramework::commandLineLanguage()
{
    QFETCH(QStringList, args);
    QFETCH(QVariant, stored);
    Installation installation({});
    initWith(args);
    QCOMPARE(
        UxSettings::instance()->applicationParam(QStringLiteral("Language")).toString(), stored.toString());
    // An unset value and an empty string both turn into an empty text above, so validity is
    // compared on its own. For -l without a value nothing may be stored, not even an empty string.
    QCOMPARE(
        UxSettings::instance()->applicationParam(QStringLiteral("Language")).isValid(), stored.isValid());
}

void TestFramework::checksFollowTheProduct_data()
{
    QTest::addColumn<QString>("autoUpdate");
    QTest::addColumn<bool>("oem");
    QTest::addColumn<bool>("hasUpdater");

    QTest::newRow("updates and OEM") << "1" << true << true;
    // The parameter counts as a number, so a comparison with the text "1" would fail this row.
    QTest::newRow("01 reads as 1") << "01" << false << true;
    QTest::newRow("updates off, not OEM") << "0" << false << false;
    // The null string makes Installation leave the parameter out. The OEM check must exist all the
    // same, as neither check depends on the other.
    QTest::newRow("no parameter, OEM") << QString() << true << false;
    QTest::newRow("not a number") << "yes" << false << false;
}

void TestFramework::checksFollowTheProduct()
{
    QFETCH(QString, autoUpdate);
    QFETCH(bool, oem);
    QFETCH(bool, hasUpdater);

    // Shows that the row before left nothing running.
    QCOMPARE(Framework::networkAccessManager(), nullptr);
    Installation::Options options;
    options.autoUpdate = autoUpdate;
    options.oem = oem;
    Installation installation(options);
    initWith();
    // The network manager does not depend on the product's flags; it exists in the rows without
    // any check too.
    QVERIFY(Framework::networkAccessManager());
    QCOMPARE(Framework::applicationUpdate() != nullptr, hasUpdater);
    QCOMPARE(Framework::appAvailableCheck() != nullptr, oem);
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Tesmor Software Ltd"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vantor Facade"));

    // Called by hand so that the getters can be seen returning null while the sandbox still
    // exists. The Installation calls uninit() once more when it goes out of scope.
    Framework::uninit();
    QCOMPARE(Framework::networkAccessManager(), nullptr);
    QCOMPARE(Framework::applicationUpdate(), nullptr);
    QCOMPARE(Framework::appAvailableCheck(), nullptr);
    // The start-wrappers are safe once the checks are gone.
    Framework::startAppUpdateCheck();
    Framework::stopAppUpdateCheck();
    Framework::startAppAvailableCheck();
}

void TestFramework::withoutProductFilesNothingStarts()
{
    Installation::Options options;
    options.files = false;
    Installation installation(options);
    initWith();
    // Start-up without product files still provides the network manager; just the two checks are
    // missing.
    QVERIFY(Framework::networkAccessManager());
    QCOMPARE(Framework::applicationUpdate(), nullptr);
    QCOMPARE(Framework::appAvailableCheck(), nullptr);
    QVERIFY(UxProductInfo::instance()->productNativeName().isEmpty());
    Framework::startService(true); // nothing to start or send
    QVERIFY(Framework::forceUpdatedCheck(nullptr));
}

// The two argument vectors differ in mode and in language, so a second init() that was carried out
// would show up as mode 0 or as fr.
void TestFramework::secondInitIsIgnored()
{
    Installation::Options options;
    options.autoUpdate = QStringLiteral("1");
    options.oem = true;
    Installation installation(options);
    Argv argv({ QStringLiteral("vantor"), QStringLiteral("-l"), QStringLiteral("de") });
    Framework::init(1, argv.argc(), argv.argv());
    // The addresses are kept to compare identity, since an object that was replaced by an equal
    // one should fail the test.
    QNetworkAccessManager* manager = Framework::networkAccessManager();
    UxApplicationUpdate* updater = Framework::applicationUpdate();
    UxAppAvailableCheck* available = Framework::appAvailableCheck();

    Argv again({ QStringLiteral("vantor"), QStringLiteral("-l"), QStringLiteral("fr") });
    Framework::init(0, again.argc(), again.argv());
    QCOMPARE(Framework::networkAccessManager(), manager);
    QCOMPARE(Framework::applicationUpdate(), updater);
    QCOMPARE(Framework::appAvailableCheck(), available);
    QCOMPARE(Framework::mode(), 1);
    QCOMPARE(UxSettings::instance()->applicationParam(QStringLiteral("Language")).toString(),
        QStringLiteral("de"));

    // After uninit a new start-up works again.
    Framework::uninit();
    // The vector that was ignored a moment ago now takes effect: the mode changes from 1 to 0.
    Framework::init(0, again.argc(), again.argv());
    QCOMPARE(Framework::mode(), 0);
    QVERIFY(Framework::networkAccessManager());
}

void TestFramework::initSwitchesUiEffectsOff()
{
    const Qt::UIEffect effects[] = { Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo,
        Qt::UI_AnimateTooltip, Qt::UI_FadeTooltip };
    // The effects are switched on first, because on a system where they are off by default the
    // final loop would pass without init() having done anything. The check of UI_AnimateMenu
    // confirms that switching them on worked.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    for (Qt::UIEffect e : effects)
        QApplication::setEffectEnabled(e, true);
    QVERIFY(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));

    Installation installation({});
    initWith();
    // The message carries the enum value, as a failure inside the loop would not tell which effect
    // it was.
    for (Qt::UIEffect e : effects)
        QVERIFY2(!QApplication::isEffectEnabled(e), qPrintable(QString::number(e)));
}

void TestFramework::forceUpdatedCheckWithoutRule()
{
    Installation installation({});
    initWith();
    // True means that the program may go on. No minimum version was set, so there must be neither
    // a message box nor an opened address.
    QVERIFY(Framework::forceUpdatedCheck(nullptr));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(m_urls.opened.isEmpty());
}

namespace {
// Lives outside the class because a plain function has no test object to report to. The test sets
// it to zero before use.
int s_callbackRuns = 0;
// Returns true while its test expects false from forceUpdatedCheck(), so the callback's own result
// cannot pass for the verdict on the version.
bool countingCallback()
{
    ++s_callbackRuns;
    return true;
}

void forceUpdate(const QString& downloadUrl)
{
    UxSettings* settings = UxSettings::instance();
    settings->setAppForceMinVersion(QStringLiteral("3.1"));
    settings->setAppDownloadUrl(downloadUrl);
}
} // namespace

void TestFramework::forceUpdatedCheckRunsTheCallback()
{
    Installation installation({});
    initWith();
    // This address would be opened if there were no callback. The empty list below therefore shows
    // that the callback takes the place of both the message box and the browser.
    forceUpdate(QStringLiteral("https://downloads.example.test/vantor"));
    s_callbackRuns = 0;
    QVERIFY(!Framework::forceUpdatedCheck(&countingCallback));
    QCOMPARE(s_callbackRuns, 1);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(m_urls.opened.isEmpty());
}

void TestFramework::forceUpdatedCheckWarnsAndOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("download");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https") << "https://downloads.example.test/vantor-3.1.tar.gz" << true;
    QTest::newRow("http") << "http://downloads.example.test/vantor" << true;
    // Nothing can be opened here, yet the warning still has to appear and the verdict is still
    // false.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("local path") << "/usr/bin/xterm" << false;
    QTest::newRow("other scheme") << "ftp://downloads.example.test/vantor" << false;
    QTest::newRow("mail") << "mailto:sales@example.test" << false;
    // QUrl lower-cases the scheme while parsing, so the address is accepted and equals
    // QUrl(download) in the comparison.
    QTest::newRow("upper-case scheme") << "HTTPS://downloads.example.test/vantor" << true;
    // Parses with the scheme http but without a host, so looking at the scheme alone would let it
    // through.
    QTest::newRow("http without host") << "http:vantor.tar.gz" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
}

void TestFramework::forceUpdatedCheckWarnsAndOpensOnlyWebAddresses()
{
    QFETCH(QString, download);
    QFETCH(bool, opened);
    Installation installation({});
    initWith();
    forceUpdate(download);

    QString title;
    QString text;
    // Without a callback forceUpdatedCheck() blocks in a modal message box, so a timer has to
    // answer it from within the box's event loop. It ticks every 20 ms because the box does not
    // exist yet when the timer starts; a tick that finds no message box does nothing.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Both texts are copied before the click, which closes the box and ends its life as
            // the active modal widget.
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(20);
    QVERIFY(!Framework::forceUpdatedCheck(nullptr));
    closer.stop();
    // The strings stay empty if no box came up, so these comparisons also prove that the warning
    // was shown for the addresses that are refused.
    QCOMPARE(title, QStringLiteral("Update"));
    QCOMPARE(text, QStringLiteral("You have to update this program for the regular usage."));
    if (opened)
        QCOMPARE(m_urls.opened, QList<QUrl> { QUrl(download) });
    else
        QVERIFY(m_urls.opened.isEmpty());
    // The address stays stored as the service sent it.
    QCOMPARE(UxSettings::instance()->appDownloadUrl(), download);
}

void TestFramework::startServiceStartsTheChecks_data()
{
    // The two columns are independent: checkNow decides whether an update request goes out at
    // once, autoEnabled whether the timer runs. The OEM request is expected in all three rows.
    QTest::addColumn<bool>("checkNow");
    QTest::addColumn<bool>("autoEnabled");

    QTest::newRow("player start") << false << true;
    QTest::newRow("check now") << true << true;
    QTest::newRow("automatic updates off") << false << false;
}

void TestFramework::startServiceStartsTheChecks()
{
    QFETCH(bool, checkNow);
    QFETCH(bool, autoEnabled);

    // Declared before the Installation, so the facade is shut down while the server still exists.
    LocalHttpServer server;
    LocalHttpServer::Response reply;
    reply.body = "<r available=\"0\"><disabled code=\"0\"/><interval>7</interval></r>";
    server.setResponse(reply);
    // The server is started before the product files are written, because those contain the
    // addresses it hands out.
    QVERIFY(server.start());
    Installation::Options options;
    options.autoUpdate = QStringLiteral("1");
    options.oem = true;
    options.updateUrl = server.url(QStringLiteral("/update")).toString();
    options.oemUrl = server.url(QStringLiteral("/oem")).toString();
    Installation installation(options);
    initWith();
    // Written between init() and startService(), since startService() is the step that acts on the
    // choice.
    UxSettings::instance()->setApplicationParam(QStringLiteral("Update/AutoEnabled"), autoEnabled);

    // Both spies are set up before startService(), so neither the signal nor a request can be
    // missed.
    QSignalSpy available(Framework::appAvailableCheck(), &UxAppAvailableCheck::appAvailableCheck);
    QSignalSpy received(&server, &LocalHttpServer::requestReceived);
    Framework::startService(checkNow);
    QCOMPARE(Framework::applicationUpdate()->isTimingChecking(), autoEnabled);
    QVERIFY(available.wait(10000));
    // The signal belongs to the OEM check alone, so the update request may still be under way and
    // its arrival is polled for.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), checkNow ? 2 : 1, 10000);
    QStringList targets;
    for (const LocalHttpServer::Request& r : server.requests())
        targets << QString::fromLatin1(r.target);
    // Two independent requests may arrive in either order, so the paths are sorted before they are
    // compared.
    targets.sort();
    QCOMPARE(targets, (checkNow ? QStringList { "/oem", "/update" } : QStringList { "/oem" }));

    Framework::stopAppUpdateCheck();
    QVERIFY(!Framework::applicationUpdate()->isTimingChecking());
    // In the row with automatic updates off nothing has switched them on since, so an explicit
    // start has to run the timer whatever the stored choice is.
    Framework::startAppUpdateCheck();
    QVERIFY(Framework::applicationUpdate()->isTimingChecking());
    // The user's choice in the settings switches the running timer.
    UxSettings::instance()->setAppAutoUpdateEnabled(false);
    QVERIFY(!Framework::applicationUpdate()->isTimingChecking());
    UxSettings::instance()->setAppAutoUpdateEnabled(true);
    QVERIFY(Framework::applicationUpdate()->isTimingChecking());
}

namespace {

// Paints one focus rectangle with the style and tells whether any pixel changed.
bool drawsFocusRect(QStyle* style, QWidget* widget)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionFocusRect option;
    // Leaves a margin of two pixels on each side of the 40 by 20 image: 2 + 36 + 2 and 2 + 16 + 2.
    option.rect = QRect(2, 2, 36, 16);
    option.palette = widget->palette();
    // The keyboard flag is needed because a style may leave the frame out when the focus did not
    // come from the keyboard.
    option.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Enabled;
    option.backgroundColor = Qt::white;
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
    // Ends the painting before the pixels are read.
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// A platform style that is not built on the common style.
class BareStyle final : public QStyle
{
public:
    // QStyle declares the functions overridden here as pure virtual, so each one needs a body and
    // forwards its arguments unchanged.
    void drawPrimitive(
        PrimitiveElement pe, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        m_common.drawPrimitive(pe, o, p, w);
    }
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        m_common.drawControl(e, o, p, w);
    }
    QRect subElementRect(SubElement e, const QStyleOption* o, const QWidget* w) const override
    {
        return m_common.subElementRect(e, o, w);
    }
    void drawComplexControl(
        ComplexControl c, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const override
    {
        m_common.drawComplexControl(c, o, p, w);
    }
    SubControl hitTestComplexControl(
        ComplexControl c, const QStyleOptionComplex* o, const QPoint& pt, const QWidget* w) const override
    {
        return m_common.hitTestComplexControl(c, o, pt, w);
    }
    QRect subControlRect(
        ComplexControl c, const QStyleOptionComplex* o, SubControl sc, const QWidget* w) const override
    {
        return m_common.subControlRect(c, o, sc, w);
    }
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        return m_common.pixelMetric(m, o, w);
    }
    QSize sizeFromContents(
        ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override
    {
        return m_common.sizeFromContents(t, o, s, w);
    }
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        return m_common.styleHint(h, o, w, r);
    }
    QPixmap standardPixmap(StandardPixmap sp, const QStyleOption* o, const QWidget* w) const override
    {
        return m_common.standardPixmap(sp, o, w);
    }
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* o, const QWidget* w) const override
    {
        return m_common.standardIcon(sp, o, w);
    }
    QPixmap generatedIconPixmap(QIcon::Mode m, const QPixmap& p, const QStyleOption* o) const override
    {
        return m_common.generatedIconPixmap(m, p, o);
    }
    int layoutSpacing(QSizePolicy::ControlType a, QSizePolicy::ControlType b, Qt::Orientation o,
        const QStyleOption* opt, const QWidget* w) const override
    {
        return m_common.layoutSpacing(a, b, o, opt, w);
    }

private:
    // A member and not a base class: widgets get usable drawing and metrics from it, while a cast
    // of the style to QCommonStyle still fails. That failure is what the test with this style is
    // about.
    QCommonStyle m_common;
};

} // namespace

void TestFramework::customizeWidgetStyleDropsFocusRectangles()
{
    Installation installation({});
    initWith();
    QWidget view;
    QStyle* platform = QApplication::style();
    // Without this the later check would prove nothing, as a platform style that draws no focus
    // frame would pass it too.
    QVERIFY(drawsFocusRect(platform, &view));
    QVERIFY(Framework::customizeWidgetStyle(&view));
    // The widget gets a style of its own; the application's style is not altered for other
    // widgets.
    QVERIFY(view.style() != platform);
    QVERIFY(!drawsFocusRect(view.style(), &view));
    // Everything else is still drawn by the platform's look.
    QCOMPARE(
        view.style()->pixelMetric(QStyle::PM_ButtonMargin), platform->pixelMetric(QStyle::PM_ButtonMargin));
    QVERIFY(!Framework::customizeWidgetStyle(nullptr));
}

void TestFramework::customizeWidgetStyleNeedsACommonPlatformStyle()
{
    // setStyle() deletes the style it replaces, so a kept pointer could not be put back. The
    // object name of a style is its factory key, from which an equal one can be created at the
    // end.
    const QString previous = QApplication::style()->objectName();
    // The application takes ownership of the new style and deletes it when the previous one is
    // restored.
    QApplication::setStyle(new BareStyle);
    Installation installation({});
    initWith();
    QWidget view;
    QStyle* before = view.style();
    QVERIFY(!Framework::customizeWidgetStyle(&view));
    // A refusal must leave the widget as it was, without a half-applied style.
    QCOMPARE(view.style(), before);
    // The facade is shut down before the style it was started under is deleted.
    Framework::uninit();
    QApplication::setStyle(previous);
}

void TestFramework::noEtchStyleOnlyOnWindows8()
{
    Installation installation({});
    initWith();
    QWidget frame;
    QStyle* before = frame.style();
    // There is no platform guard around this test, so the style is expected to stay the same
    // wherever it runs.
    Framework::customStyleNoEtchWin8(&frame);
    QCOMPARE(frame.style(), before);
}

void TestFramework::customBrand()
{
    // The empty brand is tried first and must be refused. Both calls come before init(), as the
    // brand has to be known when the product files are read.
    QVERIFY(!Framework::setCustomBrandBeforeInit(QString()));
    QVERIFY(Framework::setCustomBrandBeforeInit(QStringLiteral("Brandex")));
    Installation installation({});
    initWith();
    // The product files still say Tesmor and Tesmor Software Ltd; the one custom brand has to
    // replace title, full name and brand alike.
    UxProductInfo* product = UxProductInfo::instance();
    QCOMPARE(product->companyTitle(), QStringLiteral("Brandex"));
    QCOMPARE(product->companyFullName(), QStringLiteral("Brandex"));
    QCOMPARE(product->brand(), QStringLiteral("Brandex"));
    // The settings store follows the brand.
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Brandex"));
}

// The include of the .moc file has to follow, because UrlSink and TestFramework declare Q_OBJECT
// in a source file and their generated code is compiled in through it.
QTEST_MAIN(TestFramework)
#include "tst_framework.moc"
