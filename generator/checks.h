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

    // The value the report window hands back: 0, the number of lines, or 1000 when an error
    // was found. A thousand possible errors also read 1000 here; callers decide on Outcome.
    int DialogValue() const;
};

// Every structural problem of the whole model, node by node in slot order.
TCheckReport CheckGraph(const TModelStore& store);

// Asked before a node is made: empty, or the message that refuses it.
std::string CheckNodeCount(const TModelStore& store);

// Asked before a link may start from `node` (a node in use): empty, or the message that
// refuses it.
std::string CheckLinkStart(const TModelStore& store, int node);

} // namespace korvald
