/*
 * Checks the level painting functions by drawing into a TRecordingCanvas and comparing its list of
 * operation strings with an expected canvas built by calling DrawArrow and DrawFigure directly, so
 * those comparisons cover order and coordinates, while pen, brush and mode are checked per call
 * where they matter. The fixture's model gives each test a picture spread over two levels, and
 * SublevelTest adds a sublevel with an input and an output node. The free-standing tests cover the
 * view helpers, culling to a visible rectangle, and nodes placed at the ends of the 32-bit range.
 */
#include "editor/paint.h"
#include "model/links.h"
#include "recording_canvas.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace korvald {
namespace {

using test::TRecordingCanvas;
using Ops = std::vector<std::string>;

constexpr TColor Fore = 0xC0C0C0;
constexpr TColor Back = 0x00FFFF;

// Returns the slot the node was placed in; the fixtures rely on successive calls filling slots 1,
// 2, 3 and so on.
int Make(TModel& store, ItemKind kind, int x, int y, int level, const std::string& name) {
    return test::PlaceNode(store, {kind, x, y, level, 0, name});
}

// xy1 and xy2 are the arrow's two bend points: the link from 1 to 2 below is expected as DrawArrow
// from node 1 at (100,100) through (160,100) and (240,100) to node 2 at (300,100). A non-empty
// result from AddLink fails the test.
void Link(TModel& store, int source, int target, TPoint xy1, TPoint xy2) {
    TEdit edit(store);
    ASSERT_EQ(AddLink(edit, source, target, xy1, xy2), "");
}

// Level 1 holds nodes 1 (Q) and 2 (S) linked both ways, and node 1 links to node 3 on level 2.
class PaintTest : public testing::Test {
protected:
    void SetUp() override {
        settings.ForeGround = Fore;
        settings.BackGround = Back;
        Make(store, ItemKind::Q, 100, 100, 1, "Queue");
        Make(store, ItemKind::S, 300, 100, 1, "Server");
        Make(store, ItemKind::K, 200, 300, 2, "Key");
        Link(store, 1, 2, {160, 100}, {240, 100});
        Link(store, 2, 1, {240, 160}, {160, 160});
        Link(store, 1, 3, {133, 166}, {166, 233});
    }

    // The canvas state that the repaint sets for links and figures.
    static TRecordingCanvas DrawingCanvas() {
        // Every recorded call stores the colours it was drawn with, so an expected canvas must
        // start in the same pen and brush state as the painting code sets.
        TRecordingCanvas canvas;
        canvas.SetBrushColor(Fore);
        canvas.SetPenColor(BlackColor);
        return canvas;
    }

    // Uses the node's stored place, kind and name, so the op strings match what the painting code
    // draws for that slot.
    void Figure(TCanvas& canvas, int node) const {
        DrawFigure(canvas, settings, store[node].X, store[node].Y, node, store[node].Kind,
                   store[node].Name);
    }

