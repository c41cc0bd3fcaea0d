// The about dialog at screen factor 1.25 with the shipped product and skins:
// the picture area, the lines in both layouts, the links and their colour,
// the rights notice, and the same in German.
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "uxaboutdlg.h"
#include "uxcopyright.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"
#include "vturlcatcher.h"

// One sandbox and one catcher serve all tests. init() restores the language and empties the
// catcher, but not the skin, so a test that changes the skin has to put it back.
class TestUxAboutDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void pictureArea();
    void lines();
    void linkColour();
    void linkHtmlEscapesTheAddress_data();
    void linkHtmlEscapesTheAddress();
    void stackedLayout();
    void onlyWebLinksOpen_data();
    void onlyWebLinksOpen();
    void inGerman();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
    // Collects the addresses the dialog opens, so the tests can count and compare them.
    VtUrlCatcher m_catcher;
};

namespace {

// A missing label gives a text such as "<no labelProduct>" instead of a crash, so a failed
// comparison names the label it could not find.
QString labelText(const QWidget& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

} // namespace

void TestUxAboutDlg::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::framework());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    // The pixel sizes expected below hold only for this factor. Failing here stops the run before
    // they produce misleading errors.
    QCOMPARE(UxResourceMgr::getZoomDPI(), 1.25);
    m_catcher.install();
}

void TestUxAboutDlg::cleanupTestCase()
{
    m_catcher.uninstall();
    m_sandbox.reset();
}

void TestUxAboutDlg::init()
{
    // Runs before each data row as well, so the number of caught addresses belongs to one row
    // only.
    m_catcher.urls.clear();
    // inGerman() may stop at a failed check while German is still set, so the language is selected
    // anew before each test.
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
}

void TestUxAboutDlg::pictureArea()
{
    UxAboutDlg dialog(nullptr);
    QCOMPARE(dialog.property("windowFlags").toInt(), 0x08000803);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 476 x 138 at 1.25: 595 x 172 (172.5 cut toward zero), fixed.
    const auto* picture = dialog.findChild<QLabel*>(QStringLiteral("lblAboutImage"));
    QCOMPARE(picture->minimumSize(), QSize(595, 172));
    QCOMPARE(picture->maximumSize(), QSize(595, 172));
    QCOMPARE(picture->size(), QSize(595, 172));

    // The skin's picture, scaled into the area with its aspect ratio kept.
    const QString path = UxResourceMgr::instance()->aboutImagePath();
    QCOMPARE(path, QStringLiteral(":/skin/default/Framework/about.png"));
    const QSize source = QImage(path).size();
    const QSize shown = picture->pixmap(Qt::ReturnByValue).size();
    QCOMPARE(shown, source.scaled(QSize(595, 172), Qt::KeepAspectRatio));
    // Keeping the aspect ratio means that at least one side fills the area: a 1190 x 200 picture
    // would become 595 x 100, and a 400 x 344 one 200 x 172.
    QVERIFY(shown.width() == 595 || shown.height() == 172);
}

void TestUxAboutDlg::lines()
{
    UxAboutDlg dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
    const UxProductInfo* product = UxProductInfo::instance();
    QCOMPARE(labelText(dialog, "labelProduct"), QStringLiteral("Vantor Blu-ray Player"));
    // The labels ending in _2 are filled too, although this dialog still uses its default
    // side-by-side layout.
    QCOMPARE(labelText(dialog, "labelProduct_2"), product->productName());
    QCOMPARE(labelText(dialog, "labelVersion"), QStringLiteral("Version: 1.0.0.1000"));
    QCOMPARE(labelText(dialog, "labelVersion_2"), QStringLiteral("Version: 1.0.0.1000"));
    // Before the skin's colour arrives (when the dialog is polished) the
    // anchors carry no style and take the palette's link colour.
    QCOMPARE(labelText(dialog, "labelHomePage"),
        QStringLiteral(
            "HomePage: <a href=\"https://www.tesmor.invalid/en/\">https://www.tesmor.invalid/en/</a>"));
    QCOMPARE(labelText(dialog, "labelSupport"),
        QStringLiteral("Support: <a href=\"https://support.tesmor.invalid/en/vantor/\">"
                       "https://support.tesmor.invalid/en/vantor/</a>"));
    QCOMPARE(labelText(dialog, "labelCopyright"),
        QString::fromUtf8("Copyright \xc2\xa9 2008-2026 Tesmor Software. All rights reserved."));
    // The literal above fixes the wording, and this ties the label to the shared notice, so the
    // two cannot drift apart unnoticed.
    QCOMPARE(labelText(dialog, "labelCopyright"), UxCopyright::notice());
}

