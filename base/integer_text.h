#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvald {

// A decimal integer typed into a field: blanks around it and a leading '+' are allowed; nullopt
// for anything else or for a number that does not fit 32 bits.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The error a field that should hold an integer gives (Windows-1251).
std::string NotAnIntegerMessage(const std::string& text);

} // namespace korvald
