#include "dialogs/node_params.h"

#include "base/cp1251.h"
#include "model/document.h"
#include "model/links.h"
#include "model/param_layout.h"
#include "modelfile/kgf_entry.h"

namespace korvald {
namespace {

std::string TargetNumber(const TItemRec& rec, int pos) {
    return pos < LinkEnd(rec.OutLinks) ? std::to_string(rec.OutLinks[pos]) : std::string{};
}

// Exchanges the first two output links of a node as wholes: targets, conditions, texts and bend
// points. The input entries at the far ends are copies of the output side, which is all the file
// holds: they are made again as reading the file makes them, so that when both links lead to the
// same node its entries for this node take the bend points of the link now second.
void SwapFirstOutputs(TEdit& edit, int node) {
    const TModel& model = edit.Model();
    const TItemRec& rec = model[node];
    const int a = FirstLinkPos;
    const int b = FirstLinkPos + 1;
    const auto swap = [&edit](const auto& x, const auto& y) {
        auto kept = x;
        edit.Set(x, y);
        edit.Set(y, std::move(kept));
    };
    swap(rec.OutLinks[a], rec.OutLinks[b]);
    swap(rec.Conditions[a], rec.Conditions[b]);
    swap(rec.OutXY1[a], rec.OutXY1[b]);
    swap(rec.OutXY2[a], rec.OutXY2[b]);
    swap(model.ItemTexts[node].LinkSources[a], model.ItemTexts[node].LinkSources[b]);
    CopyOutBends(edit, node);
}

} // namespace

bool HasParamDialog(ItemKind kind) {
    return ParamLayout(kind) != nullptr;
}

int SelectOrAdd(std::vector<std::string>& items, const std::string& text) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text)
            return static_cast<int>(i);
    items.push_back(text);
    return static_cast<int>(items.size()) - 1;
}

TNodeParams::TNodeParams(TDocument& document, TQuestionPort& port, int node)
    : Doc(document), Port(port), Node(node) {
    const TItemRec& rec = Doc.Model()[Node];
    const TParamLayout* layout = ParamLayout(rec.Kind);
    if (!layout)
        return;
    Caption = Utf8ToCp1251(layout->Caption);
    for (int k = 1; k <= 6; ++k) {
        const TParamSlotLayout& slot = layout->Slots[static_cast<std::size_t>(k - 1)];
        if (!slot.Caption)
            continue;
        TParamSlot& shown = Slots[k];
        shown.Used = true;
        shown.Caption = Utf8ToCp1251(slot.Caption);
        shown.List = slot.Items.size() > 0;
        for (const char* item : slot.Items)
            shown.Items.emplace_back(item);
    }
    Successors = rec.Kind == ItemKind::CR;
}

void TNodeParams::Activate() {
    const TItemRec& rec = Doc.Model()[Node];
    for (int k = 1; k <= 6; ++k) {
        TParamSlot& slot = Slots[k];
        if (!slot.Used)
            continue;
        slot.Text = rec.Params[k];
        if (slot.List)
            SelectOrAdd(slot.Items, slot.Text);
    }
    ShowSuccessors();
}

void TNodeParams::ShowSuccessors() {
    if (!Successors)
        return;
    const TItemRec& rec = Doc.Model()[Node];
    Children = TargetNumber(rec, FirstLinkPos);
    Parent = TargetNumber(rec, FirstLinkPos + 1);
}

bool TNodeParams::Ok() {
    for (int k = 1; k <= 6; ++k) {
        if (!Slots[k].Used)
            continue;
        const std::string where = Cp1251ToUtf8(ParamName(Doc.Model()[Node].Kind, k));
        std::string problem = Typed.Problem(Slots[k].Text, where);
        if (problem.empty())
            problem = KGFFieldProblem(CutText(Slots[k].Text, ParamWidth), where);
        if (!problem.empty()) {
            Port.ShowError(problem);
            return false;
        }
    }
    auto action = Doc.Begin(Utf8ToCp1251("параметры узла"));
    const TItemRec& rec = Doc.Model()[Node];
    for (int k = 1; k <= 6; ++k)
        if (Slots[k].Used)
            action.Edit().Set(rec.Params[k], CutText(Slots[k].Text, ParamWidth));
    return true;
}

void TNodeParams::Swap() {
    if (!Successors || Doc.Model()[Node].OutLinks[1] < FirstLinkPos + 2)
        return;
    {
        auto action = Doc.Begin(Utf8ToCp1251("обмен выходов"));
        SwapFirstOutputs(action.Edit(), Node);
    }
    ShowSuccessors();
}

} // namespace korvald
