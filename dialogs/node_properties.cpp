/*
 * The properties dialog of one node without its widgets. Activate fills number, level, name, class
 * list, input and output link lists and the before-entry text from the model, and switches
 * controls off by kind. Changing the tab or the chosen output first checks and stores the pending
 * text or link, so no edit is lost in between. Deleting links and renumbering act on the model at
 * once and then rebuild the lists, moving the chosen lines to follow. Apply checks every field
 * before storing any, and ShowNodeProperties runs the whole dialog as one history step.
 */
#include "dialogs/node_properties.h"

#include "base/cp1251.h"
#include "base/integer_text.h"
#include "dialogs/dialog_session.h"
#include "dialogs/node_params.h"
#include "dialogs/text_box.h"
#include "model/document.h"
#include "model/links.h"
#include "modelfile/kgf_entry.h"

#include <algorithm>

namespace korvald {
namespace {

// Divides the renumber list: free numbers above the start number come before it, the others after.
constexpr const char* Separator = "-----";

// The kinds the class list offers for a node of `kind`: those of its figure, a P node none.
std::vector<ItemKind> ClassKinds(ItemKind kind) {
    // A P node gets an empty list, so Activate leaves ClassIndex at -1 and Apply keeps its kind.
    std::vector<ItemKind> kinds;
    if (kind == ItemKind::P)
        return kinds;
    const int group = KindGroup(kind);
    // Only the variants for which PaletteKind yields a kind are offered, in variant order.
    for (int variant = 0; variant < GroupVariantCount(group); ++variant)
        if (const auto other = PaletteKind(group, variant))
            kinds.push_back(*other);
    return kinds;
}

std::string LinkLine(int from, int to) {
    return Utf8ToCp1251("Из ") + std::to_string(from) + Utf8ToCp1251(" в ") + std::to_string(to);
}

std::vector<std::string> LinkLines(const TItemRec& rec, bool outputs) {
    std::vector<std::string> lines;
    const TLinkList& list = outputs ? rec.OutLinks : rec.InLinks;
    // Positions run from FirstLinkPos up to LinkEnd; an output reads from this node to its target,
    // an input from its source to this node.
    for (int j = FirstLinkPos; j < LinkEnd(list); ++j)
        lines.push_back(outputs ? LinkLine(rec.Number, list[j]) : LinkLine(list[j], rec.Number));
    return lines;
}

const TTextList& LinesOf(const std::optional<TTextList>& lines) {
    // A shared empty list lets an absent optional read as no lines while still returning a
    // reference.
    static const TTextList none;
    return lines ? *lines : none;
}

// A box's text into a node's list, which stays absent when it was and the box is empty.
void StoreLines(TEdit& edit, const std::optional<TTextList>& field, std::string_view text) {
    TTextList lines = EditedLines(text, LinesOf(field));
    // An absent list with an empty box stays absent rather than becoming an empty list; a present
    // list is set even when emptied.
    if (!field && lines.empty())
        return;
    edit.Set(field, std::optional<TTextList>(std::move(lines)));
}

// A list line that follows the removal of the link at `removed`: gone with it, or one up.
void FollowRemoval(int& line, int removed) {
    const int removedLine = removed - FirstLinkPos;
    if (line == removedLine)
        line = -1;
    else if (line > removedLine)
        --line;
}

// The position of `list` the removal of a link to or from `node` takes with it at the other end.
int FirstPosOf(const TLinkList& list, int node) {
    // The first match is taken; 0 lies below FirstLinkPos, so callers read it as no matching
    // entry.
    for (int j = FirstLinkPos; j < LinkEnd(list); ++j)
        if (list[j] == node)
            return j;
    return 0;
}

// All the problems are computed before the first nonempty one is picked, so the order of the list
// sets which one the user sees.
std::string FirstOf(std::initializer_list<std::string> problems) {
    for (const std::string& problem : problems)
        if (!problem.empty())
            return problem;
    return {};
}

} // namespace

// Captions of the class list; P returns an empty view, but ClassKinds never offers P.
std::string_view ClassCaption(ItemKind kind) {
    switch (kind) {
    case ItemKind::AG:
        return "AG";
    case ItemKind::T:
        return "Terminator";
    case ItemKind::DEL:
        return "Delete";
    case ItemKind::CR:
        return "Create";
    case ItemKind::Q:
        return "Queue";
    case ItemKind::SND:
        return "Send";
    case ItemKind::AT:
        return "Attach";
    case ItemKind::S:
        return "Server";
    case ItemKind::K:
        return "Key";
    case ItemKind::M:
        return "Manager";
    case ItemKind::D:
        return "Direct";
    case ItemKind::PAY:
        return "Pay";
    case ItemKind::RNT:
        return "Rent";
    case ItemKind::DWN:
        return "Down";
    case ItemKind::P:
        break;
    }
    return {};
}

// Free numbers keep FreeNumbers' order inside each part: with start 10 and free numbers 3, 12, 15
// the items are "12", "15", "-----", "3".
void TNodeProperties::ShowNumbers() {
    const TModel& model = Doc.Model();
    const TItemRec& rec = model[Node];
    Number = std::to_string(rec.Number);
    const int start = Doc.Settings().StartNumber;
    const std::vector<int> free = FreeNumbers(model);
    RenumberItems.clear();
    for (const int n : free)
        if (n > start)
            RenumberItems.push_back(std::to_string(n));
    RenumberItems.push_back(Separator);
    for (const int n : free)
        if (n <= start)
            RenumberItems.push_back(std::to_string(n));
    Inputs = LinkLines(rec, false);
    Outputs = LinkLines(rec, true);
}

void TNodeProperties::Activate() {
    const TItemRec& rec = Doc.Model()[Node];
    // Every control flag returns to its default before the switch below turns some of them off by
    // kind.
    Controls = {};
    ShowNumbers();
    Level = std::to_string(rec.Level);
    Name = rec.Name;
    Classes.clear();
    // Stays -1 when the node's kind is not among those offered.
    ClassIndex = -1;
    const std::vector<ItemKind> kinds = ClassKinds(rec.Kind);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Classes.emplace_back(ClassCaption(kinds[i]));
        if (kinds[i] == rec.Kind)
            ClassIndex = static_cast<int>(i);
    }
    switch (rec.Kind) {
    case ItemKind::AG:
        Controls.Inputs = false;
        Controls.LinkEditors = false;
        break;
    case ItemKind::T:
        Controls.Inputs = false;
        Controls.Outputs = false;
        Controls.LinkEditors = false;
        Controls.DefineParams = false;
        break;
    case ItemKind::P:
        Controls.DefineParams = false;
        Controls.Inputs = false;
        Controls.TextLabel = false;
        Controls.LinkEditors = false;
        break;
    default:
        break;
    }
    // A fresh activation chooses no link lines and starts on the before tab, so the pending link
    // fields are cleared too.
    InputLine = -1;
    OutputLine = -1;
    Tab = BeforeTab;
    LoadText();
    Condition.clear();
    LinkText.clear();
}

