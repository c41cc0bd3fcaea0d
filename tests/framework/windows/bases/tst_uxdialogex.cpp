/*
 * Checks a wrapper dialog that takes another widget as its content, puts a caption bar above it
 * and acts as its window. Flags, title, icon and size rule pass from the content to the wrapper,
 * and so does the end: whatever result the content finishes with becomes the wrapper's result. Esc
 * and close go the other way, from the wrapper to the content, which may refuse a close. The tests
 * put the wrapper on the stack and allocate the content with new, because a wrapper that accepts
 * it becomes its parent. Signal spies count how often each end is reported, so an end that arrives
 * by two ways shows up.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "uxdialogex.h"
#include "uxwintitlebar.h"
#include "vtsandbox.h"

namespace {

// A dialog built elsewhere, with a form of its own.
class ContentDialog : public QDialog
{
public:
    explicit ContentDialog(Qt::WindowFlags f = Qt::Dialog)
        : QDialog(nullptr, f)
    {
        setWindowTitle(QStringLiteral("Open Disc"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Choose a drive"), this));
        m_pOk = new QPushButton(QStringLiteral("OK"), this);
        // Switched on explicitly, so prepareContent() can see the wrapper switch it off.
        m_pOk->setAutoDefault(true);
        layout->addWidget(m_pOk);
        // takesTheContentOnce() looks for this rule on the wrapper's own layout afterwards.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    // Lets closeAsksTheContent() switch the refusal on and off between two attempts.
    bool bRefuseClose = false;
    QPushButton* m_pOk = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An ignored event makes close() return false and keeps the window open. The QDialog
        // handler turns an accepted close into a rejection.
        if (bRefuseClose)
            event->ignore();
        else
            QDialog::closeEvent(event);
    }
};

// QDialog emits finished() for every result, but accepted() and rejected() only for their own
// codes. Counting starts at construction, so a test creates this after the set-up steps it doesn't
// want counted.
struct Spies
{
    explicit Spies(QDialog* dialog)
        : finished(dialog, &QDialog::finished)
        , accepted(dialog, &QDialog::accepted)
        , rejected(dialog, &QDialog::rejected)
    {
    }
    QSignalSpy finished;
    QSignalSpy accepted;
    QSignalSpy rejected;
};

} // namespace

class TestUxDialogEx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void construction();
    void takesTheContentOnce();
    void flagsFromTheContent();
    void titleAndIconFollowTheContent();
    void endsWithTheContent_data();
    void endsWithTheContent();
    void escapeRejectsTheContent();
    void closeAsksTheContent();
    void initialSize();
    void prepareContent();

private:
    std::unique_ptr<VtSandbox> m_sandbox;
};

void TestUxDialogEx::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>();
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

void TestUxDialogEx::cleanupTestCase() { m_sandbox.reset(); }

void TestUxDialogEx::construction()
{
    UxDialogEx wrapper;
    QCOMPARE(wrapper.objectName(), QStringLiteral("uxDialogEx"));
    QCOMPARE(int(wrapper.windowFlags()), 0x801);
    // The property appears only once content is set; flagsFromTheContent() reads it after that.
    QVERIFY(!wrapper.property("windowFlags").isValid());
    QVERIFY(!wrapper.contentWindow());
    QVERIFY(wrapper.findChild<QFrame*>(QStringLiteral("uxBackgroundFrame")));
}

void TestUxDialogEx::takesTheContentOnce()
{
    UxDialogEx wrapper;
    // Null is refused and does not use up the one chance: the real content below is still taken.
    QVERIFY(!wrapper.setContentWindow(nullptr, true));
    auto* content = new ContentDialog;
    QVERIFY(wrapper.setContentWindow(content, true));
    QCOMPARE(wrapper.contentWindow(), content);
    auto* second = new ContentDialog;
    // A refused widget stays with the caller, so the test deletes it. The accepted one goes with
    // the wrapper.
    QVERIFY(!wrapper.setContentWindow(second, true));
    delete second;

    // The caption bar above the content in the client frame; the content's
    // size rule becomes the wrapper's.
    auto* client = wrapper.findChild<QFrame*>(QStringLiteral("uxDialogExClient"));
    QVERIFY(client);
    auto* bar = wrapper.findChild<UxWinTitleBar*>();
    QCOMPARE(client->layout()->indexOf(bar), 0);
    QCOMPARE(client->layout()->indexOf(content), 1);
    QCOMPARE(client->layout()->contentsMargins(), QMargins());
    QCOMPARE(wrapper.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(content->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);

    // Without a caption the bar still exists and is only hidden, so looking it up gives no null
    // pointer.
    UxDialogEx bare;
    QVERIFY(bare.setContentWindow(new ContentDialog, false));
    QVERIFY(bare.findChild<UxWinTitleBar*>()->isHidden());
}

void TestUxDialogEx::flagsFromTheContent()
{
    UxDialogEx wrapper;
    auto* content = new ContentDialog(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
        | Qt::WindowStaysOnTopHint | Qt::WindowContextHelpButtonHint);
    QVERIFY(wrapper.setContentWindow(content, true));
    // The caption hints come from the content (Qt gave it the system-menu
    // hint), with stays-on-top; its title and help hints do not.
    const int expected = 0x801 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
        | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint;
    QCOMPARE(int(wrapper.windowFlags()), expected);
    // The property repeats the flags set on the window, so code that reads either one sees the
    // same value.
    QCOMPARE(wrapper.property("windowFlags").toInt(), expected);
    auto* bar = wrapper.findChild<UxWinTitleBar*>();
    // Asks isHidden() because the wrapper is never shown here, and isVisible() would be false for
    // all three buttons. The content has no maximize hint, so only that button is hidden.
    QVERIFY(!bar->findChild<QToolButton*>(QStringLiteral("btnMinimize"))->isHidden());
    QVERIFY(bar->findChild<QToolButton*>(QStringLiteral("btnMaximize"))->isHidden());
    QVERIFY(!bar->findChild<QToolButton*>(QStringLiteral("btnClose"))->isHidden());
}

void TestUxDialogEx::titleAndIconFollowTheContent()
{
    UxDialogEx wrapper;
    auto* content = new ContentDialog;
    // The pixmap has to have a real size, since an icon made from a null pixmap is null itself and
    // would prove nothing.
    QPixmap icon(16, 16);
    icon.fill(Qt::green);
    content->setWindowIcon(QIcon(icon));
    QVERIFY(wrapper.setContentWindow(content, true));
    QCOMPARE(wrapper.windowTitle(), QStringLiteral("Open Disc"));
    QVERIFY(!wrapper.windowIcon().isNull());
    // A later change must arrive as well, both in the window title and in the caption bar.
    content->setWindowTitle(QStringLiteral("Preferences"));
    QCOMPARE(wrapper.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(wrapper.findChild<UxWinTitleBar*>()->title(), QStringLiteral("Preferences"));
}

void TestUxDialogEx::endsWithTheContent_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("rejected");

    QTest::newRow("accept") << int(QDialog::Accepted) << 1 << 0;
    QTest::newRow("reject") << int(QDialog::Rejected) << 0 << 1;
    // A code that is neither Accepted nor Rejected reports finished() alone.
    QTest::newRow("own result") << 5 << 0 << 0;
}

void TestUxDialogEx::endsWithTheContent()
{
    QFETCH(int, result);
    QFETCH(int, accepted);
    QFETCH(int, rejected);

    UxDialogEx wrapper;
    auto* content = new ContentDialog;
    QVERIFY(wrapper.setContentWindow(content, true));
    Spies spies(&wrapper);
    // exec() blocks, so the content's end is queued first and runs inside the wrapper's event
    // loop. With the content as context object, the call is dropped if the content is gone.
    QTimer::singleShot(0, content, [content, result]() {
        if (result == QDialog::Accepted)
            content->accept();
        else if (result == QDialog::Rejected)
            content->reject();
        else
            content->done(result);
    });
    QCOMPARE(wrapper.exec(), result);
    // Each signal once: the content's end reaches the wrapper one way only.
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.at(0).at(0).toInt(), result);
    QCOMPARE(spies.accepted.count(), accepted);
    QCOMPARE(spies.rejected.count(), rejected);
    QVERIFY(!wrapper.isVisible());
}

void TestUxDialogEx::escapeRejectsTheContent()
{
    UxDialogEx wrapper;
    auto* content = new ContentDialog;
    QVERIFY(wrapper.setContentWindow(content, true));
    Spies spies(&wrapper);
    // Tells the content's own rejection apart from the wrapper's, which the other spies count.
    QSignalSpy contentRejected(content, &QDialog::rejected);
    wrapper.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wrapper, 10000));

    // Esc on the content and on the wrapper.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The event is sent straight to the widget, so the result doesn't depend on which window has
    // the keyboard.
    QVERIFY(QApplication::sendEvent(content, &escape));
    QCOMPARE(contentRejected.count(), 1);
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QCOMPARE(spies.rejected.count(), 1);
    QVERIFY(!wrapper.isVisible());

    // The content stays in place after the first end, so the wrapper can be shown again and Esc on
    // it reaches the same content: its count goes to 2.
    wrapper.show();
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&wrapper, &again);
    QCOMPARE(contentRejected.count(), 2);

    // Other keys go on to the content.
    UxDialogEx plain;
    // This wrapper stays without content, so the key has nobody to go to. The step passes if the
    // call returns.
    QVERIFY(!plain.setContentWindow(nullptr, true));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&plain, &key);
}

void TestUxDialogEx::closeAsksTheContent()
{
    UxDialogEx wrapper;
    auto* content = new ContentDialog;
    QVERIFY(wrapper.setContentWindow(content, true));
    wrapper.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wrapper, 10000));
    content->bRefuseClose = true;
    // close() returns false because the content ignored its close event, and the wrapper must then
    // stay open too.
    QVERIFY(!wrapper.close());
    QVERIFY(wrapper.isVisible());
    content->bRefuseClose = false;
    // Created after the refused attempt, so the single rejection counted belongs to the close that
    // succeeds.
    Spies spies(&wrapper);
    QVERIFY(wrapper.close());
    QVERIFY(!wrapper.isVisible());
    QCOMPARE(spies.rejected.count(), 1);

    // Without content the wrapper closes as a plain dialog.
    UxDialogEx empty;
    empty.show();
    QVERIFY(empty.close());
}

void TestUxDialogEx::initialSize()
{
    UxDialogEx wrapper;
    // A plain label brings no fixed-size rule. ContentDialog's rule would pass to the wrapper and
    // hold it at its size hint, whatever initial size was set.
    auto* content = new QLabel(QStringLiteral("content"));
    QVERIFY(wrapper.setContentWindow(content, true));
    wrapper.setInitialSize(QSize(400, 300));
    wrapper.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wrapper, 10000));
    // The size may settle only after some turns of the event loop, hence the waiting comparison.
    QTRY_COMPARE_WITH_TIMEOUT(wrapper.size(), QSize(400, 300), 10000);
    // Only the first resize gives way.
    wrapper.resize(500, 350);
    QTRY_COMPARE_WITH_TIMEOUT(wrapper.size(), QSize(500, 350), 10000);
}

void TestUxDialogEx::prepareContent()
{
    UxDialogEx wrapper;
    // Null is refused here as well, and real content can still be prepared afterwards.
    QVERIFY(!wrapper.prevSetContentWindow(nullptr));
    auto* content = new ContentDialog;
    QVERIFY(wrapper.prevSetContentWindow(content));
    // The button loses keyboard focus and auto-default already in the preparing step, before the
    // content is in the wrapper.
    QCOMPARE(content->m_pOk->focusPolicy(), Qt::NoFocus);
    QVERIFY(!content->m_pOk->autoDefault());
    // The three calls belong in this order, each with the same content: prepare, take over,
    // finish.
    QVERIFY(wrapper.setContentWindow(content, true));
    QVERIFY(wrapper.postSetContentWindow(content));
}

QTEST_MAIN(TestUxDialogEx)
#include "tst_uxdialogex.moc"
