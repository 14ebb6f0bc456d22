#include "cli/commands.h"

#include "base/cp1251.h"
#include "model/model_diff.h"

#include <algorithm>
#include <cstdio>

namespace korvald {
namespace {

// Exit statuses as diff's.
constexpr int DiffEqual = 0;
constexpr int DiffDifferent = 1;
constexpr int DiffTrouble = 2;

// Git hands an external diff driver the path, then the old file, its hash and mode, then the
// new file, its hash and mode; a file that one side lacks is /dev/null there.
constexpr std::size_t GitArgs = 7;
constexpr std::string_view NoFile = "/dev/null";

struct TDiffArgs {
    std::vector<std::string> Files;
    bool Json = false;
    bool IgnorePositions = false;
    bool Git = false;
    bool Textconv = false;
};

std::string U(const std::string& cp1251) {
    return Cp1251ToUtf8(cp1251);
}

std::string Quoted(const std::optional<std::string>& value) {
    return value ? "«" + U(*value) + "»" : "—";
}

std::string KindName(TNodeDiffKind change) {
    switch (change) {
    case TNodeDiffKind::Added:
        return "добавлен";
    case TNodeDiffKind::Removed:
        return "удалён";
    case TNodeDiffKind::Changed:
        break;
    }
    return "изменён";
}

void PrintTexts(const std::vector<TTextChange>& texts, std::ostream& out) {
    for (const TTextChange& text : texts) {
        out << "  " << U(text.Text) << ":\n";
        for (const std::string& line : text.Diff)
            out << "    " << U(line) << '\n';
    }
}

void PrintFields(const std::vector<TFieldChange>& fields, std::ostream& out) {
    for (const TFieldChange& field : fields) {
        out << "  " << U(field.Field) << ": ";
        if (!field.Old)
            out << "добавлена " << Quoted(field.New) << '\n';
        else if (!field.New)
            out << "удалена " << Quoted(field.Old) << '\n';
        else
            out << Quoted(field.Old) << " → " << Quoted(field.New) << '\n';
    }
}

void PrintText(const TModelDiff& diff, std::ostream& out) {
    for (const TNodeDiff& node : diff.Nodes) {
        out << "Узел " << node.Number << " «" << U(node.Name) << "» (" << KindToCode(node.Kind)
            << ", уровень " << node.Level << "): ";
        if (node.MovedOnly()) {
            // A moved node is one line: its place, or that only its links' bends moved.
            const auto place = std::find_if(node.Fields.begin(), node.Fields.end(),
                                            [](const TFieldChange& f) { return f.Old && f.New; });
            out << "перемещён " << U(*place->Old) << " → " << U(*place->New) << '\n';
            continue;
        }
        out << KindName(node.Change);
        if (node.OldNumber != node.Number)
            out << ", прежний номер " << node.OldNumber;
        out << '\n';
        PrintFields(node.Fields, out);
        PrintTexts(node.Texts, out);
    }
    if (!diff.ModelFields.empty() || !diff.ModelTexts.empty()) {
        out << "Модель:\n";
        PrintFields(diff.ModelFields, out);
        PrintTexts(diff.ModelTexts, out);
    }
}

// One model, one value a line, for git to compare line by line as a textconv filter: each node
// under a line that names it, so that a change shows with its node.
void PrintValues(const std::vector<TFieldChange>& fields, const std::vector<TTextChange>& texts,
                 std::ostream& out) {
    for (const TFieldChange& field : fields)
        out << "  " << U(field.Field) << ": " << Quoted(field.New) << '\n';
    for (const TTextChange& text : texts) {
        out << "  " << U(text.Text) << ":\n";
        for (const std::string& line : text.Diff)
            if (line.starts_with('+'))
                out << "    " << U(line.substr(1)) << '\n';
    }
}

void PrintListing(const TModelDiff& description, std::ostream& out) {
    for (const TNodeDiff& node : description.Nodes) {
        out << "Узел " << node.Number << " «" << U(node.Name) << "» (" << KindToCode(node.Kind)
            << ", уровень " << node.Level << ")\n";
        PrintValues(node.Fields, node.Texts, out);
    }
    out << "Модель:\n";
    PrintValues(description.ModelFields, description.ModelTexts, out);
}

std::string Json(const std::string& cp1251) {
    std::string text = "\"";
    for (const char c : Cp1251ToUtf8(cp1251)) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            text += escape;
        } else {
            text += c;
        }
    }
    return text + '"';
}

std::string Json(const std::optional<std::string>& value) {
    return value ? Json(*value) : "null";
}

template <typename T, typename F>
void JsonList(const std::vector<T>& items, std::ostream& out, F item) {
    out << '[';
    for (std::size_t k = 0; k < items.size(); ++k) {
        out << (k ? "," : "");
        item(items[k]);
    }
    out << ']';
}

