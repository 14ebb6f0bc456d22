/*
 * Builds the problem list, the graph check's findings plus hints about sublevels, ordered by
 * severity, and its one-line summary. LevelHints first marks which levels hold any node, then
 * looks at each node that opens a sublevel. ModelProblems moves the graph findings out by severity
 * and then appends the hints.
 */
#include "generator/problems.h"

#include "base/cp1251.h"
#include "base/plural.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace korvald {
namespace {

// Levels outside 0..MaxLevel would index past `peopled`, so they are neither marked nor looked up.
bool OnLevel(int level) {
    return level >= 0 && level <= MaxLevel;
}

TFinding Hint(const TItemRec& owner, int n, const char* utf8Tail) {
    // The node's name is inserted as stored; only the fixed words are converted.
    return {TSeverity::Hint, n, owner.Level,
            Utf8ToCp1251("Плоскость ") + std::to_string(owner.SubLevel) + Utf8ToCp1251(" узла N") +
                std::to_string(n) + ":" + owner.Name + Utf8ToCp1251(utf8Tail)};
}

} // namespace

std::vector<TFinding> LevelHints(const TModel& model) {
    // One flag per level 0..MaxLevel, set by the first pass before any hint is made.
    std::vector<bool> peopled(MaxLevel + 1);
    for (int n = 1; n <= LastSlot(model); ++n)
        if (model[n].Number != 0 && OnLevel(model[n].Level))
            peopled[model[n].Level] = true;
    std::vector<TFinding> hints;
    for (int n = 1; n <= LastSlot(model); ++n) {
        const TItemRec& rec = model[n];
        if (rec.Number == 0 || !OpensSublevel(rec.Kind) || rec.SubLevel < FirstSublevel ||
            !OnLevel(rec.SubLevel))
            continue;
        // An empty level has neither end to set: one hint says all.
        if (!peopled[rec.SubLevel]) {
            hints.push_back(Hint(rec, n, " пуста"));
            continue;
        }
        // Input and output are checked separately, so a level lacking both gets two hints.
        if (!model.IsNode(rec.SubInput))
            hints.push_back(Hint(rec, n, ": вход не назначен"));
        if (!model.IsNode(rec.SubOutput))
            hints.push_back(Hint(rec, n, ": выход не назначен"));
    }
    return hints;
}

std::vector<TFinding> ModelProblems(const TModel& model) {
    std::vector<TFinding> graph = GraphFindings(model);
    std::vector<TFinding> hints = LevelHints(model);
    std::vector<TFinding> problems;
    problems.reserve(graph.size() + hints.size());
    // Two passes over `graph` keep slot order within each severity without sorting. GraphFindings
    // gives only errors and possible errors, so no third pass is needed.
    for (const TSeverity severity : {TSeverity::Error, TSeverity::PossibleError})
        for (TFinding& finding : graph)
            if (finding.Severity == severity)
                problems.push_back(std::move(finding));
    std::ranges::move(hints, std::back_inserter(problems));
    return problems;
}

std::string ProblemsSummary(const std::vector<TFinding>& findings) {
    struct TWords {
        TSeverity Severity;
        std::array<const char*, 3> Forms; // by TPluralForm
    };
    // The forms are indexed by RussianPlural's result, so their order follows TPluralForm.
    static constexpr TWords Words[] = {
        {TSeverity::Error, {"ошибка", "ошибки", "ошибок"}},
        {TSeverity::PossibleError, {"предупреждение", "предупреждения", "предупреждений"}},
        {TSeverity::Hint, {"замечание", "замечания", "замечаний"}},
    };
    std::string summary = "Проблемы";
    const char* separator = ": ";
    for (const TWords& words : Words) {
        const auto count = std::ranges::count(findings, words.Severity, &TFinding::Severity);
        if (count == 0)
            continue;
        summary += separator + std::to_string(count) + ' ' +
                   words.Forms[static_cast<std::size_t>(RussianPlural(count))];
        // The first severity found follows a colon, later ones a comma; when none is found, the
        // summary is the bare word.
        separator = ", ";
    }
    // The summary is built in UTF-8 and converted once at the end.
    return Utf8ToCp1251(summary);
}

} // namespace korvald
