/*
 * Tests hit-testing of nodes on one level, stepping down into a node's sublevel, and finding a
 * level's owner, upper level and caption. Each test works on a fresh model built with NewModel and
 * Make.
 */
#include "editor/level_nav.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::W;

// Places a node centred at x,y on the given level, plane 1 by default, and returns its slot
// number.
int Make(TModel& model, ItemKind kind, int x, int y, int level = 1, int subLevel = 0) {
    return test::PlaceNode(model, {kind, x, y, level, subLevel, {}});
}

TEST(IsAnything, HitsInsideTheOpenSquareOnly) {
    TModel model = NewModel(0);
    const int n = Make(model, ItemKind::Q, 100, 60);
    // With the centre at 100,60, a point hits only while both offsets are under 20: 119 and 81
    // hit, while 120, 40 and 80 miss.
    for (const auto& [x, y, hit] : {std::tuple{100, 60, true},
                                    {119, 41, true},
                                    {81, 79, true},
                                    {120, 60, false},
                                    {100, 40, false},
                                    {80, 80, false}})
        EXPECT_EQ(IsAnything(model, 1, x, y), hit ? n : NoNode) << x << "," << y;
}

TEST(IsAnything, LowestSlotWinsAndFiltersApply) {
    TModel model = NewModel(0);
    const int low = Make(model, ItemKind::Q, 100, 100);
    const int high = Make(model, ItemKind::S, 110, 110);
    Make(model, ItemKind::S, 105, 105, 2);
    // 105,105 is 5 away from both plane-1 centres, so the lower slot wins; the level-2 node at the
    // same spot is filtered out by its level.
    EXPECT_EQ(IsAnything(model, 1, 105, 105), low);
    // With low given as the last argument, the search returns high instead.
    EXPECT_EQ(IsAnything(model, 1, 105, 105, HitTolerance, 1, low), high);
    EXPECT_EQ(IsAnything(model, 1, 105, 105, HitTolerance, high), high);
    EXPECT_EQ(IsAnything(model, 3, 105, 105), NoNode);

    // A freed slot is no longer hit; slots at TopNumber are never looked at.
    model[low] = FreeRecord(low);
    EXPECT_EQ(IsAnything(model, 1, 85, 85), NoNode);
    model.TopNumber = high;
    EXPECT_EQ(IsAnything(model, 1, 110, 110), NoNode);
}

TEST(IsAnything, FarCoordinatesDoNotOverflow) {
    TModel model = NewModel(0);
    Make(model, ItemKind::Q, std::numeric_limits<std::int32_t>::min(), 0);
    // The two x values differ by more than a 32-bit int can hold, so the distance must not wrap
    // round into a false hit.
    EXPECT_EQ(IsAnything(model, 1, std::numeric_limits<std::int32_t>::max(), 0), NoNode);
}

TEST(DownLevel, CopiesTheOwnersLevelState) {
    TModel model = NewModel(0);
    const int rnt = Make(model, ItemKind::RNT, 100, 100, 1, 12);
    model[rnt].SubInput = 7;
    model[rnt].SubOutput = NoNode;
    TSession session;
    // The session takes the owner's sublevel, its number, its SubInput and its SubOutput, NoNode
    // included.
    ASSERT_TRUE(DownLevel(model, session, rnt));
    EXPECT_EQ(session.CurLevel, 12);
    EXPECT_EQ(session.CurParent, rnt);
    EXPECT_EQ(session.CurSubInput, 7);
    EXPECT_EQ(session.CurSubOutput, NoNode);

    const int p = Make(model, ItemKind::P, 200, 100);
    // Although it was placed with sublevel 0, the P node still leads down to level 10.
    ASSERT_TRUE(DownLevel(model, session, p));
    EXPECT_EQ(session.CurLevel, 10);
    EXPECT_EQ(session.CurParent, p);
}

TEST(DownLevel, RefusesWhatOpensNoSublevel) {
    TModel model = NewModel(0);
    const int q = Make(model, ItemKind::Q, 100, 100);
    const int pay = Make(model, ItemKind::PAY, 200, 100, 1, 12);
    model[pay].SubLevel = 5;
    // Whatever the cause, a refusal must leave the session exactly at its defaults.
    for (const int node : {q, pay, 0, NoNode, 5000}) {
        TSession session;
        EXPECT_FALSE(DownLevel(model, session, node)) << node;
        EXPECT_EQ(session, TSession{});
    }
}

TEST(LevelState, CurrentLevelAndCaptionsFollowTheOwner) {
    TModel model = NewModel(0);
    const int p = Make(model, ItemKind::P, 100, 100, 3);
    model[p].Name = W("Склад");
    model[p].SubInput = 4;
    model[p].SubOutput = 5;
    const int level = model[p].SubLevel;

    TSession session;
    // The owner is found from the level number alone, as the node whose sublevel it is.
    SetCurrentLevel(model, session, level);
    EXPECT_EQ(session.CurParent, p);
    EXPECT_EQ(session.CurSubInput, 4);
    EXPECT_EQ(session.CurSubOutput, 5);
    EXPECT_EQ(UpperLevel(model, level), 3);
    EXPECT_EQ(LevelCaption(model, level, p), W("Плоскость 10. Склад"));

    // Level 5 has no owner, so the session fields and the upper level are NoNode, and the caption
    // has no name part.
    SetCurrentLevel(model, session, 5);
    EXPECT_EQ(session.CurParent, NoNode);
    EXPECT_EQ(session.CurSubInput, NoNode);
    EXPECT_EQ(session.CurSubOutput, NoNode);
    EXPECT_EQ(UpperLevel(model, 5), NoNode);
    EXPECT_EQ(LevelCaption(model, 5, NoNode), W("Плоскость 5"));
}

} // namespace
} // namespace korvald
