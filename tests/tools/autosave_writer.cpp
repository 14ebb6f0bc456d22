// Writes recovery copies as the constructor's autosave writes them, and its settings as its exit
// writes them, for the check that kills writes at random moments (scripts/kill-save-test.sh):
//   korvald-autosave-writer write FOLDER USER_FILE MODEL...   a copy of each model in turn
//   korvald-autosave-writer list FOLDER                       the copies a start would offer
//   korvald-autosave-writer remove FOLDER                     each of them deleted
//   korvald-autosave-writer settings START_FOLDER COUNT       MB.INI written COUNT times,
//                                                             "Показывать имена" on, off, on...
// "list" prints one line per copy: its model file, then "ok" or the reader's message; it
// ends with status 1 when a copy cannot be read.
#include "base/cp1251.h"
#include "model/settings.h"
#include "modelfile/kgf_file.h"
#include "shell/recovery.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace korvald;

int Write(const std::string& folder, const std::string& userFile,
          const std::vector<std::string>& models) {
    TRecoveryCopy copy(folder);
    for (const std::string& path : models) {
        TModel model;
        if (const TFileResult read = LoadKGFFile(path, model); !read) {
            std::fprintf(stderr, "%s\n", Cp1251ToUtf8(read.Message).c_str());
            return 2;
        }
        if (const std::string error = copy.Write(model, userFile); !error.empty()) {
            std::fprintf(stderr, "%s\n", Cp1251ToUtf8(error).c_str());
            return 2;
        }
    }
    return 0;
}

int List(const std::string& folder, bool remove) {
    TRecoveryCopy own(folder);
    int status = 0;
    for (const TRecoveryOffer& offer : FindRecoveries(own)) {
        std::printf("%s %s\n", offer.Copy.c_str(),
                    offer.Error.empty() ? "ok" : Cp1251ToUtf8(offer.Error).c_str());
        if (!offer.Error.empty())
            status = 1;
        if (remove)
            offer.Remove();
    }
    return status;
}

int WriteSettingsOver(const std::string& startDir, int count) {
    std::vector<std::string> problems;
    TSettings settings = ReadSettings(startDir, {}, {}, &problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s\n", Cp1251ToUtf8(problem).c_str());
    if (!problems.empty())
        return 2;
    for (int round = 0; round < count; ++round) {
        settings.ShowNames = round % 2 == 0 ? FlagOn : FlagOff;
        if (const std::string error = WriteSettings(settings); !error.empty()) {
            std::fprintf(stderr, "%s\n", Cp1251ToUtf8(error).c_str());
            return 2;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == "write")
        return Write(args[1], args[2], {args.begin() + 3, args.end()});
    if (args.size() == 2 && (args[0] == "list" || args[0] == "remove"))
        return List(args[1], args[0] == "remove");
    if (args.size() == 3 && args[0] == "settings")
        return WriteSettingsOver(args[1], std::atoi(args[2].c_str()));
    std::fputs("usage: korvald-autosave-writer write FOLDER USER_FILE MODEL... | list FOLDER | "
               "remove FOLDER | settings START_FOLDER COUNT\n",
               stderr);
    return 64;
}
