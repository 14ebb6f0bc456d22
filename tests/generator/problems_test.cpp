/*
 * Tests how model problems are gathered as findings. GraphFindings returns the graph check's
 * findings in slot order, each carrying a severity, a node number, that node's level and a text.
 * ModelProblems sorts the same findings errors first and adds hints about sublevels. CheckGraph's
 * numbered report leaves those hints out, and ProblemsSummary counts the findings by severity into
 * one heading. Findings are compared as TSeen values whose text has been converted from CP1251 to
 * UTF-8.
 */
#include "base/cp1251.h"
#include "generator/problems.h"
#include "model/edit.h"
#include "model_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace korvald {
namespace {

using test::TModelBuilder;

// Short names keep the expected findings in the tables readable.
constexpr TSeverity Error = TSeverity::Error;
constexpr TSeverity Possible = TSeverity::PossibleError;
constexpr TSeverity Hint = TSeverity::Hint;

// A finding with its text in UTF-8, to compare with.
struct TSeen {
    TSeverity Severity;
    int Node;
    int Level;
    std::string Text;

    // The defaulted equality lets EXPECT_EQ compare whole vectors of findings.
    bool operator==(const TSeen&) const = default;
};

// gtest finds this PrintTo beside TSeen and uses it to show a finding on failure, as the severity
// number, node@level and text.
void PrintTo(const TSeen& seen, std::ostream* out) {
    *out << static_cast<int>(seen.Severity) << ' ' << seen.Node << '@' << seen.Level << ' '
         << seen.Text;
}

std::vector<TSeen> Seen(const std::vector<TFinding>& findings) {
    std::vector<TSeen> seen;
    for (const TFinding& f : findings)
        seen.push_back({f.Severity, f.Node, f.Level, Cp1251ToUtf8(f.Text)});
    return seen;
}

// A generator on plane 1 feeds a department whose level 12 holds a queue and a service.
void Department(TModelBuilder& m) {
    m.Node(1, ItemKind::AG, "Gen");
    m.Node(2, ItemKind::P, "Sklad");
    m.Node(3, ItemKind::Q, "Очередь", 12);
    m.Node(4, ItemKind::S, "Выход", 12);
    m.Link(1, 2);
    m.Link(3, 4);
    // Marking 3 as input and 4 as output puts owner 2 into 3's inputs and 4's outputs. Neither
    // node then lacks a link, so the department gives no findings.
    m.Opens(2, 12, 3, 4);
}

struct TFindingsCase {
    const char* Title;
    std::function<void(TModelBuilder&)> Build;
    // Graph is what GraphFindings returns. Problems is what ModelProblems returns, ordered errors,
    // then possible errors, then hints.
    std::vector<TSeen> Graph;    // the check's, in slot order
    std::vector<TSeen> Problems; // the list's, errors first
};

const TFindingsCase FindingsCases[] = {
    {"no findings", Department, {}, {}},
    {"only possible errors",
     [](TModelBuilder& m) {
         m.Node(1, ItemKind::T, "Конец");
         // Each finding carries its node's own level, here 1 and 3.
         m.Node(2, ItemKind::T, "End2", 3);
     },
     {{Possible, 1, 1, "Узел N1:Конец не имеет входов"},
      {Possible, 2, 3, "Узел N2:End2 не имеет входов"}},
     {{Possible, 1, 1, "Узел N1:Конец не имеет входов"},
      {Possible, 2, 3, "Узел N2:End2 не имеет входов"}}},
    {"both: errors come first in the list, the check keeps slot order",
     [](TModelBuilder& m) {
         m.Node(1, ItemKind::T, "Term");
         // Within one severity the list keeps slot order, so Term's finding stays before Q's.
         m.Node(2, ItemKind::Q, "Q");
     },
     {{Possible, 1, 1, "Узел N1:Term не имеет входов"},
      {Possible, 2, 1, "Узел N2:Q не имеет входов"},
      {Error, 2, 1, "Ошибка!   Узел N2:Q не имеет выходов"}},
     {{Error, 2, 1, "Ошибка!   Узел N2:Q не имеет выходов"},
      {Possible, 1, 1, "Узел N1:Term не имеет входов"},
      {Possible, 2, 1, "Узел N2:Q не имеет входов"}}},
    {"a finding on a sublevel names that level",
     [](TModelBuilder& m) {
         Department(m);
         m.Node(5, ItemKind::CR, "Копия", 12);
         m.Link(3, 5);
         // Creator 5 on level 12 has one output, so both of its findings carry level 12.
         m.Link(5, 4);
     },
     {{Error, 5, 12, "Ошибка!   Узел N5:Копия типа Creat должен иметь строго 2 выхода"},
      {Possible, 5, 12,
       "Узел Creat N5:Копия должен иметь 2 выхода: для порождающего и порожденных транзактов"}},
     {{Error, 5, 12, "Ошибка!   Узел N5:Копия типа Creat должен иметь строго 2 выхода"},
      {Possible, 5, 12,
       "Узел Creat N5:Копия должен иметь 2 выхода: для порождающего и порожденных транзактов"}}},
    {"hints: an empty sublevel, and one without its input and output",
     [](TModelBuilder& m) {
         Department(m);
         // Node 3 still holds the owner in its inputs, so the graph check stays quiet while a hint
         // reports the unassigned input.
         m.Model[2].SubInput = NoNode;
         m.Node(6, ItemKind::P, "Касса");
         // Level 13 has no node on it, so the hint calls it empty instead of reporting a missing
         // input and output.
         m.Opens(6, 13);
         m.Node(7, ItemKind::DWN, "Вниз", 12);
         m.Link(3, 7);
         // Level 14 holds node 8 but marks neither input nor output, giving two hints at node 7's
         // level 12.
         m.Opens(7, 14, NoNode, NoNode);
         m.Node(8, ItemKind::T, "Низ", 14);
         m.Link(7, 8);
     },
     {},
     {{Hint, 2, 1, "Плоскость 12 узла N2:Sklad: вход не назначен"},
      {Hint, 6, 1, "Плоскость 13 узла N6:Касса пуста"},
      {Hint, 7, 12, "Плоскость 14 узла N7:Вниз: вход не назначен"},
      {Hint, 7, 12, "Плоскость 14 узла N7:Вниз: выход не назначен"}}},
};

TEST(ModelProblems, FindingsAsData) {
    for (const TFindingsCase& c : FindingsCases) {
        SCOPED_TRACE(c.Title);
        TModelBuilder model;
        c.Build(model);
        EXPECT_EQ(Seen(GraphFindings(model.Model)), c.Graph);
        EXPECT_EQ(Seen(ModelProblems(model.Model)), c.Problems);
    }
}

// The report is the findings numbered: a colon after the counter unless the line is an error.
TEST(ModelProblems, ReportNumbersTheFindingsAndNeverShowsHints) {
    TModelBuilder model;
    model.Node(2, ItemKind::Q, "Q");
    model.Node(3, ItemKind::P, "Empty");
    // The empty level 20 yields one hint, which the report below leaves out.
    model.Opens(3, 20);
    const TCheckReport report = CheckGraph(model.Model);
    std::vector<std::string> lines;
    for (const std::string& line : report.Lines)
        lines.push_back(Cp1251ToUtf8(line));
    EXPECT_EQ(lines, (std::vector<std::string>{"1: Узел N2:Q не имеет входов",
                                               "2Ошибка!   Узел N2:Q не имеет выходов"}));
    EXPECT_EQ(report.Outcome, TCheckOutcome::Errors);
    EXPECT_EQ(LevelHints(model.Model).size(), 1u);
}

// A renumbered node is found under its new number only, and a freed one not at all.
TEST(ModelProblems, FollowRenumberedAndFreedNodes) {
    TModelBuilder model;
    model.Node(5, ItemKind::Q, "Q");
    model.Node(6, ItemKind::T, "T");
    {
        TEdit edit(model.Model);
        // Each edit sits in its own block, so it has ended before the model is checked.
        RenumberItem(edit, 5, 8);
    }
    // Node 8 replaces 5 everywhere. Within a severity slot order holds, so 6 comes before 8.
    EXPECT_EQ(Seen(ModelProblems(model.Model)),
              (std::vector<TSeen>{{Error, 8, 1, "Ошибка!   Узел N8:Q не имеет выходов"},
                                  {Possible, 6, 1, "Узел N6:T не имеет входов"},
                                  {Possible, 8, 1, "Узел N8:Q не имеет входов"}}));
    {
        TEdit edit(model.Model);
        // Erasing 8 removes all its findings, while terminator 6 still lacks an input.
        EraseItem(edit, 8);
    }
    EXPECT_EQ(Seen(ModelProblems(model.Model)),
              (std::vector<TSeen>{{Possible, 6, 1, "Узел N6:T не имеет входов"}}));
}

TEST(ProblemsSummary, NamesWhatIsFoundInTheRightForm) {
    const auto findings = [](int errors, int possible, int hints) {
        std::vector<TFinding> list;
        // Node, level and text stay empty because the summary depends only on how many findings of
        // each severity there are.
        list.insert(list.end(), errors, TFinding{Error, NoNode, 0, {}});
        list.insert(list.end(), possible, TFinding{Possible, NoNode, 0, {}});
        list.insert(list.end(), hints, TFinding{Hint, NoNode, 0, {}});
        return list;
    };
    // Zero counts are left out, and nothing found leaves the bare heading. Each count takes its
    // Russian plural form: 1 and 21 take the singular, 3, 22 and 104 the few-form, and 5, 11 and
    // 14 the many-form.
    const struct {
        int Errors, Possible, Hints;
        const char* Summary;
    } cases[] = {
        {0, 0, 0, "Проблемы"},
        {3, 5, 0, "Проблемы: 3 ошибки, 5 предупреждений"},
        {3, 5, 2, "Проблемы: 3 ошибки, 5 предупреждений, 2 замечания"},
        {1, 1, 1, "Проблемы: 1 ошибка, 1 предупреждение, 1 замечание"},
        {0, 21, 0, "Проблемы: 21 предупреждение"},
        {11, 0, 14, "Проблемы: 11 ошибок, 14 замечаний"},
        {0, 0, 5, "Проблемы: 5 замечаний"},
        {22, 104, 0, "Проблемы: 22 ошибки, 104 предупреждения"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp1251ToUtf8(ProblemsSummary(findings(c.Errors, c.Possible, c.Hints))),
                  c.Summary);
}

} // namespace
} // namespace korvald
