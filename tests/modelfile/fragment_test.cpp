/*
 * Tests cutting a set of nodes out of a model into a fragment model, writing a fragment as text
 * and reading it back, and pasting a fragment through a TEdit. CutFragment keeps links only
 * between copied nodes and brings a copied P node's level along. PasteFragment gives the copies
 * the lowest free numbers, moves them to the given point, prefixes their names, opens new levels
 * for copied P nodes and asks the place's callback which level a PAY node gets. A paste that would
 * pass the node limit leaves the model as it was, and a damaged fragment text is refused naming
 * its line; TLinkedGroup builds the model most tests share.
 */
#include "base/cp1251.h"
#include "model/links.h"
#include "modelfile/fragment.h"
#include "modelfile/kgf_file.h"
#include "modelfile/kgf_test_models.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::W;

// Level 1: a linked to the P node b, whose level holds c, its input; b also leads to d, which
// is not copied.
struct TLinkedGroup {
    TModel Model = NewModel(0);
    int A = 0, B = 0, C = 0, D = 0;

    // All nodes and links are made through one TEdit; C is made after B so that B's SubLevel
    // already names the level C is placed on.
    TLinkedGroup() {
        TEdit edit(Model);
        A = MakeNode(edit, 0, {ItemKind::Q, 100, 100, 1, 0, W("Очередь")}).Number;
        B = MakeNode(edit, 0, {ItemKind::P, 200, 150, 1, 0, "Parent"}).Number;
        D = MakeNode(edit, 0, {ItemKind::T, 300, 300, 1, 0, {}}).Number;
        C = MakeNode(edit, 0, {ItemKind::Q, 50, 60, Model[B].SubLevel, 0, {}}).Number;
        // An empty string from AddLink means the link was made; the tests find A's link to B at
        // index 2 of the link lists.
        EXPECT_EQ(AddLink(edit, A, B, {130, 90}, {170, 90}), "");
        EXPECT_EQ(AddLink(edit, B, D, {230, 200}, {260, 250}), "");
        edit.Set(Model[A].Conditions[2], "x>1");
        edit.Set(Model.ItemTexts[A].LinkSources[2], TTextList{W("// переход")});
        edit.Set(Model.ItemTexts[A].GlobalSource, TTextList{"int n;"});
        edit.Set(Model[A].Params[2], "p2");
        // B's level takes C as its input, and C lists B among its input links.
        edit.Set(Model[B].SubInput, C);
        edit.Set(Model[C].InLinks[2], B);
        edit.Set(Model[C].InLinks[1], 3);
    }
};

TEST(Fragment, CutKeepsInnerLinksAndTheCopiedOwnersLevel) {
    const TLinkedGroup g;
    const TModel fragment = CutFragment(g.Model, {g.A, g.B});
    // C comes along with B's level though it was not selected, while D and B's link to it are left
    // out.
    EXPECT_TRUE(fragment.IsNode(g.C)) << "a P node brings its level along";
    EXPECT_FALSE(fragment.IsNode(g.D));
    EXPECT_EQ(fragment[g.B].OutCount(), 0) << "the link to a node left behind is left out";
    EXPECT_EQ(fragment[g.A].OutLinks[2], g.B);
    EXPECT_EQ(fragment[g.B].SubInput, g.C);
}

TEST(Fragment, TextRoundTripsByteForByte) {
    for (const TModel& model : {TLinkedGroup().Model, test::RichStore()}) {
        // Every level from 1 to 12 of both models is cut, written, read back and written again;
        // the second text must equal the first byte for byte.
        for (int level = 1; level <= 12; ++level) {
            const TModel fragment = CutFragment(model, LevelNodes(model, level));
            const std::string text = KGFFragmentText(fragment);
            TModel read;
            const TFileResult result = ParseKGFFragment(text, read);
            ASSERT_TRUE(result) << Cp1251ToUtf8(result.Message);
            EXPECT_EQ(KGFFragmentText(read), text) << level;
            EXPECT_EQ(read.ItemTexts, fragment.ItemTexts) << level;
        }
    }
}

