// Zooming and scrolling the level windows without windows: a frame that keeps where each
// level's window looks.
#include "shell/zoom_commands.h"

#include "editor/zoom.h"
#include "generator/model_builder.h"
#include "model/document.h"
#include "shell/node_clipboard.h"
#include "shell/options_dialog.h"

#include <gtest/gtest.h>

#include <map>

using namespace korvald;
using namespace korvald::test;

namespace {

// Level windows of 340 x 220 pixels that scroll wherever they are told.
class TViewsFrame : public TFrameHost {
public:
    std::map<int, TRect> Views;
    std::vector<std::pair<int, TPoint>> Scrolls;

    void Open(int level, TPoint origin) {
        Views[level] = {origin.x, origin.y, origin.x + 340, origin.y + 220};
    }
    void CreateChild(int level) override {
        if (!Views.contains(level))
            Open(level, {0, 0});
    }
    void OpenTree() override {}
    std::vector<int> ShownLevels() const override {
        std::vector<int> levels;
        for (const auto& [level, view] : Views)
            levels.push_back(level);
        return levels;
    }
    std::optional<TRect> LevelViewport(int level) const override {
        const auto view = Views.find(level);
        return view == Views.end() ? std::nullopt : std::optional<TRect>(view->second);
    }
    void ScrollLevel(int level, TPoint origin) override {
        Scrolls.emplace_back(level, origin);
        Open(level, origin);
    }
    // The model point at a pixel of a level's window.
    TPoint ModelAt(int level, TPoint pixel, std::int32_t scale) const {
        const TRect& view = Views.at(level);
        return {ScreenToModelX(view.Left + pixel.x, scale),
                ScreenToModelY(view.Top + pixel.y, scale)};
    }
};

// Plane 1 holds nodes 1 at (100, 100) and 2 at (1500, 1200); plane 2 node 3 at (300, 300);
// plane 3 nothing. Plane 1 is the current level.
class ZoomCommandsTest : public ::testing::Test {
protected:
    TDocument Doc;
    TViewsFrame Frame;
    std::vector<TChange> Notices;

    void SetUp() override {
        TModelBuilder b;
        for (const auto& [n, level, x, y] :
             {std::tuple{1, 1, 100, 100}, std::tuple{2, 1, 1500, 1200},
              std::tuple{3, 2, 300, 300}}) {
            TItemRec& node = b.Node(n, ItemKind::Q, "Q", level);
            node.X = x;
            node.Y = y;
        }
        Doc.Replace(b.Model);
        Doc.ChangeSession([](TSession& session) {
            session.CurLevel = 1;
            session.Active = TActiveWindow::Level;
        });
        Doc.Subscribe([this](const TChange& change) { Notices.push_back(change); });
    }
    std::int32_t Scale() const { return Doc.Settings().Scale; }
};

} // namespace

TEST_F(ZoomCommandsTest, KeysStepEveryWindowAboutItsCentre) {
    Frame.Open(1, {40, 60});
    Frame.Open(2, {500, 300});
    const TPoint centre{170, 110};
    const TPoint before1 = Frame.ModelAt(1, centre, 20), before2 = Frame.ModelAt(2, centre, 20);

    ZoomIn(Doc, Frame);
    EXPECT_EQ(Scale(), 25);
    ZoomIn(Doc, Frame);
    EXPECT_EQ(Scale(), 30);
    ZoomOut(Doc, Frame);
    EXPECT_EQ(Scale(), 25);
    for (const auto& [level, before] : {std::pair{1, before1}, std::pair{2, before2}}) {
        const TPoint after = Frame.ModelAt(level, centre, 25);
        EXPECT_LE(std::abs(after.x - before.x), 1) << level;
        EXPECT_LE(std::abs(after.y - before.y), 1) << level;
    }
    // Each step goes the way the display options go: one notice of the settings, which resizes
    // the drawing areas.
    ASSERT_EQ(Notices.size(), 3u);
    EXPECT_TRUE(Notices[0].Settings);

    ZoomNormal(Doc, Frame);
    EXPECT_EQ(Scale(), NormalScale);
    EXPECT_EQ(Frame.ModelAt(1, centre, 20), before1);
    EXPECT_FALSE(Doc.Modified()) << "the scale is no part of the model";
}

