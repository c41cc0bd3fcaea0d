// How the main windows answer the update and availability checks: the busy
// dialog of a user-started check, the update dialog (put off while another
// framework dialog is open), the reason text, the hook that takes over, the
// interaction switch, and the exit when the product is declared unavailable.
// The checks talk to a loopback HTTP server; the dialogs run on a real X
// display and are answered by a script.
#include <functional>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "framework.h"
#include "localhttpserver.h"
#include "mainwindowtestkit.h"
#include "uxaboutdlg.h"
#include "uxappavailablecheck.h"
#include "uxapplicationupdate.h"
#include "uxdialogbase.h"
#include "uxmainwindow.h"
#include "uxmessagebox.h"
#include "uxprogressdialog.h"
#include "uxsettings.h"
#include "uxupdatedialog.h"
#include "vtsandbox.h"
#include "vturlcatcher.h"

using namespace MainWindowTestKit;

namespace {

// The history is HTML escaped once, so that it sits in the XML as plain text. The download address
// also appears word for word in userCheckFindsUpdate_data(), which swaps it for a file address; if
// only this copy changes, that replacement finds nothing and the row for the refused local file
// tests an https address instead.
const QByteArray kNewerReply = "<update available=\"1\"><version head=\"2.0.0.1\"/>"
                               "<download url=\"https://download.tesmor.invalid/vantor-2.0.run\"/>"
                               "<history>&lt;p&gt;Faster start.&lt;/p&gt;</history></update>";
// Reason 0 is what the dialogs turn into "The current version is the latest version.", the text
// several tests compare. init() puts this reply back before each test.
const QByteArray kLatestReply = "<update available=\"0\" reason=\"0\"/>";

// Every modal dialog that comes up, in order, answered by the action given
// for its class (a dialog without one is left alone). It also notes, when each
// dialog is shown, how many framework dialogs were in their modal loops.
class ModalScript final : public QObject
{
public:
    // One record per Show event, so a dialog shown twice gets two records. Times are milliseconds
    // on the script's own clock, and nClosedAtMs stays -1 while the dialog is open. The QPointer
    // clears itself when the dialog is destroyed, so a later dialog at the same address cannot be
    // taken for an old record.
    struct Seen
    {
        QString strClass;
        QString strTitle;
        QString strText;
        int nPopupCount = 0;
        qint64 nShownAtMs = 0;
        qint64 nClosedAtMs = -1;
        QPointer<QWidget> pDialog;
    };
    using Action = std::function<void(QWidget*)>;

    // The filter sits on the application object and so sees the events of dialogs that are created
    // deep inside a call under test, where the test has no pointer to them. The clock starts first
    // because the filter reads it.
    ModalScript()
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~ModalScript() override { qApp->removeEventFilter(this); }

    void on(const char* className, const Action& action)
    {
        m_actions.insert(QLatin1String(className), action);
    }

    QList<Seen> seen;
    // Lists open dialogs as well as closed ones, in the order they were shown. The tests compare
    // the whole list, so an unexpected extra dialog fails them too.
    QStringList classes() const
    {
        QStringList list;
        for (const Seen& s : seen)
            list << s.strClass;
        return list;
    }
    // Runs on the same clock as the records, so a test can compare its own moments with nShownAtMs
    // and nClosedAtMs.
    qint64 now() const { return m_clock.elapsed(); }

protected:
    // Only watches: it returns false on each path, so the dialogs still receive their events
    // unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast lets through subclasses of QDialog, message boxes included. A dialog embedded
        // in another widget is not a window and is skipped.
        auto* widget = qobject_cast<QDialog*>(watched);
        if (!widget || !widget->isWindow())
            return false;
        if (event->type() == QEvent::Show) {
            Seen s;
            s.strClass = QLatin1String(widget->metaObject()->className());
            s.strTitle = widget->windowTitle();
            // Looks for the label named labelinfo first and for labelMessage only when that is
            // missing. A dialog with neither is recorded with an empty text.
            if (const auto* label = widget->findChild<QLabel*>(QStringLiteral("labelinfo")))
                s.strText = label->text();
            else if (const auto* message = widget->findChild<QLabel*>(QStringLiteral("labelMessage")))
                s.strText = message->text();
            // Read at the moment of showing, so whether the dialog counts itself depends on its
            // class: the about dialog is shown with 0, while an update dialog that comes up alone
            // is shown with 1.
            s.nPopupCount = UxDialogBase::getPopupDialogCount();
            s.nShownAtMs = m_clock.elapsed();
            s.pDialog = widget;
            seen << s;
            const auto it = m_actions.constFind(s.strClass);
            if (it != m_actions.constEnd()) {
                const QPointer<QWidget> target(widget);
                // The action is copied into the timer's lambda, so it does not depend on the map
                // when it runs later. The widget is the timer's context object, which drops the
                // call if the dialog is destroyed first.
                const Action action = it.value();
                // Once the dialog's own loop runs.
                QTimer::singleShot(50, widget, [target, action]() {
                    // A dialog that was hidden again within the 50 ms, for instance by a quick
                    // answer, gets no action.
                    if (target && target->isVisible())
                        action(target);
                });
            }
        } else if (event->type() == QEvent::Hide) {
            // Only a record without a closing time is filled in. If a dialog is shown and hidden
            // twice, the first record keeps its first time and the second hide goes to the second
            // record.
            for (Seen& s : seen) {
                if (s.pDialog == widget && s.nClosedAtMs < 0)
                    s.nClosedAtMs = m_clock.elapsed();
            }
        }
        return false;
    }

private:
    QMap<QString, Action> m_actions;
    QElapsedTimer m_clock;
};

