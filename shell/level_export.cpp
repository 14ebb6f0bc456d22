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
    const std::string error =
        WriteFileSafely(*path, LevelSvg(document.Model(), document.Settings(), *level));
    if (!error.empty()) {
        port.ShowError(error);
        return false;
    }
    return true;
}

void PrintLevel(const TDocument& document, TQuestionPort& port) {
    if (const std::optional<int> level = PictureLevel(document, port)) {
        TLevelPrint print(document.Model(), document.Settings(), *level);
        port.ShowDialog(print);
    }
}

} // namespace korvald
