// The colour dialog's inner widgets on their own: the cell grids with their
// keys, clicks and drops, the hue and saturation field and the value strip at
// their edges (tiny sizes included), the shower's HSV and RGB paths and the
// silent spin box.
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "qcolspinbox.h"
#include "uxcolorluminancepicker.h"
#include "uxcolorpicker.h"
#include "uxcolorshower.h"
#include "uxcolorshowlabel.h"
#include "uxcolorwell.h"
#include "uxwellarray.h"

namespace {

// Puts each inner widget through its own calls and through events sent directly to it, without a
// dialog around it. Every test builds its own widgets, so none depends on another. Signal spies
// separate the two ways a value can arrive: values set by code mostly stay silent so that linked
// widgets do not answer each other, while presses, edits and drops are reported. The data
// functions hold edge values with their formulas written out in integer arithmetic, so the
// rounding is part of what is checked.
QMimeData* colorData(const QColor& color)
{
    auto* data = new QMimeData;
    data->setColorData(color);
    return data;
}

// Text that spells a colour is still only text: QMimeData::hasColor() looks for the colour format.
// The widgets must refuse it.
QMimeData* textData()
{
    auto* data = new QMimeData;
    data->setText(QStringLiteral("#ff0000"));
    return data;
}

// Sends enter, move and drop of data at pos, as a drag over the widget
// would; answers whether the drop was accepted and whether the enter was.
struct DropResult
{
    bool enterAccepted = false;
    bool dropAccepted = false;
};

// Takes ownership of data and deletes it on return, so each call needs a fresh object. Move and
// drop are sent even after a refused enter, which a real drag would not do; the widget therefore
// has to refuse the drop by itself.
DropResult dropOn(QWidget* target, QMimeData* data, const QPoint& pos)
{
    std::unique_ptr<QMimeData> owner(data);
    DropResult result;
    QDragEnterEvent enter(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    result.enterAccepted = enter.isAccepted();
    QDragMoveEvent move(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // Starts from refused, so an accepted drop is the handler's own doing.
    drop.setAccepted(false);
    QApplication::sendEvent(target, &drop);
    result.dropAccepted = drop.isAccepted();
    return result;
}

// QTest takes the point (0, 0) for "the centre"; a press there is sent by hand.
void pressAt(QWidget* widget, const QPoint& pos)
{
    // Only a press, without a release, and with the left button both as the cause and among the
    // buttons held. The position may lie outside the widget, which the edge rows of the field use.
    QMouseEvent press(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Valid for cells inside the grid only; for others cellGeometry() returns an empty rectangle,
// whose centre means nothing.
QPoint cellCentre(const UxWellArray& well, int row, int column)
{
    return well.cellGeometry(row, column).center();
}

} // namespace

class TestUxColorWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wellSizeHint_data();
    void wellSizeHint();
    void wellKeys_data();
    void wellKeys();
    void wellSelection();
    void wellClickBesideTheGrid();
    void wellRightToLeft();
    void wellPaintsEveryCell();
    void colorWellDrops();
    void colorWellDragKeepsSelection();

    void pickerEdges_data();
    void pickerEdges();
    void pickerSetColClampsAndMarks();
    void pickerTinyField_data();
    void pickerTinyField();

    void stripMapping_data();
    void stripMapping();
    void stripSignals();
    void stripTiny_data();
    void stripTiny();

    void showerSetHsv_data();
    void showerSetHsv();
    void showerRgbAndEdits();
    void showerSwatchDrop();
    void spinBoxIsSilent();
};

// The shower's newCol signal carries a QRgb, and the spies need that type name registered to
// record the argument.
void TestUxColorWidgets::initTestCase() { qRegisterMetaType<QRgb>("QRgb"); }

void TestUxColorWidgets::wellSizeHint_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("hint");
    QTest::newRow("basic 6x8") << 6 << 8 << QSize(224, 144);
    QTest::newRow("custom 2x8") << 2 << 8 << QSize(224, 48);
    // 30 columns of 28 would be 840 and 30 rows of 24 would be 720; the hint stops at 640 x 480.
    // Each direction is bounded by itself: in the next row 40 * 28 = 1120 becomes 640 and the
    // height stays 24.
    QTest::newRow("30x30 bounded") << 30 << 30 << QSize(640, 480);
    QTest::newRow("wide only") << 1 << 40 << QSize(640, 24);
}

void TestUxColorWidgets::wellSizeHint()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSize, hint);
    UxWellArray well(rows, columns, nullptr);
    QCOMPARE(well.sizeHint(), hint);
}