    TModel store = NewModel(0);
    TSettings settings;
    TLevelView view;
};

TEST_F(PaintTest, RepaintClearsThenDrawsLinksFromBothEndsThenFiguresInSlotOrder) {
    TRecordingCanvas canvas;
    // Starting in NotXor shows that the repaint switches to Copy mode itself rather than keeping
    // the caller's mode.
    canvas.SetPenMode(TPenMode::NotXor);
    PaintBox1Paint(canvas, {store, settings, view});

    // Each link shows twice, for node 1 and then node 2, outputs before inputs; the link from 1 to
    // 3 and node 3 itself are on level 2 and are absent.
    TRecordingCanvas expected = DrawingCanvas();
    DrawArrow(expected, 100, 100, 160, 100, 240, 100, 300, 100); // 1 -> 2, from node 1
    DrawArrow(expected, 300, 100, 240, 160, 160, 160, 100, 100); // 2 -> 1, among 1's inputs
    DrawArrow(expected, 300, 100, 240, 160, 160, 160, 100, 100); // 2 -> 1, from node 2
    DrawArrow(expected, 100, 100, 160, 100, 240, 100, 300, 100); // 1 -> 2, among 2's inputs
    Figure(expected, 1);
    Figure(expected, 2);
    Ops ops = expected.Ops();
    // The clearing rectangle is the only call not made on the expected canvas, so it is put in
    // front.
    ops.insert(ops.begin(), "Rectangle(0,0,2000,2000)");
    EXPECT_EQ(canvas.Ops(), ops);

    EXPECT_EQ(canvas.Calls[0].Pen, Back);
    EXPECT_EQ(canvas.Calls[0].Brush, Back);
    for (const test::TCall& call : canvas.Calls) {
        EXPECT_EQ(call.Mode, TPenMode::Copy);
        // Text calls are left out of the colour check, since the selected-figure test shows a
        // label drawn on another brush.
        if (&call != &canvas.Calls[0] && call.Name != "TextOut") {
            EXPECT_EQ(call.Pen, BlackColor) << call.Op;
            EXPECT_EQ(call.Brush, Fore) << call.Op;
        }
    }
}

TEST_F(PaintTest, ExceptLeavesOutTheNodeAndEveryLinkOfIt) {
    TRecordingCanvas canvas;
    // Leaving out node 2 also drops both links between 1 and 2, and node 3 is on another level, so
    // node 1's figure is all that remains.
    RedrawShapes(canvas, {store, settings, view}, 2);
    TRecordingCanvas expected = DrawingCanvas();
    Figure(expected, 1);
    EXPECT_EQ(canvas.Ops(), expected.Ops());

    TRecordingCanvas all;
    // Passing 0 or NoNode both leave nothing out, so the two pictures must agree.
    RedrawShapes(all, {store, settings, view}, 0);
    TRecordingCanvas noNode;
    RedrawShapes(noNode, {store, settings, view}, NoNode);
    EXPECT_EQ(noNode.Ops(), all.Ops());
}

TEST_F(PaintTest, ANodeInSlot999IsDrawnWhenNoNodeIsLeftOut) {
    // Occupies the slot whose number doubles as NoNode, and TopNumber is raised past it so the
    // painting loop reaches that slot.
    TItemRec& rec = store[NoNode];
    rec.Number = NoNode;
    rec.Kind = ItemKind::Q;
    rec.X = 500;
    rec.Y = 500;
    rec.Level = 1;
    store.TopNumber = NoNode + 1;
    TRecordingCanvas canvas;
    RedrawShapes(canvas, {store, settings, view}, NoNode);
    // A Q square spans 20 pixels on each side of its centre at this scale, so the node at
    // (500,500) yields 480 to 520.
    EXPECT_EQ(canvas.Ops().back(), "Rectangle(480,480,520,520)");
}

TEST_F(PaintTest, LinksOnlyBetweenNodesOfTheLevel) {
    // On level 2 only node 3 shows; its one link comes from node 1 on level 1, so neither the
    // repaint nor DrawLinks draws an arrow.
    view.ViewLevel = 2;
    TRecordingCanvas canvas;
    RedrawShapes(canvas, {store, settings, view}, 0);
    TRecordingCanvas expected = DrawingCanvas();
    Figure(expected, 3);
    EXPECT_EQ(canvas.Ops(), expected.Ops());

    TRecordingCanvas links;
    DrawLinks(links, {store, settings, view}, 3);
    EXPECT_TRUE(links.Calls.empty());
}

TEST_F(PaintTest, PositionsFollowTheScale) {
    // Scale 40 doubles positions and figure sizes compared with the other tests: node 1 at
    // (100,100) lands at (200,200) and its square reaches 40 on each side. With node 2 left out
    // and node 3 on level 2, that square is the first call.
    settings.Scale = 40;
    TRecordingCanvas canvas;
    RedrawShapes(canvas, {store, settings, view}, 2);
    ASSERT_FALSE(canvas.Calls.empty());
    EXPECT_EQ(canvas.Calls[0].Op, "Rectangle(160,160,240,240)");
}

TEST_F(PaintTest, DrawLinksDrawsOutputsThenInputsWithTheCallersState) {
    // A link from node 1 to itself is listed among both its outputs and its inputs.
    Link(store, 1, 1, {60, 40}, {140, 40});
    TRecordingCanvas canvas;
    // DrawLinks sets no state of its own, unlike the full repaint, so the caller's pen colour and
    // NotXor mode must reach every call.
    canvas.SetPenColor(Back);
    canvas.SetBrushColor(Back);
    canvas.SetPenMode(TPenMode::NotXor);
    DrawLinks(canvas, {store, settings, view}, 1);

    TRecordingCanvas expected;
    // Outputs come first in the order they were linked, with the link to node 3 skipped because it
    // crosses levels; the inputs follow.
    DrawArrow(expected, 100, 100, 160, 100, 240, 100, 300, 100);
    DrawArrow(expected, 100, 100, 60, 40, 140, 40, 100, 100); // a link to itself, as output
    DrawArrow(expected, 300, 100, 240, 160, 160, 160, 100, 100);
    DrawArrow(expected, 100, 100, 60, 40, 140, 40, 100, 100); // and again as input
    EXPECT_EQ(canvas.Ops(), expected.Ops());
    for (const test::TCall& call : canvas.Calls) {
        EXPECT_EQ(call.Pen, Back);
        EXPECT_EQ(call.Mode, TPenMode::NotXor);
    }
}

TEST_F(PaintTest, SelectedNodeIsFuchsiaWithAMaroonOutline) {
    // With names shown, the figure also writes a label, drawn on the background brush.
    settings.ShowNames = FlagOn;
    TRecordingCanvas canvas;
    // The selected figure is drawn in Copy mode even though the canvas was left in NotXor.
    canvas.SetPenMode(TPenMode::NotXor);
    DrawSelected(canvas, {store, settings, view}, 2);
    TRecordingCanvas expected;
    Figure(expected, 2);
    EXPECT_EQ(canvas.Ops(), expected.Ops());
    // The brush and pen are the fuchsia and maroon of the test's name; the node number written
    // second keeps the fuchsia brush.
    EXPECT_EQ(canvas.Calls[0].Brush, 0xFF00FF);
    EXPECT_EQ(canvas.Calls[0].Pen, 0x000080);
    EXPECT_EQ(canvas.Calls[0].Mode, TPenMode::Copy);
    EXPECT_EQ(canvas.Calls[1].Op, "TextOut(293,101,'2')");
    EXPECT_EQ(canvas.Calls[1].Brush, FuchsiaColor);
    EXPECT_EQ(canvas.Calls.back().Brush, Back); // the name label
}

// A selection made elsewhere (a node of plane 2, the owner of a sublevel just opened) is no
// figure of this level's picture.
TEST_F(PaintTest, SelectedNodeOfAnotherLevelIsNotDrawn) {
    TRecordingCanvas canvas;
    // Node 3 is on level 2, while the default view shows level 1.
    DrawSelected(canvas, {store, settings, view}, 3);
    EXPECT_TRUE(canvas.Calls.empty());
}

// A sublevel owned by node 1: node 4 is its input, node 5 its output, node 6 neither.
class SublevelTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        // Slots 4, 5 and 6 follow the fixture's three nodes; level 10 is then made node 1's
        // sublevel, with 4 and 5 as its ends.
        Make(store, ItemKind::Q, 200, 200, 10, "In");
        Make(store, ItemKind::Q, 400, 200, 10, "Out");
        Make(store, ItemKind::Q, 300, 300, 10, "Middle");
        store[1].SubLevel = 10;
        store[1].SubInput = 4;
        store[1].SubOutput = 5;
        // The view shows level 10, with 4 and 5 as its input and output, on a surface 1500 wide
        // and 1200 high.
        view = {10, 1, 4, 5, 1500, 1200};
    }
};

