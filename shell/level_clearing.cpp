#include "shell/level_clearing.h"

#include "base/cp1251.h"
#include "editor/level_nav.h"
#include "model/document.h"

namespace korvald {
namespace {

// An owner on the level whose sublevel still holds nodes: clearing would strand them.
bool OwnsNodesBelow(const TModel& model, int level) {
    for (int owner = 1; owner <= LastSlot(model); ++owner) {
        const TItemRec& rec = model[owner];
        if (!model.IsNode(owner) || rec.Level != level || !OpensSublevel(rec.Kind))
            continue;
        for (int n = 1; n <= LastSlot(model); ++n)
            if (model.IsNode(n) && model[n].Level == rec.SubLevel)
                return true;
    }
    return false;
}

} // namespace

// Clearing marks the model also when it is refused or answered No.
void ClearLevel(TDocument& document, TQuestionPort& port) {
    const TModel& model = document.Model();
    const int level = document.Session().CurLevel;
    auto action = document.Begin(Utf8ToCp1251("удаление узлов плоскости"), TStepKind::MarksModel);
    if (OwnsNodesBelow(model, level)) {
        port.ShowError(Utf8ToCp1251(
            "Плоскость содержит ссылки на непустые низшие уровни, удаление невозможно."));
    } else if (port.AskYesNo(Utf8ToCp1251("Удалить все элементы плоскости?")) == TAnswer::Yes) {
        const int last = LastSlot(model);
        for (int n = 1; n <= last; ++n)
            if (model.IsNode(n) && model[n].Level == level)
                EraseItem(action.Edit(), n);
    }
}

} // namespace korvald
