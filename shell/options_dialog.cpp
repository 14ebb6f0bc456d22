#include "shell/options_dialog.h"

#include "model/cp1251.h"
#include "model/document.h"

#include <algorithm>
#include <charconv>

namespace korvald {
namespace {

std::int32_t Flag(bool on) {
    return on ? FlagOn : FlagOff;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::optional<int> GridCell(std::int32_t colour) {
    const auto cell = std::find(GridColours.begin(), GridColours.end(), colour);
    if (cell == GridColours.end())
        return std::nullopt;
    return static_cast<int>(cell - GridColours.begin());
}

std::optional<std::int32_t> ParseScale(const std::string& text) {
    std::string_view digits = Trimmed(text);
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return std::clamp(value, MinScale, MaxScale);
}

void TOptionsDialog::Activate() {
    const TSettings& settings = Doc.Settings();
    Scale = std::to_string(settings.Scale);
    ShowNames = settings.ShowNames != FlagOff;
    ShowToolbar = settings.ShowToolbar != FlagOff;
    ElasticLinks = settings.ElasticLinks != FlagOff;
    Colours = {settings.ForeGround, settings.BackGround};
    ColourItem = FiguresItem;
}

void TOptionsDialog::PickCell(int cell) {
    if (cell >= 0 && cell < static_cast<int>(GridColours.size()))
        Colours[ColourItem] = GridColours[cell];
}

void TOptionsDialog::Apply() {
    Doc.ChangeSettings([&](TSettings& settings) {
        settings.ForeGround = Colours[FiguresItem];
        settings.BackGround = Colours[BackgroundItem];
    });
    if (const std::string error = WriteColours(Doc.Settings()); !error.empty())
        Port.ShowError(Utf8ToCp1251(error));
}

void TOptionsDialog::Defaults() {
    Doc.ChangeSettings([](TSettings& settings) {
        settings.ForeGround = PresetForeGround;
        settings.BackGround = PresetBackGround;
    });
    Activate();
}

void TOptionsDialog::Ok() {
    const auto scale = ParseScale(Scale);
    if (!scale) {
        Port.ShowError("'" + Scale + Utf8ToCp1251("' не является целым числом"));
        return;
    }
    Doc.ChangeSettings([&](TSettings& settings) {
        settings.Scale = *scale;
        settings.ShowNames = Flag(ShowNames);
        settings.ShowToolbar = Flag(ShowToolbar);
        settings.ElasticLinks = Flag(ElasticLinks);
    });
}

} // namespace korvald
