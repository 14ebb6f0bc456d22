// The level tree over the nine roots, the views of nodes and of planes, and hierarchies that a
// model file can bring in with a cycle: shown, checked and generated without hanging.
#include "base/cp1251.h"
#include "editor/level_nav.h"
#include "editor/level_prompt.h"
#include "editor/level_tree.h"
#include "generator/checks.h"
#include "generator/model_builder.h"
#include "generator/program.h"
#include "modelfile/kgf_file.h"

#include <gtest/gtest.h>

using namespace korvald;
using namespace korvald::test;

namespace {

// Every expected tree starts from these nine depth-0 lines, one per root plane, each with image 1
// and data -1.
std::vector<TTreeLine> Roots() {
    std::vector<TTreeLine> lines;
    for (int level = 1; level <= 9; ++level)
        lines.push_back({0, W("Корень ") + std::to_string(level), 1, -1});
    return lines;
}

// Plane 1 holds a queue and a P node opening level 10; plane 2 two RNT nodes sharing level 12.
TModelBuilder Hierarchy() {
    TModelBuilder b;
    b.Node(1, ItemKind::Q, "Object 12");
    b.Node(2, ItemKind::P, "Proc");
    b.Opens(2, 10);
    b.Node(3, ItemKind::S, "Inner", 10);
    b.Node(4, ItemKind::RNT, "Rent A", 2);
    b.Opens(4, 12);
    b.Node(5, ItemKind::RNT, "Rent B", 2);
    b.Opens(5, 12);
    b.Node(6, ItemKind::AT, "Shared", 12);
    return b;
}

} // namespace

namespace korvald {
// Declared in korvald so gtest finds it by argument-dependent lookup and prints a failing line
// with its caption turned into UTF-8.
void PrintTo(const TTreeLine& line, std::ostream* out) {
    *out << line.Depth << " " << Cp1251ToUtf8(line.Caption) << " #" << line.Image << " @"
         << line.Data;
}
} // namespace korvald

TEST(LevelTree, EmptyModelShowsTheNineRootsAlone) {
    EXPECT_EQ(LevelTree(NewModel(0), TTreeView::Nodes), Roots());
    EXPECT_EQ(LevelTree(NewModel(0), TTreeView::Planes), Roots());
}

TEST(LevelTree, NodeViewShowsEveryNodeAndEachSharedSublevelUnderEveryOwner) {
    std::vector<TTreeLine> expected = Roots();
    // Root k sits at index k-1, so at(level) inserts just after that root; level 2 is filled first
    // so the later insertion after root 1 cannot shift it.
    const auto at = [&](int level) { return expected.begin() + level; };
    // Level 12 is shared, so its AT node appears under each RNT owner at depth 2.
    expected.insert(at(2), {{1, W("RNT: Rent A"), 7, 4},
                            {2, W("AT: Shared"), 2, 6},
                            {1, W("RNT: Rent B"), 7, 5},
                            {2, W("AT: Shared"), 2, 6}});
    expected.insert(at(1), {{1, W("Q: Object 12"), 2, 1},
                            {1, W("P: Proc"), 1, 2}, // a P node looks like a root here
                            {2, W("S: Inner"), 6, 3}});
    EXPECT_EQ(LevelTree(Hierarchy().Model, TTreeView::Nodes), expected);
}

TEST(LevelTree, PlaneViewShowsOnlyOwnersWithTheirOwnFigures) {
    std::vector<TTreeLine> expected = Roots();
    expected.insert(expected.begin() + 2,
                    {{1, W("RNT: Rent A"), 7, 4}, {1, W("RNT: Rent B"), 7, 5}});
    // The plane view shows only owners, without the nodes inside their levels, and the P node gets
    // image 11 here instead of 1.
    expected.insert(expected.begin() + 1, {1, W("P: Proc"), 11, 2});
    EXPECT_EQ(LevelTree(Hierarchy().Model, TTreeView::Planes), expected);
}

TEST(LevelTree, ARemovedNodeIsGoneFromTheNextTree) {
    TModelBuilder b = Hierarchy();
    TEdit edit(b.Model);
    // EraseItem works through a TEdit directly on the builder's model, and the tree built
    // afterwards must have no line for slot 3.
    EraseItem(edit, 3);
    for (const TTreeLine& line : LevelTree(b.Model, TTreeView::Nodes))
        EXPECT_NE(line.Data, 3) << line.Caption;
}

