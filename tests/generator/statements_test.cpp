/*
 * Checks the single statement that MakeNodeStatement writes for one node: its call name, the
 * node's name in quotes, its parameters and the successor it names. Two tables drive two looped
 * tests. LayoutCases runs every kind through the same node 20, which has six parameters and two
 * outputs, once naming the first successor and once with fw. StatementCases builds a small model
 * per case through TModelBuilder and compares the statement, converted from CP1251 to UTF-8, with
 * the expected text. A last test checks that the builders called by name return what the
 * dispatcher returns.
 */
#include "base/cp1251.h"
#include "generator/statements.h"
#include "model_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvald {
namespace {

using test::TModelBuilder;
using test::W;

// One row of LayoutCases: a node kind and the two statements expected for node 20 of that kind.
struct TLayoutCase {
    ItemKind Kind;
    const char* Named;  // with the successor of the first output
    const char* WithFw; // after branch lines
};

// Node 20 has two outputs, to 9 and to 10; the level openers have their input node 14 marked.
const TLayoutCase LayoutCases[] = {
    {ItemKind::AG, R"(ag("N",  20, p1, p2, p3, p4, p5, 9);)",
     R"(ag("N",  20, p1, p2, p3, p4, p5, fw);)"},
    {ItemKind::T, R"(term("N");)", R"(term("N");)"},
    {ItemKind::DEL, R"(delet("N", p1, p2, p3, p4, 9);)", R"(delet("N", p1, p2, p3, p4, fw);)"},
    {ItemKind::CR, R"(creat("N", p1, p2, p3, 9, 10);)", R"(creat("N", p1, p2, p3, 9, 10);)"},
    {ItemKind::Q, R"(queue("N", p1, 9);)", R"(queue("N", p1, fw);)"},
    {ItemKind::S, R"(serv("N", p1, p2, p3, p4, p5, p6, 9);)",
     R"(serv("N", p1, p2, p3, p4, p5, p6, fw);)"},
    {ItemKind::K, R"(key("N", 9);)", R"(key("N", fw);)"},
    {ItemKind::M, R"(manage("N", 9);)", R"(manage("N", fw);)"},
    {ItemKind::D, R"(direct("N", 9);)", R"(direct("N", fw);)"},
    {ItemKind::AT, R"(attach("N", p1, p2, 9);)", R"(attach("N", p1, p2, fw);)"},
    {ItemKind::SND, R"(send("N", p1, p2, p3, 9);)", R"(send("N", p1, p2, p3, fw);)"},
    {ItemKind::P, "", ""},
    {ItemKind::PAY, R"(pay("N", p1, p2, p3, p4, 14, 9);)", R"(pay("N", p1, p2, p3, p4, 14, fw);)"},
    {ItemKind::RNT, R"(rent("N", p1, p2, p3, 14, 9);)", R"(rent("N", p1, p2, p3, 14, fw);)"},
    {ItemKind::DWN, R"(down("N", 14, 9);)", R"(down("N", 14, fw);)"},
};

// Node 20 always gets six parameters, and the expected texts show each kind taking only as many as
// its call has: queue writes p1 alone, while serv writes all six.
TEST(Statements, LayoutOfEveryKind) {
    for (const TLayoutCase& c : LayoutCases) {
        // Labels a failure with the kind's code, since the loop would otherwise report only the
        // two texts.
        SCOPED_TRACE(KindToCode(c.Kind));
        TModelBuilder m;
        m.Node(9, ItemKind::T, "T9");
        m.Node(10, ItemKind::T, "T10");
        // A fresh builder per kind keeps nodes and links from the previous kind out of this model.
        m.Node(20, c.Kind, "N");
        m.Params(20, {"p1", "p2", "p3", "p4", "p5", "p6"});
        // Links take output slots in order, so 9 is the first successor and 10 the second; creat
        // names both, every other kind only the first.
        m.Link(20, 9);
        m.Link(20, 10);
        // Only kinds that open a sublevel get input node 14, which pay, rent and down write just
        // before their successor; P writes an empty statement in both modes.
        if (OpensSublevel(c.Kind))
            m.Model[20].SubInput = 14;
        EXPECT_EQ(MakeNodeStatement(m.Model, 20, false), c.Named);
        EXPECT_EQ(MakeNodeStatement(m.Model, 20, true), c.WithFw);
    }
}

// One example: a title for the trace, a function that builds the model, the node whose statement
// is made, whether it follows branch lines, and the expected text.
struct TStatementCase {
    const char* Title;
    std::function<void(TModelBuilder&)> Build;
    int Node;
    bool UseFw;
    const char* Statement; // UTF-8
};

// Where a case sets no parameters, every parameter is written as none; a successor that resolves
// to no node is written as 999.
const TStatementCase StatementCases[] = {
    {"a remover with one output",
     [](TModelBuilder& m) {
         m.Node(7, ItemKind::DEL, "Kill");
         m.Params(7, {"1", "5", "2", "1"});
         m.Node(9, ItemKind::T, "End");
         m.Link(7, 9);
     },
     7, false, R"(delet("Kill", 1, 5, 2, 1, 9);)"},
    {"the same remover after its branch lines",
     [](TModelBuilder& m) {
         m.Node(7, ItemKind::DEL, "Kill");
         m.Params(7, {"1", "5", "2", "1"});
         m.Node(8, ItemKind::T, "Other");
         m.Node(9, ItemKind::T, "End");
         // The first link carries a condition, so with UseFw set the statement names fw even
         // though 9 is the first successor.
         m.Link(7, 9, "t->a");
         m.Link(7, 8);
     },
     7, true, R"(delet("Kill", 1, 5, 2, 1, fw);)"},
    {"a send node without outputs names 1",
     [](TModelBuilder& m) {
         // With no output at all, the named form writes 1 as the successor.
         m.Node(4, ItemKind::SND, "Pay1");
         m.Params(4, {"t->k1", "t->summ", "t->dpr"});
     },
     4, false, R"(send("Pay1", t->k1, t->summ, t->dpr, 1);)"},
    {"a send node without outputs after branch lines names fw",
     [](TModelBuilder& m) { m.Node(4, ItemKind::SND, "Pay1"); }, 4, true,
     R"(send("Pay1", none, none, none, fw);)"},
    {"a link back up to the rent node whose level the node lies on",
     [](TModelBuilder& m) {
         m.Node(3, ItemKind::RNT, "Аренда");
         m.Node(4, ItemKind::Q, "Очередь", 10);
         // Rent node 3 opens level 10 with node 4 as both input and output node, so leaving node 4
         // goes back up to the rent node and is written as t->updown.
         m.Opens(3, 10, 4, 4);
     },
     4, false, R"(queue("Очередь", none, t->updown);)"},
    {"a link into a parent from outside its level enters at its input node",
     [](TModelBuilder& m) {
         m.Node(5, ItemKind::Q, "Q5");
         m.Node(12, ItemKind::P, "Parent");
         m.Node(14, ItemKind::S, "Input", 10);
         // Parent 12 opens level 10 with node 14 as its input node, so the link from 5 into 12 is
         // written as 14.
         m.Opens(12, 10, 14);
         m.Link(5, 12);
     },
     5, false, R"(queue("Q5", none, 14);)"},
    {"the level's output node leaves to the parent's first successor",
     [](TModelBuilder& m) {
         m.Node(4, ItemKind::T, "After");
         m.Node(12, ItemKind::P, "Parent");
         m.Node(15, ItemKind::D, "Out", 10);
         // The level has output node 15 and no input node; the output node's successor is the
         // parent's first successor, 4.
         m.Opens(12, 10, NoNode, 15);
         m.Link(12, 4);
     },
     15, false, R"(direct("Out", 4);)"},
    {"a parent's input is not resolved further, even when it is a parent itself",
     [](TModelBuilder& m) {
         m.Node(5, ItemKind::Q, "Q5");
         m.Node(12, ItemKind::P, "Outer");
         m.Node(13, ItemKind::P, "Inner", 10);
         // Inner parent 13 is the input node of level 10; the link from 5 is written as 13 and is
         // not followed into level 11.
         m.Opens(12, 10, 13);
         m.Opens(13, 11, NoNode);
         m.Link(5, 12);
     },
     5, false, R"(queue("Q5", none, 13);)"},
    {"a link into a parent whose level has no input node",
     [](TModelBuilder& m) {
         m.Node(5, ItemKind::Q, "Q5");
         m.Node(12, ItemKind::P, "Parent");
         // Level 10 has no input node, so the link into parent 12 resolves to no node and is
         // written as 999.
         m.Opens(12, 10);
         m.Link(5, 12);
     },
     5, false, R"(queue("Q5", none, 999);)"},
    {"a link to a pay node from another level than the one it opens",
     [](TModelBuilder& m) {
         m.Node(3, ItemKind::PAY, "Оплата");
         m.Node(4, ItemKind::K, "K");
         // Pay node 3 opens level 10, but node 4 is not on that level, so the link is written as
         // plain 3.
         m.Opens(3, 10);
         m.Link(4, 3);
     },
     4, false, R"(key("K", 3);)"},
    {"a pay node whose level has no input node",
     [](TModelBuilder& m) {
         m.Node(3, ItemKind::PAY, "Оплата");
         m.Node(4, ItemKind::T, "T");
         m.Opens(3, 10);
         // The pay node's level has no input node, so 999 stands in the input position while its
         // successor 4 is still written.
         m.Link(3, 4);
     },
     3, false, R"(pay("Оплата", none, none, none, none, 999, 4);)"},
    {"a creator whose outputs were exchanged names the other successor first",
     [](TModelBuilder& m) {
         m.Node(2, ItemKind::CR, "Cr");
         m.Node(8, ItemKind::T, "Made");
         m.Node(9, ItemKind::T, "Maker");
         m.Link(2, 9);
         m.Link(2, 8);
         // Exchanging output slots 2 and 3 puts 8 first; creat follows the slot order, not the
         // order in which the links were made.
         std::swap(m.Model[2].OutLinks[2], m.Model[2].OutLinks[3]);
     },
     2, false, R"(creat("Cr", none, none, none, 8, 9);)"},
    {"a name of thirty characters is written whole",
     [](TModelBuilder& m) {
         m.Node(1, ItemKind::T, "Терминатор заявок номер 123456");
         // The name must fill NameWidth exactly, so the statement shows that no character of a
         // full-width name is cut.
         ASSERT_EQ(m.Model[1].Name.size(), NameWidth);
     },
     1, false, R"(term("Терминатор заявок номер 123456");)"},
    {"an empty parameter leaves nothing between its commas",
     [](TModelBuilder& m) {
         m.Node(3, ItemKind::S, "Serv1");
         // The second parameter is empty and is written as nothing between two commas.
         m.Params(3, {"1", "", "norm", "5", "1", "0"});
         m.Node(4, ItemKind::T, "T");
         m.Link(3, 4);
     },
     3, false, R"(serv("Serv1", 1, , norm, 5, 1, 0, 4);)"},
    // The check refuses such models, but a statement must never name a stale list entry.
    {"a node without its first output names no node",
     [](TModelBuilder& m) {
         m.Node(3, ItemKind::Q, "Q");
         // Slot 2 holds 77 with no link made, and the statement writes 999 rather than that
         // number.
         m.Model[3].OutLinks[2] = 77;
     },
     3, false, R"(queue("Q", none, 999);)"},
    {"a creator with one output names no node second",
     [](TModelBuilder& m) {
         m.Node(2, ItemKind::CR, "Cr");
         m.Node(9, ItemKind::T, "T");
         m.Link(2, 9);
         // Only the first output is linked, so the second successor is 999 despite the 77 left in
         // slot 3.
         m.Model[2].OutLinks[3] = 77;
     },
     2, false, R"(creat("Cr", none, none, none, 9, 999);)"},
    {"the output node of a parent that has no successor names no node",
     [](TModelBuilder& m) {
         m.Node(12, ItemKind::P, "Parent");
         m.Node(15, ItemKind::D, "Out", 10);
         m.Opens(12, 10, NoNode, 15);
         // The parent has no first successor, so its output node 15 has nowhere to leave to and
         // names 999.
         m.Model[12].OutLinks[2] = 77;
     },
     15, false, R"(direct("Out", 999);)"},
    {"a link to a freed slot is its plain number, whatever the slot held",
     [](TModelBuilder& m) {
         m.Node(5, ItemKind::Q, "Q5");
         m.Node(6, ItemKind::P, "Gone");
         // SubInput is set before the slot is freed; once freed, the link is written as 6 and that
         // input is not used.
         m.Model[6].SubInput = 14;
         m.Link(5, 6);
         m.Free(6);
     },
     5, false, R"(queue("Q5", none, 6);)"},
};

// Each case gets a new builder, so models never share nodes across cases.
TEST(Statements, ExamplesAndSuccessors) {
    for (const TStatementCase& c : StatementCases) {
        SCOPED_TRACE(c.Title);
        TModelBuilder m;
        c.Build(m);
        // The statement comes back in CP1251, and converting it lets Cyrillic names be compared
        // with UTF-8 literals.
        EXPECT_EQ(Cp1251ToUtf8(MakeNodeStatement(m.Model, c.Node, c.UseFw)), c.Statement);
    }
}

// The builders are reached by name as well as through the dispatcher.
TEST(Statements, NamedBuildersAgreeWithDispatcher) {
    // Generator 1 feeds queue 2, which feeds terminator 3, so each node has one successor to name.
    TModelBuilder m;
    m.Node(1, ItemKind::AG, "Gen");
    m.Node(2, ItemKind::Q, "Q");
    m.Node(3, ItemKind::T, "T");
    m.Link(1, 2);
    m.Link(2, 3);
    // The ag call writes two spaces after the name, then the node's own number, five parameters
    // and the successor.
    EXPECT_EQ(MakeAGStr(m.Model, 1, false), R"(ag("Gen",  1, none, none, none, none, none, 2);)");
    EXPECT_EQ(MakeQStr(m.Model, 2, false), MakeNodeStatement(m.Model, 2, false));
    EXPECT_EQ(MakeTStr(m.Model, 3), R"(term("T");)");
    // MakeStrLink gives the successor on output slot 2 of node 2 as text.
    EXPECT_EQ(MakeStrLink(m.Model, 2, 2), "3");
}

} // namespace
} // namespace korvald