void TestUxColorWidgets::wellKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPoint>("current"); // (row, column)
    using K = QList<int>;
    QTest::newRow("left at the first column") << K { Qt::Key_Left } << QPoint(0, 0);
    QTest::newRow("up at the first row") << K { Qt::Key_Up } << QPoint(0, 0);
    QTest::newRow("right and down") << K { Qt::Key_Right, Qt::Key_Right, Qt::Key_Down } << QPoint(1, 2);
    // Seven steps reach the last column; the other two must neither wrap nor move to the next row.
    QTest::newRow("right past the last column") << QVector<int>(9, Qt::Key_Right).toList() << QPoint(0, 7);
    QTest::newRow("down past the last row") << QVector<int>(7, Qt::Key_Down).toList() << QPoint(5, 0);
    QTest::newRow("there and back") << K { Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left }
                                    << QPoint(0, 0);
}

void TestUxColorWidgets::wellKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, current);
    UxWellArray well(6, 8, nullptr);
    QSignalSpy selected(&well, &UxWellArray::selected);
    for (int key : keys)
        QTest::keyClick(&well, static_cast<Qt::Key>(key));
    QCOMPARE(QPoint(well.currentRow(), well.currentColumn()), current);
    // Arrows move the current cell only. Choosing it takes the space key.
    QCOMPARE(selected.count(), 0);

    QTest::keyClick(&well, Qt::Key_Space);
    QCOMPARE(selected.count(), 1);
    // The points of this test are (row, column), so x() is compared with the signal's row.
    QCOMPARE(selected.at(0).at(0).toInt(), current.x());
    QCOMPARE(selected.at(0).at(1).toInt(), current.y());
    QCOMPARE(QPoint(well.selectedRow(), well.selectedColumn()), current);

    // Keys the well has no use for go on to the dialog.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&well, &enter);
    // Left unaccepted, the return key can travel on to the parent, where a dialog uses it for its
    // default button.
    QVERIFY(!enter.isAccepted());
}

void TestUxColorWidgets::wellSelection()
{
    UxWellArray well(6, 8, nullptr);
    well.resize(well.sizeHint());
    QSignalSpy selected(&well, &UxWellArray::selected);

    well.setSelected(2, 3);
    // Selecting from code is reported too, unlike a plain move of the current cell.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(well.property("selectedRow").toInt(), 2);
    QCOMPARE(well.property("selectedColumn").toInt(), 3);

    // One negative index is enough to clear both, and clearing is not reported.
    well.setSelected(-5, 2);
    QCOMPARE(well.selectedRow(), -1);
    QCOMPARE(well.selectedColumn(), -1);
    QCOMPARE(selected.count(), 1);

    // A click is a press (current cell) and a release (selection).
    QTest::mouseClick(&well, Qt::LeftButton, Qt::NoModifier, cellCentre(well, 4, 6));
    QCOMPARE(QPoint(well.currentRow(), well.currentColumn()), QPoint(4, 6));
    QCOMPARE(QPoint(well.selectedRow(), well.selectedColumn()), QPoint(4, 6));
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.last().at(0).toInt(), 4);
    QCOMPARE(selected.last().at(1).toInt(), 6);
}

