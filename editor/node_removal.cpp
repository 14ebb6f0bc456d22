/*
 * Decides whether a node may be deleted, and deletes one node: the refusal check first, then a
 * question, then the erase as one step.
 */
#include "editor/node_removal.h"

#include "base/cp1251.h"
#include "model/document.h"

namespace korvald {
namespace {

// Only these kinds may share a sublevel with another owner.
bool SharesLevel(ItemKind kind) {
    return kind == ItemKind::PAY || kind == ItemKind::RNT || kind == ItemKind::DWN;
}

} // namespace

std::string RemovalRefusal(const TModel& model, int node) {
    const TItemRec& rec = model[node];
    if (!OpensSublevel(rec.Kind))
        return {};
    bool holdsNodes = false;
    bool anotherOwner = false;
    // One pass gathers both facts. An owner of level 12 whose level holds a node is refused,
    // unless it is itself PAY, RNT or DWN and another such node also opens level 12.
    for (int n = 1; n <= LastSlot(model); ++n) {
        if (!model.IsNode(n))
            continue;
        holdsNodes = holdsNodes || model[n].Level == rec.SubLevel;
        anotherOwner =
            anotherOwner || (n != node && SharesLevel(rec.Kind) && SharesLevel(model[n].Kind) &&
                             model[n].SubLevel == rec.SubLevel);
    }
    if (!holdsNodes || anotherOwner)
        return {};
    return Utf8ToCp1251(
        "Порождающий узел не может быть удален, пока детализирующая плоскость не пуста.");
}

bool RemoveNode(TDocument& document, TQuestionPort& port, int node) {
    if (!document.Model().IsNode(node))
        return false;
    if (const std::string refusal = RemovalRefusal(document.Model(), node); !refusal.empty()) {
        port.ShowError(refusal);
        return false;
    }
    if (port.AskYesNo(Utf8ToCp1251("Удалить элемент модели N ") + std::to_string(node) + "?") !=
        TAnswer::Yes)
        return false;
    auto action = document.Begin(Utf8ToCp1251("удаление узла"));
    EraseItem(action.Edit(), node);
    return true;
}

} // namespace korvald
