/*
 * Paints the GridColours as cells that fill the widget, marks one cell, and reports left clicks on
 * a cell through Clicked. CellRect splits the width and height into cell edges, and both painting
 * and CellAt use it, so clicks land on the cells as drawn. SetSelected only marks a cell, while a
 * click both marks and emits.
 */
#include "shell/qt/color_grid.h"

#include "editor/qt/qt_canvas.h"
#include "shell/options_dialog.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvald {

TColorGrid::TColorGrid(QWidget* parent) : QWidget(parent) {
    setFixedSize(152, 72);
}

void TColorGrid::SetSelected(int cell) {
    // Any cell outside the grid, such as the -1 from an unmatched colour, clears the mark.
    Marked = cell >= 0 && cell < Columns * Rows ? cell : -1;
    update();
}

QRect TColorGrid::CellRect(int cell) const {
    // Multiplying before dividing makes neighbouring cells share edges, so rounding spreads the
    // leftover pixels instead of leaving a strip.
    const int left = width() * (cell % Columns) / Columns;
    const int top = height() * (cell / Columns) / Rows;
    const int right = width() * (cell % Columns + 1) / Columns;
    const int bottom = height() * (cell / Columns + 1) / Rows;
    // Built from points ending at right - 1 and bottom - 1, each cell stops one pixel before the
    // next begins.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int TColorGrid::CellAt(QPoint point) const {
    for (int cell = 0; cell < Columns * Rows; ++cell)
        if (CellRect(cell).contains(point))
            return cell;
    // Gives -1 for a point that lies on no cell.
    return -1;
}

void TColorGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int cell = 0; cell < Columns * Rows; ++cell)
        painter.fillRect(CellRect(cell), ToQColor(GridColours[cell]));
    if (Marked < 0)
        return;
    // Two frames, black inside white, so the mark shows on light and dark cells alike.
    const QRect cell = CellRect(Marked);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(cell.adjusted(1, 1, -2, -2));
}

void TColorGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int cell = CellAt(event->position().toPoint());
    // A press that is not on a cell neither marks nor emits.
    if (cell < 0)
        return;
    // The mark is set before Clicked is emitted, so a receiver already sees the new cell marked.
    SetSelected(cell);
    emit Clicked(cell);
}

} // namespace korvald