void TestUxColorWidgets::wellClickBesideTheGrid()
{
    // A layout may give the well more room than its cells: a click there
    // names no cell, reports none the table does not have, and leaves the
    // current and the chosen cell as they were.
    QRgb table[16] = {};
    UxColorWell well(nullptr, 2, 8, table);
    // The cells cover 224 x 48 only, so (300, 10) lies to their right and (10, 80) below them.
    well.resize(400, 100);
    QSignalSpy selected(&well, &UxWellArray::selected);
    QTest::mouseClick(&well, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    QTest::mouseClick(&well, Qt::LeftButton, Qt::NoModifier, QPoint(10, 80));
    QCOMPARE(selected.count(), 0);
    QCOMPARE(well.selectedRow(), -1);
    // A new well has the first cell as its current one but nothing selected.
    QCOMPARE(QPoint(well.currentRow(), well.currentColumn()), QPoint(0, 0));

    // Five pixels into the second column and the second row, thus cell (1, 1).
    QTest::mouseClick(&well, Qt::LeftButton, Qt::NoModifier, QPoint(28 + 5, 24 + 5));
    QCOMPARE(selected.count(), 1);
    // The same click as before, now with a cell chosen, to see that it does not clear the choice.
    QTest::mouseClick(&well, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(QPoint(well.selectedRow(), well.selectedColumn()), QPoint(1, 1));
    QCOMPARE(QPoint(well.currentRow(), well.currentColumn()), QPoint(1, 1));
    // The keyboard goes on from there.
    QTest::keyClick(&well, Qt::Key_Left);
    QTest::keyClick(&well, Qt::Key_Space);
    QCOMPARE(QPoint(well.selectedRow(), well.selectedColumn()), QPoint(1, 0));
    // Without a current cell, an arrow starts at the first one.
    well.setCurrent(-1, -1);
    // A plain step to the right from (-1, -1) would end in row -1, outside the grid.
    QTest::keyClick(&well, Qt::Key_Right);
    QCOMPARE(QPoint(well.currentRow(), well.currentColumn()), QPoint(0, 0));
    // Painting is tried as well after all these changes of the current cell.
    QVERIFY(!well.grab().isNull());
}

void TestUxColorWidgets::wellRightToLeft()
{
    UxWellArray well(2, 8, nullptr);
    well.setLayoutDirection(Qt::RightToLeft);
    well.resize(well.sizeHint());
    // Column 0 is the rightmost of eight, at 7 * 28 = 196.
    QCOMPARE(well.cellGeometry(0, 0), QRect(7 * 28, 0, 28, 24));
    QCOMPARE(well.cellGeometry(1, 7), QRect(0, 24, 28, 24));
    QCOMPARE(well.cellGeometry(2, 0), QRect());
    // x = 5 lies in the leftmost cell, which is column 7 here, and y = 30 lies in row 30 / 24 = 1.
    // Mouse positions are mirrored just as the geometry is.
    QTest::mouseClick(&well, Qt::LeftButton, Qt::NoModifier, QPoint(5, 30));
    QCOMPARE(QPoint(well.selectedRow(), well.selectedColumn()), QPoint(1, 7));
}

void TestUxColorWidgets::wellPaintsEveryCell()
{
    // Brushes fill the cells inside the style's sunken frame; a brush for a
    // cell outside the grid is ignored.
    UxWellArray well(2, 3, nullptr);
    well.resize(well.sizeHint());
    well.setCellBrush(0, 0, Qt::red);
    well.setCellBrush(1, 2, Qt::blue);
    well.setCellBrush(5, 5, Qt::green);
    const QImage image = well.grab().toImage();
    QCOMPARE(image.pixelColor(well.cellGeometry(0, 0).center()), QColor(Qt::red));
    QCOMPARE(image.pixelColor(well.cellGeometry(1, 2).center()), QColor(Qt::blue));

    // Without brushes a cell shows white with a black cross.
    UxWellArray plain(1, 1, nullptr);
    plain.resize(plain.sizeHint());
    const QImage cross = plain.grab().toImage();
    const QRect cell = plain.cellGeometry(0, 0);
    QCOMPARE(cross.pixelColor(cell.center()), QColor(Qt::black));
    // Four pixels below the centre is off the strokes of the cross, so the white ground shows.
    QCOMPARE(cross.pixelColor(cell.center() + QPoint(0, 4)), QColor(Qt::white));
}

void TestUxColorWidgets::colorWellDrops()
{
    QRgb table[16];
    std::fill(std::begin(table), std::end(table), 0xffffffffu);
    UxColorWell well(nullptr, 2, 8, table);
    well.setAcceptDrops(true);
    well.resize(well.sizeHint());

    // Cell (1, 3) is entry 1 + 3 * 2 of the column-major table.
    const DropResult colour = dropOn(&well, colorData(QColor(10, 20, 30, 40)), cellCentre(well, 1, 3));
    QVERIFY(colour.enterAccepted);
    QVERIFY(colour.dropAccepted);
    // The dropped alpha of 40 is gone: table entries are opaque.
    QCOMPARE(table[7], qRgb(10, 20, 30));
    // The drop also moves the current cell to where it landed.
    QCOMPARE(QPoint(well.currentRow(), well.currentColumn()), QPoint(1, 3));

    const DropResult text = dropOn(&well, textData(), cellCentre(well, 0, 0));
    QVERIFY(!text.enterAccepted);
    QVERIFY(!text.dropAccepted);
    QCOMPARE(table[0], 0xffffffffu);

    // A colour dropped beside the cells lands nowhere.
    well.resize(400, 100);
    const DropResult beside = dropOn(&well, colorData(Qt::green), QPoint(390, 90));
    // Only the drop is checked: whether a cell lies under the pointer depends on the position of
    // the drop itself.
    QVERIFY(!beside.dropAccepted);
    for (int i = 0; i < 16; ++i) {
        if (i != 7)
            QCOMPARE(table[i], 0xffffffffu);
    }
}

void TestUxColorWidgets::colorWellDragKeepsSelection()
{
    QRgb table[16];
    for (int i = 0; i < 16; ++i)
        table[i] = qRgb(i, i, i);
    UxColorWell well(nullptr, 2, 8, table);
    well.resize(well.sizeHint());
    well.show();
    QVERIFY(QTest::qWaitForWindowExposed(&well));
    // Selected before the spy exists, so its signal is not counted below.
    well.setSelected(0, 1);
    QSignalSpy selected(&well, &UxWellArray::selected);

    // On the offscreen platform the drag ends at once; on a display it would
    // run until Escape, which the timer sends in case.
    QTimer::singleShot(500, &well, [&well] { QTest::keyClick(&well, Qt::Key_Escape); });
    const QPoint start = cellCentre(well, 1, 3);
    QTest::mousePress(&well, Qt::LeftButton, Qt::NoModifier, start);
    QCOMPARE(QPoint(well.currentRow(), well.currentColumn()), QPoint(1, 3));
    // Goes past the platform's start distance with the left button held, since a shorter move
    // would still count as a click.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(QApplication::startDragDistance() + 5, 0),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // May return only when the drag is over, as a drag runs an event loop of its own. That is why
    // the timer was started before this line.
    QApplication::sendEvent(&well, &move);
    QTest::mouseRelease(&well, Qt::LeftButton, Qt::NoModifier, start);

    // The press moved the current cell, the drag put it back, and the
    // release after the drag selects nothing.
    QCOMPARE(QPoint(well.currentRow(), well.currentColumn()), QPoint(0, 1));
    QCOMPARE(QPoint(well.selectedRow(), well.selectedColumn()), QPoint(0, 1));
    QCOMPARE(selected.count(), 0);
}

void TestUxColorWidgets::pickerEdges_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    // A 220 x 200 field without a frame: hue 360 - x * 360 / 219, saturation 255 - y * 255 / 199.
    QTest::newRow("top left (hue 360 kept in range)") << QPoint(0, 0) << 359 << 255;
    // The last column and row: 360 - 219 * 360 / 219 = 0 and 255 - 199 * 255 / 199 = 0.
    QTest::newRow("bottom right") << QPoint(219, 199) << 0 << 0;
    // 110 * 360 / 219 is cut to 180 and 100 * 255 / 199 to 128, which gives hue 180 and saturation
    // 127.
    QTest::newRow("middle") << QPoint(110, 100) << 360 - 110 * 360 / 219 << 255 - 100 * 255 / 199;
    // x is drawn in to 0, where the formula gives hue 360, and that is then held at 359. The
    // saturation is 255 - 64 = 191.
    QTest::newRow("left of the field") << QPoint(-20, 50) << 359 << 255 - 50 * 255 / 199;
    // y is drawn in to 199, so the saturation is 0. The hue is 360 - 82 = 278.
    QTest::newRow("below the field") << QPoint(50, 260) << 360 - 50 * 360 / 219 << 0;
}

void TestUxColorWidgets::pickerEdges()
{
    QFETCH(QPoint, pos);
    QFETCH(int, hue);
    QFETCH(int, saturation);
    UxColorPicker picker(nullptr);
    // Without a frame the field fills the widget, so the 219 and 199 of the formulas are its width
    // and height less one.
    picker.resize(220, 200);
    QSignalSpy picked(&picker, &UxColorPicker::newCol);
    pressAt(&picker, pos);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toInt(), hue);
    QCOMPARE(picked.at(0).at(1).toInt(), saturation);

    // The same point again reports again, though nothing changed.
    pressAt(&picker, pos);
    QCOMPARE(picked.count(), 2);
}

