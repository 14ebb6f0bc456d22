// The main window's side of the level windows: at most one window a level, found or created,
// moving between levels, resizing after a scale change and arranging the windows.
#include "shell/qt/main_window.h"

#include "editor/level_nav.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>

namespace korvald {
namespace {

constexpr const char* WindowEntryProperty = "korvaldWindowEntry";

} // namespace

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

Tpaintf* TForm1::NewLevelWindow() {
    auto* level = new Tpaintf(Signals, Editor);
    connect(level, &Tpaintf::PopupRequested, this,
            [this](const QPoint& globalPos) { PopupMenu1->popup(globalPos); });
    QMdiSubWindow* window = MdiArea->addSubWindow(level);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setGeometry(QRect(NextPlace(), QSize(344, 251)));
    Newest = level;
    window->show();
    MdiArea->setActiveSubWindow(window);
    return level;
}

// Each new window stands a title bar's height below and right of the one before, as a frame of
// overlapping windows proposes, and starts again at the corner where it would leave the frame.
QPoint TForm1::NextPlace() const {
    constexpr int Step = 24;
    const QSize area = MdiArea->viewport()->size();
    const auto count = static_cast<int>(MdiArea->subWindowList().size()) - 1;
    const int fit = std::max(1, std::min(area.width() - 344, area.height() - 251) / Step + 1);
    const int offset = (count % fit) * Step;
    return {offset, offset};
}

void TForm1::ShowSubWindow(QMdiSubWindow* window) {
    if (window->isMinimized())
        window->showNormal();
    MdiArea->setActiveSubWindow(window);
}

void TForm1::CreateChild(int level) {
    if (QMdiSubWindow* window = SubWindowOf(level)) {
        ShowSubWindow(window);
        return;
    }
    Doc.ChangeSession([&](TSession& session) { SetCurrentLevel(Doc.Model(), session, level); });
    NewLevelWindow();
}

void TForm1::ChildBorn() {
    if (QMdiSubWindow* window = SubWindowOf(Doc.Session().CurLevel))
        ShowSubWindow(window);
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
        Doc.ChangeSession([](TSession& session) { session.Active = TActiveWindow::None; });
}

void TForm1::CloseLevelWindows() {
    const QList<QMdiSubWindow*> windows = MdiArea->subWindowList();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        delete *window;
}

void TForm1::UpLevelClick() {
    const int upper = UpperLevel(Doc.Model(), Doc.Session().CurLevel);
    if (upper != NoNode)
        CreateChild(upper);
}

void TForm1::ComboBox1Change(int index) {
    CreateChild(index + 1);
}

void TForm1::Tile(Qt::Orientation orientation) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : MdiArea->subWindowList())
        if (!window->isHidden() && !window->isMinimized())
            windows << window;
    const QSize area = MdiArea->viewport()->size();
    const auto count = static_cast<int>(windows.size());
    const bool sideBySide = orientation == Qt::Horizontal;
    const int extent = sideBySide ? area.width() : area.height();
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        const int from = i * extent / count;
        const int size = (i + 1) * extent / count - from;
        window->setGeometry(sideBySide ? QRect(from, 0, size, area.height())
                                       : QRect(0, from, area.width(), size));
    }
}

void TForm1::tilev_mClick() {
    Tile(Qt::Horizontal);
}

void TForm1::tileh_mClick() {
    Tile(Qt::Vertical);
}

void TForm1::cascade_mClick() {
    MdiArea->cascadeSubWindows();
}

void TForm1::arrange_icons_mClick() {
    const int bottom = MdiArea->viewport()->height();
    int left = 0;
    for (QMdiSubWindow* window : MdiArea->subWindowList()) {
        if (window->isHidden() || !window->isMinimized())
            continue;
        window->move(left, bottom - window->height());
        left += window->width();
    }
}

void TForm1::UpdateWindowMenu() {
    for (QAction* action : WindowMenu->actions())
        if (action->property(WindowEntryProperty).toBool())
            delete action;
    for (QMdiSubWindow* window : MdiArea->subWindowList()) {
        if (window->isHidden())
            continue;
        QAction* entry = WindowMenu->addAction(window->windowTitle());
        entry->setProperty(WindowEntryProperty, true);
        entry->setCheckable(true);
        entry->setChecked(window == MdiArea->currentSubWindow());
        connect(entry, &QAction::triggered, this, [this, target = QPointer(window)] {
            if (target)
                ShowSubWindow(target);
        });
    }
}

} // namespace korvald