void TNodeProperties::LoadText() {
    const TItemTexts& texts = Doc.Model().ItemTexts[Node];
    // The before tab edits GlobalSource, the other tab ClCode; an absent list shows as an empty
    // box.
    Text = BoxText(LinesOf(Tab == BeforeTab ? texts.GlobalSource : texts.ClCode));
}

std::string TNodeProperties::TextProblem() const {
    const bool before = Tab == BeforeTab;
    const std::string where = before ? "До вхождения в узел" : "После вхождения в узел";
    // Only the text of the visible tab is checked, against the file block of that tab.
    return FirstOf({Typed.Problem(Text, where),
                    KGFTextProblem(BoxLines(Text),
                                   before ? TKgfBlock::GlobalSource : TKgfBlock::ClCode, where)});
}

std::string TNodeProperties::LinkProblem() const {
    // With no output chosen there is no pending condition or link text to check.
    if (OutputLine < 0)
        return {};
    // The condition is checked as it will be stored, cut to ConditionWidth.
    return FirstOf({Typed.Problem(Condition, "Условие перехода"),
                    KGFFieldProblem(CutText(Condition, ConditionWidth), "Условие перехода"),
                    Typed.Problem(LinkText, "C++ текст"),
                    KGFTextProblem(BoxLines(LinkText), TKgfBlock::LinkSource, "C++ текст")});
}

