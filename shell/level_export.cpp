/*
 * Backs the picture commands of a level. The SVG export and the print window both get their level
 * from PictureLevel, which shows the refusal and answers nullopt unless a level window is active.
 * The SVG bytes are written through WritePicture, which shows any write error through the port.
 * Printing builds a TLevelPrint over the model, settings and level and shows it as a dialog.
 */
#include "shell/level_export.h"

#include "base/cp1251.h"
#include "base/safe_file.h"
#include "editor/level_picture.h"
#include "model/document.h"

namespace korvald {

std::string ImageExportRefusal() {
    return Utf8ToCp1251(
        "Сохранение изображения возможно только при работе в плоскости построения графа");
}

bool WritePicture(const std::string& path, std::string_view bytes, TQuestionPort& port) {
    const std::string error = WriteFileSafely(path, bytes);
    // An empty error string means the write succeeded, so the same test decides both the message
    // and the answer.
    if (!error.empty())
        port.ShowError(error);
    return error.empty();
}

std::optional<int> PictureLevel(const TDocument& document, TQuestionPort& port) {
    const TSession& session = document.Session();
    if (session.Active != TActiveWindow::Level) {
        port.ShowError(ImageExportRefusal());
        return std::nullopt;
    }
    return session.CurLevel;
}

bool ExportLevelSvg(const TDocument& document, TQuestionPort& port) {
    const std::optional<int> level = PictureLevel(document, port);
    if (!level)
        return false;
    const auto path = port.AskSaveFile(SvgFilter, SvgDefaultExt, {});
    if (!path)
        return false;
    return WritePicture(*path, LevelSvg(document.Model(), document.Settings(), *level), port);
}

TSettings PaperSettings(const TSettings& screen) {
    TSettings paper = screen;
    paper.BackGround = WhiteColor;
    return paper;
}

void PrintLevel(const TDocument& document, TQuestionPort& port) {
    if (const std::optional<int> level = PictureLevel(document, port)) {
        TLevelPrint print(document.Model(), document.Settings(), *level);
        port.ShowDialog(print);
    }
}

} // namespace korvald
