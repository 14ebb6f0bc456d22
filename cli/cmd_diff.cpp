#include "cli/commands.h"

#include "base/cp1251.h"
#include "cli/diff_output.h"
#include "model/model_diff.h"

#include <optional>

namespace korvald {
namespace {

// Exit statuses as diff's.
constexpr int DiffEqual = 0;
constexpr int DiffDifferent = 1;
constexpr int DiffTrouble = 2;

constexpr std::string_view FormatFlag = "--format";
constexpr std::string_view IgnorePositionsFlag = "--ignore-positions";
constexpr std::string_view GitFlag = "--git";
constexpr std::string_view TextconvFlag = "--textconv";

// A file that one side lacks, as git names it.
constexpr std::string_view NoFile = "/dev/null";

// What git hands an external diff driver: the path, then the old file, its hash and mode, then
// the new file, its hash and mode; for a renamed file also the new path and git's own lines on
// the rename ("similarity index 90%", "rename from …"); for a path in the middle of a merge the
// path alone.
struct TGitCall {
    std::string Path;
    std::string NewPath;
    std::string OldFile;
    std::string NewFile;
    std::string Rename; // git's lines on a rename, empty for none
    bool Unmerged = false;
};

std::optional<TGitCall> GitCall(const std::vector<std::string>& args) {
    switch (args.size()) {
    case 1:
        return TGitCall{args[0], args[0], {}, {}, {}, true};
    case 7:
        return TGitCall{args[0], args[0], args[1], args[4], {}, false};
    case 9:
        return TGitCall{args[0], args[7], args[1], args[4], args[8], false};
    default:
        return std::nullopt;
    }
}

// One side of a comparison: its bytes as read, and the model they hold when they hold one.
struct TSide {
    int Status = ExitOk; // as ReadModel's
    std::string Bytes;
    TLoadedModel Loaded;

