#include "cli/commands.h"

#include "base/cp1251.h"
#include "generator/checks.h"

#include <cstdio>
#include <optional>

namespace korvald {
namespace {

enum class TCheckFormat { Report, Gcc, Json };

constexpr std::string_view FormatFlag = "--format=";

std::optional<TCheckFormat> ParseFormat(std::string_view value) {
    if (value == "gcc")
        return TCheckFormat::Gcc;
    if (value == "json")
        return TCheckFormat::Json;
    return std::nullopt;
}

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

// The lines editors and build logs take apart: the node's number stands where a line number
// would.
void PrintGcc(const std::string& path, const std::vector<TFinding>& findings, std::ostream& out) {
    for (const TFinding& finding : findings)
        out << path << ':' << finding.Node << ": " << SeverityWord(finding.Severity) << ": "
            << Cp1251ToUtf8(finding.Text) << '\n';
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

void PrintJson(const TModel& model, const std::vector<TFinding>& findings, std::ostream& out) {
    out << '[';
    const char* separator = "\n";
    for (const TFinding& finding : findings) {
        out << separator << "  {\"severity\": " << JsonString(SeverityWord(finding.Severity))
            << ", \"node\": " << finding.Node
            << ", \"kind\": " << JsonString(KindToCode(model[finding.Node].Kind))
            << ", \"level\": " << finding.Level
            << ", \"text\": " << JsonString(Cp1251ToUtf8(finding.Text)) << '}';
        separator = ",\n";
    }
    out << (findings.empty() ? "]\n" : "\n]\n");
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<TCheckFormat> format = TCheckFormat::Report;
    std::vector<std::string> files;
    for (const std::string& arg : args)
        if (arg.starts_with(FormatFlag))
            format = ParseFormat(std::string_view(arg).substr(FormatFlag.size()));
        else
            files.push_back(arg);
    if (!format || files.size() != 1) {
        err << "kgf: неверный вызов\nИспользование: kgf check " << CheckCommand().Args << '\n';
        return ExitUsage;
    }
    const TLoadedModel& loaded = LoadForCommand(files[0], TKgfKeep::Graph);
    if (const int status = Report(loaded, err); status != ExitOk)
        return status;
    const std::vector<TFinding> findings = GraphFindings(loaded.Model);
    const TCheckReport report = CheckReport(findings);
    switch (*format) {
    case TCheckFormat::Report:
        PrintReport(report, out);
        break;
    case TCheckFormat::Gcc:
        PrintGcc(files[0], findings, out);
        break;
    case TCheckFormat::Json:
        PrintJson(loaded.Model, findings, out);
        break;
    }
    return CheckStatus(report.Outcome);
}

} // namespace

void PrintReport(const TCheckReport& report, std::ostream& out) {
    for (const std::string& line : report.Lines)
        out << Cp1251ToUtf8(line) << '\n';
}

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

TKgfCommand CheckCommand() {
    return {"check",
            "MODEL.kgf [--format=gcc|json]",
            "проверить граф модели; код выхода 0 без замечаний, 1 только возможные ошибки, "
            "2 есть ошибки; --format=gcc — строка на находку «MODEL.kgf:УЗЕЛ: error|warning: "
            "ТЕКСТ», --format=json — массив объектов {severity, node, kind, level, text}",
            1,
            2,
            Check};
}

} // namespace korvald