// Finds the button by object name at any depth below the dialog. An unknown name clicks nothing
// and leaves the dialog open.
void click(QWidget* dialog, const char* button)
{
    if (auto* pushButton = dialog->findChild<QPushButton*>(QLatin1String(button)))
        pushButton->click();
}

// Goes through the box's standard OK button, so it needs no object name. Another kind of dialog,
// or a box without OK, is left as it is.
void clickOk(QWidget* dialog)
{
    if (auto* box = qobject_cast<UxMessageBox*>(dialog)) {
        if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok))
            ok->click();
    }
}

} // namespace

// Each test gets a new sandbox and framework from init(), while the HTTP server and the URL
// catcher live for the whole run. A test chooses the server's answers by assigning the reply
// members, which the handler reads again for each request.
class TestUxMainWindowUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void userCheckFindsNoUpdate();
    void userCheckFindsUpdate_data();
    void userCheckFindsUpdate();
    void sendingFails();
    void cancelDropsTheCheck();
    void timedResults();
    void timedUpdateWaitsForTheAboutDialog();
    void hookTakesOver();
    void interactionOffIgnoresResults();
    void aboutDialogAndItsHook();
    void availabilityExit();
    void otherAvailabilityCodes_data();
    void otherAvailabilityCodes();
    void wrapperShowsUpdateAtOnce();
    void wrapperExitsWithoutAsking();

private:
    void startFramework();

    LocalHttpServer m_server;
    QByteArray m_updateReply = kLatestReply;
    // The delay holds the answer back long enough for the busy dialog to come up and be recorded
    // before the result arrives.
    int m_nUpdateDelayMs = 300;
    QByteArray m_availableReply = "<r><disabled code=\"0\"/><interval>1</interval></r>";
    VtUrlCatcher m_catcher;
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestUxMainWindowUpdate::initTestCase()
{
    QVERIFY(m_server.start());
    // The handler captures this and reads the members when a request comes in, so a test can
    // change a reply after the server has started. The prefix test also accepts an update address
    // followed by a query; any other path gets the availability reply.
    m_server.setHandler([this](const LocalHttpServer::Request& request) {
        LocalHttpServer::Response response;
        if (request.target.startsWith("/update")) {
            response.body = m_updateReply;
            response.delayMs = m_nUpdateDelayMs;
        } else {
            response.body = m_availableReply;
        }
        return response;
    });
    m_catcher.install();
}

void TestUxMainWindowUpdate::cleanupTestCase() { m_catcher.uninstall(); }

void TestUxMainWindowUpdate::init()
{
    // The replies are put back before the framework starts, so that a request sent while starting
    // would not get what the previous test left behind.
    m_updateReply = kLatestReply;
    m_nUpdateDelayMs = 300;
    m_availableReply = "<r><disabled code=\"0\"/><interval>1</interval></r>";
    m_catcher.urls.clear();
    startFramework();
}

// The framework goes away first, then the popup count must be back at 0. The count is static and
// outlives the sandbox; a leftover 1 would look like an open dialog to the next test and hold its
// update dialog back.
void TestUxMainWindowUpdate::cleanup()
{
    m_sandbox.reset();
    QCOMPARE(UxDialogBase::getPopupDialogCount(), 0);
}

