#pragma once

#include "model/store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace korvald {

// The sixteen colours of the standard VGA palette as the colour grid shows them, row by row,
// as 0x00BBGGRR: black, dark red, dark green, olive, navy, purple, teal, silver, grey, red, lime,
// yellow, blue, fuchsia, aqua, white.
inline constexpr std::array<std::int32_t, 16> GridColours = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// The grid cell of a colour; nullopt when the colour is none of the sixteen.
std::optional<int> GridCell(std::int32_t colour);

inline constexpr std::int32_t MinScale = 2;
// The drawing surface is 100 x Scale pixels square and has to fit the largest widget size the
// toolkit allows (16777215 pixels), which also keeps every screen coordinate well inside int32.
inline constexpr std::int32_t MaxScale = 167772;

// The two colours the dialog edits, by the position of their item in its list.
inline constexpr int FiguresItem = 0;
inline constexpr int BackgroundItem = 1;

// What the display options dialog holds between its activation and its closing.
struct TDisplayOptions {
    std::string ScaleText; // Windows-1251, as typed
    bool ShowNames = false;
    bool ShowToolbar = true;
    bool ElasticLinks = false;
    std::array<std::int32_t, 2> Colours{}; // by FiguresItem, BackgroundItem
};

// The dialog's controls as each activation loads them from the store.
TDisplayOptions LoadDisplayOptions(const TModelStore& store);

// The scale a text asks for: raised to MinScale, lowered to MaxScale; nullopt when the text is
// not a decimal integer that fits 32 bits.
std::optional<std::int32_t> ParseScale(const std::string& text);

// OK: the scale and the three switches go into the store; the edited colours do not. A scale
// text that is not an integer changes nothing and gives the conversion error (Windows-1251).
std::string ConfirmDisplayOptions(TModelStore& store, const TDisplayOptions& options);

// "Применить": the edited colours go into the store and into MB.INI of StartDir. Empty on
// success, else why the file could not be written.
std::string ApplyColours(TModelStore& store, const TDisplayOptions& options);

// "Предустановленные": the preset colours go into the store at once; MB.INI is left alone.
void PresetColours(TModelStore& store);

} // namespace korvald
