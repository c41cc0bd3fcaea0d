// The input dialog, the busy dialog with its waiting bar, and the waiting
// widget that only its owner may close, run modally on a real X display.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "uxdialogbase.h"
#include "uxinputdialog.h"
#include "uxprogressdialog.h"
#include "uxwaitingbar.h"
#include "uxwaitingwidget.h"
#include "vtmodaldriver.h"
#include "vtsandbox.h"

// The modal tests go through exec(): a VtModalDriver made beforehand holds a callback that runs
// while exec() blocks, reads state that exists only while the dialog is open, and then answers it.
// Copies of that state and the result code are compared once exec() has returned. The data rows
// name the answer to give and the code it must lead to. The other tests show or resize the widgets
// directly, without a driver. They all share one sandbox and the application's style sheet, so a
// test that removes the sheet has to put it back.
class TestUxWaitingDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void inputLengthAndResults_data();
    void inputLengthAndResults();
    void busyDialogEnds_data();
    void busyDialogEnds();
    void busyDialogLanguageChange();
    void waitingBarFollowsItsSize();
    void waitingBarWithoutPicture();
    void waitingWidgetRefusesUntilClosed();
    void waitingWidgetAfterClose();

private:
    // Made in initTestCase and released in cleanupTestCase, so it outlives every test function in
    // between.
    std::unique_ptr<VtSandbox> m_sandbox;
};

namespace {

// Looks the button up by object name through all levels of children. The result is null when the
// dialog has no such button, so callers test it before they click.
QToolButton* captionCloseButton(QWidget* dialog)
{
    return dialog->findChild<QToolButton*>(QStringLiteral("btnClose"));
}

// The skin paths serve both as input for setMovieImage and as the values the widgets must report
// when a test sets no picture itself.
const QString kSkinBar = QStringLiteral(":/skin/default/Dialogs/images/waiting_bar.gif");
const QString kSkinWheel = QStringLiteral(":/skin/default/Dialogs/images/waiting_wheel.gif");

} // namespace

void TestUxWaitingDialogs::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::framework());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
}

void TestUxWaitingDialogs::cleanupTestCase() { m_sandbox.reset(); }

void TestUxWaitingDialogs::inputLengthAndResults_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    // The cast to int is needed because a data cell must have exactly the type of its column, and
    // the enum value is not an int.
    QTest::newRow("ok") << "ok" << int(QDialog::Accepted);
    QTest::newRow("enter") << "enter" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("esc") << "esc" << int(QDialog::Rejected);
    QTest::newRow("close button") << "close button" << int(QDialog::Rejected);
}

void TestUxWaitingDialogs::inputLengthAndResults()
{
    QFETCH(QString, answer);
    QFETCH(int, expected);

    UxInputDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Rename"));
    dialog.setLabelText(QStringLiteral("New name:"));
    dialog.setTextValue(QStringLiteral("old"));
    dialog.setMaxInputLength(5);
    QCOMPARE(dialog.labelText(), QStringLiteral("New name:"));
    QCOMPARE(dialog.maxInputLength(), 5);
    // A caption with a close button.
    QCOMPARE(dialog.property("windowFlags").toInt(), 0x08000803);

    // The driver has to exist before exec(), which does not return until the dialog ends.
    // Capturing by reference works because the dialog and the row's values outlive the callback.
    VtModalDriver driver([&](QWidget* shown) {
        auto* edit = shown->findChild<QLineEdit*>(QStringLiteral("editValue"));
        // Typing replaces the selected text. With "old" left in place there would be room for only
        // two more letters under the limit of five.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("abcdefg"));
        auto* box = shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (answer == QLatin1String("ok"))
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (answer == QLatin1String("enter"))
            QTest::keyClick(edit, Qt::Key_Return);
        else if (answer == QLatin1String("cancel"))
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        else if (answer == QLatin1String("esc"))
            QTest::keyClick(edit, Qt::Key_Escape);
        else if (QToolButton* close = captionCloseButton(shown))
            QTest::mouseClick(close, Qt::LeftButton);
    });
    // The limit on the text is checked after each answer, the rejected ones included, so
    // textValue() must still give what was typed when the dialog was cancelled.
    QCOMPARE(dialog.exec(), expected);
    // A Rejected code alone would not show that the callback ran, so the driver is asked as well.
    QVERIFY(driver.answered());
    QVERIFY(!driver.timedOut());
    // The sixth and seventh characters had no effect.
    QCOMPARE(dialog.textValue(), QStringLiteral("abcde"));
}

