/*
 * Builds a page into THtml::Out. Text converts Windows-1251 to UTF-8 and then escapes it. Utf8
 * first repairs invalid UTF-8 byte by byte and then escapes it. Number appends a decimal.
 * AppendEscaped copies runs of plain bytes at once and replaces markup characters with entities
 * and disallowed control bytes with U+FFFD, so the output stays valid UTF-8.
 */
#include "shell/html_text.h"

#include "base/cp1251.h"

#include <cstdint>

namespace korvald {
namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// Escapes what markup would take for its own; the control characters that XML cannot hold
// become U+FFFD. The text is valid UTF-8.
void AppendEscaped(std::string& out, std::string_view utf8) {
    std::size_t plain = 0;
    // flush appends the bytes from plain up to at; plain then moves past each escaped byte.
    // Example: "a<b" appends "a", then "&lt;", then "b" in the final flush.
    const auto flush = [&](std::size_t at) { out.append(utf8.substr(plain, at - plain)); };
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(utf8[at]);
        std::string_view escape;
        switch (c) {
        case '&':
            escape = "&amp;";
            break;
        case '<':
            escape = "&lt;";
            break;
        case '>':
            escape = "&gt;";
            break;
        case '"':
            escape = "&quot;";
            break;
        default:
            // Bytes 0x80 and up pass through, so multibyte characters stay whole; this relies on
            // valid UTF-8 input. Carriage return is below 0x20 and is neither tab nor newline, so
            // it is replaced.
            if (c >= 0x20 || c == '\t' || c == '\n')
                continue;
            escape = Replacement;
        }
        flush(at);
        out.append(escape);
        plain = at + 1;
    }
    flush(utf8.size());
}

// The length of the well-formed UTF-8 character at the start of the text; 0 when none is.
std::size_t CharacterLength(std::string_view text) {
    // The text must not be empty, since byte(0) is read unchecked; Utf8 calls this only while text
    // remains.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80)
        return 1;
    // Lead bytes 0xC0 and 0xC1 are excluded because they can only begin overlong two-byte forms,
    // and bytes above 0xF4 would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(k) & 0x3F);
    }
    // Two-byte overlongs are already ruled out by the lead range. Example: E0 80 80 decodes to 0,
    // below 0x800, so its length is 0.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool noCharacter = code > 0x10FFFF || code == 0xFFFE || code == 0xFFFF;
    return overlong || surrogate || noCharacter ? 0 : length;
}

} // namespace

THtml& THtml::Text(std::string_view cp1251) {
    AppendEscaped(Out, Cp1251ToUtf8(cp1251));
    return *this;
}

THtml& THtml::Utf8(std::string_view utf8) {
    std::string valid;
    valid.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t length = CharacterLength(utf8);
        // Each bad byte becomes one U+FFFD and decoding resumes at the next byte; a lone 0xC3 at
        // the end gives one replacement.
        if (length == 0) {
            valid.append(Replacement);
            utf8.remove_prefix(1);
        } else {
            valid.append(utf8.substr(0, length));
            utf8.remove_prefix(length);
        }
    }
    AppendEscaped(Out, valid);
    return *this;
}

THtml& THtml::Number(long long value) {
    Out.append(std::to_string(value));
    return *this;
}

} // namespace korvald
