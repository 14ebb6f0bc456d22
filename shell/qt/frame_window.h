#pragma once

#include "base/qt/access_letters.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
