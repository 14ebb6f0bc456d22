#pragma once

#include "model/store.h"

#include <optional>
#include <string>
#include <vector>

namespace korvald {

// One value that differs between two models: the field's name and its old and new value
// (Windows-1251), nullopt where one side has none (a link or variable added or removed).
// A position (a node's place, a link's bends) says so, for a listing that leaves them out.
struct TFieldChange {
    std::string Field;
    std::optional<std::string> Old;
    std::optional<std::string> New;
    bool Position = false;

    bool operator==(const TFieldChange&) const = default;
};

// A text that differs, as the unified diff of its lines.
struct TTextChange {
    std::string Text;
    std::vector<std::string> Diff;

    bool operator==(const TTextChange&) const = default;
};

enum class TNodeDiffKind { Added, Removed, Changed };

// A node of either model: added and removed nodes with their number, name, kind and level; a
// node of both with what changed. A node renumbered (the same kind, level, place and name under
// another number, the old one gone) is a changed node with its old number.
struct TNodeDiff {
    TNodeDiffKind Change = TNodeDiffKind::Changed;
    int Number = 0;
    int OldNumber = 0;
    std::string Name;
    ItemKind Kind = ItemKind::AG;
    int Level = 0;
    std::vector<TFieldChange> Fields;
    std::vector<TTextChange> Texts;

    // Nothing but its place or its links' bends changed.
    bool MovedOnly() const;
    bool operator==(const TNodeDiff&) const = default;
};

// The difference of two models by meaning: nodes in increasing number, then the model's own
// values (name, start and end options, variables) and texts (forward and begin).
struct TModelDiff {
    std::vector<TNodeDiff> Nodes;
    std::vector<TFieldChange> ModelFields;
    std::vector<TTextChange> ModelTexts;

    bool Empty() const { return Nodes.empty() && ModelFields.empty() && ModelTexts.empty(); }
};

// A node's parameters are named as the dialog of its kind names them; slots its kind does not
// use are left out.
TModelDiff DiffModels(const TModel& before, const TModel& after);

// One model by meaning, as its difference from nothing: every node with each value a free slot
// does not have (its links with their conditions, its texts whole, each line marked '+'), then
// the model's values that a new model does not have.
TModelDiff DescribeModel(const TModel& model);

// The difference without positions: moved-only nodes and every position change left out.
TModelDiff WithoutPositions(TModelDiff diff);

} // namespace korvald
