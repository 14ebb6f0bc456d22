/*
 * Builds the texts of the status bar's panels from the model, the session and the mouse position.
 * They show the node count, the node under the mouse or the size of a selection, and the
 * coordinates and level. On a sublevel they add the parent and its input and output. Labels are
 * converted to Windows-1251.
 */
#include "shell/status.h"

#include "base/cp1251.h"

namespace korvald {
namespace {

std::string Labelled(const char* utf8Label, std::int64_t value) {
    return Utf8ToCp1251(utf8Label) + std::to_string(value);
}

std::string EndText(int current, int stored, const char* missing, const char* label,
                    bool& isMissing) {
    // The end is reported missing when the session has none; otherwise the value shown is the
    // parent's stored one.
    isMissing = current == NoNode;
    return isMissing ? Utf8ToCp1251(missing) : Labelled(label, stored);
}

} // namespace

TStatusTexts StatusTexts(const TModel& model, const TSession& session, int hoverNode, int x,
                         int y) {
    TStatusTexts status;
    auto& panels = status.Panels;
    panels[0] = Labelled("Узлов:", CountItems(model));
    // The node under the mouse takes precedence; a selection of only one node leaves the panel
    // empty.
    panels[1] = hoverNode == NoNode ? std::string{} : Labelled("Захват:", hoverNode);
    // With nothing under the mouse the panel counts a selection of several nodes.
    if (const auto selected = SelectedNodes(session, model, session.CurLevel).size();
        hoverNode == NoNode && selected > 1)
        panels[1] = Labelled("Выделено: ", static_cast<std::int64_t>(selected));
    panels[2] = Labelled("X:", x);
    panels[3] = Labelled("Y:", y);
    panels[4] = Labelled("Плоскость :", session.CurLevel);
    // On a root level panels 6 and 7 stay empty and both missing flags stay false.
    if (session.CurLevel < FirstSublevel) {
        panels[5] = Labelled("Корень :", session.CurLevel);
        return status;
    }
    // An orphan sublevel (its owner deleted) has no parent record to name.
    const bool owned =
        session.CurParent != NoNode && session.CurParent >= 1 && session.CurParent <= MaxSlot;
    const TItemRec none{};
    const TItemRec& parent = owned ? model[session.CurParent] : none;
    panels[5] = Utf8ToCp1251("Родитель :") + parent.Name;
    panels[6] = EndText(session.CurSubInput, parent.SubInput, "Вход не назначен",
                        "Вход:", status.InputMissing);
    panels[7] = EndText(session.CurSubOutput, parent.SubOutput, "Выход не назначен",
                        "Выход:", status.OutputMissing);
    return status;
}

} // namespace korvald
