#pragma once

#include "base/question_port.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace korvald {

class TDocument;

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

// The scale a text asks for: raised to MinScale, lowered to MaxScale; nullopt when the text is
// not a decimal integer that fits 32 bits.
std::optional<std::int32_t> ParseScale(const std::string& text);

// The autosave interval a text asks for, in seconds: below 0 is 0 (off), above a day a day;
// nullopt when the text is not a decimal integer that fits 32 bits.
std::optional<std::int32_t> ParseAutosaveInterval(const std::string& text);

// The two colours the dialog edits, by the position of their item in its list.
inline constexpr int FiguresItem = 0;
inline constexpr int BackgroundItem = 1;

// The display options: the scale, the three view switches and the two colours of the level
// windows. Each activation loads the fields from the settings.
class TOptionsDialog : public TDialog {
public:
    TOptionsDialog(TDocument& document, TQuestionPort& port) : Doc(document), Port(port) {}

    std::string Scale; // Windows-1251, as typed
    bool ShowNames = false;
    bool ShowToolbar = true;
    bool ElasticLinks = false;
    std::array<std::int32_t, 2> Colours{}; // by FiguresItem, BackgroundItem
    int ColourItem = FiguresItem;          // the colour the grid edits
    std::string AutosaveInterval;          // "Автосохранение, с", as typed

    void Activate() override;
    // The grid cell of the colour being edited; nullopt when it is none of the sixteen.
    std::optional<int> MarkedCell() const { return GridCell(Colours[ColourItem]); }
    void PickCell(int cell);
    // "Применить": the edited colours go into the settings and into MB.INI; a file that cannot
    // be written is reported.
    void Apply();
    // "Предустановленные": the preset colours at once, MB.INI left alone, the fields loaded
    // again.
    void Defaults();
    // OK: the scale, the three switches and the autosave interval, not the edited colours. A
    // scale or an interval that is not an integer is reported and changes nothing; the window
    // closes either way.
    void Ok();

private:
    TDocument& Doc;
    TQuestionPort& Port;
};

} // namespace korvald
