#pragma once

#include "base/file_result.h"
#include "cli/arguments.h"
#include "generator/checks.h"
#include "model/store.h"
#include "modelfile/kgf_file.h"

#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// Exit statuses, as sysexits.h names them.
inline constexpr int ExitOk = 0;
inline constexpr int ExitUsage = 64;      // EX_USAGE
inline constexpr int ExitDataErr = 65;    // EX_DATAERR
inline constexpr int ExitNoInput = 66;    // EX_NOINPUT: an input that cannot be opened
inline constexpr int ExitOsErr = 71;      // EX_OSERR: out of memory
inline constexpr int ExitCantCreate = 73; // EX_CANTCREAT: an output that cannot be made
inline constexpr int ExitIoErr = 74;      // EX_IOERR: reading or writing failed on the way
// The graph check's outcomes, for `check` and `generate`.
inline constexpr int ExitPossibleErrors = 1;
inline constexpr int ExitErrors = 2;

inline constexpr std::size_t AnyNumber = std::numeric_limits<std::size_t>::max();

// One subcommand of `kgf`. RunKgf takes its arguments apart and checks the number of operands
// before it calls Run.
struct TKgfCommand {
    std::string_view Name;
    std::string_view Args;    // for the usage line, e.g. "MODEL.kgf OUT.kgf"
    std::string_view Summary; // one line of --help
    std::vector<TOption> Options;
    std::size_t MinOperands = 0;
    std::size_t MaxOperands = 0;
    int (*Run)(const TArguments& args, std::ostream& out, std::ostream& err) = nullptr;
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

// "kgf: PROBLEM" and the command's usage line on `err`; the exit status of wrong usage.
int UsageError(const TKgfCommand& command, std::string_view problem, std::ostream& err);

// The exit status for a file result; a failure's message goes to `err` in UTF-8.
int Report(const TFileResult& result, std::ostream& err);

// The check's report lines in UTF-8, and the exit status of its outcome.
void PrintReport(const TCheckReport& report, std::ostream& out);
int CheckStatus(TCheckOutcome outcome);

// The name that stands for standard input among the inputs and for standard output among the
// outputs.
inline constexpr std::string_view StandardStream = "-";

// How an input is named in messages (UTF-8): its path, or "стандартный ввод".
std::string InputName(const std::string& input);

// Refuses standard input named more than once among `inputs`: it can be read only once. The
// exit status, 0 when it is named once or not at all.
int RefuseStandardInputTwice(const TKgfCommand& command, const std::vector<std::string>& inputs,
                             std::ostream& err);

// Reads an input whole: the file, or standard input for StandardStream. The exit status, 0 when
// read; 66 when the file cannot be opened, 74 when reading fails or it is too large, with the
// message on `err`.
int ReadInput(const std::string& input, std::string& bytes, std::ostream& err);

// A model file named on the command line, read.
struct TModelInput {
    int Status = ExitOk; // 0 when the model was read
    TLoadedModel Loaded; // its result names the input in its messages
};
TModelInput ReadModel(const std::string& input, TKgfKeep keep);

// The model a command works on, read as ReadModel reads it. It lives until the next command
// reads one, and the last until the process ends: `kgf` runs one command, and freeing every
// record and text of a large model one by one at its end is work nobody waits for.
const TModelInput& LoadForCommand(const std::string& input, TKgfKeep keep);

// What the reader told the user about a sound file, or why the model could not be read; the
// exit status, 0 when it was read.
int Report(const TModelInput& input, std::ostream& err);

// Refuses an output that is the input itself under whatever name (the same file, a link to
// it): writing it would destroy the model before anything else could be made from it. The exit
// status, 0 when the output is another file.
int RefuseInputAsOutput(const std::string& input, const std::string& output, std::ostream& err);

// Writes the bytes to the file `path` (replacing it safely), or to `out` when `path` is
// StandardStream; the exit status: 73 when the file cannot be made, 74 when writing it fails.
// (Whether standard output took everything, RunKgf tells at the end of the run.)
int WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                std::ostream& err);

} // namespace korvald
