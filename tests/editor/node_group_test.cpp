/*
 * Tests group selection in the editor through the EditorTest fixture's mouse and key helpers: the
 * rubber band, Shift-clicks, select all and clear, dragging a group, deleting it and arrow-key
 * nudges. The selection lives in the document's session as Selected, with SelNode set only while a
 * single node is selected and GestureLevel rising while the band is drawn. Selecting adds no undo
 * step, while each drag, each delete and each burst of nudges on one node set must add exactly
 * one. The tests check this by undoing and comparing whole models.
 */
#include "base/cp1251.h"
#include "editor/node_group.h"
#include "editor_fixture.h"

namespace korvald {
namespace {

using test::EditorTest;
using test::W;

class GroupTest : public EditorTest {
protected:
    // Reads the session's selection through SelectedNodes, limited to the nodes on the view's
    // level.
    std::vector<int> Selected() const {
        return SelectedNodes(Doc.Session(), Model(), View.ViewLevel);
    }
    // Presses with the Shift flag set and then releases at the same point, which toggles the node
    // under it in the selection.
    void ShiftClick(int x, int y) {
        Editor.MouseDown(View, Canvas, {x, y}, true);
        Release(x, y);
    }
    void SetElastic(bool on) {
        Doc.ChangeSettings([on](TSettings& settings) { settings.ElasticLinks = on ? 1 : FlagOff; });
    }
    TPoint At(int node) const { return {Model()[node].X, Model()[node].Y}; }
};

TEST_F(GroupTest, RubberBandShiftClickAndClearSelect) {
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::Q, 200, 100);
    const int c = Node(ItemKind::Q, 400, 400);
    Node(ItemKind::Q, 150, 100, 2); // another level's node inside the band
    // The band is dragged from bottom right to top left, so its corners are put in order; it
    // covers a and b but not c, and skips the level-2 node inside it.
    Drag({250, 150}, {50, 50});
    EXPECT_EQ(Selected(), (std::vector<int>{a, b}));
    EXPECT_EQ(Doc.Session().SelNode, NoNode) << "several nodes make no single selected node";
    EXPECT_EQ(Doc.Session().GestureLevel, 0);

    // Each Shift-click toggles one node: c is added, then a and b are removed.
    ShiftClick(400, 400);
    EXPECT_EQ(Selected(), (std::vector<int>{a, b, c}));
    ShiftClick(100, 100);
    EXPECT_EQ(Selected(), (std::vector<int>{b, c}));
    ShiftClick(200, 100);
    EXPECT_EQ(Selected(), (std::vector<int>{c}));
    EXPECT_EQ(Doc.Session().SelNode, c) << "one node left is the selected node";
    EXPECT_TRUE(Doc.Session().SelectionShown);

    // A band with Shift adds to what is selected.
    Move(60, 60);
    Editor.MouseDown(View, Canvas, {60, 60}, true);
    // The band from 60,60 to 140,140 takes in only a at 100,100, which joins c.
    Move(140, 140);
    Release(140, 140);
    EXPECT_EQ(Selected(), (std::vector<int>{a, c}));

    // A plain click on empty space empties both the level's list and the session's list.
    Click(600, 600);
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(Doc.Session().Selected.empty());