void TestUxColorWidgets::pickerSetColClampsAndMarks()
{
    UxColorPicker picker(nullptr);
    QCOMPARE(picker.hue(), 150);
    QCOMPARE(picker.saturation(), 255);
    picker.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QCOMPARE(picker.sizeHint(), UxColorPicker::fieldSize() + QSize(2, 2) * picker.frameWidth());
    picker.resize(picker.sizeHint());

    // Both values are out of range and are held at the nearest limit, 0 and 255, rather than
    // refused.
    picker.setCol(-5, 300);
    QCOMPARE(picker.hue(), 0);
    QCOMPARE(picker.saturation(), 255);
    // Hue runs from right to left: hue 0 is at (360 - 0) * 219 / 360 = 219, and full saturation is
    // in row 0.
    QCOMPARE(picker.markerPoint(), QPoint(219, 0));
    picker.setCol(400, -1);
    QCOMPARE(picker.hue(), 359);
    QCOMPARE(picker.saturation(), 0);
    // Hue 359 is one step from the left edge, and 219 / 360 is cut to 0.
    QCOMPARE(picker.markerPoint(), QPoint(1 * 219 / 360, 199));

    // The field itself: full saturation at the top, none at the bottom.
    const QImage image = picker.grab().toImage();
    // The image includes the frame, so field positions are counted from the inner corner. Column
    // 150 also keeps clear of the marker, which now stands at the lower left.
    const QPoint origin = picker.contentsRect().topLeft();
    const QColor top = image.pixelColor(origin + QPoint(150, 0));
    const QColor bottom = image.pixelColor(origin + QPoint(150, 199));
    QCOMPARE(top.hsvSaturation(), 255);
    // The field is painted at a fixed value of 200; the strip beside it is what chooses the value.
    QCOMPARE(top.value(), 200);
    QCOMPARE(bottom.hsvSaturation(), 0);
}

