#pragma once

#include "model/qt/access_letters.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korvald {

// A window that cannot be resized or maximised: a close box alone.
inline constexpr Qt::WindowFlags FixedBorder = Qt::SubWindow | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint;

// Puts a window among the frame's windows, freed when it is closed, told when the frame's
// active window changes, and makes it the active one. Its access letters leave the frame's menu
// bar its own.
template <class TWindow>
QMdiSubWindow* ShowInFrame(QMdiArea* area, TWindow* window, Qt::WindowFlags flags = {}) {
    AddAccessLetters(window, area->window());
    QMdiSubWindow* frame = area->addSubWindow(window, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(area, &QMdiArea::subWindowActivated, window, &TWindow::FrameActivated);
    frame->show();
    area->setActiveSubWindow(frame);
    return frame;
}

} // namespace korvald
