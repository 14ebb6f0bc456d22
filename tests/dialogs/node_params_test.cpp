/*
 * Tests the parameter dialog of nodes. Each kind that has one gives a caption and six slots, with
 * captions, drop-down items, and "none" in every used slot of a new node. A stored value missing
 * from a list is appended once and chosen. Ok writes only the used slots, cut to 30 characters,
 * and refuses the whole write if any used slot holds a newline. For a creator, Swap exchanges its
 * first two output links in the model at once, with their conditions, texts and bend points at
 * both ends. With fewer than two links, Swap changes nothing.
 */
#include "base/cp1251.h"
#include "dialogs/node_params.h"
#include "modelfile/kgf_file.h"

#include "dialog_fixture.h"

namespace korvald {
namespace {

using test::W;

class NodeParams : public test::TDialogTest {
protected:
    TNodeParams Open(int node) { return TDialogTest::Open<TNodeParams>(node); }
};

// An empty Items vector means a plain edit field. Brace initialisation leaves unlisted trailing
// slots empty: {{{}, law}} gives slot 1 no list and slot 2 the law items.
struct TParamCase {
    ItemKind Kind;
    const char* Caption;
    // The caption of each slot 1..6, "" for a slot the kind does not use, and the items of the
    // drop-down boxes.
    std::array<const char*, 6> Slots;
    std::array<std::vector<std::string>, 6> Items;
};

TEST_F(NodeParams, EachKindItsCaptionSlotsAndItems) {
    const std::vector<std::string> law = {"none", "norm", "unif", "expo", "erln", "beta"};
    const std::vector<std::string> prty = {"none", "prty"};
    const TParamCase cases[] = {
        {ItemKind::AG,
         "AG детализация",
         {"Приоритет:", "Закон распределения:", "Параметр 1:", "Параметр 2:", "Параметр 3:", ""},
         {{{}, law}}},
        {ItemKind::CR,
         "Creat детализация",
         {"Семейство:", "Мощность:", "Наследование:", "", "", ""},
         {{{}, {}, {"none", "copy"}}}},
        {ItemKind::DEL,
         "Delete детализация",
         {"Диапазон поглощающих, от:", "Диапазон поглощающих, до:", "Семейство уничтожаемых:",
          "Мощность:", "", ""},
         {}},
        {ItemKind::Q, "Queue детализация", {"Приоритет:", "", "", "", "", ""}, {{prty}}},
        {ItemKind::S,
         "Serv детализация",
         {"Число каналов:", "Приоритетность:", "Закон распределения:", "Параметр 1:", "Параметр 2:",
          "Параметр 3:"},
         {{{}, {"none", "abs"}, law}}},
        {ItemKind::AT,
         "Attach детализация",
         {"Количество:", "Приоритетность:", "", "", "", ""},
         {{{}, prty}}},
        {ItemKind::SND,
         "Send детализация",
         {"Приемник:", "Сумма:", "Приоритетность:", "", "", ""},
         {{{}, {}, prty}}},
        {ItemKind::PAY,
         "Pay детализация",
         {"Приемник:", "Сумма:", "Источник:", "Приоритет:", "", ""},
         {{{}, {}, {}, prty}}},
        {ItemKind::RNT,
         "Rent детализация",
         {"Количество:", "Источник:", "Приоритет:", "", "", ""},
         {{{}, {}, prty}}},
    };
    for (const TParamCase& c : cases) {
        SCOPED_TRACE(KindToCode(c.Kind));
        EXPECT_TRUE(HasParamDialog(c.Kind));
        // A fresh node of the kind, so each used slot shows the new node's "none" and each unused
        // slot shows "".
        const TNodeParams dialog = Open(Node(c.Kind));
        EXPECT_EQ(Cp1251ToUtf8(dialog.Caption), c.Caption);
        // Only a creator's dialog shows which output leads to the children and which to the
        // parent.
        EXPECT_EQ(dialog.Successors, c.Kind == ItemKind::CR);
        for (int k = 1; k <= 6; ++k) {
            const TParamSlot& slot = dialog.Slots[k];
            const std::vector<std::string>& items = c.Items[static_cast<std::size_t>(k - 1)];
            // A slot is used exactly when its caption is non-empty.
            EXPECT_EQ(slot.Used, *c.Slots[k - 1] != '\0') << k;
            EXPECT_EQ(Cp1251ToUtf8(slot.Caption), c.Slots[k - 1]) << k;
            EXPECT_EQ(slot.List, !items.empty()) << k;
            EXPECT_EQ(slot.Items, items) << k;
            EXPECT_EQ(slot.Text, slot.Used ? "none" : "") << k;
        }
    }
    // These kinds have no parameter dialog at all.
    for (const ItemKind kind :
         {ItemKind::T, ItemKind::K, ItemKind::M, ItemKind::D, ItemKind::DWN, ItemKind::P})
        EXPECT_FALSE(HasParamDialog(kind)) << KindToCode(kind);
}

TEST_F(NodeParams, AStoredValueNotAmongTheItemsIsAddedAndChosen) {
    const int q = Node(ItemKind::Q);
    EXPECT_EQ(Open(q).Slots[1].Items, (std::vector<std::string>{"none", "prty"}));
    // "high" is not among the Q priority items, so opening the dialog appends it and selects it.
    Change([&](TEdit& edit) { edit.Set(Model[q].Params[1], "high"); });
    TNodeParams dialog = Open(q);
    EXPECT_EQ(dialog.Slots[1].Items, (std::vector<std::string>{"none", "prty", "high"}));
    EXPECT_EQ(dialog.Slots[1].Text, "high");
    // Offered again while the dialog is open, and never twice.
    dialog.Activate();
    // Activating again finds "high" already present and does not append a second copy.
    EXPECT_EQ(dialog.Slots[1].Items.size(), 3u);

    std::vector<std::string> items = {"none", "prty"};
    EXPECT_EQ(SelectOrAdd(items, "prty"), 1);
    // Matching is exact and case-sensitive: "prty" is found at index 1, while "Prty" is appended
    // at index 2.
    EXPECT_EQ(SelectOrAdd(items, "Prty"), 2);
    EXPECT_EQ(items.size(), 3u);
}

TEST_F(NodeParams, OkStoresTheUsedSlotsCutTo30) {
    const int ag = Node(ItemKind::AG);
    // Slot 6 is unused for AG, so Ok must leave this value alone.
    Change([&](TEdit& edit) { edit.Set(Model[ag].Params[6], "kept"); });
    TNodeParams dialog = Open(ag);
    // Forty characters are stored as thirty. Inner and trailing spaces in slot 3 are kept as
    // typed, slot 4 keeps its "none", and the emptied slot 5 is stored empty.
    dialog.Slots[1].Text = std::string(40, 'x');
    dialog.Slots[2].Text = "expo";
    dialog.Slots[3].Text = W("пара метр ");
    dialog.Slots[5].Text = "";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(Model[ag].Params[1], std::string(30, 'x'));
    EXPECT_EQ(Model[ag].Params[2], "expo");
    EXPECT_EQ(Model[ag].Params[3], W("пара метр "));
    EXPECT_EQ(Model[ag].Params[4], "none");
    EXPECT_EQ(Model[ag].Params[5], "");
    EXPECT_EQ(Model[ag].Params[6], "kept");

    dialog.Slots[4].Text = "a\nb";
    dialog.Slots[1].Text = "lost";
    // A newline in any used slot refuses the whole Ok, so slot 1's "lost" is never written. The
    // message names the slot by its caption: slot 4 of AG is "Параметр 2".
    EXPECT_FALSE(dialog.Ok());
    EXPECT_EQ(Port.Errors, std::vector<std::string>{"Параметр 2: перевод строки внутри поля; "
                                                    "файл модели не может хранить такой текст"});
    EXPECT_EQ(Model[ag].Params[1], std::string(30, 'x'));
}

// The two links go as wholes: each keeps its condition, its text and its bend points, at the
// source and at its target.
TEST_F(NodeParams, TheCreatorsSwapExchangesItsFirstTwoLinks) {
    const int cr = Node(ItemKind::CR, 100, 100);
    const int child = Node(ItemKind::Q, 40, 200);
    const int parent = Node(ItemKind::Q, 160, 200);
    // Output positions start at 2, so the link to the child sits at 2 and the link to the parent
    // at 3. This is what the dialog's "2" and "3" reflect.
    Link(cr, child, {80, 140}, {60, 170});
    Link(cr, parent, {120, 140}, {140, 170});
    SetCondition(cr, 2, "c");
    SetCondition(cr, 3, "p");
    SetLinkText(cr, 2, {"child text"});
    const TModel before = Model;

    TNodeParams dialog = Open(cr);
    EXPECT_EQ(dialog.Children, "2");
    EXPECT_EQ(dialog.Parent, "3");
    dialog.Slots[1].Text = "typed";
    // Swap acts on the model at once and does not reread the slots, so text typed before it
    // survives.
    dialog.Swap();
    EXPECT_EQ(dialog.Children, "3");
    EXPECT_EQ(dialog.Parent, "2");
    EXPECT_EQ(dialog.Slots[1].Text, "typed");
    const TItemRec& rec = Model[cr];
    EXPECT_EQ(rec.OutLinks[2], parent);
    EXPECT_EQ(rec.Conditions[2], "p");
    EXPECT_EQ(rec.OutXY1[2], (TPoint{120, 140}));
    // The link text moves to position 3, and position 2 now holds an empty list rather than none.
    EXPECT_EQ(*Model.ItemTexts[cr].LinkSources[3], TTextList{"child text"});
    EXPECT_EQ(*Model.ItemTexts[cr].LinkSources[2], TTextList{});
    // The targets' input entries move with the links and mirror the new output bend points.
    EXPECT_EQ(Model[parent].InXY1[2], rec.OutXY1[2]);
    EXPECT_EQ(Model[child].InXY2[2], rec.OutXY2[3]);
    dialog.Swap();
    // A second swap restores the model exactly.
    EXPECT_EQ(Model, before);
    dialog.Swap(); // and "Отмена": the exchange stays
    EXPECT_EQ(Model[cr].OutLinks[2], parent);
}

// The target's entries for two parallel links are copies of the output side, as reading the
// file makes them: both hold the bend points of the link that comes second.
TEST_F(NodeParams, TwoParallelLinksLeaveTheModelItsFileReadsBackAs) {
    const int cr = Node(ItemKind::CR);
    const int q = Node(ItemKind::Q);
    Link(cr, q, {1, 1}, {2, 2});
    Link(cr, q, {3, 3}, {4, 4});
    const TModel before = Model;
    TNodeParams dialog = Open(cr);
    dialog.Swap();
    // Swapping on the output side puts the second link's bends first, at {3,3}. Both of q's input
    // entries now hold {1,1} and {2,2}, the bends of the link that now comes second.
    EXPECT_EQ(Model[cr].OutXY1[2], (TPoint{3, 3}));
    for (const int k : {2, 3}) {
        EXPECT_EQ(Model[q].InXY1[k], (TPoint{1, 1}));
        EXPECT_EQ(Model[q].InXY2[k], (TPoint{2, 2}));
    }
    TModel reloaded;
    // Writing the swapped model out and parsing it back gives an equal model.
    ASSERT_TRUE(ParseKGF(KGFText(Model), reloaded));
    EXPECT_EQ(Model, reloaded);
    dialog.Swap();
    EXPECT_EQ(Model, before);
}

TEST_F(NodeParams, SwapNeedsTwoLinks) {
    const int cr = Node(ItemKind::CR);
    const int q = Node(ItemKind::Q);
    const TModel alone = Model;
    TNodeParams dialog = Open(cr);
    EXPECT_EQ(dialog.Children, "");
    EXPECT_EQ(dialog.Parent, "");
    // With no links, Children and Parent stay empty and Swap is a no-op.
    dialog.Swap();
    EXPECT_EQ(Model, alone);
    Link(cr, q);
    const TModel one = Model;
    // Activate rereads the model, so the new link shows as children at position 2. One link is
    // still too few to swap.
    dialog.Activate();
    EXPECT_EQ(dialog.Children, "2");
    dialog.Swap();
    EXPECT_EQ(Model, one);
}

} // namespace
} // namespace korvald
