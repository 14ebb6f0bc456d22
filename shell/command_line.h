#pragma once

#include "base/places.h"

#include <optional>
#include <string>
#include <vector>

namespace korvald {

// Wrong use of the command line ends the program with this status, as it does the command-line
// tool's (EX_USAGE).
inline constexpr int CommandLineMisuse = 64;

// A window that has no display to go to ends the program with this status (EX_UNAVAILABLE).
inline constexpr int NoDisplayExit = 69;

// What the constructor's command line asks for.
struct TCommandLine {
    std::optional<std::string> Model; // the model file to open at start
    bool ShowHelp = false;
    bool ShowVersion = false;
    bool ShowFiles = false; // where the program's files are, then nothing else
    std::string Unknown;    // the first option that is none of these
};

// args are the arguments after the program's name. The first one that is not an option names
// the model; "--" ends the options. Qt's own options (-style, -platform, ...) read as unknown
// until the application object has taken them out of the arguments.
TCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text that --help, --version or --files asks for, in UTF-8, when one of them is given
// (the first of them in that order); none when the command line asks for the window. Answering
// makes no window and no file: it needs neither a display nor a writable folder.
std::optional<std::string> TextAnswer(const TCommandLine& command, const TPlaces& places);

// The complaint about an option that is not the program's, for the standard error.
std::string UnknownOptionText(const std::string& option);

// What the standard error says when no window can come up for want of a display.
std::string NoDisplayText();

} // namespace korvald
