#include "model/links.h"
#include "model/store.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::NewStore;

int Make(TModelStore& store, ItemKind kind = ItemKind::Q, int level = 1) {
    return test::PlaceNode(store, {kind, 0, 0, level, 0, {}});
}

void Link(TModelStore& store, int s, int t) {
    ASSERT_EQ(AddLink(store, s, t, {}, {}), "");
}

TEST(Numbering, FirstNodeFollowsStartNumber) {
    for (const auto& [start, first] : {std::pair{0, 1}, std::pair{100, 101}}) {
        TModelStore store = NewStore(start);
        EXPECT_EQ(Make(store), first);
        EXPECT_EQ(store.TopNumber, first + 1);
        EXPECT_EQ(store[first].Name, "Object " + std::to_string(first));
        EXPECT_EQ(store[first].Params[6], "none");
        EXPECT_EQ(store.ItemUsed[first], FlagOn);
        EXPECT_EQ(CountItems(store), 1);
    }
}

TEST(Numbering, LoadedModelBelowStartNumber) {
    TModelStore store = NewStore(100);
    store.TopNumber = 1;
    for (int i = 1; i <= 20; ++i) {
        store[i].Number = i;
        store.ItemUsed[i] = FlagOn;
    }
    store.TopNumber = 21;
    EXPECT_EQ(Make(store), 101);
    EXPECT_EQ(store.TopNumber, 102);
    EXPECT_EQ(CountItems(store), 21);
}

TEST(Numbering, GapsBelowTopNumberAreRefilled) {
    TModelStore store = NewStore();
    Make(store);
    Make(store);
    Make(store);
    // Erasing the nodes frees their slots the way node removal does.
    const auto erase = [&](int n) {
        store[n].Number = 0;
        store.ItemUsed[n] = 0;
        if (n == store.TopNumber - 1)
            --store.TopNumber;
    };
    erase(2);
    EXPECT_EQ(store.TopNumber, 4);
    EXPECT_EQ(CountItems(store), 2);
    erase(3);
    EXPECT_EQ(store.TopNumber, 3);
    EXPECT_EQ(Make(store), 2);
    EXPECT_EQ(store.TopNumber, 3);
    EXPECT_EQ(Make(store), 3);
    EXPECT_EQ(store.TopNumber, 4);
}

TEST(Numbering, NeverHandsOutNoNodeAndStopsAtTheLimit) {
    TModelStore store = NewStore();
    for (int i = 1; i <= 998; ++i)
        ASSERT_EQ(Make(store), i);
    EXPECT_EQ(Make(store), 1000);
    EXPECT_EQ(store.TopNumber, 1001);
    EXPECT_EQ(store.ItemUsed[NoNode], 0);
    EXPECT_EQ(CountItems(store), 999);
    const TMadeNode refused = MakeNode(store, {});
    EXPECT_EQ(refused.Number, 0);
    EXPECT_EQ(refused.Error, NodeLimitMessage());
    EXPECT_EQ(store[1001].Number, 0);
    EXPECT_EQ(store[CopyBufferSlot].Number, 0);
}

TEST(Numbering, LargeStartNumberNeverLeavesTheTable) {
    for (const int start : {998, 999, 1000, 1200}) {
        TModelStore store = NewStore(start);
        store.TopNumber = 4; // a small model loaded from a file
        for (int i = 1; i <= 3; ++i) {
            store[i].Number = i;
            store.ItemUsed[i] = FlagOn;
        }
        const TMadeNode made = MakeNode(store, {});
        if (start < 1000) {
            EXPECT_EQ(made.Number, 1000);
        } else {
            EXPECT_EQ(made.Error, NodeLimitMessage()) << start;
        }
        EXPECT_EQ(store[1001].Number, 0);
        EXPECT_EQ(store[CopyBufferSlot].Number, 0);
    }
}

TEST(Numbering, FreeNumbersSkipNoNode) {
    TModelStore store = NewStore();
    Make(store);
    const std::vector<int> free = FreeNumbers(store);
    EXPECT_EQ(free.front(), 2);
    EXPECT_EQ(free.back(), 1000);
    EXPECT_EQ(std::count(free.begin(), free.end(), NoNode), 0);
}

TEST(MakeNode, OpeningKindsTakeTheNextLevel) {
    TModelStore store = NewStore();
    const int pay = Make(store, ItemKind::PAY);
    EXPECT_EQ(store[pay].SubLevel, 10);
    EXPECT_EQ(store[pay].SubInput, NoNode);
    EXPECT_EQ(store[pay].SubOutput, NoNode);
    EXPECT_EQ(store.FreeLevel, 11);
    const int q = Make(store, ItemKind::Q);
    EXPECT_EQ(store[q].SubLevel, 0);
    EXPECT_EQ(store[q].SubInput, 0);
    EXPECT_EQ(FindLevelOwner(store, 10), pay);
    EXPECT_EQ(FindLevelOwner(store, 3), NoNode);
    EXPECT_TRUE(store.ItemTexts[q].GlobalSource.has_value());
    EXPECT_TRUE(store.ItemTexts[q].ClCode.has_value());
}