// A failed check here only returns from this helper. As init() calls it last, QtTest then sees
// init() as failed and skips the test function, so the tests can use the framework's pointers
// without checking them.
void TestUxMainWindowUpdate::startFramework()
{
    VtSandbox::Options options;
    // The sandbox brings no product description of its own; the two XML files written below take
    // its place and point both checks at the loopback server. They are written before start(), so
    // they exist when the framework comes up.
    options.shippedProduct = false;
    options.skin = QStringLiteral("default");
    options.language = QStringLiteral("en");
    // The new sandbox is built before the assignment would destroy an old one. It is the reset in
    // cleanup() that keeps two of them from existing side by side.
    m_sandbox = std::make_unique<VtSandbox>(options);
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    Product product;
    product.oem = true;
    product.updateUrl = m_server.url(QStringLiteral("/update")).toString();
    product.oemUrl = m_server.url(QStringLiteral("/available")).toString();
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product.xml"), product.infoXml().toUtf8()));
    QVERIFY(m_sandbox->writeFile(QStringLiteral("product/product_extend.xml"), product.extendXml().toUtf8()));
    m_sandbox->start();
    VtSandbox::resetSettings();
    QVERIFY(Framework::applicationUpdate());
    QVERIFY(Framework::appAvailableCheck());
}

void TestUxMainWindowUpdate::userCheckFindsNoUpdate()
{
    TestMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalScript script;
    script.on("UxMessageBox", clickOk);
    // Returns only after the busy dialog and the message box have both closed, since each runs its
    // own modal loop. The comparisons below therefore need no waiting.
    window.on_update();

    QCOMPARE(script.classes(), QStringList({ "UxProgressDialog", "UxMessageBox" }));
    const ModalScript::Seen& busy = script.seen.at(0);
    QCOMPARE(busy.strTitle, QStringLiteral("Check for Updates"));
    QCOMPARE(busy.strText, QStringLiteral("Checking for updates..."));
    // The busy dialog closes before the reason comes.
    QVERIFY(busy.nClosedAtMs >= 0 && busy.nClosedAtMs <= script.seen.at(1).nShownAtMs);
    QCOMPARE(script.seen.at(1).strTitle, QStringLiteral("Update Check"));
    QCOMPARE(script.seen.at(1).strText, QStringLiteral("The current version is the latest version."));
    // The absolute count fits because this test runs first and init() does not empty the server's
    // list. Later tests compare with a count taken just before they start.
    QCOMPARE(m_server.requests().size(), 1);
    QVERIFY(m_catcher.urls.isEmpty());
}

// An empty "opened" column means that no address may reach the desktop. Putting the reminder off
// and refusing a file address both end that way, although the second row that clicks btnUpdateNow
// does ask for the download.
void TestUxMainWindowUpdate::userCheckFindsUpdate_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opened");
    QTest::newRow("update now") << kNewerReply << "btnUpdateNow"
                                << "https://download.tesmor.invalid/vantor-2.0.run";
    QTest::newRow("remind me later") << kNewerReply << "btnRemindMeLater"
                                     << "";
    QByteArray local = kNewerReply;
    local.replace("https://download.tesmor.invalid/vantor-2.0.run", "file:///usr/bin/xterm");
    QTest::newRow("local file refused") << local << "btnUpdateNow"
                                        << "";
}

