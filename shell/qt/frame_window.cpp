/*
 * Lays out the subwindows of an MDI area by hand. It keeps windows inside the visible area, holds
 * fixed-size windows at their size, lines minimised windows along the bottom, tiles or cascades
 * the rest above them, and lists them in a window menu. TileWindows and CascadeWindows both call
 * ArrangeArea first, which places the icons and returns the space above them. Each then lays out
 * only the visible windows that are not minimised. ListWindows tags its menu entries with a
 * dynamic property, so that a later call can remove exactly those entries and rebuild the list.
 */
#include "shell/qt/frame_window.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace korvald {
namespace {

// Marks the entries that ListWindows adds, so a rebuild deletes only those and leaves the menu's
// own items.
constexpr const char* WindowEntryProperty = "korvaldWindowEntry";

// Hidden and minimised windows are left out.
QList<QMdiSubWindow*> OpenWindows(QMdiArea* area, QMdiArea::WindowOrder order) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area->subWindowList(order))
        if (!window->isHidden() && !window->isMinimized())
            windows << window;
    return windows;
}

// The minimised windows line the bottom of the frame; the others are arranged in what is left
// above them.
QSize ArrangeArea(QMdiArea* area) {
    // The icons are placed first, so the y positions read below are final.
    ArrangeIcons(area);
    QSize free = area->viewport()->size();
    for (QMdiSubWindow* window : area->subWindowList())
        if (!window->isHidden() && window->isMinimized())
            free.setHeight(std::min(free.height(), window->y()));
    return free;
}

} // namespace

void KeepInFrame(QMdiArea* area, QMdiSubWindow* window) {
    // Maximised and minimised windows keep the place the area gives them.
    if (window->isMaximized() || window->isMinimized())
        return;
    const QRect visible(QPoint(0, 0), area->viewport()->size());
    QRect place = window->geometry();
    // The window is shrunk to the viewport, but not below its minimum size. It is then pushed in
    // from the right and bottom before the left and top, so a window still larger than the
    // viewport ends with its top-left corner at 0,0.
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
                         // Restoring is posted with a zero timer, so it runs after the change that
                         // maximised the window has finished.
                         if (state & Qt::WindowMaximized)
                             QTimer::singleShot(0, window, [window] { window->showNormal(); });
                     });
}

void ShowSubWindow(QMdiArea* area, QMdiSubWindow* window) {
    if (window->isMinimized())
        window->showNormal();
    area->setActiveSubWindow(window);
}

QPoint CascadePlace(int index, QSize area, QSize size, int step) {
    // fit is the number of whole steps in the smaller spare extent, plus one. For example, area
    // 800x600, size 400x300 and step 24 give min(400,300)/24+1 = 13, so index 13 starts again at
    // the corner. The lower bound of 1 keeps the modulo valid when the window fills the area.
    const int fit = std::max(
        1, std::min(area.width() - size.width(), area.height() - size.height()) / step + 1);
    const int offset = (index % fit) * step;
    return {offset, offset};
}

void ArrangeIcons(QMdiArea* area) {
    // Icons are set left to right in list order, each resting on the viewport's bottom edge.
    const int bottom = area->viewport()->height();
    int left = 0;
    for (QMdiSubWindow* window : area->subWindowList()) {
        if (window->isHidden() || !window->isMinimized())
            continue;
        window->move(left, bottom - window->height());
        left += window->width();
    }
}

void TileWindows(QMdiArea* area, Qt::Orientation orientation) {
    const QSize free = ArrangeArea(area);
    const QList<QMdiSubWindow*> windows = OpenWindows(area, QMdiArea::CreationOrder);
    const auto count = static_cast<int>(windows.size());
    const bool sideBySide = orientation == Qt::Horizontal;
    const int extent = sideBySide ? free.width() : free.height();
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        // A maximised window is restored before it gets its tile.
        if (window->isMaximized())
            window->showNormal();
        // Integer edges spread the rounding across the windows. For example, extent 100 and count
        // 3 give edges 0, 33, 66 and 100, so the sizes are 33, 33 and 34, with no gap.
        const int from = i * extent / count;
        const int size = (i + 1) * extent / count - from;
        window->setGeometry(sideBySide ? QRect(from, 0, size, free.height())
                                       : QRect(0, from, free.width(), size));
    }
}

// Each window a title bar lower and further right than the one behind it, so that no window
// covers the title bar of one behind it and the front one stays in front.
void CascadeWindows(QMdiArea* area, QSize smallest) {
    const QSize free = ArrangeArea(area);
    const QList<QMdiSubWindow*> windows = OpenWindows(area, QMdiArea::StackingOrder);
    // Also keeps windows.front() below from reading an empty list.
    if (windows.isEmpty())
        return;
    // The step is the larger of TitleStep and the y of the backmost window's content widget within
    // its frame.
    const int step = std::max(TitleStep, windows.front()->widget()->y());
    const auto count = static_cast<int>(windows.size());
    // Each window is as large as leaves room for every step, but not under smallest unless the
    // free area is smaller. For example, free 800x600 with three windows and step 24 gives
    // 752x552.
    const QSize size(
        std::max(free.width() - (count - 1) * step, std::min(smallest.width(), free.width())),
        std::max(free.height() - (count - 1) * step, std::min(smallest.height(), free.height())));
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        window->setGeometry(QRect(CascadePlace(i, free, size, step), size));
        // Raising in stacking order keeps the back-to-front order, and the last window ends on
        // top.
        window->raise();
    }
}

void ListWindows(QMenu* menu, QMdiArea* area) {
    // Deleting an action removes it from the menu, so stale window entries go before the new ones
    // are added.
    for (QAction* action : menu->actions())
        if (action->property(WindowEntryProperty).toBool())
            delete action;
    for (QMdiSubWindow* window : area->subWindowList()) {
        // Minimised windows are still listed; only hidden ones are skipped.
        if (window->isHidden())
            continue;
        QAction* entry = menu->addAction(window->windowTitle());
        entry->setProperty(WindowEntryProperty, true);
        entry->setCheckable(true);
        entry->setChecked(window == area->currentSubWindow());
        // The QPointer turns null when its window is destroyed, so choosing the entry of a closed
        // window does nothing.
        QObject::connect(entry, &QAction::triggered, area, [area, target = QPointer(window)] {
            if (target)
                ShowSubWindow(area, target);
        });
    }
}

} // namespace korvald
