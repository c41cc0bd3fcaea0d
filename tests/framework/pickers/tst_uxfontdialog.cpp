// The font dialog on the machine's own fonts (the DejaVu families the setup
// installs): its fixed size at several screen factors, the flow from family
// to style to size to sample, typing and keys in the size field, the writing
// systems, Return in the lists, done() and open(), and a sample that keeps the
// chosen font under a skin's style sheet.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "uxfontdialog.h"
#include "uxfontlistview.h"
#include "uxpickerscreen.h"
#include "vtsandbox.h"

namespace {

// Opens up the dialog for the tests: done() becomes callable from outside, the base constructors
// are inherited, and the child widgets are looked up by object name. The names passed to findChild
// must match those the dialog gives its widgets; a name or type that doesn't match yields null,
// and the tests use the result unchecked.
class Dialog : public UxFontDialog
{
public:
    using UxFontDialog::done;
    using UxFontDialog::UxFontDialog;

    UxFontListView* list(const char* name) const { return findChild<UxFontListView*>(QLatin1String(name)); }
    UxFontListView* families() const { return list("lstFontFamily"); }
    UxFontListView* styles() const { return list("lstFontStyle"); }
    UxFontListView* sizes() const { return list("lstFontSize"); }
    QLineEdit* edit(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }
    QLineEdit* sizeEdit() const { return edit("edtFontSize"); }
    QLineEdit* sample() const { return edit("sampleEdit"); }
    QComboBox* writingSystems() const { return findChild<QComboBox*>(QStringLiteral("cmbWritingSystem")); }
};

// Target for the connection that open() makes by slot name. It needs Q_OBJECT because the SLOT()
// string is resolved through the meta-object.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Grows by one entry per delivery, so its size tells how often the slot ran and not only that
    // it ran.
    QList<QFont> fonts;
public slots:
    // Qt normalises a const reference argument to the plain type, which is why SLOT(onFont(QFont))
    // finds this slot.
    void onFont(const QFont& font) { fonts.append(font); }
};

// Replaces the size field's text as typing would.
void typeSize(Dialog& dialog, const QString& text)
{
    QLineEdit* edit = dialog.sizeEdit();
    edit->setFocus();
    // Selecting everything lets one Backspace empty the field, so the dialog passes through an
    // empty size before the first digit arrives.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // The characters arrive one by one, so the field judges each prefix and not the finished text:
    // "600" is offered as "6", "60" and "600". A setText() call would skip both that check and the
    // textEdited signal.
    QTest::keyClicks(edit, text);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for its namesake, which then runs once per row. Each test builds its own dialog, so what
// can leak from one to the next is application-wide state, and cleanup() resets that.
class TestUxFontDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void fixedSize_data();
    void fixedSize();
    void form();
    void defaultDialog();
    void setCurrentFont_data();
    void setCurrentFont();
    void pixelSizedFont();
    void typedSizes();
    void sizeFieldTakesOnlyTheRange_data();
    void sizeFieldTakesOnlyTheRange();
    void writingSystemWithoutFontsKeepsTheSize();
    void sizeKeysReachTheList();
    void writingSystem();
    void returnInTheListsAccepts_data();
    void returnInTheListsAccepts();
    void doneAndSelectedFont();
    void openConnectsTheReceiverUntilDone();
    void sampleKeepsTheFontUnderASheet();

private:
    // Made once in initTestCase() and shared by every test until cleanupTestCase(). It stays null
    // when the fonts are missing and the run is skipped; resetting it is then a no-op.
    std::unique_ptr<VtSandbox> m_pSandbox;
};

void TestUxFontDialog::initTestCase()
{
    const QStringList families = QFontDatabase().families();
    // Both families are needed, because the tests rely on their different names for the slanted
    // face. A skip here, in initTestCase(), skips all the tests and not just one.
    for (const char* family : { "DejaVu Sans", "DejaVu Serif" }) {
        if (!families.contains(QLatin1String(family)))
            QSKIP("The DejaVu fonts are not installed");
    }
    m_pSandbox = std::make_unique<VtSandbox>();
    QVERIFY2(m_pSandbox->isValid(), qPrintable(m_pSandbox->errorString()));
}

