#pragma once

#include <QPoint>
#include <QRgb>

#include "uxwellarray.h"

// A well of colour cells over a table the dialog owns; the cell (row,
// column) shows entry row + column * rows. A cell can be dragged out as a
// colour, and a well that accepts drops takes a dropped colour into the cell
// under the pointer.
class UxColorWell final : public UxWellArray
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UxColorWell)

public:
    UxColorWell(QWidget* parent, int rows, int columns, QRgb* pValues);
    ~UxColorWell() override;

    // Index into the table of the cell (row, column), -1 outside the grid.
    int entryIndex(int row, int column) const;

protected:
    void paintCellContents(QPainter* painter, int row, int column, const QRect& rect) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QRgb* m_pValues = nullptr;
    bool m_bMousePressed = false;
    QPoint m_pressPos;
    QPoint m_oldSelection { -1, -1 };
};
