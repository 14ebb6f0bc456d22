// The node clipboard and the clearing of a level: what a paste makes, the sublevels and presets
// it takes, its refusals, and a clearing that keeps the levels below whole.
#include "editor/level_prompt.h"
#include "generator/model_builder.h"
#include "model/document.h"
#include "shell/level_clearing.h"
#include "shell/node_clipboard.h"

#include <gtest/gtest.h>

using namespace korvald;
using namespace korvald::test;

namespace {

// Plane 1: a queue 1 and a PAY node 2 opening level 12; RNT node 3 on plane 2 opens level 13.
class ClipboardTest : public ::testing::Test {
protected:
    // Each test drives the model, the session and the undo steps through this document.
    TDocument Doc;
    // The port records errors and questions, gives the answers and dialog results scripted for it,
    // and is checked by ExpectScripted after each test.
    TScriptedPort Port;
    // Passed by reference to PasteNode on every paste; no test reads it.
    int Entered = 0;

    // The model holds nodes 1 to 3, node 1 has six parameters, and plane 2 is the level that node
    // 3 lives on.
    void SetUp() override {
        TModelBuilder b;
        b.Node(1, ItemKind::Q, "Queue");
        b.Params(1, {"a", "b", "c", "d", "e", "f"});
        b.Node(2, ItemKind::PAY, "Pay");
        b.Opens(2, 12);
        b.Node(3, ItemKind::RNT, "Rent", 2);
        b.Opens(3, 13);
        // The next fresh sublevel is 14, the first number after the opened levels 12 and 13. The
        // P-node test expects exactly that number.
        b.Model.FreeLevel = 14;
        Doc.Replace(b.Model);
        // Each test starts on plane 1 with no owner and the level window active, which is where a
        // paste is allowed.
        Work(1, NoNode);
    }
    void TearDown() override { ExpectScripted(Port); }

    const TModel& Model() const { return Doc.Model(); }
    // Sets level, owner and active window in one session change. The default window is the level
    // window.
    void Work(int level, int owner, TActiveWindow active = TActiveWindow::Level) {
        Doc.ChangeSession([=](TSession& session) {
            session.CurLevel = level;
            session.CurParent = owner;
            session.Active = active;
        });
    }
    void Paste() { PasteNode(Doc, Port, Entered); }
    // Queues one TLevelPrompt answer: it fills in the level text, checks that the prompt accepts
    // it, and confirms. It must be called before the Paste that shows the prompt.
    void AnswerPrompt(const std::string& level) {
        Port.Expect<TLevelPrompt>([level](TLevelPrompt& prompt) {
            prompt.Level = level;
            EXPECT_TRUE(prompt.Ok());
            return TDialogResult::Ok;
        });
    }
};

} // namespace

// Nodes 1 to 3 are taken, so the two pastes get numbers 4 and 5 and TopNumber becomes 6. The Undo
// removes only the second copy, so each paste is its own step.
TEST_F(ClipboardTest, PastingTwiceMakesTwoCopiesAtTheLowestFreeNumbers) {
    CopyNode(Doc, 1);
    Paste();
    Paste();
    for (const int n : {4, 5}) {
        const TItemRec& rec = Model()[n];
        EXPECT_EQ(rec.Name, "(Copy)Queue");
        EXPECT_EQ(rec.Kind, ItemKind::Q);
        // Copies go to (35, 35) on the current level, not to the original's position.
        EXPECT_EQ((std::array{rec.X, rec.Y, rec.Level}), (std::array{35, 35, 1}));
        EXPECT_EQ(rec.Params, Model()[1].Params);
        // Parameters are copied but links are not.
        EXPECT_EQ(rec.InCount() + rec.OutCount(), 0);
    }
    EXPECT_EQ(Model().TopNumber, 6);
    EXPECT_TRUE(Doc.Modified());
    Doc.Undo();
    EXPECT_FALSE(Model().IsNode(5));
    EXPECT_TRUE(Model().IsNode(4));
}

// The 30-character name gets the 6-character "(Copy)" mark and keeps only its first 24 characters,
// so the name stays at 30 characters.
TEST_F(ClipboardTest, ALongNameIsCutAfterTheCopyMark) {
    {
        auto action = Doc.Begin("rename");
        action.Edit().Set(Model()[1].Name, std::string("abcdefghijklmnopqrstuvwxyz0123"));
    }
    CopyNode(Doc, 1);
    Paste();
    EXPECT_EQ(Model()[4].Name, "(Copy)abcdefghijklmnopqrstuvwx");
}

// A P copy asks nothing. It takes FreeLevel 14 as its sublevel, FreeLevel moves on to 15, and the
// new level has no entry nodes.
TEST_F(ClipboardTest, APNodeOpensANewLevelWithoutThePrompt) {
    {
        auto action = Doc.Begin("p");
        action.Edit().Set(Model()[1].Kind, ItemKind::P);
    }
    CopyNode(Doc, 1);
    Paste();
    EXPECT_EQ(Model()[4].SubLevel, 14);
    EXPECT_EQ(Model().FreeLevel, 15);
    EXPECT_EQ((std::array{Model()[4].SubInput, Model()[4].SubOutput}),
              (std::array{NoNode, NoNode}));
}

// The answer "12" reuses an existing level and leaves FreeLevel at 14. The answer "14" takes the
// free level, so FreeLevel moves on to 15.
TEST_F(ClipboardTest, APayNodeTakesTheLevelThePromptGives) {
    CopyNode(Doc, 2);
    AnswerPrompt("12");
    Paste();
    EXPECT_EQ(Model()[4].SubLevel, 12);
    EXPECT_EQ(Model().FreeLevel, 14);
    AnswerPrompt("14");
    Paste();
    EXPECT_EQ(Model()[5].SubLevel, 14);
    EXPECT_EQ(Model().FreeLevel, 15);
}