void TestUxMainWindowUpdate::userCheckFindsUpdate()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, button);
    QFETCH(QString, opened);
    m_updateReply = reply;
    TestMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalScript script;
    // The button name is captured by value, because the action runs later from a timer.
    script.on("UxUpdateDialog", [button](QWidget* dialog) { click(dialog, qPrintable(button)); });
    window.on_update();
    // The busy dialog is still counted when the result comes, so the update
    // dialog waits for the retry.
    QTRY_COMPARE_WITH_TIMEOUT(script.classes(), QStringList({ "UxProgressDialog", "UxUpdateDialog" }), 30000);
    // Both references point into the script's own list, so the wait for closing below sees
    // nClosedAtMs change as soon as the filter notes the Hide event.
    const ModalScript::Seen& busy = script.seen.at(0);
    const ModalScript::Seen& update = script.seen.at(1);
    QVERIFY(busy.nClosedAtMs >= 0);
    // The gap tells a delayed retry from a dialog shown directly. If the busy dialog closes at 400
    // ms, an update dialog at 1400 ms gives 1000 and passes, while one at 410 ms gives 10 and
    // fails.
    QVERIFY2(update.nShownAtMs - busy.nClosedAtMs >= 900,
        qPrintable(QString::number(update.nShownAtMs - busy.nClosedAtMs)));
    // Only the update dialog itself is counted by now; the busy dialog has left its loop. The
    // wrapper window, which does not wait, gives 2 here.
    QCOMPARE(update.nPopupCount, 1);
    QTRY_VERIFY_WITH_TIMEOUT(update.nClosedAtMs >= 0, 30000);
    // The hook is asked once, although the result had to wait for a retry.
    QCOMPARE(window.nUpdateHookCalls, 1);
    if (opened.isEmpty())
        QVERIFY(m_catcher.urls.isEmpty());
    else
        QCOMPARE(m_catcher.urls, QList<QUrl>({ QUrl(opened) }));
}

void TestUxMainWindowUpdate::sendingFails()
{
    // Without a network the check answers inside the call: no busy dialog.
    Framework::applicationUpdate()->setNetworkAccessManager(nullptr);
    TestMainWindow window;
    ModalScript script;
    script.on("UxMessageBox", clickOk);
    window.on_update();
    QCOMPARE(script.classes(), QStringList({ "UxMessageBox" }));
    QCOMPARE(script.seen.at(0).strTitle, QStringLiteral("Update Check"));
    QCOMPARE(script.seen.at(0).strText, QStringLiteral("No network support."));
}

void TestUxMainWindowUpdate::cancelDropsTheCheck()
{
    // The cancel comes about 50 ms after the busy dialog is shown, so 1500 ms keeps the answer
    // outstanding well past it. The later wait of 2500 ms covers the rest with about a second to
    // spare.
    m_nUpdateDelayMs = 1500;
    TestMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int nRequestsBefore = m_server.requests().size();
    ModalScript script;
    // Only the first check is cancelled; the next one waits for its answer
    // (cancelled too, it would show no answer on a machine slow to reply).
    int nCancelled = 0;
    script.on("UxProgressDialog", [&nCancelled](QWidget* dialog) {
        if (nCancelled++ == 0)
            click(dialog, "btnCancel");
    });
    script.on("UxMessageBox", clickOk);
    window.on_update();
    QCOMPARE(script.classes(), QStringList({ "UxProgressDialog" }));
    // The request did reach the server, so what the cancel drops is a real pending answer and not
    // a check that was never sent.
    QCOMPARE(m_server.requests().size(), nRequestsBefore + 1);
    // The answer comes after the cancel and shows nothing: waited for as long
    // as the server takes, and then some.
    QTest::qWait(2500);
    QCOMPARE(script.classes(), QStringList({ "UxProgressDialog" }));

    // The next check is sent and answered as usual.
    m_nUpdateDelayMs = 0;
    window.on_update();
    QCOMPARE(script.classes(), QStringList({ "UxProgressDialog", "UxProgressDialog", "UxMessageBox" }));
}

void TestUxMainWindowUpdate::timedResults()
{
    TestMainWindow window;
    ModalScript script;
    UxApplicationUpdate* update = Framework::applicationUpdate();
    // A timed check that finds nothing new shows nothing.
    emit update->appUpdateCheckResult(false, QStringLiteral("The current version is the latest version."));
    QVERIFY(script.seen.isEmpty());
    // Help > Update while a timed request is in flight sends nothing more;
    // the pending answer ends the busy dialog.
    script.on("UxMessageBox", clickOk);
    const int nRequestsBefore = m_server.requests().size();
    QString reason;
    // Sent through the checker itself, without the window. The server holds the answer for 300 ms,
    // so the request is still in flight when on_update() is called.
    QVERIFY(update->sendCheckUpdateRequest(reason));
    window.on_update();
    QCOMPARE(script.classes(), QStringList({ "UxProgressDialog", "UxMessageBox" }));
    QCOMPARE(script.seen.at(1).strText, QStringLiteral("The current version is the latest version."));
    QCOMPARE(m_server.requests().size(), nRequestsBefore + 1);
}

