// The colour dialog: its form, the custom colours' store, the current colour
// and its cells, the add button, done() and open(), and its texts after a
// language change.
#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "qcolspinbox.h"
#include "uxcolordialog.h"
#include "uxcolorluminancepicker.h"
#include "uxcolorpicker.h"
#include "uxcolorshower.h"
#include "uxcolorshowlabel.h"
#include "uxcolortables.h"
#include "uxcolorwell.h"
#include "uxresourcemgr.h"
#include "vtsandbox.h"

namespace {

// Drives whole dialogs through direct calls, synthetic clicks and drops, and checks that wells,
// field, strip and boxes agree. The custom colours live in a process-wide table and in a settings
// store, which both outlast a dialog, so init() resets the two before each test function and a
// test that needs other entries sets them afterwards. Dialogs are locals, so leaving a scope ends
// one. The wells number their cells column by column: with 6 rows, row 3 of column 1 is entry 1 *
// 6 + 3 = 9.
QSettings customColorStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trolltech"));
}

// Puts both homes of the custom colours back to a known state. Clearing only the store would not
// do: a dialog leaves a table entry as it is when the store has no key for it, so a colour from
// the previous test would show through.
void resetCustomColors()
{
    std::fill(UxColorTables::custom(), UxColorTables::custom() + UxColorTables::kCustomCount, 0xffffffffu);
    QSettings store = customColorStore();
    store.clear();
    // Writes the removal out now instead of leaving it to the event loop or the destructor.
    store.sync();
}

// Opens the dialog's protected parts to the test.
class Dialog : public UxColorDialog
{
public:
    using UxColorDialog::currentAlpha;
    using UxColorDialog::d_currentColor;
    using UxColorDialog::done;
    using UxColorDialog::selectColor;
    using UxColorDialog::setCurrentColor;
    using UxColorDialog::setCurrentQColor;
    using UxColorDialog::UxColorDialog;

    // The two wells share a class, so they can be told apart only by object name. The shower, the
    // field and the strip are looked up by type alone, which relies on the dialog holding one of
    // each.
    UxColorWell* basicWell() const { return findChild<UxColorWell*>(QStringLiteral("frmBasicColors")); }
    UxColorWell* customWell() const { return findChild<UxColorWell*>(QStringLiteral("frmCustomColors")); }
    QPushButton* addButton() const { return findChild<QPushButton*>(QStringLiteral("btnAddCustomColors")); }
    UxColorShower* shower() const { return findChild<UxColorShower*>(); }
    UxColorPicker* picker() const { return findChild<UxColorPicker*>(); }
    UxColorLuminancePicker* strip() const { return findChild<UxColorLuminancePicker*>(); }
};

// The point carries (row, column), so x() is the row and y() the column, the reverse of screen
// coordinates. (-1, -1) stands for no cell.
QPoint selectionOf(const UxWellArray* well) { return QPoint(well->selectedRow(), well->selectedColumn()); }
QPoint currentOf(const UxWellArray* well) { return QPoint(well->currentRow(), well->currentColumn()); }

// Needs Q_OBJECT because open() is given the slot as a string, which is looked up in the
// meta-object. The string says onColor(QColor) while the slot takes a const reference; Qt
// normalises the two to the same signature.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<QColor> colors;
public slots:
    void onColor(const QColor& color) { colors.append(color); }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase() once at
// the start and init() before each test function.
class TestUxColorDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void form();
    void storeRoundTrip();
    void setCurrentColorWithAlpha();
    void colourInNoTable();
    void colourInTheCustomTable();
    void addCustomCycles();
    void chosenCustomCellIsFilledNext();
    void cellsFieldAndStripFollowEachOther();
    void dropsOnTheSwatchAndTheCustomWell();
    void doneAndSelectedColor();
    void openConnectsTheReceiverUntilDone();
    void textsFollowTheLanguage();

private:
    std::unique_ptr<VtSandbox> m_pSandbox;
};

void TestUxColorDialog::initTestCase()
{
    qRegisterMetaType<QRgb>("QRgb");
    m_pSandbox = std::make_unique<VtSandbox>();
    // A failure here makes Qt Test skip all the test functions, so none of them runs without a
    // valid sandbox.
    QVERIFY2(m_pSandbox->isValid(), qPrintable(m_pSandbox->errorString()));
}

