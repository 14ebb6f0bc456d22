#pragma once

#include "model/store.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvald {

enum class TCheckOutcome { Clean, PossibleErrors, Errors };

// Hints are never the check's: they leave the report and generation alone.
enum class TSeverity : std::uint8_t { Error, PossibleError, Hint };

// One thing found about the model, as the report, the problem list and `kgf` each show it.
struct TFinding {
    TSeverity Severity = TSeverity::Error;
    int Node = NoNode; // the node the finding names (a link's source node)
    int Level = 0;     // the level that node lies on
    // Windows-1251. A report line is its counter, ": " unless the finding is an error, and this.
    std::string Text;

    bool operator==(const TFinding&) const = default;
};

// The report of the graph check. The outcome is kept apart from the number of lines so that a
// report of a thousand possible errors is never mistaken for one that holds an error.
struct TCheckReport {
    std::vector<std::string> Lines; // Windows-1251, one message per line, numbered from 1
    TCheckOutcome Outcome = TCheckOutcome::Clean;
};

// Every structural problem of the whole model, node by node in slot order.
std::vector<TFinding> GraphFindings(const TModel& model);

// The report that lists the findings in their order.
TCheckReport CheckReport(const std::vector<TFinding>& findings);

inline TCheckReport CheckGraph(const TModel& model) {
    return CheckReport(GraphFindings(model));
}

} // namespace korvald
