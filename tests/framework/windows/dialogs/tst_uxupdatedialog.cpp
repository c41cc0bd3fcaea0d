// The update dialog on a real X display: the history of a real update reply
// from a local server, the forced and normal modes, and a history written by
// a hostile service: its script does not run, its links reach the browser
// only as web pages, and it loads nothing but the pictures it may.
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

#include "localhttpserver.h"
#include "uxapplicationupdate.h"
#include "uxdialogbase.h"
#include "uxsettings.h"
#include "uxupdatedialog.h"
#include "vtmodaldriver.h"
#include "vtpictures.h"
#include "vtsandbox.h"
#include "vturlcatcher.h"

// Runs a UxUpdateDialog against replies that a local server makes up. A test names a history;
// fetchHistory() stores it, lets the shared UxApplicationUpdate ask the server and checks what
// came back, and the dialog is then given that object. Tests of the page go on through
// showHistory(), which shows the window without blocking, while tests of the answers run exec()
// with a VtModalDriver clicking from inside it. Servers, update object and URL catcher serve the
// whole run; init() resets the settings and caught links before each data row, but leaves the
// servers' request logs alone.
class TestUxUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void normalMode_data();
    void normalMode();
    void forcedMode_data();
    void forcedMode();
    void withoutUpdate();
    void historyIsShownAndItsScriptNotRun();
    void historyLinks_data();
    void historyLinks();
    void historyLoadsNothingInItsPlace();

private:
    // Fetches an update reply whose history is strHistory, through the update check.
    bool fetchHistory(const QString& strHistory);
    QWebView* showHistory(UxUpdateDialog& dialog);

    std::unique_ptr<VtSandbox> m_sandbox;
    VtUrlCatcher m_catcher;
    QTemporaryDir m_certDir;
    LocalHttpServer m_server;
    LocalHttpServer m_tlsServer;
    QNetworkAccessManager m_manager;
    std::unique_ptr<UxApplicationUpdate> m_update;
    // The handler of m_server reads this when a request comes in, so it has to be set before a
    // check starts.
    QString m_strHistory;
};

namespace {

// Compares the whole target, query included: a form sent with q=1 is found as "/posted?q=1", not
// as "/posted".
bool requested(const LocalHttpServer& server, const QByteArray& target)
{
    for (const LocalHttpServer::Request& request : server.requests()) {
        if (request.target == target)
            return true;
    }
    return false;
}

} // namespace

void TestUxUpdateDialog::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::framework());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    m_catcher.install();

    // The handler captures this and builds the reply anew for each request, so one handler serves
    // every history a test sets later.
    m_server.setHandler([this](const LocalHttpServer::Request& request) {
        LocalHttpServer::Response response;
        if (request.target.startsWith("/update")) {
            // The history travels as escaped text inside the XML: "<p>" is sent as "&lt;p&gt;",
            // and reading the element gives the markup back. Unescaped, its tags would become
            // elements of the reply itself.
            const QString reply = QStringLiteral("<update available=\"1\"><version head=\"9.0.0\"/>"
                                                 "<download url=\"https://downloads.tesmor.invalid/v9\"/>"
                                                 "<history>%1</history></update>")
                                      .arg(m_strHistory.toHtmlEscaped());
            response.body = reply.toUtf8();
        } else if (request.target.endsWith(".png")) {
            response.contentType = "image/png";
            response.body = VtPictures::pngBytes(Qt::red, QSize(4, 4));
        } else {
            // Any other target, such as /refreshed or /framed, gets a real page. Had the view gone
            // there, "away" would stand where the history was.
            response.contentType = "text/html";
            response.body = "<html><body>away</body></html>";
        }
        return response;
    });
    QVERIFY(m_server.start());

    // No authority vouches for a self-signed certificate, so a client that checks certificates
    // refuses this server. It would answer any request with a good picture, which leaves the
    // certificate as the one reason for a picture not to load.
    QSslCertificate certificate;
    QSslKey key;
    QVERIFY(LocalHttpServer::makeSelfSignedCertificate(m_certDir.path(), certificate, key));
    m_tlsServer.setTlsIdentity(certificate, key);
    LocalHttpServer::Response picture;
    picture.contentType = "image/png";
    picture.body = VtPictures::pngBytes(Qt::red, QSize(4, 4));
    m_tlsServer.setResponse(picture);
    QVERIFY(m_tlsServer.start());

    m_update = std::make_unique<UxApplicationUpdate>();
    m_update->setNetworkAccessManager(&m_manager);
    m_update->setUpdateRequestUrl(m_server.url(QStringLiteral("/update")).toString());
}