// Runs after every test and every data row, including failed ones. Without it the factor 1.33 of
// the last size row, or a style sheet, would carry over into the next dialog.
void TestUxFontDialog::cleanup()
{
    UxPickerScreen::setZoomFactorForTesting(0.0);
    qApp->setStyleSheet(QString());
}

void TestUxFontDialog::cleanupTestCase() { m_pSandbox.reset(); }

void TestUxFontDialog::fixedSize_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("size");
    // The base size, which the other rows multiply by their factor: 500 x 1.25 = 625 and 400 x
    // 1.25 = 500.
    QTest::newRow("1.0") << 1.0 << QSize(500, 400);
    QTest::newRow("1.25") << 1.25 << QSize(625, 500);
    QTest::newRow("1.5") << 1.5 << QSize(750, 600);
    QTest::newRow("1.33 cut toward zero") << 1.33 << QSize(665, 532);
}

void TestUxFontDialog::fixedSize()
{
    QFETCH(double, zoom);
    QFETCH(QSize, size);
    // Must come before the dialog is built, since the size is compared straight after
    // construction, before anything is shown.
    UxPickerScreen::setZoomFactorForTesting(zoom);
    Dialog dialog;
    QCOMPARE(dialog.size(), size);
    QCOMPARE(dialog.minimumSize(), size);
    QCOMPARE(dialog.maximumSize(), size);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With minimum and maximum equal, QWidget clamps the request: at factor 1.0, asking for 1000 x
    // 800 leaves 500 x 400.
    dialog.resize(size * 2);
    QCOMPARE(dialog.size(), size);
}

void TestUxFontDialog::form()
{
    Dialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Font"));
    // Compares the whole value, so an additional flag fails just as a missing one does.
    QCOMPARE(dialog.property("windowFlags").toInt(), 0x800 | 0x2000 | 0x3);
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("uxDialogExClient")));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("frmFontDialogContent")));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("frmButtonBoxBackGround")));
    QCOMPARE(dialog.sample()->text(), QStringLiteral("AaBbYyZz"));
    QCOMPARE(dialog.sample()->alignment(), Qt::AlignCenter);
    QVERIFY(dialog.edit("edtFontFamily")->isReadOnly());
    // The read-only field passes focus on to the list, so keys meant for the family always reach
    // the list.
    QCOMPARE(dialog.edit("edtFontFamily")->focusProxy(), dialog.families());
    // Click focus keeps the size field out of the Tab order.
    QCOMPARE(dialog.sizeEdit()->focusPolicy(), Qt::ClickFocus);
    // focusWidget() also answers for a window that is not shown yet, so this checks where the
    // focus will start.
    QCOMPARE(dialog.focusWidget(), dialog.families());

    // Every writing system the font database names, in its order.
    QComboBox* systems = dialog.writingSystems();
    // The rows line up with the values of QFontDatabase::WritingSystem, "Any" being 0 and Japanese
    // 27. Other tests use the enum value directly as a row, so an added, dropped or sorted entry
    // would break them.
    QCOMPARE(systems->count(), 34);
    QCOMPARE(systems->itemText(0), QStringLiteral("Any"));
    QCOMPARE(systems->itemText(27), QStringLiteral("Japanese"));
}

