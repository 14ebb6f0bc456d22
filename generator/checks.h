#pragma once

#include "model/store.h"

#include <string>
#include <vector>

namespace korvald {

enum class TCheckOutcome { Clean, PossibleErrors, Errors };

// The report of the graph check. The outcome is kept apart from the number of lines so that a
// report of a thousand possible errors is never mistaken for one that holds an error.
struct TCheckReport {
    std::vector<std::string> Lines; // Windows-1251, one message per line, numbered from 1
    TCheckOutcome Outcome = TCheckOutcome::Clean;
};

// Every structural problem of the whole model, node by node in slot order.
TCheckReport CheckGraph(const TModel& model);

} // namespace korvald
