#pragma once

#include "base/question_port.h"

#include <optional>
#include <string>

namespace korvald {

class TDocument;

inline constexpr const char* ReportFilter = "HTML|*.html";
inline constexpr const char* ReportDefaultExt = "html";

// "Отчёт о модели…": asks where to write the report of the document's model (its file
// `modelFile`, empty for none), at the display settings' scale, colours and names, writes it the
// safe way and offers to open it in the browser. The file to open; nullopt when the user
// cancelled, did not want it opened, or when it could not be written (the error has been shown).
std::optional<std::string> WriteModelReport(const TDocument& document, TQuestionPort& port,
                                            const std::string& modelFile);

// What the user is told when no browser would open the report (Windows-1251).
std::string ReportOpenFailure(const std::string& path);

} // namespace korvald
