// The level commands without windows: going up, the level tree, straightening, the level
// parameters, the view switches, and the list popup menu on the node picked in a list.
#include "shell/level_commands.h"

#include "dialogs/node_properties.h"
#include "editor/level_params.h"
#include "generator/model_builder.h"
#include "model/document.h"

#include <gtest/gtest.h>

using namespace korvald;
using namespace korvald::test;

namespace {

// What the frame was asked to show, with the selection at the moment it was asked.
class TRecordingFrame : public TFrameHost {
public:
    explicit TRecordingFrame(const TDocument& document) : Doc(document) {}

    struct TShown {
        int Level;
        int SelNode;
        bool operator==(const TShown&) const = default;
    };
    std::vector<TShown> Levels;
    int Trees = 0;

    void CreateChild(int level) override { Levels.push_back({level, Doc.Session().SelNode}); }
    void OpenTree() override { ++Trees; }

private:
    const TDocument& Doc;
};

// Plane 1: the RNT owner 1 of level 10 and a queue 2 linked to it; level 10: the queue 3 linked
// to the queue 4. Work goes on in level 10.
class LevelCommandsTest : public ::testing::Test {
protected:
    TDocument Doc;
    TScriptedPort Port;
    TRecordingFrame Frame{Doc};

    void SetUp() override {
        TModelBuilder b;
        b.Node(1, ItemKind::RNT, "Rent");
        b.Opens(1, 10);
        b.Node(2, ItemKind::Q, "Queue");
        b.Link(2, 1);
        b.Node(3, ItemKind::Q, "Inner", 10);
        b.Node(4, ItemKind::Q, "Last", 10);
        b.Link(3, 4);
        Doc.Replace(b.Model);
        Work(10, 1);
    }
    void TearDown() override { ExpectScripted(Port); }

    void Work(int level, int owner) {
        Doc.ChangeSession([=](TSession& session) {
            session.CurLevel = level;
            session.CurParent = owner;
            session.Active = TActiveWindow::Level;
        });
    }
    void Pick(int node) {
        Doc.ChangeSession([node](TSession& session) { session.ListNode = node; });
    }
    // Bends the first output link of a node away from the straight line.
    void Bend(int node) {
        auto action = Doc.Begin("bend");
        action.Edit().Set(action.Edit().Model()[node].OutXY1[FirstLinkPos], TPoint{5, 500});
    }
};

} // namespace

TEST_F(LevelCommandsTest, UpGoesToTheOwnersLevelFromASublevelOnly) {
    GoUpLevel(Doc, Frame);
    Work(1, NoNode);
    GoUpLevel(Doc, Frame);
    EXPECT_EQ(Frame.Levels, (std::vector<TRecordingFrame::TShown>{{1, NoNode}}));
}

TEST_F(LevelCommandsTest, TheTreeOpensOnceAndNotForAModelWithoutNodes) {
    ShowLevelTree(Doc, Frame);
    EXPECT_EQ(Frame.Trees, 1);
    Doc.ChangeSession([](TSession& session) { session.TreeOpen = true; });
    ShowLevelTree(Doc, Frame);
    EXPECT_EQ(Frame.Trees, 1);

    Doc.Replace(NewModel(0));
    Doc.ChangeSession([](TSession& session) { session.TreeOpen = false; });
    ShowLevelTree(Doc, Frame);
    EXPECT_EQ(Frame.Trees, 1);
}

TEST_F(LevelCommandsTest, StraighteningTakesTheCurrentLevelOnlyAsOneStep) {
    Bend(2);
    Bend(3);
    const TModel bent = Doc.Model();
    StraightenLevel(Doc);
    EXPECT_EQ(Doc.Model()[2].OutXY1[FirstLinkPos], (TPoint{5, 500})) << "plane 1 stays bent";
    EXPECT_NE(Doc.Model()[3].OutXY1[FirstLinkPos], (TPoint{5, 500}));
    EXPECT_EQ(Doc.UndoName(), W("распрямление линий"));
    Doc.Undo();
    EXPECT_EQ(Doc.Model(), bent);
}

TEST_F(LevelCommandsTest, TheLevelParametersHoldTheLevelWhileTheyAreUp) {
    bool held = false;
    Port.Expect<TLevelParams>([&](TLevelParams&) {
        held = Doc.Session().LevelParamsOpen;
        return TDialogResult::Cancel;
    });
    EditLevelParams(Doc, Port);
    EXPECT_TRUE(held);
    EXPECT_FALSE(Doc.Session().LevelParamsOpen);

    // A top plane has no owner whose parameters the dialog would show.
    Work(1, NoNode);
    EditLevelParams(Doc, Port);
}

TEST_F(LevelCommandsTest, TheViewSwitchesTurnTheirSettingsOver) {
    Doc.ChangeSettings([](TSettings& settings) {
        settings.ElasticLinks = FlagOn;
        settings.ShowNames = FlagOff;
    });
    ToggleElasticLinks(Doc);
    ToggleShowNames(Doc);
    EXPECT_EQ(Doc.Settings().ElasticLinks, FlagOff);
    EXPECT_EQ(Doc.Settings().ShowNames, FlagOn);
    ToggleElasticLinks(Doc);
    ToggleShowNames(Doc);
    EXPECT_EQ(Doc.Settings().ElasticLinks, FlagOn);
    EXPECT_EQ(Doc.Settings().ShowNames, FlagOff);
    EXPECT_FALSE(Doc.Modified()) << "the settings are no part of the model";
}

TEST_F(LevelCommandsTest, TheListMenuActsOnThePickedNodeWhileItIsThere) {
    Pick(3);
    Port.Expect<TNodeProperties>([](TNodeProperties& properties) {
        EXPECT_EQ(properties.Name, W("Inner"));
        return TDialogResult::Cancel;
    });
    ListNodeProperties(Doc, Port);

    Work(1, NoNode);
    GoToListNode(Doc, Frame);
    EXPECT_EQ(Frame.Levels, (std::vector<TRecordingFrame::TShown>{{10, 3}}))
        << "the node is selected while its level comes up";
    EXPECT_EQ(Doc.Session().SelNode, NoNode);

    CopyListNode(Doc);
    EXPECT_EQ(Doc.Session().SelNode, 3);
    EXPECT_TRUE(Doc.Session().CopyFilled);
    EXPECT_EQ(Doc.Session().CopyBuffer.Name, W("Inner"));

    // The picked node is gone: nothing is shown.
    {
        auto action = Doc.Begin("erase");
        EraseItem(action.Edit(), 3);
    }
    ListNodeProperties(Doc, Port);
    GoToListNode(Doc, Frame);
    EXPECT_EQ(Frame.Levels.size(), 1u);
}

TEST_F(LevelCommandsTest, AFoundNodeIsShownSelectedOnItsLevel) {
    Work(1, NoNode);
    ShowFoundNode(Doc, Frame, 4);
    EXPECT_EQ(Frame.Levels, (std::vector<TRecordingFrame::TShown>{{10, 4}}));
    EXPECT_EQ(Doc.Session().SelNode, 4);
    EXPECT_TRUE(Doc.Session().SelectionShown);

    ShowFoundNode(Doc, Frame, 7);
    EXPECT_EQ(Frame.Levels.size(), 1u) << "a free slot has no level";
}
