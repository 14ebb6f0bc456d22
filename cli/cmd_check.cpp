/*
 * Implements the check command: each model named is loaded, its graph checked, and the findings
 * printed in one of three forms chosen by --format: a plain report, gcc-style lines, or one JSON
 * array shared by all models. Models are handled one at a time; one that fails to load is reported
 * and skipped while the rest go on. The exit status is the largest status any model produced,
 * combined through std::max. PrintReport and CheckStatus are also used outside this file, by the
 * generate command.
 */
#include "cli/commands.h"

#include "base/cp1251.h"
#include "generator/checks.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace korvald {
namespace {

enum class TCheckFormat { Report, Gcc, Json };

constexpr std::string_view FormatFlag = "--format";

// No --format gives the plain report; any other value than gcc or json, including an empty one
// from "--format=", gives nullopt, which Check turns into a usage error.
std::optional<TCheckFormat> ParseFormat(const std::optional<std::string>& value) {
    if (!value)
        return TCheckFormat::Report;
    if (*value == "gcc")
        return TCheckFormat::Gcc;
    if (*value == "json")
        return TCheckFormat::Json;
    return std::nullopt;
}

// Hint, and any value outside the enum, falls through to "note".
std::string_view SeverityWord(TSeverity severity) {
    switch (severity) {
    case TSeverity::Error:
        return "error";
    case TSeverity::PossibleError:
        return "warning";
    case TSeverity::Hint:
        break;
    }
    return "note";
}

// The line of the model file where the node's record starts, for an editor to jump to.
int NodeLine(const TLoadedModel& loaded, int node) {
    const std::vector<int>& lines = loaded.NodeLines;
    return node >= 0 && static_cast<std::size_t>(node) < lines.size() && lines[node] > 0
               ? lines[node]
               : 1;
}

// The lines editors and build logs take apart: "FILE:LINE: SEVERITY: TEXT".
void PrintGcc(const std::string& name, const TLoadedModel& loaded,
              const std::vector<TFinding>& findings, std::ostream& out) {
    for (const TFinding& finding : findings)
        out << name << ':' << NodeLine(loaded, finding.Node) << ": "
            << SeverityWord(finding.Severity) << ": " << Cp1251ToUtf8(finding.Text) << '\n';
}

// A damaged file in the same form, at the line the reader stopped at.
void PrintGccDamage(const std::string& name, const TFileResult& result, std::ostream& err) {
    // The reader's message may already begin with "NAME: Строка N: "; that lead is cut so the line
    // is not said twice, e.g. "m.kgf: Строка 12: text" prints as "m.kgf:12: error: text". A line
    // of 0 or less prints as 1.
    const std::string message = Cp1251ToUtf8(result.Message);
    const std::string lead = name + ": Строка " + std::to_string(result.Line) + ": ";
    err << name << ':' << std::max(result.Line, 1)
        << ": error: " << (message.starts_with(lead) ? message.substr(lead.size()) : message)
        << '\n';
}

std::string JsonString(std::string_view utf8) {
    std::string quoted = "\"";
    for (const char c : utf8) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// One array for all the models, each finding with the file and line it belongs to.
class TJsonArray {
public:
    explicit TJsonArray(std::ostream& out) : Out(out) { Out << '['; }
    // Separator turns to ",\n" after the first object, so an empty array closes as "[]" on one
    // line and a filled one with its bracket on a line of its own.
    void Close() { Out << (Separator[0] == ',' ? "\n]\n" : "]\n"); }

    void Add(const std::string& name, const TLoadedModel& loaded,
             const std::vector<TFinding>& findings) {
        for (const TFinding& finding : findings) {
            // finding.Node indexes the model directly for its kind, so here it must name an
            // existing node.
            Out << Separator << "  {\"severity\": " << JsonString(SeverityWord(finding.Severity))
                << ", \"node\": " << finding.Node
                << ", \"kind\": " << JsonString(KindToCode(loaded.Model[finding.Node].Kind))
                << ", \"level\": " << finding.Level
                << ", \"text\": " << JsonString(Cp1251ToUtf8(finding.Text))
                << ", \"file\": " << JsonString(name)
                << ", \"line\": " << NodeLine(loaded, finding.Node) << '}';
            Separator = ",\n";
        }
    }

private:
    std::ostream& Out;
    const char* Separator = "\n";
};

int Check(const TArguments& args, std::ostream& out, std::ostream& err) {
    const std::optional<TCheckFormat> format = ParseFormat(args.Value(FormatFlag));
    if (!format)
        return UsageError(CheckCommand(), "после --format ожидалось gcc или json", err);
    const std::vector<std::string>& models = args.Operands;
    if (const int status = RefuseStandardInputTwice(CheckCommand(), models, err); status != ExitOk)
        return status;
    // Made only for json; the constructor writes the opening bracket before any model is read, so
    // the array is closed even when no model loads.
    std::optional<TJsonArray> json;
    if (*format == TCheckFormat::Json)
        json.emplace(out);
    int worst = ExitOk;
    bool first = true;
    for (const std::string& model : models) {
        const std::string name = InputName(model);
        const TModelInput& input = LoadForCommand(model, TKgfKeep::Graph);
        // In gcc form a damaged file goes to err as a gcc-style line instead of through Report, so
        // an editor can jump to the line the reader stopped at.
        if (*format == TCheckFormat::Gcc && input.Status == ExitDataErr) {
            PrintGccDamage(name, input.Loaded.Result, err);
            worst = std::max(worst, input.Status);
            continue;
        }
        // Report prints the load problem and returns its status; such a model adds nothing to the
        // output but can raise the final status.
        if (const int status = Report(input, err); status != ExitOk) {
            worst = std::max(worst, status);
            continue;
        }
        const std::vector<TFinding> findings = GraphFindings(input.Loaded.Model);
        const TCheckReport report = CheckReport(findings);
        // Load statuses and check outcomes share one maximum, e.g. one clean model and one with
        // possible errors end with ExitPossibleErrors.
        worst = std::max(worst, CheckStatus(report.Outcome));
        switch (*format) {
        case TCheckFormat::Report:
            // Several models are told apart as ls tells folders apart.
            if (models.size() > 1)
                out << (first ? "" : "\n") << name << ":\n";
            first = false;
            PrintReport(report, out);
            break;
        case TCheckFormat::Gcc:
            PrintGcc(name, input.Loaded, findings, out);
            break;
        case TCheckFormat::Json:
            json->Add(name, input.Loaded, findings);
            break;
        }
    }
    // Closed once after all models, so every model's findings sit in the one array.
    if (json)
        json->Close();
    return worst;
}

} // namespace

void PrintReport(const TCheckReport& report, std::ostream& out) {
    for (const std::string& line : report.Lines)
        out << Cp1251ToUtf8(line) << '\n';
}

// Errors, and any value outside the enum, map to ExitErrors.
int CheckStatus(TCheckOutcome outcome) {
    switch (outcome) {
    case TCheckOutcome::Clean:
        return ExitOk;
    case TCheckOutcome::PossibleErrors:
        return ExitPossibleErrors;
    case TCheckOutcome::Errors:
        break;
    }
    return ExitErrors;
}

// Describes the command: --format is its only option and takes a value, and the bounds 1 and
// AnyNumber allow one model or more, as the help text says.
TKgfCommand CheckCommand() {
    return {"check",
            "MODEL.kgf... [--format=gcc|json]",
            "проверить граф модели; код выхода 0 без замечаний, 1 только возможные ошибки, "
            "2 есть ошибки (у нескольких моделей — худший из них, отчёт каждой под её именем); "
            "--format=gcc — строка на находку «MODEL.kgf:СТРОКА: error|warning: ТЕКСТ», где "
            "СТРОКА — строка файла, с которой начинается запись узла (так же и о повреждённом "
            "файле); --format=json — один массив объектов {severity, node, kind, level, text, "
            "file, line}",
            {{FormatFlag, true}},
            1,
            AnyNumber,
            Check};
}

} // namespace korvald