void TestUxColorDialog::init() { resetCustomColors(); }

void TestUxColorDialog::cleanupTestCase() { m_pSandbox.reset(); }

void TestUxColorDialog::form()
{
    Dialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Color"));
    // The property is read as a plain number and compared whole, so an extra window flag fails the
    // test just as a missing one does.
    const int flags = dialog.property("windowFlags").toInt();
    QCOMPARE(flags, 0x08000800 | 0x2000 | 0x100 | 0x3);
    QVERIFY(!dialog.isSizeGripEnabled());
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("uxDialogExClient")));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("frmFontDialogContent")));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("frmButtonBoxBackGround")));
    QCOMPARE(dialog.currentColor(), QColor(Qt::white));
    // Cells are 28 x 24: 8 columns give 224, 6 rows give 144, and the 2 rows of the custom well
    // give 48.
    QCOMPARE(dialog.basicWell()->sizeHint(), QSize(224, 144));
    QCOMPARE(dialog.customWell()->sizeHint(), QSize(224, 48));
    QVERIFY(dialog.customWell()->acceptDrops());
    QVERIFY(!dialog.basicWell()->acceptDrops());
    // The frame takes its width on both sides, hence twice frameWidth() in each direction on top
    // of the bare field.
    QCOMPARE(dialog.picker()->sizeHint(), QSize(220, 200) + QSize(2, 2) * dialog.picker()->frameWidth());
    QCOMPARE(dialog.strip()->width(), 20);
    // The current colour is white already, but a selected colour exists only after an acceptance.
    QVERIFY(!dialog.selectedColor().isValid());

    // White is the last basic colour (row 5, column 7).
    QCOMPARE(selectionOf(dialog.basicWell()), QPoint(5, 7));

    Dialog red(QColor(Qt::red), nullptr);
    QCOMPARE(red.currentColor(), QColor(Qt::red));
}

// Entry 3 starts in the store, entry 4 only in the table and entry 0 in neither, so one dialog
// shows all three sources. Its end must bring the table and the store together again.
void TestUxColorDialog::storeRoundTrip()
{
    // Earlier values of the process stay where the store has no key.
    UxColorTables::custom()[4] = qRgb(4, 4, 4);
    customColorStore().setValue(QStringLiteral("Qt/customColors/3"), 0xff0a0b0cu);
    {
        // The braces matter: the store is examined only after this dialog has been destroyed.
        Dialog dialog;
        QCOMPARE(UxColorDialog::customColor(3), 0xff0a0b0cu);
        QCOMPARE(UxColorDialog::customColor(4), qRgb(4, 4, 4));
        QCOMPARE(UxColorDialog::customColor(0), 0xffffffffu);
        // The colour is in neither table, so no custom cell gets chosen and the add button fills
        // slot 0, the first of a new dialog.
        dialog.setCurrentColor(QColor(1, 2, 3));
        dialog.addButton()->click();
    }
    // All sixteen are written back as unsigned numbers.
    QSettings store = customColorStore();
    // Nothing else may appear at the top level of the store, which init() had emptied.
    QCOMPARE(store.childGroups(), QStringList { QStringLiteral("Qt") });
    store.beginGroup(QStringLiteral("Qt/customColors"));
    // Only key 3 existed before, so the other fifteen come from the dialog.
    QCOMPARE(store.childKeys().size(), 16);
    QCOMPARE(store.value(QStringLiteral("0")).toUInt(), qRgb(1, 2, 3));
    QCOMPARE(store.value(QStringLiteral("3")).toUInt(), 0xff0a0b0cu);
    QCOMPARE(store.value(QStringLiteral("4")).toUInt(), qRgb(4, 4, 4));
    QCOMPARE(store.value(QStringLiteral("15")).toUInt(), 0xffffffffu);
    store.endGroup();

    // The next dialog reads them all.
    UxColorTables::custom()[0] = 0xffffffffu;
    // Entry 0 of the table was just set to white, so the colour checked next can come only from
    // the store.
    Dialog again;
    QCOMPARE(UxColorDialog::customColor(0), qRgb(1, 2, 3));
}

