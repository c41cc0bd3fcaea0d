/*
 * Tests the availability check against a local HTTP server, from the form it posts to the code it
 * reports and the settings it leaves behind. For each test a fresh server, network manager and
 * checker are built, the clock is pinned to kNow, and the cleanup puts the shared settings back to
 * zero. Most tests seed the settings with store(), attach a signal spy, start the checker and then
 * read the settings back with stored(). A report that needs no request arrives before
 * startChecking() returns, while one that depends on the server needs the event loop, which the
 * spy's wait() runs.
 */
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "localhttpserver.h"
#include "uxappavailablecheck.h"
#include "webchecktestkit.h"

namespace {

using Response = LocalHttpServer::Response;

Response xmlReply(const QByteArray& body)
{
    Response r;
    r.body = body;
    return r;
}

// The pinned time of day for the tests; stored check times are given relative to it, so the
// results do not depend on the real date.
const QDateTime kNow(QDate(2027, 1, 31), QTime(10, 0));

// The settings keep check times as unsigned seconds since the epoch, where 0 stands for never
// checked.
unsigned int secs(const QDateTime& t) { return static_cast<unsigned int>(t.toSecsSinceEpoch()); }

// A snapshot of the four settings the check works with. It is filled by position, so the order of
// the fields matters: { true, secs(kNow), 5, 7 } means connected, checked now, code 5, interval 7
// days.
struct Stored
{
    bool connected;
    unsigned int lastCheck;
    int code;
    int interval;
};

Stored stored()
{
    UxSettings* s = UxSettings::instance();
    return { s->hasConnectedServer(), s->appAvailableLastCheckTime(), s->appVailabeCode(),
        s->appAvailableCheckInterval() };
}

// Writes to the one UxSettings instance that the checker also uses, so it must run before the
// checker is started or asked whether it is due.
void store(const Stored& v)
{
    UxSettings* s = UxSettings::instance();
    s->setConnectServerOK(v.connected);
    s->setAppAvailableLastCheckTime(v.lastCheck);
    s->setAppAvailabeCode(v.code);
    s->setAppAvailabeInterval(v.interval);
}

} // namespace

// Lets a whole server response be a column of test data and be fetched by QFETCH.
Q_DECLARE_METATYPE(LocalHttpServer::Response)

class TestUxAppAvailableCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartSendsTheExactFormAndStoresTheAnswer();
    void answeredBeforeAndNotDueReportsAtOnce();
    void answers_data();
    void answers();
    void failuresKeepTheStoredState_data();
    void failuresKeepTheStoredState();
    void withoutManagerReportsTheStoredCodeAtOnce();
    void secondStartDoesNothing();
    void newerRequestReplacesTheOneInFlight();
    void dueRules_data();
    void dueRules();
    void tickSendsOnlyWhenDue();
    void diagnosticDumps();
    void timerIntervalFromProduct();

private:
    void makeChecker(const QString& url, const QMap<QString, QString>& params = {});

    std::unique_ptr<VtSandbox> m_sandbox;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<UxAppAvailableCheck> m_checker;
};

// The server has to listen before the checker is made, because its address goes into the product.
// The checker in turn needs the manager to exist.
void TestUxAppAvailableCheck::init()
{
    m_server = std::make_unique<LocalHttpServer>();
    QVERIFY(m_server->start());
    m_manager = std::make_unique<QNetworkAccessManager>();
    makeChecker(m_server->url(QStringLiteral("/oem")).toString());
    UxWebCheck::setCurrentDateTimeForTesting(kNow);
}

// Tears down in the reverse order of use: the checker holds a plain pointer to the manager, so it
// goes first. The settings are zeroed while the sandbox is still up, so that no stored code or
// time reaches the next test.
void TestUxAppAvailableCheck::cleanup()
{
    m_checker.reset();
    m_manager.reset();
    m_server.reset();
    QDir(QDir::homePath() + QStringLiteral("/Tesmor_Test")).removeRecursively();
    store({ false, 0, 0, 0 });
    WebCheckTestKit::tearDown(m_sandbox);
}

