/*
 * Carries out the model report command. It asks for a path, builds the HTML report from the
 * document's model and settings, and writes it. It then asks whether to open the result, and
 * returns the path only on a yes.
 */
#include "shell/report_command.h"

#include "base/cp1251.h"
#include "base/safe_file.h"
#include "model/document.h"
#include "shell/model_report.h"

namespace korvald {

std::optional<std::string> WriteModelReport(const TDocument& document, TQuestionPort& port,
                                            const std::string& modelFile) {
    const auto path = port.AskSaveFile(ReportFilter, ReportDefaultExt, {});
    if (!path)
        return std::nullopt;
    const std::string report =
        ModelReport(document.Model(), document.Settings(), {modelFile, true, std::nullopt});
    // A failed write is shown here, so the caller sees only nullopt and needs no message of its
    // own.
    if (const std::string error = WriteFileSafely(*path, report); !error.empty()) {
        port.ShowError(error);
        return std::nullopt;
    }
    if (port.AskYesNo(Utf8ToCp1251("Отчёт о модели записан. Открыть его в браузере?")) !=
        TAnswer::Yes)
        return std::nullopt;
    return path;
}

std::string ReportOpenFailure(const std::string& path) {
    return Utf8ToCp1251("Не удалось открыть отчёт в браузере: ") + Utf8ToCp1251(path);
}

} // namespace korvald
