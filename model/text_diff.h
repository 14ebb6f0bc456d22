#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// The unified diff of two texts, as `diff -u` prints its hunks: "@@ -a,b +c,d @@" headers, then
// the lines with ' ', '-' or '+' in front, three lines of context around each change. Empty when
// the texts are equal. The lines keep their bytes.
std::vector<std::string> UnifiedDiff(const std::vector<std::string_view>& before,
                                     const std::vector<std::string_view>& after);

} // namespace korvald