TEST_F(SublevelTest, InputAndOutputArrowsComeFirstAndGoToTheCorners) {
    TRecordingCanvas canvas;
    RedrawShapes(canvas, {store, settings, view}, 0);
    TRecordingCanvas expected = DrawingCanvas();
    // The input arrow runs from the top-left corner (10,10) to node 4, and the output arrow runs
    // from node 5 to (1490,10), 10 in from the top-right corner of the 1500-wide surface. Both
    // come before the figures of 4, 5 and 6.
    DrawArrow(expected, 10, 10, 10, 10, 10, 10, 200, 200);
    DrawArrow(expected, 400, 200, 1490, 10, 1490, 10, 1490, 10);
    Figure(expected, 4);
    Figure(expected, 5);
    Figure(expected, 6);
    EXPECT_EQ(canvas.Ops(), expected.Ops());

    // The input arrow has a head; the output arrow's last segment is empty and has none.
    EXPECT_EQ(canvas.Calls[5].Op, "Line(181,181,173,179)");
    EXPECT_EQ(canvas.Calls[8].Op, "Line(400,200,1490,10)");
    EXPECT_EQ(canvas.Calls[13].Name, "Rectangle");
}

TEST_F(SublevelTest, ExceptLeavesOutItsOwnLevelArrow) {
    TRecordingCanvas withoutInput;
    // Leaving out node 4 removes the input arrow, because 4 is that arrow's node; the output arrow
    // stays.
    InOutArrows(withoutInput, {store, settings, view}, 4);
    TRecordingCanvas expected;
    DrawArrow(expected, 400, 200, 1490, 10, 1490, 10, 1490, 10);
    EXPECT_EQ(withoutInput.Ops(), expected.Ops());

    // With neither an input nor an output set, no level arrow is drawn at all.
    view.ViewSubInput = NoNode;
    view.ViewSubOutput = NoNode;
    TRecordingCanvas none;
    InOutArrows(none, {store, settings, view}, 0);
    EXPECT_TRUE(none.Calls.empty());
}

