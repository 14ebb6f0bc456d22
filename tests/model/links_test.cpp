/*
 * Tests the conversion between screen and model coordinates, the rounding helpers, and link
 * editing: adding and removing links, straightening them and following a moved node. The LinksTest
 * fixture makes nodes in a fresh model through one TEdit and links them with AddLink, which
 * returns an empty string on success. Each node keeps its links in OutLinks and InLinks. Position
 * 1 of each list holds the next free position, so an empty list holds 2 there and the first entry
 * sits at 2. Conditions, link texts and the bend points OutXY1/OutXY2 and InXY1/InXY2 share those
 * positions with the entries.
 */
#include "model/coords.h"
#include "model/links.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>

namespace korvald {
namespace {

// One conversion case: the screen coordinate at a scale, the model coordinate expected from it,
// and the screen coordinate expected when that model value is converted back.
struct TTransformCase {
    int Scale;
    int Screen;
    int Model;
    int Back; // ModelToScreen of Model
};

// The cases show scale 20 leaving values unchanged and scale 40 halving them, with halves rounding
// to even. At scale 40, 101 gives 50.5, which rounds to 50 and maps back to 100; 103 gives 51.5,
// which rounds to 52 and maps back to 104.
TEST(Transforms, RoundHalvesToEven) {
    const TTransformCase cases[] = {
        {20, 137, 137, 137}, {20, -15, -15, -15}, {40, 101, 50, 100},
        {40, 103, 52, 104},  {30, 75, 50, 75},    {40, -101, -50, -100},
    };
    for (const TTransformCase& c : cases) {
        EXPECT_EQ(ScreenToModelX(c.Screen, c.Scale), c.Model) << c.Scale << " " << c.Screen;
        EXPECT_EQ(ScreenToModelY(c.Screen, c.Scale), c.Model);
        EXPECT_EQ(ModelToScreenX(c.Model, c.Scale), c.Back);
        EXPECT_EQ(ModelToScreenY(c.Model, c.Scale), c.Back);
    }
    // At scale 30 a model value is multiplied by 1.5: 51 gives 76.5 and rounds down to even 76,
    // while 53 gives 79.5 and rounds up to 80.
    EXPECT_EQ(ModelToScreenX(51, 30), 76); // 76.5
    EXPECT_EQ(ModelToScreenX(53, 30), 80); // 79.5
    EXPECT_EQ(ModelToScreenX(-51, 30), -76);
}

// Exact halves go to the even neighbour and other values to the nearest, the same way for
// negatives: 7/2 = 3.5 gives 4, 10/3 = 3.33 gives 3 and -20/3 = -6.67 gives -7.
TEST(NearestRatio, TiesAndNegatives) {
    EXPECT_EQ(NearestRatio(5, 2), 2);
    EXPECT_EQ(NearestRatio(7, 2), 4);
    EXPECT_EQ(NearestRatio(-5, 2), -2);
    EXPECT_EQ(NearestRatio(-7, 2), -4);
    EXPECT_EQ(NearestRatio(10, 3), 3);
    EXPECT_EQ(NearestRatio(-20, 3), -7);
}

// Edit is declared after Store because it is built on Store, and members are initialised in
// declaration order.
class LinksTest : public ::testing::Test {
protected:
    TModel Store = NewModel(0);
    TEdit Edit{Store};

