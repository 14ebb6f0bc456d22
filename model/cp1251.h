#pragma once

#include <string>
#include <string_view>

namespace korvald {

// The store holds Windows-1251 bytes; these two convert at the edges (widgets, terminal).
// Every one of the 256 bytes converts to a character and back to the same byte: 0x98, which
// Windows-1251 leaves unassigned, stands for the C1 control U+0098. A character with no
// Windows-1251 form, and any malformed UTF-8 sequence, becomes '?'.
std::string Cp1251ToUtf8(std::string_view text);
std::string Utf8ToCp1251(std::string_view text);

} // namespace korvald
