/*
 * Tests the store: how node numbers are handed out from the start number, TopNumber and refilled
 * gaps up to 1000, how opening kinds take levels, and how renumbering and erasing keep every
 * peer's link lists consistent. It also checks NewModel's defaults. The helpers Make, Link and
 * Erase each open their own TEdit on the model. TopNumber is one past the highest used number and
 * ItemUsed marks taken slots. Slot 1001 and CopyBufferSlot must never be given out.
 */
#include "base/cp1251.h"
#include "model/links.h"
#include "model/session.h"
#include "model/store.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

// Places a node of the given kind at (0,0) on the given level, passing the start number through,
// and returns its number.
int Make(TModel& model, ItemKind kind = ItemKind::Q, int level = 1, int startNumber = 0) {
    return test::PlaceNode(model, {kind, 0, 0, level, 0, {}}, startNumber);
}

void Link(TModel& model, int s, int t) {
    TEdit edit(model);
    ASSERT_EQ(AddLink(edit, s, t, {}, {}), "");
}

void Erase(TModel& model, int node) {
    TEdit edit(model);
    EraseItem(edit, node);
}

// Start 0 gives first node 1 and start 100 gives 101. TopNumber is then one past it, and the node
// gets the default name "Object N" and "none" in Params[6].
TEST(Numbering, FirstNodeFollowsStartNumber) {
    for (const auto& [start, first] : {std::pair{0, 1}, std::pair{100, 101}}) {
        TModel model = NewModel(start);
        EXPECT_EQ(Make(model, ItemKind::Q, 1, start), first);
        EXPECT_EQ(model.TopNumber, first + 1);
        EXPECT_EQ(model[first].Name, "Object " + std::to_string(first));
        EXPECT_EQ(model[first].Params[6], "none");
        EXPECT_EQ(model.ItemUsed[first], FlagOn);
        EXPECT_EQ(CountItems(model), 1);
    }
}

// TopNumber is set back to 1 as for a loaded model, so twenty nodes take 1..20. A start of 100
// then jumps to 101 and TopNumber to 102.
TEST(Numbering, LoadedModelBelowStartNumber) {
    TModel model = NewModel(100);
    model.TopNumber = 1;
    for (int i = 1; i <= 20; ++i)
        Make(model);
    EXPECT_EQ(model.TopNumber, 21);
    EXPECT_EQ(Make(model, ItemKind::Q, 1, 100), 101);
    EXPECT_EQ(model.TopNumber, 102);
    EXPECT_EQ(CountItems(model), 21);
}

// Erasing 2 keeps TopNumber at 4 because 3 is still used; erasing 3 lowers it to 3. The next nodes
// refill 2 first, then 3.
TEST(Numbering, GapsBelowTopNumberAreRefilled) {
    TModel model = NewModel(0);
    Make(model);
    Make(model);
    Make(model);
    Erase(model, 2);
    EXPECT_EQ(model.TopNumber, 4);
    EXPECT_EQ(CountItems(model), 2);
    Erase(model, 3);
    EXPECT_EQ(model.TopNumber, 3);
    EXPECT_EQ(Make(model), 2);
    EXPECT_EQ(model.TopNumber, 3);
    EXPECT_EQ(Make(model), 3);
    EXPECT_EQ(model.TopNumber, 4);
}

// After 1..998 the next node is 1000, skipping 999. With 999 nodes made, a further request returns
// number 0 and NodeLimitMessage, and the slots past the table stay empty.
TEST(Numbering, NeverHandsOutNoNodeAndStopsAtTheLimit) {
    TModel model = NewModel(0);
    for (int i = 1; i <= 998; ++i)
        ASSERT_EQ(Make(model), i);
    EXPECT_EQ(Make(model), 1000);
    EXPECT_EQ(model.TopNumber, 1001);
    EXPECT_EQ(model.ItemUsed[NoNode], 0);
    EXPECT_EQ(CountItems(model), 999);
    TEdit edit(model);
    const TMadeNode refused = MakeNode(edit, 0, {});
    EXPECT_EQ(refused.Number, 0);
    EXPECT_EQ(refused.Error, NodeLimitMessage());
    EXPECT_EQ(model[1001].Number, 0);
    EXPECT_EQ(model[CopyBufferSlot].Number, 0);
}

