#pragma once

#include <bitset>
#include <cstddef>

namespace korvald {

class TDocument;

// Every command of the main window's menus, buttons and popup menus; a menu that is switched
// on and off as a whole is a command too.
enum class TCommand : std::size_t {
    NewFile,
    OpenFile,
    Save,
    SaveAs,
    Print,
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
    Count
};

using TCommandSet = std::bitset<static_cast<std::size_t>(TCommand::Count)>;

// What the state of the document, its session and its history allows.
TCommandSet EnabledCommands(const TDocument& document);

inline bool Has(const TCommandSet& set, TCommand command) {
    return set.test(static_cast<std::size_t>(command));
}

} // namespace korvald
