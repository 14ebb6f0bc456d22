/*
 * Converts text between Windows-1251 bytes and UTF-8, and finds the first character of a UTF-8
 * text that Windows-1251 cannot hold. Bytes below 0x80 pass through unchanged, 0xC0..0xFF are
 * computed as offsets into U+0410..U+044F, and only the 64 bytes between them go through
 * UpperTable, which CharToByte searches linearly. Utf8ToCp1251 and FirstUnheld both decode through
 * DecodeUtf8, so they treat a malformed sequence the same way: it becomes U+FFFD, which has no
 * Windows-1251 form.
 */
#include "base/cp1251.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace korvald {
namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are the Cyrillic letters U+0410..U+044F in order.
constexpr std::array<char16_t, 64> UpperTable = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char32_t ByteToChar(unsigned char b) {
    if (b < 0x80)
        return b;
    // Worked example: byte 0xC1 gives 0x0410 + 1 = U+0411, and CharToByte maps U+0411 back to 0xC0
    // + 1 = 0xC1.
    if (b >= 0xC0)
        return 0x0410 + (b - 0xC0);
    return UpperTable[b - 0x80];
}

char CharToByte(char32_t c) {
    if (c < 0x80)
        return static_cast<char>(c);
    if (c >= 0x0410 && c <= 0x044F)
        return static_cast<char>(0xC0 + (c - 0x0410));
    // Only characters outside ASCII and outside the contiguous Cyrillic block reach this linear
    // scan of the 64 entries.
    for (std::size_t i = 0; i < UpperTable.size(); ++i)
        if (UpperTable[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Writes at most three bytes. That covers every character ByteToChar yields, since all of them lie
// below U+10000.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i past it. A malformed sequence yields
// U+FFFD and consumes one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut short by the end of the text consumes only its lead byte, so each
    // continuation byte left behind then yields its own U+FFFD.
    if (i + extra >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below the 0x80 minimum), values past U+10FFFF
    // and surrogates.
    if (c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return c;
}

// A character without a Windows-1251 form and where it stands: line and place in the line,
// both counted in characters from 1.
struct TUnheld {
    char32_t Char;
    int Line;
    int Column;
};

std::optional<TUnheld> FirstUnheld(std::string_view text) {
    int line = 1;
    int column = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = DecodeUtf8(text, i);
        ++column;
        // The column restarts after each newline, so the first character of a line is at column 1.
        if (c == '\n') {
            ++line;
            column = 0;
        } else if (c != '?' && CharToByte(c) == '?') {
            return TUnheld{c, line, column};
        }
    }
    return std::nullopt;
}

std::string CodePoint(char32_t c) {
    char text[16];
    // %04X pads to at least four hex digits, so U+00E9 and U+1F600 both print in full.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

} // namespace

std::string Cp1251ToUtf8(std::string_view text) {
    std::string out;
    // Only a hint: a byte such as one mapped above U+07FF takes three UTF-8 bytes, and the string
    // grows past the reservation.
    out.reserve(text.size() * 2);
    for (const char ch : text)
        AppendUtf8(out, ByteToChar(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
        out += CharToByte(DecodeUtf8(text, i));
    return out;
}

bool Cp1251Holds(std::string_view utf8) {
    return !FirstUnheld(utf8);
}

// Worded as the model file's own refusals, which stand beside it in the same dialogs.
std::string Cp1251Problem(std::string_view utf8, std::string_view where) {
    const std::optional<TUnheld> unheld = FirstUnheld(utf8);
    if (!unheld)
        return {};
    std::string place = "знак " + std::to_string(unheld->Column);
    // The line number is added only for text that has several lines.
    if (utf8.find('\n') != std::string_view::npos)
        place = "строка " + std::to_string(unheld->Line) + ", " + place;
    // The message is assembled in UTF-8 and converted at the end. Its own text converts whole,
    // while the offending character appears only as its code point.
    return Utf8ToCp1251(std::string(where) + ": символа " + CodePoint(unheld->Char) + " (" + place +
                        ") нет в кодировке Windows-1251; файл модели не может хранить такой текст");
}

} // namespace korvald
