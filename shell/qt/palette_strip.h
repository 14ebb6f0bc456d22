#pragma once

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace korvald {

// A caption strip under a palette button: a teal panel that reports a click.
class TPaletteStrip : public QLabel {
public:
    explicit TPaletteStrip(QWidget* parent) : QLabel(parent) {
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(0, 128, 128));
        colours.setColor(QPalette::WindowText, Qt::white);
        setPalette(colours);
        setAlignment(Qt::AlignCenter);
        QFont small = font();
        small.setPixelSize(15);
        setFont(small);
    }

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (isEnabled() && OnClick && rect().contains(event->position().toPoint()))
            OnClick();
    }
};

} // namespace korvald