void TestUxFontDialog::defaultDialog()
{
    // Without an initial font: the first family with its first style; the
    // size field shows the wanted size 0 on a face that scales smoothly.
    Dialog dialog;
    QFontDatabase fdb;
    const QString family = fdb.families().first();
    QCOMPARE(dialog.families()->currentText(), family);
    QCOMPARE(dialog.edit("edtFontFamily")->text(), family);
    QCOMPARE(dialog.styles()->currentText(), fdb.styles(family).first());
    const QString style = dialog.styles()->currentText();
    const QString expected = fdb.isSmoothlyScalable(family, style)
        ? QStringLiteral("0")
        : QString::number(fdb.pointSizes(family, style).first());
    QCOMPARE(dialog.sizeEdit()->text(), expected);
    // The first row is the nearest listed size at or above 0.
    QCOMPARE(dialog.sizes()->currentIndex().row(), 0);
    // The font database makes a size of 0 its default of 12 points.
    QCOMPARE(dialog.currentFont().pointSize(), expected == QLatin1String("0") ? 12 : expected.toInt());
    QCOMPARE(dialog.currentFont().family(), family);
}

void TestUxFontDialog::setCurrentFont_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("size");

    // QFont carries only an italic flag, while this family calls its slanted face "Oblique" and
    // the serif one says "Italic". The dialog has to match across the two words, in both
    // directions. Size 13 falls between the listed 12 and 14.
    QFont sansBoldItalic(QStringLiteral("DejaVu Sans"), 13, QFont::Bold, true);
    QTest::newRow("italic shown as oblique, size between the listed ones") << sansBoldItalic << "Bold Oblique"
                                                                           << "13";
    QFont serifOblique(QStringLiteral("DejaVu Serif"), 20, QFont::Normal, true);
    QTest::newRow("oblique shown as italic") << serifOblique << "Italic"
                                             << "20";
    // 99 lies beyond the end of the size list, and underline and strikeout belong to no style, so
    // they have to travel through the check boxes.
    QFont serifBook(QStringLiteral("DejaVu Serif"), 99);
    serifBook.setUnderline(true);
    serifBook.setStrikeOut(true);
    QTest::newRow("past the listed sizes, with effects") << serifBook << "Book"
                                                         << "99";
    // "Normal" names no listed style; the face the font resolves to does.
    QTest::newRow("a plain font") << QFont(QStringLiteral("DejaVu Sans"), 12) << "Book"
                                  << "12";
    QTest::newRow("bold") << QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold) << "Bold"
                          << "12";
}

void TestUxFontDialog::setCurrentFont()
{
    QFETCH(QFont, font);
    QFETCH(QString, style);
    QFETCH(QString, size);
    Dialog dialog(font, nullptr);
    QCOMPARE(dialog.families()->currentText(), font.family());
    QCOMPARE(dialog.styles()->currentText(), style);
    QCOMPARE(dialog.edit("edtFontStyle")->text(), style);
    QCOMPARE(dialog.sizeEdit()->text(), size);
    // The size list marks the nearest listed size at or above the wanted one.
    const int wanted = size.toInt();
    const int marked = dialog.sizes()->currentText().toInt();
    // Wanted 13 marks 14, which passes the first condition. Wanted 99 has nothing at or above it,
    // so the last row must be marked instead.
    QVERIFY2(marked >= wanted || dialog.sizes()->currentIndex().row() == dialog.sizes()->count() - 1,
        qPrintable(dialog.sizes()->currentText()));

    const QFont current = dialog.currentFont();
    QCOMPARE(current.family(), font.family());
    // The wanted size decides the font, not the marked row: 13 stays 13 although the list shows
    // 14.
    QCOMPARE(current.pointSize(), wanted);
    QCOMPARE(current.bold(), font.bold());
    QCOMPARE(current.italic(), font.italic());
    QCOMPARE(current.underline(), font.underline());
    QCOMPARE(current.strikeOut(), font.strikeOut());
    QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("chkUnderline"))->isChecked(), font.underline());
    QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("chkStrikeout"))->isChecked(), font.strikeOut());
    // Reads the font through the meta-object as well, so the declared property and the getter
    // cannot drift apart.
    QCOMPARE(dialog.property("currentFont").value<QFont>(), current);
}

