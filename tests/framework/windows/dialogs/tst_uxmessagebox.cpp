// The message box: its default-button walk, the results of its statics, the
// run counter, the icons from the skin at the screen factor and the links in
// its text. Runs on a real X display; the statics are answered by the modal
// driver.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "uxdialogbase.h"
#include "uxmessagebox.h"
#include "uxmessagebox_p.h"
#include "uxresourcemgr.h"
#include "vtmodaldriver.h"
#include "vtsandbox.h"
#include "vturlcatcher.h"

using Button = QDialogButtonBox::StandardButton;
using Buttons = QDialogButtonBox::StandardButtons;
// Qt Test stores table cells as QVariant, so both types must be known to the meta-type system
// before they are used as columns or fetched.
Q_DECLARE_METATYPE(QDialogButtonBox::StandardButton)
Q_DECLARE_METATYPE(QDialogButtonBox::StandardButtons)

// Takes the links that a box hands to the system instead of starting a browser.
class TestUxMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void defaultButtonWalk_data();
    void defaultButtonWalk();
    void explicitDefaultButton();
    void staticResults_data();
    void staticResults();
    void escapeButtonOnlyForMinusOne();
    void runIsCounted();
    void iconsFromTheSkin_data();
    void iconsFromTheSkin();
    void iconSideFollowsTheFactor();
    void linksOpenOutsideAndTheBoxStays_data();
    void linksOpenOutsideAndTheBoxStays();

private:
    // Held for the whole run, since the boxes take their icons and colours from the sandbox's
    // skin.
    std::unique_ptr<VtSandbox> m_sandbox;
    // Shared by the link rows, so each row empties its list before it opens a box.
    VtUrlCatcher m_catcher;
};

namespace {

// Returns null when no button is the default. A QDialog that is shown without a default may
// promote an auto-default button by itself, so the callers ask boxes that were not shown and see
// just what setDefaultButton() did.
QPushButton* defaultButtonOf(const UxMessageBox& box)
{
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

// The icon label's picture, to compare what the box shows.
QImage shownIcon(const UxMessageBox& box)
{
    // Gives a null image when the label is missing. Both sides of a comparison are brought to the
    // same pixel format, because images with equal colours can still differ in format.
    const auto* label = box.findChild<QLabel*>(QStringLiteral("labelicon"));
    return label ? label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32)
                 : QImage();
}

} // namespace

// The skin must be the default one, since the expected icon paths and the link colour below belong
// to it. The catcher is installed last, once the sandbox has proved valid.
void TestUxMessageBox::initTestCase()
{
    m_sandbox = std::make_unique<VtSandbox>(VtSandbox::Options::framework());
    QVERIFY2(m_sandbox->isValid(), qPrintable(m_sandbox->errorString()));
    QCOMPARE(UxResourceMgr::instance()->currentSkin(), QStringLiteral("default"));
    m_catcher.install();
}

// Undoes the setup in reverse order.
void TestUxMessageBox::cleanupTestCase()
{
    m_catcher.uninstall();
    m_sandbox.reset();
}

// The buttons are bit flags, so the order in which a row names them has no effect on the box. The
// picked buttons have Qt's accept role, while Cancel, Close and Abort have the reject role and are
// passed over.
void TestUxMessageBox::defaultButtonWalk_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Button>("expected");
    QTest::newRow("ok") << Buttons(QDialogButtonBox::Ok) << QDialogButtonBox::Ok;
    QTest::newRow("ok cancel") << (QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << QDialogButtonBox::Ok;
    QTest::newRow("cancel save") << (QDialogButtonBox::Cancel | QDialogButtonBox::Save)
                                 << QDialogButtonBox::Save;
    // Both buttons have the accept role, so this row settles which of two candidates wins.
    QTest::newRow("save all before save")
        << (QDialogButtonBox::SaveAll | QDialogButtonBox::Save) << QDialogButtonBox::Save;
    QTest::newRow("open close") << (QDialogButtonBox::Close | QDialogButtonBox::Open)
                                << QDialogButtonBox::Open;
    QTest::newRow("abort retry ignore")
        << (QDialogButtonBox::Abort | QDialogButtonBox::Retry | QDialogButtonBox::Ignore)
        << QDialogButtonBox::Retry;
    QTest::newRow("abort ignore") << (QDialogButtonBox::Abort | QDialogButtonBox::Ignore)
                                  << QDialogButtonBox::Ignore;
    // Yes, Apply, Help and Reset have roles of their own and are never picked.
    QTest::newRow("yes no") << (QDialogButtonBox::Yes | QDialogButtonBox::No) << QDialogButtonBox::NoButton;
    QTest::newRow("yes to all") << (QDialogButtonBox::YesToAll | QDialogButtonBox::NoToAll)
                                << QDialogButtonBox::NoButton;
    QTest::newRow("apply help reset")
        << (QDialogButtonBox::Apply | QDialogButtonBox::Help | QDialogButtonBox::Reset)
        << QDialogButtonBox::NoButton;
    QTest::newRow("help then ok") << (QDialogButtonBox::Help | QDialogButtonBox::Ok) << QDialogButtonBox::Ok;
    QTest::newRow("none") << Buttons() << QDialogButtonBox::NoButton;
}