// Starts of 998 and 999 both give 1000. Starts of 1000 and 1200 are refused rather than writing
// past the table.
TEST(Numbering, LargeStartNumberNeverLeavesTheTable) {
    for (const int start : {998, 999, 1000, 1200}) {
        TModel model = NewModel(0);
        for (int i = 1; i <= 3; ++i)
            Make(model); // a small model loaded from a file
        TEdit edit(model);
        const TMadeNode made = MakeNode(edit, start, {});
        if (start < 1000) {
            EXPECT_EQ(made.Number, 1000);
        } else {
            EXPECT_EQ(made.Error, NodeLimitMessage()) << start;
        }
        EXPECT_EQ(model[1001].Number, 0);
        EXPECT_EQ(model[CopyBufferSlot].Number, 0);
    }
}

// With node 1 used, the free numbers run from 2 to 1000.
TEST(Numbering, FreeNumbersSkipNoNode) {
    TModel model = NewModel(0);
    Make(model);
    const std::vector<int> free = FreeNumbers(model);
    EXPECT_EQ(free.front(), 2);
    EXPECT_EQ(free.back(), 1000);
    EXPECT_EQ(std::count(free.begin(), free.end(), NoNode), 0);
}

// A fresh model's FreeLevel is 10, so the PAY node opens level 10 and FreeLevel moves to 11. Its
// input and output stay NoNode until set. A Q opens nothing and gets 0 in both fields. New nodes
// get both texts present.
TEST(MakeNode, OpeningKindsTakeTheNextLevel) {
    TModel model = NewModel(0);
    const int pay = Make(model, ItemKind::PAY);
    EXPECT_EQ(model[pay].SubLevel, 10);
    EXPECT_EQ(model[pay].SubInput, NoNode);
    EXPECT_EQ(model[pay].SubOutput, NoNode);
    EXPECT_EQ(model.FreeLevel, 11);
    const int q = Make(model, ItemKind::Q);
    EXPECT_EQ(model[q].SubLevel, 0);
    EXPECT_EQ(model[q].SubInput, 0);
    EXPECT_EQ(FindLevelOwner(model, 10), pay);
    EXPECT_EQ(FindLevelOwner(model, 3), NoNode);
    EXPECT_TRUE(model.ItemTexts[q].GlobalSource.has_value());
    EXPECT_TRUE(model.ItemTexts[q].ClCode.has_value());
}

// The model file holds a level number in four characters: the last container opens level 9998
// and leaves FreeLevel at 9999; one more is refused and changes nothing.
TEST(MakeNode, NoContainerPastTheLastLevelNumber) {
    TModel model = NewModel(0);
    model.FreeLevel = 9998;
    const int last = Make(model, ItemKind::P);
    EXPECT_EQ(model[last].SubLevel, 9998);
    EXPECT_EQ(model.FreeLevel, 9999);
    const TModel before = model;
    TEdit edit(model);
    // An RNT would open a new level, and a P asking for level 10000 passes the limit; both are
    // refused.
    EXPECT_EQ(MakeNode(edit, 0, {ItemKind::RNT, 0, 0, 1, 0, {}}).Error, LevelLimitMessage());
    EXPECT_EQ(MakeNode(edit, 0, {ItemKind::P, 0, 0, 1, 10000, {}}).Error, LevelLimitMessage());
    // The refusals leave the model exactly as it was.
    EXPECT_EQ(model, before);
    EXPECT_EQ(
        Cp1251ToUtf8(LevelLimitMessage()),
        "Превышено максимальное число уровней для данной версии: номер уровня не больше 9999");
    // A container of a level below the limit, and a node of any other kind, are made.
    EXPECT_EQ(MakeNode(edit, 0, {ItemKind::P, 0, 0, 1, 12, {}}).Error, "");
    EXPECT_EQ(MakeNode(edit, 0, {ItemKind::Q, 0, 0, 1, 0, {}}).Error, "");
}

