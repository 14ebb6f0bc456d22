#pragma once

#include "model/store.h"

#include <string>
#include <string_view>

namespace korvald {

// A multi-line text box holds one text whose lines are a model text's lines.
std::string BoxText(const TTextList& lines);
// The lines of a box's text; an empty box holds no line.
TTextList BoxLines(std::string_view text);

// The lines a box's text stands for: `shown` when the box still holds what it was loaded with,
// so that opening a dialog and confirming it never changes a text the box cannot tell apart
// (no line from one empty line).
TTextList EditedLines(std::string_view text, const TTextList& shown);

} // namespace korvald
