/*
 * Shows a table of colours as a grid of cells whose colours can be dragged out or replaced by a
 * drop. The table is used in place through m_pValues, so a drop changes the caller's array, which
 * must outlive the widget and have an entry for each cell. With a null table nothing is filled in,
 * dragged or dropped.
 */
#include "uxcolorwell.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "uxcolordrag_p.h"

UxColorWell::UxColorWell(QWidget* parent, int rows, int columns, QRgb* pValues)
    : UxWellArray(rows, columns, parent)
    , m_pValues(pValues)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

UxColorWell::~UxColorWell() = default;

// Entries run down the columns: with 6 rows, row 2 of column 3 is entry 2 + 3 * 6 = 20. A cell
// outside the grid gives -1, which must not be used as an index.
int UxColorWell::entryIndex(int row, int column) const
{
    return isInGrid(row, column) ? row + column * numRows() : -1;
}

void UxColorWell::paintCellContents(QPainter* painter, int row, int column, const QRect& rect)
{
    const int index = entryIndex(row, column);
    if (m_pValues && index >= 0)
        painter->fillRect(rect, QColor(m_pValues[index]));
}

void UxColorWell::mousePressEvent(QMouseEvent* event)
{
    // Read before the base class handles the press, so that a drag can go back to it.
    m_oldSelection = QPoint(selectedRow(), selectedColumn());
    UxWellArray::mousePressEvent(event);
    m_bMousePressed = true;
    m_pressPos = event->pos();
}

void UxColorWell::mouseMoveEvent(QMouseEvent* event)
{
    UxWellArray::mouseMoveEvent(event);
    if (!m_bMousePressed)
        return;
    if ((m_pressPos - event->pos()).manhattanLength() <= QApplication::startDragDistance())
        return;
    // A drag is no click: the current cell goes back to where the selection was.
    setCurrent(m_oldSelection.x(), m_oldSelection.y());
    m_bMousePressed = false;
    // The cell comes from the press position, as the pointer may have reached a neighbouring cell
    // by now.
    const int index = entryIndex(rowAt(m_pressPos.y()), columnAt(m_pressPos.x()));
    if (!m_pValues || index < 0)
        return;
    UxColorDrag::start(this, QColor(m_pValues[index]), QSize(cellWidth(), cellHeight()));
}

void UxColorWell::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that became a drag has cleared the flag, so its release does not reach the base
    // class.
    if (!m_bMousePressed)
        return;
    UxWellArray::mouseReleaseEvent(event);
    m_bMousePressed = false;
}

void UxColorWell::dragEnterEvent(QDragEnterEvent* event)
{
    if (UxColorDrag::droppedColor(event->mimeData()).isValid())
        event->accept();
    else
        event->ignore();
}

void UxColorWell::dragLeaveEvent(QDragLeaveEvent* /*event*/)
{
    if (hasFocus() && parentWidget())
        parentWidget()->setFocus();
}

void UxColorWell::dragMoveEvent(QDragMoveEvent* event)
{
    if (!UxColorDrag::droppedColor(event->mimeData()).isValid()) {
        event->ignore();
        return;
    }
    // The current cell follows the pointer, marking where a drop would land.
    setCurrent(rowAt(event->pos().y()), columnAt(event->pos().x()));
    event->accept();
}

void UxColorWell::dropEvent(QDropEvent* event)
{
    const QColor color = UxColorDrag::droppedColor(event->mimeData());
    const int index = entryIndex(rowAt(event->pos().y()), columnAt(event->pos().x()));
    if (!color.isValid() || !m_pValues || index < 0) {
        event->ignore();
        return;
    }
    m_pValues[index] = color.rgb();
    update();
    event->accept();
}