void TestUxColorDialog::setCurrentColorWithAlpha()
{
    Dialog dialog;
    // Created after the dialog, so the initial white is not counted.
    QSignalSpy changed(&dialog, &UxColorDialog::currentColorChanged);
    dialog.setCurrentColor(QColor(255, 0, 0, 128));
    QCOMPARE(dialog.currentColor(), QColor(255, 0, 0));
    QCOMPARE(dialog.currentColor().alpha(), 255);
    QCOMPARE(dialog.d_currentColor(), qRgb(255, 0, 0));
    QCOMPARE(dialog.currentAlpha(), 255);
    QCOMPARE(dialog.property("currentColor").value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(255, 0, 0));

    // Red is basic entry 9: row 3, column 1, current, selected and focused.
    UxColorWell* basic = dialog.basicWell();
    QCOMPARE(currentOf(basic), QPoint(3, 1));
    QCOMPARE(selectionOf(basic), QPoint(3, 1));
    // focusWidget() names the child that would have the focus, so this works although the dialog
    // is never shown.
    QCOMPARE(dialog.focusWidget(), basic);
    // Only one well at a time shows a selection; the other goes back to (-1, -1).
    QCOMPARE(selectionOf(dialog.customWell()), QPoint(-1, -1));

    // The same colour at another alpha is no change.
    dialog.setCurrentColor(QColor(255, 0, 0, 10));
    QCOMPARE(changed.count(), 1);
    dialog.setCurrentQColor(QColor(255, 0, 0, 20));
    QCOMPARE(changed.count(), 1);
    // Blue differs from red in more than its alpha, so this one is reported, again as an opaque
    // colour.
    dialog.setCurrentQColor(QColor(0, 0, 255, 20));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).value<QColor>(), QColor(0, 0, 255));
}

// A colour that neither table holds still becomes the current one, but the wells are left alone:
// the selection stays on red, although red is no longer current.
void TestUxColorDialog::colourInNoTable()
{
    Dialog dialog(QColor(Qt::red), nullptr);
    QVERIFY(!dialog.selectColor(QColor(1, 2, 3)));
    dialog.setCurrentColor(QColor(1, 2, 3));
    QCOMPARE(dialog.currentColor(), QColor(1, 2, 3));
    QCOMPARE(selectionOf(dialog.basicWell()), QPoint(3, 1));
    QCOMPARE(selectionOf(dialog.customWell()), QPoint(-1, -1));
}

void TestUxColorDialog::colourInTheCustomTable()
{
    UxColorTables::custom()[5] = qRgb(10, 20, 30);
    Dialog dialog;
    dialog.setCurrentColor(QColor(10, 20, 30));
    // Entry 5 is row 1, column 2 of the column-major 2 x 8 well.
    QCOMPARE(selectionOf(dialog.customWell()), QPoint(1, 2));
    // 2 * 2 + 1 = 5 leads back from the cell to the table entry.
    QCOMPARE(currentOf(dialog.customWell()), QPoint(1, 2));
    // The dialog started on white, whose basic cell was selected; finding the colour in the custom
    // well clears that.
    QCOMPARE(selectionOf(dialog.basicWell()), QPoint(-1, -1));
    QCOMPARE(dialog.focusWidget(), dialog.customWell());

    // A colour both tables hold selects the basic cell.
    UxColorTables::custom()[6] = qRgb(0, 0, 255);
    dialog.setCurrentColor(QColor(0, 0, 255));
    QCOMPARE(selectionOf(dialog.basicWell()), QPoint(2, 0));
    QCOMPARE(selectionOf(dialog.customWell()), QPoint(-1, -1));

    // A custom cell found for a colour is the slot the add button fills next.
    dialog.setCurrentColor(QColor(10, 20, 30));
    // This colour is in neither table, so the selection and the slot to fill stay on entry 5. A
    // colour found in the custom table would have moved them.
    dialog.setCurrentColor(QColor(7, 7, 7));
    dialog.addButton()->click();
    QCOMPARE(UxColorDialog::customColor(5), qRgb(7, 7, 7));
}

void TestUxColorDialog::addCustomCycles()
{
    Dialog dialog;
    for (int i = 0; i < 16; ++i) {
        // Each red value is new, so no colour is found in the custom table. A match would move the
        // next slot to the matching cell and break the count from 0 to 15.
        dialog.setCurrentColor(QColor(i + 1, 7, 9));
        dialog.addButton()->click();
    }
    for (int i = 0; i < 16; ++i)
        QCOMPARE(UxColorDialog::customColor(i), qRgb(i + 1, 7, 9));
    // The seventeenth press starts over at slot 0.
    dialog.setCurrentColor(QColor(99, 7, 9));
    dialog.addButton()->click();
    QCOMPARE(UxColorDialog::customColor(0), qRgb(99, 7, 9));
    // Only slot 0 was overwritten; slot 1 keeps the colour of the second press, i = 1.
    QCOMPARE(UxColorDialog::customColor(1), qRgb(2, 7, 9));
}

