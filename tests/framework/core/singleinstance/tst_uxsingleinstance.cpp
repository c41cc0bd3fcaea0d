/*
 * Checks that only one copy per key may run, with helper processes and the test process itself as
 * the copies. A holding helper publishes its window; a later copy with the same key is refused and
 * looks that window up. Where the test process is a copy, a recording activator shows which window
 * would be raised. Key, activator and DISPLAY belong to the whole process, so the clean-up resets
 * them after each test.
 */
#include <QApplication>
#include <QtTest>

#include <memory>

#include "instancehelperprocess.h"
#include "recordingactivator.h"
#include "uxproductinfo.h"
#include "uxresourcemgr.h"
#include "uxsingleinstance.h"
#include "vtsandbox.h"

class TestUxSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void activationSequence_data();
    void activationSequence();

    void secondCopyIsRefusedAndFindsTheWindow();
    void copyAfterTheFirstEndedRuns_data();
    void copyAfterTheFirstEndedRuns();
    void copyDuringSplashFindsNoWindow();
    void differentProductsRunSideBySide();
    void longNativeNames_data();
    void longNativeNames();
    void recordFromAnotherDisplay_data();
    void recordFromAnotherDisplay();
    void refusedCopyRaisesTheRunningWindow();
    void firstCopyPublishesItsTopLevelWindow();
    void productNativeNameIsTheKey();

private:
    QByteArray m_display;
    std::unique_ptr<VtSandbox> m_sandbox;
};

// Read before any test changes the variable, because cleanup() writes this value back.
void TestUxSingleInstance::initTestCase() { m_display = qgetenv("DISPLAY"); }

void TestUxSingleInstance::init()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::bare());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

void TestUxSingleInstance::cleanup()
{
    qputenv("DISPLAY", m_display);
    m_sandbox.reset();
    // The activators are local variables of the tests and are already gone when this runs, so the
    // pointer must not stay set for the next test.
    UxSingleInstance::setActivatorForTesting(nullptr);
    // productNativeNameIsTheKey() sets no key of its own, so a key left over from another test
    // would spoil it.
    UxSingleInstance::setKeyForTesting(QString());
}

void TestUxSingleInstance::activationSequence_data()
{
    QTest::addColumn<bool>("isWindow");
    QTest::addColumn<bool>("isIconic");
    QTest::addColumn<QStringList>("expected");

    const QStringList tail { "raise", "activate", "repaint", "demandAttention" };
    QTest::newRow("minimised window is restored") << true << true << (QStringList { "restore" } + tail);
    QTest::newRow("visible window is shown") << true << false << (QStringList { "show" } + tail);
    // Neither "restore" nor "show" nor the common tail may be sent to an id that is no window.
    QTest::newRow("no such window") << false << false << QStringList();
}

void TestUxSingleInstance::activationSequence()
{
    QFETCH(bool, isWindow);
    QFETCH(bool, isIconic);
    QFETCH(QStringList, expected);

    RecordingActivator activator;
    if (isWindow)
        activator.windows.insert(0x1200007);
    if (isIconic)
        activator.iconic.insert(0x1200007);
    activator.bringToFront(0x1200007);
    QCOMPARE(activator.calls, expected);
    for (quint32 id : qAsConst(activator.ids))
        QCOMPARE(id, 0x1200007u);

    // Id 0 means "not published yet": nothing is even asked.
    RecordingActivator none;
    // With 0 in the set, isWindow(0) would say yes, so only a check of the id itself can hold the
    // steps back.
    none.windows.insert(0);
    none.bringToFront(0);
    QVERIFY(none.calls.isEmpty());
}

void TestUxSingleInstance::secondCopyIsRefusedAndFindsTheWindow()
{
    InstanceHelperProcess first;
    // Returns once the helper has printed its line, which it does after publishing its window. The
    // probe below therefore cannot come too early.
    const auto running = first.startHolding(QStringLiteral("Vantor"));
    QVERIFY(running.bStarted);
    QVERIFY(running.bRunnable);
    QVERIFY(running.nWindow != 0);

    const auto second = InstanceHelperProcess::probe(QStringLiteral("Vantor"));
    QVERIFY(second.bStarted);
    QVERIFY(!second.bRunnable);
    // The probe opens no window, so this id can only come from what the first copy published.
    QCOMPARE(second.nWindow, running.nWindow);
}

void TestUxSingleInstance::copyAfterTheFirstEndedRuns_data()
{
    QTest::addColumn<bool>("crash");
    QTest::newRow("first copy quit") << false;
    QTest::newRow("first copy killed") << true;
}

void TestUxSingleInstance::copyAfterTheFirstEndedRuns()
{
    QFETCH(bool, crash);
    InstanceHelperProcess first;
    QVERIFY(first.startHolding(QStringLiteral("Vantor")).bRunnable);
    // The two ways differ in the helper: on quit it releases its guard before it ends, when killed
    // it does not.
    if (crash)
        first.kill9();
    else
        first.quit();
    QCOMPARE(first.process().state(), QProcess::NotRunning);

    // The next copy runs and starts with a clean record: the dead copy's
    // window id must not be offered to a later copy.
    InstanceHelperProcess next;
    // This copy publishes no window, so an id other than 0 in the probe below could only be the
    // dead copy's.
    const auto verdict = next.startHolding(QStringLiteral("Vantor"), { QStringLiteral("nowindow") });
    QVERIFY(verdict.bRunnable);
    QCOMPARE(InstanceHelperProcess::probe(QStringLiteral("Vantor")).nWindow, 0u);
}