TEST(Fragment, ADamagedFragmentIsRefusedNamingTheLine) {
    const TLinkedGroup g;
    const std::string text = KGFFragmentText(CutFragment(g.Model, {g.A, g.B}));
    struct TCase {
        std::string Text;
        std::string Expected;
    };
    std::vector<std::string> lines = test::SplitLines(text);
    std::vector<std::string> badX = lines;
    badX[13] = "1x0,100"; // the centre of the first node
    // The three cases are a wrong first line, a bad centre and a text cut in half, which must be
    // reported as ending early.
    const TCase cases[] = {{"not a fragment\r\n", "Строка 1:"},
                           {test::JoinLines(badX), "Строка 14:"},
                           {text.substr(0, text.size() / 2), "файл обрывается"}};
    for (const TCase& c : cases) {
        // Each case reads into a filled model so that a refusal can be seen to leave it untouched.
        TModel fragment = test::ExampleStore();
        const TFileResult result = ParseKGFFragment(c.Text, fragment);
        EXPECT_EQ(result.Status, TFileStatus::Damaged);
        EXPECT_NE(Cp1251ToUtf8(result.Message).find(c.Expected), std::string::npos)
            << Cp1251ToUtf8(result.Message);
        EXPECT_EQ(fragment, test::ExampleStore()) << "untouched";
    }
}

TEST(Fragment, PastedGroupKeepsLinksTextsPlacesAndTheOwnersLevel) {
    TLinkedGroup g;
    const TModel fragment = CutFragment(g.Model, {g.A, g.B});
    TEdit edit(g.Model);
    const int freeLevel = g.Model.FreeLevel;
    // Pasted at level 2 with its first node at (400, 500): A moves from (100, 100) by (300, 400),
    // so B goes from (200, 150) to (500, 550) and the link ends from (130, 90) and (170, 90) to
    // (430, 490) and (470, 490).
    const TPastedFragment pasted = PasteFragment(edit, 0, fragment, {2, TPoint{400, 500}, {}});
    ASSERT_EQ(pasted.Error, "");
    const int a = 5, b = 6, c = 7; // the lowest free numbers, in the copied order
    EXPECT_EQ(pasted.Nodes, (std::vector<int>{a, b}));
    const TModel& m = g.Model;
    // Copies get a "(Copy)" prefix on their names and keep their parameters, conditions and texts.
    EXPECT_EQ(m[a].Name, W("(Copy)Очередь"));
    EXPECT_EQ((TPoint{m[a].X, m[a].Y}), (TPoint{400, 500}));
    EXPECT_EQ((TPoint{m[b].X, m[b].Y}), (TPoint{500, 550}));
    EXPECT_EQ(m[a].Level, 2);
    EXPECT_EQ(m[a].Params[2], "p2");
    EXPECT_EQ(m[a].OutLinks[2], b);
    EXPECT_EQ(m[a].OutXY1[2], (TPoint{430, 490}));
    EXPECT_EQ(m[b].InLinks[2], a);
    EXPECT_EQ(m[b].InXY2[2], (TPoint{470, 490}));
    EXPECT_EQ(m[a].Conditions[2], "x>1");
    EXPECT_EQ(m.ItemTexts[a].LinkSources[2], TTextList{W("// переход")});
    EXPECT_EQ(m.ItemTexts[a].GlobalSource, TTextList{"int n;"});
    EXPECT_EQ(m[b].SubLevel, freeLevel) << "the copied P opens a new level";
    EXPECT_EQ(m.FreeLevel, freeLevel + 1);
    EXPECT_EQ(m[c].Level, freeLevel);
    EXPECT_EQ((TPoint{m[c].X, m[c].Y}), (TPoint{50, 60}))
        << "the level's contents keep their places";
    // C, numbered 7, sits on the new level and keeps its link from B, yet pasted.Nodes lists only
    // the selected copies; TopNumber 8 is one past the highest node number.
    EXPECT_EQ(m[b].SubInput, c);
    EXPECT_EQ(m[c].InLinks[2], b);
    EXPECT_EQ(m.TopNumber, 8);
}

