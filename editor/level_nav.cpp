#include "editor/level_nav.h"

#include "model/cp1251.h"

#include <cstdlib>

namespace korvald {

int IsAnything(const TModelStore& store, int level, int x, int y, int tolerance, int from,
               int except) {
    for (int i = std::max(from, 1); i <= LastSlot(store); ++i) {
        const TItemRec& rec = store[i];
        if (i == except || rec.Number == 0 || rec.Level != level)
            continue;
        if (std::abs(std::int64_t{rec.X} - x) < tolerance &&
            std::abs(std::int64_t{rec.Y} - y) < tolerance)
            return i;
    }
    return NoNode;
}

bool DownLevel(TModelStore& store, int node) {
    if (!store.IsNode(node))
        return false;
    const TItemRec& rec = store[node];
    if (!OpensSublevel(rec.Kind) || rec.SubLevel < FirstSublevel)
        return false;
    store.CurLevel = rec.SubLevel;
    store.CurParent = node;
    store.CurSubInput = rec.SubInput;
    store.CurSubOutput = rec.SubOutput;
    if (rec.Kind != ItemKind::P)
        store.ResParent = node;
    return true;
}

void SetCurrentLevel(TModelStore& store, int level) {
    store.CurLevel = level;
    store.CurParent = FindLevelOwner(store, level);
    const bool owned = store.CurParent != NoNode;
    store.CurSubInput = owned ? store[store.CurParent].SubInput : NoNode;
    store.CurSubOutput = owned ? store[store.CurParent].SubOutput : NoNode;
}

int UpperLevel(const TModelStore& store, int level) {
    const int owner = FindLevelOwner(store, level);
    return owner == NoNode ? NoNode : store[owner].Level;
}

std::string LevelCaption(const TModelStore& store, int level, int parent) {
    std::string caption = Utf8ToCp1251("Плоскость ") + std::to_string(level);
    if (parent != NoNode && parent >= 1 && parent <= MaxSlot)
        caption += ". " + store[parent].Name;
    return caption;
}

} // namespace korvald