    bool Damaged() const { return Status == ExitDataErr; }
};

// A side git leaves empty is a model with no node. What the reader says of a damaged side goes
// to `err`, as does why a side could not be read at all.
TSide ReadSide(const std::string& input, std::ostream& err) {
    TSide side;
    if (input == NoFile) {
        side.Loaded.Model = NewModel(0);
        return side;
    }
    side.Status = ReadInput(input, side.Bytes, err);
    if (side.Status != ExitOk)
        return side;
    side.Loaded = ParseKGFModel(side.Bytes, InputName(input), TKgfKeep::Everything);
    if (!side.Loaded.Result.Notice.empty())
        err << "kgf: " << Cp1251ToUtf8(side.Loaded.Result.Notice) << '\n';
    side.Status = Report(side.Loaded.Result, err);
    return side;
}

TModelDiff Compare(const TSide& before, const TSide& after, const TArguments& args) {
    TModelDiff diff = DiffModels(before.Loaded.Model, after.Loaded.Model);
    return args.Has(IgnorePositionsFlag) ? WithoutPositions(std::move(diff)) : diff;
}

// The line that heads the changes of one file, and git's lines on a rename.
void GitHeading(const TGitCall& call, std::ostream& out) {
    out << "kgf diff a/" << call.Path << " b/" << call.NewPath << '\n' << call.Rename;
    if (!call.Rename.empty() && !call.Rename.ends_with('\n'))
        out << '\n';
}

// As git's driver: the status is 0 whenever kgf could say what changed, since git takes any
// other for a failure. A model that cannot be read (one with merge conflict markers, a damaged
// one) is compared by its text, so that git goes on working in the middle of a merge.
int GitDiff(const TGitCall& call, const TArguments& args, bool json, std::ostream& out,
            std::ostream& err) {
    if (call.Unmerged) {
        out << "* " << call.Path << ": слияние не закончено\n";
        return DiffEqual;
    }
    const TSide before = ReadSide(call.OldFile, err);
    const TSide after = ReadSide(call.NewFile, err);
    const auto readable = [](const TSide& side) { return side.Status == ExitOk || side.Damaged(); };
    if (!readable(before) || !readable(after))
        return DiffTrouble;
    if (before.Damaged() || after.Damaged()) {
        err << "kgf: " << call.NewPath << ": модель не читается; различия показаны по тексту\n";
        if (before.Bytes != after.Bytes || !call.Rename.empty()) {
            GitHeading(call, out);
            const auto name = [](const std::string& file, const std::string& side) {
                return file == NoFile ? std::string(NoFile) : side;
            };
            PrintPlainDiff(before.Bytes, after.Bytes, name(call.OldFile, "a/" + call.Path),
                           name(call.NewFile, "b/" + call.NewPath), out);
        }
        return DiffEqual;
    }
    const TModelDiff diff = Compare(before, after, args);
    if (json) {
        PrintDiffJson(diff, out);
    } else if (!diff.Empty() || !call.Rename.empty()) {
        GitHeading(call, out);
        PrintDiffText(diff, out);
    }
    return DiffEqual;
}

// One model as git's textconv filter; a file that is no readable model is shown as its text.
int Textconv(const std::string& input, std::ostream& out, std::ostream& err) {
    const TSide side = ReadSide(input, err);
    if (side.Damaged()) {
        err << "kgf: " << InputName(input) << ": модель не читается; показан текст файла\n";
        PrintPlainText(side.Bytes, out);
        return DiffEqual;
    }
    if (side.Status != ExitOk)
        return DiffTrouble;
    PrintListing(DescribeModel(side.Loaded.Model), out);
    return DiffEqual;
}

int Diff(const TArguments& args, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> format = args.Value(FormatFlag);
    if (format && *format != "json" && *format != "text")
        return UsageError(DiffCommand(), "после --format ожидалось text или json", err);
    const bool json = format == "json";
    const std::vector<std::string>& files = args.Operands;
    if (args.Has(GitFlag) && args.Has(TextconvFlag))
        return UsageError(DiffCommand(), "ключи --git и --textconv не сочетаются", err);
    if (args.Has(TextconvFlag))
        return files.size() == 1 ? Textconv(files[0], out, err)
                                 : UsageError(DiffCommand(), "--textconv — для одной модели", err);
    if (args.Has(GitFlag)) {
        const std::optional<TGitCall> call = GitCall(files);
        return call ? GitDiff(*call, args, json, out, err)
                    : UsageError(DiffCommand(), "git передаёт 1, 7 или 9 аргументов", err);
    }
    if (files.size() != 2)
        return UsageError(DiffCommand(), "ожидались две модели", err);
    if (RefuseStandardInputTwice(DiffCommand(), files, err) != ExitOk)
        return ExitUsage;
    const TSide before = ReadSide(files[0], err);
    if (before.Status != ExitOk)
        return DiffTrouble;
    const TSide after = ReadSide(files[1], err);
    if (after.Status != ExitOk)
        return DiffTrouble;
    const TModelDiff diff = Compare(before, after, args);
    if (json)
        PrintDiffJson(diff, out);
    else
        PrintDiffText(diff, out);
    return diff.Empty() ? DiffEqual : DiffDifferent;
}

} // namespace

TKgfCommand DiffCommand() {
    return {"diff",
            "A.kgf B.kgf [--format=json] [--ignore-positions] | --git ARGS... | "
            "--textconv MODEL.kgf",
            "различия двух моделей по смыслу: узлы добавленные, удалённые и изменённые (параметры "
            "— под именами из окна параметров их вида), затем значения модели; код выхода "
            "0 — модели равны, 1 — различаются, 2 — ошибка чтения; --git — внешняя программа "
            "сравнения для git (его 7 аргументов, 9 для переименованного файла, 1 во время "
            "слияния; модель, которая не читается, сравнивается по тексту); --textconv — одна "
            "модель по смыслу, построчно, для textconv в git (модель, которая не читается, — "
            "своим текстом)",
            {{FormatFlag, true}, {IgnorePositionsFlag}, {GitFlag, false, true}, {TextconvFlag}},
            1,
            9,
            Diff};
}

} // namespace korvald
