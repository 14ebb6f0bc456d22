/*
 * Measures texts in the level's serif font from stored per-byte advances, a sorted kerning table
 * and the font's vertical figures, with no font engine involved. Widths are summed in 1/64 pixel:
 * each advance is rounded down, each kerning is rounded to the nearest value, and the total is
 * rounded to whole pixels at the end. Kerning applies only between neighbours of the same script,
 * and characters without a script take the script of the letters before them.
 */
#include "editor/serif_metrics.h"

#include "editor/serif_metrics_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvald {
namespace {

constexpr std::int64_t Subpixels = 64;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // C++ division truncates towards zero, while this rounds towards negative infinity; for
    // example, FloorDiv(-7, 2) is -4, not -3.
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Units of the em at `pixels` in 1/64 pixel: an advance cut down, a kerning or a line measure
// rounded.
std::int64_t AdvanceAt(int units, int pixels) {
    return FloorDiv(std::int64_t{units} * pixels * Subpixels, SerifUnitsPerEm);
}

std::int64_t RoundedAt(int units, int pixels) {
    // Adding half the divisor before taking the floor rounds to the nearest value, with halves
    // going up.
    return FloorDiv(2 * std::int64_t{units} * pixels * Subpixels + SerifUnitsPerEm,
                    2 * std::int64_t{SerifUnitsPerEm});
}

int Kerning(unsigned char first, unsigned char second) {
    // The binary search needs SerifKerning ordered by first byte and then by second. A pair that
    // is not in the table kerns by 0.
    const auto found = std::lower_bound(
        SerifKerning.begin(), SerifKerning.end(), std::pair{first, second},
        [](const TSerifKern& kern, const std::pair<unsigned char, unsigned char>& pair) {
            return std::pair{kern.First, kern.Second} < pair;
        });
    return found != SerifKerning.end() && found->First == first && found->Second == second
               ? found->Value
               : 0;
}

int ToInt(std::int64_t value) {
    // Clamping to int's range makes huge sizes or sums saturate instead of overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Units of the em at `pixels` rounded to 1/64 pixel, then to whole pixels.
int RoundedPixels(int units, int pixels) {
    return ToInt(FloorDiv(RoundedAt(units, pixels) + Subpixels / 2, Subpixels));
}

} // namespace

int FontPixels(int points) {
    // For example, 8 points gives 11 pixels and 0 gives 1. The 64-bit product keeps huge point
    // sizes from overflowing before the clamp.
    return ToInt(std::max<std::int64_t>(1, (4 * std::int64_t{points} + 1) / 3));
}

int SerifTextWidth(std::string_view text, int pixels) {
    // Characters other than letters belong to the letters before them, or at the start to the
    // first letter.
    const auto scriptOf = [](char c) { return SerifGlyphs[static_cast<unsigned char>(c)].Script; };
    const auto firstLetter = std::find_if(
        text.begin(), text.end(), [&](char c) { return scriptOf(c) != TSerifScript::Common; });
    // If no character has a script, the script stays Common throughout, and every neighbouring
    // pair is kerned.
    TSerifScript script = firstLetter != text.end() ? scriptOf(*firstLetter) : TSerifScript::Common;
    std::int64_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const TSerifScript before = script;
        if (SerifGlyphs[c].Script != TSerifScript::Common)
            script = SerifGlyphs[c].Script;
        width += AdvanceAt(SerifGlyphs[c].Advance, pixels);
        // Kerning is added only when this character keeps the script, so the first letter of a new
        // script is not kerned against the character before it.
        if (i > 0 && script == before)
            width += RoundedAt(Kerning(static_cast<unsigned char>(text[i - 1]), c), pixels);
    }
    return ToInt(FloorDiv(width + Subpixels / 2, Subpixels));
}

int SerifAscent(int pixels) {
    return RoundedPixels(SerifAscender, pixels);
}

int SerifHeight(int pixels) {
    return SerifAscent(pixels) + RoundedPixels(SerifDescender, pixels);
}

} // namespace korvald