void TestUxUpdateDialog::cleanupTestCase()
{
    m_catcher.uninstall();
    // The update object holds a pointer to m_manager, a member that is still alive here, and it
    // goes before the sandbox it was made in.
    m_update.reset();
    m_sandbox.reset();
}

void TestUxUpdateDialog::init()
{
    // historyLinks() compares the complete list, so a link caught in an earlier row would make the
    // next one fail.
    m_catcher.urls.clear();
    UxSettings* settings = UxSettings::instance();
    // forcedMode() leaves a minimum version of 2.0 behind; emptying it brings the next test back
    // to the normal mode, which normalMode() checks first.
    settings->setAppForceMinVersion(QString());
    settings->setExcludeVersion(QString());
    settings->setSelfVersionIncluded(false);
}

bool TestUxUpdateDialog::fetchHistory(const QString& strHistory)
{
    m_strHistory = strHistory;
    // The spy has to exist before the check starts, or a result sent during the call itself would
    // be missed.
    QSignalSpy result(m_update.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    if (!m_update->checkApplicationUpdate(reason))
        return false;
    // QSignalSpy::wait() notices new signals only. Without the isEmpty() test, a result that is
    // already there would cost the full 20 seconds and count as a failure.
    if (result.isEmpty() && !result.wait(20000))
        return false;
    // True needs both a true first argument of the signal and the same history back. The
    // comparison is with the trimmed text, so "<p>a</p> " has to come back as "<p>a</p>".
    return result.first().at(0).toBool() && m_update->historyHtml() == strHistory.trimmed();
}

// Returns the dialog's own view, which lives no longer than the dialog, or null when the view is
// missing, the update is refused, the page does not finish loading or the window does not appear.
QWebView* TestUxUpdateDialog::showHistory(UxUpdateDialog& dialog)
{
    auto* view = dialog.findChild<QWebView*>(QStringLiteral("webView"));
    if (!view)
        return nullptr;
    // Watching starts before setApplicationUpdate(), because that call starts the load and may
    // finish it before it returns.
    QSignalSpy loaded(view->page(), &QWebPage::loadFinished);
    if (!dialog.setApplicationUpdate(m_update.get()))
        return nullptr;
    if (loaded.isEmpty() && !loaded.wait(20000))
        return nullptr;
    dialog.show();
    // The tests click at positions inside the page, which needs a window that is really on the
    // screen.
    if (!QTest::qWaitForWindowExposed(&dialog))
        return nullptr;
    return view;
}

void TestUxUpdateDialog::normalMode_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("confirmed");
    // The answer is the object name of the button to click, except for "esc", which stands for the
    // key. Update now is the one row that ends in a confirmed update.
    QTest::newRow("update now") << "btnUpdateNow" << int(QDialog::Accepted) << true;
    QTest::newRow("remind me later") << "btnRemindMeLater" << int(QDialog::Rejected) << false;
    QTest::newRow("esc") << "esc" << int(QDialog::Rejected) << false;
    QTest::newRow("close button") << "btnClose" << int(QDialog::Rejected) << false;
}

void TestUxUpdateDialog::normalMode()
{
    QFETCH(QString, answer);
    QFETCH(int, expected);
    QFETCH(bool, confirmed);
    QVERIFY(!UxSettings::instance()->isRealForceAppUpdate());
    QVERIFY(fetchHistory(QStringLiteral("<p>Faster start</p>")));

    UxUpdateDialog dialog(nullptr);
    QVERIFY(dialog.setApplicationUpdate(m_update.get()));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
        QStringLiteral("A new version is available.Would you like to update now?"));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnRemindMeLater"))->isEnabled());
    QCOMPARE(dialog.findChild<QWebView*>(QStringLiteral("webView"))->contextMenuPolicy(), Qt::NoContextMenu);

    // Starts at -1 so that a driver that did not run cannot pass the comparison with 1 below.
    int count = -1;
    // The driver is made before exec(), which blocks until the dialog closes; its function runs
    // inside that call. The captured locals all outlive exec(), so references are enough.
    VtModalDriver driver([&](QWidget* shown) {
        // The count is read while the dialog is up, since after exec() it would say nothing about
        // the open dialog.
        count = UxDialogBase::getPopupDialogCount();
        if (answer == QLatin1String("esc"))
            QTest::keyClick(shown, Qt::Key_Escape);
        else if (auto* button = shown->findChild<QAbstractButton*>(answer))
            QTest::mouseClick(button, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), expected);
    QVERIFY(driver.answered());
    QVERIFY(!driver.timedOut());
    QCOMPARE(count, 1);
    QCOMPARE(dialog.isUpdateConfirmed(), confirmed);
}

