/*
 * Copies a node's name, kind and six parameters into the session's copy buffer, and pastes the
 * buffer back as a new node on the current level. The name and parameters are cut to their field
 * widths in the buffer. A paste runs as one document action that makes the node, sets its
 * parameters and applies presets, and any error is shown after that action has closed.
 */
#include "shell/node_clipboard.h"

#include "base/cp1251.h"
#include "editor/level_nav.h"
#include "editor/level_prompt.h"
#include "model/document.h"

namespace korvald {
namespace {

// Used as both X and Y of every pasted node, so pastes land on the same spot.
constexpr int PastePlace = 35;

} // namespace

void CopyNode(TDocument& document, int node) {
    const TModel& model = document.Model();
    // A slot without a node leaves the buffer as it was.
    if (!model.IsNode(node))
        return;
    document.ChangeSession([&](TSession& session) { KeepNodeCopy(session, model[node]); });
}

void KeepNodeCopy(TSession& session, const TItemRec& node) {
    session.CopyBuffer.Name = CutText(node.Name, NameWidth);
    session.CopyBuffer.Kind = node.Kind;
    for (int k = 1; k <= 6; ++k)
        session.CopyBuffer.Params[k] = CutText(node.Params[k], ParamWidth);
    // Records that the buffer holds a node; only the name, kind and parameters are kept, not its
    // place or links.
    session.CopyFilled = true;
}

void PasteNode(TDocument& document, TQuestionPort& port, int& enteredLevel) {
    const TSession& session = document.Session();
    if (session.Active != TActiveWindow::Level) {
        port.ShowError(
            Utf8ToCp1251("Вставка узла возможна только при работе в плоскости построения графа"));
        return;
    }
    const TModel& model = document.Model();
    // A non-empty refusal from the node count check stops the paste before anything changes.
    if (const std::string refusal = CheckNodeCount(model, document.Settings().StartNumber);
        !refusal.empty()) {
        port.ShowError(refusal);
        return;
    }
    const TItemRec copied = session.CopyBuffer;
    const int level = session.CurLevel;
    const int owner = session.CurParent;
    // The "(Copy)" prefix goes in before the cut, so a long name loses its tail rather than the
    // prefix. The sublevel starts at 0.
    TNewNode node{copied.Kind, PastePlace, PastePlace,
                  level,       0,          CutText("(Copy)" + copied.Name, NameWidth)};
    // These three kinds open a sublevel, so the user is asked for it; enteredLevel is passed
    // through to the prompt by reference.
    if (copied.Kind == ItemKind::PAY || copied.Kind == ItemKind::RNT ||
        copied.Kind == ItemKind::DWN) {
        TLevelPrompt prompt(model.FreeLevel, enteredLevel, port, LevelAndAbove(model, level));
        port.ShowDialog(prompt);
        node.SubLevel = prompt.Value;
    }
    TMadeNode made;
    {
        auto action = document.Begin(Utf8ToCp1251("вставка узла"));
        TEdit& edit = action.Edit();
        made = MakeNode(edit, document.Settings().StartNumber, node);
        // The parameters are set only when the node was made, inside the same action, so the paste
        // undoes as a single step.
        if (made.Error.empty()) {
            for (int k = 1; k <= 6; ++k)
                edit.Set(model[made.Number].Params[k], copied.Params[k]);
            ApplyPresets(edit, made.Number, owner);
        }
    }
    // Shown after the action's scope has closed.
    if (!made.Error.empty())
        port.ShowError(made.Error);
}

} // namespace korvald