void TestUxSingleInstance::copyDuringSplashFindsNoWindow()
{
    InstanceHelperProcess first;
    QVERIFY(first.startHolding(QStringLiteral("Vantor"), { QStringLiteral("nowindow") }).bRunnable);

    RecordingActivator activator;
    // Makes the activator accept 0 as a window, so that the empty call list at the end does not
    // merely mean "no such window".
    activator.windows.insert(0);
    UxSingleInstance::setActivatorForTesting(&activator);
    UxSingleInstance::setKeyForTesting(QStringLiteral("Vantor"));
    QVERIFY(!UxSingleInstance::instance()->isAppRunnabled());
    QCOMPARE(UxSingleInstance::instance()->publishedWindowId(), 0u);
    QVERIFY(activator.calls.isEmpty());
}

void TestUxSingleInstance::differentProductsRunSideBySide()
{
    // Names that are not plain file names must neither clash nor escape.
    const QStringList keys { QStringLiteral("Vantor"), QStringLiteral("Vantor Pro"),
        QStringLiteral("../Vantor"), QStringLiteral("Vantor/Ü 試"), QStringLiteral(" ") };
    // Holds pointers because a QProcess can be neither copied nor moved. The copies stay alive
    // until the vector goes, so each new key is tried against all earlier ones.
    std::vector<std::unique_ptr<InstanceHelperProcess>> copies;
    for (const QString& key : keys) {
        copies.push_back(std::make_unique<InstanceHelperProcess>());
        QVERIFY2(copies.back()->startHolding(key).bRunnable, qPrintable(key));
    }
    // Asked only after all copies are up: each key must still be held by its own copy.
    for (const QString& key : keys)
        QVERIFY2(!InstanceHelperProcess::probe(key).bRunnable, qPrintable(key));
}

void TestUxSingleInstance::longNativeNames_data()
{
    QTest::addColumn<QString>("key");
    // Percent-encoded, 28 CJK characters or 200 ASCII ones were already
    // longer than a file name may be.
    QTest::newRow("28 CJK characters") << QString(28, QChar(0x8a66));
    // Six times 35 characters make 210, cut to 200. The last one is then the "e" of "Home", so the
    // "x" that the test puts there does change the key.
    QTest::newRow("200 ASCII characters")
        << QStringLiteral("Vantor Media Player (Home Edition) ").repeated(6).left(200);
    QTest::newRow("1000 characters") << QString(500, QChar(0x00dc)) + QString(500, QLatin1Char('/'));
}

void TestUxSingleInstance::longNativeNames()
{
    QFETCH(QString, key);
    InstanceHelperProcess first;
    const auto running = first.startHolding(key);
    QVERIFY(running.bStarted);
    QVERIFY(running.bRunnable);
    QVERIFY(running.nWindow != 0);
    const auto second = InstanceHelperProcess::probe(key);
    QVERIFY(!second.bRunnable);
    QCOMPARE(second.nWindow, running.nWindow);
    // A name that differs only in its last character is another product.
    QString other = key;
    // Only the end differs, so a long key that was simply cut to its beginning would clash with
    // the first copy, which is still running.
    other[other.size() - 1] = QLatin1Char('x');
    QVERIFY(InstanceHelperProcess::probe(other).bRunnable);
}

void TestUxSingleInstance::recordFromAnotherDisplay_data()
{
    QTest::addColumn<QByteArray>("runningOn");
    QTest::addColumn<QByteArray>("startedOn");
    QTest::addColumn<bool>("raised");
    // A window id means something only on the X server that gave it out, so an id from display 91
    // must not be used on display 92.
    QTest::newRow("another display") << QByteArray(":91") << QByteArray(":92") << false;
    // The number is the same, but the host in front of the colon makes it another server.
    QTest::newRow("another host") << QByteArray("remote:91") << QByteArray(":91") << false;
    QTest::newRow("no display") << QByteArray("") << QByteArray(":91") << false;
    QTest::newRow("same display") << QByteArray(":91") << QByteArray(":91") << true;
    // The part after the dot names a screen of the same server, so the id stays valid.
    QTest::newRow("same server, another screen") << QByteArray(":91.0") << QByteArray(":91.1") << true;
    QTest::newRow("same server through its socket") << QByteArray("unix:91") << QByteArray(":91") << true;
}