// Pasting the AT copy into level 13, owned by RNT node 3, replaces parameters 1 to 3 with the
// preset texts and keeps parameter 4 ("d"). Under the PAY owner of level 12, parameter 1 keeps the
// copied "a".
TEST_F(ClipboardTest, PresetsFollowTheOwnerOfTheLevelPastedInto) {
    {
        auto action = Doc.Begin("kinds");
        action.Edit().Set(Model()[1].Kind, ItemKind::AT);
    }
    CopyNode(Doc, 1);
    Work(13, 3);
    Paste();
    EXPECT_EQ(Model()[4].Params[1], "t->k1");
    EXPECT_EQ(Model()[4].Params[2], "t->podr");
    EXPECT_EQ(Model()[4].Params[3], "t->dpr");
    EXPECT_EQ(Model()[4].Params[4], "d");
    Work(12, 2); // a PAY owner presets SND nodes only
    Paste();
    EXPECT_EQ(Model()[5].Params[1], "a");
}

TEST_F(ClipboardTest, PasteIsRefusedOutsideALevelWindowAndAtTheNodeLimit) {
    CopyNode(Doc, 1);
    // Both the search and the variables windows are refused with the same error.
    for (const TActiveWindow active : {TActiveWindow::Search, TActiveWindow::Variables}) {
        Work(1, NoNode, active);
        Paste();
    }
    EXPECT_EQ(Port.Errors,
              std::vector<std::string>(
                  2, "Вставка узла возможна только при работе в плоскости построения графа"));
    Port.Errors.clear();

    TModelBuilder full;
    // Every slot from 1 to MaxSlot is filled, apart from the NoNode value, so no free number
    // remains.
    for (int n = 1; n <= MaxSlot; ++n)
        if (n != NoNode)
            full.Node(n, ItemKind::Q, "Node");
    Doc.Replace(full.Model);
    Work(1, NoNode);
    Paste();
    EXPECT_EQ(Port.Errors,
              std::vector<std::string>{"Превышено максимальное число узлов для данной версии"});
    Port.Errors.clear();
    // The refused paste must leave the full model exactly as it was built.
    EXPECT_EQ(Doc.Model(), full.Model);
}

// Number 77 holds no node, so the copy leaves CopyFilled unset.
TEST_F(ClipboardTest, NothingIsCopiedFromAFreeSlot) {
    CopyNode(Doc, 77);
    EXPECT_FALSE(Doc.Session().CopyFilled);
}

// A Q node on level 12 sits below PAY node 2, which is on plane 1. Clearing plane 1 is refused and
// the model is left as it was, yet the document still turns modified after MarkSaved.
TEST_F(ClipboardTest, ClearingALevelWhoseOwnerHasNodesBelowIsRefused) {
    {
        auto action = Doc.Begin("below");
        MakeNode(action.Edit(), 0, {ItemKind::Q, 10, 10, 12, 0, {}});
    }
    Doc.MarkSaved();
    const TModel before = Model();
    ClearLevel(Doc, Port);
    EXPECT_EQ(Port.Errors,
              std::vector<std::string>{
                  "Плоскость содержит ссылки на непустые низшие уровни, удаление невозможно."});
    Port.Errors.clear();
    EXPECT_EQ(Model(), before);
    EXPECT_TRUE(Doc.Modified());
}

TEST_F(ClipboardTest, ClearingAnsweredNoRemovesNothingButCountsAsAChange) {
    Doc.MarkSaved();
    // The only scripted answer is No, so the single question is answered and nothing is removed.
    Port.Answers = {TAnswer::No};
    const TModel before = Model();
    ClearLevel(Doc, Port);
    EXPECT_EQ(Port.Questions, std::vector<std::string>{"Удалить все элементы плоскости?"});
    EXPECT_EQ(Model(), before);
    EXPECT_TRUE(Doc.Modified());
}

// Clearing level 12 removes nodes 5 and 6 and resets owner 2's entries. Node 1 on plane 1 stays,
// the selection is dropped, and one Undo restores the model built here.
TEST_F(ClipboardTest, ClearingASublevelRemovesItsNodesWithTheOwnersEntriesAsOneStep) {
    TModelBuilder b;
    b.Node(1, ItemKind::Q, "Other");
    b.Node(2, ItemKind::PAY, "Pay");
    b.Node(5, ItemKind::Q, "In", 12);
    b.Node(6, ItemKind::S, "Out", 12);
    // This call also names nodes 5 and 6 as node 2's entries; the test later expects both to be
    // NoNode.
    b.Opens(2, 12, 5, 6);
    b.Link(5, 6);
    Doc.Replace(b.Model);
    Work(12, 2);
    // The selection is placed on a node that the clearing removes, so its reset to NoNode can be
    // seen.
    Doc.ChangeSession([](TSession& session) { session.SelNode = 6; });
    Port.Answers = {TAnswer::Yes};
    ClearLevel(Doc, Port);
    EXPECT_FALSE(Model().IsNode(5));
    EXPECT_FALSE(Model().IsNode(6));
    EXPECT_EQ((std::array{Model()[2].SubInput, Model()[2].SubOutput}),
              (std::array{NoNode, NoNode}));
    EXPECT_TRUE(Model().IsNode(1));
    EXPECT_EQ(Doc.Session().SelNode, NoNode);
    Doc.Undo();
    EXPECT_EQ(Model(), b.Model);
}
