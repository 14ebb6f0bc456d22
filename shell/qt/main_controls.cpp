// The main window's controls: the menus, the toolbar, the palette and the model panel built from
// the table of commands, and what each command does.
#include "dialogs/accounts.h"
#include "editor/node_group.h"
#include "shell/about_dialog.h"
#include "shell/group_clipboard.h"
#include "shell/level_clearing.h"
#include "shell/level_commands.h"
#include "shell/level_export.h"
#include "shell/node_clipboard.h"
#include "shell/options_dialog.h"
#include "shell/qt/fragment_clipboard.h"
#include "shell/qt/frame_window.h"
#include "shell/qt/level_print.h"
#include "shell/qt/main_window.h"
#include "shell/qt/palette.h"
#include "shell/qt/problems_dock.h"
#include "shell/report_command.h"
#include "shell/zoom_commands.h"

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QUrl>
#include <QWheelEvent>

namespace korvald {
namespace {

// "Корень:" shows a plane when the user picks one; a wheel turned over it picks nothing.
class TLevelChoice : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // An ignored wheel event goes on to the parent widget, so the chosen level changes only when
    // the user picks one and activated fires.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// Turns an enumerator such as TMenu::Window into an index into the array BuildMenus returns.
constexpr std::size_t Index(auto value) {
    return static_cast<std::size_t>(value);
}

// A dialog made for one showing.
template <typename TLogic, typename... TArgs> void Show(TQuestionPort& port, TArgs&&... args) {
    // The dialog lives only for this call and is destroyed when ShowDialog returns, so the port
    // must be done with it by then.
    TLogic dialog(std::forward<TArgs>(args)...);
    port.ShowDialog(dialog);
}

// The report the user chose to open, in the browser the desktop names.
void OpenReport(const std::optional<std::string>& path, TQuestionPort& port) {
    // With no path nothing happens; an error is shown only when a written report cannot be opened.
    if (path && !QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(*path))))
        port.ShowError(ReportOpenFailure(*path));
}

} // namespace

// A fragment goes where the mouse is when it is over the active level window.
void TForm1::PasteFromClipboard() {
    // Without an active level window the position is nullopt and PasteSelection places the
    // fragment itself; it always goes into the entered level.
    const Tpaintf* level = ActiveLevelWindow();
    PasteSelection(Doc, Questions, Editor.State.EnteredLevel, ClipboardFragment(),
                   level ? level->MouseOnLevel() : std::nullopt);
}

void TForm1::BindCommands() {
    // Each command gets its handler through CommandControls.Bind; Search and SearchButton share
    // searchClick.
    const std::pair<TCommand, std::function<void()>> handlers[] = {
        {TCommand::NewFile, [this] { ModelCommands.New(); }},
        {TCommand::OpenFile, [this] { ModelCommands.Open(); }},
        {TCommand::Save, [this] { ModelCommands.Save(); }},
        {TCommand::SaveAs, [this] { ModelCommands.SaveAs(); }},
        {TCommand::Exit, [this] { close(); }},
        {TCommand::Undo, [this] { Doc.Undo(); }},
        {TCommand::Redo, [this] { Doc.Redo(); }},
        {TCommand::Search, [this] { searchClick(); }},
        {TCommand::CopyNode, [this] { PutFragment(CopySelection(Doc)); }},
        {TCommand::PasteNode,
         [this] { PlaceIntoView(Doc, *this, [this] { PasteFromClipboard(); }); }},
        {TCommand::UpLevel, [this] { GoUpLevel(Doc, *this); }},
        {TCommand::LevelParams, [this] { EditLevelParams(Doc, Questions); }},
        {TCommand::Hierarchy, [this] { ShowLevelTree(Doc, *this); }},
        {TCommand::Straighten, [this] { StraightenLevel(Doc); }},
        {TCommand::ClearLevel, [this] { ClearLevel(Doc, Questions); }},
        {TCommand::SaveImage, [this] { save_imageClick(); }},
        {TCommand::ModBeg, [this] { ModBegClick(); }},
        {TCommand::ModEnd, [this] { ModEndClick(); }},
        {TCommand::Variables, [this] { ValuesClick(); }},
        {TCommand::Accounts, [this] { Show<TAccountsDialog>(Questions, Doc.Model()); }},
        {TCommand::DisplayOptions, [this] { Show<TOptionsDialog>(Questions, Doc, Questions); }},
        {TCommand::Generate, [this] { ModelCommands.Generate(); }},
        {TCommand::Check, [this] { ModelCommands.Check(); }},
        {TCommand::TileVertical, [this] { TileWindows(MdiArea, Qt::Horizontal); }},
        {TCommand::TileHorizontal, [this] { TileWindows(MdiArea, Qt::Vertical); }},
        {TCommand::Cascade, [this] { CascadeWindows(MdiArea, NewWindowSize); }},
        {TCommand::ArrangeIcons, [this] { ArrangeIcons(MdiArea); }},
        {TCommand::Help, [this] { Help1Click(); }},
        {TCommand::About, [this] { Show<TAboutDialog>(Questions); }},
        {TCommand::ElasticArrows, [this] { ToggleElasticLinks(Doc); }},
        {TCommand::ShowNames, [this] { ToggleShowNames(Doc); }},
        {TCommand::Properties, [this] { Prop_serve(Doc.Session().SelNode); }},
        {TCommand::SearchButton, [this] { searchClick(); }},
        {TCommand::ListParams, [this] { ListNodeProperties(Doc, Questions); }},
        {TCommand::ListGoThere, [this] { GoToListNode(Doc, *this); }},
        {TCommand::ListCopy, [this] { CopyListNode(Doc); }},
        {TCommand::ZoomIn, [this] { ZoomIn(Doc, *this); }},
        {TCommand::ZoomOut, [this] { ZoomOut(Doc, *this); }},
        {TCommand::ZoomNormal, [this] { ZoomNormal(Doc, *this); }},
        {TCommand::FitLevel, [this] { FitLevel(Doc, *this); }},
        {TCommand::FitSelection,
         [this] {
             // Fits the view to the nodes selected on the current level only.
             FitInView(Doc, *this,
                       SelectedNodes(Doc.Session(), Doc.Model(), Doc.Session().CurLevel));
         }},
        {TCommand::Overview, [this] { ToggleOverview(); }},
        {TCommand::Problems, [this] { Problems->Show(!Doc.Session().ProblemsShown); }},
        {TCommand::NextProblem, [this] { Problems->OpenNext(1); }},
        {TCommand::PreviousProblem, [this] { Problems->OpenNext(-1); }},
        {TCommand::Print, [this] { PrintLevel(Doc, Questions); }},
        {TCommand::ExportSvg, [this] { ExportLevelSvg(Doc, Questions); }},
        {TCommand::ExportPdf, [this] { ExportLevelPdf(Doc, Questions); }},
        {TCommand::Report,
         [this] {
             // OpenReport opens the report only when WriteModelReport returns a path.
             OpenReport(WriteModelReport(Doc, Questions, ModelCommands.OwnFile()), Questions);
         }},
        {TCommand::SelectAll, [this] { SelectAll(Doc); }},
        {TCommand::DeleteSelection, [this] { DeleteSelection(Doc, Questions); }},
        {TCommand::CutSelection, [this] { PutFragment(CutSelection(Doc, Questions)); }},
    };
    for (const auto& [command, handler] : handlers)
        CommandControls.Bind(command, handler);
    // Keeps the paste state in step with every change of the system clipboard.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TForm1::LookAtClipboard);
    // Covers a fragment that was already on the clipboard when the window was built, for which no
    // dataChanged comes.
    LookAtClipboard();
}