// Plane 1 holds P node 1 opening level 10, whose node 2 opens 11, whose node 3 opens 10 again;
// node 4 on level 11 opens its own level.
TModel CyclicModel() {
    TModelBuilder b;
    b.Node(1, ItemKind::P, "Top");
    b.Opens(1, 10);
    b.Node(2, ItemKind::PAY, "Down", 10);
    b.Opens(2, 11);
    b.Node(3, ItemKind::DWN, "Back", 11);
    b.Opens(3, 10);
    b.Node(4, ItemKind::RNT, "Self", 11);
    b.Opens(4, 11);
    return b.Model;
}

TEST(LevelCycles, TheTreeCutsACycleWhereItCloses) {
    std::vector<TTreeLine> expected = Roots();
    // Level 10 is expanded under Top and level 11 under Down; Back and Self lead back to planes
    // already on the path, so they get a note instead of children.
    expected.insert(expected.begin() + 1, {{1, W("P: Top"), 11, 1},
                                           {2, W("PAY: Down"), 7, 2},
                                           {3, W("DWN: Back (плоскость 10 показана выше)"), 7, 3},
                                           {3, W("RNT: Self (плоскость 11 показана выше)"), 7, 4}});
    EXPECT_EQ(LevelTree(CyclicModel(), TTreeView::Planes), expected);
}

TEST(LevelCycles, ACyclicModelFileIsReadShownCheckedAndGenerated) {
    TModel read;
    ASSERT_TRUE(ParseKGF(KGFText(CyclicModel()), read));
    // Thirteen lines leave room for only four beyond the nine roots, so the node view does not
    // follow the cycle round either.
    EXPECT_EQ(LevelTree(read, TTreeView::Nodes).size(), 13U);
    CheckGraph(read);
    EXPECT_FALSE(ProgramText(read).empty());
    // Walking up from 11 reaches 10 through node 2 and then plane 1 through node 1, and stops
    // without listing 11 a second time.
    EXPECT_EQ(LevelAndAbove(read, 11), (std::vector<int>{11, 10, 1}));
}

TEST(LevelCycles, LevelsSharedOverAndOverStopAtTheTreeLimit) {
    TModelBuilder b;
    int n = 1;
    // From level 2 on, the twins of step k sit on k+FirstSublevel-2 and open k+FirstSublevel-1, so
    // each sublevel is opened by both twins on the level above.
    for (int level = 1; level <= 40; ++level) {
        const int below = level == 1 ? FirstSublevel : level + FirstSublevel - 1;
        const int on = level == 1 ? 1 : level + FirstSublevel - 2;
        for (int twin = 0; twin < 2; ++twin, ++n) {
            b.Node(n, ItemKind::RNT, "Twin", on);
            b.Opens(n, below);
        }
    }
    // Each shared level appears under both of its owners, doubling the lines at every depth, so an
    // uncut tree would need about 2 to the 40th lines.
    const std::vector<TTreeLine> lines = LevelTree(b.Model, TTreeView::Nodes);
    // Cutting the tree still keeps the remaining root lines down to root 9, and adds a marker line
    // saying the tree was shortened.
    EXPECT_LE(lines.size(), MaxTreeLines + 9);
    EXPECT_EQ(lines.back().Caption, W("Корень 9"));
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const TTreeLine& line) { return line.Caption == W("(дерево сокращено)"); }),
        lines.end());
}

TEST(LevelCycles, TheSublevelPromptRefusesTheOwnersLevelAndTheLevelsAboveIt) {
    const TModel model = CyclicModel();
    TScriptedPort port;
    int entered = 0;
    // The refused list comes from LevelAndAbove(model, 10), which holds 11 as well because node 3
    // on level 11 also opens 10.
    TLevelPrompt prompt(model.FreeLevel, entered, port, LevelAndAbove(model, 10));
    prompt.Activate();
    for (const char* refused : {"10", "11", "1"}) {
        prompt.Level = refused;
        EXPECT_FALSE(prompt.Ok());
    }
    EXPECT_EQ(port.Errors.size(), 3U);
    // Each refusal reports one error and leaves the output variable untouched, while 12 lies
    // outside the cycle and is accepted.
    EXPECT_EQ(entered, 0);
    prompt.Level = "12";
    EXPECT_TRUE(prompt.Ok());
    EXPECT_EQ(prompt.Value, 12);
}
