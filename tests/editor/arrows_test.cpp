#include "editor/arrows.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvald {
namespace {

using test::TRecordingCanvas;
using Ops = std::vector<std::string>;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(-2.6), -3);
}

TEST(DrawArrow, PolylineThroughBothBendsWithMarkers) {
    TRecordingCanvas canvas;
    DrawArrow(canvas, 10, 20, 30, 40, 50, 45, 70, 50);
    EXPECT_EQ(canvas.Ops(), (Ops{"Line(10,20,30,40)", "Line(30,40,50,45)", "Line(50,45,70,50)",
                                 "Ellipse(27,37,33,43)", "Ellipse(47,42,53,48)"}));
}

// The head of the last segment b2 -> e: the two barbs from the tip and the tip's dot.
struct THeadCase {
    const char* what;
    TPoint b2;
    TPoint e;
    Ops head; // empty: no head
};

// Test names and failures name a case by what it is.
void PrintTo(const THeadCase& c, std::ostream* out) {
    *out << c.what;
}

class ArrowHead : public testing::TestWithParam<THeadCase> {};

TEST_P(ArrowHead, TipBarbsAndDot) {
    const THeadCase& t = GetParam();
    TRecordingCanvas canvas;
    DrawArrow(canvas, 0, 0, 0, 0, t.b2.x, t.b2.y, t.e.x, t.e.y);
    const Ops ops = canvas.Ops();
    ASSERT_GE(ops.size(), 5u);
    EXPECT_EQ(Ops(ops.begin() + 5, ops.end()), t.head) << t.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowHead,
    testing::Values(
        THeadCase{"rightwards",
                  {100, 100},
                  {200, 100},
                  {"Line(173,100,166,104)", "Line(173,100,166,96)", "Ellipse(172,99,174,101)"}},
        THeadCase{"leftwards",
                  {200, 100},
                  {100, 100},
                  {"Line(127,100,134,96)", "Line(127,100,134,104)", "Ellipse(126,99,128,101)"}},
        THeadCase{"straight up",
                  {100, 200},
                  {100, 100},
                  {"Line(100,127,104,134)", "Line(100,127,96,134)", "Ellipse(99,126,101,128)"}},
        THeadCase{"straight down",
                  {100, 100},
                  {100, 200},
                  {"Line(100,173,96,166)", "Line(100,173,104,166)", "Ellipse(99,172,101,174)"}},
        THeadCase{"slanted, each coordinate rounded by itself",
                  {100, 100},
                  {40, 180},
                  {"Line(56,158,57,150)", "Line(56,158,63,155)", "Ellipse(55,157,57,159)"}},
        THeadCase{"just longer than 50",
                  {0, 0},
                  {30, 41},
                  {"Line(14,19,7,16)", "Line(14,19,13,11)", "Ellipse(13,18,15,20)"}},
        THeadCase{"exactly 50", {0, 0}, {30, 40}, {}},
        THeadCase{"short", {100, 100}, {140, 100}, {}},
        THeadCase{"zero length", {100, 100}, {100, 100}, {}}));

TEST(DrawArrow, UsesTheCallersPenBrushAndMode) {
    TRecordingCanvas canvas;
    canvas.SetPenColor(0x00FFFF);
    canvas.SetBrushColor(0x123456);
    canvas.SetPenMode(TPenMode::NotXor);
    DrawArrow(canvas, 0, 0, 10, 10, 100, 100, 200, 100);
    ASSERT_EQ(canvas.Calls.size(), 8u);
    for (const test::TCall& call : canvas.Calls) {
        EXPECT_EQ(call.Pen, 0x00FFFF);
        EXPECT_EQ(call.Brush, 0x123456);
        EXPECT_EQ(call.Mode, TPenMode::NotXor);
    }
}

// Skipping an arrow wholly outside the visible part changes nothing that shows. The barbs of a
// level last segment stand out a few pixels to its sides; the markers stand out around the bends.
TEST(DrawArrow, SkipsOnlyArrowsThatCannotShow) {
    const TRect visible{1000, 1000, 1060, 1060};
    int skipped = 0;
    for (const int rise : {0, 25})
        for (int ex = 900; ex <= 1160; ex += 7)
            for (int ey = 900; ey <= 1160; ey += 3) {
                const int b2x = ex - 60;
                const int b2y = ey + rise;
                TRecordingCanvas all;
                DrawArrow(all, b2x - 80, b2y, b2x - 40, b2y, b2x, b2y, ex, ey);
                TRecordingCanvas culled;
                culled.Visible = visible;
                DrawArrow(culled, b2x - 80, b2y, b2x - 40, b2y, b2x, b2y, ex, ey);
                if (!test::OpsShowingIn(all.Calls, visible).empty()) {
                    ASSERT_EQ(culled.Ops(), all.Ops()) << ex << "," << ey;
                }
                skipped += culled.Calls.empty() ? 1 : 0;
            }
    EXPECT_GT(skipped, 0);
}

// A link between nodes at the two ends of the 32-bit range crosses the window and is drawn; so
// is one whose bend points stand at the very edges.
TEST(DrawArrow, ReachesAcrossTheWhole32BitRange) {
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    TRecordingCanvas across;
    across.Visible = TRect{0, 0, 800, 600};
    DrawArrow(across, Min, 100, -715827883, 100, 715827882, 100, Max, 100);
    ASSERT_EQ(across.Ops().size(), 8u);
    EXPECT_EQ(across.Ops()[0], "Line(-2147483648,100,-715827883,100)");
    EXPECT_EQ(across.Ops()[2], "Line(715827882,100,2147483647,100)");

    TRecordingCanvas edges;
    edges.Visible = TRect{0, 0, 800, 600};
    DrawArrow(edges, 10, 10, Min, Min, Max, Max, 20, 20);
    ASSERT_GE(edges.Ops().size(), 5u);
    EXPECT_EQ(edges.Ops()[3], "Ellipse(-2147483648,-2147483648,-2147483645,-2147483645)");
    EXPECT_EQ(edges.Ops()[4], "Ellipse(2147483644,2147483644,2147483647,2147483647)");
}

} // namespace
} // namespace korvald
