/*
 * Free functions that update a TSession: they reset the level state, read and set the selection,
 * track the active window and follow renumbered nodes. They keep Selected ascending, which
 * SelectedNodes relies on for its binary search and sorted insert.
 */
#include "model/session.h"

#include <algorithm>

namespace korvald {

void ResetLevelState(TSession& session) {
    // Only level and selection state is reset. The clipboard, palette choices and window flags are
    // kept.
    session.CurLevel = 1;
    session.CurParent = NoNode;
    session.CurSubInput = NoNode;
    session.CurSubOutput = NoNode;
    session.SelNode = NoNode;
    session.SelectionShown = false;
    session.Selected.clear();
    session.ListNode = NoNode;
    session.ModelOpen = true;
}

std::vector<int> SelectedNodes(const TSession& session, const TModel& model, int level) {
    std::vector<int> nodes;
    const auto onLevel = [&](int node) { return model.IsNode(node) && model[node].Level == level; };
    for (const std::int32_t node : session.Selected)
        if (onLevel(node))
            nodes.push_back(node);
    // With Selected {3, 7} and node 5 highlighted on the same level, the result is {3, 5, 7}. A
    // node that is already listed is not added twice.
    if (session.SelectionShown && onLevel(session.SelNode) &&
        !std::binary_search(nodes.begin(), nodes.end(), session.SelNode))
        nodes.insert(std::lower_bound(nodes.begin(), nodes.end(), session.SelNode),
                     session.SelNode);
    return nodes;
}

void SelectNodes(TSession& session, std::vector<int> nodes) {
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    // {7, 3, 7} becomes {3, 7} with no single selected node, while {4} makes 4 the selected and
    // highlighted node.
    session.SelNode = nodes.size() == 1 ? nodes.front() : NoNode;
    session.SelectionShown = nodes.size() == 1;
    session.Selected = std::move(nodes);
}

void ActivateWindow(TSession& session, TActiveWindow window) {
    session.Active = window;
    // Variables, or None after the last window closes, turns the level menus off.
    if (window != TActiveWindow::Search)
        session.LevelMenus = window == TActiveWindow::Level || window == TActiveWindow::Tree;
}

void FollowRenumber(TSession& session, int oldNumber, int newNumber) {
    for (std::int32_t* held : {&session.CurParent, &session.CurSubInput, &session.CurSubOutput,
                               &session.SelNode, &session.ListNode})
        if (*held == oldNumber)
            *held = newNumber;
    // Re-sorted because the new number may belong elsewhere in ascending order.
    std::replace(session.Selected.begin(), session.Selected.end(), oldNumber, newNumber);
    std::sort(session.Selected.begin(), session.Selected.end());
}

void StepPaletteChoice(TSession& session, int figure) {
    std::uint8_t& choice = session.PaletteChoice[static_cast<std::size_t>(figure)];
    const int variants = GroupVariantCount(figure);
    // A three-state strip cycles 0, 1, 2 and back to 0. A figure with any other variant count
    // keeps its choice.
    if (variants == 2)
        choice = choice == 1 ? 0 : 1;
    else if (variants == 3 && choice <= 2)
        choice = static_cast<std::uint8_t>((choice + 1) % 3);
}

} // namespace korvald