void TestUxMainWindowUpdate::timedUpdateWaitsForTheAboutDialog()
{
    TestMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalScript script;
    qint64 nAboutClosedAt = -1;
    script.on("UxAboutDlg", [&script, &nAboutClosedAt](QWidget* dialog) {
        // A timed result with a new version while the about dialog is open.
        emit Framework::applicationUpdate()->appUpdateCheckResult(true, QString());
        // The wait keeps events running inside the about dialog's loop and so gives the update
        // dialog a chance to come up too early. If it did, it would already be in the list when
        // on_about() returns.
        QTest::qWait(200);
        nAboutClosedAt = script.now();
        static_cast<QDialog*>(dialog)->reject();
    });
    script.on("UxUpdateDialog", [](QWidget* dialog) { click(dialog, "btnRemindMeLater"); });
    window.on_about();
    QCOMPARE(script.classes(), QStringList({ "UxAboutDlg" }));
    QTRY_COMPARE_WITH_TIMEOUT(script.classes(), QStringList({ "UxAboutDlg", "UxUpdateDialog" }), 30000);
    QVERIFY(script.seen.at(1).nShownAtMs >= nAboutClosedAt);
    QCOMPARE(script.seen.at(1).nPopupCount, 1);
    QTRY_VERIFY(script.seen.at(1).nClosedAtMs >= 0);
}

void TestUxMainWindowUpdate::hookTakesOver()
{
    m_updateReply = kNewerReply;
    TestMainWindow window;
    UxApplicationUpdate* given = nullptr;
    // Returning true tells the window that the result has been dealt with, and it shows no update
    // dialog of its own.
    window.updateHook = [&given](UxApplicationUpdate* update) {
        given = update;
        return true;
    };
    ModalScript script;
    window.on_update();
    QTRY_COMPARE_WITH_TIMEOUT(window.nUpdateHookCalls, 1, 30000);
    QCOMPARE(given, Framework::applicationUpdate());
    QCOMPARE(script.classes(), QStringList({ "UxProgressDialog" }));
    QVERIFY(m_catcher.urls.isEmpty());
}

void TestUxMainWindowUpdate::interactionOffIgnoresResults()
{
    m_updateReply = kNewerReply;
    TestMainWindow window;
    window.setMainWindowInteractionEnabled(false);
    // The spy listens to the checker directly, so it proves that the result arrived even though
    // the window ignores it.
    QSignalSpy results(Framework::applicationUpdate(), &UxApplicationUpdate::appUpdateCheckResult);
    bool bStillOpen = false;
    ModalScript script;
    script.on("UxProgressDialog", [&results, &bStillOpen](QWidget* dialog) {
        // The result arrives and leaves the busy dialog open; the user cancels.
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 30000);
        QTest::qWait(50);
        // Noted here and checked after on_update() has returned, so that the cancel click follows
        // whatever the value is.
        bStillOpen = dialog->isVisible();
        click(dialog, "btnCancel");
    });
    window.on_update();
    QVERIFY(bStillOpen);
    QCOMPARE(script.classes(), QStringList({ "UxProgressDialog" }));
    QCOMPARE(window.nUpdateHookCalls, 0);

    // Results that come with interaction off are dropped, not kept for later.
    emit Framework::applicationUpdate()->appUpdateCheckResult(true, QString());
    window.setMainWindowInteractionEnabled(true);
    QTest::qWait(1500);
    QCOMPARE(script.classes(), QStringList({ "UxProgressDialog" }));
}

