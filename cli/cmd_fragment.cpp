#include "cli/commands.h"

#include "base/cp1251.h"
#include "base/safe_file.h"
#include "model/settings.h"
#include "modelfile/fragment.h"

#include <charconv>
#include <optional>

namespace korvald {
namespace {

constexpr std::string_view LevelFlag = "--level";

// The arguments other than "--level N", and N; nullopt (with the usage written) when the level
// is missing, given twice or no level number.
std::optional<int> TakeLevel(const std::vector<std::string>& args, std::vector<std::string>& files,
                             std::string_view usage, std::ostream& err) {
    std::optional<int> level;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != LevelFlag) {
            files.push_back(args[i]);
            continue;
        }
        int value = 0;
        const std::string& text = i + 1 < args.size() ? args[i + 1] : std::string();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (level || text.empty() || error != std::errc() || end != text.data() + text.size() ||
            value < 1 || value > MaxLevel) {
            err << "kgf: после --level ожидался номер уровня от 1 до " << MaxLevel
                << "\nИспользование: kgf " << usage << '\n';
            return std::nullopt;
        }
        level = value;
        ++i;
    }
    if (!level)
        err << "kgf: не указан ключ --level\nИспользование: kgf " << usage << '\n';
    return level;
}

constexpr std::string_view ExtractUsage = "extract MODEL.kgf --level N OUT.kgff";
constexpr std::string_view InsertUsage = "insert MODEL.kgf FRAGMENT.kgff --level N OUT.kgf";

int Extract(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    const std::optional<int> level = TakeLevel(args, files, ExtractUsage, err);
    if (!level)
        return ExitUsage;
    if (files.size() != 2) {
        err << "kgf: неверное число аргументов\nИспользование: kgf " << ExtractUsage << '\n';
        return ExitUsage;
    }
    if (const int status = RefuseInputAsOutput(files[0], files[1], err); status != ExitOk)
        return status;
    const TLoadedModel loaded = LoadKGFModel(files[0], TKgfKeep::Everything);
    if (const int status = Report(loaded, err); status != ExitOk)
        return status;
    const TModel fragment = CutFragment(loaded.Model, LevelNodes(loaded.Model, *level));
    return WriteOutput(files[1], KGFFragmentText(fragment), out, err);
}

// The fragment's nodes keep their places; a PAY, RNT or DWN node opens a new level, as the
// sublevel prompt proposes.
int Insert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    const std::optional<int> level = TakeLevel(args, files, InsertUsage, err);
    if (!level)
        return ExitUsage;
    if (files.size() != 3) {
        err << "kgf: неверное число аргументов\nИспользование: kgf " << InsertUsage << '\n';
        return ExitUsage;
    }
    for (const std::size_t input : {std::size_t{0}, std::size_t{1}})
        if (const int status = RefuseInputAsOutput(files[input], files[2], err); status != ExitOk)
            return status;
    TLoadedModel loaded = LoadKGFModel(files[0], TKgfKeep::Everything);
    if (const int status = Report(loaded, err); status != ExitOk)
        return status;
    std::string bytes;
    std::string error;
    if (!ReadWholeFile(files[1], bytes, error))
        return Report(TFileResult{TFileStatus::IoError, error}, err);
    TModel fragment;
    if (TFileResult read = ParseKGFFragment(bytes, fragment); !read) {
        read.Message = Utf8ToCp1251(files[1]) + ": " + read.Message;
        return Report(read, err);
    }
    TEdit edit(loaded.Model);
    const TFragmentPlace place{*level, std::nullopt, [](const TItemRec&, int) { return 0; }};
    const TPastedFragment pasted = PasteFragment(edit, TSettings{}.StartNumber, fragment, place);
    if (!pasted.Error.empty())
        return Report(TFileResult{TFileStatus::Damaged, pasted.Error}, err);
    if (const std::string problem = KGFProblem(loaded.Model); !problem.empty())
        return Report(TFileResult{TFileStatus::Damaged, Utf8ToCp1251(files[2]) + ": " + problem},
                      err);
    return WriteOutput(files[2], KGFText(loaded.Model), out, err);
}

} // namespace

TKgfCommand ExtractCommand() {
    return {"extract",
            "MODEL.kgf --level N OUT.kgff",
            "записать узлы уровня N со связями между ними как фрагмент (OUT.kgff «-» — "
            "стандартный вывод)",
            4,
            4,
            Extract};
}

TKgfCommand InsertCommand() {
    return {"insert",
            "MODEL.kgf FRAGMENT.kgff --level N OUT.kgf",
            "вставить фрагмент на уровень N новыми узлами и записать модель (OUT.kgf «-» — "
            "стандартный вывод)",
            5,
            5,
            Insert};
}

} // namespace korvald
