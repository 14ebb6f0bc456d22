/*
 * Moves groups of nodes of the current level between the document, the session's copy buffers and
 * the system clipboard text. Copy and cut build a KGF fragment text from the selection, or from
 * the single selected node, and record it in the session. Paste chooses one of three sources: a
 * foreign clipboard fragment, the session's own multi-node fragment, or the single-node clipboard.
 * It then parses and places the fragment in one document step. ClipboardSeen keeps
 * session.ForeignFragment in step with the system clipboard; EnabledCommands reads that flag to
 * enable paste.
 */
#include "shell/group_clipboard.h"

#include "base/cp1251.h"
#include "editor/level_nav.h"
#include "editor/level_prompt.h"
#include "editor/node_group.h"
#include "model/document.h"
#include "modelfile/fragment.h"
#include "shell/node_clipboard.h"

namespace korvald {
namespace {

void PasteFragmentText(TDocument& document, TQuestionPort& port, int& enteredLevel,
                       const std::string& text, std::optional<TPoint> mouse) {
    TModel fragment;
    // A fragment that fails to parse shows its message before any action begins, so the document
    // is not touched.
    if (const TFileResult read = ParseKGFFragment(text, fragment); !read) {
        port.ShowError(read.Message);
        return;
    }
    const TModel& model = document.Model();
    const int level = document.Session().CurLevel;
    TFragmentPlace place;
    place.Level = level;
    if (mouse)
        place.At = mouse;
    // Asks the user for a level through TLevelPrompt, bounded by LevelAndAbove for the current
    // level. enteredLevel is passed by reference, so the last answer carries over to the next
    // prompt and the next paste.
    place.SharedLevel = [&](const TItemRec&, int freeLevel) {
        TLevelPrompt prompt(freeLevel, enteredLevel, port, LevelAndAbove(model, level));
        port.ShowDialog(prompt);
        return prompt.Value;
    };
    TPastedFragment pasted;
    {
        auto action = document.Begin(Utf8ToCp1251("вставка узлов"));
        pasted = PasteFragment(action.Edit(), document.Settings().StartNumber, fragment, place);
    }
    if (!pasted.Error.empty()) {
        port.ShowError(pasted.Error);
        return;
    }
    document.ChangeSession(
        [&pasted](TSession& session) { SelectNodes(session, std::move(pasted.Nodes)); });
}

// What a copy of the selection holds: the fragment, and whether it is of several nodes; of one
// node, also the node as the node clipboard takes it.
struct TSelectionCopy {
    std::string Text;
    bool Several = false;
    TItemRec Node;
};

// With more than one selected node, all of them form the fragment; otherwise the fragment is
// SelNode alone. Without a live SelNode the copy is empty, and KeepCopy and CutSelection treat
// that as nothing copied.
TSelectionCopy CopyOfSelection(const TDocument& document) {
    const TSession& session = document.Session();
    const TModel& model = document.Model();
    std::vector<int> nodes = SelectedNodes(session, model, session.CurLevel);
    TSelectionCopy copy;
    copy.Several = nodes.size() > 1;
    if (!copy.Several) {
        if (!model.IsNode(session.SelNode))
            return {};
        nodes = {session.SelNode};
        copy.Node = model[session.SelNode];
    }
    copy.Text = KGFFragmentText(CutFragment(model, nodes));
    return copy;
}

// A single node also goes to the node clipboard. CopiedFragment records the text so that
// PasteSelection and ClipboardSeen can tell it from foreign text. ForeignFragment is cleared
// because the clipboard text is now this program's own.
void KeepCopy(TDocument& document, const TSelectionCopy& copy) {
    if (copy.Text.empty())
        return;
    document.ChangeSession([&copy](TSession& session) {
        if (!copy.Several)
            KeepNodeCopy(session, copy.Node);
        session.CopiedFragment = copy.Text;
        session.FragmentCopied = copy.Several;
        session.ForeignFragment = false;
    });
}

} // namespace

std::string CopySelection(TDocument& document) {
    const TSelectionCopy copy = CopyOfSelection(document);
    KeepCopy(document, copy);
    return copy.Text;
}

// The copy is kept only once its nodes have gone: a cut that the user declines, or that the
// deletion refuses, leaves the clipboards as they were.
std::string CutSelection(TDocument& document, TQuestionPort& port) {
    // The copy is taken before the deletion, since the nodes are gone afterwards.
    const TSelectionCopy copy = CopyOfSelection(document);
    if (copy.Text.empty() || !DeleteSelection(document, port))
        return {};
    KeepCopy(document, copy);
    return copy.Text;
}

void PasteSelection(TDocument& document, TQuestionPort& port, int& enteredLevel,
                    const std::string& clipboard, std::optional<TPoint> mouse) {
    const TSession& session = document.Session();
    // Any non-empty clipboard text that differs from the last own copy counts as foreign; an empty
    // clipboard never does.
    const bool foreign = !clipboard.empty() && clipboard != session.CopiedFragment;
    // An own single-node copy takes the node clipboard's path, which does its own checks for
    // window and level.
    if (!foreign && !session.FragmentCopied) {
        PasteNode(document, port, enteredLevel);
        return;
    }
    if (session.Active != TActiveWindow::Level) {
        port.ShowError(
            Utf8ToCp1251("Вставка узла возможна только при работе в плоскости построения графа"));
        return;
    }
    // The node-count limit is checked before parsing, so a full model refuses every fragment.
    if (const std::string refusal =
            CheckNodeCount(document.Model(), document.Settings().StartNumber);
        !refusal.empty()) {
        port.ShowError(refusal);
        return;
    }
    const std::string text = foreign ? clipboard : session.CopiedFragment;
    PasteFragmentText(document, port, enteredLevel, text, mouse);
}

void ClipboardSeen(TDocument& document, const std::string& clipboard) {
    const bool foreign = !clipboard.empty() && clipboard != document.Session().CopiedFragment;
    // The session changes only when the flag actually differs.
    if (foreign != document.Session().ForeignFragment)
        document.ChangeSession([foreign](TSession& session) { session.ForeignFragment = foreign; });
}

} // namespace korvald
