#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace korvald {

// The 4 x 4 grid of the sixteen standard colours. A left click marks a cell; the right button
// does nothing.
class TColorGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 4;

    explicit TColorGrid(QWidget* parent = nullptr);

    // The marked cell 0..15, or -1 when no cell is marked.
    int Selected() const { return Marked; }
    void SetSelected(int cell);
    QRect CellRect(int cell) const;

signals:
    // A left click marked this cell.
    void Clicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int Marked = -1;

    int CellAt(QPoint point) const;
};

} // namespace korvald