    SelectAll(Doc);
    EXPECT_EQ(Selected(), (std::vector<int>{a, b, c}));
    ClearSelection(Doc);
    EXPECT_TRUE(Selected().empty());
    // The only steps allowed on the history are the fixture's node and link placements.
    EXPECT_FALSE(Doc.CanUndo() && Doc.UndoName() != "link" && Doc.UndoName() != "node")
        << "selecting is no step";
}

// The band is drawn while it lasts and taken away by drawing it again.
TEST_F(GroupTest, TheBandIsDrawnInNotXorAndItsReleaseRedrawsTheLevel) {
    Node(ItemKind::Q, 100, 100);
    std::vector<TChange> notices;
    Doc.Subscribe([&](const TChange& change) { notices.push_back(change); });
    Move(50, 50);
    // A press without movement leaves GestureLevel at 0; the first move after it starts the band.
    Press(50, 50);
    EXPECT_EQ(Doc.Session().GestureLevel, 0) << "a mere click draws nothing";
    Move(150, 150);
    EXPECT_EQ(Doc.Session().GestureLevel, 1);
    EXPECT_FALSE(Canvas.Calls.empty());
    EXPECT_EQ(Canvas.PenMode(), TPenMode::NotXor);
    notices.clear();
    Release(150, 150);
    ASSERT_FALSE(notices.empty());
    EXPECT_TRUE(notices.back().TouchesLevel(1));
}

TEST_F(GroupTest, DraggingAGroupMovesItsInnerBendsAndItsOuterLinksFollow) {
    for (const bool elastic : {true, false}) {
        // SetUp runs again on each pass, so both modes start from a fresh document.
        SetUp();
        SetElastic(elastic);
        const int a = Node(ItemKind::Q, 100, 100);
        const int b = Node(ItemKind::Q, 200, 100);
        const int c = Node(ItemKind::Q, 400, 300);
        Link(a, b, {130, 80}, {170, 80});
        Link(b, c, {250, 150}, {350, 250});
        Drag({50, 140}, {260, 60});
        ASSERT_EQ(Selected(), (std::vector<int>{a, b}));
        const TModel before = Model();

        // Dragging a by 30,40 moves b with it; the inner link's bends shift by the same offset and
        // are stored on a's out side and on b's in side.
        Drag({100, 100}, {130, 140});
        EXPECT_EQ(At(a), (TPoint{130, 140}));
        EXPECT_EQ(At(b), (TPoint{230, 140}));
        EXPECT_EQ(Model()[a].OutXY1[2], (TPoint{160, 120}));
        EXPECT_EQ(Model()[a].OutXY2[2], (TPoint{200, 120}));
        EXPECT_EQ(Model()[b].InXY1[2], (TPoint{160, 120})) << "both ends hold the bends";
        // The outer link from b to c keeps its bend in rigid mode; with elastic links,
        // TwoThirdsPoint places the bend from c's position and b's new one.
        const TPoint outer1 = elastic ? TwoThirdsPoint({400, 300}, {230, 140}) : TPoint{250, 150};
        EXPECT_EQ(Model()[b].OutXY1[2], outer1) << elastic;
        EXPECT_EQ(Model()[c].InXY1[2], outer1) << elastic;
        EXPECT_EQ(Selected(), (std::vector<int>{a, b})) << "the group stays selected";
        EXPECT_EQ(Doc.UndoName(), W("перемещение узлов"));
        Doc.Undo();
        EXPECT_EQ(Model(), before) << "one gesture, one step";
    }
}

TEST_F(GroupTest, AClickOnANodeOfTheGroupSelectsItAlone) {
    const int a = Node(ItemKind::Q, 100, 100);
    Node(ItemKind::Q, 200, 100);
    SelectAll(Doc);
    const auto steps = Doc.History().Done().size();
    Click(100, 100);
    EXPECT_EQ(Selected(), std::vector<int>{a});
    EXPECT_EQ(Doc.History().Done().size(), steps);
}

TEST_F(GroupTest, DeletingAGroupAsksOnceAndIsOneStep) {
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::Q, 200, 100);
    const int c = Node(ItemKind::Q, 300, 100);
    const int d = Node(ItemKind::Q, 400, 100);
    Link(a, b, {130, 80}, {170, 80});
    Link(b, c, {230, 80}, {270, 80});
    Link(c, d, {330, 80}, {370, 80});
    SelectAll(Doc);
    // Shift-clicking d takes it out of the selection, leaving a, b and c, hence the count 3.
    Editor.MouseDown(View, Canvas, {400, 100}, true);
    Release(400, 100);
    const TModel before = Model();

    Host.Questions.Answers = {TAnswer::No};
    DeleteSelection(Doc, Host.Questions);
    // Answering No changes nothing; the second call with Yes asks the same question again.
    EXPECT_EQ(Model(), before);

