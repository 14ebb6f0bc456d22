#include "editor/level_nav.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::NewStore;
using test::W;

int Make(TModelStore& store, ItemKind kind, int x, int y, int level = 1, int subLevel = 0) {
    return test::PlaceNode(store, {kind, x, y, level, subLevel, {}});
}

TEST(IsAnything, HitsInsideTheOpenSquareOnly) {
    TModelStore store = NewStore();
    const int n = Make(store, ItemKind::Q, 100, 60);
    for (const auto& [x, y, hit] : {std::tuple{100, 60, true},
                                    {119, 41, true},
                                    {81, 79, true},
                                    {120, 60, false},
                                    {100, 40, false},
                                    {80, 80, false}})
        EXPECT_EQ(IsAnything(store, 1, x, y), hit ? n : NoNode) << x << "," << y;
}

TEST(IsAnything, LowestSlotWinsAndFiltersApply) {
    TModelStore store = NewStore();
    const int low = Make(store, ItemKind::Q, 100, 100);
    const int high = Make(store, ItemKind::S, 110, 110);
    Make(store, ItemKind::S, 105, 105, 2);
    EXPECT_EQ(IsAnything(store, 1, 105, 105), low);
    EXPECT_EQ(IsAnything(store, 1, 105, 105, HitTolerance, 1, low), high);
    EXPECT_EQ(IsAnything(store, 1, 105, 105, HitTolerance, high), high);
    EXPECT_EQ(IsAnything(store, 3, 105, 105), NoNode);

    // A freed slot keeps its position but is no longer hit; slots at TopNumber are never looked at.
    store[low].Number = 0;
    EXPECT_EQ(IsAnything(store, 1, 85, 85), NoNode);
    store.TopNumber = high;
    EXPECT_EQ(IsAnything(store, 1, 110, 110), NoNode);
}

TEST(IsAnything, FarCoordinatesDoNotOverflow) {
    TModelStore store = NewStore();
    Make(store, ItemKind::Q, std::numeric_limits<std::int32_t>::min(), 0);
    EXPECT_EQ(IsAnything(store, 1, std::numeric_limits<std::int32_t>::max(), 0), NoNode);
}

TEST(DownLevel, CopiesTheOwnersLevelState) {
    TModelStore store = NewStore();
    const int rnt = Make(store, ItemKind::RNT, 100, 100, 1, 12);
    store[rnt].SubInput = 7;
    store[rnt].SubOutput = NoNode;
    ASSERT_TRUE(DownLevel(store, rnt));
    EXPECT_EQ(store.CurLevel, 12);
    EXPECT_EQ(store.CurParent, rnt);
    EXPECT_EQ(store.CurSubInput, 7);
    EXPECT_EQ(store.CurSubOutput, NoNode);
    EXPECT_EQ(store.ResParent, rnt);

    // Going down into a P node leaves the presets' parent alone.
    const int p = Make(store, ItemKind::P, 200, 100);
    ASSERT_TRUE(DownLevel(store, p));
    EXPECT_EQ(store.CurLevel, 10);
    EXPECT_EQ(store.ResParent, rnt);
}

TEST(DownLevel, RefusesWhatOpensNoSublevel) {
    TModelStore store = NewStore();
    const int q = Make(store, ItemKind::Q, 100, 100);
    const int pay = Make(store, ItemKind::PAY, 200, 100, 1, 12);
    store[pay].SubLevel = 5;
    for (const int node : {q, pay, 0, NoNode, 5000}) {
        EXPECT_FALSE(DownLevel(store, node)) << node;
        EXPECT_EQ(store.CurLevel, 1);
        EXPECT_EQ(store.CurParent, NoNode);
        EXPECT_EQ(store.ResParent, NoNode);
    }
}

TEST(LevelState, CurrentLevelAndCaptionsFollowTheOwner) {
    TModelStore store = NewStore();
    const int p = Make(store, ItemKind::P, 100, 100, 3);
    store[p].Name = W("Склад");
    store[p].SubInput = 4;
    store[p].SubOutput = 5;
    const int level = store[p].SubLevel;

    SetCurrentLevel(store, level);
    EXPECT_EQ(store.CurParent, p);
    EXPECT_EQ(store.CurSubInput, 4);
    EXPECT_EQ(store.CurSubOutput, 5);
    EXPECT_EQ(UpperLevel(store, level), 3);
    EXPECT_EQ(LevelCaption(store, level, p), W("Плоскость 10. Склад"));

    SetCurrentLevel(store, 5);
    EXPECT_EQ(store.CurParent, NoNode);
    EXPECT_EQ(store.CurSubInput, NoNode);
    EXPECT_EQ(store.CurSubOutput, NoNode);
    EXPECT_EQ(UpperLevel(store, 5), NoNode);
    EXPECT_EQ(LevelCaption(store, 5, NoNode), W("Плоскость 5"));
}

} // namespace
} // namespace korvald