void TestUxFontDialog::pixelSizedFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // After this call QFont::pointSize() returns -1, so the dialog cannot take the size from the
    // font directly. QFontInfo converts by the screen's resolution: at 96 dpi, 32 pixels are 32 x
    // 72 / 96 = 24 points.
    font.setPixelSize(32);
    Dialog dialog(font, nullptr);
    QCOMPARE(dialog.sizeEdit()->text(), QString::number(QFontInfo(font).pointSize()));
    QVERIFY(dialog.currentFont().pointSize() > 0);
}

void TestUxFontDialog::typedSizes()
{
    Dialog dialog(QFont(QStringLiteral("DejaVu Sans"), 10), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The spies start after the dialog is shown, so signals from building and showing it are not
    // counted.
    QSignalSpy changed(&dialog, &UxFontDialog::currentFontChanged);
    QSignalSpy highlighted(dialog.sizes(), &UxFontListView::highlighted);

    typeSize(dialog, QStringLiteral("13"));
    QCOMPARE(dialog.sizes()->currentText(), QStringLiteral("14"));
    QCOMPARE(dialog.currentFont().pointSize(), 13);
    // Only a lower bound, because clearing the field and each digit can change the font in turn.
    QVERIFY(changed.count() >= 1);
    // The list follows the field without reporting back.
    QCOMPARE(highlighted.count(), 0);

    typeSize(dialog, QStringLiteral("99"));
    // No listed size reaches 99, so the mark rests on the last row while the font still takes the
    // typed size.
    QCOMPARE(dialog.sizes()->currentIndex().row(), dialog.sizes()->count() - 1);
    QCOMPARE(dialog.currentFont().pointSize(), 99);

    // A keystroke that would leave 1 to 512 is refused, so the field, the
    // list and the font agree.
    typeSize(dialog, QStringLiteral("600"));
    QCOMPARE(dialog.sizeEdit()->text(), QStringLiteral("60"));
    QCOMPARE(dialog.currentFont().pointSize(), 60);
    typeSize(dialog, QStringLiteral("512"));
    QCOMPARE(dialog.currentFont().pointSize(), 512);
    // A fourth digit would make 5120, so the key is refused and the field keeps the upper limit.
    QTest::keyClicks(dialog.sizeEdit(), QStringLiteral("0"));
    QCOMPARE(dialog.sizeEdit()->text(), QStringLiteral("512"));
}

void TestUxFontDialog::sizeFieldTakesOnlyTheRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    // Zero is below the range and is refused as the first digit, which leaves the field as
    // Backspace left it: empty.
    QTest::newRow("0") << "0"
                       << "";
    QTest::newRow("00") << "00"
                        << "";
    // "5" and "51" are accepted, "513" is past the limit, so only the last key is lost. The rows
    // for 999 and 1000 work the same way.
    QTest::newRow("513") << "513"
                         << "51";
    QTest::newRow("999") << "999"
                         << "99";
    QTest::newRow("1000") << "1000"
                          << "100";
    // The sign is refused by itself and the digit after it is still taken, so 5 remains. A field
    // set in one go would have to refuse the whole text.
    QTest::newRow("-5") << "-5"
                        << "5";
    QTest::newRow("+5") << "+5"
                        << "5";
    QTest::newRow("1") << "1"
                       << "1";
    QTest::newRow("512") << "512"
                         << "512";
}

void TestUxFontDialog::sizeFieldTakesOnlyTheRange()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    // The starting size 18 is none of the expected results, so a size left over from before the
    // typing would show up as a failure.
    Dialog dialog(QFont(QStringLiteral("DejaVu Sans"), 18), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeSize(dialog, typed);
    QCOMPARE(dialog.sizeEdit()->text(), field);
    // An empty field on the way to a size is the font database's default.
    QCOMPARE(dialog.currentFont().pointSize(), field.isEmpty() ? 12 : field.toInt());
}

