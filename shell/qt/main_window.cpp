#include "shell/qt/main_window.h"

#include "base/cp1251.h"
#include "base/qt/qt_text.h"
#include "editor/figures.h"
#include "shell/about_dialog.h"
#include "shell/qt/button_pictures.h"
#include "shell/qt/helpwindow.h"
#include "shell/qt/status_bar.h"
#include "shell/status.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>

namespace korvald {

TForm1::TForm1(TDocument& document, TQuestionPort& port, QWidget* parent)
    : QMainWindow(parent), Editor(document, *this), ModelCommands(document, port, *this),
      MdiArea(new QMdiArea), PopupMenu1(new QMenu(this)), PopupMenu2(new QMenu(this)),
      Doc(document), Questions(port), Signals(document), Config(document.Settings().ConfigDir) {
    setWindowTitle(QStringLiteral("Конструктор Korvald"));
    setWindowIcon(FigurePicture(FigDoubleSquare, QSize(64, 64)));
    setAcceptDrops(true);

    BuildMenus();
    BuildPopupMenu();
    BuildListMenu();
    BindDialogCommands();
    BindLevelCommands();
    // The controls' font; the menus keep the platform's.
    auto* central = new QWidget;
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(19);
    central->setFont(times);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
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

    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TForm1::SubWindowActivated);
    connect(&Signals, &TDocumentSignals::Changed, this, &TForm1::Changed);
    ComboBox1->setCurrentIndex(0);
    PanelTB->setVisible(Doc.Settings().ShowToolbar != FlagOff);
    UpdateCommands();
    UpdateRecentMenu();
    RestorePlace();
}

TForm1::~TForm1() {
    // The level windows go first, while everything they report to is still whole.
    MdiArea->disconnect(this);
    CloseLevelWindows();
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!ModelCommands.MayClose()) {
        event->ignore();
        return;
    }
    if (const std::string error = WriteSettings(Doc.Settings()); !error.empty())
        Questions.ShowError(Utf8ToCp1251(error));
    KeepPlace();
    CloseLevelWindows();
    event->accept();
}

// Every view follows the document: the caption its name, the status panels and the commands
// everything, the palette its choices, the toolbar the settings.
void TForm1::Changed(const TChange& change) {
    if (change.ModelWide)
        ShowCaption();
    if (change.Session)
        ShowPaletteCaptions();
    if (change.Settings)
        PanelTB->setVisible(Doc.Settings().ShowToolbar != FlagOff);
    ShowStatus(LastStatus.x(), LastStatus.y());
    UpdateCommands();
}

void TForm1::ShowStatus(int x, int y) {
    LastStatus = {x, y};
    if (!MdiArea->currentSubWindow())
        return;
    PanelInf->Show(StatusTexts(Doc.Model(), Doc.Session(), Editor.State.HoverNode, x, y));
}

void TForm1::ShowCaption() {
    setWindowTitle(QStringLiteral("Конструктор Korvald: ") + ToQt(Doc.Model().ModelName));
}

void TForm1::PaletteStripClick(int figure) {
    Doc.ChangeSession([figure](TSession& session) { StepPaletteChoice(session, figure); });
}

void TForm1::ShowPaletteCaptions() {
    for (std::size_t figure = 0; figure < Strips.size(); ++figure) {
        if (!Strips[figure])
            continue;
        const int group = static_cast<int>(figure);
        if (const auto kind = PaletteKind(group, Doc.Session().PaletteChoice[figure]))
            Strips[figure]->setText(QString::fromUtf8(KindCaption(*kind)));
    }
}

void TForm1::Help1Click() {
    if (!HelpWindow)
        HelpWindow = new THelpWindow(this);
    HelpWindow->ShowHelp(HelpFile(Doc.Settings()), Questions);
}

void TForm1::AboutClick() {
    TAboutDialog about;
    Questions.ShowDialog(about);
}

} // namespace korvald
