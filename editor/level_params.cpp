#include "editor/level_params.h"

#include "base/cp1251.h"
#include "model/document.h"
#include "model/links.h"

namespace korvald {
namespace {

// The present node first (when there is one), the level's other nodes that `fits` in slot
// order, and "none".
template <typename Fits>
std::vector<int> Choices(const TModel& model, int level, int present, Fits fits) {
    std::vector<int> nodes;
    if (present != NoNode)
        nodes.push_back(present);
    for (int n = 1; n <= LastSlot(model); ++n)
        if (model.IsNode(n) && model[n].Level == level && n != present && fits(model[n]))
            nodes.push_back(n);
    nodes.push_back(NoNode);
    return nodes;
}

} // namespace

std::vector<std::string> TLevelParams::Items(const std::vector<int>& nodes) {
    std::vector<std::string> items;
    items.reserve(nodes.size());
    for (const int node : nodes)
        items.push_back(node == NoNode ? std::string("none") : std::to_string(node));
    return items;
}

void TLevelParams::Activate() {
    const TModel& model = Doc.Model();
    const TSession& session = Doc.Session();
    Owner = session.CurParent;
    Name = model.IsNode(Owner) ? model[Owner].Name : std::string();
    PreviousInput = session.CurSubInput;
    PreviousOutput = session.CurSubOutput;
    Inputs = Choices(model, session.CurLevel, PreviousInput, [](const TItemRec&) { return true; });
    Outputs = Choices(model, session.CurLevel, PreviousOutput, [](const TItemRec& rec) {
        return rec.Kind != ItemKind::T && rec.Kind != ItemKind::P;
    });
    Input = 0;
    Output = 0;
}

bool TLevelParams::Ok() {
    if (const std::string problem = Typed.Problem(Name, "Имя слоя"); !problem.empty()) {
        Port.ShowError(problem);
        return false;
    }
    // The owner may have gone while the dialog was up; there is nothing left to name.
    if (!Doc.Model().IsNode(Owner))
        return true;
    {
        auto action = Doc.Begin(Utf8ToCp1251("параметры слоя"));
        TEdit& edit = action.Edit();
        edit.Set(Doc.Model()[Owner].Name, CutText(Name, NameWidth));
        if (Input < Inputs.size() && Inputs[Input] != NoNode)
            SetInput(edit, Inputs[Input]);
        if (Output < Outputs.size() && Outputs[Output] != NoNode)
            SetOutput(edit, Outputs[Output]);
    }
    const TItemRec& owner = Doc.Model()[Owner];
    Doc.ChangeSession([&owner](TSession& session) {
        session.CurSubInput = owner.SubInput;
        session.CurSubOutput = owner.SubOutput;
    });
    return true;
}

// The owner stands as the source of an input entry of its level's input node; no entry of the
// owner matches it, the two ends lying on different levels.
void TLevelParams::SetInput(TEdit& edit, int node) {
    const TModel& model = Doc.Model();
    const TItemRec& rec = model[node];
    if (rec.InLinks[1] > LastLinkPos || rec.Kind == ItemKind::AG) {
        Port.ShowError(Utf8ToCp1251("Ошибка задания входа уровня"));
        return;
    }
    if (model.IsNode(PreviousInput)) {
        const TItemRec& previous = model[PreviousInput];
        for (int k = FirstLinkPos; k < LinkEnd(previous.InLinks); ++k)
            if (previous.InLinks[k] == Owner) {
                RemoveInLink(edit, PreviousInput, k, false);
                break;
            }
    }
    const int k = rec.InLinks[1];
    edit.Set(rec.InLinks[k], Owner);
    edit.Set(rec.InLinks[1], k + 1);
    edit.Set(model[Owner].SubInput, node);
}

// The owner stands as the target of an output entry of the level's output node, which carries
// a condition and program text like any output link; a new one is always taken.
void TLevelParams::SetOutput(TEdit& edit, int node) {
    const TModel& model = Doc.Model();
    const TItemRec& rec = model[node];
    if (rec.OutLinks[1] > LastLinkPos || rec.Kind == ItemKind::T) {
        Port.ShowError(Utf8ToCp1251("Ошибка задания выхода уровня"));
        return;
    }
    if (model.IsNode(PreviousOutput)) {
        const TItemRec& previous = model[PreviousOutput];
        for (int j = FirstLinkPos; j < LinkEnd(previous.OutLinks); ++j)
            if (previous.OutLinks[j] == Owner) {
                RemoveOutLink(edit, PreviousOutput, j, false);
                break;
            }
    }
    const int j = rec.OutLinks[1];
    edit.Set(rec.OutLinks[j], Owner);
    edit.Set(rec.OutLinks[1], j + 1);
    edit.Set(rec.Conditions[j], std::string("1"));
    edit.Set(model.ItemTexts[node].LinkSources[j], std::optional<TTextList>(TTextList{}));
    edit.Set(model[Owner].SubOutput, node);
}

} // namespace korvald