TEST_F(SublevelTest, DrawLinksAddsTheLevelArrowOfTheOwnersInputAndOutput) {
    TRecordingCanvas input;
    // Node 4 has no ordinary links, so DrawLinks gives only its level arrow; node 6 is neither
    // input nor output and gives nothing.
    DrawLinks(input, {store, settings, view}, 4);
    TRecordingCanvas expected;
    DrawArrow(expected, 10, 10, 10, 10, 10, 10, 200, 200);
    EXPECT_EQ(input.Ops(), expected.Ops());

    TRecordingCanvas middle;
    DrawLinks(middle, {store, settings, view}, 6);
    EXPECT_TRUE(middle.Calls.empty());
}

TEST_F(SublevelTest, ATopLevelDrawsNoLevelArrows) {
    // Level 1 is a top level, so the input and output still set in the view draw nothing.
    view.ViewLevel = 1;
    TRecordingCanvas canvas;
    InOutArrows(canvas, {store, settings, view}, 0);
    DrawLinks(canvas, {store, settings, view}, 4);
    EXPECT_TRUE(canvas.Calls.empty());
}

TEST(LevelView, BordersAreTheEdgeBandOfTheSurface) {
    const TLevelView view{1, NoNode, NoNode, NoNode, 500, 400};
    // The border band is 20 pixels wide: on a 500 by 400 surface, coordinates up to 20, or beyond
    // 480 across and 380 down, are borders, so 20 and 481 count and 21 and 480 do not.
    EXPECT_TRUE(borders(view, 20, 200));
    EXPECT_TRUE(borders(view, 200, 20));
    EXPECT_FALSE(borders(view, 21, 21));
    EXPECT_FALSE(borders(view, 480, 380)); // exactly 20 from the right and the bottom
    EXPECT_TRUE(borders(view, 481, 200));
    EXPECT_TRUE(borders(view, 200, 381));
}

TEST(LevelView, IsVisibleComparesTheLevel) {
    TModel store = NewModel(0);
    const int node = Make(store, ItemKind::Q, 100, 100, 3, "");
    TLevelView view;
    // The default view does not show level 3, and neither slot 0 nor slot 5000 counts as visible.
    EXPECT_FALSE(IsVisible(store, view, node));
    view.ViewLevel = 3;
    EXPECT_TRUE(IsVisible(store, view, node));
    EXPECT_FALSE(IsVisible(store, view, 0));
    EXPECT_FALSE(IsVisible(store, view, 5000));
}

// A grid of linked nodes, repainted whole and for a visible part only: whatever may show in
// that part is drawn the same, in the same order.
TEST(RepaintCulling, TheVisiblePartIsDrawnAsInTheFullRepaint) {
    TModel store = NewModel(0);
    TSettings settings;
    settings.ShowNames = FlagOn;
    std::vector<int> nodes;
    // A 12 by 10 grid spaced 90 apart cycles through every kind, with long names shown so that
    // labels reach past their figures.
    for (int i = 0; i < 120; ++i)
        nodes.push_back(Make(store, static_cast<ItemKind>(i % KindCount), 40 + (i % 12) * 90,
                             40 + (i / 12) * 90, 1, "Node with a name"));
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t step : {1u, 5u, 13u}) {
            const int target = nodes[(i + step) % nodes.size()];
            const TPoint s{store[nodes[i]].X, store[nodes[i]].Y};
            const TPoint t{store[target].X, store[target].Y};
            Link(store, nodes[i], target, ThirdPoint(s, t), TwoThirdsPoint(s, t));
        }
    const TLevelView view;
    TRecordingCanvas all;
    PaintBox1Paint(all, {store, settings, view});
    // One rectangle lies at the top left and one inside the grid; each culled repaint must draw
    // exactly the calls of the full repaint that touch it, in the same order, while making fewer
    // than half as many calls.
    for (const TRect visible : {TRect{0, 0, 400, 300}, TRect{350, 420, 700, 650}}) {
        TRecordingCanvas culled;
        culled.Visible = visible;
        PaintBox1Paint(culled, {store, settings, view});
        EXPECT_EQ(test::OpsShowingIn(culled.Calls, visible),
                  test::OpsShowingIn(all.Calls, visible));
        EXPECT_LT(culled.Calls.size(), all.Calls.size() / 2);
    }
}

