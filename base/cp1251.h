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

// Whether every character of a UTF-8 text has a Windows-1251 form, so that Utf8ToCp1251 keeps
// it whole.
bool Cp1251Holds(std::string_view utf8);
// Why a text typed into the field `where` (UTF-8) cannot be stored as Windows-1251: its first
// character without a Windows-1251 form, by its code point (which the message, itself
// Windows-1251, can show) and its place in the text; empty when the text converts whole.
std::string Cp1251Problem(std::string_view utf8, std::string_view where);

} // namespace korvald
