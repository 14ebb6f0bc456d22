#pragma once

#include <string_view>

namespace korvald {

// The level's font, "Times New Roman Cyr", measured without a screen: the metrics of Times New
// Roman, which Liberation Serif, the font the level window draws it in, shares. Texts are laid
// out as the level window lays them out: each advance scaled to 1/64 pixel and cut down, the
// font's kerning between neighbours of one script, the sum rounded to whole pixels.

// The font that stands in for the level's.
inline constexpr const char* SerifFamily = "Liberation Serif";

// Points at 96 dots per inch, rounded to the nearest pixel; never below one pixel.
int FontPixels(int points);

// The width of a Windows-1251 text in the font of `pixels` pixels.
int SerifTextWidth(std::string_view text, int pixels);
// Above the baseline, and the whole line.
int SerifAscent(int pixels);
int SerifHeight(int pixels);

} // namespace korvald
