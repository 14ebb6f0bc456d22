#include "shell/qt/frame_window.h"

#include <QTimer>

namespace korvald {

void KeepInFrame(QMdiArea* area, QMdiSubWindow* window) {
    if (window->isMaximized() || window->isMinimized())
        return;
    const QRect visible(QPoint(0, 0), area->viewport()->size());
    QRect place = window->geometry();
    place.setSize(place.size().boundedTo(visible.size()).expandedTo(window->minimumSize()));
    place.moveRight(std::min(place.right(), visible.right()));
    place.moveBottom(std::min(place.bottom(), visible.bottom()));
    place.moveLeft(std::max(place.left(), 0));
    place.moveTop(std::max(place.top(), 0));
    window->setGeometry(place);
}

void KeepFixedSize(QMdiSubWindow* window) {
    window->adjustSize();
    window->setFixedSize(window->size());
    // The frame shows a newly active window maximised when the one before was; this one goes
    // back to its own size and place.
    QObject::connect(window, &QMdiSubWindow::windowStateChanged, window,
                     [window](Qt::WindowStates, Qt::WindowStates state) {
                         if (state & Qt::WindowMaximized)
                             QTimer::singleShot(0, window, [window] { window->showNormal(); });
                     });
}

} // namespace korvald
