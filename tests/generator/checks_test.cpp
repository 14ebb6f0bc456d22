/*
 * Tests three model checks. CheckGraph turns the findings for each node into numbered report lines
 * and an overall outcome. CheckNodeCount refuses a new node when the numbering is full, and
 * CheckLinkStart explains why a link may not start from a node. Each graph case builds a model
 * with TModelBuilder, runs CheckGraph and converts the CP1251 lines to UTF-8 so the expectations
 * can be written as readable text. The lines show the format: the running counter, then ": " for a
 * possible error, or the error text directly after the counter.
 */
#include "base/cp1251.h"
#include "generator/checks.h"
#include "model_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace korvald {
namespace {

using test::TModelBuilder;
using test::W;

// One row of the table. Build fills an empty builder and Lines are the expected report lines in
// order. Outcome is Clean with no lines, PossibleErrors when only possible errors appear, and
// Errors as soon as any line is an error.
struct TGraphCase {
    const char* Title;
    std::function<void(TModelBuilder&)> Build;
    std::vector<std::string> Lines; // UTF-8
    TCheckOutcome Outcome;
};

// The report holds CP1251 text, so each line is converted to compare equal to the UTF-8 literals
// of the table.
std::vector<std::string> Utf8Lines(const TCheckReport& report) {
    std::vector<std::string> lines;
    for (const std::string& line : report.Lines)
        lines.push_back(Cp1251ToUtf8(line));
    return lines;
}

const TGraphCase GraphCases[] = {
    {"empty model", [](TModelBuilder&) {}, {}, TCheckOutcome::Clean},
    {"lone queue: no input, then the error of no output",
     [](TModelBuilder& m) { m.Node(5, ItemKind::Q, "Queue1"); },
     {"1: Узел N5:Queue1 не имеет входов", "2Ошибка!   Узел N5:Queue1 не имеет выходов"},
     TCheckOutcome::Errors},
    {"terminator without input; without output it is fine",
     [](TModelBuilder& m) { m.Node(1, ItemKind::T, "Конец"); },
     {"1: Узел N1:Конец не имеет входов"},
     TCheckOutcome::PossibleErrors},
    {"terminator with an output",
     [](TModelBuilder& m) {
         m.Node(1, ItemKind::AG, "Gen");
         m.Node(2, ItemKind::T, "Term");
         m.Link(1, 2);
         // The self-link gives the terminator its output. Together with the link from Gen, it also
         // gives the terminator inputs, so only the output rule reports.
         m.Link(2, 2);
     },
     {"1: Безусловный терминатор N2:Term не может иметь выходов"},
     TCheckOutcome::PossibleErrors},
    {"send without output is fine, without input it is not",
     [](TModelBuilder& m) {
         // Sent has an output but no input, so it is reported. Pay1 has an input and no output,
         // which a send node is allowed.
         m.Node(1, ItemKind::SND, "Sent");
         m.Node(2, ItemKind::SND, "Pay1");
         m.Link(1, 2);
     },
     {"1: Узел N1:Sent не имеет входов"},
     TCheckOutcome::PossibleErrors},
    {"parent without links gives nothing",
     [](TModelBuilder& m) { m.Node(1, ItemKind::P, "Отдел"); },
     {},
     TCheckOutcome::Clean},
    {"generator with an input and two outputs",
     [](TModelBuilder& m) {
         m.Node(1, ItemKind::AG, "Gen");
         m.Node(2, ItemKind::Q, "Q");
         m.Node(3, ItemKind::T, "T");
         m.Link(1, 2);
         m.Link(1, 3);
         // Q feeds back into the generator, giving it an input it may not have. Q then has both an
         // input and an output, and T needs no output, so only the generator's two rules report.
         m.Link(2, 1);
     },
     {"1: Генератор транзактов N1:Gen не может иметь входящих ссылок",
      "2: Узел AG N1:Gen может иметь только один выход"},
     TCheckOutcome::PossibleErrors},
    {"creator with one output",
     [](TModelBuilder& m) {
         m.Node(1, ItemKind::AG, "Gen");
         m.Node(2, ItemKind::CR, "Копия");
         m.Node(3, ItemKind::T, "T");
         m.Link(1, 2);
         // One output is too few, so an error line and a possible-error line about the two roles
         // of the outputs appear, numbered 1 and 2.
         m.Link(2, 3);
     },
     {"1Ошибка!   Узел N2:Копия типа Creat должен иметь строго 2 выхода",
      "2: Узел Creat N2:Копия должен иметь 2 выхода: для порождающего и порожденных транзактов"},
     TCheckOutcome::Errors},
    {"creator with three outputs",
     [](TModelBuilder& m) {
         m.Node(1, ItemKind::AG, "Gen");
         m.Node(2, ItemKind::CR, "Cr");
         m.Node(3, ItemKind::T, "T");
         m.Link(1, 2);
         // Three links to the same node count as three outputs and give the same two lines as one
         // output.
         for (int i = 0; i < 3; ++i)
             m.Link(2, 3);
     },
     {"1Ошибка!   Узел N2:Cr типа Creat должен иметь строго 2 выхода",
      "2: Узел Creat N2:Cr должен иметь 2 выхода: для порождающего и порожденных транзактов"},
     TCheckOutcome::Errors},
    {"creator with no output gives three lines",
     [](TModelBuilder& m) {
         m.Node(1, ItemKind::AG, "Gen");
         m.Node(2, ItemKind::CR, "Cr");
         // With no output at all, the general "no outputs" error comes first, followed by both
         // creator lines.
         m.Link(1, 2);
     },
     {"1Ошибка!   Узел N2:Cr не имеет выходов",
      "2Ошибка!   Узел N2:Cr типа Creat должен иметь строго 2 выхода",
      "3: Узел Creat N2:Cr должен иметь 2 выхода: для порождающего и порожденных транзактов"},
     TCheckOutcome::Errors},
    {"free slots below TopNumber give nothing",
     [](TModelBuilder& m) {
         m.Node(1, ItemKind::CR, "Stale");
         m.Node(2, ItemKind::P, "Owner");
         // TopNumber stays at 3, so the check passes over the freed slot 1 and must not report the
         // stale creator kept there.
         m.Free(1);
     },
     {},
     TCheckOutcome::Clean},
    {"the counter runs over the lines of all nodes",
     [](TModelBuilder& m) {
         m.Node(3, ItemKind::Q, "Serv1");
         // Although the node numbers 3 and 7 leave gaps, the counter runs 1, 2, 3 over the lines
         // themselves.
         m.Node(7, ItemKind::T, "Term");
     },
     {"1: Узел N3:Serv1 не имеет входов", "2Ошибка!   Узел N3:Serv1 не имеет выходов",
      "3: Узел N7:Term не имеет входов"},
     TCheckOutcome::Errors},
};

TEST(CheckGraph, RulesLinesAndOutcome) {
    for (const TGraphCase& c : GraphCases) {
        // Every row runs inside one test, so the trace names the row in any failure.
        SCOPED_TRACE(c.Title);
        TModelBuilder model;
        c.Build(model);
        const TCheckReport report = CheckGraph(model.Model);
        EXPECT_EQ(Utf8Lines(report), c.Lines);
        EXPECT_EQ(report.Outcome, c.Outcome);
    }
}

// Generators fed by two generators each and feeding two: two possible errors per node.
TEST(CheckGraph, AThousandPossibleErrorsAreNoError) {
    TModelBuilder model;
    const int count = 500;
    for (int n = 1; n <= count; ++n)
        model.Node(n, ItemKind::AG, "G");
    for (int n = 1; n <= count; ++n) {
        // Each generator n links to the next two nodes in a ring. For example, 1 links to 2 and 3,
        // 499 to 500 and 1, and 500 to 1 and 2, so every node has two inputs and two outputs.
        model.Link(n, n % count + 1);
        model.Link(n, (n + 1) % count + 1);
    }
    const TCheckReport report = CheckGraph(model.Model);
    // Two possible errors for each of 500 nodes give 1000 lines. The last line, numbered 1000, is
    // node 500's output rule, which follows its input rule.
    ASSERT_EQ(report.Lines.size(), 1000u);
    EXPECT_EQ(Cp1251ToUtf8(report.Lines.back()),
              "1000: Узел AG N500:G может иметь только один выход");
    // No number of possible errors turns the outcome into Errors.
    EXPECT_EQ(report.Outcome, TCheckOutcome::PossibleErrors);
}

TEST(CheckNodeCount, RefusedAtTheLimitOrWithNoSlotLeft) {
    TModel store = NewModel(0);
    // An empty string means a node may still be added.
    store.TopNumber = 999;
    EXPECT_EQ(CheckNodeCount(store, 0), "");
    store.TopNumber = 1000;
    EXPECT_EQ(Cp1251ToUtf8(CheckNodeCount(store, 0)),
              "Превышено максимальное число узлов для данной версии");

    // Automatic numbers start above StartNumber: a model loaded with StartNumber 1000 is full
    // however few nodes it holds.
    TModel loaded = NewModel(0);
    // TopNumber 4 alone would pass; the StartNumber 1000 passed in is what refuses. The raw text
    // is compared with NodeLimitMessage without conversion.
    loaded.TopNumber = 4;
    EXPECT_EQ(CheckNodeCount(loaded, 1000), NodeLimitMessage());
}

TEST(CheckLinkStart, FirstRuleThatHoldsAnswers) {
    TModelBuilder m;
    m.Node(1, ItemKind::T, "T");
    m.Node(2, ItemKind::CR, "Cr");
    m.Node(3, ItemKind::P, "P");
    m.Node(4, ItemKind::S, "Full out");
    m.Node(5, ItemKind::S, "Full in");
    m.Node(6, ItemKind::S, "Eight");
    m.Node(7, ItemKind::CR, "Cr one");
    m.Node(8, ItemKind::Q, "Sink");
    m.Node(9, ItemKind::Q, "Source");
    // Creator 2 fills its pair of outputs. Creator 7 keeps a single output, and parent 3 already
    // has its one output.
    m.Link(2, 7);
    m.Link(2, 7);
    m.Link(3, 1);
    m.Link(7, 1);
    // Nine links leave node 4 and nine reach node 5, so the limit counts inputs as well as
    // outputs.
    for (int i = 0; i < 9; ++i) {
        m.Link(4, 8);
        m.Link(9, 5);
    }
    // Eight self-links give node 6 eight inputs and eight outputs and still let a link start,
    // while nine are refused.
    for (int i = 0; i < 8; ++i)
        m.Link(6, 6);
    const std::string limit = "Превышен предел входов/выходов узла для данной версии системы";
    // An empty message allows the start. The terminator is refused even though it has no output
    // yet.
    const std::pair<int, std::string> cases[] = {
        {1, "Безусловный терминатор не может иметь выходов"},
        {2, "Узел типа CR может иметь только 2 выхода: для порождающего и для порожденных "
            "транзактов"},
        {3, "Узел типа Parent может иметь только один выход"},
        {4, limit},
        {5, limit},
        {6, ""},
        {7, ""},
    };
    for (const auto& [node, message] : cases) {
        SCOPED_TRACE(node);
        EXPECT_EQ(Cp1251ToUtf8(CheckLinkStart(m.Model, node)), message);
    }
}

} // namespace
} // namespace korvald
