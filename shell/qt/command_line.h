#pragma once

#include "model/settings.h"

#include <optional>
#include <string>

class QCoreApplication;

namespace korvald {

// What the constructor's command line asks for.
struct TCommandLine {
    std::optional<std::string> Model; // the model file to open at start
    bool ShowVersion = false;
    bool ShowFiles = false; // where the program's files are, then nothing else
};

// --help and an unknown option print their text and end the process, as QCommandLineParser
// does.
TCommandLine ParseCommandLine(const QCoreApplication& app);

// The version line, and the report of --files: one line a file, in UTF-8.
std::string VersionText();
std::string FilesReport(const TSettings& settings);

} // namespace korvald
