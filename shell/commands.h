#pragma once

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvald {

class TDocument;

// Every command of the main window's menus, buttons and popup menus; a menu that is switched
// on and off as a whole is a command too. The items of a menu follow each other in this order.
enum class TCommand : std::size_t {
    NewFile,
    OpenFile,
    Save,
    SaveAs,
    Print,
    ExportSvg,
    ExportPdf,
    // The report of the whole model, a page for the browser.
    Report,
    Exit,
    Undo,
    Redo,
    NodeMenu,
    Search,
    CopyNode,
    PasteNode,
    LevelMenu,
    UpLevel,
    LevelParams,
    Hierarchy,
    Straighten,
    ClearLevel,
    SaveImage,
    ModBeg,
    ModEnd,
    Variables,
    Accounts,
    DisplayOptions,
    Generate,
    Check,
    // The problem list: shown or hidden, and its next and previous line opened.
    Problems,
    NextProblem,
    PreviousProblem,
    TileVertical,
    TileHorizontal,
    Cascade,
    ArrangeIcons,
    Help,
    About,
    RootLevel,
    ElasticArrows,
    ShowNames,
    Properties,
    // The toolbar's search button, which opens another search window whatever is open.
    SearchButton,
    // The list popup menu of the search results and the level tree, on the node picked there.
    ListParams,
    ListGoThere,
    ListCopy,
    // The zoom menu in "Настройки", and the overview in "Окно".
    ZoomIn,
    ZoomOut,
    ZoomNormal,
    FitLevel,
    FitSelection,
    Overview,
    // The nodes of the active level: select all of them, delete the selected ones.
    SelectAll,
    DeleteSelection,
    // Copies the selected nodes and deletes them.
    CutSelection,
    Count
};

inline constexpr std::size_t CommandCount = static_cast<std::size_t>(TCommand::Count);

// The menus of the menu bar, left to right, then the popup menus of the level windows and of
// the lists of nodes.
enum class TMenu : std::size_t {
    None,
    File,
    Edit,
    Node,
    Level,
    Model,
    Options,
    Run,
    Window,
    Help,
    LevelPopup,
    ListPopup,
    Zoom,
    Count
};

// The pictures of the toolbar's buttons.
enum class TToolPicture {
    None,
    New,
    Open,
    Save,
    Search,
    Properties,
    Copy,
    Paste,
    Up,
    Tree,
    Analyse,
    Generate,
    Settings,
    Help,
};

// Captions and hints are UTF-8; "&" marks the access letter of a caption and "&&" stands for
// "&" itself.
struct TMenuInfo {
    const char* Name;
    const char* Caption; // none for a popup menu
    // The command that switches the whole menu on and off.
    std::optional<TCommand> Switch = std::nullopt;
    // The menu that holds this one as its last item; none for a menu of the menu bar.
    std::optional<TMenu> Within = std::nullopt;
};

// The controls of a command: its menu item, its toolbar button, its button in the model panel.
// A control without a name does not exist.
struct TCommandInfo {
    TCommand Command;
    TMenu Menu = TMenu::None;
    bool Separated = false; // a separator stands above the item
    const char* Name = nullptr;
    const char* Caption = nullptr;
    // Key sequences in portable text, separated by "; ".
    const char* Keys = nullptr;
    bool Checkable = false;
    const char* ButtonName = nullptr;
    const char* Hint = nullptr;
    TToolPicture Picture = TToolPicture::None;
    int ButtonX = 0;
    const char* PanelName = nullptr;
    const char* PanelCaption = nullptr;
    int PanelY = 0;
};

const TCommandInfo& CommandInfo(TCommand command);
const TMenuInfo& MenuInfo(TMenu menu);

// The commands with a toolbar button, left to right; those with a button in the model panel,
// top to bottom.
std::vector<TCommand> ToolbarCommands();
std::vector<TCommand> PanelCommands();

using TCommandSet = std::bitset<CommandCount>;

// What the state of the document, its session and its history allows.
TCommandSet EnabledCommands(const TDocument& document);

// The switches that are on.
TCommandSet CheckedCommands(const TDocument& document);

// The caption of a command's menu item as it reads now: undo and redo name their step.
std::string CommandCaption(const TDocument& document, TCommand command);

inline bool Has(const TCommandSet& set, TCommand command) {
    return set.test(static_cast<std::size_t>(command));
}

} // namespace korvald