void TNodeProperties::StoreText() {
    auto action = Doc.Begin(Utf8ToCp1251("текст узла"));
    const TItemTexts& texts = Doc.Model().ItemTexts[Node];
    StoreLines(action.Edit(), Tab == BeforeTab ? texts.GlobalSource : texts.ClCode, Text);
}

void TNodeProperties::StoreLink() {
    if (OutputLine < 0)
        return;
    // The chosen list line plus FirstLinkPos is the link's position in the node's lists.
    const int pos = OutputLine + FirstLinkPos;
    auto action = Doc.Begin(Utf8ToCp1251("условие перехода"));
    TEdit& edit = action.Edit();
    const TModel& model = Doc.Model();
    edit.Set(model[Node].Conditions[pos], CutText(Condition, ConditionWidth));
    StoreLines(edit, model.ItemTexts[Node].LinkSources[pos], LinkText);
}

bool TNodeProperties::ChangeTab(int tab) {
    // Choosing the tab already shown checks and stores nothing.
    if (tab == Tab)
        return true;
    // A text the file cannot hold keeps the current tab open so the user can correct it; nothing
    // is stored.
    if (const std::string problem = TextProblem(); !problem.empty()) {
        Port.ShowError(problem);
        return false;
    }
    StoreText();
    Tab = tab;
    LoadText();
    return true;
}

bool TNodeProperties::ChooseOutput(int line) {
    if (line < 0 || line >= static_cast<int>(Outputs.size()))
        return false;
    if (const std::string problem = LinkProblem(); !problem.empty()) {
        Port.ShowError(problem);
        return false;
    }
    // The previously chosen link is stored before the new one loads, and a problem in it blocks
    // the switch.
    StoreLink();
    OutputLine = line;
    const int pos = line + FirstLinkPos;
    Condition = Doc.Model()[Node].Conditions[pos];
    LinkText = BoxText(LinesOf(Doc.Model().ItemTexts[Node].LinkSources[pos]));
    Controls.OutputDelete = true;
    return true;
}

void TNodeProperties::ChooseInput(int line) {
    if (line < 0 || line >= static_cast<int>(Inputs.size()))
        return;
    InputLine = line;
    Controls.InputDelete = true;
}

// A link of the node to itself stands in both its lists: the position it had in the other list,
// which the removal takes with it; 0 for any other link.
int TNodeProperties::RemoveLink(bool output, int pos) {
    const TItemRec& rec = Doc.Model()[Node];
    const TLinkList& list = output ? rec.OutLinks : rec.InLinks;
    // For a link to the node itself, its entry in the other list is found before the removal
    // shifts that list.
    const int other = list[pos] == Node ? FirstPosOf(output ? rec.InLinks : rec.OutLinks, Node) : 0;
    auto action = Doc.Begin(Utf8ToCp1251("удаление ссылки"));
    if (output)
        RemoveOutLink(action.Edit(), Node, pos, true);
    else
        RemoveInLink(action.Edit(), Node, pos, true);
    return other;
}

void TNodeProperties::DeleteOutput() {
    Controls.OutputDelete = false;
    if (OutputLine < 0 || Outputs.empty())
        return;
    const int input = RemoveLink(true, OutputLine + FirstLinkPos);
    OutputLine = -1;
    Condition.clear();
    LinkText.clear();
    // Only a self-link removal touches the input list: the chosen input follows it, and loses its
    // delete button when it was the removed entry.
    if (input != 0) {
        FollowRemoval(InputLine, input);
        Controls.InputDelete = Controls.InputDelete && InputLine >= 0;
    }
    // The link lists are rebuilt from the model after the removal.
    ShowNumbers();
}