void TestUxColorWidgets::pickerTinyField_data()
{
    QTest::addColumn<QSize>("size");
    // With one pixel, width - 1 and height - 1 are both 0, and those are the divisors of the
    // mapping.
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("one column") << QSize(1, 50);
    QTest::newRow("one row") << QSize(50, 1);
    QTest::newRow("nothing inside the frame") << QSize(2, 2);
}

void TestUxColorWidgets::pickerTinyField()
{
    // Fields this small leave no steps to divide by; they still paint and pick.
    QFETCH(QSize, size);
    UxColorPicker picker(nullptr);
    // Only this size gets a frame: one pixel on each side uses up both of its pixels, so the field
    // inside is 0 x 0.
    if (size == QSize(2, 2))
        picker.setFrameStyle(QFrame::Panel | QFrame::Plain);
    picker.resize(size);
    QVERIFY(!picker.grab().isNull());
    QSignalSpy picked(&picker, &UxColorPicker::newCol);
    pressAt(&picker, QPoint(0, 0));
    QCOMPARE(picked.count(), 1);
    // Only the range is fixed, as a field without steps has no exact colour for a position.
    QVERIFY(picker.hue() >= 0 && picker.hue() <= 359);
    QVERIFY(picker.saturation() >= 0 && picker.saturation() <= 255);
}

