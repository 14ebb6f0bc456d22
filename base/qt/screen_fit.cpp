#include "base/qt/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace korvald {
namespace {

QMargins Margins(const QWidget* window) {
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A window gets its frame when it is first shown; until then the frame of the window it belongs
// to, if that is up, tells what the desktop will give it.
QMargins FrameMargins(const QWidget* window) {
    if (window->isVisible())
        return Margins(window);
    const QWidget* parent = window->parentWidget();
    if (parent != nullptr && parent->window()->isVisible())
        return Margins(parent->window());
    return {};
}

} // namespace

void FitOnScreen(QWidget* window) {
    const QRect inner = window->geometry();
    const QScreen* screen = QGuiApplication::screenAt(inner.center());
    if (screen == nullptr)
        screen = window->screen();
    if (screen == nullptr)
        return;
    const QMargins frame = FrameMargins(window);
    const QRect room = screen->availableGeometry().marginsRemoved(frame);
    QRect place(inner.topLeft(),
                inner.size().boundedTo(room.size()).expandedTo(window->minimumSize()));
    const bool placed = window->isVisible() || window->testAttribute(Qt::WA_Moved);
    if (placed) {
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveTop(std::max(place.top(), room.top()));
    }
    if (place == inner)
        return;
    if (placed)
        window->setGeometry(place);
    else
        window->resize(place.size());
}

} // namespace korvald