void TestUxFontDialog::writingSystemWithoutFontsKeepsTheSize()
{
    Dialog dialog(QFont(QStringLiteral("DejaVu Sans"), 18), nullptr);
    QFontDatabase fdb;
    int empty = -1;
    // Starts at 1 because 0 is "Any", and stops at the first writing system that no installed
    // family supports.
    for (int i = 1; i < QFontDatabase::WritingSystemsCount && empty < 0; ++i) {
        if (fdb.families(QFontDatabase::WritingSystem(i)).isEmpty())
            empty = i;
    }
    if (empty < 0)
        QSKIP("every writing system has a font here");
    QComboBox* systems = dialog.writingSystems();
    systems->setCurrentIndex(empty);
    // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice made by the
    // user. The test emits it by hand to stand in for that choice.
    emit systems->activated(empty);
    QCOMPARE(dialog.families()->count(), 0);
    // With no family there are no sizes to show and the field goes blank, but the wanted 18 must
    // be remembered: going back to "Any" below brings it back. Taking the blank field as the new
    // wanted size would lose it.
    QCOMPARE(dialog.sizeEdit()->text(), QString());

    systems->setCurrentIndex(0);
    emit systems->activated(0);
    QVERIFY(dialog.families()->count() > 0);
    QCOMPARE(dialog.sizeEdit()->text(), QStringLiteral("18"));
    QCOMPARE(dialog.currentFont().pointSize(), 18);
}

void TestUxFontDialog::sizeKeysReachTheList()
{
    Dialog dialog(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* edit = dialog.sizeEdit();
    edit->setFocus();
    QCOMPARE(dialog.sizes()->currentText(), QStringLiteral("12"));
    // The key goes to the line edit, yet it is the list that moves, from 12 to the next listed
    // size, 14; the field and the font then follow the list.
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(dialog.sizes()->currentText(), QStringLiteral("14"));
    QCOMPARE(edit->text(), QStringLiteral("14"));
    QCOMPARE(dialog.currentFont().pointSize(), 14);
    QTest::keyClick(edit, Qt::Key_Up);
    // Two steps up from 14 pass 12 and end at 11, so the keys walk the listed sizes and don't
    // count in single points.
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("11"));

    // A press on the size list hands the focus to the size field.
    dialog.families()->setFocus();
    // Item views receive mouse events on their viewport, and visualRect() gives the row's
    // rectangle in viewport coordinates, so the two belong together.
    QTest::mouseClick(dialog.sizes()->viewport(), Qt::LeftButton, Qt::NoModifier,
        dialog.sizes()->visualRect(dialog.sizes()->stringModel()->index(0, 0)).center());
    QCOMPARE(dialog.focusWidget(), edit);
    // The click still selects: the first row's size is written to the field although the list does
    // not keep the focus.
    QCOMPARE(edit->text(), dialog.sizes()->text(0));
}

void TestUxFontDialog::writingSystem()
{
    Dialog dialog(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
    QComboBox* systems = dialog.writingSystems();
    // The enum value serves as the row, which holds because the combo box lists the systems in
    // enum order.
    const int japanese = int(QFontDatabase::Japanese);
    systems->setCurrentIndex(japanese);
    emit systems->activated(japanese);
    QCOMPARE(dialog.sample()->text(), QFontDatabase::writingSystemSample(QFontDatabase::Japanese));
    QStringList shown;
    for (int i = 0; i < dialog.families()->count(); ++i)
        shown << dialog.families()->text(i);
    // Compares contents and order. Where no Japanese font is installed, both lists are empty and
    // still agree.
    QCOMPARE(shown, QFontDatabase().families(QFontDatabase::Japanese));
}

void TestUxFontDialog::returnInTheListsAccepts_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("family list") << "lstFontFamily";
    QTest::newRow("style list") << "lstFontStyle";
}