void TestUxWaitingDialogs::busyDialogEnds_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    QTest::newRow("work done") << "accept" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("esc") << "esc" << int(QDialog::Rejected);
    QTest::newRow("close button") << "close button" << int(QDialog::Rejected);
    QTest::newRow("window closed") << "close" << int(QDialog::Rejected);
}

void TestUxWaitingDialogs::busyDialogEnds()
{
    QFETCH(QString, answer);
    QFETCH(int, expected);

    UxProgressDialog dialog(nullptr);
    dialog.setWindowTitle(QStringLiteral("Update"));
    dialog.setMessageText(QStringLiteral("Checking for a newer version..."));
    // Both spies connect before exec(), as the signals are sent before it returns.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QSignalSpy accepted(&dialog, &QDialog::accepted);

    // These start with values that cannot pass the checks below, so a callback that never ran is
    // noticed.
    QString barPicture;
    bool barPlays = false;
    int count = -1;
    VtModalDriver driver([&](QWidget* shown) {
        // Read while the dialog is open: it counts itself as a popup, which the waiting widget
        // further down does not.
        count = UxDialogBase::getPopupDialogCount();
        auto* bar = shown->findChild<UxWaitingBar*>(QStringLiteral("labelScan"));
        barPicture = bar->movieImage();
        barPlays = bar->movie() && bar->movie()->isValid() && bar->movie()->state() == QMovie::Running;
        // When QVERIFY fails it returns from the callback only, and none of the answers below is
        // sent.
        QVERIFY(!shown->findChild<QWidget*>(QStringLiteral("progressBar"))->isVisible());
        if (answer == QLatin1String("accept"))
            qobject_cast<QDialog*>(shown)->accept();
        else if (answer == QLatin1String("cancel"))
            QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        else if (answer == QLatin1String("esc"))
            QTest::keyClick(shown, Qt::Key_Escape);
        else if (answer == QLatin1String("close"))
            shown->close();
        else if (QToolButton* close = captionCloseButton(shown))
            QTest::mouseClick(close, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), expected);
    QVERIFY(driver.answered());
    QVERIFY(!driver.timedOut());
    QCOMPARE(count, 1);
    // One signal must come exactly once and the other not at all: for "esc", rejected counts 1 and
    // accepted 0.
    QCOMPARE(rejected.count(), expected == QDialog::Rejected ? 1 : 0);
    QCOMPARE(accepted.count(), expected == QDialog::Accepted ? 1 : 0);
    // The skin's busy bar plays in the dialog.
    QCOMPARE(barPicture, kSkinBar);
    QVERIFY(barPlays);
    QVERIFY(!dialog.isVisible());
}

void TestUxWaitingDialogs::busyDialogLanguageChange()
{
    UxProgressDialog dialog(nullptr);
    dialog.setMessageText(QStringLiteral("Checking..."));
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("labelMessage"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    QCOMPARE(message->text(), QStringLiteral("Checking..."));
    // A text that no language uses. Without it the last check would also pass if the event had
    // left the button alone.
    cancel->setText(QStringLiteral("x"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers before it returns, so the new texts can be compared at once.
    QApplication::sendEvent(&dialog, &change);
    // The owner's message goes with the old language.
    QCOMPARE(message->text(), QString());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
}

void TestUxWaitingDialogs::waitingBarFollowsItsSize()
{
    UxWaitingBar bar;
    // The size is set before the picture, so setMovieImage itself must scale the movie to the bar;
    // no later resize does it here.
    bar.resize(300, 16);
    bar.setMovieImage(kSkinBar);
    QVERIFY(bar.movie());
    QVERIFY(bar.movie()->isValid());
    QCOMPARE(bar.movie()->scaledSize(), QSize(300, 16));
    QCOMPARE(bar.movie()->state(), QMovie::Running);

    // Resize events reach a shown label.
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Kept to prove that a resize rescales the running movie and does not replace it with a new
    // one.
    const QMovie* movie = bar.movie();
    // The skin holds the bar at 20 pixels high at this factor.
    bar.resize(420, 20);
    QCOMPARE(bar.movie(), movie);
    QCOMPARE(bar.movie()->scaledSize(), QSize(420, 20));
    QCOMPARE(bar.movie()->state(), QMovie::Running);
    // The frame at the new size may not be there yet right after the resize, so the test waits for
    // a picture before it measures it.
    QTRY_VERIFY_WITH_TIMEOUT(!bar.movie()->currentPixmap().isNull(), 10000);
    QCOMPARE(bar.movie()->currentPixmap().size(), QSize(420, 20));

    // A picture that is no animation leaves the label empty.
    bar.setMovieImage(QStringLiteral(":/skin/default/Dialogs/images/no_such.gif"));
    QVERIFY(!bar.movie() || !bar.movie()->isValid());
    QVERIFY(bar.pixmap(Qt::ReturnByValue).isNull());
}

void TestUxWaitingDialogs::waitingBarWithoutPicture()
{
    // Without the skin, which would give the bar its picture.
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QString());
    UxWaitingBar bar;
    bar.resize(100, 20);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // A resize with no movie to scale must still go through and leave movie() null.
    bar.resize(200, 30);
    QCOMPARE(bar.movie(), nullptr);
    QCOMPARE(bar.movieImage(), QString());
    QCOMPARE(bar.size(), QSize(200, 30));
    qApp->setStyleSheet(sheet);
}

void TestUxWaitingDialogs::waitingWidgetRefusesUntilClosed()
{
    UxWaitingWidget widget;
    QCOMPARE(int(widget.windowFlags()), int(Qt::Dialog | Qt::FramelessWindowHint));
    QString picture;
    QSize movieSize;
    bool stayedOpen = false;
    VtModalDriver driver([&](QWidget* shown) {
        auto* waiting = qobject_cast<UxWaitingWidget*>(shown);
        picture = waiting->waitingImage();
        movieSize = waiting->findChild<QLabel*>(QStringLiteral("labelMovie"))->movie()->scaledSize();
        // Esc, a close request, and done/accept/reject from outside: all refused.
        QTest::keyClick(shown, Qt::Key_Escape);
        shown->close();
        waiting->reject();
        waiting->accept();
        // A code that is neither Accepted nor Rejected: had it been taken, exec() would return 7
        // and the comparison below would fail.
        waiting->done(7);
        // Lets anything the refused calls may have posted take effect before the widget is looked
        // at.
        QCoreApplication::processEvents();
        stayedOpen = shown->isVisible() && UxDialogBase::getPopupDialogCount() == 0;
        // The one call that ends the widget, and the source of the Accepted code that exec()
        // returns.
        waiting->closeDialog();
    });
    widget.resize(120, 120);
    QCOMPARE(widget.exec(), int(QDialog::Accepted));
    QVERIFY(driver.answered());
    QVERIFY(!driver.timedOut());
    QVERIFY(stayedOpen);
    QCOMPARE(picture, kSkinWheel);
    QCOMPARE(movieSize, QSize(120, 120));
}

// Follows one widget through show, refusal and closeDialog(), then shows it again: the permission
// to close is not taken back by a new show().
void TestUxWaitingDialogs::waitingWidgetAfterClose()
{
    UxWaitingWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.reject();
    QVERIFY(widget.isVisible());
    widget.closeDialog();
    QVERIFY(!widget.isVisible());
    QCOMPARE(widget.result(), int(QDialog::Accepted));
    // Closing stays allowed: a later reject acts.
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.reject();
    QVERIFY(!widget.isVisible());
    QCOMPARE(widget.result(), int(QDialog::Rejected));

    // The movie follows the widget's size.
    widget.setWaitingImage(kSkinWheel);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.resize(80, 60);
    auto* label = widget.findChild<QLabel*>(QStringLiteral("labelMovie"));
    // The label covers the whole widget, and the movie takes both lengths as they are, without
    // keeping its proportions.
    QCOMPARE(label->geometry(), QRect(0, 0, 80, 60));
    QCOMPARE(label->movie()->scaledSize(), QSize(80, 60));
    widget.closeDialog();
}

QTEST_MAIN(TestUxWaitingDialogs)
#include "tst_uxwaitingdialogs.moc"