void TestUxColorDialog::chosenCustomCellIsFilledNext()
{
    Dialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    UxColorWell* custom = dialog.customWell();
    // Row 1 of column 3 is entry 3 * 2 + 1 = 7. The click makes it the next slot, in place of slot
    // 0.
    QTest::mouseClick(custom, Qt::LeftButton, Qt::NoModifier, custom->cellGeometry(1, 3).center());
    QCOMPARE(selectionOf(custom), QPoint(1, 3));
    QCOMPARE(selectionOf(dialog.basicWell()), QPoint(-1, -1));
    // Must be a colour outside both tables, or finding it would choose another cell before the
    // button is pressed.
    dialog.setCurrentColor(QColor(50, 60, 70));
    dialog.addButton()->click();
    QCOMPARE(UxColorDialog::customColor(7), qRgb(50, 60, 70));
    QCOMPARE(UxColorDialog::customColor(0), 0xffffffffu);
}

void TestUxColorDialog::cellsFieldAndStripFollowEachOther()
{
    Dialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // A basic cell: the shower, the field and the strip show it.
    UxColorWell* basic = dialog.basicWell();
    QTest::mouseClick(basic, Qt::LeftButton, Qt::NoModifier, basic->cellGeometry(0, 1).center());
    const QColor chosen(UxColorTables::basic()[6]);
    QCOMPARE(dialog.currentColor(), chosen);
    // QColor gives greys the hue -1, while the field's hue starts at 0.
    QCOMPARE(dialog.picker()->hue(), std::max(chosen.hsvHue(), 0));
    QCOMPARE(dialog.picker()->saturation(), chosen.hsvSaturation());
    QCOMPARE(dialog.strip()->value(), chosen.value());

    // The strip picks a value: the shower takes hue, saturation and value.
    dialog.setCurrentColor(QColor::fromHsv(200, 255, 255).toRgb());
    QSignalSpy changed(&dialog, &UxColorDialog::currentColorChanged);
    UxColorLuminancePicker* strip = dialog.strip();
    // The lowest row that shows a colour is height - 5, as the strip keeps 4 pixels free at the
    // top and as many below that row.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(5, strip->height() - 5));
    QCOMPARE(dialog.currentColor().value(), strip->value());
    QVERIFY(changed.count() >= 1);

    // Typing into a box reaches the field.
    auto* red = dialog.shower()->spinBox(3);
    // Black first, so that typing 255 into red alone gives pure red.
    dialog.setCurrentColor(QColor(0, 0, 0));
    // QColSpinBox has a setValue() of its own that emits nothing. The cast picks the one of
    // QSpinBox, which emits valueChanged as an edit by the user would.
    static_cast<QSpinBox*>(red)->setValue(255);
    QCOMPARE(dialog.currentColor(), QColor(255, 0, 0));
    QCOMPARE(dialog.picker()->hue(), 0);
    QCOMPARE(dialog.picker()->saturation(), 255);
}

void TestUxColorDialog::dropsOnTheSwatchAndTheCustomWell()
{
    Dialog dialog;
    // Sends the events straight to the target and returns whether the drop was taken. The mime
    // data lives on the stack, which is enough because sendEvent() returns only after the handler
    // has run.
    const auto drop = [](QWidget* target, const QColor& color, const QPoint& pos) {
        QMimeData data;
        data.setColorData(color);
        QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts from refused, so a true result can come only from the handler.
        dropped.setAccepted(false);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    };

    // A colour dropped on the swatch becomes current: boxes, field and strip show it.
    const QColor dropped(QColor::fromHsv(120, 200, 150).rgb());
    UxColorShowLabel* swatch = dialog.shower()->swatch();
    QVERIFY(drop(swatch, dropped, swatch->rect().center()));
    // QColor's comparison includes the colour model, so the expected value was passed through
    // rgb() rather than left as HSV.
    QCOMPARE(dialog.currentColor(), dropped);
    QCOMPARE(dialog.shower()->spinBox(4)->value(), dropped.green());
    QCOMPARE(dialog.picker()->hue(), dropped.hsvHue());
    QCOMPARE(dialog.picker()->saturation(), dropped.hsvSaturation());
    QCOMPARE(dialog.strip()->value(), dropped.value());

    // The custom well takes a drop into the shared table; the basic one does not.
    UxColorWell* custom = dialog.customWell();
    // Row 0 of column 4 is entry 4 * 2 + 0 = 8.
    QVERIFY(drop(custom, QColor(1, 2, 3), custom->cellGeometry(0, 4).center()));
    QCOMPARE(UxColorDialog::customColor(8), qRgb(1, 2, 3));
}

