#include "cli/commands.h"

#include "base/cp1251.h"
#include "base/safe_file.h"
#include "cli/process_heap.h"
#include "modelfile/kgf_file.h"

#include <filesystem>
#include <sys/stat.h>

namespace korvald {

const TLoadedModel& LoadForCommand(const std::string& path, TKgfKeep keep) {
    // Held by a plain pointer, which nothing destroys at exit.
    static TLoadedModel* kept = nullptr;
    delete kept;
    kept = nullptr;
    kept = new TLoadedModel(LoadKGFModel(path, keep));
    // The file's buffer is free by now. Handed back, its pages come fresh when touched again,
    // so only a buffer of many megabytes is worth it: there it is memory a command would hold
    // beside its own output.
    constexpr std::uintmax_t LargeFile = std::uintmax_t{16} << 20;
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(path, error);
        !error && size >= LargeFile)
        ReleaseFreedMemory();
    return *kept;
}

int Report(const TFileResult& result, std::ostream& err) {
    if (result)
        return ExitOk;
    err << "kgf: " << Cp1251ToUtf8(result.Message) << '\n';
    return result.Status == TFileStatus::Damaged ? ExitDataErr : ExitIoErr;
}

int Report(const TLoadedModel& loaded, std::ostream& err) {
    if (!loaded.Result.Notice.empty())
        err << "kgf: " << Cp1251ToUtf8(loaded.Result.Notice) << '\n';
    return Report(loaded.Result, err);
}

int RefuseInputAsOutput(const std::string& input, const std::string& output, std::ostream& err) {
    struct stat in;
    struct stat out;
    if (output == StandardOutput || ::stat(input.c_str(), &in) != 0 ||
        ::stat(output.c_str(), &out) != 0 || in.st_dev != out.st_dev || in.st_ino != out.st_ino)
        return ExitOk;
    err << "kgf: " << output << ": это сам входной файл " << input << "; запись в него отменена\n";
    return ExitUsage;
}

int WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out,
                std::ostream& err) {
    if (path != StandardOutput) {
        std::string error = WriteFileSafely(path, bytes);
        return error.empty() ? ExitOk
                             : Report(TFileResult{TFileStatus::IoError, std::move(error)}, err);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (out)
        return ExitOk;
    err << "kgf: стандартный вывод: запись не удалась\n";
    return ExitIoErr;
}

} // namespace korvald
