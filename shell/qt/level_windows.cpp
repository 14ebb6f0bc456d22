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
constexpr QSize NewWindowSize(344, 251);
constexpr int Step = 24; // a title bar's height

// Where the index-th of a cascade of windows of that size stands, starting again at the corner
// where it would leave the area.
QPoint CascadePlace(int index, QSize area, QSize size, int step) {
    const int fit = std::max(
        1, std::min(area.width() - size.width(), area.height() - size.height()) / step + 1);
    const int offset = (index % fit) * step;
    return {offset, offset};
}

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
    window->setGeometry(QRect(NextPlace(), NewWindowSize));
    Newest = level;
    window->show();
    MdiArea->setActiveSubWindow(window);
    return level;
}

// Each new window stands a title bar's height below and right of the one before, as a frame of
// overlapping windows proposes, and starts again at the corner where it would leave the frame.
QPoint TForm1::NextPlace() const {
    const auto count = static_cast<int>(MdiArea->subWindowList().size()) - 1;
    return CascadePlace(count, MdiArea->viewport()->size(), NewWindowSize, Step);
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
        Doc.ChangeSession([](TSession& session) { ActivateWindow(session, TActiveWindow::None); });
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

QList<QMdiSubWindow*> TForm1::OpenWindows(QMdiArea::WindowOrder order) const {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : MdiArea->subWindowList(order))
        if (!window->isHidden() && !window->isMinimized())
            windows << window;
    return windows;
}

// The minimised windows line the bottom of the frame; the others are arranged in what is left
// above them.
QSize TForm1::ArrangeArea() {
    arrange_icons_mClick();
    QSize area = MdiArea->viewport()->size();
    for (QMdiSubWindow* window : MdiArea->subWindowList())
        if (!window->isHidden() && window->isMinimized())
            area.setHeight(std::min(area.height(), window->y()));
    return area;
}

void TForm1::Tile(Qt::Orientation orientation) {
    const QSize area = ArrangeArea();
    const QList<QMdiSubWindow*> windows = OpenWindows(QMdiArea::CreationOrder);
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

// Back to front, each window a title bar lower and further right than the one behind it, so
// that no window covers the title bar of one behind it and the front one stays in front.
void TForm1::cascade_mClick() {
    const QSize area = ArrangeArea();
    const QList<QMdiSubWindow*> windows = OpenWindows(QMdiArea::StackingOrder);
    if (windows.isEmpty())
        return;
    const int step = std::max(Step, windows.front()->widget()->y());
    const auto count = static_cast<int>(windows.size());
    const QSize size(
        std::max(area.width() - (count - 1) * step, std::min(NewWindowSize.width(), area.width())),
        std::max(area.height() - (count - 1) * step,
                 std::min(NewWindowSize.height(), area.height())));
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        window->setGeometry(QRect(CascadePlace(i, area, size, step), size));
        window->raise();
    }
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
