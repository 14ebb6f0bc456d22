#pragma once

#include "model/store.h"

#include <vector>

namespace korvald {

// For each variable 1..VarCount (position 0 unused), the nodes that name it in their program:
// in a parameter, a link's condition or text, or the node's own texts, as a whole identifier (a
// run of letters, digits and '_', where every byte past ASCII counts as a letter). Ascending,
// each node once. A variable with an empty name is used by no node.
std::vector<std::vector<int>> VariableUsers(const TModel& model);

} // namespace korvald
