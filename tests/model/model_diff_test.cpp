/*
 * Tests UnifiedDiff, which turns two line lists into hunks of unified-diff text, and DiffModels,
 * which compares a before and an after model. DiffModels reports nodes in number order as added,
 * removed or changed. A changed node carries one TFieldChange per changed field and one
 * TTextChange per changed text, and model-wide changes are listed apart. The fixture builds a
 * small model with TModelBuilder and snapshots it into `before` in SetUp. Each test then edits
 * b.Model and calls Diff. Field labels are the user-visible names passed through W.
 */
#include "model/model_diff.h"
#include "model/text_diff.h"

#include "generator/model_builder.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::W;
using Lines = std::vector<std::string>;
using Views = std::vector<std::string_view>;

// Each case gives the before lines, the after lines and the expected diff lines.
TEST(UnifiedDiffTest, HunksAsDiffPrintsThem) {
    struct TCase {
        Views Before;
        Views After;
        Lines Diff;
    };
    const std::vector<TCase> cases = {
        {{"a", "b"}, {"a", "b"}, {}},
        {{}, {"x"}, {"@@ -0,0 +1,1 @@", "+x"}},
        {{"x"}, {}, {"@@ -1,1 +0,0 @@", "-x"}},
        {{"a", "b", "c"}, {"a", "B", "c"}, {"@@ -1,3 +1,3 @@", " a", "-b", "+B", " c"}},
        // Changes more than six lines apart are hunks of their own, with three lines of context.
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         {"one", "2", "3", "4", "5", "6", "7", "8", "9", "ten"},
         {"@@ -1,4 +1,4 @@", "-1", "+one", " 2", " 3", " 4", "@@ -7,4 +7,4 @@", " 7", " 8", " 9",
          "-10", "+ten"}},
        // Lines moved past others: the common lines stay.
        {{"a", "b", "c", "d"},
         {"b", "c", "a", "d"},
         {"@@ -1,4 +1,4 @@", "-a", " b", " c", "+a", " d"}},
    };
    // The equal case yields no hunks at all.
    for (const TCase& c : cases)
        EXPECT_EQ(UnifiedDiff(c.Before, c.After), c.Diff);
}

// Nodes 1 (Q), 2 (S) linked 1 -> 2, and 3 (P) opening level 10 with node 4 (AG) in it.
class ModelDiffTest : public testing::Test {
protected:
    // The snapshot is taken after all building, so a diff shows only what the test itself changes.
    void SetUp() override {
        b.Node(1, ItemKind::Q, "Очередь");
        b.Node(2, ItemKind::S, "Прибор");
        b.Node(3, ItemKind::P, "Процесс");
        b.Node(4, ItemKind::AG, "Вход", 10);
        b.Link(1, 2, "x>0");
        b.Opens(3, 10, 4);
        b.ClCode(2, {"a = 1;", "b = 2;"});
        before = b.Model;
    }

    TModelDiff Diff() const { return DiffModels(before, b.Model); }

    // The builder's Model is the after side of every diff.
    test::TModelBuilder b;
    TModel before;
};

TEST_F(ModelDiffTest, EqualModelsHaveNoDifference) {
    EXPECT_TRUE(Diff().Empty());
}

// Removed node 4 is listed before added node 5. It keeps the name and level it had in the before
// model.
TEST_F(ModelDiffTest, AddedAndRemovedNodesInNumberOrder) {
    b.Node(5, ItemKind::T, "Выход");
    b.Free(4);
    const TModelDiff diff = Diff();
    ASSERT_EQ(diff.Nodes.size(), 2U);
    EXPECT_EQ(diff.Nodes[0].Change, TNodeDiffKind::Removed);
    EXPECT_EQ(diff.Nodes[0].Number, 4);
    EXPECT_EQ(diff.Nodes[0].Name, W("Вход"));
    EXPECT_EQ(diff.Nodes[0].Level, 10);
    EXPECT_EQ(diff.Nodes[1].Change, TNodeDiffKind::Added);
    EXPECT_EQ(diff.Nodes[1].Number, 5);
    EXPECT_EQ(diff.Nodes[1].Kind, ItemKind::T);
}

