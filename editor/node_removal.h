#pragma once

#include "base/question_port.h"
#include "model/store.h"

#include <string>

namespace korvald {

class TDocument;

// Why a node may not be deleted (Windows-1251), empty when it may: an owner whose level still
// holds nodes keeps them, unless another PAY, RNT or DWN owner shares that level.
std::string RemovalRefusal(const TModel& model, int node);

// Deleting a node dropped on by the delete tool: refused, or asked about, then erased with every
// link at both ends as one step; a deleted node is no longer selected. True when it was erased.
bool RemoveNode(TDocument& document, TQuestionPort& port, int node);

} // namespace korvald
