/*
 * Hit tests and level navigation over the model: finding the node or bend point under a press,
 * setting the session's current level by going down into a sublevel or by level number, collecting
 * the levels above a level, presetting parameters of new nodes under certain owners, and building
 * a level's caption. These functions read the model and write only the session or the TEdit they
 * are given.
 */
#include "editor/level_nav.h"

#include "base/cp1251.h"
#include "model/edit.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace korvald {

int IsAnything(const TModel& model, int level, int x, int y, int tolerance, int from, int except) {
    // Slot 0 is never searched, whatever `from` says.
    for (int i = std::max(from, 1); i <= LastSlot(model); ++i) {
        const TItemRec& rec = model[i];
        if (i == except || rec.Number == 0 || rec.Level != level)
            continue;
        // The differences are taken in 64 bits, so coordinates far apart cannot overflow int.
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
            // A link whose target is a free slot or lies on another level is not drawn here, so
            // its bend points cannot be hit.
            if (!model.IsNode(target) || model[target].Level != level)
                continue;
            // The second bend point is tested first, so it wins when both are within
            // BendTolerance.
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
    // A level with no owner gets NoNode for its parent, its input and its output.
    const bool owned = session.CurParent != NoNode;
    session.CurSubInput = owned ? model[session.CurParent].SubInput : NoNode;
    session.CurSubOutput = owned ? model[session.CurParent].SubOutput : NoNode;
}

int UpperLevel(const TModel& model, int level) {
    const int owner = FindLevelOwner(model, level);
    return owner == NoNode ? NoNode : model[owner].Level;
}

void ApplyPresets(TEdit& edit, int node, int owner) {
    const TModel& model = edit.Model();
    if (!model.IsNode(owner))
        return;
    const ItemKind kind = model[node].Kind;
    const ItemKind ownerKind = model[owner].Kind;
    std::array<const char*, 3> presets{};
    if (kind == ItemKind::AT && ownerKind == ItemKind::RNT)
        presets = {"t->k1", "t->podr", "t->dpr"};
    else if (kind == ItemKind::SND && ownerKind == ItemKind::PAY)
        presets = {"t->k1", "t->summ", "t->dpr"};
    else
        return;
    // Params 1 to 3 take the three presets in order, all within the caller's edit.
    for (int k = 1; k <= 3; ++k)
        edit.Set(model[node].Params[k], std::string(presets[k - 1]));
}

std::vector<int> LevelAndAbove(const TModel& model, int level) {
    std::vector<int> levels{level};
    // Each level found is looked at once, so a hierarchy that already holds a cycle ends too.
    for (std::size_t next = 0; next < levels.size(); ++next)
        for (int n = 1; n <= LastSlot(model); ++n) {
            const TItemRec& rec = model[n];
            if (model.IsNode(n) && OpensSublevel(rec.Kind) && rec.SubLevel == levels[next] &&
                std::find(levels.begin(), levels.end(), rec.Level) == levels.end())
                levels.push_back(rec.Level);
        }
    return levels;
}

std::string LevelCaption(const TModel& model, int level, int parent) {
    std::string caption = Utf8ToCp1251("Плоскость ") + std::to_string(level);
    if (parent != NoNode && parent >= 1 && parent <= MaxSlot)
        caption += ". " + model[parent].Name;
    return caption;
}

} // namespace korvald
