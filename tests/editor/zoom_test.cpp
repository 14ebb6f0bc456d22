// The arithmetic of zooming: the steps, the model point kept under the mouse, the fit of a set
// of nodes to a view, and scrolling a node into view.
#include "editor/zoom.h"

#include "generator/model_builder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace korvald;
using namespace korvald::test;

TEST(ZoomTest, StepsGoToTheNextStepFromAnyScaleAndStopAtTheEnds) {
    struct TCase {
        std::int32_t Scale, In, Out;
    };
    for (const TCase& c : {TCase{20, 25, 15}, TCase{35, 40, 30}, TCase{2, 3, 2}, TCase{3, 4, 2},
                           TCase{200, 200, 160}, TCase{1000, 1000, 200}, TCase{199, 200, 160}}) {
        EXPECT_EQ(ZoomedIn(c.Scale), c.In) << c.Scale;
        EXPECT_EQ(ZoomedOut(c.Scale), c.Out) << c.Scale;
    }
    EXPECT_EQ(ZoomPercent(NormalScale), "100 %");
    EXPECT_EQ(ZoomPercent(3), "15 %");
    EXPECT_EQ(ZoomPercent(35), "175 %");
}

// The model point under the mouse before and after each step up and down, from several places
// of the view and of the surface. It moves by half a pixel of the new scale at most, which is
// within one model unit wherever a pixel is no larger than a unit; zooming in and out again
// brings the view back to the pixel.
TEST(ZoomTest, EachStepKeepsTheModelPointUnderTheMouse) {
    const TPoint origins[] = {{0, 0}, {-1, 0}, {137, 911}, {1999, 53}};
    const TPoint anchors[] = {{0, 0}, {171, 112}, {343, 250}, {7, 199}};
    for (std::size_t i = 0; i + 1 < ZoomSteps.size(); ++i)
        for (const auto& [from, to] :
             {std::pair{ZoomSteps[i], ZoomSteps[i + 1]}, std::pair{ZoomSteps[i + 1], ZoomSteps[i]}})
            for (const TPoint origin : origins)
                for (const TPoint anchor : anchors) {
                    const TPoint zoomed = OriginKeeping(origin, anchor, from, to);
                    for (const auto& [before, after] :
                         {std::pair{origin.x + anchor.x, zoomed.x + anchor.x},
                          std::pair{origin.y + anchor.y, zoomed.y + anchor.y}}) {
                        const double modelBefore = before * 20.0 / from;
                        const double modelAfter = after * 20.0 / to;
                        EXPECT_LE(std::abs(modelAfter - modelBefore), 10.0 / to + 1e-9)
                            << from << " to " << to << " at " << before;
                        if (to >= NormalScale) {
                            EXPECT_LE(
                                std::abs(ScreenToModelX(after, to) - ScreenToModelX(before, from)),
                                1)
                                << from << " to " << to << " at " << before;
                        }
                    }
                    if (to > from) {
                        EXPECT_EQ(OriginKeeping(zoomed, anchor, to, from), origin)
                            << from << " and back at " << origin.x << ", " << origin.y;
                    }
                }
}

namespace {

TModel Placed(std::initializer_list<TPoint> places, int level = 1) {
    TModelBuilder b;
    int n = 0;
    for (const TPoint place : places) {
        TItemRec& node = b.Node(++n, ItemKind::Q, "Q", level);
        node.X = place.x;
        node.Y = place.y;
    }
    return b.Model;
}

} // namespace

// A view of 340 x 220 pixels. The fit is the largest step at which every figure lies in the
// view centred on them, and the next step up would not hold them.
TEST(ZoomTest, FitTakesTheLargestStepThatShowsEveryNode) {
    constexpr int Width = 340, Height = 220;
    struct TCase {
        const char* Name;
        TModel Model;
        std::int32_t Scale;
    };
    const TCase cases[] = {
        {"one node", Placed({{100, 100}}), 100},
        {"the far corner", Placed({{1980, 1980}}), 100},
        {"a row", Placed({{100, 100}, {900, 120}}), 6},
        {"the whole surface", Placed({{20, 20}, {1980, 1980}}), 2},
        {"a column", Placed({{500, 40}, {520, 700}}), 5},
    };
    for (const TCase& c : cases) {
        const std::vector<int> nodes = LevelNodes(c.Model, 1);
        const std::optional<TFit> fit = FitNodes(c.Model, nodes, Width, Height);
        ASSERT_TRUE(fit) << c.Name;
        EXPECT_EQ(fit->Scale, c.Scale) << c.Name;
        // Where the window can scroll: the surface is 100 x Scale pixels square.
        const int surface = 100 * fit->Scale;
        const TPoint origin{std::clamp(fit->Origin.x, 0, std::max(0, surface - Width)),
                            std::clamp(fit->Origin.y, 0, std::max(0, surface - Height))};
        const TRect view{origin.x, origin.y, origin.x + Width, origin.y + Height};
        for (const int node : nodes) {
            const TRect figure = OnSurface(FigureRect(c.Model[node], fit->Scale), fit->Scale);
            EXPECT_EQ(OriginShowing(view, figure), origin) << c.Name << ": node " << node;
        }
    }
    EXPECT_EQ(FitNodes(NewModel(0), std::vector<int>{}, Width, Height), std::nullopt)
        << "an empty level";
    EXPECT_EQ(FitNodes(Placed({{100, 100}}), std::vector<int>{2}, Width, Height), std::nullopt)
        << "a free slot";
    EXPECT_EQ(FitNodes(Placed({{100, 100}, {1900, 1900}}), std::vector<int>{1, 2}, 30, 30)->Scale,
              ZoomSteps.front())
        << "a view too small for any step";
}

TEST(ZoomTest, IntoViewLeavesAVisibleNodeAndCentresOneOutOfView) {
    const TRect view{100, 200, 440, 420};
    struct TCase {
        const char* Name;
        TRect Figure;
        TPoint Origin;
    };
    for (const TCase& c : {
             TCase{"inside", {120, 220, 161, 261}, {100, 200}},
             TCase{"touching the corners", {100, 379, 141, 420}, {100, 200}},
             TCase{"one pixel over the right edge", {400, 300, 441, 341}, {250, 210}},
             TCase{"far away", {1480, 1480, 1521, 1521}, {1330, 1390}},
             TCase{"above", {120, 0, 161, 41}, {-30, -90}},
         })
        EXPECT_EQ(OriginShowing(view, c.Figure), c.Origin) << c.Name;

    TModel model = Placed({{100, 60}});
    EXPECT_EQ(FigureRect(model[1], 40), (TRect{160, 80, 241, 161}));
}