void TestUxMainWindowUpdate::aboutDialogAndItsHook()
{
    TestMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalScript script;
    script.on("UxAboutDlg", [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    window.on_about();
    QCOMPARE(script.classes(), QStringList({ "UxAboutDlg" }));
    // Placed and shown before its counted run begins.
    QCOMPARE(script.seen.at(0).nPopupCount, 0);
    // The hook is asked before the normal dialog as well. Once it returns true below, its count
    // rises to 2 while the list of dialogs stays the same.
    QCOMPARE(window.nAboutHookCalls, 1);

    window.aboutHook = []() { return true; };
    window.on_about();
    QCOMPARE(script.classes(), QStringList({ "UxAboutDlg" }));
    QCOMPARE(window.nAboutHookCalls, 2);
}

void TestUxMainWindowUpdate::availabilityExit()
{
    m_availableReply = "<r><disabled code=\"1\"/><interval>1</interval></r>";
    TestMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isNeedCheckWhenClose());

    // An update dialog is waiting for another framework dialog to close.
    ++UxDialogBase::g_nPopupDialogCount;
    emit Framework::applicationUpdate()->appUpdateCheckResult(true, QString());

    ModalScript script;
    UxAppAvailableCheck* check = Framework::appAvailableCheck();
    script.on("UxMessageBox", [check](QWidget* dialog) {
        // A second verdict while the warning is open does nothing.
        emit check->appAvailableCheck(1);
        QTest::qWait(100);
        clickOk(dialog);
    });
    Framework::startAppAvailableCheck();
    QTRY_COMPARE_WITH_TIMEOUT(script.classes(), QStringList({ "UxMessageBox" }), 30000);
    QCOMPARE(script.seen.at(0).strTitle, UxProductInfo::instance()->productName());
    QCOMPARE(script.seen.at(0).strText, QStringLiteral("This program is not working. It will exit."));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
    // The exit switches the closing check off, so the window goes without asking the user. The
    // same call returned true at the start of the test.
    QVERIFY(!window.isNeedCheckWhenClose());
    QCOMPARE(script.classes(), QStringList({ "UxMessageBox" }));

    // The waiting update dialog never comes.
    --UxDialogBase::g_nPopupDialogCount;
    // With the count back at 0 nothing holds the update dialog back any more, so a retry that was
    // still alive would show it during this wait.
    QTest::qWait(2500);
    QCOMPARE(script.classes(), QStringList({ "UxMessageBox" }));
    QCOMPARE(window.nUpdateHookCalls, 0);
}

void TestUxMainWindowUpdate::otherAvailabilityCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0;
    QTest::newRow("2") << 2;
    QTest::newRow("-1") << -1;
}

void TestUxMainWindowUpdate::otherAvailabilityCodes()
{
    QFETCH(int, code);
    TestMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalScript script;
    // The settings get the same code as the signal, so neither source says 1, the only code in
    // these tests that ends the program.
    UxSettings::instance()->setAppAvailabeCode(code);
    emit Framework::appAvailableCheck()->appAvailableCheck(code);
    QVERIFY(script.seen.isEmpty());
    QVERIFY(window.isNeedCheckWhenClose());
    QTest::qWait(50);
    QVERIFY(window.isVisible());
}

void TestUxMainWindowUpdate::wrapperShowsUpdateAtOnce()
{
    m_updateReply = kNewerReply;
    UxMainWindow window;
    auto* content = new QMainWindow();
    content->setCentralWidget(new QLabel(QStringLiteral("content")));
    QVERIFY(window.setContentWindow(content, true));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalScript script;
    // Differs on purpose from the address in the server's reply, so the caught URL shows which of
    // the two was opened. It is stored before the click because the click triggers the opening.
    const QString stored = QStringLiteral("https://mirror.tesmor.invalid/vantor-2.0.run");
    script.on("UxUpdateDialog", [stored](QWidget* dialog) {
        // The wrapper opens the address kept in the settings.
        UxSettings::instance()->setAppDownloadUrl(stored);
        click(dialog, "btnUpdateNow");
    });
    window.on_update();
    QCOMPARE(script.classes(), QStringList({ "UxProgressDialog", "UxUpdateDialog" }));
    // At once, while the busy dialog's loop still runs.
    QCOMPARE(script.seen.at(1).nPopupCount, 2);
    QCOMPARE(m_catcher.urls, QList<QUrl>({ QUrl(stored) }));
}

void TestUxMainWindowUpdate::wrapperExitsWithoutAsking()
{
    // A content that refuses to close is not asked once the product is
    // declared unavailable.
    class Refusing : public QMainWindow
    {
    protected:
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    m_availableReply = "<r><disabled code=\"1\"/><interval>1</interval></r>";
    UxMainWindow window;
    QVERIFY(window.setContentWindow(new Refusing(), true));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Shows first that the content's refusal normally keeps the window open. Without this the
    // disappearance at the end would prove nothing.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());

    ModalScript script;
    script.on("UxMessageBox", clickOk);
    Framework::startAppAvailableCheck();
    QTRY_COMPARE_WITH_TIMEOUT(script.classes(), QStringList({ "UxMessageBox" }), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
}

// The test class is declared in this source file, so the moc output has to be included below for
// its slots to be known and linked.
QTEST_MAIN(TestUxMainWindowUpdate)
#include "tst_uxmainwindowupdate.moc"
