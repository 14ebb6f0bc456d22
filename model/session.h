#pragma once

#include "model/store.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvald {

// The kind of child window of the main window that is active.
enum class TActiveWindow : std::uint8_t { None, Level, Variables, Tree, Search };

// What the user is doing with the model, which neither a model file nor the history keeps: the
// level being worked on, the selection, the node picked in a list and the palette's choices.
struct TSession {
    // The active level window's level, its owner and the owner's input and output.
    std::int32_t CurLevel = 1;
    std::int32_t CurParent = NoNode;
    std::int32_t CurSubInput = NoNode;
    std::int32_t CurSubOutput = NoNode;
    std::int32_t SelNode = NoNode;
    // The selected node is drawn highlighted (a click selects and highlights; a new node is
    // selected without the highlight).
    bool SelectionShown = false;
    // The nodes selected together on one level (a rubber band, Shift+click, "Выделить все"),
    // ascending. A click leaves the clicked node alone in it; a step that frees a slot drops it.
    std::vector<std::int32_t> Selected;
    // The level whose window shows a mouse gesture under way, drawn over its picture: a dragged
    // node or a rubber band. 0 when no gesture is under way.
    std::int32_t GestureLevel = 0;
    // The node picked in the search results or the level tree.
    std::int32_t ListNode = NoNode;
    std::array<std::uint8_t, 11> PaletteChoice{}; // positions 1..10, by figure code
    TActiveWindow Active = TActiveWindow::None;
    // The menus "Узел" and "Плоскость" are on: from the activation of a level window or the
    // level tree until that of the variables window or the close of the last level window. A
    // search window leaves them as they were.
    bool LevelMenus = false;
    // From the first New or Open on there is a model whose levels can be shown.
    bool ModelOpen = false;
    // The variables window exists; there is only ever one.
    bool VariablesOpen = false;
    // The level tree window exists; there is only ever one.
    bool TreeOpen = false;
    // How many search windows are open: the menu opens one, the toolbar button any number.
    int SearchWindows = 0;
    // The problem list is shown beside the level windows.
    bool ProblemsShown = false;
    // The level parameters dialog is up: the level windows leave the current level alone.
    bool LevelParamsOpen = false;
    // The node clipboard: a copied node's name, kind and parameters, and whether anything was
    // copied. It outlives New and Open, not the program.
    TItemRec CopyBuffer;
    bool CopyFilled = false;
    // The text of the fragment the last copy made, which went to the system clipboard as well,
    // and whether that copy was of several nodes, which paste as the fragment.
    std::string CopiedFragment;
    bool FragmentCopied = false;
    // The system clipboard holds a fragment another program put there.
    bool ForeignFragment = false;

    bool operator==(const TSession&) const = default;
};

// The level state of a fresh model, which is open from then on: plane 1, nothing selected.
void ResetLevelState(TSession& session);

// The nodes selected on `level`, ascending: those selected together and the highlighted node.
std::vector<int> SelectedNodes(const TSession& session, const TModel& model, int level);

// Selects exactly `nodes`: one node is also the selected node, drawn highlighted; none or
// several leave no single node selected.
void SelectNodes(TSession& session, std::vector<int> nodes);

// A child window of the main window became the active one (None: the last one closed).
void ActivateWindow(TSession& session, TActiveWindow window);

// The node numbers a session holds follow a renumbered node.
void FollowRenumber(TSession& session, int oldNumber, int newNumber);

// A click on a palette caption strip: the figure's next variant. A two-state strip goes to 0
// from 1 and to 1 from anything else; a three-state strip ignores a value outside 0..2.
void StepPaletteChoice(TSession& session, int figure);

} // namespace korvald