void TestUxAboutDlg::linkColour()
{
    UxAboutDlg dialog(nullptr);
    // An invalid colour stands for "none set", which is why the anchors carry no style attribute
    // until one arrives.
    QVERIFY(!dialog.linkFontColor().isValid());
    dialog.setLinkFontColor(QColor(200, 0, 0));
    // Setting the colour rewrites the links at once, without the dialog being shown. Red 200 is c8
    // in hexadecimal, hence #c80000.
    QCOMPARE(labelText(dialog, "labelHomePage"),
        QStringLiteral("HomePage: <a href=\"https://www.tesmor.invalid/en/\" style=\"color:#c80000\">"
                       "https://www.tesmor.invalid/en/</a>"));
    QVERIFY(labelText(dialog, "labelSupport").contains(QLatin1String("style=\"color:#c80000\"")));

    // Each shipped skin sets its own link colour when the dialog is polished.
    const struct
    {
        const char* skin;
        const char* colour;
    } skins[] = { { "default", "#5aaef0" }, { "silver", "#a5531a" } };
    for (const auto& skin : skins) {
        UxResourceMgr::instance()->setCurrentSkin(QLatin1String(skin.skin));
        // Built after the skin switch and then shown, since the colour arrives with polishing and
        // not in the constructor.
        UxAboutDlg skinned(nullptr);
        skinned.show();
        QVERIFY(QTest::qWaitForWindowExposed(&skinned));
        QCOMPARE(skinned.linkFontColor().name(), QLatin1String(skin.colour));
        QVERIFY(labelText(skinned, "labelHomePage")
                    .contains(QStringLiteral("style=\"color:%1\"").arg(QLatin1String(skin.colour))));
    }
    // The other tests share this skin setting, and pictureArea() expects the path of the default
    // one.
    UxResourceMgr::instance()->setCurrentSkin(QStringLiteral("default"));
}

void TestUxAboutDlg::linkHtmlEscapesTheAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("expected");
    // The expected text begins with a space, which separates the caption, such as "HomePage:",
    // from the link.
    QTest::newRow("plain") << "https://a.invalid/" << QColor()
                           << " <a href=\"https://a.invalid/\">https://a.invalid/</a>";
    QTest::newRow("empty") << "" << QColor() << " <a href=\"\"></a>";
    // The address is escaped both in the href and in the visible text. A raw quote would end the
    // attribute, and a raw tag would become markup in the label.
    QTest::newRow("quotes and tags")
        << "https://a.invalid/?q=\"><script>x</script>&b=1" << QColor()
        << " <a href=\"https://a.invalid/?q=&quot;&gt;&lt;script&gt;x&lt;/script&gt;&amp;b=1\">"
           "https://a.invalid/?q=&quot;&gt;&lt;script&gt;x&lt;/script&gt;&amp;b=1</a>";
    // The %2 has to come out unchanged. If the link were built with chained arg() calls, a later
    // call could take it for a placeholder and put the colour there.
    QTest::newRow("coloured")
        << "https://a.invalid/%2" << QColor(0, 128, 255)
        << " <a href=\"https://a.invalid/%2\" style=\"color:#0080ff\">https://a.invalid/%2</a>";
}

void TestUxAboutDlg::linkHtmlEscapesTheAddress()
{
    QFETCH(QString, address);
    QFETCH(QColor, colour);
    QTEST(UxAboutDlg::linkHtml(address, colour), "expected");
}

