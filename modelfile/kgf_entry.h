#pragma once

#include "model/store.h"

#include <string>
#include <string_view>

namespace korvald {

// The model file's own rules (those of KGFProblem), asked of one value as the user enters it,
// so that an editor refuses what the file could not write back instead of leaving the model
// unsaveable. Each answers empty when the file can hold the value, else why not, naming the
// field by `where` (UTF-8); the answer is Windows-1251.

// A one-line field: a name, a condition, a parameter, an option.
std::string KGFFieldProblem(std::string_view field, const std::string& where);

// The text blocks of the file, each ended by its own marker line.
enum class TKgfBlock { GlobalSource, ClCode, LinkSource, ModelForward, ModelBegin };
std::string KGFTextProblem(const TTextList& lines, TKgfBlock block, const std::string& where);

// A model variable: its name and its initial value.
std::string KGFVariableProblem(std::string_view name, std::string_view value);

} // namespace korvald