// Node 1's condition change comes first, by number order, and is labelled with the link's target.
// Node 2's changes follow in the order kind, level, name, parameter, and the untouched parameter
// slot reads as "none" before the change.
TEST_F(ModelDiffTest, EachChangeOfANodeIsOneField) {
    b.Model[2].Kind = ItemKind::K;
    b.Model[2].Name = W("Ключ");
    b.Model[2].Level = 2;
    b.Model[2].Params[3] = "7";
    b.Model[1].Conditions[FirstLinkPos] = "x>1";
    const TModelDiff diff = Diff();
    ASSERT_EQ(diff.Nodes.size(), 2U);
    EXPECT_EQ(diff.Nodes[0].Fields,
              (std::vector<TFieldChange>{{W("связь на 2, условие"), "x>0", "x>1", false}}));
    EXPECT_EQ(diff.Nodes[1].Fields, (std::vector<TFieldChange>{
                                        {W("вид"), "S", "K", false},
                                        {W("уровень"), "1", "2", false},
                                        {W("имя"), W("Прибор"), W("Ключ"), false},
                                        // the slot's name under the kind it had
                                        {W("Закон распределения"), "none", "7", false},
                                    }));
}

// A parameter is named as the dialog of its kind names it; a slot the kind does not use is no
// change of the model's meaning.
TEST_F(ModelDiffTest, ParametersAreNamedAsTheirDialogsNameThem) {
    // Only node 1's Params[1], named as a priority, is reported; Params[2] is not.
    b.Model[1].Params[1] = "prty";
    b.Model[1].Params[2] = "9"; // a Q has one parameter
    b.Model[2].Params[6] = "2";
    // Node 3 gets no entry at all, so the diff holds nodes 1, 2 and 4. Node 4 reports only its
    // Params[3] change.
    b.Model[3].Params[1] = "1"; // a P has none
    b.Model[4].Params[3] = "5";
    b.Model[4].Params[6] = "5"; // an AG has five
    const TModelDiff diff = Diff();
    ASSERT_EQ(diff.Nodes.size(), 3U);
    EXPECT_EQ(diff.Nodes[0].Fields,
              (std::vector<TFieldChange>{{W("Приоритет"), "none", "prty", false}}));
    EXPECT_EQ(diff.Nodes[1].Fields,
              (std::vector<TFieldChange>{{W("Параметр 3"), "none", "2", false}}));
    EXPECT_EQ(diff.Nodes[2].Number, 4);
    EXPECT_EQ(diff.Nodes[2].Fields,
              (std::vector<TFieldChange>{{W("Параметр 1"), "none", "5", false}}));
}

// The link 2 to 1 goes into the snapshot, so only 1 to 3 is new. It is labelled by its target and
// has no old value.
TEST_F(ModelDiffTest, LinksAddedAndRemovedWithTheirConditions) {
    b.Link(2, 1, "y");
    before = b.Model;
    b.Link(1, 3, "z");
    const TModelDiff grown = Diff();
    ASSERT_EQ(grown.Nodes.size(), 1U);
    EXPECT_EQ(grown.Nodes[0].Number, 1);
    EXPECT_EQ(grown.Nodes[0].Fields,
              (std::vector<TFieldChange>{{W("связь на 3"), std::nullopt, "z", false}}));
    // After the swap the before side holds the extra link, so the same field shows as removed,
    // with no new value.
    std::swap(before, b.Model);
    EXPECT_EQ(Diff().Nodes[0].Fields,
              (std::vector<TFieldChange>{{W("связь на 3"), "z", std::nullopt, false}}));
}