void TestUxUpdateDialog::forcedMode_data()
{
    // No column for the confirmation is needed here: it is true for each of these rows, even those
    // that end in Rejected.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    QTest::newRow("update now") << "btnUpdateNow" << int(QDialog::Accepted);
    QTest::newRow("remind me later refused") << "btnRemindMeLater" << int(QDialog::Rejected);
    QTest::newRow("esc") << "esc" << int(QDialog::Rejected);
    QTest::newRow("close button") << "btnClose" << int(QDialog::Rejected);
}

void TestUxUpdateDialog::forcedMode()
{
    QFETCH(QString, answer);
    QFETCH(int, expected);
    // The running version 1.0.0.1000 is below the demanded minimum.
    UxSettings::instance()->setAppForceMinVersion(QStringLiteral("2.0"));
    QVERIFY(UxSettings::instance()->isRealForceAppUpdate());

    // The setting has to be made before the dialog is. No update is passed in this test, yet the
    // button is already disabled and the label changed when the constructor returns.
    UxUpdateDialog dialog(nullptr);
    auto* later = dialog.findChild<QPushButton*>(QStringLiteral("btnRemindMeLater"));
    QVERIFY(!later->isEnabled());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
        QStringLiteral("You have to update this program for the regular usage."));

    VtModalDriver driver([&](QWidget* shown) {
        if (answer == QLatin1String("esc")) {
            QTest::keyClick(shown, Qt::Key_Escape);
            return;
        }
        auto* button = shown->findChild<QAbstractButton*>(answer);
        QTest::mouseClick(button, Qt::LeftButton);
        // The disabled button does nothing; the dialog is then closed.
        if (button == later) {
            // Pending events run first, so that a close set off by the click would have taken
            // effect before the dialog is found still visible.
            QCoreApplication::processEvents();
            QVERIFY(shown->isVisible());
            QTest::mouseClick(shown->findChild<QAbstractButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
        }
    });
    // The refused row ends in Rejected through the click on btnClose that follows, not through
    // btnRemindMeLater.
    QCOMPARE(dialog.exec(), expected);
    QVERIFY(driver.answered());
    QVERIFY(!driver.timedOut());
    // However it was closed, the update counts as confirmed.
    QVERIFY(dialog.isUpdateConfirmed());
}

void TestUxUpdateDialog::withoutUpdate()
{
    UxUpdateDialog dialog(nullptr);
    auto* view = dialog.findChild<QWebView*>(QStringLiteral("webView"));
    // A null update is refused, and the view is left on about:blank rather than on an empty
    // history.
    QVERIFY(!dialog.setApplicationUpdate(nullptr));
    QCOMPARE(view->url(), QUrl(QStringLiteral("about:blank")));
    QVERIFY(!dialog.isUpdateConfirmed());
}

void TestUxUpdateDialog::historyIsShownAndItsScriptNotRun()
{
    // The script would leave its mark in two places, the text of the div and the title. The word
    // "ran" must stay out of the rest of this history, even as part of a word, because the check
    // below searches the whole visible text for it.
    QVERIFY(fetchHistory(QStringLiteral("<h3>Version 9.0</h3><ul><li>Faster start</li></ul>"
                                        "<div id=\"d\">kept</div>"
                                        "<script>document.getElementById('d').textContent = 'ran';"
                                        "document.title = 'ran';</script>"
                                        "<noscript>no scripts here</noscript>")));
    UxUpdateDialog dialog(nullptr);
    QWebView* view = showHistory(dialog);
    QVERIFY(view);
    const QString text = view->page()->mainFrame()->toPlainText();
    QVERIFY2(text.contains(QLatin1String("Faster start")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("kept")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("ran")), qPrintable(text));
    QVERIFY(view->title() != QLatin1String("ran"));
    // With scripts off the page shows its noscript part, and no script can
    // be run in it from outside either.
    QVERIFY2(text.contains(QLatin1String("no scripts here")), qPrintable(text));
    // With scripts on this would give 2; an invalid QVariant means that nothing was evaluated.
    QVERIFY(!view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("1 + 1")).isValid());
    dialog.close();
}

void TestUxUpdateDialog::historyLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://www.tesmor.invalid/vantor/notes" << true;
    QTest::newRow("http") << "http://www.tesmor.invalid/vantor/" << true;
    // Were this run, the title would become "ran", which the end of historyLinks() looks for.
    QTest::newRow("javascript") << "javascript:document.title='ran'" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://files.tesmor.invalid/v9" << false;
}

