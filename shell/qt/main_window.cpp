#include "shell/qt/main_window.h"

#include "base/qt/qt_text.h"
#include "editor/figures.h"
#include "shell/qt/button_pictures.h"
#include "shell/qt/problems_dock.h"
#include "shell/qt/status_bar.h"
#include "shell/status.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace korvald {

// Builds the main window from its parts: the command table is bound first, then the menus, the
// toolbar, the tool column, the level area, the status panels and the problems dock are made from
// it and laid out. Document changes reach Changed, which passes them to autosave, the caption, the
// toolbar, the status panels and the command states. Closing asks ModelCommands whether the model
// may go, then saves the settings and the window's place before the level windows are deleted.
TForm1::TForm1(TDocument& document, TQuestionPort& port, QWidget* parent)
    : QMainWindow(parent), Editor(document, *this), ModelCommands(document, port, *this),
      MdiArea(new QMdiArea), Doc(document), Questions(port), Signals(document),
      Config(document.Settings().ConfigDir) {
    setWindowTitle(QStringLiteral("Конструктор Korvald"));
    setWindowIcon(FigurePicture(FigDoubleSquare, QSize(64, 64)));
    setAcceptDrops(true);

    BindCommands();
    BuildMenus();
    // The controls' font; the menus keep the platform's.
    auto* central = new QWidget;
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(19);
    central->setFont(times);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The toolbar, the tool column and the area are built after the menus, and PanelTB exists only
    // from here on.
    rows->addWidget(BuildToolbar());
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(BuildToolColumn());
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    middle->addWidget(MdiArea, 1);
    rows->addLayout(middle, 1);
    PanelInf = new TStatusPanels;
    rows->addWidget(PanelInf);
    setCentralWidget(central);
    BuildZoomControls();
    Problems = new TProblemsDock(Signals, this);
    addDockWidget(Qt::BottomDockWidgetArea, Problems);
    // Hidden by default; RestorePlace below brings back whether the dock was shown.
    Problems->hide();
    connect(Problems, &TProblemsDock::NodeRequested, this,
            [this](int node) { ShowFoundNode(Doc, *this, node); });

    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TForm1::SubWindowActivated);
    connect(&Signals, &TDocumentSignals::Changed, this, &TForm1::Changed);
    // Runs after Changed is connected and the toolbar, panels and commands exist, since it may
    // call Doc.ChangeSettings.
    ReadAutosaveInterval();
    PanelTB->setVisible(Doc.Settings().ShowToolbar != FlagOff);
    CommandControls.Update();
    UpdateRecentMenu();
    // Comes last because InitialSize measures the menu bar, the toolbar, the tool column and the
    // status panels.
    RestorePlace();
}

TForm1::~TForm1() {
    // The level windows go first, while everything they report to is still whole.
    MdiArea->disconnect(this);
    CloseLevelWindows();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!ModelCommands.MayClose()) {
        // An ignored close event keeps the window open with the model unchanged.
        event->ignore();
        return;
    }
    // A failed settings write is only reported; the window still closes.
    if (const std::string error = WriteSettings(Doc.Settings()); !error.empty())
        Questions.ShowError(error);
    KeepPlace();
    CloseLevelWindows();
    event->accept();
}

// Every view follows the document: the caption its name, the status panels and the commands
// everything, the toolbar the settings.
void TForm1::Changed(const TChange& change) {
    AutosaveFollows(change);
    if (change.ModelWide)
        ShowCaption();
    if (change.Settings)
        PanelTB->setVisible(Doc.Settings().ShowToolbar != FlagOff);
    // Reuses the last mouse position so that the panels are brought up to date without waiting for
    // the mouse to move.
    ShowStatus(LastStatus.x(), LastStatus.y());
    CommandControls.Update();
}

void TForm1::ShowStatus(int x, int y) {
    LastStatus = {x, y};
    // The position is stored even here, and the panels keep their old texts while no level window
    // is open.
    if (!MdiArea->currentSubWindow())
        return;
    PanelInf->Show(StatusTexts(Doc.Model(), Doc.Session(), Editor.State.HoverNode, x, y));
}

void TForm1::ShowCaption() {
    setWindowTitle(QStringLiteral("Конструктор Korvald: ") + ToQt(Doc.Model().ModelName));
}

} // namespace korvald