// Builds a checker for a product with the given address and parameters. The old checker goes
// before the product is set up anew, and the new one is made afterwards, so that it starts from
// the new values. A spy or a stored state prepared earlier belongs to the old checker's time, so
// callers set these up after this call.
void TestUxAppAvailableCheck::makeChecker(const QString& url, const QMap<QString, QString>& params)
{
    m_checker.reset();
    WebCheckTestKit::Product product;
    product.oemUrl = url;
    product.params = params;
    WebCheckTestKit::setUp(product, m_sandbox);
    m_checker = std::make_unique<UxAppAvailableCheck>();
    m_checker->setNetworkAccessManager(m_manager.get());
}

void TestUxAppAvailableCheck::firstStartSendsTheExactFormAndStoresTheAnswer()
{
    // The blanks around both numbers are deliberate: " 1 " must be read as 1 and " 14 " as 14.
    m_server->setResponse(xmlReply("<service><disabled code=\" 1 \"/><interval> 14 </interval></service>"));
    QSignalSpy reported(m_checker.get(), &UxAppAvailableCheck::appAvailableCheck);
    QVERIFY(m_checker->startChecking());
    QVERIFY(reported.isEmpty()); // nothing until the answer arrives
    QVERIFY(reported.wait(10000));
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().at(0).toInt(), 1);

    QCOMPARE(m_server->requests().size(), 1);
    const LocalHttpServer::Request& request = m_server->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/oem"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // The space in the product name is sent as %20, not as a plus sign, and the order of the two
    // fields is part of the check.
    QCOMPARE(
        request.body, "product_id=" + WebCheckTestKit::encodedProductId() + "&product_name=Vantor%20Test");

    const Stored now = stored();
    QVERIFY(now.connected);
    QCOMPARE(now.lastCheck, secs(kNow));
    QCOMPARE(now.code, 1);
    QCOMPARE(now.interval, 14);
    QCOMPARE(m_checker->availableCode(), 1);
}

void TestUxAppAvailableCheck::answeredBeforeAndNotDueReportsAtOnce()
{
    // Three days into an interval of seven the check is not due, so the stored code 5 is the
    // answer and no request is needed.
    store({ true, secs(kNow.addDays(-3)), 5, 7 });
    QSignalSpy reported(m_checker.get(), &UxAppAvailableCheck::appAvailableCheck);
    QVERIFY(m_checker->startChecking());
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().at(0).toInt(), 5);
    // The wait also gives a request sent by mistake the time to reach the server before its list
    // is checked.
    QVERIFY(!reported.wait(300));
    QVERIFY(m_server->requests().isEmpty());
}

void TestUxAppAvailableCheck::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("interval");

    QTest::newRow("code and interval")
        << QByteArray("<r><disabled code=\"3\"/><interval>30</interval></r>") << 3 << 30;
    // A missing element counts as 0 and replaces the stored 7; it does not leave the old value in
    // place. The same holds for text that is not a number.
    QTest::newRow("without disabled") << QByteArray("<r><interval>9</interval></r>") << 0 << 9;
    QTest::newRow("without interval") << QByteArray("<r><disabled code=\"1\"/></r>") << 1 << 0;
    QTest::newRow("not numbers") << QByteArray("<r><disabled code=\"off\"/><interval>weekly</interval></r>")
                                 << 0 << 0;
    QTest::newRow("first of each name") << QByteArray(
        "<r><disabled code=\"2\"/><disabled code=\"1\"/><interval>4</interval><interval>8</interval></r>")
                                        << 2 << 4;
    // Only direct children of the root count, so the code 1 inside the inner element is passed
    // over and the result is 0.
    QTest::newRow("nested elements do not count")
        << QByteArray("<r><x><disabled code=\"1\"/></x><interval>2</interval></r>") << 0 << 2;
}

void TestUxAppAvailableCheck::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(int, interval);
    // A check a year old with an interval of 7 days is due, so the start sends a request. No row
    // expects 7, so a value left over from before would be noticed.
    store({ true, secs(kNow.addYears(-1)), 7, 7 });
    m_server->setResponse(xmlReply(body));
    QSignalSpy reported(m_checker.get(), &UxAppAvailableCheck::appAvailableCheck);
    QVERIFY(m_checker->startChecking());
    QVERIFY(reported.wait(10000));
    QCOMPARE(reported.first().at(0).toInt(), code);
    const Stored now = stored();
    QCOMPARE(now.code, code);
    QCOMPARE(now.interval, interval);
    QCOMPARE(now.lastCheck, secs(kNow));
}