// A model file may place a node anywhere in the 32-bit range, and the file stays readable. At
// any scale such a node lies off the drawing surface: its figure is cut to that range rather than
// wrapped round into view, and a link to it crosses the surface from the near end only.
TEST(FarNodes, LieOffTheSurfaceAtEveryScale) {
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    TModel store = NewModel(0);
    const int near = Make(store, ItemKind::Q, 100, 100, 1, "Near");
    // The last lies inside the range, but a scale of 1000 takes it past 2^32 pixels, where a
    // 32-bit place wraps round to 4.
    const TPoint places[] = {{60, Min},  {Min, 60},  {Max, 60},      {60, Max},
                             {Min, Min}, {Max, Max}, {500, 85899346}};
    const ItemKind figures[] = {ItemKind::Q, ItemKind::DEL, ItemKind::K, ItemKind::AG,
                                ItemKind::S, ItemKind::PAY, ItemKind::P};
    for (const TPoint place : places) {
        for (const ItemKind kind : figures)
            Make(store, kind, place.x, place.y, 1, "Far");
        // The link goes to the last of the seven figures placed at this spot.
        const int far = LastSlot(store);
        Link(store, near, far, ThirdPoint({100, 100}, place), TwoThirdsPoint({100, 100}, place));
    }
    TSettings settings;
    settings.ShowNames = FlagOn;
    // The surface is 100 scaled units square, from 200 pixels at scale 2 to 100000 at scale 1000.
    for (const int scale : {2, 20, 40, 1000}) {
        SCOPED_TRACE(scale);
        settings.Scale = scale;
        TLevelView view;
        view.Width = view.Height = 100 * scale;
        const TLevelScene scene{store, settings, view};
        const TRect surface{0, 0, view.Width, view.Height};
        TRecordingCanvas nearFigure;
        // Besides link segments, the near node's own figure calls are the only shapes allowed on
        // the surface.
        DrawSelected(nearFigure, scene, near);
        const Ops nearOps = nearFigure.Ops();
        // Each link from the near node starts its first line at that node's screen position, so
        // this prefix marks the segments that cross the surface.
        const std::string fromNear = "Line(" + std::to_string(ModelToScreenX(100, scale)) + "," +
                                     std::to_string(ModelToScreenY(100, scale)) + ",";
        TRecordingCanvas all;
        PaintBox1Paint(all, scene);
        int crossing = 0;
        for (const test::TCall& call : all.Calls) {
            const TRect extent = test::Extent(call);
            // An extent whose corners come out of order shows that a far coordinate wrapped round.
            ASSERT_TRUE(extent.Left <= extent.Right && extent.Top <= extent.Bottom) << call.Op;
            // The first call is the clearing rectangle, which covers the whole surface.
            if (&call == &all.Calls[0] || !extent.Intersects(surface))
                continue;
            if (call.Op.starts_with(fromNear))
                ++crossing;
            else
                EXPECT_NE(std::find(nearOps.begin(), nearOps.end(), call.Op), nearOps.end())
                    << call.Op;
        }
        // There must be at least one crossing segment for each far place, since each place has one
        // link.
        EXPECT_GE(crossing, static_cast<int>(std::size(places)));
        TRecordingCanvas culled;
        culled.Visible = surface;
        PaintBox1Paint(culled, scene);
        EXPECT_EQ(test::OpsShowingIn(culled.Calls, surface),
                  test::OpsShowingIn(all.Calls, surface));
    }
    settings.Scale = DefaultScale;
    TRecordingCanvas square;
    // At the default scale, y at Min would put the square's top 20 above the range, so the top is
    // cut to Min and the bottom stays Min + 20.
    DrawFigure(square, settings, 60, Min, near + 1, ItemKind::Q, "Far");
    EXPECT_EQ(square.Ops()[0], "Rectangle(40,-2147483648,80,-2147483628)");
}

} // namespace
} // namespace korvald
