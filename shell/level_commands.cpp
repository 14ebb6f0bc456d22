/*
 * Carries out the level-window and node-list commands on the document's session, settings and
 * model, and uses TFrameHost to open windows. The navigation commands write the target into
 * session.SelNode before asking the frame for the level's window, and pass the node to
 * BringIntoView afterwards. The toggles flip a settings flag through ChangeSettings.
 */
#include "shell/level_commands.h"

#include "base/cp1251.h"
#include "dialogs/node_properties.h"
#include "editor/level_nav.h"
#include "editor/level_params.h"
#include "model/document.h"
#include "model/links.h"
#include "shell/node_clipboard.h"
#include "shell/zoom_commands.h"

namespace korvald {
namespace {

// Any flag other than FlagOff becomes FlagOff, so a nonstandard on value toggles to off.
std::int32_t Flipped(std::int32_t flag) {
    return flag == FlagOff ? FlagOn : FlagOff;
}

} // namespace

void GoUpLevel(TDocument& document, TFrameHost& frame) {
    // NoNode means the current level has no upper level, and nothing opens.
    const int upper = UpperLevel(document.Model(), document.Session().CurLevel);
    if (upper != NoNode)
        frame.CreateChild(upper);
}

void ShowLevelTree(TDocument& document, TFrameHost& frame) {
    // The tree opens only when TopNumber is at least 2 and no tree window is already open.
    if (document.Model().TopNumber >= 2 && !document.Session().TreeOpen)
        frame.OpenTree();
}

void StraightenLevel(TDocument& document) {
    auto action = document.Begin(Utf8ToCp1251("распрямление линий"));
    StraightenLinks(action.Edit(), document.Session().CurLevel);
}

// While the dialog is up, the level windows leave the current level alone; the level's window
// follows the owner's new input and output from the document's notice.
void EditLevelParams(TDocument& document, TQuestionPort& port) {
    // Without a live owner node no dialog is shown, and LevelParamsOpen stays false.
    if (!document.Model().IsNode(document.Session().CurParent))
        return;
    // While the flag is set, EnabledCommands keeps LevelParams off. It is cleared once ShowDialog
    // returns.
    document.ChangeSession([](TSession& session) { session.LevelParamsOpen = true; });
    TLevelParams dialog(document, port);
    port.ShowDialog(dialog);
    document.ChangeSession([](TSession& session) { session.LevelParamsOpen = false; });
}

void ToggleElasticLinks(TDocument& document) {
    document.ChangeSettings(
        [](TSettings& settings) { settings.ElasticLinks = Flipped(settings.ElasticLinks); });
}

void ToggleShowNames(TDocument& document) {
    document.ChangeSettings(
        [](TSettings& settings) { settings.ShowNames = Flipped(settings.ShowNames); });
}

void ListNodeProperties(TDocument& document, TQuestionPort& port) {
    if (document.Model().IsNode(document.Session().ListNode))
        ShowNodeProperties(document, port, document.Session().ListNode);
}

void GoToListNode(TDocument& document, TFrameHost& frame) {
    const int node = document.Session().ListNode;
    if (!document.Model().IsNode(node))
        return;
    // SelNode holds the node only while the level window is created and is then cleared, so no
    // node stays selected; BringIntoView receives the node directly.
    document.ChangeSession([node](TSession& session) { session.SelNode = node; });
    frame.CreateChild(document.Model()[node].Level);
    document.ChangeSession([](TSession& session) { session.SelNode = NoNode; });
    BringIntoView(document, frame, node);
}

void CopyListNode(TDocument& document) {
    const int node = document.Session().ListNode;
    // Unlike GoToListNode, SelNode keeps the list node after the copy.
    document.ChangeSession([node](TSession& session) { session.SelNode = node; });
    CopyNode(document, node);
}

void ShowFoundNode(TDocument& document, TFrameHost& frame, int node) {
    if (!document.Model().IsNode(node))
        return;
    // Unlike GoToListNode, the node stays selected and shown, and the group selection is emptied
    // so that it is the only one.
    document.ChangeSession([node](TSession& session) {
        session.SelNode = node;
        session.SelectionShown = true;
        session.Selected.clear();
    });
    frame.CreateChild(document.Model()[node].Level);
    BringIntoView(document, frame, node);
}

} // namespace korvald
