#pragma once

#include "model/store.h"

namespace korvald::bench {

// The largest model the store holds: 999 nodes on plane 1, nine links each way per node,
// conditions, parameters and program texts of realistic length.
TModel LargestModel();

} // namespace korvald::bench
