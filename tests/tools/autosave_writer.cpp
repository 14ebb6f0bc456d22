// Writes recovery copies as the constructor's autosave writes them, for the check that kills
// writes at random moments (scripts/kill-save-test.sh):
//   korvald-autosave-writer write FOLDER USER_FILE MODEL...   a copy of each model in turn
//   korvald-autosave-writer list FOLDER                       the copies a start would offer
//   korvald-autosave-writer remove FOLDER                     each of them deleted
// "list" prints one line per copy: its model file, then "ok" or the reader's message; it
// ends with status 1 when a copy cannot be read.
#include "base/cp1251.h"
#include "modelfile/kgf_file.h"
#include "shell/recovery.h"

#include <cstdio>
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

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == "write")
        return Write(args[1], args[2], {args.begin() + 3, args.end()});
    if (args.size() == 2 && (args[0] == "list" || args[0] == "remove"))
        return List(args[1], args[0] == "remove");
    std::fputs("usage: korvald-autosave-writer write FOLDER USER_FILE MODEL... | list FOLDER | "
               "remove FOLDER\n",
               stderr);
    return 64;
}
