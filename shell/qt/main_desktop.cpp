// The main window's life on the desktop: its size and place between runs, the model's own file
// and the recent models, and model files dropped on it.
#include "shell/qt/main_window.h"

#include "base/qt/screen_fit.h"
#include "modelfile/kgf_format.h"
#include "shell/qt/problems_dock.h"
#include "shell/qt/status_bar.h"
#include "shell/recent_files.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace korvald {
namespace {

const QString GeometryKey = QStringLiteral("MainWindow/Geometry");
// The docked windows' places and whether each is shown.
const QString StateKey = QStringLiteral("MainWindow/State");
const QString RecentKey = QStringLiteral("RecentFiles");
constexpr const char* RecentEntryProperty = "korvaldRecentEntry";

// The width the menu bar needs to show every menu, measured the way it lays its items out.
int MenuBarWidth(const QMenuBar* bar) {
    const QStyle* style = bar->style();
    int width = 2 * (style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
                     style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar));
    for (QAction* action : bar->actions()) {
        QStyleOptionMenuItem option;
        option.initFrom(bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = action->text();
        const QSize text = bar->fontMetrics().size(Qt::TextShowMnemonic, action->text());
        width += style->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar).width() +
                 style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
    }
    return width;
}

// A model file by its name or, under any name, by its first line.
bool IsModelFile(const QString& path) {
    if (path.endsWith(QStringLiteral(".kgf"), Qt::CaseInsensitive))
        return true;
    QFile file(path);
    const auto size = static_cast<qint64>(kgf::ModelFileStart.size());
    return file.open(QIODevice::ReadOnly) &&
           file.read(size) == QByteArray(kgf::ModelFileStart.data(), size);
}

// The first local model file among the dragged ones.
QString DroppedModel(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && IsModelFile(url.toLocalFile()))
            return url.toLocalFile();
    return {};
}

QString MenuText(const QString& text) {
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// The window's classic 630 x 495, grown to what the menu bar in the platform's font, the toolbar
// and the tool column need.
QSize TForm1::InitialSize() const {
    const auto* column = findChild<QWidget*>(QStringLiteral("Panel_Tools"));
    const int width = std::max({630, MenuBarWidth(menuBar()), PanelTB->childrenRect().right() + 1});
    const int height = menuBar()->sizeHint().height() + PanelTB->minimumHeight() +
                       column->childrenRect().bottom() + 1 + PanelInf->minimumHeight();
    return {width, std::max(495, height)};
}

// A place remembered on a larger screen, like the size the controls ask for on a small one,
// would leave the status panels beyond the screen's edge.
void TForm1::RestorePlace() {
    if (!restoreGeometry(Config.Value(GeometryKey).toByteArray()))
        resize(InitialSize());
    restoreState(Config.Value(StateKey).toByteArray());
    Problems->Show(!Problems->isHidden());
    FitOnScreen(this);
}

// The window's frame is known once the window is up.
void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FitOnScreen(this);
}

void TForm1::KeepPlace() {
    Config.SetValue(GeometryKey, saveGeometry());
    Config.SetValue(StateKey, saveState());
}

QStringList TForm1::RecentFiles() const {
    return Config.Value(RecentKey).toStringList();
}

void TForm1::FileUsed(const std::string& path) {
    std::vector<std::string> recent;
    for (const QString& file : RecentFiles())
        recent.push_back(file.toStdString());
    QStringList list;
    for (const std::string& file : AddRecentFile(std::move(recent), path))
        list << QString::fromStdString(file);
    Config.SetValue(RecentKey, list);
    UpdateRecentMenu();
}

// The recent models stand in "Файл " before its last item, numbered for the keyboard.
void TForm1::UpdateRecentMenu() {
    for (QAction* action : FileMenu->actions())
        if (action->property(RecentEntryProperty).toBool())
            delete action;
    const QStringList files = RecentFiles();
    QList<QAction*> entries;
    for (qsizetype i = 0; i < files.size(); ++i) {
        auto* entry = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(MenuText(QDir::toNativeSeparators(files[i]))),
            FileMenu);
        entry->setProperty(RecentEntryProperty, true);
        connect(entry, &QAction::triggered, this,
                [this, file = files[i]] { ModelCommands.OpenFile(file.toStdString()); });
        entries << entry;
    }
    if (!entries.isEmpty()) {
        auto* separator = new QAction(FileMenu);
        separator->setSeparator(true);
        separator->setProperty(RecentEntryProperty, true);
        entries << separator;
    }
    FileMenu->insertActions(RecentPlace, entries);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedModel(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (!DroppedModel(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString file = DroppedModel(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    ModelCommands.OpenFile(file.toStdString());
}

} // namespace korvald