TEST(Renumber, PeersFollowTheNode) {
    TModelStore store = NewStore();
    for (int i = 1; i <= 6; ++i)
        Make(store);
    Link(store, 3, 5);
    Link(store, 4, 5);
    Link(store, 5, 6);
    store.ItemTexts[5].GlobalSource = TTextList{"x = 1;"};
    RenumberItem(store, 5, 20);
    EXPECT_EQ(store[3].OutLinks[2], 20);
    EXPECT_EQ(store[4].OutLinks[2], 20);
    EXPECT_EQ(store[6].InLinks[2], 20);
    EXPECT_EQ(store[3].OutLinks[1], 3);
    EXPECT_EQ(store[6].InLinks[1], 3);
    EXPECT_EQ(store[20].InLinks[2], 3);
    EXPECT_EQ(store[20].InLinks[3], 4);
    EXPECT_EQ(store[20].OutLinks[2], 6);
    EXPECT_EQ(store[5].Number, 0);
    EXPECT_EQ(store.ItemUsed[5], 0);
    EXPECT_EQ(store.ItemUsed[20], FlagOn);
    EXPECT_EQ(store[20].Number, 20);
    EXPECT_GE(store.TopNumber, 21);
    EXPECT_EQ(*store.ItemTexts[20].GlobalSource, TTextList{"x = 1;"});
    EXPECT_FALSE(store.ItemTexts[5].GlobalSource.has_value());
}

TEST(Renumber, TopNodeMovingDownLowersTopNumber) {
    TModelStore store = NewStore();
    Make(store);
    Make(store);
    Make(store);
    store[2].Number = 0;
    store.ItemUsed[2] = 0;
    RenumberItem(store, 3, 2);
    EXPECT_EQ(store.TopNumber, 3);
}

TEST(Renumber, SelfLinkAndLevelMarksFollow) {
    TModelStore store = NewStore();
    const int owner = Make(store, ItemKind::P);
    const int inner = Make(store, ItemKind::Q, 10);
    Link(store, inner, inner);
    // The level's input and output marks: one-sided entries naming the owner.
    store[owner].SubInput = inner;
    store[owner].SubOutput = inner;
    store[inner].InLinks[store[inner].InLinks[1]++] = owner;
    store[inner].OutLinks[store[inner].OutLinks[1]++] = owner;
    store.CurParent = owner;
    store.CurSubInput = inner;
    store.SelNode = inner;

    RenumberItem(store, inner, 50);
    EXPECT_EQ(store[50].InLinks[2], 50);
    EXPECT_EQ(store[50].OutLinks[2], 50);
    EXPECT_EQ(store[owner].SubInput, 50);
    EXPECT_EQ(store[owner].SubOutput, 50);
    EXPECT_EQ(store.CurSubInput, 50);
    EXPECT_EQ(store.SelNode, 50);

    RenumberItem(store, owner, 60);
    EXPECT_EQ(store[50].InLinks[3], 60);
    EXPECT_EQ(store[50].OutLinks[3], 60);
    EXPECT_EQ(store.CurParent, 60);
    EXPECT_EQ(FindLevelOwner(store, 10), 60);
}

TEST(Reset, RestoresEveryDefault) {
    TModelStore store = NewStore(5);
    Make(store, ItemKind::PAY);
    store.ModBegOptions[5] = "geo";
    store.ModBegOptions[9] = "4";
    store.ModEndOptions[1] = "out.rep";
    store.ModEndOptions[4] = "none";
    store.VarCount = 3;
    store.ModelForward = {"int a;"};
    store.Scale = 40;
    store.CurLevel = 10;
    ResetModel(store);
    EXPECT_EQ(store.ModBegOptions, DefaultModBegOptions());
    EXPECT_EQ(store.ModEndOptions, DefaultModEndOptions());
    EXPECT_EQ(store.ModBegOptions[4], "(long)time(NULL)");
    EXPECT_EQ(store.ModBegOptions[9], "2");
    EXPECT_EQ(store.ModEndOptions[1], "korvald.rep");
    EXPECT_EQ(store.TopNumber, 6);
    EXPECT_EQ(store.FreeLevel, 10);
    EXPECT_EQ(store.VarCount, 0);
    EXPECT_TRUE(store.ModelForward.empty());
    EXPECT_EQ(store.Scale, 20);
    EXPECT_EQ(store.CurLevel, 1);
    EXPECT_EQ(store.CurParent, NoNode);
    EXPECT_EQ(store.ModelName, "nonamed");
    EXPECT_EQ(CountItems(store), 0);
    EXPECT_EQ(store.ItemUsed[6], 0);
}

TEST(SetUp, FreshTablesAndStartValues) {
    test::TTempDir dir;
    TModelStore store;
    SetUpStore(store, dir.Path().string());
    EXPECT_EQ(store[7].Name, "Empty7");
    EXPECT_EQ(store[CopyBufferSlot].Name, "Empty1002");
    EXPECT_EQ(store.ModelName, "Test model");
    EXPECT_EQ(store.TopNumber, 1);
    EXPECT_EQ(store.ResParent, NoNode);
    EXPECT_EQ(store.Modified, FlagOff);
    EXPECT_EQ(store.StartDir, dir.Path().string());
}

} // namespace
} // namespace korvald