// Links 3 to 5, 4 to 5 and 5 to 6 exist before node 5 becomes 20. Each peer's entry now names 20
// with its count unchanged, node 20 keeps its lists in order and its text, and slot 5 returns to
// its free record.
TEST(Renumber, PeersFollowTheNode) {
    TModel model = NewModel(0);
    for (int i = 1; i <= 6; ++i)
        Make(model);
    Link(model, 3, 5);
    Link(model, 4, 5);
    Link(model, 5, 6);
    model.ItemTexts[5].GlobalSource = TTextList{"x = 1;"};
    TEdit edit(model);
    RenumberItem(edit, 5, 20);
    EXPECT_EQ(model[3].OutLinks[2], 20);
    EXPECT_EQ(model[4].OutLinks[2], 20);
    EXPECT_EQ(model[6].InLinks[2], 20);
    EXPECT_EQ(model[3].OutLinks[1], 3);
    EXPECT_EQ(model[6].InLinks[1], 3);
    EXPECT_EQ(model[20].InLinks[2], 3);
    EXPECT_EQ(model[20].InLinks[3], 4);
    EXPECT_EQ(model[20].OutLinks[2], 6);
    EXPECT_EQ(model[5], FreeRecord(5));
    EXPECT_EQ(model.ItemUsed[5], 0);
    EXPECT_EQ(model.ItemUsed[20], FlagOn);
    EXPECT_EQ(model[20].Number, 20);
    EXPECT_GE(model.TopNumber, 21);
    EXPECT_EQ(*model.ItemTexts[20].GlobalSource, TTextList{"x = 1;"});
    EXPECT_EQ(model.ItemTexts[5], TItemTexts{});
}

// After erasing 2, nodes 1 and 3 remain with TopNumber 4; moving 3 down to 2 lowers TopNumber to
// 3.
TEST(Renumber, TopNodeMovingDownLowersTopNumber) {
    TModel model = NewModel(0);
    Make(model);
    Make(model);
    Make(model);
    Erase(model, 2);
    TEdit edit(model);
    RenumberItem(edit, 3, 2);
    EXPECT_EQ(model.TopNumber, 3);
}

TEST(Renumber, SelfLinkLevelMarksAndSessionFollow) {
    TModel model = NewModel(0);
    const int owner = Make(model, ItemKind::P);
    const int inner = Make(model, ItemKind::Q, 10);
    Link(model, inner, inner);
    // The level's input and output marks: one-sided entries naming the owner.
    model[owner].SubInput = inner;
    model[owner].SubOutput = inner;
    // These writes go past AddLink, so only inner's lists name owner. The post-increment writes at
    // the next free position and advances it.
    model[inner].InLinks[model[inner].InLinks[1]++] = owner;
    model[inner].OutLinks[model[inner].OutLinks[1]++] = owner;
    TSession session;
    session.CurParent = owner;
    session.CurSubInput = inner;
    session.SelNode = inner;

    TEdit edit(model);
    // Both self-link entries and owner's input and output marks follow to 50, and FollowRenumber
    // moves the session's fields.
    RenumberItem(edit, inner, 50);
    FollowRenumber(session, inner, 50);
    EXPECT_EQ(model[50].InLinks[2], 50);
    EXPECT_EQ(model[50].OutLinks[2], 50);
    EXPECT_EQ(model[owner].SubInput, 50);
    EXPECT_EQ(model[owner].SubOutput, 50);
    EXPECT_EQ(session.CurSubInput, 50);
    EXPECT_EQ(session.SelNode, 50);

    // Renumbering the owner rewrites inner's one-sided entries at position 3, the session's parent
    // and the level's owner.
    RenumberItem(edit, owner, 60);
    FollowRenumber(session, owner, 60);
    EXPECT_EQ(model[50].InLinks[3], 60);
    EXPECT_EQ(model[50].OutLinks[3], 60);
    EXPECT_EQ(session.CurParent, 60);
    EXPECT_EQ(FindLevelOwner(model, 10), 60);
}