void TestUxSingleInstance::recordFromAnotherDisplay()
{
    QFETCH(QByteArray, runningOn);
    QFETCH(QByteArray, startedOn);
    QFETCH(bool, raised);
    // Both copies draw offscreen; only the display they would name differs.
    qputenv("DISPLAY", runningOn);
    // The helper takes over the environment when it starts, so DISPLAY has to be set before. The
    // second change below reaches only this process.
    InstanceHelperProcess first;
    const auto running = first.startHolding(QStringLiteral("Vantor"));
    QVERIFY(running.bRunnable);
    QVERIFY(running.nWindow != 0);

    qputenv("DISPLAY", startedOn);
    RecordingActivator activator;
    // The activator knows the window in every row, so missing calls can come only from the
    // comparison of the displays.
    activator.windows.insert(running.nWindow);
    UxSingleInstance::setActivatorForTesting(&activator);
    UxSingleInstance::setKeyForTesting(QStringLiteral("Vantor"));
    UxSingleInstance* guard = UxSingleInstance::instance();
    // Refused either way: one copy per user.
    QVERIFY(!guard->isAppRunnabled());
    QCOMPARE(guard->publishedWindowId(), raised ? running.nWindow : 0u);
    QCOMPARE(activator.calls.isEmpty(), !raised);
    // Without a raise the list of ids is empty, and first() needs at least one entry.
    if (raised)
        QCOMPARE(activator.ids.first(), running.nWindow);
}

void TestUxSingleInstance::refusedCopyRaisesTheRunningWindow()
{
    InstanceHelperProcess first;
    const auto running = first.startHolding(QStringLiteral("Vantor"));
    QVERIFY(running.bRunnable);

    RecordingActivator activator;
    activator.windows.insert(running.nWindow);
    // Minimised, so the sequence has to begin with "restore" and not with "show".
    activator.iconic.insert(running.nWindow);
    // Activator and key are set before the guard is used, because a refused copy raises the
    // running window without a further call.
    UxSingleInstance::setActivatorForTesting(&activator);
    UxSingleInstance::setKeyForTesting(QStringLiteral("Vantor"));

    UxSingleInstance* guard = UxSingleInstance::instance();
    QVERIFY(!guard->isAppRunnabled());
    QCOMPARE(activator.calls, (QStringList { "restore", "raise", "activate", "repaint", "demandAttention" }));
    QCOMPARE(activator.ids.first(), running.nWindow);

    // A refused copy publishes nothing over the running copy's window.
    QWidget own;
    guard->setTopLevelWidget(&own);
    // The refused guard does not even remember the widget.
    QCOMPARE(guard->topLevelWidget(), nullptr);
    // A third copy reads the record again and must still find the helper's window, not the one
    // offered here.
    QCOMPARE(InstanceHelperProcess::probe(QStringLiteral("Vantor")).nWindow, running.nWindow);
}

void TestUxSingleInstance::firstCopyPublishesItsTopLevelWindow()
{
    UxSingleInstance::setKeyForTesting(QStringLiteral("Vantor"));
    UxSingleInstance* guard = UxSingleInstance::instance();
    // This time the test process is the first copy and the helpers are the later ones.
    QVERIFY(guard->isAppRunnabled());
    QCOMPARE(guard->topLevelWidget(), nullptr);
    guard->setTopLevelWidget(nullptr);
    guard->bringTopLevelWidgetToFront(); // nothing remembered: nothing happens

    QWidget window;
    // A child widget, to show that the guard remembers the widget it was given but publishes the
    // id of the top-level window around it.
    auto* child = new QWidget(&window);
    window.show();
    guard->setTopLevelWidget(child);
    QCOMPARE(guard->topLevelWidget(), child);
    const auto published = InstanceHelperProcess::probe(QStringLiteral("Vantor"));
    QVERIFY(!published.bRunnable);
    // The record holds 32 bits, while winId() may be wider, hence the cast.
    QCOMPARE(published.nWindow, static_cast<quint32>(window.winId()));

    RecordingActivator activator;
    activator.windows.insert(static_cast<quint32>(window.winId()));
    // Set only now, since a first copy raises nothing by itself; the steps come from the explicit
    // call below. The window is not in the iconic set, so they begin with "show".
    UxSingleInstance::setActivatorForTesting(&activator);
    guard->bringTopLevelWidgetToFront();
    QCOMPARE(activator.calls.first(), QStringLiteral("show"));

    // Released: the next copy runs.
    UxSingleInstance::release();
    QVERIFY(InstanceHelperProcess::probe(QStringLiteral("Vantor")).bRunnable);
}

void TestUxSingleInstance::productNativeNameIsTheKey()
{
    // No key is set here, so the guard has to take the product's name, which must be known before
    // the guard is first asked for.
    QVERIFY(UxProductInfo::instance()->parseProductInfoContent(
        QStringLiteral("<Root><Product><Name>Vantor Keyed</Name></Product></Root>")));
    QVERIFY(UxSingleInstance::instance()->isAppRunnabled());
    // The helper gets the name as its key. That it is refused proves that both copies use the same
    // key.
    QVERIFY(!InstanceHelperProcess::probe(QStringLiteral("Vantor Keyed")).bRunnable);
    // The counterpart: the first word alone is another key, so the name is not cut at the blank.
    QVERIFY(InstanceHelperProcess::probe(QStringLiteral("Vantor")).bRunnable);
}

QTEST_MAIN(TestUxSingleInstance)
#include "tst_uxsingleinstance.moc"
