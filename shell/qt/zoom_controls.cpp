// The main window's side of the zoom: the dock "Обзор" following the active level window, the
// zoom in percent beside the coordinates, and the level windows' views for the zoom commands and
// the jumps to nodes.
#include "editor/zoom.h"
#include "shell/qt/main_window.h"
#include "shell/qt/overview_window.h"
#include "shell/qt/status_bar.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>

namespace korvald {

void TForm1::BuildZoomControls() {
    OverviewDock = new QDockWidget(QStringLiteral("Обзор"), this);
    OverviewDock->setObjectName(QStringLiteral("OverviewDock"));
    Overview = new TOverview(Signals, OverviewDock);
    OverviewDock->setWidget(Overview);
    addDockWidget(Qt::RightDockWidgetArea, OverviewDock);
    OverviewDock->hide();
    // A list or the variables window in front leaves the overview on the level last shown.
    connect(MdiArea, &QMdiArea::subWindowActivated, this, [this] {
        if (Tpaintf* level = ActiveLevelWindow())
            Overview->Follow(level);
    });

    QLabel* coordinates = PanelInf->Panels[3];
    ZoomLabel = new QLabel(coordinates);
    ZoomLabel->setObjectName(QStringLiteral("PanelZoom"));
    auto* row = new QHBoxLayout(coordinates);
    row->setContentsMargins(0, 0, 4, 0);
    row->addStretch();
    row->addWidget(ZoomLabel);
    connect(&Signals, &TDocumentSignals::Changed, this, [this](const TChange& change) {
        if (change.Settings)
            ShowZoom();
    });
    ShowZoom();
}

void TForm1::ShowZoom() {
    ZoomLabel->setText(QString::fromStdString(ZoomPercent(Doc.Settings().Scale)));
}

void TForm1::ToggleOverview() {
    OverviewDock->setVisible(!OverviewDock->isVisible());
    if (Tpaintf* level = ActiveLevelWindow())
        Overview->Follow(level);
}

std::vector<int> TForm1::ShownLevels() const {
    std::vector<int> levels;
    for (const Tpaintf* window : LevelWindows())
        levels.push_back(window->View.ViewLevel);
    return levels;
}

std::optional<TRect> TForm1::LevelViewport(int level) const {
    const Tpaintf* window = LevelWindow(level);
    return window ? std::optional<TRect>(window->Viewport()) : std::nullopt;
}

void TForm1::ScrollLevel(int level, TPoint origin) {
    if (Tpaintf* window = LevelWindow(level))
        window->ScrollToOrigin(origin);
}

} // namespace korvald