void TestUxColorDialog::doneAndSelectedColor()
{
    Dialog dialog(QColor(Qt::green), nullptr);
    QSignalSpy selected(&dialog, &UxColorDialog::colorSelected);
    dialog.done(QDialog::Rejected);
    QVERIFY(!dialog.selectedColor().isValid());
    QCOMPARE(selected.count(), 0);

    dialog.done(QDialog::Accepted);
    QCOMPARE(dialog.selectedColor(), QColor(Qt::green));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(Qt::green));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A rejection also withdraws the colour of an earlier acceptance, so selectedColor() always
    // speaks of the last end of the dialog.
    dialog.done(QDialog::Rejected);
    QVERIFY(!dialog.selectedColor().isValid());
    QCOMPARE(selected.count(), 1);
}

// open() makes a connection that lasts for one showing only. Each part ends the dialog in another
// way and then accepts it again, or deletes the receiver first, to see whether the connection is
// still there.
void TestUxColorDialog::openConnectsTheReceiverUntilDone()
{
    Dialog dialog(QColor(Qt::blue), nullptr);
    Receiver receiver;
    // open() takes the receiver's slot by name, as its callers do.
    dialog.open(&receiver, SLOT(onColor(QColor)));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    dialog.accept();
    QCOMPARE(receiver.colors, QList<QColor> { QColor(Qt::blue) });
    QVERIFY(!dialog.isVisible());

    // Disconnected afterwards: a later acceptance no longer reaches it.
    dialog.done(QDialog::Accepted);
    QCOMPARE(receiver.colors.size(), 1);

    // A rejection tells the receiver nothing and disconnects it too (the
    // slot given by name again).
    dialog.open(&receiver, SLOT(onColor(QColor)));
    dialog.reject();
    // The rejection itself emits no colour, so only a further acceptance can show that the
    // connection is gone.
    dialog.done(QDialog::Accepted);
    QCOMPARE(receiver.colors.size(), 1);

    // A receiver gone before the end is simply forgotten; its slot by name.
    auto* gone = new Receiver;
    dialog.open(gone, SLOT(onColor(QColor)));
    // Deleted while the dialog is still open: ending it must not touch the receiver any more.
    delete gone;
    dialog.accept();
    QVERIFY(!dialog.isVisible());
}

void TestUxColorDialog::textsFollowTheLanguage()
{
    Dialog dialog;
    // The pointer is kept across both changes, so the label has to get its new text in place
    // rather than be replaced.
    auto* basicLabel = dialog.findChild<QLabel*>(QStringLiteral("lblBasicColors"));
    QCOMPARE(basicLabel->text(), QStringLiteral("&Basic colors"));
    QCOMPARE(dialog.addButton()->text(), QStringLiteral("&Add to Custom Colors"));
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    // Keeps the event loop running and tries again for up to ten seconds, since the new text need
    // not be there when setCurrentLanguage() returns.
    QTRY_COMPARE_WITH_TIMEOUT(basicLabel->text(), QStringLiteral("&Grundfarben"), 10000);
    QCOMPARE(dialog.addButton()->text(), QStringLiteral("Zu benutzerdefinierten Farben &hinzufügen"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnAddCustomColors"))->text(),
        dialog.addButton()->text());
    // The manager is a single shared instance, so the language is put back for whatever runs after
    // this.
    UxResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    QTRY_COMPARE_WITH_TIMEOUT(basicLabel->text(), QStringLiteral("&Basic colors"), 10000);
}

QTEST_MAIN(TestUxColorDialog)
#include "tst_uxcolordialog.moc"
