/*
 * Holds the input and output helpers shared by the subcommands. Inputs are read from a file or
 * from standard input and parsed into models. Read, parse and write failures are turned into exit
 * statuses, and their messages are printed after conversion from Windows-1251 to UTF-8. An output
 * that is the input itself is refused before any writing.
 */
#include "cli/commands.h"

#include "base/cp1251.h"
#include "base/safe_file.h"
#include "cli/process_heap.h"
#include "modelfile/kgf_file.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace korvald {
namespace {

constexpr std::string_view StandardInputName = "стандартный ввод";

// The exit status of reading an input, with the message (Windows-1251) in `error`.
int ReadBytes(const std::string& input, std::string& bytes, std::string& error) {
    // Standard input that fails to read gives 74, never 66.
    if (input == StandardStream)
        return ReadWholeDescriptor(STDIN_FILENO, std::string(StandardInputName), bytes, error)
                   ? ExitOk
                   : ExitIoErr;
    TFileStage failedAt = TFileStage::Opening;
    if (ReadWholeFile(input, bytes, error, {}, &failedAt))
        return ExitOk;
    // A failure while opening gives 66, a failure at any later stage 74.
    return failedAt == TFileStage::Opening ? ExitNoInput : ExitIoErr;
}

} // namespace

int UsageError(const TKgfCommand& command, std::string_view problem, std::ostream& err) {
    err << "kgf: " << problem << "\nИспользование: kgf " << command.Name << ' ' << command.Args
        << '\n';
    return ExitUsage;
}

std::string InputName(const std::string& input) {
    return input == StandardStream ? std::string(StandardInputName) : input;
}

int RefuseStandardInputTwice(const TKgfCommand& command, const std::vector<std::string>& inputs,
                             std::ostream& err) {
    // Counts only operands that are exactly "-"; a path such as "./-" is not counted.
    if (std::count(inputs.begin(), inputs.end(), StandardStream) < 2)
        return ExitOk;
    return UsageError(command, "стандартный ввод можно прочитать только один раз", err);
}

int ReadInput(const std::string& input, std::string& bytes, std::ostream& err) {
    std::string error;
    const int status = ReadBytes(input, bytes, error);
    if (status != ExitOk)
        err << "kgf: " << Cp1251ToUtf8(error) << '\n';
    return status;
}

TModelInput ReadModel(const std::string& input, TKgfKeep keep) {
    TModelInput read;
    // The size is kept because `bytes` is destroyed at the end of the inner block.
    std::size_t size = 0;
    {
        std::string bytes;
        std::string error;
        read.Status = ReadBytes(input, bytes, error);
        if (read.Status != ExitOk) {
            // The read failure is stored as an IoError result with its message, so
            // Report(TModelInput) prints it.
            read.Loaded.Result = {TFileStatus::IoError, std::move(error)};
            return read;
        }
        size = bytes.size();
        read.Loaded = ParseKGFModel(bytes, InputName(input), keep);
    }
    // The file's buffer is free by now. Handed back, its pages come fresh when touched again,
    // so only a buffer of many megabytes is worth it: there it is memory a command would hold
    // beside its own output.
    constexpr std::size_t LargeFile = std::size_t{16} << 20;
    if (size >= LargeFile)
        ReleaseFreedMemory();
    if (!read.Loaded.Result)
        read.Status = read.Loaded.Result.Status == TFileStatus::Damaged ? ExitDataErr : ExitIoErr;
    return read;
}

const TModelInput& LoadForCommand(const std::string& input, TKgfKeep keep) {
    // Held by a plain pointer, which nothing destroys at exit.
    static TModelInput* kept = nullptr;
    delete kept;
    // Cleared before the new read, so that if ReadModel throws, the next call does not delete the
    // freed model again. A reference returned by an earlier call dangles from here on.
    kept = nullptr;
    kept = new TModelInput(ReadModel(input, keep));
    return *kept;
}

int Report(const TFileResult& result, std::ostream& err) {
    // Success gives 0; a damaged file gives 65 and any other failure 74.
    if (result)
        return ExitOk;
    err << "kgf: " << Cp1251ToUtf8(result.Message) << '\n';
    return result.Status == TFileStatus::Damaged ? ExitDataErr : ExitIoErr;
}

int Report(const TModelInput& input, std::ostream& err) {
    const TFileResult& result = input.Loaded.Result;
    // A notice is printed even when the model was read.
    if (!result.Notice.empty())
        err << "kgf: " << Cp1251ToUtf8(result.Notice) << '\n';
    if (input.Status != ExitOk)
        err << "kgf: " << Cp1251ToUtf8(result.Message) << '\n';
    return input.Status;
}

int RefuseInputAsOutput(const std::string& input, const std::string& output, std::ostream& err) {
    struct stat in;
    struct stat out;
    // Standard streams, an output that does not exist yet, or any failed stat let the write go
    // ahead. Device and inode are compared, and stat follows symbolic links, so hard links and
    // symbolic links to the input are refused too.
    if (input == StandardStream || output == StandardStream || ::stat(input.c_str(), &in) != 0 ||
        ::stat(output.c_str(), &out) != 0 || in.st_dev != out.st_dev || in.st_ino != out.st_ino)
        return ExitOk;
    err << "kgf: " << output << ": это сам входной файл " << input << "; запись в него отменена\n";
    return ExitUsage;
}

int WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                std::ostream& err) {
    if (path != StandardStream) {
        TFileStage failedAt = TFileStage::Opening;
        const std::string error = WriteFileSafely(path, bytes, TLinks::Follow, &failedAt);
        if (error.empty())
            return ExitOk;
        err << "kgf: " << Cp1251ToUtf8(error) << '\n';
        // A failure while opening gives 73, a failure at any later stage 74.
        return failedAt == TFileStage::Opening ? ExitCantCreate : ExitIoErr;
    }
    // RunKgf sees to it that standard output took what was written.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return ExitOk;
}

} // namespace korvald
