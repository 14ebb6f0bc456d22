#pragma once

#include "model/store.h"

namespace korvald::bench {

// The largest model the store holds: 999 nodes on plane 1, nine links each way per node,
// conditions, parameters and program texts of realistic length. With fewer nodes, the same
// model cut short: each node still links to the nine after it, round the ring.
TModel LargestModel(int nodes = 999);

} // namespace korvald::bench