// Each row is a way for the check to fail. Where a body holds a readable code it is 1, while the
// stored one is 4, so accepting any part of a bad answer would show.
void TestUxAppAvailableCheck::failuresKeepTheStoredState_data()
{
    QTest::addColumn<Response>("response");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("https");

    Response html;
    // The br element is never closed, so this page is not well-formed XML.
    html.body = "<html><body>Bad gateway<br></body></html>";
    QTest::newRow("not XML") << html << false << false;
    QTest::newRow("empty") << xmlReply(QByteArray()) << false << false;
    Response cut = xmlReply("<r><disabled code=\"1\"/><interval>30</interval></r>");
    cut.cutAfter = 10;
    QTest::newRow("cut short") << cut << false << false;
    Response server500 = xmlReply("<r><disabled code=\"1\"/></r>");
    server500.status = 500;
    QTest::newRow("server error status") << server500 << false << false;
    QTest::newRow("nested too deep") << xmlReply("<r><disabled code=\"1\"/>"
        + QByteArray("<a>").repeated(30000) + QByteArray("</a>").repeated(30000) + "</r>")
                                     << false << false;
    // The filler alone is 1 MiB, so the tags around it push the body over the limit although the
    // XML is well-formed.
    QTest::newRow("larger than 1 MiB")
        << xmlReply("<r><disabled code=\"1\"/><x>" + QByteArray(1024 * 1024, 'x') + "</x></r>") << false
        << false;
    // The response in this row is not used, since nothing listens on the port.
    QTest::newRow("connection refused") << Response() << true << false;
    QTest::newRow("self-signed https") << xmlReply("<r><disabled code=\"1\"/></r>") << false << true;
}

void TestUxAppAvailableCheck::failuresKeepTheStoredState()
{
    QFETCH(Response, response);
    QFETCH(bool, refused);
    QFETCH(bool, https);

    QTemporaryDir certDir;
    // Declared outside the branches so that the TLS server and its certificate directory live
    // until the outcome has been reported.
    LocalHttpServer tlsServer;
    if (refused) {
        makeChecker(QStringLiteral("http://127.0.0.1:%1/oem").arg(LocalHttpServer::unusedPort()));
    } else if (https) {
        QSslCertificate certificate;
        QSslKey key;
        QVERIFY(LocalHttpServer::makeSelfSignedCertificate(certDir.path(), certificate, key));
        tlsServer.setTlsIdentity(certificate, key);
        tlsServer.setResponse(response);
        QVERIFY(tlsServer.start());
        makeChecker(tlsServer.url(QStringLiteral("/oem")).toString());
    } else {
        m_server->setResponse(response);
    }
    // Forty days before kNow is 22 December 2026, and an interval of 30 means a month, so the
    // check has been due since 22 January and a request is really tried.
    const Stored before { true, secs(kNow.addDays(-40)), 4, 30 };
    store(before);

    QSignalSpy reported(m_checker.get(), &UxAppAvailableCheck::appAvailableCheck);
    QVERIFY(m_checker->startChecking());
    QVERIFY(reported.wait(20000));
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().at(0).toInt(), 4);
    const Stored after = stored();
    QCOMPARE(after.connected, before.connected);
    QCOMPARE(after.lastCheck, before.lastCheck);
    QCOMPARE(after.code, before.code);
    QCOMPARE(after.interval, before.interval);
    // The connection fails during the TLS handshake, before the form is sent, so the server never
    // sees a request.
    if (https)
        QVERIFY(tlsServer.requests().isEmpty());
}

void TestUxAppAvailableCheck::withoutManagerReportsTheStoredCodeAtOnce()
{
    store({ false, 0, 6, 0 });
    m_checker->setNetworkAccessManager(nullptr);
    QSignalSpy reported(m_checker.get(), &UxAppAvailableCheck::appAvailableCheck);
    // Sending fails without a manager, but starting still succeeds and falls back on the stored
    // code. The spy is attached before both calls, yet the two together give just one report.
    QVERIFY(!m_checker->sendCheckRequest());
    QVERIFY(m_checker->startChecking());
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().at(0).toInt(), 6);
}

