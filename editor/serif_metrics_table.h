#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace korvald {

// The figures of the level's serif font, in units of its em (editor/serif_metrics_table.cpp,
// made by scripts/serif-metrics.py).

// Letters of one script are laid out, and kerned, together; the other characters join the
// letters before them.
enum class TSerifScript : std::uint8_t { Common, Latin, Cyrillic };

struct TSerifGlyph {
    std::uint16_t Advance = 0;
    TSerifScript Script = TSerifScript::Common;
};

// What the font adds between two characters, by their Windows-1251 bytes.
struct TSerifKern {
    std::uint8_t First = 0;
    std::uint8_t Second = 0;
    std::int16_t Value = 0;
};

extern const int SerifUnitsPerEm;
extern const int SerifAscender;
extern const int SerifDescender;
// By Windows-1251 byte.
extern const std::array<TSerifGlyph, 256> SerifGlyphs;
// Ordered by the first byte, then the second.
extern const std::span<const TSerifKern> SerifKerning;

} // namespace korvald