    Host.Questions.Answers = {TAnswer::Yes};
    DeleteSelection(Doc, Host.Questions);
    EXPECT_EQ(Host.Questions.Questions,
              (std::vector<std::string>{"Удалить выделенные элементы модели (3)?",
                                        "Удалить выделенные элементы модели (3)?"}));
    for (const int n : {a, b, c})
        EXPECT_FALSE(Model().IsNode(n));
    // The link from c to d goes with c, so d has no incoming links left.
    EXPECT_EQ(Model()[d].InCount(), 0) << "links to the rest go too";
    EXPECT_TRUE(Selected().empty()) << "freed slots leave the selection";
    Doc.Undo();
    EXPECT_EQ(Model(), before);
}

TEST_F(GroupTest, AGroupWithAnOwnerOfAFilledLevelIsRefusedWhole) {
    const int owner = Node(ItemKind::P, 100, 100);
    Node(ItemKind::Q, 200, 100);
    Node(ItemKind::Q, 50, 50, Model()[owner].SubLevel);
    SelectAll(Doc);
    const TModel before = Model();
    DeleteSelection(Doc, Host.Questions);
    // The owner's level still holds a node, so the whole group is refused, the plain Q node
    // included.
    EXPECT_EQ(Host.Questions.Errors,
              std::vector<std::string>{"Порождающий узел не может быть удален, пока "
                                       "детализирующая плоскость не пуста."});
    EXPECT_EQ(Model(), before);
}

TEST_F(GroupTest, OneSelectedNodeIsDeletedAsTheDeleteToolDoes) {
    const int a = Node(ItemKind::Q, 100, 100);
    Click(100, 100);
    Host.Questions.Answers = {TAnswer::Yes};
    DeleteSelection(Doc, Host.Questions);
    // With one node selected, the question names that node by its number, as the delete tool does.
    EXPECT_EQ(Host.Questions.Questions,
              std::vector<std::string>{"Удалить элемент модели N " + std::to_string(a) + "?"});
    EXPECT_FALSE(Model().IsNode(a));
}

TEST_F(GroupTest, ABurstOfArrowKeysOnTheSameNodesIsOneStep) {
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::Q, 200, 100);
    SelectAll(Doc);
    const TModel before = Model();
    const auto steps = Doc.History().Done().size();
    Editor.Nudge(View, KeyMoveStep, 0);
    Editor.Nudge(View, KeyMoveStep, 0);
    Editor.Nudge(View, 0, -KeyMoveFar);
    EXPECT_EQ(At(a), (TPoint{100 + 2 * KeyMoveStep, 100 - KeyMoveFar}));
    EXPECT_EQ(At(b), (TPoint{200 + 2 * KeyMoveStep, 100 - KeyMoveFar}));
    // Three nudges of the same two nodes merge into a single history step.
    EXPECT_EQ(Doc.History().Done().size(), steps + 1);

    // Other nodes make another step.
    Click(200 + 2 * KeyMoveStep, 100 - KeyMoveFar);
    // The click left b selected alone, so this nudge belongs to a new step and two undos are
    // needed to get back.
    Editor.Nudge(View, KeyMoveStep, 0);
    EXPECT_EQ(Doc.History().Done().size(), steps + 2);
    Doc.Undo();
    Doc.Undo();
    EXPECT_EQ(Model(), before);
}

TEST_F(GroupTest, AStepThatFreesASelectedSlotDropsIt) {
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::Q, 200, 100);
    SelectAll(Doc);
    Host.Questions.Answers = {TAnswer::Yes};
    // Deleting a with the drop tool frees its slot and removes it from the selection, leaving only
    // b.
    DeleteDrop(100, 100);
    EXPECT_EQ(Doc.Session().Selected, std::vector<int>{b});
    Doc.Undo();
    EXPECT_EQ(Doc.Session().Selected, std::vector<int>{b}) << "undo does not restore it";
    EXPECT_TRUE(Model().IsNode(a));
}

} // namespace
} // namespace korvald