void TestUxAppAvailableCheck::secondStartDoesNothing()
{
    store({ true, secs(kNow), 0, 7 });
    QSignalSpy reported(m_checker.get(), &UxAppAvailableCheck::appAvailableCheck);
    QVERIFY(m_checker->startChecking());
    QCOMPARE(reported.size(), 1);
    store({ false, 0, 0, 0 }); // would send, if the second start did anything
    QVERIFY(!m_checker->startChecking());
    QCOMPARE(reported.size(), 1);
    QVERIFY(!reported.wait(300));
    QVERIFY(m_server->requests().isEmpty());
}

// The late answer to the first request must be neither reported nor stored. Had it been accepted,
// the code would end as 1, or two reports would arrive.
void TestUxAppAvailableCheck::newerRequestReplacesTheOneInFlight()
{
    m_server->setHandler([this](const LocalHttpServer::Request&) {
        // The request being answered is already in the list when the handler runs, so a size of 1
        // means the first one.
        const bool first = m_server->requests().size() == 1;
        Response r = xmlReply(first ? QByteArray("<r><disabled code=\"1\"/></r>")
                                    : QByteArray("<r><disabled code=\"2\"/></r>"));
        r.delayMs = first ? 400 : 0;
        return r;
    });
    QSignalSpy reported(m_checker.get(), &UxAppAvailableCheck::appAvailableCheck);
    QSignalSpy received(m_server.get(), &LocalHttpServer::requestReceived);
    QVERIFY(m_checker->sendCheckRequest());
    // The second request must not go out before the first has reached the server, or nothing would
    // be replaced in flight and the handler's count would be off.
    QVERIFY(received.wait(10000));
    QVERIFY(m_checker->sendCheckRequest());
    QVERIFY(reported.wait(10000));
    // One second is well past the 400 ms delay of the first answer, so a late report would be
    // caught here.
    QVERIFY(!reported.wait(1000));
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().at(0).toInt(), 2);
    QCOMPARE(UxSettings::instance()->appVailabeCode(), 2);
}

// An interval of 30 is taken as one calendar month and other values as days. A month from 31
// January ends on the last day of February: the 28th in 2027, the 29th in 2028.
void TestUxAppAvailableCheck::dueRules_data()
{
    QTest::addColumn<QDateTime>("lastCheck");
    QTest::addColumn<int>("intervalDays");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");

    const QDateTime jan31(QDate(2027, 1, 31), QTime(10, 0));
    QTest::newRow("month from 31 January, 27 February")
        << jan31 << 30 << QDateTime(QDate(2027, 2, 27), QTime(23, 0)) << false;
    QTest::newRow("month from 31 January, 28 February")
        << jan31 << 30 << QDateTime(QDate(2027, 2, 28), QTime(10, 0)) << true;
    QTest::newRow("month from 31 January in a leap year, 28 February")
        << QDateTime(QDate(2028, 1, 31), QTime(10, 0)) << 30 << QDateTime(QDate(2028, 2, 28), QTime(10, 0))
        << false;
    QTest::newRow("month from 31 January in a leap year, 29 February")
        << QDateTime(QDate(2028, 1, 31), QTime(10, 0)) << 30 << QDateTime(QDate(2028, 2, 29), QTime(10, 0))
        << true;
    // A month from 1 July ends on 1 August, so 31 July, though 30 days later, is still too early.
    QTest::newRow("30 means a month, not 30 days") << QDateTime(QDate(2027, 7, 1), QTime(10, 0)) << 30
                                                   << QDateTime(QDate(2027, 7, 31), QTime(10, 0)) << false;
    // One second short of 31 full days. Were 31 also taken as a month, the check would have been
    // due since 28 February.
    QTest::newRow("31 days") << jan31 << 31 << jan31.addDays(31).addSecs(-1) << false;
    QTest::newRow("interval 0") << jan31 << 0 << jan31 << true;
    QTest::newRow("never checked") << QDateTime::fromSecsSinceEpoch(0) << 7 << jan31 << true;
}

