/*
 * Finds structural faults of the graph node by node and turns the findings into the numbered check
 * report. A table of rules is built once. Each rule pairs a predicate over one node record with
 * the text around the node's number and name and a severity. GraphFindings runs every rule over
 * every used slot. CheckReport numbers the lines and sets the outcome from whether any finding is
 * an error.
 */
#include "generator/checks.h"

#include "base/cp1251.h"
#include "model/links.h"

#include <algorithm>
#include <charconv>

namespace korvald {
namespace {

// Before and After are converted to Windows-1251 once, when the table is built, so RuleText only
// joins bytes.
struct TGraphRule {
    bool (*Holds)(const TItemRec& rec);
    std::string Before; // before the node number
    std::string After;  // after the node's name
    TSeverity Severity;
};

bool HasNoInputs(const TItemRec& rec) {
    // Index 1 of a link array holds the position one past its last link, so a list is empty when
    // that end is still FirstLinkPos.
    return rec.InLinks[1] == FirstLinkPos;
}

bool HasNoOutputs(const TItemRec& rec) {
    return rec.OutLinks[1] == FirstLinkPos;
}

bool IsCreatWithoutTwoOutputs(const TItemRec& rec) {
    // Exactly two outputs put the end at FirstLinkPos + 2; any other count breaks the rule.
    return rec.Kind == ItemKind::CR && rec.OutLinks[1] != FirstLinkPos + 2;
}

// The order of the table is the order of the lines a node gives.
const std::vector<TGraphRule>& GraphRules() {
    // IsCreatWithoutTwoOutputs appears twice, once as an error and once as a possible error, so
    // such a creator gives two lines.
    static const std::vector<TGraphRule> rules = {
        {[](const TItemRec& r) {
             // Generators and P nodes need no inputs.
             return r.Kind != ItemKind::AG && r.Kind != ItemKind::P && HasNoInputs(r);
         },
         Utf8ToCp1251("Узел N"), Utf8ToCp1251(" не имеет входов"), TSeverity::PossibleError},
        {[](const TItemRec& r) {
             // Terminators, SND and P nodes may end a path, so they need no outputs.
             return r.Kind != ItemKind::T && r.Kind != ItemKind::SND && r.Kind != ItemKind::P &&
                    HasNoOutputs(r);
         },
         Utf8ToCp1251("Ошибка!   Узел N"), Utf8ToCp1251(" не имеет выходов"), TSeverity::Error},
        {IsCreatWithoutTwoOutputs, Utf8ToCp1251("Ошибка!   Узел N"),
         Utf8ToCp1251(" типа Creat должен иметь строго 2 выхода"), TSeverity::Error},
        {[](const TItemRec& r) { return r.Kind == ItemKind::T && !HasNoOutputs(r); },
         Utf8ToCp1251("Безусловный терминатор N"), Utf8ToCp1251(" не может иметь выходов"),
         TSeverity::PossibleError},
        {IsCreatWithoutTwoOutputs, Utf8ToCp1251("Узел Creat N"),
         Utf8ToCp1251(" должен иметь 2 выхода: для порождающего и порожденных транзактов"),
         TSeverity::PossibleError},
        {[](const TItemRec& r) { return r.Kind == ItemKind::AG && !HasNoInputs(r); },
         Utf8ToCp1251("Генератор транзактов N"), Utf8ToCp1251(" не может иметь входящих ссылок"),
         TSeverity::PossibleError},
        {[](const TItemRec& r) {
             // More than one output puts the end past FirstLinkPos + 1.
             return r.Kind == ItemKind::AG && r.OutLinks[1] > FirstLinkPos + 1;
         },
         Utf8ToCp1251("Узел AG N"), Utf8ToCp1251(" может иметь только один выход"),
         TSeverity::PossibleError},
    };
    return rules;
}

// Built in one allocation: a large model's check may find hundreds of these.
std::string RuleText(const TGraphRule& rule, int node, std::string_view name) {
    // Room for the decimal form of a 32-bit int, sign included.
    char number[12];
    const auto end = std::to_chars(number, number + sizeof number, node).ptr;
    std::string text;
    // The 1 is the colon between number and name. Example: node 7 named X gives Before, then
    // "7:X", then After.
    text.reserve(rule.Before.size() + (end - number) + 1 + name.size() + rule.After.size());
    text.append(rule.Before).append(number, end).append(1, ':').append(name).append(rule.After);
    return text;
}

} // namespace

std::vector<TFinding> GraphFindings(const TModel& model) {
    std::vector<TFinding> findings;
    for (int n = 1; n <= LastSlot(model); ++n) {
        const TItemRec& rec = model[n];
        // Number 0 marks a free slot.
        if (rec.Number == 0)
            continue;
        // Rules run in table order, so one node's lines keep that order.
        for (const TGraphRule& rule : GraphRules())
            if (rule.Holds(rec))
                findings.push_back({rule.Severity, n, rec.Level, RuleText(rule, n, rec.Name)});
    }
    return findings;
}

TCheckReport CheckReport(const std::vector<TFinding>& findings) {
    TCheckReport report;
    bool error = false;
    for (const TFinding& finding : findings) {
        const bool isError = finding.Severity == TSeverity::Error;
        // Error lines are the counter joined directly to the text, and other lines put ": "
        // between them. Example: a possible error on the third line reads "3: " followed by its
        // text.
        report.Lines.push_back(std::to_string(report.Lines.size() + 1) + (isError ? "" : ": ") +
                               finding.Text);
        error = error || isError;
    }
    // Any error decides the outcome. Otherwise any line at all means possible errors, and no lines
    // leave Clean.
    if (error)
        report.Outcome = TCheckOutcome::Errors;
    else if (!report.Lines.empty())
        report.Outcome = TCheckOutcome::PossibleErrors;
    return report;
}

} // namespace korvald
