/*
 * Converts between the stored display settings and the dialog's editing copy. LoadDisplayOptions
 * fills the copy from the store. ConfirmDisplayOptions checks the scale text and writes back the
 * scale and the three switches. ApplyColours and PresetColours handle the two colours separately,
 * and only ApplyColours writes a file. The store keeps switches as int32 flags: reading treats any
 * value but FlagOff as on, and writing puts only FlagOn or FlagOff.
 */
#include "shell/display_options.h"

#include "model/cp1251.h"
#include "model/settings.h"

#include <algorithm>
#include <charconv>

namespace korvald {
namespace {

// Any stored value other than FlagOff reads as on, so a flag holding some third value still loads
// as checked.
bool Flag(std::int32_t value) {
    return value != FlagOff;
}

std::int32_t Flag(bool on) {
    return on ? FlagOn : FlagOff;
}

// Only spaces are stripped, not tabs. Example: "  12 " gives "12"; a text of spaces alone gives an
// empty view, which ParseScale refuses.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// The index follows the table row by row; for example 0x0000FF, red, is found at index 9.
std::optional<int> GridCell(std::int32_t colour) {
    const auto cell = std::find(GridColours.begin(), GridColours.end(), colour);
    if (cell == GridColours.end())
        return std::nullopt;
    return static_cast<int>(cell - GridColours.begin());
}

TDisplayOptions LoadDisplayOptions(const TModelStore& store) {
    TDisplayOptions options;
    options.ScaleText = std::to_string(store.Scale);
    options.ShowNames = Flag(store.ShowNames);
    options.ShowToolbar = Flag(store.ShowToolbar);
    options.ElasticLinks = Flag(store.ElasticLinks);
    options.Colours[FiguresItem] = store.ForeGround;
    options.Colours[BackgroundItem] = store.BackGround;
    return options;
}

std::optional<std::int32_t> ParseScale(const std::string& text) {
    std::string_view digits = Trimmed(text);
    // std::from_chars takes no leading '+', so it is dropped here. A '-' is left to from_chars,
    // which parses it; the clamp then raises the result, so " -5 " gives 2.
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Empty text, an overflowing value (result_out_of_range) and trailing characters are all
    // refused. For example "12x" stops at 'x', so end falls short of the text's end.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return std::clamp(value, MinScale, MaxScale);
}

std::string ConfirmDisplayOptions(TModelStore& store, const TDisplayOptions& options) {
    const auto scale = ParseScale(options.ScaleText);
    // The typed text is already Windows-1251, so only the literal suffix is converted. The store
    // is untouched on this path.
    if (!scale)
        return "'" + options.ScaleText + Utf8ToCp1251("' не является целым числом");
    store.Scale = *scale;
    store.ShowNames = Flag(options.ShowNames);
    store.ShowToolbar = Flag(options.ShowToolbar);
    store.ElasticLinks = Flag(options.ElasticLinks);
    return {};
}

std::string ApplyColours(TModelStore& store, const TDisplayOptions& options) {
    // The store takes the colours before WriteColours runs, so the file gets the new values, and
    // the store keeps them even when writing fails.
    store.ForeGround = options.Colours[FiguresItem];
    store.BackGround = options.Colours[BackgroundItem];
    return WriteColours(store, store.StartDir);
}

void PresetColours(TModelStore& store) {
    store.ForeGround = PresetForeGround;
    store.BackGround = PresetBackGround;
}

} // namespace korvald
