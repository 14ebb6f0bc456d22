/*
 * Parses a field's text as a 32-bit decimal, allowing spaces around it and one leading '+', and
 * builds the message shown when the text is not an integer.
 */
#include "base/integer_text.h"

#include "base/cp1251.h"

#include <charconv>

namespace korvald {

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    // Only spaces are trimmed, so a tab makes the text invalid.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string_view digits = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A lone "+" leaves digits empty and is rejected.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::string NotAnIntegerMessage(const std::string& text) {
    // Only the fixed part is converted. The field's text is inserted as it came.
    return "'" + text + Utf8ToCp1251("' не является целым числом");
}

} // namespace korvald
