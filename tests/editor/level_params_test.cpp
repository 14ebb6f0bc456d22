// The level parameters dialog: the lists it offers, the connection entries it moves, its two
// refusals, and one undo step for the whole OK.
#include "editor/level_params.h"
#include "generator/model_builder.h"
#include "model/document.h"

#include <gtest/gtest.h>

using namespace korvald;
using namespace korvald::test;

namespace {

// P node 2 on plane 1 opens level 10, which holds 3 (T), 5 (Q, the input), 6 (P), 7 (S, the
// output) and 8 (AG); 3 also feeds 5 and 7 also feeds 5, after the owner's entries.
class LevelParamsTest : public ::testing::Test {
protected:
    TDocument Doc;
    TScriptedPort Port;
    // Declared after Doc and Port, so both exist before the dialog built over them is constructed.
    TLevelParams Dialog{Doc, Port};

    // Enters level 10 as if coming from node 2 before activating, so the dialog's lists start from
    // the session's input 5 and output 7.
    void SetUp() override {
        TModelBuilder b;
        b.Node(2, ItemKind::P, "Owner");
        b.Node(3, ItemKind::T, "End", 10);
        b.Node(5, ItemKind::Q, "In", 10);
        b.Node(6, ItemKind::P, "Sub", 10);
        b.Node(7, ItemKind::S, "Out", 10);
        b.Node(8, ItemKind::AG, "Gen", 10);
        b.Opens(2, 10, 5, 7);
        b.Opens(6, 11);
        b.Link(7, 5);
        Doc.Replace(b.Model);
        Doc.ChangeSession([](TSession& session) {
            session.CurLevel = 10;
            session.CurParent = 2;
            session.CurSubInput = 5;
            session.CurSubOutput = 7;
        });
        Dialog.Activate();
    }
    // Tests that raise errors empty Port.Errors after checking them, before this final port check
    // runs.
    void TearDown() override { ExpectScripted(Port); }

    const TItemRec& Node(int n) const { return Doc.Model()[n]; }
    // The live entries run from FirstLinkPos up to LinkEnd; the fill test shows slot 1 holding
    // that end position.
    static std::vector<int> Ins(const TItemRec& rec) {
        return {rec.InLinks.begin() + FirstLinkPos, rec.InLinks.begin() + LinkEnd(rec.InLinks)};
    }
    static std::vector<int> Outs(const TItemRec& rec) {
        return {rec.OutLinks.begin() + FirstLinkPos, rec.OutLinks.begin() + LinkEnd(rec.OutLinks)};
    }
    // Turns node numbers into list positions; NoNode sits last in both lists, so Choose(NoNode,
    // NoNode) picks "none".
    void Choose(int input, int output) {
        const auto at = [](const std::vector<int>& list, int node) {
            return static_cast<std::size_t>(std::find(list.begin(), list.end(), node) -
                                            list.begin());
        };
        Dialog.Input = at(Dialog.Inputs, input);
        Dialog.Output = at(Dialog.Outputs, output);
    }
};

} // namespace

TEST_F(LevelParamsTest, ListsThePresentNodeFirstThenTheLevelsOthersThenNone) {
    EXPECT_EQ(Dialog.Name, "Owner");
    // 3 (T) and 6 (P) are offered as inputs but not as outputs; each list ends with NoNode, which
    // is shown as none.
    EXPECT_EQ(Dialog.Inputs, (std::vector<int>{5, 3, 6, 7, 8, NoNode}));
    EXPECT_EQ(Dialog.Outputs, (std::vector<int>{7, 5, 8, NoNode}));
    EXPECT_EQ(TLevelParams::Items(Dialog.Outputs),
              (std::vector<std::string>{"7", "5", "8", "none"}));
    EXPECT_EQ(Dialog.Input, 0U);
    EXPECT_EQ(Dialog.Output, 0U);
}

TEST_F(LevelParamsTest, OkWithoutChangesPutsTheOwnersEntriesLast) {
    Dialog.Ok();
    // Before OK, node 5 read {2, 7}; OK takes the owner's entry out and adds it again, so it now
    // comes after 7.
    EXPECT_EQ(Ins(Node(5)), (std::vector<int>{7, 2}));
    EXPECT_EQ(Outs(Node(7)), (std::vector<int>{5, 2}));
    EXPECT_EQ(Node(7).Conditions[3], "1");
    EXPECT_EQ(Node(2).SubInput, 5);
    EXPECT_EQ(Node(2).SubOutput, 7);
}