void TestUxColorWidgets::stripMapping_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("value");
    // A strip 200 high: value 255 - (y - 4) * 255 / 191.
    QTest::newRow("top of the colours") << 4 << 255;
    // (195 - 4) * 255 / 191 = 255, which leaves 0. Rows 4 to 195 show colours, and the 191 steps
    // between them are the height of 200 less 9.
    QTest::newRow("bottom of the colours") << 195 << 0;
    // Rows 0 to 3 and 196 to 199 lie outside the colours and count as the nearest end.
    QTest::newRow("above the colours") << 0 << 255;
    QTest::newRow("below the colours") << 199 << 0;
    // 96 * 255 / 191 is cut to 128, so the value is 127.
    QTest::newRow("middle") << 100 << 255 - 96 * 255 / 191;
}

void TestUxColorWidgets::stripMapping()
{
    QFETCH(int, y);
    QFETCH(int, value);
    UxColorLuminancePicker strip(nullptr);
    strip.resize(20, 200);
    QSignalSpy changed(&strip, &UxColorLuminancePicker::newHsv);
    pressAt(&strip, QPoint(5, y));
    QCOMPARE(strip.value(), value);
    // The strip reports a press only when its value changes, so this count also needs a new strip
    // to start at none of the values in the rows.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(2).toInt(), value);
    // The arrow stands where that value is shown.
    QCOMPARE(strip.heightOf(255), 4);
    // heightOf() is the way back from a value to its row, and the two ends must agree with the
    // rows used above.
    QCOMPARE(strip.heightOf(0), 195);
}

void TestUxColorWidgets::stripSignals()
{
    UxColorLuminancePicker strip(nullptr);
    strip.resize(20, 200);
    QSignalSpy changed(&strip, &UxColorLuminancePicker::newHsv);

    // All three values from code: stored without a signal.
    strip.setCol(30, 40, 50);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(strip.value(), 50);

    // Hue and saturation alone, as the field supplies them: the strip adds the value it holds and
    // reports all three.
    strip.setCol(60, 70);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), (QVariantList { 60, 70, 50 }));

    // A press on the value already shown reports nothing.
    pressAt(&strip, QPoint(5, 120));
    // Row 120 gives 255 - 116 * 255 / 191 = 101. That differs from the 50 held so far, so the
    // first press is reported and the second is not.
    QCOMPARE(changed.count(), 2);
    pressAt(&strip, QPoint(5, 120));
    QCOMPARE(changed.count(), 2);

    // The strip shows the hue and saturation from full value down to black.
    strip.setCol(0, 255, 255);
    const QImage image = strip.grab().toImage();
    QCOMPARE(image.pixelColor(5, 4), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(5, 195), QColor(0, 0, 0));
}

void TestUxColorWidgets::stripTiny_data()
{
    QTest::addColumn<int>("height");
    // The divisor of the mapping, height - 9, is 0 here and negative for the two smaller heights.
    QTest::newRow("9 pixels") << 9;
    QTest::newRow("8 pixels") << 8;
    QTest::newRow("1 pixel") << 1;
}

