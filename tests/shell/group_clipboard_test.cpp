// Copying, cutting and pasting several nodes: one paste is one step with the links between the
// nodes, a single node keeps the node clipboard's ways, and another program's fragment pastes.
#include "base/cp1251.h"
#include "editor/level_prompt.h"
#include "editor/node_group.h"
#include "generator/model_builder.h"
#include "model/document.h"
#include "model/links.h"
#include "modelfile/fragment.h"
#include "shell/group_clipboard.h"

#include <gtest/gtest.h>

using namespace korvald;
using namespace korvald::test;

namespace {

// Plane 1: queue 1 linked to PAY node 2, which opens level 12; node 3 on plane 2.
class GroupClipboardTest : public ::testing::Test {
protected:
    // Each test drives the model, the session and the undo steps through this document.
    TDocument Doc;
    // The port records errors and questions and gives scripted answers; ExpectScripted checks it
    // after each test.
    TScriptedPort Port;
    int Entered = 0;

    // Nodes 1 and 2 go on plane 1 and node 3 on plane 2, all in one step together with the link
    // from 1 to 2.
    void SetUp() override {
        Doc.Replace(NewModel(0));
        auto action = Doc.Begin("model");
        TEdit& edit = action.Edit();
        MakeNode(edit, 0, {ItemKind::Q, 100, 100, 1, 0, "Queue"});
        MakeNode(edit, 0, {ItemKind::PAY, 200, 140, 1, 12, "Pay"});
        MakeNode(edit, 0, {ItemKind::Q, 100, 100, 2, 0, "Other"});
        // AddLink returns an empty string when the link is made.
        ASSERT_EQ(AddLink(edit, 1, 2, {130, 90}, {170, 90}), "");
        // The condition sits in slot 2, the slot that also holds the link; the pasted copy reads
        // OutLinks[2] and Conditions[2] in the same way.
        edit.Set(Doc.Model()[1].Conditions[2], "x>0");
        action.End();
        Work(1);
    }
    void TearDown() override { ExpectScripted(Port); }