TEST_F(LevelParamsTest, NewInputAndOutputMoveTheEntriesAsOneUndoStep) {
    const TModel before = Doc.Model();
    Dialog.Name = std::string(40, 'x');
    Choose(3, 5);
    Dialog.Ok();
    EXPECT_EQ(Node(2).Name, std::string(30, 'x'));
    // Moving the input from 5 to 3 and the output from 7 to 5 moves the owner's in-entry from 5 to
    // 3 and its out-entry from 7 to 5.
    EXPECT_EQ(Ins(Node(5)), (std::vector<int>{7}));
    EXPECT_EQ(Ins(Node(3)), (std::vector<int>{2}));
    EXPECT_EQ(Outs(Node(7)), (std::vector<int>{5}));
    EXPECT_EQ(Outs(Node(5)), (std::vector<int>{2}));
    EXPECT_EQ(Doc.Model().ItemTexts[5].LinkSources[2], TTextList{});
    EXPECT_EQ(Node(2).SubInput, 3);
    EXPECT_EQ(Node(2).SubOutput, 5);
    EXPECT_EQ(Doc.Session().CurSubInput, 3);
    EXPECT_EQ(Doc.Session().CurSubOutput, 5);
    // A single undo restores the whole model, so the rename and both moves were one step.
    Doc.Undo();
    EXPECT_EQ(Doc.Model(), before);
}

TEST_F(LevelParamsTest, NoneLeavesInputAndOutputAsTheyWere) {
    Choose(NoNode, NoNode);
    Dialog.Name = "Renamed";
    Dialog.Ok();
    EXPECT_EQ(Node(2).Name, "Renamed");
    // With none chosen, nothing is moved, so the entries keep their order, unlike the re-add in
    // the unchanged OK.
    EXPECT_EQ(Ins(Node(5)), (std::vector<int>{2, 7}));
    EXPECT_EQ(Outs(Node(7)), (std::vector<int>{2, 5}));
}

TEST_F(LevelParamsTest, AnAgInputIsRefusedWhileTheOutputStillMoves) {
    Choose(8, 5);
    Dialog.Ok();
    // The AG node is offered as an input but refused on OK, while the output part still goes
    // through.
    EXPECT_EQ(Port.Errors, (std::vector<std::string>{"Ошибка задания входа уровня"}));
    Port.Errors.clear();
    EXPECT_EQ(Node(2).SubInput, 5);
    EXPECT_EQ(Ins(Node(8)), std::vector<int>{});
    EXPECT_EQ(Node(2).SubOutput, 5);
}

TEST_F(LevelParamsTest, FullNodesAreRefusedEvenWhenTheyAreThePresentOnes) {
    {
        auto action = Doc.Begin("fill");
        TEdit& edit = action.Edit();
        // Seven times appends node 3 at the end position kept in slot 1 and then advances that
        // position, filling the in-list of 5 and the out-list of 7.
        for (int k = 0; k < 7; ++k) {
            const TItemRec& in = Node(5);
            edit.Set(in.InLinks[in.InLinks[1]], 3);
            edit.Set(in.InLinks[1], in.InLinks[1] + 1);
            const TItemRec& out = Node(7);
            edit.Set(out.OutLinks[out.OutLinks[1]], 3);
            edit.Set(out.OutLinks[1], out.OutLinks[1] + 1);
        }
    }
    // The closed block has committed the fill; activating again makes the dialog reread the full
    // nodes.
    Dialog.Activate();
    const TModel before = Doc.Model();
    Dialog.Ok();
    EXPECT_EQ(Port.Errors, (std::vector<std::string>{"Ошибка задания входа уровня",
                                                     "Ошибка задания выхода уровня"}));
    Port.Errors.clear();
    // Both refusals leave the model untouched, even though the chosen input and output are the
    // ones already in place.
    EXPECT_EQ(Doc.Model(), before);
}