void TestUxAboutDlg::stackedLayout()
{
    UxAboutDlg dialog(nullptr);
    // Shown first because isVisible() on the two frames is false as long as the dialog itself is
    // hidden.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* horz = dialog.findChild<QWidget*>(QStringLiteral("frmHorzProductVersion"));
    auto* vert = dialog.findChild<QWidget*>(QStringLiteral("frmVertProductVersion"));
    QVERIFY(dialog.horzProductVersion());
    QVERIFY(horz->isVisible());
    QVERIFY(!vert->isVisible());

    QVERIFY(dialog.setProperty("horzProductVersion", false));
    QVERIFY(!horz->isVisible());
    QVERIFY(vert->isVisible());
    QCOMPARE(labelText(dialog, "labelProduct_2"), QStringLiteral("Vantor Blu-ray Player"));
    QCOMPARE(labelText(dialog, "labelVersion_2"), QStringLiteral("Version: 1.0.0.1000"));

    // The same value again does nothing.
    horz->show();
    dialog.setHorzProductVersion(false);
    QVERIFY(horz->isVisible());
}

void TestUxAboutDlg::onlyWebLinksOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://www.tesmor.invalid/en/" << true;
    QTest::newRow("http") << "http://www.tesmor.invalid/en/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:support@tesmor.invalid" << false;
    // Has an accepted scheme but no host, so checking the scheme alone would let it through.
    QTest::newRow("no host") << "https:relative" << false;
}

void TestUxAboutDlg::onlyWebLinksOpen()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    UxAboutDlg dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : { "labelHomePage", "labelSupport" }) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        // Emits the label's signal by name, which makes it possible to hand the dialog addresses
        // that its labels never show.
        QVERIFY(QMetaObject::invokeMethod(label, "linkActivated", Q_ARG(QString, link)));
    }
    // One address for each of the two labels if the link may open, otherwise none.
    QCOMPARE(m_catcher.urls.size(), opens ? 2 : 0);
    QVERIFY(dialog.isVisible());

    // A real click on the shown home page reaches the browser.
    if (link == QLatin1String("https://www.tesmor.invalid/en/")) {
        // The loop above has already left two addresses here; only the one from the click should
        // count.
        m_catcher.urls.clear();
        auto* home = dialog.findChild<QLabel*>(QStringLiteral("labelHomePage"));
        // The click lands 20 pixels past the width of the caption, inside the link text. This
        // relies on the English caption that init() selects.
        const int onLink = home->fontMetrics().horizontalAdvance(QStringLiteral("HomePage: ")) + 20;
        QSignalSpy activated(home, &QLabel::linkActivated);
        QTest::mouseClick(home, Qt::LeftButton, Qt::NoModifier, QPoint(onLink, home->height() / 2));
        QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 10000);
        QCOMPARE(m_catcher.urls, QList<QUrl>({ QUrl(link) }));
    }
}

void TestUxAboutDlg::inGerman()
{
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    UxAboutDlg dialog(nullptr);
    // The literal is split because a hexadecimal escape takes in all hex digits that follow:
    // without the break, the "be" of "ber" would be read as part of \x9c.
    QCOMPARE(dialog.windowTitle(),
        QString::fromUtf8("\xc3\x9c"
                          "ber"));
    QCOMPARE(labelText(dialog, "labelProduct"), QStringLiteral("Vantor Blu-ray-Player"));
    // The address changes with the language as well, from /en/ to /de/, not just the caption in
    // front of it.
    QVERIFY(labelText(dialog, "labelHomePage")
                .startsWith(QStringLiteral("Startseite: <a href=\"https://www.tesmor.invalid/de/\"")));
    QCOMPARE(labelText(dialog, "labelCopyright"),
        QString::fromUtf8("Copyright \xc2\xa9 2008-2026 Tesmor Software. Alle Rechte vorbehalten."));
    // The product's German picture would show under a skin without one;
    // the shipped skin's picture has no words.
    QCOMPARE(QImage(UxResourceMgr::instance()->aboutImagePath()).text(QStringLiteral("Language")),
        QStringLiteral("none"));

    // Back to English while the dialog is open: the lines follow.
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    // The change may reach the dialog only through the event loop, so the title is waited for.
    // Once it has switched, the other lines are expected to be up to date and are compared
    // directly.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.windowTitle(), QStringLiteral("About"), 10000);
    QCOMPARE(labelText(dialog, "labelProduct"), QStringLiteral("Vantor Blu-ray Player"));
    QVERIFY(labelText(dialog, "labelCopyright").endsWith(QLatin1String("All rights reserved.")));
}

QTEST_MAIN(TestUxAboutDlg)
#include "tst_uxaboutdlg.moc"
