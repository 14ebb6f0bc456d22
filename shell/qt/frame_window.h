#pragma once

#include "base/qt/access_letters.h"

#include <QMdiArea>
#include <QMdiSubWindow>

class QMenu;

namespace korvald {

// A window that cannot be resized or maximised: a close box alone.
inline constexpr Qt::WindowFlags FixedBorder = Qt::SubWindow | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint;

// Moves a window of the frame, shrinking it where it must, so that it lies wholly inside the
// frame's visible area.
void KeepInFrame(QMdiArea* area, QMdiSubWindow* window);

// A window with a fixed border keeps its size whatever the frame does to its windows: it is
// never maximised with the others, and cascading or tiling moves it without stretching it.
void KeepFixedSize(QMdiSubWindow* window);

// Brings a window of the frame to the front, restored when it was minimised.
void ShowSubWindow(QMdiArea* area, QMdiSubWindow* window);

// The height of a title bar: how far each window of a cascade stands below and right of the one
// before.
inline constexpr int TitleStep = 24;

// Where the index-th of a cascade of windows of that size stands, starting again at the corner
// where it would leave the area.
QPoint CascadePlace(int index, QSize area, QSize size, int step = TitleStep);

// The minimised windows in a row along the bottom of the frame.
void ArrangeIcons(QMdiArea* area);

// The windows that are not minimised side by side (Qt::Horizontal) or one above the other, in
// the order they were made, over the part of the frame above the minimised ones.
void TileWindows(QMdiArea* area, Qt::Orientation orientation);

// The windows that are not minimised overlapping, back to front, each at least `smallest` where
// the frame allows.
void CascadeWindows(QMdiArea* area, QSize smallest);

// The frame's windows listed at the end of its window menu, the active one checked; choosing one
// brings it to the front.
void ListWindows(QMenu* menu, QMdiArea* area);

// Puts a window among the frame's windows, freed when it is closed, told when the frame's
// active window changes, and makes it the active one. It comes up in the given size (its own
// by default) wholly inside the frame's visible area; its access letters leave the frame's menu
// bar its own.
template <class TWindow>
QMdiSubWindow* ShowInFrame(QMdiArea* area, TWindow* window, Qt::WindowFlags flags = {},
                           QSize size = {}) {
    AddAccessLetters(window, area->window());
    QMdiSubWindow* frame = area->addSubWindow(window, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(area, &QMdiArea::subWindowActivated, window, &TWindow::FrameActivated);
    if (size.isValid())
        frame->resize(size);
    if (flags == FixedBorder)
        KeepFixedSize(frame);
    frame->show();
    KeepInFrame(area, frame);
    area->setActiveSubWindow(frame);
    return frame;
}

} // namespace korvald
