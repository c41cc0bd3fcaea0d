/*
 * Tests the application update check against local HTTP and HTTPS servers: the form it posts, how
 * each kind of reply is reported, and what a positive reply stores. For each test a server, a
 * network manager and an updater are built, and the outcome is read from the appUpdateCheckResult
 * signal, whose arguments are a flag for a newer version and a reason text. The reason passed by
 * reference to the call concerns only the sending, while the server's answer comes later through
 * the event loop. Further tests cover overlapping and cancelled requests, oversized replies and
 * the timer that repeats the check.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "localhttpserver.h"
#include "uxapplicationupdate.h"
#include "webchecktestkit.h"

namespace {

using Response = LocalHttpServer::Response;

// The expected reasons are compared as whole strings, so a change of wording or punctuation in the
// updater must be made here too.
const QString kLatest = QStringLiteral("The current version is the latest version.");
const QString kServerError = QStringLiteral("Server response error.");

// Builds the expected text for a network failure, with the number of the QNetworkReply error at
// the end. A refused connection is error 1 and gives "Error code: 1." on the second line.
QString networkReason(int code)
{
    return QStringLiteral(
        "Failed to connect network, please check your device and network connection.\nError code: %1.")
        .arg(code);
}

Response xmlReply(const QByteArray& body)
{
    Response r;
    r.body = body;
    return r;
}

// The blanks inside the attributes and around the element texts must be trimmed by the updater: "
// 2.2.0 " is expected back as "2.2.0". The history is escaped HTML and is expected back as real
// tags.
const QByteArray kPositive = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<update available=\"1\" reason=\"3\">\n"
                             "  <version head=\" 2.2.0 \"/>\n"
                             "  <download url=\" https://downloads.example.test/vantor-2.2.0.tar.gz \"/>\n"
                             "  <history>\n  &lt;p&gt;Faster start&lt;/p&gt;\n  </history>\n"
                             "  <update_rules>\n"
                             "    <minimum_version self_include=\"1\"> 2.0.5 </minimum_version>\n"
                             "    <exclude_version> 1.9.0;1.9.1 </exclude_version>\n"
                             "  </update_rules>\n"
                             "</update>\n";

// A positive reply whose elements nest nLevels deep.
QByteArray nested(int nLevels)
{
    // The root is level 1 and the b element is the deepest, with nLevels - 2 elements between
    // them. For 256 that is 1 + 254 + 1. The argument must be at least 2, and the version element
    // at level 2 does not add to the depth.
    return "<update available=\"1\"><version head=\"3\"/>" + QByteArray("<a>").repeated(nLevels - 2) + "<b/>"
        + QByteArray("</a>").repeated(nLevels - 2) + "</update>";
}

// Measures the longest time the event loop went without running, from
// creation until longestStallMs() is asked: the time the window could not
// have been repainted.
class StallMeter
{
public:
    // Works only while the event loop of the creating thread runs, since each tick comes from
    // there.
    StallMeter()
    {
        // The timer should fire every 5 ms, so a longer gap between two ticks is time in which the
        // loop was held up. The reading is therefore about 5 ms even when nothing stalls.
        m_timer.setInterval(5);
        // restart() returns the time since the last tick and starts the next measurement in one
        // step, so no time is lost between two gaps.
        QObject::connect(
            &m_timer, &QTimer::timeout, [this] { m_nLongestMs = qMax(m_nLongestMs, m_clock.restart()); });
        m_clock.start();
        m_timer.start();
    }

    // Takes in the stretch since the last tick too. Without it, a stall that ends with the awaited
    // signal would be missed, because no tick has followed it yet.
    qint64 longestStallMs()
    {
        m_nLongestMs = qMax(m_nLongestMs, m_clock.elapsed());
        return m_nLongestMs;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_nLongestMs = 0;
};

} // namespace

// Needed for the columns of test data that hold a whole server response.
Q_DECLARE_METATYPE(LocalHttpServer::Response)

class TestUxApplicationUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestCarriesTheExactForm();
    void replyOutcomes_data();
    void replyOutcomes();
    void hostileReplyNeverHoldsTheWindow_data();
    void hostileReplyNeverHoldsTheWindow();
    void positiveReplyStoresWhatItCarries_data();
    void positiveReplyStoresWhatItCarries();
    void refusedConnectionReportsTheErrorNumber();
    void selfSignedServerIsRefused();
    void withoutManagerReportsAtOnce();
    void checkWhileInFlightSendsNothing();
    void cancelledCheckReportsNothing();
    void newerRequestReplacesTheOneInFlight();
    void diagnosticDumps();
    void timerIntervalFromProduct_data();
    void timerIntervalFromProduct();
    void tickSendsOnlyWhenDue_data();
    void tickSendsOnlyWhenDue();

private:
    void makeUpdater(const QString& url);

    std::unique_ptr<VtSandbox> m_sandbox;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<UxApplicationUpdate> m_updater;
};

// The server is started first, because the updater's address contains the port it listens on.
void TestUxApplicationUpdate::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->start());
    m_manager = std::make_unique<QNetworkAccessManager>();
    makeUpdater(m_server->url(QStringLiteral("/update")).toString());
}

// The updater uses the manager through a plain pointer, so it is destroyed before it. The server
// follows once no client is left.
void TestUxApplicationUpdate::cleanup()
{
    m_updater.reset();
    m_manager.reset();
    m_server.reset();
    QDir(QDir::homePath() + QStringLiteral("/Tesmor_Test")).removeRecursively();
    WebCheckTestKit::tearDown(m_sandbox);
}

// Replaces the updater by one for a product with the given update address. The old one is
// destroyed before the product changes, and the new one is made after it. Spies must be attached
// after this call, since they watch one particular updater.
void TestUxApplicationUpdate::makeUpdater(const QString& url)
{
    m_updater.reset();
    WebCheckTestKit::Product product;
    product.updateUrl = url;
    WebCheckTestKit::setUp(product, m_sandbox);
    m_updater = std::make_unique<UxApplicationUpdate>();
    m_updater->setNetworkAccessManager(m_manager.get());
}

void TestUxApplicationUpdate::requestCarriesTheExactForm()
{
    m_server->setResponse(xmlReply("<update available=\"0\"/>"));
    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(result.wait(10000));

    QCOMPARE(m_server->requests().size(), 1);
    const LocalHttpServer::Request& request = m_server->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/update"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The version sent is that of the installed product, in plain form after the encoded product
    // id.
    QCOMPARE(request.body, "product_id=" + WebCheckTestKit::encodedProductId() + "&product_version=2.1.0");
}

void TestUxApplicationUpdate::replyOutcomes_data()
{
    QTest::addColumn<Response>("response");
    QTest::addColumn<bool>("newVersion");
    QTest::addColumn<QString>("reason");

    QTest::newRow("newer version") << xmlReply(kPositive) << true << QString();
    QTest::newRow("latest") << xmlReply("<update available=\"0\" reason=\"1\"/>") << false << kLatest;
    // Only the value 1 announces a new version. A missing attribute and the value 2 are both
    // reported as "latest", not as an error.
    QTest::newRow("no available attribute") << xmlReply("<update reason=\"1\"/>") << false << kLatest;
    QTest::newRow("available 2") << xmlReply("<update available=\"2\"/>") << false << kLatest;
    Response html;
    html.contentType = "text/html";
    // The br element is left open, which makes the page unreadable as XML, whatever its content
    // type says.
    html.body = "<html><body><h1>Service moved<br></h1></body></html>";
    QTest::newRow("html page") << html << false << kServerError;
    QTest::newRow("empty body") << xmlReply(QByteArray()) << false << kServerError;
    Response server500 = html;
    server500.status = 500;
    // The same page as in the row above, but the status 500 decides: the network error is reported
    // and the body no longer matters.
    QTest::newRow("server error status")
        << server500 << false << networkReason(QNetworkReply::InternalServerError);
    Response cut = xmlReply(kPositive);
    // Ending the reply after 40 bytes makes the connection close early, so this is a network error
    // and not a reply with broken XML.
    cut.cutAfter = 40;
    QTest::newRow("cut short") << cut << false << networkReason(QNetworkReply::RemoteHostClosedError);
    Response dropped;
    dropped.dropConnection = true;
    QTest::newRow("no answer") << dropped << false << networkReason(QNetworkReply::RemoteHostClosedError);
    // Past 1 MiB a reply is too large to be the service's answer: it counts
    // as no XML, however well-formed.
    QByteArray largestValid = kPositive;
    // The filler takes the place of the 12 characters of "Faster start", so the body has 1048576 -
    // 12 = 1048564 bytes and stays just within the limit.
    largestValid.replace("Faster start", QByteArray(1024 * 1024 - kPositive.size(), 'x'));
    QTest::newRow("1 MiB") << xmlReply(largestValid) << true << QString();
    QByteArray hugeValid = kPositive;
    hugeValid.replace("Faster start", QByteArray(8 * 1024 * 1024, 'x'));
    QTest::newRow("8 MiB, whole") << xmlReply(hugeValid) << false << kServerError;
    // The control character is not allowed in XML, so this body would be refused for its content
    // as well as for its size.
    QTest::newRow("huge garbage") << xmlReply(QByteArray(8 * 1024 * 1024, '\x01')) << false << kServerError;
    // The last accepted and the first refused depth: the limit is 256 levels, counting the root.
    QTest::newRow("256 levels") << xmlReply(nested(256)) << true << QString();
    QTest::newRow("257 levels") << xmlReply(nested(257)) << false << kServerError;
}

// Sending succeeds in each row, even when the server then fails. The failure is told by the
// signal, never by the return value.
void TestUxApplicationUpdate::replyOutcomes()
{
    QFETCH(Response, response);
    QFETCH(bool, newVersion);
    QFETCH(QString, reason);

    m_server->setResponse(response);
    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString sendReason;
    QVERIFY(m_updater->checkApplicationUpdate(sendReason));
    QVERIFY(result.isEmpty()); // the outcome arrives later, once
    QVERIFY(result.wait(20000));
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(0).toBool(), newVersion);
    QCOMPARE(result.first().at(1).toString(), reason);
}

void TestUxApplicationUpdate::hostileReplyNeverHoldsTheWindow_data()
{
    QTest::addColumn<QByteArray>("body");
    // 25,000 levels overflowed the stack of a recursive parser; 24,000 held
    // the window for more than a second; 50 MB took gigabytes and seconds.
    QTest::newRow("25,000 levels") << nested(25000);
    QTest::newRow("200,000 levels") << nested(200000);
    QTest::newRow("50 MB") << QByteArray("<update available=\"1\"><history>")
            + QByteArray(50 * 1000 * 1000, 'x') + QByteArray("</history></update>");
}

void TestUxApplicationUpdate::hostileReplyNeverHoldsTheWindow()
{
    QFETCH(QByteArray, body);
    // The server answers from a thread of its own, so that its copying of a
    // large body is not counted against the client.
    QThread serverThread;
    serverThread.start();
    // Created without a parent, because an object with a parent cannot be moved to another thread.
    auto* server = new LocalHttpServer;
    server->moveToThread(&serverThread);
    bool bListening = false;
    // The server is set up in its own thread, where its sockets must live. The blocking call makes
    // it correct to capture local variables by reference and to read bListening right afterwards.
    QMetaObject::invokeMethod(
        server,
        [&] {
            server->setResponse(xmlReply(body));
            bListening = server->start();
        },
        Qt::BlockingQueuedConnection);
    // Runs on every way out, including a failed QVERIFY, which returns from the function. The
    // server is deleted in its own thread and before quit(), because the blocking call needs that
    // thread's event loop to be running.
    const auto stopServer = qScopeGuard([&] {
        QMetaObject::invokeMethod(
            server, [server] { delete server; }, Qt::BlockingQueuedConnection);
        serverThread.quit();
        serverThread.wait();
    });
    // Checked only after the guard exists, so that a failed start also stops the thread.
    QVERIFY(bListening);
    makeUpdater(server->url(QStringLiteral("/update")).toString());

    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    // Created last before the check, so that building the updater and starting the server are not
    // measured.
    StallMeter meter;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(result.wait(30000));
    // Read straight after the result arrives, before the comparisons add time of their own.
    const qint64 nStallMs = meter.longestStallMs();
    QCOMPARE(result.first().at(0).toBool(), false);
    QCOMPARE(result.first().at(1).toString(), kServerError);
    // The window may go 100 ms without a repaint; a busy machine gets five
    // times that here.
    qInfo("longest stall of the event loop: %lld ms", nStallMs);
    QVERIFY2(nStallMs < 500, qPrintable(QString::number(nStallMs)));
}

void TestUxApplicationUpdate::positiveReplyStoresWhatItCarries_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("download");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("minVersion");
    QTest::addColumn<bool>("selfIncluded");
    QTest::addColumn<QString>("exclude");

    // The stored rules before each row: "1.0.0", not self-included, "0.9".
    QTest::newRow("all elements") << kPositive << "2.2.0"
                                  << "https://downloads.example.test/vantor-2.2.0.tar.gz"
                                  << "<p>Faster start</p>"
                                  << "2.0.5" << true << "1.9.0;1.9.1";
    // With no update_rules element the three stored rules stay as they were, while the missing
    // history comes back empty.
    QTest::newRow("without rules keeps the stored rules")
        << QByteArray("<u available=\"1\"><version head=\"3\"/><download url=\"http://d.test/x\"/></u>")
        << "3"
        << "http://d.test/x" << QString() << "1.0.0" << false << "0.9";
    // An update_rules element that is present but empty clears all three rules, unlike the row
    // above where it is absent. The missing download replaces the old address by an empty one.
    QTest::newRow("without download stores an empty address")
        << QByteArray("<u available=\"1\"><version head=\"3\"/><update_rules/></u>") << "3" << QString()
        << QString() << QString() << false << QString();
    QTest::newRow("first element of a name counts")
        << QByteArray("<u available=\"1\"><version head=\"4\"/><version head=\"5\"/>"
                      "<download url=\"file:///etc/passwd\"/><download url=\"http://second\"/></u>")
        << "4"
        << "file:///etc/passwd" << QString() << "1.0.0" << false << "0.9";
}

void TestUxApplicationUpdate::positiveReplyStoresWhatItCarries()
{
    QFETCH(QByteArray, body);
    UxSettings* settings = UxSettings::instance();
    // Known old values, so that a kept value can be told from a replaced one. No row expects the
    // old address, so each positive reply must overwrite it.
    settings->setAppForceMinVersion(QStringLiteral("1.0.0"));
    settings->setSelfVersionIncluded(false);
    settings->setExcludeVersion(QStringLiteral("0.9"));
    settings->setAppDownloadUrl(QStringLiteral("http://old.test/"));

    m_server->setResponse(xmlReply(body));
    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(result.wait(10000));
    // The flag is checked first, because the fields and settings below are only filled by a
    // positive reply.
    QCOMPARE(result.first().at(0).toBool(), true);

    QTEST(m_updater->newVersion(), "version");
    QTEST(m_updater->downloadUrl(), "download");
    QTEST(m_updater->historyHtml(), "history");
    // The address is stored as it came; whoever opens it checks its scheme.
    QTEST(settings->appDownloadUrl(), "download");
    QTEST(settings->appForceMinVersion(), "minVersion");
    QTEST(settings->isSelfVersionIncluded(), "selfIncluded");
    QTEST(settings->appExcludeVersion(), "exclude");
}

void TestUxApplicationUpdate::refusedConnectionReportsTheErrorNumber()
{
    makeUpdater(QStringLiteral("http://127.0.0.1:%1/update").arg(LocalHttpServer::unusedPort()));
    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(result.wait(10000));
    QCOMPARE(result.first().at(0).toBool(), false);
    QCOMPARE(result.first().at(1).toString(), networkReason(QNetworkReply::ConnectionRefusedError));
    // The reason is shown as two lines, so it must hold exactly one line break.
    QCOMPARE(result.first().at(1).toString().split(QLatin1Char('\n')).size(), 2);
}

void TestUxApplicationUpdate::selfSignedServerIsRefused()
{
    QTemporaryDir certDir;
    QSslCertificate certificate;
    QSslKey key;
    QVERIFY(LocalHttpServer::makeSelfSignedCertificate(certDir.path(), certificate, key));
    LocalHttpServer https;
    https.setTlsIdentity(certificate, key);
    https.setResponse(xmlReply(kPositive));
    QVERIFY(https.start());
    // Confirms that the server really speaks TLS; over plain HTTP the failure expected below would
    // not come from the certificate.
    QCOMPARE(https.url().scheme(), QStringLiteral("https"));
    makeUpdater(https.url(QStringLiteral("/update")).toString());

    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(result.wait(20000));
    QCOMPARE(result.first().at(0).toBool(), false);
    QCOMPARE(result.first().at(1).toString(), networkReason(QNetworkReply::SslHandshakeFailedError));
    // The handshake fails before the form is sent, so neither the product id nor the version
    // leaves the client, and the address in the prepared reply is not stored.
    QVERIFY(https.requests().isEmpty());
    QVERIFY(UxSettings::instance()->appDownloadUrl().isEmpty());
}

void TestUxApplicationUpdate::withoutManagerReportsAtOnce()
{
    UxWebCheck::setCurrentDateTimeForTesting(QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7)));
    // With no manager the failure is known at once: the call returns false, fills in the reason
    // and emits the signal with the same text.
    m_updater->setNetworkAccessManager(nullptr);
    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(!m_updater->checkApplicationUpdate(reason));
    QCOMPARE(reason, QStringLiteral("No network support."));
    // Reported before the call returned, inside the user's command.
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(0).toBool(), false);
    QCOMPARE(result.first().at(1).toString(), reason);
    // The attempt counts as the last check all the same.
    QCOMPARE(UxSettings::instance()->appUpdateLastCheckTime(),
        static_cast<unsigned int>(QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7)).toSecsSinceEpoch()));
}

void TestUxApplicationUpdate::checkWhileInFlightSendsNothing()
{
    Response slow = xmlReply("<update available=\"0\"/>");
    slow.delayMs = 300;
    m_server->setResponse(slow);
    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    // The second call returns true although it sends nothing, since a check is already under way
    // and its result will serve both.
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(result.wait(10000));
    // The answer is delayed by 300 ms, so 800 ms more would be enough for a second one to show up.
    QVERIFY(!result.wait(800));
    QCOMPARE(result.size(), 1);
    QCOMPARE(m_server->requests().size(), 1);
}

void TestUxApplicationUpdate::cancelledCheckReportsNothing()
{
    Response slow = xmlReply(kPositive);
    slow.delayMs = 300;
    m_server->setResponse(slow);
    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QSignalSpy received(m_server.get(), &LocalHttpServer::requestReceived);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    // Waits until the server has the request, so that the cancel hits a check in flight and not
    // one that was never sent.
    QVERIFY(received.wait(10000));
    m_updater->cancelUpdateCheck();
    // The server would answer after 300 ms with a newer version. The silence for a full second,
    // the empty version and the empty address together show that the reply was dropped.
    QVERIFY(!result.wait(1000));
    QVERIFY(m_updater->newVersion().isEmpty());
    QVERIFY(UxSettings::instance()->appDownloadUrl().isEmpty());

    // A new check after the cancel works normally.
    m_server->setResponse(xmlReply("<update available=\"0\"/>"));
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(result.wait(10000));
    // The count covers the whole test, so the cancelled check has added nothing to it.
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(1).toString(), kLatest);
}

void TestUxApplicationUpdate::newerRequestReplacesTheOneInFlight()
{
    // The first request is answered late with a newer version, the second
    // at once with "latest": only the second may be reported.
    m_server->setHandler([this](const LocalHttpServer::Request&) {
        // The request being answered is already counted, so a size of 1 means the first request.
        Response r
            = xmlReply(m_server->requests().size() == 1 ? kPositive : QByteArray("<u available=\"0\"/>"));
        r.delayMs = m_server->requests().size() == 1 ? 400 : 0;
        return r;
    });
    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QSignalSpy received(m_server.get(), &LocalHttpServer::requestReceived);
    QString reason;
    // Sends directly, because checkApplicationUpdate() would send nothing while a request is in
    // flight, and then there would be nothing to replace.
    QVERIFY(m_updater->sendCheckUpdateRequest(reason));
    // The first request has to arrive first, since the handler tells the two apart by their order.
    QVERIFY(received.wait(10000));
    QVERIFY(m_updater->sendCheckUpdateRequest(reason));
    QVERIFY(result.wait(10000));
    QVERIFY(!result.wait(1000));
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(1).toString(), kLatest);
    // The dropped reply carried version 2.2.0, which must not have been taken over.
    QVERIFY(m_updater->newVersion().isEmpty());
}

void TestUxApplicationUpdate::diagnosticDumps()
{
    // The directory must exist before the check, because the request body is dumped there as well
    // as the reply. Both dumps are compared byte for byte with what was sent and received.
    const QString dir = WebCheckTestKit::diagnosticDir(true);
    QVERIFY(QDir(dir).exists());
    m_server->setResponse(xmlReply(kPositive));
    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    QString reason;
    QVERIFY(m_updater->checkApplicationUpdate(reason));
    QVERIFY(result.wait(10000));

    QFile request(dir + QStringLiteral("/update_req"));
    QVERIFY(request.open(QIODevice::ReadOnly));
    QCOMPARE(request.readAll(), m_server->requests().first().body);
    QFile reply(dir + QStringLiteral("/update"));
    QVERIFY(reply.open(QIODevice::ReadOnly));
    QCOMPARE(reply.readAll(), kPositive);
}

void TestUxApplicationUpdate::timerIntervalFromProduct_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<int>("expectedMs");
    // A null string means that the parameter is left out of the product altogether, which the test
    // tells apart with isNull().
    QTest::newRow("absent") << QString() << 3600000;
    QTest::newRow("seconds") << "120" << 120000;
    // Zero, negative values and text that is not a number fall back to one hour.
    QTest::newRow("zero") << "0" << 3600000;
    QTest::newRow("negative") << "-30" << 3600000;
    QTest::newRow("not a number") << "hourly" << 3600000;
    // Qt timers take an int of milliseconds, at most 2147483647. The longest whole number of
    // seconds that fits is 2147483, hence 2147483000, while 2147484 seconds would already be too
    // many.
    QTest::newRow("too long for a timer") << "99999999999999999999999" << 2147483000;
    QTest::newRow("just too long") << "2147484" << 2147483000;
}

void TestUxApplicationUpdate::timerIntervalFromProduct()
{
    QFETCH(QString, param);
    // The fixture's updater goes before the product changes. The local one below is made
    // afterwards, so that it picks up the parameter.
    m_updater.reset();
    WebCheckTestKit::Product product;
    if (!param.isNull())
        product.params.insert(QStringLiteral("timerAutoUpdateCheckInterval"), param);
    WebCheckTestKit::setUp(product, m_sandbox);
    UxApplicationUpdate updater;
    QTEST(updater.timerInterval(), "expectedMs");
    QVERIFY(!updater.isTimingChecking());
    QVERIFY(updater.startTimingChecking());
    // Starting a timer that already runs is refused with false; it can be stopped and then reports
    // that it is off.
    QVERIFY(!updater.startTimingChecking());
    updater.stopTimingChecking();
    QVERIFY(!updater.isTimingChecking());
}

void TestUxApplicationUpdate::tickSendsOnlyWhenDue_data()
{
    QTest::addColumn<QDateTime>("lastCheck");
    QTest::addColumn<int>("intervalDays");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("sends");

    const QDateTime jan31(QDate(2027, 1, 31), QTime(10, 0));
    QTest::newRow("never checked, 7 days") << QDateTime::fromSecsSinceEpoch(0) << 7 << jan31 << true;
    QTest::newRow("7 days not yet") << jan31 << 7 << jan31.addDays(7).addSecs(-1) << false;
    QTest::newRow("7 days passed") << jan31 << 7 << jan31.addDays(7) << true;
    // A month from 1 March ends on 1 April, so 31 March is too early although more than 30 days
    // have passed.
    QTest::newRow("month: 30 days later is too early")
        << QDateTime(QDate(2027, 3, 1), QTime(10, 0)) << 30 << QDateTime(QDate(2027, 3, 31), QTime(11, 0))
        << false;
    // February 2027 has no 31st, so the month ends on the 28th at the same time of day. This row
    // is one second before that, the next one exactly on it.
    QTest::newRow("month from 31 January: not before the end of February")
        << jan31 << 30 << QDateTime(QDate(2027, 2, 28), QTime(9, 59, 59)) << false;
    QTest::newRow("month from 31 January: due on 28 February")
        << jan31 << 30 << QDateTime(QDate(2027, 2, 28), QTime(10, 0)) << true;
    // Even at the very moment of the last check, an interval of 0 asks for another.
    QTest::newRow("interval 0 is always due") << jan31 << 0 << jan31 << true;
}

void TestUxApplicationUpdate::tickSendsOnlyWhenDue()
{
    QFETCH(QDateTime, lastCheck);
    QFETCH(int, intervalDays);
    QFETCH(QDateTime, now);
    QFETCH(bool, sends);

    m_server->setResponse(xmlReply("<update available=\"0\"/>"));
    UxSettings* settings = UxSettings::instance();
    // These values go in before the timer is started, since a tick compares them with the pinned
    // clock.
    settings->setAppUpdateLastCheckTime(static_cast<unsigned int>(lastCheck.toSecsSinceEpoch()));
    settings->setAppUpdateCheckInterval(intervalDays);
    UxWebCheck::setCurrentDateTimeForTesting(now);

    QSignalSpy result(m_updater.get(), &UxApplicationUpdate::appUpdateCheckResult);
    // A tick while the timer is off never checks.
    QVERIFY(QMetaObject::invokeMethod(m_updater.get(), "processTimingCheck"));
    QVERIFY(m_updater->startTimingChecking());
    QVERIFY(QMetaObject::invokeMethod(m_updater.get(), "processTimingCheck"));
    if (sends) {
        QVERIFY(result.wait(10000));
        QCOMPARE(m_server->requests().size(), 1);
        // A check that was sent moves the time of the last check to the pinned now. A tick that
        // sends nothing leaves it alone; otherwise each tick would push the due date further away.
        QCOMPARE(settings->appUpdateLastCheckTime(), static_cast<unsigned int>(now.toSecsSinceEpoch()));
    } else {
        QVERIFY(!result.wait(300));
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(settings->appUpdateLastCheckTime(), static_cast<unsigned int>(lastCheck.toSecsSinceEpoch()));
    }
}

QTEST_MAIN(TestUxApplicationUpdate)
#include "tst_uxapplicationupdate.moc"
