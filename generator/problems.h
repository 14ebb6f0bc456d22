#pragma once

#include "generator/checks.h"

#include <string>
#include <vector>

namespace korvald {

// What the problem list shows beyond the check, about each node that opens a sublevel: the
// sublevel holds no node, or else its input or its output node is not set.
std::vector<TFinding> LevelHints(const TModel& model);

// The check's findings and the hints: errors first, then possible errors, then hints, each in
// slot order.
std::vector<TFinding> ModelProblems(const TModel& model);

// "Проблемы: 3 ошибки, 5 предупреждений, 2 замечания" (Windows-1251), naming only the
// severities found; "Проблемы" alone when nothing is.
std::string ProblemsSummary(const std::vector<TFinding>& findings);

} // namespace korvald
