#pragma once

#include "base/question_port.h"
#include "model/settings.h"
#include "model/store.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvald {

class TDocument;

inline constexpr const char* SvgFilter = "SVG|*.SVG";
inline constexpr const char* SvgDefaultExt = "SVG";
inline constexpr const char* PdfFilter = "PDF|*.PDF";
inline constexpr const char* PdfDefaultExt = "PDF";

// Why a picture of a level is refused while the active child window is not a level window
// (Windows-1251).
std::string ImageExportRefusal();

// Writes an exported picture the safe way; a failure is shown and answers false.
bool WritePicture(const std::string& path, std::string_view bytes, TQuestionPort& port);

// The level that the exports and the print show: the active level window's. Refused with the
// image export's message while another window is active (nullopt).
std::optional<int> PictureLevel(const TDocument& document, TQuestionPort& port);

// Asks for a file name and writes the whole active level as SVG, at the display settings'
// scale, colours and names. False when refused, cancelled (nothing is written) or when the file
// cannot be written (the error has been shown).
bool ExportLevelSvg(const TDocument& document, TQuestionPort& port);

// The settings a print draws with: paper is white, so a print keeps the figures' own colours
// and leaves the screen's background, under the level and its names, on the screen. The
// exports keep the screen's colours.
TSettings PaperSettings(const TSettings& screen);

// What the print window prints: the whole level of the model as the display settings draw it,
// on paper. Its window shows the print preview, from which the system's print dialog prints.
class TLevelPrint : public TDialog {
public:
    TLevelPrint(const TModel& model, const TSettings& settings, int level)
        : Model(model), Settings(settings), Level(level) {}

    const TModel& Model;
    const TSettings& Settings;
    const int Level;
};

// Shows the print window of the active level; refused as the exports are.
void PrintLevel(const TDocument& document, TQuestionPort& port);

} // namespace korvald
