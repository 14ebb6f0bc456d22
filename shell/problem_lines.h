#pragma once

#include "generator/checks.h"

#include <string>
#include <vector>

namespace korvald {

// One line of the problem list: the finding, and the node and level it names as the list shows
// them (Windows-1251).
struct TProblemLine {
    TFinding Finding;
    std::string Name;
    std::string Kind;  // the kind's code
    std::string Level; // "Плоскость 12. Sklad"

    bool operator==(const TProblemLine&) const = default;
};

// The problem list of the model: the check's findings and the hints, errors first.
std::vector<TProblemLine> ProblemLines(const TModel& model);

} // namespace korvald