void TestUxColorWidgets::stripTiny()
{
    // No rows between the offsets: nothing to divide by, yet it paints and picks.
    QFETCH(int, height);
    UxColorLuminancePicker strip(nullptr);
    strip.resize(20, height);
    QVERIFY(!strip.grab().isNull());
    pressAt(&strip, QPoint(5, 0));
    QVERIFY(strip.value() >= 0 && strip.value() <= 255);
    // Now too narrow as well as too low; painting must cope with both at once.
    strip.resize(3, height);
    QVERIFY(!strip.grab().isNull());
}

void TestUxColorWidgets::showerSetHsv_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("v");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("in range") << 120 << 200 << 100 << true;
    // QColor takes the hue modulo 360, so 400 is stored as 40. The upper end of the hue is
    // therefore open, unlike that of saturation and value.
    QTest::newRow("hue past 359") << 400 << 10 << 10 << true;
    // -1 is QColor's hue for greys, and the only negative one allowed.
    QTest::newRow("no hue") << -1 << 0 << 128 << true;
    QTest::newRow("hue below -1") << -2 << 10 << 10 << false;
    QTest::newRow("saturation 256") << 10 << 256 << 10 << false;
    QTest::newRow("value -1") << 10 << 10 << -1 << false;
    QTest::newRow("value 256") << 10 << 10 << 256 << false;
}

void TestUxColorWidgets::showerSetHsv()
{
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(int, v);
    QFETCH(bool, accepted);
    UxColorShower shower(nullptr);
    // A known colour that is not the default, set before the spies exist, so that a refused call
    // can be seen to change nothing.
    shower.setRgb(qRgb(1, 2, 3));
    QSignalSpy typed(&shower, &UxColorShower::newCol);
    QSignalSpy changed(&shower, &UxColorShower::currentColorChanged);

    shower.setHsv(h, s, v);
    // newCol stands for input by the user. A colour set from code must not send it, or the dialog
    // would be told of its own change.
    QCOMPARE(typed.count(), 0);
    if (!accepted) {
        QCOMPARE(shower.currentColor(), qRgb(1, 2, 3));
        QCOMPARE(changed.count(), 0);
        return;
    }
    QColor expected;
    expected.setHsv(h, s, v);
    QCOMPARE(shower.currentColor(), expected.rgb());
    QCOMPARE(qAlpha(shower.currentColor()), 255);
    // Built from rgb() because QColor's comparison includes the colour model, and the shower
    // returns RGB.
    QCOMPARE(shower.currentQColor(), QColor(expected.rgb()));
    QCOMPARE(changed.count(), 1);
    // Boxes 0 to 2 hold hue, saturation and value, boxes 3 to 5 red, green and blue.
    QCOMPARE(shower.spinBox(3)->value(), expected.red());
    QCOMPARE(shower.spinBox(5)->value(), expected.blue());
}