TEST_F(ZoomCommandsTest, TheWheelKeepsThePointUnderTheMouseInItsWindowOnly) {
    Frame.Open(1, {0, 0});
    Frame.Open(2, {200, 100});
    const TPoint mouse{100, 100}; // over node 1
    WheelZoom(Doc, Frame, {1, mouse}, 2);
    EXPECT_EQ(Scale(), 30);
    EXPECT_EQ(Frame.ModelAt(1, mouse, 30), (TPoint{100, 100}));
    EXPECT_EQ(Frame.ModelAt(2, {170, 110}, 30), (TPoint{370, 210})) << "the other keeps its centre";

    WheelZoom(Doc, Frame, {1, mouse}, -1);
    EXPECT_EQ(Scale(), 25);
    EXPECT_EQ(Frame.ModelAt(1, mouse, 25), (TPoint{100, 100}));

    // Past the last step, or while a node is dragged, nothing changes and nothing is announced.
    Doc.ChangeSettings([](TSettings& settings) { settings.Scale = ZoomSteps.back(); });
    Notices.clear();
    Frame.Scrolls.clear();
    WheelZoom(Doc, Frame, {1, mouse}, 3);
    EXPECT_EQ(Scale(), ZoomSteps.back());
    Doc.ChangeSession([](TSession& session) { session.GestureLevel = 1; });
    Notices.clear();
    WheelZoom(Doc, Frame, {1, mouse}, -1);
    ZoomNormal(Doc, Frame);
    EXPECT_EQ(Scale(), ZoomSteps.back());
    EXPECT_TRUE(Notices.empty());
    EXPECT_TRUE(Frame.Scrolls.empty());
}

TEST_F(ZoomCommandsTest, FitShowsTheLevelOrTheNodesOfTheListOnIt) {
    Frame.Open(1, {700, 700});
    Frame.Open(2, {0, 0});
    FitLevel(Doc, Frame);
    // 1440 x 1140 model units with the figures into 320 x 200 pixels.
    EXPECT_EQ(Scale(), 3);
    const TRect& view = Frame.Views.at(1);
    for (const int node : {1, 2})
        EXPECT_EQ(OriginShowing(view, FigureRect(Doc.Model()[node], 3)),
                  (TPoint{view.Left, view.Top}))
            << node;

    // Node 3 lies on another level: only node 2 is fitted.
    const std::vector<int> selected{2, 3};
    FitInView(Doc, Frame, selected);
    EXPECT_EQ(Scale(), 100);
    EXPECT_EQ(Frame.ModelAt(1, {170, 110}, 100), (TPoint{1500, 1200}));

    // An empty level and a level without a window change nothing.
    Notices.clear();
    Doc.ChangeSession([](TSession& session) { session.CurLevel = 3; });
    Frame.Open(3, {0, 0});
    FitLevel(Doc, Frame);
    Frame.Views.erase(3);
    FitLevel(Doc, Frame);
    EXPECT_EQ(Notices.size(), 1u) << "the session's change alone";
    EXPECT_EQ(Scale(), 100);
}

// Every jump to a node goes through the same into-view scrolling: the search results' double
// click and the lists' "go there".
TEST_F(ZoomCommandsTest, AJumpScrollsTheNodeIntoViewUnlessItIsInView) {
    Frame.Open(1, {0, 0});
    ShowFoundNode(Doc, Frame, 1);
    EXPECT_TRUE(Frame.Scrolls.empty()) << "node 1 is in view";

    ShowFoundNode(Doc, Frame, 2);
    ASSERT_EQ(Frame.Scrolls.size(), 1u);
    EXPECT_EQ(Frame.ModelAt(1, {170, 110}, 20), (TPoint{1500, 1200}));

    // Its own level's window comes up first, at the top-left, and then shows the node.
    Doc.ChangeSettings([](TSettings& settings) { settings.Scale = 40; });
    Doc.ChangeSession([](TSession& session) { session.ListNode = 3; });
    GoToListNode(Doc, Frame);
    ASSERT_EQ(Frame.Scrolls.size(), 2u);
    EXPECT_EQ(Frame.Scrolls.back().first, 2);
    EXPECT_EQ(Frame.ModelAt(2, {170, 110}, 40), (TPoint{300, 300}));
    GoToListNode(Doc, Frame);
    EXPECT_EQ(Frame.Scrolls.size(), 2u) << "in view now";
}

TEST_F(ZoomCommandsTest, APastedNodeIsBroughtIntoView) {
    Frame.Open(1, {1000, 1000});
    CopyNode(Doc, 1);
    TScriptedPort port;
    int entered = 0;
    PlaceIntoView(Doc, Frame, [&] { PasteNode(Doc, port, entered); });
    ASSERT_EQ(Frame.Scrolls.size(), 1u);
    EXPECT_EQ(Frame.ModelAt(1, {170, 110}, 20), (TPoint{35, 35}));
    ExpectScripted(port);
}