// The new link text starts from empty and gives a hunk of one added line. The node text change is
// a hunk that keeps the common first line as context.
TEST_F(ModelDiffTest, TextsAsUnifiedDiffs) {
    b.ClCode(2, {"a = 1;", "b = 3;"});
    b.LinkSource(1, FirstLinkPos, {"go();"});
    const TModelDiff diff = Diff();
    ASSERT_EQ(diff.Nodes.size(), 2U);
    EXPECT_EQ(diff.Nodes[0].Texts,
              (std::vector<TTextChange>{{W("текст связи на 2"), {"@@ -0,0 +1,1 @@", "+go();"}}}));
    EXPECT_EQ(diff.Nodes[1].Texts,
              (std::vector<TTextChange>{
                  {W("текст узла"), {"@@ -1,2 +1,2 @@", " a = 1;", "-b = 2;", "+b = 3;"}}}));
}

// Node 2 was placed at (120,40) and moved 40 in x. A changed bend point alone, as on node 1, also
// counts as moved-only. WithoutPositions drops the moved-only nodes and keeps node 3, whose name
// changed.
TEST_F(ModelDiffTest, MovedNodesAndBendsArePositionsThatCanBeLeftOut) {
    b.Model[2].X += 40;
    b.Model[1].OutXY1[FirstLinkPos].x += 5;
    b.Model[2].InXY1[FirstLinkPos].x += 5;
    b.Model[3].Name = W("Процесс 2");
    const TModelDiff diff = Diff();
    ASSERT_EQ(diff.Nodes.size(), 3U);
    EXPECT_TRUE(diff.Nodes[0].MovedOnly()); // the bends of its link
    EXPECT_TRUE(diff.Nodes[1].MovedOnly());
    EXPECT_EQ(diff.Nodes[1].Fields[0].Old, "(120, 40)");
    EXPECT_EQ(diff.Nodes[1].Fields[0].New, "(160, 40)");
    EXPECT_FALSE(diff.Nodes[2].MovedOnly());
    const TModelDiff fixed = WithoutPositions(diff);
    ASSERT_EQ(fixed.Nodes.size(), 1U);
    EXPECT_EQ(fixed.Nodes[0].Number, 3);
}

// Renumbering 2 to 7 is one entry carrying both numbers and no field or text changes. Node 1,
// whose link now names 7, is not listed, and renumbering alone does not count as moved-only.
TEST_F(ModelDiffTest, RenumberedNodeIsOneNodeAndItsLinksFollow) {
    TEdit edit(b.Model);
    RenumberItem(edit, 2, 7);
    const TModelDiff diff = Diff();
    ASSERT_EQ(diff.Nodes.size(), 1U) << diff.Nodes.size();
    EXPECT_EQ(diff.Nodes[0].Number, 7);
    EXPECT_EQ(diff.Nodes[0].OldNumber, 2);
    EXPECT_TRUE(diff.Nodes[0].Fields.empty());
    EXPECT_TRUE(diff.Nodes[0].Texts.empty());
    EXPECT_FALSE(diff.Nodes[0].MovedOnly());
}

// The start option, the model name and the new variable give three model fields, and the variable
// is labelled by its name. ModelBegin gives the one model text.
TEST_F(ModelDiffTest, ModelWideValuesAndTexts) {
    b.Model.ModelName = "Bank";
    b.Model.ModBegOptions[2] = "500";
    b.Model.VarCount = 1;
    b.Model.VarNames[1] = "Total";
    b.Model.VarValues[1] = "0";
    b.Model.ModelBegin = {"init();"};
    const TModelDiff diff = Diff();
    EXPECT_TRUE(diff.Nodes.empty());
    ASSERT_EQ(diff.ModelFields.size(), 3U);
    EXPECT_EQ(diff.ModelFields[0].Field, W("имя модели"));
    EXPECT_EQ(diff.ModelFields[1].Field, W("параметр начала 2"));
    EXPECT_EQ(diff.ModelFields[2].Field, W("переменная Total"));
    EXPECT_FALSE(diff.ModelFields[2].Old);
    ASSERT_EQ(diff.ModelTexts.size(), 1U);
    EXPECT_EQ(diff.ModelTexts[0].Text, W("начальные действия"));
}

} // namespace
} // namespace korvald
