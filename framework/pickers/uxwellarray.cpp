/*
 * Turns mouse, keyboard and paint events into cell positions on a fixed grid, and cell positions
 * back into pixels. A press or an arrow key moves the current cell through setCurrent(); a release
 * or Space hands the current cell to setSelected(), which emits selected(). Both setters store the
 * new position first and then repaint just the old and the new cell. Row and column are both -1
 * when there is no such cell, and cellGeometry() answers that with a null rectangle, so callers
 * need no check of their own.
 */
#include "uxwellarray.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

namespace {
constexpr int kCellMargin = 3;
const QSize kMaxSizeHint(640, 480);
} // namespace

// Negative counts become 0, which keeps the unsigned array size in setCellBrush() from wrapping to
// a huge number.
UxWellArray::UxWellArray(int rows, int columns, QWidget* parent)
    : QWidget(parent)
    , m_nRows(std::max(rows, 0))
    , m_nColumns(std::max(columns, 0))
{
    setFocusPolicy(Qt::StrongFocus);
}

UxWellArray::~UxWellArray() = default;

bool UxWellArray::isInGrid(int row, int column) const
{
    return row >= 0 && column >= 0 && row < m_nRows && column < m_nColumns;
}

QRect UxWellArray::cellGeometry(int row, int column) const
{
    if (!isInGrid(row, column))
        return QRect();
    // With 8 columns, column 0 starts at x = 7 * 28 = 196 in a right-to-left layout and at 0
    // otherwise. columnAt() must stay the inverse of this.
    const int x = isRightToLeft() ? (m_nColumns - column - 1) * m_nCellWidth : column * m_nCellWidth;
    return QRect(x, row * m_nCellHeight, m_nCellWidth, m_nCellHeight);
}

// Division truncates towards zero, so y = -5 gives row 0. A caller that needs a real hit must also
// test the cell's rectangle, as mousePressEvent() does.
int UxWellArray::rowAt(int y) const { return y / m_nCellHeight; }

int UxWellArray::columnAt(int x) const
{
    return isRightToLeft() ? m_nColumns - 1 - x / m_nCellWidth : x / m_nCellWidth;
}

QSize UxWellArray::sizeHint() const
{
    // The hint stops growing at the limit: 23 columns need 644 pixels but ask for 640.
    return QSize(m_nColumns * m_nCellWidth, m_nRows * m_nCellHeight).boundedTo(kMaxSizeHint);
}

void UxWellArray::setCurrent(int row, int column)
{
    // The widget may be laid out larger than its grid; a point beside the
    // cells is no cell, just as a negative index is none.
    if (!isInGrid(row, column)) {
        row = -1;
        column = -1;
    }
    if (row == m_nCurrentRow && column == m_nCurrentColumn)
        return;
    const int oldRow = m_nCurrentRow;
    const int oldColumn = m_nCurrentColumn;
    m_nCurrentRow = row;
    m_nCurrentColumn = column;
    update(cellGeometry(oldRow, oldColumn));
    update(cellGeometry(row, column));
}

// Unlike setCurrent(), this has no early return for an unchanged cell, so choosing the same cell
// again emits selected() again. A position outside the grid clears the selection without a signal.
void UxWellArray::setSelected(int row, int column)
{
    if (!isInGrid(row, column)) {
        row = -1;
        column = -1;
    }
    const int oldRow = m_nSelectedRow;
    const int oldColumn = m_nSelectedColumn;
    m_nSelectedRow = row;
    m_nSelectedColumn = column;
    update(cellGeometry(oldRow, oldColumn));
    update(cellGeometry(row, column));
    if (row >= 0)
        emit selected(row, column);
    if (isVisible()) {
        // When the grid sits directly in a popup menu, a choice closes the menu, after the
        // receivers of selected() have been told.
        if (auto* menu = qobject_cast<QMenu*>(parentWidget()))
            menu->close();
    }
}

void UxWellArray::setCellBrush(int row, int column, const QBrush& brush)
{
    // The first call allocates brushes for the whole grid, row by row: with 8 columns, row 2
    // column 3 is entry 19. From then on cells without a brush of their own hold a default one,
    // which fills nothing, and the crossed box is no longer drawn.
    if (!m_pBrushes)
        m_pBrushes
            = std::make_unique<QBrush[]>(static_cast<size_t>(m_nRows) * static_cast<size_t>(m_nColumns));
    if (isInGrid(row, column))
        m_pBrushes[static_cast<size_t>(row) * static_cast<size_t>(m_nColumns) + static_cast<size_t>(column)]
            = brush;
}