// Checks the rule twice: directly through walkDefaultButton(), then through the box, where
// NoButton as the default asks for the same walk. A null button is turned into NoButton first, so
// rows without a default can be compared like the others.
void TestUxMessageBox::defaultButtonWalk()
{
    QFETCH(Buttons, buttons);
    QFETCH(Button, expected);
    UxMessageBox box;
    box.setButtons(buttons);
    const auto* buttonBox = box.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttonBox);
    QPushButton* walked = UxMessageBoxRules::walkDefaultButton(buttonBox);
    QCOMPARE(walked ? buttonBox->standardButton(walked) : QDialogButtonBox::NoButton, expected);

    box.setDefaultButton(QDialogButtonBox::NoButton);
    QPushButton* chosen = defaultButtonOf(box);
    QCOMPARE(chosen ? buttonBox->standardButton(chosen) : QDialogButtonBox::NoButton, expected);
}

// With Yes and No alone the walk picks nothing, so a default seen here can come only from an
// explicit call.
void TestUxMessageBox::explicitDefaultButton()
{
    UxMessageBox box;
    box.setButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    // A button the box does not hold sets none.
    box.setDefaultButton(QDialogButtonBox::Ok);
    QCOMPARE(defaultButtonOf(box), nullptr);
    QPushButton stranger;
    box.setDefaultButton(&stranger);
    QVERIFY(!stranger.isDefault());
    box.setDefaultButton(QDialogButtonBox::No);
    QCOMPARE(defaultButtonOf(box), box.button(QDialogButtonBox::No));

    // The button shows its own text but is registered under the standard value, which is how a
    // caller finds it again and recognises it in a result. Asking for a value the box does not
    // hold gives null.
    QPushButton* added = box.addButton(QStringLiteral("Keep both"), QDialogButtonBox::SaveAll);
    QVERIFY(added);
    QCOMPARE(added->text(), QStringLiteral("Keep both"));
    QCOMPARE(box.button(QDialogButtonBox::SaveAll), added);
    QCOMPARE(box.button(QDialogButtonBox::Cancel), nullptr);
}

