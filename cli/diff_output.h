#pragma once

#include "model/model_diff.h"

#include <ostream>
#include <string>
#include <string_view>

namespace korvald {

// The difference of two models for a reader, in UTF-8: a node a paragraph, a node that only
// moved a line, then the model's own values.
void PrintDiffText(const TModelDiff& diff, std::ostream& out);

// The same as one JSON object, for tools.
void PrintDiffJson(const TModelDiff& diff, std::ostream& out);

// One model by meaning (DescribeModel), one value a line, for git to compare line by line as a
// textconv filter: each node under a line that names it, so that a change shows with its node.
void PrintListing(const TModelDiff& description, std::ostream& out);

// A file's text (Windows-1251) in UTF-8 with LF line ends: what stands for a model that cannot
// be read.
void PrintPlainText(std::string_view cp1251, std::ostream& out);

// The unified diff of two files' texts as PrintPlainText shows them, under "--- OLD" and
// "+++ NEW"; nothing when the texts are equal.
void PrintPlainDiff(std::string_view before, std::string_view after, const std::string& oldName,
                    const std::string& newName, std::ostream& out);

} // namespace korvald
