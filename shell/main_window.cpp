/*
 * Runs the main window's lifetime and its rules for enabling controls. The constructor loads the
 * settings into the store, builds the controls and passes MDI activation on to the level window's
 * FormActivate. Enable switches controls by object name but can only switch on those that Bind
 * marked. Closing offers to save, writes the settings and closes the level windows; the destructor
 * also clears the store.
 */
#include "shell/main_window.h"

#include "generator/checku.h"
#include "model/cp1251.h"
#include "model/settings.h"
#include "modelfile/fileops.h"
#include "shell/about.h"
#include "shell/helpwindow.h"
#include "shell/optionsu.h"
#include "shell/qt_question_port.h"
#include "shell/status_bar.h"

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
namespace {

// Marks a control whose command is built, so that the enabling rules may switch it on.
constexpr const char* BoundProperty = "korvaldBound";

} // namespace

TForm1::TForm1(TModelStore& store, TQuestionPort& port, const std::string& startDir,
               QWidget* parent)
    : QMainWindow(parent), FileOps(new TFileOps(port, this)),
      Optionsf(new TOptionsf(store, port, this)),
      Checkf(new Tcheckf(
          [this] {
              // The check window's refresh keeps the report in LastCheck and stores its dialog
              // value before handing back its lines.
              LastCheck = CheckGraph(Store);
              Store.DialogValue = LastCheck.DialogValue();
              return LastCheck.Lines;
          },
          this)),
      MdiArea(new QMdiArea), PopupMenu1(new QMenu(this)), Store(store), Port(port) {
    // This runs before the controls are built, because ShowPaletteCaptions reads the store's
    // palette choices while the tool column is built.
    SetUpStore(Store, startDir);

    setWindowTitle(QStringLiteral("Конструктор Korvald"));
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(19);
    setFont(times);
    resize(630, 495);

    BuildMenus();
    BuildPopupMenu();
    auto* central = new QWidget;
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

    // Only subwindows that hold a Tpaintf are told of activation; a null window means that none is
    // active.
    connect(MdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
        if (auto* level = window ? qobject_cast<Tpaintf*>(window->widget()) : nullptr)
            level->FormActivate();
    });
    connect(Optionsf, &TOptionsf::DisplaySettingsChanged, this,
            [this] { DisplaySettingsChanged(); });

    // Everything specific to a level starts disabled until a level window is activated.
    SetLevelCommands(false);
    ComboBox1->setCurrentIndex(0);
    for (const char* name : {"node_m", "lev_m", "prop_b", "copy_b", "paste_b", "uplevel_t"})
        Enable(name, false);
    // There is no subwindow yet, so this returns without showing anything.
    ShowStatus(0, 0);
}

TForm1::~TForm1() {
    // The level windows go first, while everything they report to is still whole.
    MdiArea->disconnect(this);
    CloseLevelWindows();
    ClearStore(Store);
}

void TForm1::OpenStartupModel(const std::string& path) {
    Newfile1Click();
    LoadModelFile(path);
    ShowCaption();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // If the user declines or cancels the save, the window stays open.
    if (!OfferToSave()) {
        event->ignore();
        return;
    }
    // A failure to write the settings is reported but does not stop the close.
    const std::string error = WriteSettings(Store, Store.StartDir);
    if (!error.empty())
        Port.ShowError(Utf8ToCp1251(error));
    CloseLevelWindows();
    event->accept();
}

void TForm1::Bind(QAction* action, const std::function<void()>& handler) {
    connect(action, &QAction::triggered, this, handler);
    action->setProperty(BoundProperty, true);
    action->setEnabled(true);
}

void TForm1::Bind(QAbstractButton* button, const std::function<void()>& handler) {
    connect(button, &QAbstractButton::clicked, this, handler);
    button->setProperty(BoundProperty, true);
    button->setEnabled(true);
}

// Unknown names are ignored. A menu is greyed through its title action whether or not it was
// bound. Any other control is switched on only if Bind marked it; e.g. Enable("Par_m", true)
// leaves the unbound Par_m disabled.
void TForm1::Enable(const char* name, bool on) {
    QObject* control = findChild<QObject*>(QLatin1String(name));
    if (!control)
        return;
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->menuAction()->setEnabled(on);
        return;
    }
    on = on && control->property(BoundProperty).toBool();
    if (auto* action = qobject_cast<QAction*>(control))
        action->setEnabled(on);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setEnabled(on);
}

void TForm1::SetLevelCommands(bool on) {
    for (const char* name : {"Levelp", "uplevel_t", "UpLevel_m", "Par_m"})
        Enable(name, on);
}

void TForm1::LevelActivated(const Tpaintf&) {
    Enable("lev_m", true);
    Enable("node_m", true);
    // The level commands apply only from FirstSublevel upward, not to the top plane.
    SetLevelCommands(Store.CurLevel >= FirstSublevel);
    Enable("prop_b", false);
    Enable("copy_b", false);
}

void TForm1::PopupLevelMenu(const QPoint& globalPos) {
    PopupMenu1->popup(globalPos);
}

void TForm1::ShowStatus(int x, int y) {
    if (!MdiArea->currentSubWindow())
        return;
    PanelInf->Show(StatusTexts(Store, Edit.HoverNode, x, y));
}

void TForm1::FormResize() {
    PanelInf->Layout();
}

void TForm1::ShowCaption() {
    setWindowTitle(QStringLiteral("Конструктор Korvald: ") + ToQt(Store.ModelName));
}

void TForm1::PaletteStripClick(int figure) {
    std::uint8_t& choice = Store.PaletteChoice[static_cast<std::size_t>(figure)];
    const int variants = GroupVariantCount(figure);
    // With two variants the choice toggles between 0 and 1; with three it cycles 0, 1, 2, 0. A
    // choice above 2 with three variants, or any other variant count, leaves the choice unchanged.
    if (variants == 2)
        choice = choice == 1 ? 0 : 1;
    else if (variants == 3 && choice <= 2)
        choice = static_cast<std::uint8_t>((choice + 1) % 3);
    ShowPaletteCaptions();
}

void TForm1::ShowPaletteCaptions() {
    for (std::size_t figure = 0; figure < Strips.size(); ++figure) {
        if (!Strips[figure])
            continue;
        const int group = static_cast<int>(figure);
        // A strip whose choice maps to no kind keeps its current text.
        if (const auto kind = PaletteKind(group, Store.PaletteChoice[figure]))
            Strips[figure]->setText(QString::fromUtf8(KindCaption(*kind)));
    }
}

void TForm1::DisplaySettingsChanged() {
    // The toolbar is hidden only when the setting is FlagOff.
    PanelTB->setVisible(Store.ShowToolbar != FlagOff);
    FindNewXY();
    RepaintLevels();
}

void TForm1::Help1Click() {
    if (!HelpWindow)
        HelpWindow = new THelpWindow(this);
    HelpWindow->ShowHelp(Store.StartDir, Port);
}

void TForm1::AboutClick() {
    ShowAbout(this);
}

} // namespace korvald
