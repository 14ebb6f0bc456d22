#include "model/session.h"

namespace korvald {

void ResetLevelState(TSession& session) {
    session.CurLevel = 1;
    session.CurParent = NoNode;
    session.CurSubInput = NoNode;
    session.CurSubOutput = NoNode;
    session.SelNode = NoNode;
    session.SelectionShown = false;
    session.ListNode = NoNode;
    session.ModelOpen = true;
}

void ActivateWindow(TSession& session, TActiveWindow window) {
    session.Active = window;
    if (window != TActiveWindow::Search)
        session.LevelMenus = window == TActiveWindow::Level || window == TActiveWindow::Tree;
}

void FollowRenumber(TSession& session, int oldNumber, int newNumber) {
    for (std::int32_t* held : {&session.CurParent, &session.CurSubInput, &session.CurSubOutput,
                               &session.SelNode, &session.ListNode})
        if (*held == oldNumber)
            *held = newNumber;
}

void StepPaletteChoice(TSession& session, int figure) {
    std::uint8_t& choice = session.PaletteChoice[static_cast<std::size_t>(figure)];
    const int variants = GroupVariantCount(figure);
    if (variants == 2)
        choice = choice == 1 ? 0 : 1;
    else if (variants == 3 && choice <= 2)
        choice = static_cast<std::uint8_t>((choice + 1) % 3);
}

} // namespace korvald