TEST(Fragment, AShortLongNameAndASharedLevelAsked) {
    TModel model = NewModel(0);
    TEdit edit(model);
    const int pay =
        MakeNode(edit, 0, {ItemKind::PAY, 100, 100, 1, 12, std::string(30, 'n')}).Number;
    std::vector<int> asked;
    // The callback receives the PAY node and the free level and returns the level to use;
    // returning 12 makes the copy share level 12.
    TFragmentPlace place{1, TPoint{35, 35}, [&](const TItemRec& node, int) {
                             asked.push_back(node.Number);
                             return 12;
                         }};
    const TPastedFragment pasted = PasteFragment(edit, 0, CutFragment(model, {pay}), place);
    ASSERT_EQ(pasted.Nodes.size(), 1U);
    // The callback is asked once, for the PAY node only.
    EXPECT_EQ(asked, std::vector<int>{pay});
    // The 30-character name with the prefix added is cut back to 30, leaving 24 of its own
    // characters.
    EXPECT_EQ(model[pasted.Nodes[0]].Name, "(Copy)" + std::string(24, 'n'));
    EXPECT_EQ(model[pasted.Nodes[0]].SubLevel, 12);
}

// A P node pasted before a PAY node takes the next free level: the PAY node is offered the one
// after it.
TEST(Fragment, TheOfferedLevelFollowsTheLevelsThePasteOpened) {
    TModel model = NewModel(0);
    TEdit edit(model);
    // The originals are nodes 1 and 2, so their copies become nodes 3 and 4.
    MakeNode(edit, 0, {ItemKind::P, 100, 100, 1, 0, {}});
    MakeNode(edit, 0, {ItemKind::PAY, 200, 100, 1, 12, {}});
    const int freeLevel = model.FreeLevel;
    std::vector<int> offered;
    const TFragmentPlace place{1, TPoint{35, 35}, [&](const TItemRec&, int free) {
                                   offered.push_back(free);
                                   return free;
                               }};
    // The copied P, node 3, takes freeLevel, so the PAY copy, node 4, is offered freeLevel + 1,
    // and FreeLevel ends two higher.
    ASSERT_EQ(PasteFragment(edit, 0, CutFragment(model, {1, 2}), place).Error, "");
    EXPECT_EQ(offered, std::vector<int>{freeLevel + 1});
    EXPECT_EQ(model[4].SubLevel, freeLevel + 1);
    EXPECT_EQ(model.FreeLevel, freeLevel + 2);
}

TEST(Fragment, APasteBeyondTheNodeLimitChangesNothing) {
    TLinkedGroup g;
    const TModel fragment = CutFragment(g.Model, {g.A, g.B});
    {
        TEdit edit(g.Model);
        // Q nodes are added at level 3 until CheckNodeCount reports a problem or TopNumber reaches
        // MaxSlot - 1; the scope closes this edit before the snapshot is taken.
        while (CheckNodeCount(g.Model, 0).empty() && g.Model.TopNumber < MaxSlot - 1)
            MakeNode(edit, 0, {ItemKind::Q, 10, 10, 3, 0, {}});
    }
    const TModel before = g.Model;
    TEdit edit(g.Model);
    const TPastedFragment pasted = PasteFragment(edit, 0, fragment, {1, TPoint{35, 35}, {}});
    // The paste is refused with the node-limit message, and nothing of it stays in the model.
    EXPECT_EQ(pasted.Error, NodeLimitMessage());
    EXPECT_EQ(g.Model, before);
}

} // namespace
} // namespace korvald