void UxWellArray::paintCell(QPainter* painter, int row, int column, const QRect& rect)
{
    const QPalette& pal = palette();
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.midLineWidth = 1;
    // The margin leaves 22 x 18 of the 28 x 24 cell for the frame; the focus rectangle below uses
    // the full cell and so lies around it.
    frame.rect = rect.adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin);
    frame.palette = pal;
    frame.state = QStyle::State_Enabled | QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, painter, this);

    if (row == m_nCurrentRow && column == m_nCurrentColumn && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.palette = pal;
        focus.rect = rect;
        focus.state = QStyle::State_None | QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }

    const int width = frame.lineWidth;
    paintCellContents(painter, row, column, frame.rect.adjusted(width, width, -width, -width));
}

void UxWellArray::paintCellContents(QPainter* painter, int row, int column, const QRect& rect)
{
    if (m_pBrushes) {
        painter->fillRect(rect,
            m_pBrushes[static_cast<size_t>(row) * static_cast<size_t>(m_nColumns)
                + static_cast<size_t>(column)]);
        return;
    }
    painter->fillRect(rect, Qt::white);
    painter->setPen(Qt::black);
    painter->drawLine(rect.topLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomLeft());
}

void UxWellArray::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    // Laid out wider than its grid (a longer label above it), the well has
    // room beside its cells; a press there is on no cell and changes none.
    m_bPressedOnCell = cellGeometry(rowAt(pos.y()), columnAt(pos.x())).contains(pos);
    if (!m_bPressedOnCell)
        return;
    setCurrent(rowAt(pos.y()), columnAt(pos.x()));
}

void UxWellArray::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    if (!m_bPressedOnCell)
        return;
    m_bPressedOnCell = false;
    // The cell chosen is the current one, not the one under the pointer at release.
    setSelected(m_nCurrentRow, m_nCurrentColumn);
}

void UxWellArray::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // With no current cell (set so from outside) an arrow starts at the first.
    if (!isInGrid(m_nCurrentRow, m_nCurrentColumn)
        && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
        setCurrent(0, 0);
        return;
    }
    switch (key) {
    case Qt::Key_Left:
        if (m_nCurrentColumn > 0)
            setCurrent(m_nCurrentRow, m_nCurrentColumn - 1);
        break;
    case Qt::Key_Right:
        if (m_nCurrentColumn < m_nColumns - 1)
            setCurrent(m_nCurrentRow, m_nCurrentColumn + 1);
        break;
    case Qt::Key_Up:
        if (m_nCurrentRow > 0)
            setCurrent(m_nCurrentRow - 1, m_nCurrentColumn);
        break;
    case Qt::Key_Down:
        if (m_nCurrentRow < m_nRows - 1)
            setCurrent(m_nCurrentRow + 1, m_nCurrentColumn);
        break;
    case Qt::Key_Space:
        // Without a current cell this passes -1, -1 and clears the selection.
        setSelected(m_nCurrentRow, m_nCurrentColumn);
        break;
    default:
        // Return, Escape and the rest belong to the dialog.
        event->ignore();
        return;
    }
}

void UxWellArray::focusInEvent(QFocusEvent* /*event*/)
{
    update(cellGeometry(m_nCurrentRow, m_nCurrentColumn));
}

void UxWellArray::focusOutEvent(QFocusEvent* /*event*/)
{
    update(cellGeometry(m_nCurrentRow, m_nCurrentColumn));
}

void UxWellArray::paintEvent(QPaintEvent* event)
{
    // An empty grid must leave here, since the clamps below need an upper bound of at least 0.
    if (m_nRows == 0 || m_nColumns == 0)
        return;
    const QRect area = event->rect();
    int firstColumn = columnAt(area.left());
    int lastColumn = columnAt(area.right());
    // Mirrored, the left edge has the higher column: with 8 columns, x from 0 to 55 gives 7 and 6,
    // which the loop needs as 6 to 7.
    if (isRightToLeft())
        std::swap(firstColumn, lastColumn);
    firstColumn = std::clamp(firstColumn, 0, m_nColumns - 1);
    lastColumn = std::clamp(lastColumn, 0, m_nColumns - 1);
    const int firstRow = std::clamp(rowAt(area.top()), 0, m_nRows - 1);
    const int lastRow = std::clamp(rowAt(area.bottom()), 0, m_nRows - 1);

    QPainter painter(this);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column)
            paintCell(&painter, row, column, cellGeometry(row, column));
    }
}