void TestUxUpdateDialog::historyLinks()
{
    QFETCH(QString, href);
    QFETCH(bool, opens);
    QVERIFY(
        fetchHistory(QStringLiteral("<p><a id=\"link\" href=\"%1\" style=\"font-size:24px\">"
                                    "Read the notes of this version</a></p><p id=\"tail\">history end</p>")
                         .arg(href.toHtmlEscaped())));
    UxUpdateDialog dialog(nullptr);
    QWebView* view = showHistory(dialog);
    QVERIFY(view);
    QWebFrame* frame = view->page()->mainFrame();
    const QWebElement link = frame->findFirstElement(QStringLiteral("#link"));
    QVERIFY(!link.isNull());
    QSignalSpy clicked(view->page(), &QWebPage::linkClicked);
    // The link's geometry is in page coordinates. They match the view's own as long as the page is
    // not scrolled, which holds for this short history; the large font makes the link easy to hit.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, link.geometry().center());
    // With scripts off the engine drops a script link itself; every other
    // link is handed to the dialog.
    if (!href.startsWith(QLatin1String("javascript:"))) {
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 10000);
        QCOMPARE(clicked.first().at(0).toUrl(), QUrl(href));
    }

    if (opens) {
        QCOMPARE(m_catcher.urls, QList<QUrl>({ QUrl(href) }));
    } else {
        // The file and ftp links did reach linkClicked, so it is the dialog and not the engine
        // that keeps them from the browser.
        QVERIFY(m_catcher.urls.isEmpty());
    }
    // The view keeps showing the history.
    QVERIFY(frame->toPlainText().contains(QLatin1String("history end")));
    // The history is shown under an empty address, so any address here would mean that the view
    // had gone somewhere else.
    QVERIFY2(view->url().isEmpty(), qPrintable(view->url().toString()));
    QVERIFY(view->title() != QLatin1String("ran"));
    dialog.close();
}

void TestUxUpdateDialog::historyLoadsNothingInItsPlace()
{
    // Pictures of the history load from web servers whose certificate holds;
    // a refresh, a frame or a form never replace the history.
    const QString plain = m_server.url().toString(QUrl::StripTrailingSlash);
    // The slash is stripped because the history adds its own: "%1/shown.png" would otherwise ask
    // for "//shown.png", which requested() does not match.
    const QString tls = m_tlsServer.url().toString(QUrl::StripTrailingSlash);
    QVERIFY(fetchHistory(
        QStringLiteral("<meta http-equiv=\"refresh\" content=\"0;url=%1/refreshed\">"
                       "<p>history end</p><img src=\"%1/shown.png\"><img src=\"%2/untrusted.png\">"
                       "<iframe src=\"%1/framed\"></iframe>"
                       "<form id=\"f\" action=\"%1/posted\" method=\"get\"><input name=\"q\" "
                       "value=\"1\"><input id=\"go\" type=\"submit\" value=\"Send\"></form>")
            .arg(plain, tls)));
    UxUpdateDialog dialog(nullptr);
    QWebView* view = showHistory(dialog);
    QVERIFY(view);
    // Proves that pictures of a history load at all; without it the missing requests below could
    // just mean that nothing loads.
    QTRY_VERIFY_WITH_TIMEOUT(requested(m_server, "/shown.png"), 20000);

    // Clicking this button would send the form by GET. The button has no name, so the query would
    // hold the input alone: "/posted?q=1".
    const QWebElement go = view->page()->mainFrame()->findFirstElement(QStringLiteral("#go"));
    QVERIFY(!go.isNull());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, go.geometry().center());

    // A picture added after the refresh, the frame, the form and the
    // untrusted picture had their chance loads after them.
    view->page()
        ->mainFrame()
        ->findFirstElement(QStringLiteral("p"))
        .appendInside(QStringLiteral("<img src=\"%1/later.png\">").arg(plain));
    // Waiting for this request gives the negative checks below a definite end, in place of a fixed
    // delay.
    QTRY_VERIFY_WITH_TIMEOUT(requested(m_server, "/later.png"), 20000);

    QVERIFY(!requested(m_server, "/refreshed"));
    QVERIFY(!requested(m_server, "/framed"));
    QVERIFY(!requested(m_server, "/posted?q=1"));
    // A connection given up at the certificate carries no HTTP request, so the log stays empty. It
    // may be checked as a whole because no other test uses this server.
    QVERIFY(m_tlsServer.requests().isEmpty());
    QVERIFY(view->page()->mainFrame()->toPlainText().contains(QLatin1String("history end")));
    QVERIFY2(view->url().isEmpty(), qPrintable(view->url().toString()));
    dialog.close();
}

QTEST_MAIN(TestUxUpdateDialog)
#include "tst_uxupdatedialog.moc"