void TestUxAppAvailableCheck::dueRules()
{
    QFETCH(QDateTime, lastCheck);
    QFETCH(int, intervalDays);
    QFETCH(QDateTime, now);
    store({ true, secs(lastCheck), 0, intervalDays });
    UxWebCheck::setCurrentDateTimeForTesting(now);
    QTEST(m_checker->isCheckDue(), "due");
}

void TestUxAppAvailableCheck::tickSendsOnlyWhenDue()
{
    m_server->setResponse(xmlReply("<r><disabled code=\"0\"/><interval>0</interval></r>"));
    store({ true, secs(kNow), 0, 7 });
    QSignalSpy reported(m_checker.get(), &UxAppAvailableCheck::appAvailableCheck);
    // Not running yet: a tick does nothing even when due.
    UxWebCheck::setCurrentDateTimeForTesting(kNow.addDays(8));
    // The slot is called by name instead of waiting for the timer. The result only says that the
    // call was made, not that a check was sent.
    QVERIFY(QMetaObject::invokeMethod(m_checker.get(), "processTimingCheck"));
    QVERIFY(!reported.wait(200));

    // The clock goes back to one day after the last check, so that the start reports the stored
    // code and the following tick finds nothing due.
    UxWebCheck::setCurrentDateTimeForTesting(kNow.addDays(1));
    QVERIFY(m_checker->startChecking()); // not due: reports the stored code
    QCOMPARE(reported.size(), 1);
    QVERIFY(QMetaObject::invokeMethod(m_checker.get(), "processTimingCheck"));
    QVERIFY(!reported.wait(300));
    QVERIFY(m_server->requests().isEmpty());

    // Exactly seven days after the last check: the limit itself already counts as due.
    UxWebCheck::setCurrentDateTimeForTesting(kNow.addDays(7));
    QVERIFY(QMetaObject::invokeMethod(m_checker.get(), "processTimingCheck"));
    QVERIFY(reported.wait(10000));
    QCOMPARE(m_server->requests().size(), 1);
    // The answer stored interval 0: every further tick asks again.
    QVERIFY(m_checker->isCheckDue());
    QVERIFY(QMetaObject::invokeMethod(m_checker.get(), "processTimingCheck"));
    QVERIFY(reported.wait(10000));
    QCOMPARE(m_server->requests().size(), 2);
}

void TestUxAppAvailableCheck::diagnosticDumps()
{
    // The directory is set up before the check starts, since the request is written out as well as
    // the reply. Both files must match the bytes on the wire.
    const QString dir = WebCheckTestKit::diagnosticDir(true);
    const QByteArray body = "<r><disabled code=\"0\"/><interval>7</interval></r>";
    m_server->setResponse(xmlReply(body));
    QSignalSpy reported(m_checker.get(), &UxAppAvailableCheck::appAvailableCheck);
    QVERIFY(m_checker->startChecking());
    QVERIFY(reported.wait(10000));
    QFile request(dir + QStringLiteral("/appAvailable_req"));
    QVERIFY(request.open(QIODevice::ReadOnly));
    QCOMPARE(request.readAll(), m_server->requests().first().body);
    QFile reply(dir + QStringLiteral("/appAvailableCheck"));
    QVERIFY(reply.open(QIODevice::ReadOnly));
    QCOMPARE(reply.readAll(), body);
}

// The product gives the interval in seconds and the timer takes milliseconds, so 45 becomes 45000.
// Zero and an absent parameter both fall back to one hour, 3600000 ms.
void TestUxAppAvailableCheck::timerIntervalFromProduct()
{
    makeChecker(m_server->url().toString(),
        { { QStringLiteral("timerAppAvailableCheckInterval"), QStringLiteral("45") } });
    QCOMPARE(m_checker->timerInterval(), 45000);
    makeChecker(m_server->url().toString(),
        { { QStringLiteral("timerAppAvailableCheckInterval"), QStringLiteral("0") } });
    QCOMPARE(m_checker->timerInterval(), 3600000);
    makeChecker(m_server->url().toString());
    QCOMPARE(m_checker->timerInterval(), 3600000);
}

QTEST_MAIN(TestUxAppAvailableCheck)
#include "tst_uxappavailablecheck.moc"
