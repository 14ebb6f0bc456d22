// The main window's side of the level windows: at most one window a level, found or created,
// and the windows of a model that comes and goes.
#include "shell/qt/main_window.h"

#include "editor/level_nav.h"
#include "shell/qt/frame_window.h"
#include "shell/zoom_commands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace korvald {

QList<Tpaintf*> TForm1::LevelWindows() const {
    QList<Tpaintf*> windows;
    for (QMdiSubWindow* window : MdiArea->subWindowList())
        if (auto* level = qobject_cast<Tpaintf*>(window->widget()); level && !window->isHidden())
            windows << level;
    return windows;
}

QMdiSubWindow* TForm1::SubWindowOf(int level) const {
    for (Tpaintf* window : LevelWindows())
        if (window->View.ViewLevel == level)
            return qobject_cast<QMdiSubWindow*>(window->parentWidget());
    return nullptr;
}

Tpaintf* TForm1::LevelWindow(int level) const {
    QMdiSubWindow* window = SubWindowOf(level);
    return window ? qobject_cast<Tpaintf*>(window->widget()) : nullptr;
}

Tpaintf* TForm1::ActiveLevelWindow() const {
    QMdiSubWindow* window = MdiArea->currentSubWindow();
    return window ? qobject_cast<Tpaintf*>(window->widget()) : nullptr;
}

// Each new window stands a title bar's height below and right of the one before, as a frame of
// overlapping windows proposes, and starts again at the corner where it would leave the frame.
Tpaintf* TForm1::NewLevelWindow() {
    auto* level = new Tpaintf(Signals, Editor);
    connect(level, &Tpaintf::PopupRequested, this,
            [this](const QPoint& globalPos) { PopupMenu1->popup(globalPos); });
    connect(level, &Tpaintf::ZoomRequested, this, [this, level](const QPoint& anchor, int steps) {
        WheelZoom(Doc, *this, {level->View.ViewLevel, {anchor.x(), anchor.y()}}, steps);
    });
    QMdiSubWindow* window = MdiArea->addSubWindow(level);
    window->setAttribute(Qt::WA_DeleteOnClose);
    const auto before = static_cast<int>(MdiArea->subWindowList().size()) - 1;
    window->setGeometry(
        QRect(CascadePlace(before, MdiArea->viewport()->size(), NewWindowSize), NewWindowSize));
    Newest = level;
    window->show();
    MdiArea->setActiveSubWindow(window);
    return level;
}

void TForm1::CreateChild(int level) {
    if (QMdiSubWindow* window = SubWindowOf(level)) {
        ShowSubWindow(MdiArea, window);
        return;
    }
    Doc.ChangeSession([&](TSession& session) { SetCurrentLevel(Doc.Model(), session, level); });
    NewLevelWindow();
}

void TForm1::ChildBorn() {
    if (QMdiSubWindow* window = SubWindowOf(Doc.Session().CurLevel))
        ShowSubWindow(MdiArea, window);
    else
        NewLevelWindow();
}

// A window that is deactivated because a dialog or another program took the focus leaves the
// level it showed the current one; only when the last level window is gone is there none.
void TForm1::SubWindowActivated(QMdiSubWindow* window) {
    if (auto* level = window ? qobject_cast<Tpaintf*>(window->widget()) : nullptr) {
        level->FormActivate();
        return;
    }
    if (!window && LevelWindows().isEmpty())
        Doc.ChangeSession([](TSession& session) { ActivateWindow(session, TActiveWindow::None); });
}

void TForm1::CloseLevelWindows() {
    const QList<QMdiSubWindow*> windows = MdiArea->subWindowList();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        delete *window;
}

void TForm1::ModelLeaving() {
    CloseLevelWindows();
    // The node last under the mouse belonged to the model that goes.
    Editor.State.HoverNode = NoNode;
}

void TForm1::ModelShown() {
    NewLevelWindow();
}

} // namespace korvald
