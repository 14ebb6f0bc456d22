#pragma once

#include "base/question_port.h"
#include "model/edit.h"
#include "model/store.h"

#include <vector>

namespace korvald {

class TDocument;

// The nodes in use on `level` whose centres lie inside the rectangle with corners `a` and `b`
// (model units, edges included), ascending.
std::vector<int> NodesInRect(const TModel& model, int level, TPoint a, TPoint b);

// Moves `nodes` (ascending) by (dx, dy). The bend points of a link between two of them move
// along; a link to any other node follows its end as a dragged node's links do: re-placed on
// the straight line when `elastic`, left as they are otherwise.
void MoveNodes(TEdit& edit, const std::vector<int>& nodes, int dx, int dy, bool elastic);

// Deletes the selected nodes of the current level: one node as the delete tool does, several
// after one question, with all their links, as one step. An owner whose level still holds nodes
// refuses the whole deletion. True when the nodes were deleted.
bool DeleteSelection(TDocument& document, TQuestionPort& port);

// Selects every node of the current level.
void SelectAll(TDocument& document);

// Clears the selection of every level.
void ClearSelection(TDocument& document);

} // namespace korvald
