// UxWebView: when the web engine's view is made, what it may do, and what
// happens without the web module.
#include <QFile>
#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <QtTest>

#include "uxwebview.h"
#include "vtsandbox.h"

namespace {

// The script would change the title from "page" to "ran", so the title alone tells a test whether
// JavaScript was run.
const char kPage[] = "<html><head><title>page</title><script>document.title = 'ran';</script></head>"
                     "<body><a id=\"link\" href=\"https://shop.example/\">shop</a></body></html>";

} // namespace

class TestUxWebView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: the module, once loaded, stays for the rest of the process.
    void staysEmptyWithoutTheModule();
    void loadWhenIdleWaitsForTheEventLoop();
    void loadWhenWindowShownWaitsForTheWindow();
    void pagesRunNothingAndHandLinksOver();

private:
    QString writePage();

    std::unique_ptr<VtSandbox> m_sandbox;
};

// Qt Test calls this before each test function, so each one works in a sandbox of its own.
void TestUxWebView::init()
{
    VtSandbox::Options options;
    options.initFramework = false;
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

// Runs after the test function has returned, when its local widgets are already destroyed, so no
// view outlives the sandbox holding its page.
void TestUxWebView::cleanup() { m_sandbox.reset(); }

// Gives an empty path when the file cannot be opened or written, which QUrl::fromLocalFile() turns
// into an empty URL. On success the QFile closes on return, so the page is complete on disk before
// it is loaded.
QString TestUxWebView::writePage()
{
    const QString strPath = m_sandbox->path(QStringLiteral("page.html"));
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(kPage) < 0)
        return QString();
    return strPath;
}

void TestUxWebView::staysEmptyWithoutTheModule()
{
    // remove() fails for a file that is not there, so this also proves that the sandbox had the
    // module to begin with.
    QVERIFY(QFile::remove(m_sandbox->path(QStringLiteral("libFrameworkWeb.so"))));
    UxWebView place;
    QSignalSpy loaded(&place, &UxWebView::loadFinished);
    place.load(QUrl::fromLocalFile(writePage()));
    place.setHtml(QStringLiteral("<p>text</p>"));
    QVERIFY(!place.engineView());
    QVERIFY(place.url().isEmpty());
    UxWebView::clearMemoryCaches();
    // Runs the event loop for a while, so that a late loadFinished would still reach the spy.
    QTest::qWait(200);
    QVERIFY(loaded.isEmpty());
}

void TestUxWebView::loadWhenIdleWaitsForTheEventLoop()
{
    UxWebView place;
    place.setObjectName(QStringLiteral("banner"));
    QSignalSpy loaded(&place, &UxWebView::loadFinished);
    const QUrl url = QUrl::fromLocalFile(writePage());
    place.loadWhenIdle(url);
    // No event has been processed since the call, so a view here would mean it was made at once.
    QVERIFY(!place.engineView());
    QTRY_VERIFY_WITH_TIMEOUT(place.engineView(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(place.url(), url);
    // Style sheets and tests find the view by its place's name.
    QCOMPARE(place.engineView()->objectName(), QStringLiteral("banner"));
    // findChild() looks below the place and not at the place itself, which bears the same name.
    QCOMPARE(place.findChild<QWebView*>(QStringLiteral("banner")), place.engineView());
}

void TestUxWebView::loadWhenWindowShownWaitsForTheWindow()
{
    QWidget window;
    auto* place = new UxWebView(&window);
    const QUrl url = QUrl::fromLocalFile(writePage());
    place->loadWhenWindowShown(url);
    // The event loop turns here while the window stays hidden, so an idle loop alone must not
    // bring the view.
    QTest::qWait(200);
    QVERIFY(!place->engineView());
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(place->engineView(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(place->url(), url, 20000);

    // Once the window stands, a page comes at the next turn of the loop.
    auto* second = new UxWebView(&window);
    // The test never calls show() on this second place, and Qt does not show a child added to a
    // visible window by itself.
    second->loadWhenWindowShown(url);
    QTRY_VERIFY_WITH_TIMEOUT(second->engineView(), 10000);
}

void TestUxWebView::pagesRunNothingAndHandLinksOver()
{
    QWidget window;
    window.resize(300, 100);
    auto* place = new UxWebView(&window);
    place->resize(300, 100);
    QSignalSpy loaded(place, &UxWebView::loadFinished);
    QSignalSpy links(place, &UxWebView::linkClicked);
    place->load(QUrl::fromLocalFile(writePage()));
    // Unlike the waiting variants, load() must have made the view by the time it returns.
    auto* view = qobject_cast<QWebView*>(place->engineView());
    QVERIFY(view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 20000);
    QCOMPARE(view->title(), QStringLiteral("page"));
    QCOMPARE(view->contextMenuPolicy(), Qt::NoContextMenu);
    const QWebSettings* settings = view->settings();
    QVERIFY(!settings->testAttribute(QWebSettings::JavascriptEnabled));
    QVERIFY(!settings->testAttribute(QWebSettings::PluginsEnabled));
    QVERIFY(!settings->testAttribute(QWebSettings::LocalContentCanAccessFileUrls));

    const QWebElement link = view->page()->mainFrame()->findFirstElement(QStringLiteral("#link"));
    QVERIFY(!link.isNull());
    // The element's geometry is relative to its frame; in this unscrolled main frame it matches
    // the view's coordinates.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, link.geometry().center());
    QTRY_COMPARE_WITH_TIMEOUT(links.count(), 1, 10000);
    QCOMPARE(links.first().first().toUrl(), QUrl(QStringLiteral("https://shop.example/")));
    // Handed over, not followed.
    QCOMPARE(view->title(), QStringLiteral("page"));
}

// Runs the slots in the order of their declaration, which the test without the module depends on.
QTEST_MAIN(TestUxWebView)
#include "tst_uxwebview.moc"