// Node 1 links out to 2, 3 and 4, in from 5 and 6, and to itself. Erasing it empties every peer's
// lists and frees slot 1, while TopNumber stays 7 because 6 is still used.
TEST(Erase, EveryPeerLosesItsEntriesAndTheSlotIsFree) {
    TModel model = NewModel(0);
    for (int i = 1; i <= 6; ++i)
        Make(model);
    for (const int target : {2, 3, 4})
        Link(model, 1, target);
    Link(model, 5, 1);
    Link(model, 6, 1);
    Link(model, 1, 1);
    Erase(model, 1);
    for (int n = 2; n <= 6; ++n) {
        EXPECT_EQ(model[n].InLinks[1], FirstLinkPos) << n;
        EXPECT_EQ(model[n].OutLinks[1], FirstLinkPos) << n;
    }
    EXPECT_EQ(model[1], FreeRecord(1));
    EXPECT_EQ(model.ItemUsed[1], 0);
    EXPECT_EQ(model.ItemTexts[1], TItemTexts{});
    EXPECT_EQ(model.TopNumber, 7);
}

TEST(Erase, ALevelInputOrOutputStopsBeingOne) {
    TModel model = NewModel(0);
    const int owner = Make(model, ItemKind::RNT);
    const int other = Make(model, ItemKind::RNT);
    TEdit edit(model);
    // The second container is set to the owner's level, so inner becomes the input and output of
    // both.
    edit.Set(model[other].SubLevel, model[owner].SubLevel);
    const int inner = Make(model, ItemKind::Q, model[owner].SubLevel);
    for (const int o : {owner, other}) {
        edit.Set(model[o].SubInput, inner);
        edit.Set(model[o].SubOutput, inner);
    }
    model[inner].InLinks[model[inner].InLinks[1]++] = owner;
    model[inner].OutLinks[model[inner].OutLinks[1]++] = owner;
    // Erasing inner clears both containers' marks and leaves the owner's out-list empty.
    Erase(model, inner);
    for (const int o : {owner, other}) {
        EXPECT_EQ(model[o].SubInput, NoNode);
        EXPECT_EQ(model[o].SubOutput, NoNode);
    }
    EXPECT_EQ(model[owner].OutLinks[1], FirstLinkPos);
}

// NewModel(5) sets TopNumber to 6 and FreeLevel to 10. Unused slots are named "Empty" plus their
// number, and the copy-buffer slot's name reads "Empty1002". A default-built TModel has its own
// name and TopNumber 1.
TEST(NewModel, RestoresEveryDefault) {
    const TModel model = NewModel(5);
    EXPECT_EQ(model.ModBegOptions, DefaultModBegOptions());
    EXPECT_EQ(model.ModEndOptions, DefaultModEndOptions());
    EXPECT_EQ(model.ModBegOptions[4], "(long)time(NULL)");
    EXPECT_EQ(model.ModBegOptions[9], "2");
    EXPECT_EQ(model.ModEndOptions[1], "korvald.rep");
    EXPECT_EQ(model.TopNumber, 6);
    EXPECT_EQ(model.FreeLevel, 10);
    EXPECT_EQ(model.VarCount, 0);
    EXPECT_TRUE(model.ModelForward.empty());
    EXPECT_EQ(model.ModelName, "nonamed");
    EXPECT_EQ(CountItems(model), 0);
    EXPECT_EQ(model[7].Name, "Empty7");
    EXPECT_EQ(model[CopyBufferSlot].Name, "Empty1002");
    EXPECT_EQ(TModel().ModelName, "Test model");
    EXPECT_EQ(TModel().TopNumber, 1);
}

} // namespace
} // namespace korvald