void TestUxFontDialog::returnInTheListsAccepts()
{
    QFETCH(QString, list);
    Dialog dialog(QFont(QStringLiteral("DejaVu Serif"), 16), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy selected(&dialog, &UxFontDialog::fontSelected);
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid throughout the call to list().
    auto* view = dialog.list(list.toLatin1().constData());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // Exactly one signal: a Return handled by the list and again by the dialog would be counted
    // twice.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(dialog.selectedFont().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(dialog.selectedFont().pointSize(), 16);
}

void TestUxFontDialog::doneAndSelectedFont()
{
    Dialog dialog(QFont(QStringLiteral("DejaVu Sans"), 15), nullptr);
    QSignalSpy selected(&dialog, &UxFontDialog::fontSelected);
    QSignalSpy changed(&dialog, &UxFontDialog::currentFontChanged);

    // Rejecting resets the selection to a default QFont and emits neither signal.
    dialog.done(QDialog::Rejected);
    QCOMPARE(dialog.selectedFont(), QFont());
    QCOMPARE(selected.count(), 0);
    QCOMPARE(changed.count(), 0);

    // An accepted font that differs from the last selection is a change.
    dialog.done(QDialog::Accepted);
    QCOMPARE(selected.count(), 1);
    // The last selection is still the default font, so accepting DejaVu Sans at 15 points counts
    // as a change. Accepting the same font again raises fontSelected to 2 and leaves
    // currentFontChanged at 1.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dialog.selectedFont(), dialog.currentFont());
    QCOMPARE(selected.at(0).at(0).value<QFont>(), dialog.currentFont());
    dialog.done(QDialog::Accepted);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(changed.count(), 1);

    // A rejection after an acceptance must clear the earlier selection too, or a caller would read
    // a font the user had cancelled.
    dialog.done(QDialog::Rejected);
    QCOMPARE(dialog.selectedFont(), QFont());
}

void TestUxFontDialog::openConnectsTheReceiverUntilDone()
{
    Dialog dialog(QFont(QStringLiteral("DejaVu Serif"), 11), nullptr);
    Receiver receiver;
    // open() takes the receiver's slot by name, as its callers do.
    dialog.open(&receiver, SLOT(onFont(QFont)));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    // accept() ends in done(), which delivers the font and then drops the receiver's connection.
    // The second done() below therefore adds nothing to its list.
    dialog.accept();
    QCOMPARE(receiver.fonts.size(), 1);
    QCOMPARE(receiver.fonts.first().family(), QStringLiteral("DejaVu Serif"));
    dialog.done(QDialog::Accepted);
    QCOMPARE(receiver.fonts.size(), 1);

    // A receiver gone before the end; its slot by name.
    auto* gone = new Receiver;
    dialog.open(gone, SLOT(onFont(QFont)));
    // QObject cuts the connection when the receiver is destroyed, but the dialog still has its own
    // clean-up to do in done(). It must not use the receiver's old address there.
    delete gone;
    dialog.reject();
    QVERIFY(!dialog.isVisible());
}

void TestUxFontDialog::sampleKeepsTheFontUnderASheet()
{
    // Skins give every widget a font size; the sample still shows the
    // chosen font, before and after it is shown and when the sheet changes.
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 12px; }"));
    Dialog dialog(QFont(QStringLiteral("DejaVu Serif"), 30, QFont::Bold), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // In Qt a font size from a style sheet overrides one given through setFont(), so without extra
    // work by the dialog the sample would show 12 pixels here.
    QCOMPARE(dialog.sample()->font().pointSize(), 30);
    QCOMPARE(dialog.sample()->font().family(), QStringLiteral("DejaVu Serif"));
    // The dialog's own font must not pick up the sheet's size from the sample either.
    QCOMPARE(dialog.currentFont().pointSize(), 30);
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 14px; }"));
    // Polls while events are processed, for up to 10 seconds, so the sample may regain its font
    // after the sheet change has been handled and not strictly within it.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.sample()->font().pointSize(), 30, 10000);
    QVERIFY(dialog.sample()->font().bold());
    // The other widgets do follow the sheet.
    QCOMPARE(dialog.sizeEdit()->font().pixelSize(), 14);
}

// Creates the QApplication that the widgets need and runs the test object. The moc output is
// included after it because the Q_OBJECT classes are defined in this source and not in a header.
QTEST_MAIN(TestUxFontDialog)
#include "tst_uxfontdialog.moc"
