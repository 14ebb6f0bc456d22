#pragma once

#include "model/store.h"

#include <string>
#include <vector>

namespace korvald::test {

// The example file of the format: an AG node linked to a T node, both on plane 1.
std::string ExampleText();
TModel ExampleStore();

// A model that uses everything the file holds: several planes and nested sublevels with their
// one-sided input and output entries, a sublevel without owner, parallel and self links, a full
// link list, gaps in the numbering and node 1000, Cyrillic texts at their full widths, empty text
// lines, negative coordinates and all 200 variables, some without a value.
TModel RichStore();

// RichStore as a save and a load give it back: an empty variable value reads as "not declared".
TModel RichStoreAsLoaded();

std::vector<std::string> SplitLines(const std::string& text);
std::string JoinLines(const std::vector<std::string>& lines);

// A way of damaging the example file and the line that the refusal must name.
struct TDamage {
    std::string What;
    std::string Text;
    int Line;
    std::string Expected; // a part of the message, UTF-8
};

std::vector<TDamage> DamagedFiles();

} // namespace korvald::test
