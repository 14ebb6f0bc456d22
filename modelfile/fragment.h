#pragma once

#include "base/file_result.h"
#include "model/edit.h"
#include "model/store.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// A fragment: some nodes of a model, kept as a model of their own that holds them in their
// slots with their fields and texts, and only the links between them. A P node brings the
// contents of its level along, and theirs in turn.
TModel CutFragment(const TModel& model, const std::vector<int>& nodes);

// The fragment as text: the model file's node blocks and node text blocks, between a line that
// names a fragment and the lines that end the two parts; Windows-1251, CR LF.
std::string KGFFragmentText(const TModel& fragment);

// Reads a fragment's text; a damaged one is TFileStatus::Damaged with a message naming the line,
// and `fragment` is not touched.
TFileResult ParseKGFFragment(std::string_view bytes, TModel& fragment);

// Where the pasted nodes go and what their new levels are.
struct TFragmentPlace {
    int Level = 1;
    // The top-left corner of the pasted nodes, model units; none keeps the fragment's places.
    std::optional<TPoint> At = TPoint{35, 35};
    // The level a PAY, RNT or DWN node of the fragment opens (asked once for each), given the
    // next free level as the paste has left it so far; a P node always opens a new one.
    std::function<int(const TItemRec& node, int freeLevel)> SharedLevel;
};

struct TPastedFragment {
    std::vector<int> Nodes; // the new numbers of the nodes pasted on the place's level
    std::string Error;      // Windows-1251; nothing was pasted when it is not empty
};

// Pastes a fragment as new nodes: the lowest free numbers in the fragment's order, names
// "(Copy)" and the old name cut to the name width, the nodes' places kept relative to each
// other with their top-left corner at the place. The level of each copied P node's contents is
// a new level of the pasted copy. Refused whole, the model untouched, at the node or level limit
// or when a link of the fragment leads outside it.
TPastedFragment PasteFragment(TEdit& edit, int startNumber, const TModel& fragment,
                              const TFragmentPlace& place);

} // namespace korvald
