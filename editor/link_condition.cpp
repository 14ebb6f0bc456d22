/*
 * Reads the link's slot once when the dialog opens. On OK it writes the checked and cut condition
 * back as a single named step.
 */
#include "editor/link_condition.h"

#include "base/cp1251.h"
#include "model/document.h"

namespace korvald {
namespace {

std::string NodeText(const TModel& model, int node) {
    return std::to_string(node) + " " + model[node].Name;
}

} // namespace

void TLinkCondition::Activate() {
    const TModel& model = Doc.Model();
    SourceText = NodeText(model, Source);
    TargetText = NodeText(model, Target);
    const TItemRec& rec = model[Source];
    // The search stops at the first match, so the first of two parallel links is edited. If no
    // slot matches, Position stays LastLinkPos.
    Position = LastLinkPos;
    for (int j = FirstLinkPos; j < LastLinkPos; ++j)
        if (rec.OutLinks[j] == Target) {
            Position = j;
            break;
        }
    Condition = rec.Conditions[Position];
}

bool TLinkCondition::Ok() {
    if (const std::string problem = Typed.Problem(Condition, "Условие перехода");
        !problem.empty()) {
        Port.ShowError(problem);
        return false;
    }
    auto action = Doc.Begin(Utf8ToCp1251("условие перехода"));
    action.Edit().Set(Doc.Model()[Source].Conditions[Position], CutText(Condition, ConditionWidth));
    return true;
}

} // namespace korvald
