/*
 * Builds the level tree as a flat list of lines in reading order. The builder first groups node
 * slots by level, then walks each root level depth-first and inserts an owner's sublevel right
 * below the owner. A path of the levels open on the current branch detects cycles, and a cap on
 * the line count cuts off trees that shared levels make too large.
 */
#include "editor/level_tree.h"

#include "base/cp1251.h"

#include <unordered_map>

namespace korvald {
namespace {

class TTreeBuilder {
public:
    // Slots are visited in ascending order, so each level's list stays in slot order.
    TTreeBuilder(const TModel& model, TTreeView view) : Model(model), View(view) {
        for (int slot = 1; slot <= LastSlot(model); ++slot)
            if (model.IsNode(slot))
                Slots[model[slot].Level].push_back(slot);
    }

    std::vector<TTreeLine> Build() {
        for (int level = 1; level < FirstSublevel; ++level) {
            Lines.push_back({0, Utf8ToCp1251("Корень ") + std::to_string(level), 1, -1});
            AddLevel(level, 1);
        }
        return std::move(Lines);
    }

private:
    const TModel& Model;
    TTreeView View;
    std::unordered_map<int, std::vector<int>> Slots; // by level, in slot order
    std::vector<int> Path;                           // the levels the branch is showing
    std::vector<TTreeLine> Lines;
    bool Cut = false;

    bool OnPath(int level) const {
        for (const int shown : Path)
            if (shown == level)
                return true;
        return false;
    }

    void AddLevel(int level, int depth) {
        const auto found = Slots.find(level);
        if (found == Slots.end())
            return;
        Path.push_back(level);
        for (const int slot : found->second) {
            const TItemRec& rec = Model[slot];
            const bool owner = OpensSublevel(rec.Kind);
            if (View == TTreeView::Planes && !owner)
                continue;
            // The +1 leaves room for the closing note, so the list never passes MaxTreeLines. Cut
            // writes the note once, and every later call breaks before adding a line.
            if (Lines.size() + 1 >= MaxTreeLines) {
                if (!Cut)
                    Lines.push_back({depth, Utf8ToCp1251("(дерево сокращено)"), 1, -1});
                Cut = true;
                break;
            }
            TTreeLine line{depth, KindToCode(rec.Kind) + ": " + rec.Name, KindGroup(rec.Kind) + 1,
                           slot};
            if (View == TTreeView::Nodes && rec.Kind == ItemKind::P)
                line.Image = 1;
            const bool cycle = owner && OnPath(rec.SubLevel);
            if (cycle)
                line.Caption += Utf8ToCp1251(" (плоскость ") + std::to_string(rec.SubLevel) +
                                Utf8ToCp1251(" показана выше)");
            Lines.push_back(std::move(line));
            if (owner && !cycle)
                AddLevel(rec.SubLevel, depth + 1);
        }
        // Popping here lets a level that one branch shows appear again under an owner on another
        // branch; only a repeat within the same branch counts as a cycle.
        Path.pop_back();
    }
};

} // namespace

std::vector<TTreeLine> LevelTree(const TModel& model, TTreeView view) {
    return TTreeBuilder(model, view).Build();
}

} // namespace korvald
