/*
 * Holds the logic of the display options dialog. It parses the scale and autosave texts with
 * clamping, maps colours to grid cells, and moves the edited fields between the dialog and the
 * document's settings. Activate loads every field, so it has to run before the other calls. Apply
 * writes only the colours and Ok only the rest.
 */
#include "shell/options_dialog.h"

#include "base/integer_text.h"
#include "model/document.h"

#include <algorithm>

namespace korvald {
namespace {

// Switches are stored as FlagOn or FlagOff, and Activate reads any value other than FlagOff as on.
std::int32_t Flag(bool on) {
    return on ? FlagOn : FlagOff;
}

} // namespace

std::optional<int> GridCell(std::int32_t colour) {
    const auto cell = std::find(GridColours.begin(), GridColours.end(), colour);
    if (cell == GridColours.end())
        return std::nullopt;
    // The cell is the colour's index in GridColours, so 0x0000FF gives 9.
    return static_cast<int>(cell - GridColours.begin());
}

std::optional<std::int32_t> ParseScale(const std::string& text) {
    const auto value = ParseInteger(text);
    if (!value)
        return std::nullopt;
    // "1" becomes MinScale 2, "999999" becomes 167772, and "abc" gives nullopt.
    return std::clamp(*value, MinScale, MaxScale);
}

std::optional<std::int32_t> ParseAutosaveInterval(const std::string& text) {
    const auto value = ParseInteger(text);
    if (!value)
        return std::nullopt;
    // "-5" becomes 0, which turns autosave off.
    return std::clamp(*value, 0, MaxAutosaveInterval);
}

void TOptionsDialog::Activate() {
    const TSettings& settings = Doc.Settings();
    Scale = std::to_string(settings.Scale);
    ShowNames = settings.ShowNames != FlagOff;
    ShowToolbar = settings.ShowToolbar != FlagOff;
    ElasticLinks = settings.ElasticLinks != FlagOff;
    Colours = {settings.ForeGround, settings.BackGround};
    // Each activation starts the grid on the figures colour.
    ColourItem = FiguresItem;
    AutosaveInterval = std::to_string(settings.AutosaveInterval);
}

void TOptionsDialog::PickCell(int cell) {
    // A cell outside the sixteen is ignored and the colour stays as it was.
    if (cell >= 0 && cell < static_cast<int>(GridColours.size()))
        Colours[ColourItem] = GridColours[cell];
}

void TOptionsDialog::Apply() {
    Doc.ChangeSettings([&](TSettings& settings) {
        settings.ForeGround = Colours[FiguresItem];
        settings.BackGround = Colours[BackgroundItem];
    });
    // The settings change before the write, so a failed write of MB.INI leaves the new colours in
    // force and is only reported.
    if (const std::string error = WriteColours(Doc.Settings()); !error.empty())
        Port.ShowError(error);
}

void TOptionsDialog::Defaults() {
    Doc.ChangeSettings([](TSettings& settings) {
        settings.ForeGround = PresetForeGround;
        settings.BackGround = PresetBackGround;
    });
    // The fields are reloaded, so scale and switch edits that were not confirmed are dropped as
    // well.
    Activate();
}

void TOptionsDialog::Ok() {
    const auto scale = ParseScale(Scale);
    // The scale is checked before the interval; the first bad text is reported and no setting
    // changes.
    if (!scale) {
        Port.ShowError(NotAnIntegerMessage(Scale));
        return;
    }
    const auto interval = ParseAutosaveInterval(AutosaveInterval);
    if (!interval) {
        Port.ShowError(NotAnIntegerMessage(AutosaveInterval));
        return;
    }
    // Once both texts parse, all five settings change in one ChangeSettings call.
    Doc.ChangeSettings([&](TSettings& settings) {
        settings.Scale = *scale;
        settings.ShowNames = Flag(ShowNames);
        settings.ShowToolbar = Flag(ShowToolbar);
        settings.ElasticLinks = Flag(ElasticLinks);
        settings.AutosaveInterval = *interval;
    });
}

} // namespace korvald
