#pragma once

#include <memory>

#include <QBrush>
#include <QWidget>

class QPainter;

// A grid of cells, each 28 x 24 pixels, with a current cell (moved by the
// mouse and the arrow keys) and a selected cell (set by a click or Space).
// Cells are painted through the style: a sunken frame, the focus rectangle on
// the current cell, then the cell's own contents.
class UxWellArray : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxWellArray)
    Q_PROPERTY(int selectedColumn READ selectedColumn)
    Q_PROPERTY(int selectedRow READ selectedRow)

public:
    UxWellArray(int rows, int columns, QWidget* parent);
    ~UxWellArray() override;

    int selectedColumn() const { return m_nSelectedColumn; }
    int selectedRow() const { return m_nSelectedRow; }
    int currentColumn() const { return m_nCurrentColumn; }
    int currentRow() const { return m_nCurrentRow; }
    int numRows() const { return m_nRows; }
    int numCols() const { return m_nColumns; }
    int cellWidth() const { return m_nCellWidth; }
    int cellHeight() const { return m_nCellHeight; }

    // The cell's rectangle, mirrored in a right-to-left layout; a null
    // rectangle for a cell outside the grid.
    QRect cellGeometry(int row, int column) const;
    // Row and column under a point of the widget; they may lie outside the grid.
    int rowAt(int y) const;
    int columnAt(int x) const;
    bool isInGrid(int row, int column) const;

    QSize sizeHint() const override;

    virtual void setCurrent(int row, int column);
    virtual void setSelected(int row, int column);
    virtual void setCellBrush(int row, int column, const QBrush& brush);

signals:
    void selected(int row, int column);

protected:
    virtual void paintCell(QPainter* painter, int row, int column, const QRect& rect);
    virtual void paintCellContents(QPainter* painter, int row, int column, const QRect& rect);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const int m_nRows;
    const int m_nColumns;
    const int m_nCellWidth = 28;
    const int m_nCellHeight = 24;
    int m_nCurrentRow = 0;
    int m_nCurrentColumn = 0;
    int m_nSelectedRow = -1;
    int m_nSelectedColumn = -1;
    // The last press was on a cell; only then does the release select.
    bool m_bPressedOnCell = false;
    std::unique_ptr<QBrush[]> m_pBrushes;
};