void TNodeProperties::DeleteInput() {
    Controls.InputDelete = false;
    if (InputLine < 0 || Inputs.empty())
        return;
    const int output = RemoveLink(false, InputLine + FirstLinkPos);
    if (output != 0) {
        const int chosen = OutputLine;
        FollowRemoval(OutputLine, output);
        // When the chosen output was the removed self-link, its pending fields and delete button
        // go with it.
        if (chosen >= 0 && OutputLine < 0) {
            Condition.clear();
            LinkText.clear();
            Controls.OutputDelete = false;
        }
    }
    ShowNumbers();
    // After a deletion the first remaining input becomes the chosen line, although its delete
    // button stays off.
    InputLine = Inputs.empty() ? -1 : 0;
}

void TNodeProperties::Renumber(int item) {
    if (item < 0 || item >= static_cast<int>(RenumberItems.size()))
        return;
    const auto number = ParseInteger(RenumberItems[item]);
    const std::vector<int> free = FreeNumbers(Doc.Model());
    // The item is checked against the numbers free now; one that does not parse or is no longer
    // free is ignored.
    if (!number || !std::binary_search(free.begin(), free.end(), *number))
        return;
    // Only an explicit Yes renumbers; No and Cancel both leave the node as it is.
    if (Port.AskYesNoCancel(Utf8ToCp1251("Перенумеровать узел?")) != TAnswer::Yes)
        return;
    const int old = Node;
    {
        // The session follows before the step ends, which forgets nodes whose slots are free.
        auto action = Doc.Begin(Utf8ToCp1251("перенумерация узла"));
        RenumberItem(action.Edit(), old, *number);
        Doc.ChangeSession([&](TSession& session) { FollowRenumber(session, old, *number); });
    }
    // The dialog follows the node to its new slot before the lists are rebuilt from it.
    Node = *number;
    ShowNumbers();
}

bool TNodeProperties::Apply() {
    // Name, current tab text and chosen link are all checked before anything is stored.
    if (const std::string problem =
            FirstOf({Typed.Problem(Name, "Имя"), KGFFieldProblem(CutText(Name, NameWidth), "Имя"),
                     TextProblem(), LinkProblem()});
        !problem.empty()) {
        Port.ShowError(problem);
        return false;
    }
    auto action = Doc.Begin(Utf8ToCp1251("свойства узла"));
    // The tab text is stored first, then class, name and the chosen link.
    StoreText();
    const TItemRec& rec = Doc.Model()[Node];
    const std::vector<ItemKind> kinds = ClassKinds(rec.Kind);
    // A ClassIndex of -1 keeps the node's kind.
    if (ClassIndex >= 0 && ClassIndex < static_cast<int>(kinds.size()))
        action.Edit().Set(rec.Kind, kinds[static_cast<std::size_t>(ClassIndex)]);
    action.Edit().Set(rec.Name, CutText(Name, NameWidth));
    StoreLink();
    return true;
}

void TNodeProperties::ApplyButton() {
    // A successful apply reloads the whole dialog, which also clears the chosen lines and returns
    // to the before tab.
    if (Apply())
        Activate();
}

void TNodeProperties::DefineParams() {
    // Pending edits are stored before the parameter dialog opens, and a rejected apply opens
    // nothing.
    if (!Apply())
        return;
    // For a kind without a parameter dialog the edits stay stored but the dialog is not reloaded.
    if (!HasParamDialog(Doc.Model()[Node].Kind))
        return;
    TNodeParams params(Doc, Port, Node);
    Port.ShowDialog(params);
    Activate();
}

void ShowNodeProperties(TDocument& document, TQuestionPort& port, int node) {
    // The node may have gone since the request was made; the user is told, and no dialog opens.
    if (!document.Model().IsNode(node)) {
        port.ShowError(Utf8ToCp1251("Узла N" + std::to_string(node) +
                                    " больше нет: его свойства изменить нельзя."));
        return;
    }
    TNodeProperties dialog(document, port, node);
    // Link deletions and renumbering made while the dialog is open join this one step as well.
    ShowAsOneStep(document, port, dialog, Utf8ToCp1251("свойства узла"));
}

} // namespace korvald