// Paste is on while another program's fragment waits on the system clipboard: also one put there
// before the start, or while the window was in the background, of which not every platform
// tells a window that has no focus.
void TForm1::LookAtClipboard() {
    ClipboardSeen(Doc, ClipboardFragment());
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // ActivationChange also arrives when the window loses activation; isActiveWindow lets only
    // gaining it trigger the check.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        LookAtClipboard();
}

void TForm1::BuildMenus() {
    const TCommandControls::TMenus menus = CommandControls.BuildMenus(this);
    FileMenu = menus[Index(TMenu::File)];
    // The Exit action marks the place in the File menu; UpdateRecentMenu inserts the recent
    // entries before it.
    RecentPlace = qobject_cast<QAction*>(CommandControls.Control(TCommand::Exit));
    WindowMenu = menus[Index(TMenu::Window)];
    // The window list is rebuilt below this separator each time the menu is about to open, so it
    // shows the windows open at that moment.
    WindowMenu->addSeparator();
    connect(WindowMenu, &QMenu::aboutToShow, this, [this] { ListWindows(WindowMenu, MdiArea); });
    // PopupMenu1 is the menu that level windows open through PopupRequested; PopupMenu2 belongs to
    // the list.
    PopupMenu1 = menus[Index(TMenu::LevelPopup)];
    PopupMenu2 = menus[Index(TMenu::ListPopup)];
}

QWidget* TForm1::BuildToolbar() {
    PanelTB = new QWidget;
    PanelTB->setObjectName(QStringLiteral("PanelTB"));
    // The height of 31 matches the fixed positions of the label and the combo box below, which sit
    // inside it.
    PanelTB->setFixedHeight(31);
    CommandControls.BuildToolButtons(PanelTB);

    auto* label = new QLabel(QStringLiteral("Корень:"), PanelTB);
    label->setGeometry(469, 4, 64, 23);
    auto* levels = new TLevelChoice(PanelTB);
    levels->setObjectName(QStringLiteral("ComboBox1"));
    // Items "1" to "9" sit at indexes 0 to 8, so the connection below adds one: picking "3" (index
    // 2) calls CreateChild(3).
    for (int k = 1; k <= 9; ++k)
        levels->addItem(QString::number(k));
    levels->setGeometry(534, 2, 60, 27);
    // Calling setCurrentIndex does not fire activated, so this opens no window.
    levels->setCurrentIndex(0);
    connect(levels, &QComboBox::activated, this, [this](int index) { CreateChild(index + 1); });
    // Registers the combo box under TCommand::RootLevel, so the command controls can update it
    // along with the other controls.
    CommandControls.Add(TCommand::RootLevel, levels);
    return PanelTB;
}

QWidget* TForm1::BuildToolColumn() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("Panel_Tools"));
    column->setFixedWidth(TPalette::Width);
    // The palette is a child of the column and is kept alive by it; nothing else holds a pointer
    // to it.
    new TPalette(Signals, Editor, column);

    auto* model = new QFrame(column);
    model->setObjectName(QStringLiteral("PanelM"));
    // The model panel starts right under the palette; its height is 4 × 31 + 8 = 132 pixels.
    model->setGeometry(0, TPalette::Height, TPalette::Width, 4 * 31 + 8);
    CommandControls.BuildPanelButtons(model);
    return column;
}

} // namespace korvald