void JsonChanges(const std::vector<TFieldChange>& fields, const std::vector<TTextChange>& texts,
                 std::ostream& out) {
    out << "\"fields\":";
    JsonList(fields, out, [&](const TFieldChange& field) {
        out << "{\"field\":" << Json(field.Field) << ",\"old\":" << Json(field.Old)
            << ",\"new\":" << Json(field.New)
            << ",\"position\":" << (field.Position ? "true" : "false") << '}';
    });
    out << ",\"texts\":";
    JsonList(texts, out, [&](const TTextChange& text) {
        out << "{\"text\":" << Json(text.Text) << ",\"diff\":";
        JsonList(text.Diff, out, [&](const std::string& line) { out << Json(line); });
        out << '}';
    });
}

void PrintJson(const TModelDiff& diff, std::ostream& out) {
    out << "{\"equal\":" << (diff.Empty() ? "true" : "false") << ",\"nodes\":";
    JsonList(diff.Nodes, out, [&](const TNodeDiff& node) {
        const std::string change = node.MovedOnly()                        ? "moved"
                                   : node.Change == TNodeDiffKind::Added   ? "added"
                                   : node.Change == TNodeDiffKind::Removed ? "removed"
                                                                           : "changed";
        out << "{\"change\":\"" << change << "\",\"number\":" << node.Number
            << ",\"old_number\":" << node.OldNumber << ",\"name\":" << Json(node.Name)
            << ",\"kind\":" << Json(KindToCode(node.Kind)) << ",\"level\":" << node.Level << ',';
        JsonChanges(node.Fields, node.Texts, out);
        out << '}';
    });
    out << ",\"model\":{";
    JsonChanges(diff.ModelFields, diff.ModelTexts, out);
    out << "}}\n";
}

std::optional<TDiffArgs> ParseArgs(const std::vector<std::string>& args) {
    TDiffArgs parsed;
    for (const std::string& arg : args) {
        if (arg == "--format=json")
            parsed.Json = true;
        else if (arg == "--format=text")
            parsed.Json = false;
        else if (arg == "--ignore-positions")
            parsed.IgnorePositions = true;
        else if (arg == "--git")
            parsed.Git = true;
        else if (arg == "--textconv")
            parsed.Textconv = true;
        else if (arg.starts_with("--"))
            return std::nullopt;
        else
            parsed.Files.push_back(arg);
    }
    if (parsed.Git && parsed.Textconv)
        return std::nullopt;
    if (parsed.Files.size() != (parsed.Git ? GitArgs : parsed.Textconv ? 1 : 2))
        return std::nullopt;
    if (parsed.Git)
        parsed.Files = {parsed.Files[1], parsed.Files[4], parsed.Files[0]};
    return parsed;
}

// A side git leaves empty is a model with no node.
std::optional<TModel> Load(const std::string& path, std::ostream& err) {
    if (path == NoFile)
        return NewModel(0);
    TLoadedModel loaded = LoadKGFModel(path, TKgfKeep::Everything);
    if (Report(loaded, err) != ExitOk)
        return std::nullopt;
    return std::move(loaded.Model);
}

int Diff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<TDiffArgs> parsed = ParseArgs(args);
    if (!parsed) {
        err << "kgf: неверные аргументы\nИспользование: kgf diff " << DiffCommand().Args << '\n';
        return ExitUsage;
    }
    if (parsed->Textconv) {
        const std::optional<TModel> model = Load(parsed->Files[0], err);
        if (!model)
            return DiffTrouble;
        PrintListing(DescribeModel(*model), out);
        out.flush();
        return DiffEqual;
    }
    const std::optional<TModel> before = Load(parsed->Files[0], err);
    const std::optional<TModel> after = before ? Load(parsed->Files[1], err) : std::nullopt;
    if (!after)
        return DiffTrouble;
    TModelDiff diff = DiffModels(*before, *after);
    if (parsed->IgnorePositions)
        diff = WithoutPositions(std::move(diff));
    if (parsed->Json) {
        PrintJson(diff, out);
    } else {
        if (parsed->Git && !diff.Empty())
            out << "kgf diff a/" << parsed->Files[2] << " b/" << parsed->Files[2] << '\n';
        PrintText(diff, out);
    }
    out.flush();
    // Git takes any status but 0 from its diff driver for a failure.
    return diff.Empty() || parsed->Git ? DiffEqual : DiffDifferent;
}

} // namespace

TKgfCommand DiffCommand() {
    return {"diff",
            "A.kgf B.kgf [--format=json] [--ignore-positions] [--git] | --textconv MODEL.kgf",
            "различия двух моделей по смыслу: узлы добавленные, удалённые и изменённые, затем "
            "значения модели; код выхода 0 — модели равны, 1 — различаются, 2 — ошибка чтения; "
            "--git — вызов git как внешней программы сравнения (семь аргументов git); "
            "--textconv — одна модель по смыслу, построчно, для textconv в git",
            2,
            10,
            Diff};
}

} // namespace korvald