void TestUxColorWidgets::showerRgbAndEdits()
{
    UxColorShower shower(nullptr);
    QCOMPARE(shower.currentColor(), 0xffffffffu);
    QSignalSpy typed(&shower, &UxColorShower::newCol);
    QSignalSpy changed(&shower, &UxColorShower::currentColorChanged);

    shower.setRgb(qRgb(255, 0, 0));
    QCOMPARE(typed.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shower.spinBox(0)->value(), 0);
    QCOMPARE(shower.spinBox(1)->value(), 255);
    QCOMPARE(shower.spinBox(2)->value(), 255);
    QCOMPARE(shower.swatch()->color(), QColor(255, 0, 0));
    shower.setRgb(qRgb(255, 0, 0));
    // The same colour again is no change and is not reported.
    QCOMPARE(changed.count(), 1);

    // The user edits green: RGB to HSV, told to the dialog, opaque.
    static_cast<QSpinBox*>(shower.spinBox(4))->setValue(255);
    QCOMPARE(typed.count(), 1);
    // The other RGB boxes keep their numbers: red was 255 already, so green at 255 makes yellow,
    // whose hue is 60.
    QCOMPARE(typed.at(0).at(0).value<QRgb>(), qRgb(255, 255, 0));
    QCOMPARE(shower.spinBox(0)->value(), 60);
    QCOMPARE(changed.count(), 2);

    // The user edits the value: HSV to RGB.
    static_cast<QSpinBox*>(shower.spinBox(2))->setValue(0);
    QCOMPARE(typed.count(), 2);
    // With the value at 0 the colour is black whatever hue and saturation say, and the RGB boxes
    // follow.
    QCOMPARE(shower.currentColor(), qRgb(0, 0, 0));
    QCOMPARE(shower.spinBox(3)->value(), 0);

    // Alpha is taken in, and the colour stays opaque.
    shower.setRgb(qRgb(9, 8, 7));
    shower.setCurrentAlpha(128);
    QCOMPARE(shower.currentColor(), qRgb(9, 8, 7));
    QCOMPARE(shower.currentQColor().alpha(), 255);
    QCOMPARE(shower.currentAlpha(), 255);
    QVERIFY(!shower.isAlphaVisible());
    shower.showAlpha(true);
    // A setting, not what is on the screen: the shower is never shown in this test.
    QVERIFY(shower.isAlphaVisible());
}

void TestUxColorWidgets::showerSwatchDrop()
{
    UxColorShower shower(nullptr);
    // Gives the shower its natural size before the swatch's centre is taken.
    shower.resize(shower.sizeHint());
    QSignalSpy typed(&shower, &UxColorShower::newCol);
    UxColorShowLabel* swatch = shower.swatch();
    const QPoint centre = swatch->rect().center();

    const DropResult text = dropOn(swatch, textData(), centre);
    QVERIFY(!text.enterAccepted);
    QVERIFY(!text.dropAccepted);
    QCOMPARE(typed.count(), 0);

    const DropResult colour = dropOn(swatch, colorData(QColor(0, 128, 255, 10)), centre);
    QVERIFY(colour.enterAccepted);
    QVERIFY(colour.dropAccepted);
    // A drop counts as input by the user, so newCol is sent, in contrast to setRgb(). The dropped
    // alpha of 10 is lost on the way.
    QCOMPARE(typed.count(), 1);
    QCOMPARE(typed.at(0).at(0).value<QRgb>(), qRgb(0, 128, 255));
    QCOMPARE(shower.currentColor(), qRgb(0, 128, 255));
    QCOMPARE(shower.spinBox(4)->value(), 128);
    QCOMPARE(swatch->grab().toImage().pixelColor(centre), QColor(0, 128, 255));
}

void TestUxColorWidgets::spinBoxIsSilent()
{
    QColSpinBox box(nullptr);
    QCOMPARE(box.minimum(), 0);
    QCOMPARE(box.maximum(), 255);
    QSignalSpy changed(&box, qOverload<int>(&QSpinBox::valueChanged));
    // Calls the box's own setValue(), which changes the number without a signal, so code can fill
    // the boxes without setting off the conversions meant for edits.
    box.setValue(42);
    QCOMPARE(box.value(), 42);
    QCOMPARE(changed.count(), 0);
    // The silence must end with the call, or later edits by the user would go unnoticed.
    QVERIFY(!box.signalsBlocked());

    // An earlier block stays in force.
    box.blockSignals(true);
    box.setValue(43);
    // setValue() has to restore the state it found; simply unblocking at its end would lift the
    // caller's block.
    QVERIFY(box.signalsBlocked());
    box.blockSignals(false);

    // The qualified name picks the base version, which emits. The tests above use the same way to
    // stand in for typing.
    box.QSpinBox::setValue(44);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TestUxColorWidgets)
#include "tst_uxcolorwidgets.moc"
