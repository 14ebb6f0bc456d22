#include "editor/level_nav.h"

#include "model/cp1251.h"

#include <cstdlib>

namespace korvald {

int IsAnything(const TModel& model, int level, int x, int y, int tolerance, int from, int except) {
    for (int i = std::max(from, 1); i <= LastSlot(model); ++i) {
        const TItemRec& rec = model[i];
        if (i == except || rec.Number == 0 || rec.Level != level)
            continue;
        if (std::abs(std::int64_t{rec.X} - x) < tolerance &&
            std::abs(std::int64_t{rec.Y} - y) < tolerance)
            return i;
    }
    return NoNode;
}

TBendHit IsLinkNode(const TModel& model, int level, int x, int y) {
    const auto near = [&](TPoint bend) {
        return std::abs(std::int64_t{bend.x} - x) < BendTolerance &&
               std::abs(std::int64_t{bend.y} - y) < BendTolerance;
    };
    for (int i = 1; i <= LastSlot(model); ++i) {
        const TItemRec& rec = model[i];
        if (rec.Number == 0 || rec.Level != level)
            continue;
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
            const int target = rec.OutLinks[j];
            if (!model.IsNode(target) || model[target].Level != level)
                continue;
            if (near(rec.OutXY2[j]))
                return {i, j - 1, 2};
            if (near(rec.OutXY1[j]))
                return {i, j - 1, 1};
        }
    }
    return {};
}

bool DownLevel(const TModel& model, TSession& session, int node) {
    if (!model.IsNode(node))
        return false;
    const TItemRec& rec = model[node];
    if (!OpensSublevel(rec.Kind) || rec.SubLevel < FirstSublevel)
        return false;
    session.CurLevel = rec.SubLevel;
    session.CurParent = node;
    session.CurSubInput = rec.SubInput;
    session.CurSubOutput = rec.SubOutput;
    return true;
}

void SetCurrentLevel(const TModel& model, TSession& session, int level) {
    session.CurLevel = level;
    session.CurParent = FindLevelOwner(model, level);
    const bool owned = session.CurParent != NoNode;
    session.CurSubInput = owned ? model[session.CurParent].SubInput : NoNode;
    session.CurSubOutput = owned ? model[session.CurParent].SubOutput : NoNode;
}

int UpperLevel(const TModel& model, int level) {
    const int owner = FindLevelOwner(model, level);
    return owner == NoNode ? NoNode : model[owner].Level;
}

std::string LevelCaption(const TModel& model, int level, int parent) {
    std::string caption = Utf8ToCp1251("Плоскость ") + std::to_string(level);
    if (parent != NoNode && parent >= 1 && parent <= MaxSlot)
        caption += ". " + model[parent].Name;
    return caption;
}

} // namespace korvald
