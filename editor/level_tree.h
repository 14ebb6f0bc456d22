#pragma once

#include "model/store.h"

#include <string>
#include <vector>

namespace korvald {

// What the level tree shows below the nine roots: every node, or only the owners of levels.
enum class TTreeView { Nodes, Planes };

// One item of the level tree, in the order a reader meets it from the top.
struct TTreeLine {
    int Depth = 0;       // 0 for a root
    std::string Caption; // Windows-1251
    int Image = 1;       // index into the tree's pictures: 1 a root, otherwise figure code + 1
    int Data = -1;       // the node's slot, -1 for a root

    bool operator==(const TTreeLine&) const = default;
};

// A tree that would outgrow this many items (levels shared over and over multiply) stops
// there, its last line saying so.
inline constexpr std::size_t MaxTreeLines = 100000;

// The nine roots "Корень 1".."Корень 9" and below each the nodes of its level in slot order, an
// owner's sublevel below the owner (a sublevel shared by several owners below each of them).
// A sublevel that is already being shown further up the same branch closes a cycle: its owner
// is shown with a note and the level is not followed again.
std::vector<TTreeLine> LevelTree(const TModel& model, TTreeView view);

} // namespace korvald