// The "answer" column says how the driver ends the box, and "click" names the button for the
// "click" rows; elsewhere it is NoButton. "expected" is what the static function returns.
void TestUxMessageBox::staticResults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Button>("click");
    QTest::addColumn<Button>("expected");
    // kind: 0 information, 1 question, 2 warning, 3 critical.
    const Button none = QDialogButtonBox::NoButton;
    QTest::newRow("information ok") << 0 << Buttons(QDialogButtonBox::Ok) << "click" << QDialogButtonBox::Ok
                                    << QDialogButtonBox::Ok;
    // Esc answers NoButton, although the test passes Cancel as the escape button in each call.
    QTest::newRow("information esc") << 0 << Buttons(QDialogButtonBox::Ok) << "esc" << none << none;
    QTest::newRow("question yes") << 1 << (QDialogButtonBox::Yes | QDialogButtonBox::No) << "click"
                                  << QDialogButtonBox::Yes << QDialogButtonBox::Yes;
    QTest::newRow("question no") << 1 << (QDialogButtonBox::Yes | QDialogButtonBox::No) << "click"
                                 << QDialogButtonBox::No << QDialogButtonBox::No;
    QTest::newRow("warning cancel") << 2 << (QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << "click"
                                    << QDialogButtonBox::Cancel << QDialogButtonBox::Cancel;
    QTest::newRow("warning closed") << 2 << (QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << "close"
                                    << none << none;
    QTest::newRow("critical retry") << 3 << (QDialogButtonBox::Retry | QDialogButtonBox::Abort) << "click"
                                    << QDialogButtonBox::Retry << QDialogButtonBox::Retry;
    // Enter presses the button the walk made the default.
    QTest::newRow("critical enter") << 3 << (QDialogButtonBox::Abort | QDialogButtonBox::Retry) << "enter"
                                    << none << QDialogButtonBox::Retry;
    // With no default (Yes and No), Enter answers nothing; Esc ends the box.
    QTest::newRow("question enter") << 1 << (QDialogButtonBox::Yes | QDialogButtonBox::No) << "enter, esc"
                                    << none << none;
}

// The static functions block until their box is closed, so the driver must exist before the call
// and its lambda answers from inside the box's run. What the lambda sees is kept in locals and
// compared after the call, because a failed check inside the lambda would leave just the lambda.
void TestUxMessageBox::staticResults()
{
    QFETCH(int, kind);
    QFETCH(Buttons, buttons);
    QFETCH(QString, answer);
    QFETCH(Button, click);
    QFETCH(Button, expected);

    QString shownTitle;
    QString shownText;
    // Gathers several observations, not just the stay-on-top flag: each later check can turn it
    // false and none can turn it true again.
    bool stayedOnTop = false;
    VtModalDriver driver([&](QWidget* dialog) {
        shownTitle = dialog->windowTitle();
        shownText = dialog->findChild<QLabel*>(QStringLiteral("labelinfo"))->text();
        // Stays on top, and its caption has no close button: Esc and the
        // buttons end it.
        stayedOnTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && dialog->property("windowFlags").toInt() == 0x40803;
        // A caption without such a button passes as well; one that has it must keep it hidden.
        if (auto* close = dialog->findChild<QWidget*>(QStringLiteral("btnClose")))
            stayedOnTop = stayedOnTop && !close->isVisible();
        if (answer == QLatin1String("esc"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (answer == QLatin1String("enter, esc")) {
            // Shown, no button has become the default.
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                stayedOnTop = stayedOnTop && !button->isDefault();
            // Pending events are handled after Enter, so a box that wrongly closed on it would be
            // gone before its visibility is read. The Esc that follows is what ends the run.
            QTest::keyClick(dialog, Qt::Key_Return);
            QCoreApplication::processEvents();
            stayedOnTop = stayedOnTop && dialog->isVisible();
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (answer == QLatin1String("enter"))
            QTest::keyClick(dialog, Qt::Key_Return);
        else if (answer == QLatin1String("close"))
            dialog->close();
        else if (QAbstractButton* button = qobject_cast<UxMessageBox*>(dialog)->button(click))
            QTest::mouseClick(button, Qt::LeftButton);
    });
    const QString title = QStringLiteral("Title %1").arg(kind);
    const QString text = QStringLiteral("Text of the box %1.").arg(kind);
    // Cancel as the escape button never comes back from Esc or a close.
    Button result = QDialogButtonBox::NoButton;
    switch (kind) {
    case 0:
        result = UxMessageBox::information(
            nullptr, title, text, buttons, QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
        break;
    case 1:
        result = UxMessageBox::question(
            nullptr, title, text, buttons, QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
        break;
    case 2:
        result = UxMessageBox::warning(
            nullptr, title, text, buttons, QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
        break;
    default:
        result = UxMessageBox::critical(
            nullptr, title, text, buttons, QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
        break;
    }
    // Checked first, because without an answer the title, text and result below would just hold
    // their starting values.
    QVERIFY(driver.answered());
    QVERIFY(!driver.timedOut());
    QCOMPARE(result, expected);
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownText, text);
    QVERIFY(stayedOnTop);
}

// The run's code decides the result. -1 gives the escape button, 0, which is QDialog::Rejected and
// what Esc produces, gives NoButton, and a button's value gives that button.
void TestUxMessageBox::escapeButtonOnlyForMinusOne()
{
    QCOMPARE(UxMessageBoxRules::runResult(-1, QDialogButtonBox::Cancel), QDialogButtonBox::Cancel);
    QCOMPARE(UxMessageBoxRules::runResult(0, QDialogButtonBox::Cancel), QDialogButtonBox::NoButton);
    QCOMPARE(
        UxMessageBoxRules::runResult(QDialogButtonBox::Ok, QDialogButtonBox::Cancel), QDialogButtonBox::Ok);

    // A run ended with -1 from outside answers the escape button.
    VtModalDriver driver([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->done(-1); });
    // The box holds just an Ok button, yet Abort comes back: the escape button is a value to
    // return and need not be present in the box.
    const Button result = UxMessageBox::message(nullptr, QStringLiteral("t"), QStringLiteral("x"),
        UxMessageBox::Icon_None, QDialogButtonBox::Ok, QDialogButtonBox::NoButton, QDialogButtonBox::Abort);
    QVERIFY(driver.answered());
    QCOMPARE(result, QDialogButtonBox::Abort);
}

// The counts go 0, 1 in the first box, 2 in the second, 1 once the second has returned and 0 at
// the end. The inner driver is created inside the outer lambda, so it is there for the second box
// and not for the first.
void TestUxMessageBox::runIsCounted()
{
    QCOMPARE(UxDialogBase::getPopupDialogCount(), 0);
    int outerCount = -1;
    int innerCount = -1;
    Button innerResult = QDialogButtonBox::NoButton;
    VtModalDriver outer([&](QWidget* dialog) {
        outerCount = UxDialogBase::getPopupDialogCount();
        // A second box from inside the first one's run counts twice.
        VtModalDriver inner([&](QWidget* second) {
            innerCount = UxDialogBase::getPopupDialogCount();
            QTest::mouseClick(
                qobject_cast<UxMessageBox*>(second)->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        // Blocks in a nested event loop until the inner driver has clicked Ok, so the count
        // compared next is the one after the inner run.
        innerResult = UxMessageBox::warning(dialog, QStringLiteral("inner"), QStringLiteral("inner box"));
        QCOMPARE(UxDialogBase::getPopupDialogCount(), 1);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    UxMessageBox::information(nullptr, QStringLiteral("outer"), QStringLiteral("outer box"));
    QVERIFY(outer.answered());
    QCOMPARE(outerCount, 1);
    QCOMPARE(innerCount, 2);
    QCOMPARE(innerResult, QDialogButtonBox::Ok);
    QCOMPARE(UxDialogBase::getPopupDialogCount(), 0);
}

// The icon travels as an int, which needs no meta-type declaration and lets the last row pass 9, a
// value outside the enumeration. An empty picture name means that the box must show no icon.
void TestUxMessageBox::iconsFromTheSkin_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("picture");
    QTest::newRow("information") << int(UxMessageBox::Icon_Information) << "msg_information.png";
    QTest::newRow("warning") << int(UxMessageBox::Icon_Warning) << "msg_warning.png";
    QTest::newRow("critical") << int(UxMessageBox::Icon_Critical) << "msg_critical.png";
    QTest::newRow("question") << int(UxMessageBox::Icon_Question) << "msg_question.png";
    QTest::newRow("ok") << int(UxMessageBox::Icon_OK) << "msg_ok.png";
    QTest::newRow("wrong") << int(UxMessageBox::Icon_Wrong) << "msg_wrong.png";
    QTest::newRow("none") << int(UxMessageBox::Icon_None) << QString();
    QTest::newRow("out of range") << 9 << QString();
}

// The icon is set before the box is shown, and the label is read afterwards, when the style sheet
// has been applied. The expected side is computed from the current screen factor, so the test
// holds at whatever factor the process runs.
void TestUxMessageBox::iconsFromTheSkin()
{
    QFETCH(int, icon);
    QFETCH(QString, picture);
    const int side = UxMessageBoxRules::iconSide(UxResourceMgr::getZoomDPI());

    UxMessageBox box;
    box.setIcon(static_cast<UxMessageBox::Icon>(icon));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage shown = shownIcon(box);
    if (picture.isEmpty()) {
        QVERIFY(shown.isNull() || shown.size().isEmpty());
        return;
    }
    // The skin's picture, drawn at 32 x the screen factor, also for the two
    // icons whose properties the sheet set only when the box was polished.
    const QString path = QStringLiteral(":/skin/default/Dialogs/images/") + picture;
    // QIcon gives an empty pixmap for a missing file without an error, so the path is checked to
    // make such a failure plain.
    QVERIFY(QFile::exists(path));
    QCOMPARE(shown.size(), QSize(side, side));
    const QImage expected = QIcon(path).pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, expected);
}

// The side is 32 times the factor with the fraction cut off, not rounded: 32 x 1.33 = 42.56 gives
// 42. If VT_EXPECTED_ZOOM is not set, it converts to 0 and the first comparison fails.
void TestUxMessageBox::iconSideFollowsTheFactor()
{
    // This process runs at one factor (see the test's CMakeLists); the rule
    // itself at several.
    const double factor = qEnvironmentVariable("VT_EXPECTED_ZOOM").toDouble();
    QCOMPARE(UxResourceMgr::getZoomDPI(), factor);
    QCOMPARE(UxMessageBoxRules::iconSide(1.0), 32);
    QCOMPARE(UxMessageBoxRules::iconSide(1.25), 40);
    QCOMPARE(UxMessageBoxRules::iconSide(1.5), 48);
    QCOMPARE(UxMessageBoxRules::iconSide(1.33), 42);

    // Covers the overload that takes a QIcon. This box is not shown, so the size must already be
    // right when the icon is set.
    UxMessageBox box;
    box.setIcon(QIcon(QStringLiteral(":/skin/default/Dialogs/images/msg_ok.png")));
    const int side = static_cast<int>(32 * factor);
    QCOMPARE(shownIcon(box).size(), QSize(side, side));
}

// Web and mail links are to reach the system; the other schemes are to be dropped. The web, mail
// and FTP hosts end in ".invalid", a domain reserved so that it never resolves.
void TestUxMessageBox::linksOpenOutsideAndTheBoxStays_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://support.tesmor.invalid/en/vantor/" << true;
    QTest::newRow("http") << "http://www.tesmor.invalid/" << true;
    QTest::newRow("mail") << "mailto:support@tesmor.invalid" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://files.tesmor.invalid/x" << false;
}

void TestUxMessageBox::linksOpenOutsideAndTheBoxStays()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    // Links caught in an earlier row would otherwise be counted in this one.
    m_catcher.urls.clear();

    bool stayedOpen = false;
    VtModalDriver driver([&](QWidget* dialog) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("labelinfo"));
        // The text is the link alone, left-aligned and centred vertically.
        const QPoint onLink(label->contentsRect().left() + 12, label->height() / 2);
        // Must be created before the click, or it would miss the signal. The signal is expected
        // for the refused schemes too, so the refusal happens in the box's handling of the link
        // and not in the label.
        QSignalSpy activated(label, &QLabel::linkActivated);
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, onLink);
        // The label reports the link at once; the box decides there and then.
        QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 10000);
        // Read before Esc is sent, while the box can still be open; after the call it would be
        // closed in any case.
        stayedOpen = dialog->isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The link is escaped because it is placed inside a quoted HTML attribute.
    const Button result = UxMessageBox::information(nullptr, QStringLiteral("Links"),
        QStringLiteral("<a href=\"%1\">Open the support pages in the browser</a>").arg(link.toHtmlEscaped()));
    QVERIFY(driver.answered());
    QVERIFY(stayedOpen);
    QCOMPARE(result, QDialogButtonBox::NoButton);
    // In the skin's link colour, though no main window has set one.
    UxMessageBox box;
    // Applies the style sheet without showing the box, so the label's palette can be read at once.
    box.ensurePolished();
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("labelinfo"))->palette().color(QPalette::Link),
        QColor(QStringLiteral("#5aaef0")));
    // An accepted link must arrive exactly once and unchanged, and a refused one must leave the
    // list empty.
    if (opens) {
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first(), QUrl(link));
    } else {
        QCOMPARE(m_catcher.urls.size(), 0);
    }
}

QTEST_MAIN(TestUxMessageBox)
#include "tst_uxmessagebox.moc"
