#pragma once

#include "base/file_result.h"
#include "generator/checks.h"
#include "model/store.h"
#include "modelfile/kgf_file.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// Exit statuses, as sysexits.h names them.
inline constexpr int ExitOk = 0;
inline constexpr int ExitUsage = 64;   // EX_USAGE
inline constexpr int ExitDataErr = 65; // EX_DATAERR
inline constexpr int ExitOsErr = 71;   // EX_OSERR: out of memory
inline constexpr int ExitIoErr = 74;   // EX_IOERR
// The graph check's outcomes, for `check` and `generate`.
inline constexpr int ExitPossibleErrors = 1;
inline constexpr int ExitErrors = 2;

// One subcommand of `kgf`. RunKgf checks the number of arguments before it calls Run.
struct TKgfCommand {
    std::string_view Name;
    std::string_view Args;    // for the usage line, e.g. "MODEL.kgf OUT.kgf"
    std::string_view Summary; // one line of --help
    std::size_t MinArgs = 0;
    std::size_t MaxArgs = 0;
    int (*Run)(const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err) = nullptr;
};

// A subcommand lives in a file of its own and adds one entry to the table in commands.cpp.
const std::vector<TKgfCommand>& KgfCommands();
TKgfCommand InfoCommand();
TKgfCommand ResaveCommand();
TKgfCommand CheckCommand();
TKgfCommand GenerateCommand();
TKgfCommand RenderCommand();
TKgfCommand DiffCommand();
TKgfCommand ExtractCommand();
TKgfCommand InsertCommand();
TKgfCommand ReportCommand();

// The exit status for a file result; a failure's message goes to `err` in UTF-8.
int Report(const TFileResult& result, std::ostream& err);

// The check's report lines in UTF-8, and the exit status of its outcome.
void PrintReport(const TCheckReport& report, std::ostream& out);
int CheckStatus(TCheckOutcome outcome);

// The model file a command works on, read. It lives until the next command reads one, and the
// last until the process ends: `kgf` runs one command, and freeing every record and text of a
// large model one by one at its end is work nobody waits for.
const TLoadedModel& LoadForCommand(const std::string& path, TKgfKeep keep);

// What the reader told the user about a sound file, then the result; the exit status, 0 when
// the model was read.
int Report(const TLoadedModel& loaded, std::ostream& err);

// The output name that stands for standard output.
inline constexpr std::string_view StandardOutput = "-";

// Refuses an output that is the input itself under whatever name (the same file, a link to
// it): writing it would destroy the model before anything else could be made from it. The exit
// status, 0 when the output is another file.
int RefuseInputAsOutput(const std::string& input, const std::string& output, std::ostream& err);

// Writes the bytes to the file `path` (replacing it safely), or to `out` when `path` is
// StandardOutput; the exit status.
int WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                std::ostream& err);

} // namespace korvald