    // Makes a node at (x, y) on the given level with start number 0 and returns its number.
    int Node(int x, int y, int level = 1) {
        TNewNode n;
        n.X = x;
        n.Y = y;
        n.Level = level;
        return MakeNode(Edit, 0, n).Number;
    }
    // An ASSERT inside a helper returns only from the helper; the failure is recorded and the test
    // goes on.
    void Link(int s, int t, TPoint a = {}, TPoint b = {}) {
        ASSERT_EQ(AddLink(Edit, s, t, a, b), "");
    }
};

// From (100,60) to (100,180) the thirds fall at 60+40 = 100 and 60+80 = 140. From (0,0) to
// (10,-10) they fall at 3.33, which rounds to 3, and 6.67, which rounds to 7. The source's out
// entry and the target's in entry both get the points.
TEST_F(LinksTest, StraightenPlacesThirds) {
    const int a = Node(100, 60);
    const int b = Node(100, 180);
    const int c = Node(0, 0);
    const int d = Node(10, -10);
    Link(a, b);
    Link(c, d);
    StraightenLinks(Edit, 1);
    EXPECT_EQ(Store[a].OutXY1[2], (TPoint{100, 100}));
    EXPECT_EQ(Store[a].OutXY2[2], (TPoint{100, 140}));
    EXPECT_EQ(Store[b].InXY1[2], (TPoint{100, 100}));
    EXPECT_EQ(Store[c].OutXY1[2], (TPoint{3, -3}));
    EXPECT_EQ(Store[c].OutXY2[2], (TPoint{7, -7}));
    EXPECT_EQ(Store[d].InXY2[2], (TPoint{7, -7}));
}

// The span from min to max is 4294967295, which does not fit in int32. A third of it is
// 1431655765, and min plus that gives -715827883. Two thirds from high towards low reach the same
// point.
TEST(Thirds, ExtremeCoordinatesDoNotOverflow) {
    const TPoint low{std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::min()};
    const TPoint high{std::numeric_limits<std::int32_t>::max(),
                      std::numeric_limits<std::int32_t>::max()};
    EXPECT_EQ(ThirdPoint(low, high).x, -715827883);
    EXPECT_EQ(TwoThirdsPoint(high, low).x, -715827883);
}

// Both nodes are on level 2, so straightening level 1 keeps the bend at (5,5). AllNodes
// straightens every level, and the first third from (0,0) to (30,30) is (10,10).
TEST_F(LinksTest, StraightenOnlyTheLevelAsked) {
    const int a = Node(0, 0, 2);
    const int b = Node(30, 30, 2);
    Link(a, b, {5, 5}, {6, 6});
    StraightenLinks(Edit, 1);
    EXPECT_EQ(Store[a].OutXY1[2], (TPoint{5, 5}));
    StraightenLinks(Edit, AllNodes);
    EXPECT_EQ(Store[a].OutXY1[2], (TPoint{10, 10}));
}

// One link moves the next free position at both ends from 2 to 3. The source gets condition "1"
// and a link text at the new position, and the target stores the given second bend point.
TEST_F(LinksTest, AddLinkFillsBothEnds) {
    const int a = Node(0, 0);
    const int b = Node(60, 0);
    Link(a, b, {20, 0}, {40, 0});
    EXPECT_EQ(Store[a].OutLinks[1], 3);
    EXPECT_EQ(Store[a].OutLinks[2], b);
    EXPECT_EQ(Store[a].Conditions[2], "1");
    EXPECT_TRUE(Store.ItemTexts[a].LinkSources[2].has_value());
    EXPECT_EQ(Store[b].InLinks[1], 3);
    EXPECT_EQ(Store[b].InLinks[2], a);
    EXPECT_EQ(Store[b].InXY2[2], (TPoint{40, 0}));
}

// Nine links fill the hub's in-list, leaving 11 as its next free position. The tenth is refused
// with LinkLimitMessage and changes neither end: the would-be source still holds 2. The same limit
// is then shown on the hub's out-list.
TEST_F(LinksTest, AddLinkRefusesAFullListAtEitherEnd) {
    const int hub = Node(0, 0);
    std::vector<int> others;
    for (int i = 0; i < 10; ++i)
        others.push_back(Node(i, i));
    for (int i = 0; i < 9; ++i)
        Link(others[i], hub);
    const TItemRec before = Store[hub];
    EXPECT_EQ(AddLink(Edit, others[9], hub, {}, {}), LinkLimitMessage());
    EXPECT_EQ(Store[hub].InLinks, before.InLinks);
    EXPECT_EQ(Store[others[9]].OutLinks[1], 2);
    for (int i = 0; i < 9; ++i)
        Link(hub, others[i]);
    EXPECT_EQ(AddLink(Edit, hub, others[9], {}, {}), LinkLimitMessage());
    EXPECT_EQ(Store[hub].OutLinks[1], 11);
    EXPECT_EQ(Store[others[9]].InLinks[1], 2);
}

// Removing position 2 moves the entries for b and c down one place. Their conditions, bends and
// link texts move with them. The freed last position is cleared to 0, an empty condition and no
// text, and a loses its in-entry.
TEST_F(LinksTest, RemoveOutLinkShiftsLaterPositions) {
    const int n = Node(0, 0);
    const int a = Node(60, 0);
    const int b = Node(0, 60);
    const int c = Node(60, 60);
    Link(n, a, {1, 1}, {2, 2});
    Link(n, b, {3, 3}, {4, 4});
    Link(n, c, {5, 5}, {6, 6});
    // Distinct conditions and texts at positions 3 and 4 make the shift visible.
    Store[n].Conditions[3] = "cb";
    Store[n].Conditions[4] = "cc";
    Store.ItemTexts[n].LinkSources[3] = TTextList{"text b"};
    Store.ItemTexts[n].LinkSources[4] = TTextList{"text c"};

    RemoveOutLink(Edit, n, 2, true);
    EXPECT_EQ(Store[n].OutLinks[1], 4);
    EXPECT_EQ(Store[n].OutLinks[2], b);
    EXPECT_EQ(Store[n].OutLinks[3], c);
    EXPECT_EQ(Store[n].Conditions[2], "cb");
    EXPECT_EQ(Store[n].Conditions[3], "cc");
    EXPECT_EQ(Store[n].OutXY1[2], (TPoint{3, 3}));
    EXPECT_EQ(Store[n].OutXY2[3], (TPoint{6, 6}));
    EXPECT_EQ(*Store.ItemTexts[n].LinkSources[2], TTextList{"text b"});
    EXPECT_EQ(*Store.ItemTexts[n].LinkSources[3], TTextList{"text c"});
    EXPECT_FALSE(Store.ItemTexts[n].LinkSources[4].has_value());
    EXPECT_EQ(Store[n].OutLinks[4], 0);
    EXPECT_EQ(Store[n].Conditions[4], "");
    EXPECT_EQ(Store[a].InLinks[1], 2);
}

// With two links a to b, removing one leaves exactly one entry at each end, with next free
// position 3.
TEST_F(LinksTest, RemovingOneOfTwoParallelLinksLeavesOneEntry) {
    const int a = Node(0, 0);
    const int b = Node(60, 0);
    Link(a, b);
    Link(a, b);
    RemoveOutLink(Edit, a, 2, true);
    EXPECT_EQ(Store[a].OutLinks[1], 3);
    EXPECT_EQ(Store[b].InLinks[1], 3);
    EXPECT_EQ(Store[b].InLinks[2], a);
}

// Removing in-position 2, the link from a, shifts b's and c's in-entries and bends down one place.
// a's out-list is emptied, and b's out-list keeps its one entry.
TEST_F(LinksTest, RemoveInLinkShiftsBendPointsAndPropagates) {
    const int n = Node(0, 0);
    const int a = Node(60, 0);
    const int b = Node(0, 60);
    const int c = Node(60, 60);
    Link(a, n, {1, 1}, {2, 2});
    Link(b, n, {3, 3}, {4, 4});
    Link(c, n, {5, 5}, {6, 6});
    RemoveInLink(Edit, n, 2, true);
    EXPECT_EQ(Store[n].InLinks[1], 4);
    EXPECT_EQ(Store[n].InLinks[2], b);
    EXPECT_EQ(Store[n].InXY1[2], (TPoint{3, 3}));
    EXPECT_EQ(Store[n].InXY2[3], (TPoint{6, 6}));
    EXPECT_EQ(Store[a].OutLinks[1], 2);
    EXPECT_EQ(Store[b].OutLinks[1], 3);
}

// Both input entries of parallel links hold the later link's bend points, as CopyOutBends (and
// so reading the model's file) makes them; adding the later link makes them so at once, for a
// node's second link to itself as well.
TEST_F(LinksTest, ParallelLinksShareTheLaterLinksBendsAtTheTarget) {
    const int a = Node(0, 0);
    const int b = Node(60, 0);
    Link(a, b, {1, 1}, {2, 2});
    Link(a, b, {3, 3}, {4, 4});
    Link(a, a, {5, 5}, {6, 6});
    Link(a, a, {7, 7}, {8, 8});
    // Each row gives a node, an in-position and the bend points expected there.
    for (const auto& [node, k, xy1, xy2] : {std::tuple{b, 2, TPoint{3, 3}, TPoint{4, 4}},
                                            {b, 3, {3, 3}, {4, 4}},
                                            {a, 2, {7, 7}, {8, 8}},
                                            {a, 3, {7, 7}, {8, 8}}}) {
        EXPECT_EQ(Store[node].InXY1[k], xy1) << node << " " << k;
        EXPECT_EQ(Store[node].InXY2[k], xy2) << node << " " << k;
    }
    // CopyOutBends over all nodes leaves the model exactly as AddLink made it.
    const TModel added = Store;
    CopyOutBends(Edit, AllNodes);
    EXPECT_EQ(Store, added);
}

TEST_F(LinksTest, FollowNodeKeepsThirdsOnTheLevelOnly) {
    const int moved = Node(0, 0);
    const int target = Node(90, 0);
    const int source = Node(0, 90);
    const int away = Node(300, 300, 2);
    Link(moved, target);
    Link(source, moved);
    Link(moved, away, {7, 7}, {8, 8});
    // The moved node ends at (30,30). The link to (90,0) gets thirds at (50,20) and (70,10), and
    // the link from (0,90) gets (10,70) and (20,50).
    FollowNode(Edit, moved, 30, 30);
    // Bend points sit at one and two thirds from source to target.
    EXPECT_EQ(Store[moved].OutXY1[2], (TPoint{50, 20}));
    EXPECT_EQ(Store[moved].OutXY2[2], (TPoint{70, 10}));
    EXPECT_EQ(Store[target].InXY1[2], (TPoint{50, 20}));
    EXPECT_EQ(Store[moved].InXY1[2], (TPoint{10, 70}));
    EXPECT_EQ(Store[moved].InXY2[2], (TPoint{20, 50}));
    EXPECT_EQ(Store[source].OutXY1[2], (TPoint{10, 70}));
    // The link to the level-2 node keeps its own bend point.
    EXPECT_EQ(Store[moved].OutXY1[3], (TPoint{7, 7}));
}

} // namespace
} // namespace korvald
