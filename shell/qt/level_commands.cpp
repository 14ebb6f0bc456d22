// The commands of levels and nodes beyond mouse editing: the level tree, the search windows,
// the node clipboard, clearing a level, the level parameters, and the list popup menu that acts
// on the node picked in the tree or the search results.
#include "shell/qt/main_window.h"

#include "editor/level_params.h"
#include "shell/node_clipboard.h"
#include "shell/qt/searchu.h"
#include "shell/qt/treeu.h"

#include <QMenu>

namespace korvald {

void TForm1::BindLevelCommands() {
    Bind(TCommand::Hierarchy, [this] { treeClick(); });
    Bind(TCommand::Search, [this] { searchClick(); });
    Bind(TCommand::SearchButton, [this] { searchClick(); });
    Bind(TCommand::CopyNode, [this] { copyn_mClick(); });
    Bind(TCommand::PasteNode, [this] { insertn_mClick(); });
    Bind(TCommand::ClearLevel, [this] { Del_allClick(); });
    Bind(TCommand::LevelParams, [this] { LevelpClick(); });
    Bind(TCommand::ListParams, [this] { paramsClick(); });
    Bind(TCommand::ListGoThere, [this] { go_thereClick(); });
    Bind(TCommand::ListCopy, [this] { copynClick(); });
}

void TForm1::treeClick() {
    if (Doc.Model().TopNumber < 2 || Doc.Session().TreeOpen)
        return;
    TTreef* tree = OpenTreeWindow(MdiArea, Signals);
    connect(tree, &TTreef::PopupRequested, this,
            [this](const QPoint& globalPos) { PopupMenu2->popup(globalPos); });
}

void TForm1::searchClick() {
    Tsearch_f* search = OpenSearchWindow(MdiArea, Signals, Questions);
    connect(search, &Tsearch_f::PopupRequested, this,
            [this](const QPoint& globalPos) { PopupMenu2->popup(globalPos); });
    connect(search, &Tsearch_f::LevelRequested, this, &TForm1::ShowNodeLevel);
}

void TForm1::copyn_mClick() {
    CopyNode(Doc, Doc.Session().SelNode);
}

void TForm1::insertn_mClick() {
    PasteNode(Doc, Questions, Editor.State.EnteredLevel);
}

void TForm1::Del_allClick() {
    ClearLevel(Doc, Questions);
}

// The dialog edits the level it was opened for, whichever window the frame activates meanwhile;
// the level's window follows the owner's new input and output from the document's notice.
void TForm1::LevelpClick() {
    if (!Doc.Model().IsNode(Doc.Session().CurParent))
        return;
    Doc.ChangeSession([](TSession& session) { session.LevelParamsOpen = true; });
    TLevelParams dialog(Doc, Questions);
    Questions.ShowDialog(dialog);
    Doc.ChangeSession([](TSession& session) { session.LevelParamsOpen = false; });
}

void TForm1::paramsClick() {
    if (Doc.Model().IsNode(Doc.Session().ListNode))
        Prop_serve(Doc.Session().ListNode);
}

void TForm1::go_thereClick() {
    const int node = Doc.Session().ListNode;
    if (!Doc.Model().IsNode(node))
        return;
    Doc.ChangeSession([node](TSession& session) { session.SelNode = node; });
    CreateChild(Doc.Model()[node].Level);
    Doc.ChangeSession([](TSession& session) { session.SelNode = NoNode; });
}

void TForm1::copynClick() {
    const int node = Doc.Session().ListNode;
    Doc.ChangeSession([node](TSession& session) { session.SelNode = node; });
    CopyNode(Doc, node);
}

void TForm1::ShowNodeLevel(int node) {
    if (!Doc.Model().IsNode(node))
        return;
    Doc.ChangeSession([node](TSession& session) {
        session.SelNode = node;
        session.SelectionShown = true;
    });
    CreateChild(Doc.Model()[node].Level);
}

} // namespace korvald
