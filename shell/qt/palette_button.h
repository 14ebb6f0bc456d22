#pragma once

#include "editor/qt/level_window.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

#include <functional>

namespace korvald {

// A palette button: pressing it starts a drag of its tool, which the level windows take.
class TPaletteButton : public QToolButton {
public:
    explicit TPaletteButton(QWidget* parent) : QToolButton(parent) {}

    // Records what the drag carries, as it starts.
    std::function<void()> OnDragStart;

    // What a drag of the button carries to the level windows.
    QMimeData* DragData() const {
        auto* data = new QMimeData;
        data->setData(QLatin1String(PaletteMimeType), objectName().toLatin1());
        return data;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !OnDragStart) {
            QToolButton::mousePressEvent(event);
            return;
        }
        OnDragStart();
        auto* drag = new QDrag(this);
        drag->setMimeData(DragData());
        drag->setPixmap(icon().pixmap(iconSize()));
        drag->setHotSpot(QPoint(iconSize().width() / 2, iconSize().height() / 2));
        drag->exec(Qt::CopyAction);
    }
};

} // namespace korvald