    const TModel& Model() const { return Doc.Model(); }
    void Work(int level) {
        Doc.ChangeSession([=](TSession& session) {
            session.CurLevel = level;
            session.CurParent = NoNode;
            session.Active = TActiveWindow::Level;
        });
    }
    // By default the clipboard text is empty and there is no mouse point.
    void Paste(const std::string& clipboard = {}, std::optional<TPoint> mouse = {}) {
        PasteSelection(Doc, Port, Entered, clipboard, mouse);
    }
    void AnswerPrompt(const std::string& level) {
        Port.Expect<TLevelPrompt>([level](TLevelPrompt& prompt) {
            prompt.Level = level;
            EXPECT_TRUE(prompt.Ok());
            return TDialogResult::Ok;
        });
    }
};

// SelectAll takes nodes 1 and 2 on plane 1. Pasted on plane 2, they become 4 and 5. The first copy
// lands at the mouse point and the second keeps its offset. The link and its condition are remade
// between the copies, and both copies end up selected.
TEST_F(GroupClipboardTest, ALinkedGroupPastesAsOneStepAtTheMouseAndIsSelected) {
    SelectAll(Doc);
    const std::string text = CopySelection(Doc);
    EXPECT_FALSE(text.empty());
    Work(2);
    const TModel before = Model();
    AnswerPrompt("12"); // the PAY copy shares level 12
    Paste(text, TPoint{300, 400});
    ASSERT_TRUE(Model().IsNode(4) && Model().IsNode(5));
    EXPECT_EQ(Model()[4].Level, 2);
    EXPECT_EQ((TPoint{Model()[4].X, Model()[4].Y}), (TPoint{300, 400}));
    // The offset is (200 - 100, 140 - 100) = (100, 40), so (300, 400) gives (400, 440).
    EXPECT_EQ((TPoint{Model()[5].X, Model()[5].Y}), (TPoint{400, 440}));
    EXPECT_EQ(Model()[4].OutLinks[2], 5);
    EXPECT_EQ(Model()[4].Conditions[2], "x>0");
    EXPECT_EQ(Model()[5].SubLevel, 12);
    EXPECT_EQ(Model()[5].Name, "(Copy)Pay");
    EXPECT_EQ(SelectedNodes(Doc.Session(), Model(), 2), (std::vector<int>{4, 5}));
    // The undo name is kept in CP1251, so the expected name is converted before comparing.
    EXPECT_EQ(Doc.UndoName(), Utf8ToCp1251("вставка узлов"));
    Doc.Undo();
    EXPECT_EQ(Model(), before) << "one paste, one step";
}

// Without a mouse point the first copy goes to (35, 35), and the (100, 40) offset puts the second
// at (135, 75).
TEST_F(GroupClipboardTest, WithoutTheMouseTheGroupGoesTo35) {
    SelectAll(Doc);
    CopySelection(Doc);
    AnswerPrompt("13");
    Paste();
    EXPECT_EQ((TPoint{Model()[4].X, Model()[4].Y}), (TPoint{35, 35}));
    EXPECT_EQ((TPoint{Model()[5].X, Model()[5].Y}), (TPoint{135, 75}));
}

// The toolbar's paste of one copied node is the node clipboard's: no links, no texts, (35, 35),
// not selected.
TEST_F(GroupClipboardTest, OneSelectedNodeCopiesAndPastesAsTheNodeClipboard) {
    // A single selected node goes through the node clipboard: CopyFilled is set, no fragment is
    // copied, the copy goes to (35, 35), and the selection stays on node 1.
    Doc.ChangeSession([](TSession& session) { SelectNodes(session, {1}); });
    const std::string text = CopySelection(Doc);
    EXPECT_TRUE(Doc.Session().CopyFilled);
    EXPECT_FALSE(Doc.Session().FragmentCopied);
    Paste(text);
    EXPECT_EQ(Model()[4].Name, "(Copy)Queue");
    EXPECT_EQ((TPoint{Model()[4].X, Model()[4].Y}), (TPoint{35, 35}));
    EXPECT_EQ(Doc.Session().SelNode, 1) << "the pasted node is not selected";
}

TEST_F(GroupClipboardTest, AnotherProgramsFragmentPastesAndADamagedOneIsRefused) {
    TModel other = NewModel(0);
    {
        TEdit edit(other);
        MakeNode(edit, 0, {ItemKind::T, 10, 20, 1, 0, "Far"});
        MakeNode(edit, 0, {ItemKind::T, 30, 20, 1, 0, "Away"});
    }
    const std::string text = KGFFragmentText(CutFragment(other, {1, 2}));
    ClipboardSeen(Doc, text);
    EXPECT_TRUE(Doc.Session().ForeignFragment);
    Paste(text);
    EXPECT_EQ(Model()[4].Name, "(Copy)Far");
    EXPECT_EQ(Model()[5].Name, "(Copy)Away");

    const TModel before = Model();
    // The header line is valid; the second line's number is not.
    Paste("Korvald Graph-Fragment. Version 1.200\r\nItem Number:x\r\n");
    ASSERT_EQ(Port.Errors.size(), 1U);
    EXPECT_NE(Port.Errors[0].find("Строка 2"), std::string::npos) << Port.Errors[0];
    Port.Errors.clear();
    EXPECT_EQ(Model(), before);
}

// Plane 3 is filled until MakeNode reports an error, so no number is left. The two-node paste is
// then refused with one error and adds no node at all.
TEST_F(GroupClipboardTest, APasteAtTheNodeLimitIsRefusedWhole) {
    SelectAll(Doc);
    CopySelection(Doc);
    {
        auto action = Doc.Begin("fill");
        while (MakeNode(action.Edit(), 0, {ItemKind::Q, 10, 10, 3, 0, {}}).Error.empty()) {
        }
    }
    const TModel before = Model();
    Paste();
    EXPECT_EQ(Port.Errors,
              std::vector<std::string>{"Превышено максимальное число узлов для данной версии"});
    Port.Errors.clear();
    EXPECT_EQ(Model(), before);
}

// The single Yes answers the one question, and both nodes are deleted. Pasting on plane 1 reuses
// numbers 1 and 2, so the copied link lands from 1 to 2 again.
TEST_F(GroupClipboardTest, CutCopiesAndDeletesAfterOneQuestion) {
    SelectAll(Doc);
    Port.Answers = {TAnswer::Yes};
    const std::string text = CutSelection(Doc, Port);
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(Model().IsNode(1));
    EXPECT_FALSE(Model().IsNode(2));
    AnswerPrompt("12");
    Paste(text);
    EXPECT_EQ(Model()[1].OutLinks[2], 2) << "the freed numbers are taken again";
}

// A cut the user declines, or the deletion refuses, changes nothing: neither the model nor what
// the clipboards hold.
TEST_F(GroupClipboardTest, ADeclinedOrRefusedCutChangesNothing) {
    // Node 1 is copied first, so the clipboard already holds something that a failed cut must
    // keep.
    Doc.ChangeSession([](TSession& session) { SelectNodes(session, {1}); });
    CopySelection(Doc);
    // Node 2 alone and then both nodes are cut, each answered No. Each cut asks one question and
    // leaves the model and the whole session equal, copy state included.
    for (const std::vector<int>& nodes : {std::vector<int>{2}, std::vector<int>{1, 2}}) {
        Doc.ChangeSession([&nodes](TSession& session) { SelectNodes(session, nodes); });
        const TModel model = Model();
        const TSession session = Doc.Session();
        Port.Answers = {TAnswer::No};
        EXPECT_EQ(CutSelection(Doc, Port), "");
        EXPECT_EQ(Port.Questions.size(), 1U);
        Port.Questions.clear();
        EXPECT_EQ(Model(), model);
        EXPECT_EQ(Doc.Session(), session) << nodes.size() << " nodes";
    }

    // A PAY node whose level holds a node stays.
    {
        // A node on level 12, under PAY node 2, makes the cut of node 2 fail with one error.
        auto action = Doc.Begin("sublevel");
        MakeNode(action.Edit(), 0, {ItemKind::Q, 50, 50, 12, 0, "Inside"});
    }
    Doc.ChangeSession([](TSession& session) { SelectNodes(session, {2}); });
    const TModel model = Model();
    const TSession session = Doc.Session();
    EXPECT_EQ(CutSelection(Doc, Port), "");
    EXPECT_EQ(Port.Errors.size(), 1U);
    Port.Errors.clear();
    EXPECT_EQ(Model(), model);
    EXPECT_EQ(Doc.Session(), session);
}

} // namespace
