/*
 * Checks the document's undoable history, its modified flag, the edit's knowledge of which model
 * fields it may write, and the change notices sent to subscribers. A test opens a step with Begin
 * and makes changes through the action's TEdit. The step closes when the action leaves scope or on
 * End, and Undo and Redo then walk the kept steps. Closed steps, session and settings changes and
 * saves are announced to subscribers as a TChange. Most tests start from Rich, whose nodes get the
 * numbers 1 to 6 in the order it makes them.
 */
#include "model/document.h"

#include "model/links.h"
#include "model/variables.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace korvald {
namespace {

using test::W;

// Two planes and a sublevel with its input and output marks, links both ways, a self link,
// texts and variables, and room for more nodes.
TModel Rich() {
    TModel model = NewModel(0);
    TEdit edit(model);
    // Makes an unnamed node of the given kind, place and level and returns the number it was
    // given.
    const auto make = [&](ItemKind kind, int x, int y, int level) {
        return MakeNode(edit, 0, {kind, x, y, level, 0, {}}).Number;
    };
    const int gen = make(ItemKind::AG, 40, 40, 1);
    const int queue = make(ItemKind::Q, 140, 40, 1);
    const int owner = make(ItemKind::PAY, 240, 40, 1);
    // These two go on the owner's sublevel rather than on a plane.
    const int inner = make(ItemKind::S, 60, 60, model[owner].SubLevel);
    const int out = make(ItemKind::D, 160, 60, model[owner].SubLevel);
    const int far = make(ItemKind::T, 300, 300, 2);
    // Each link's two bend points are built from its two node numbers, in opposite order for its
    // two ends.
    for (const auto& [s, t] : {std::pair{gen, queue},
                               {queue, owner},
                               {owner, queue},
                               {inner, out},
                               {queue, queue},
                               {queue, far}})
        AddLink(edit, s, t, {s, t}, {t, s});
    // The owner's sublevel gets the inner node as its input mark and the out node as its output
    // mark.
    edit.Set(model[owner].SubInput, inner);
    edit.Set(model[owner].SubOutput, out);
    // These writes go straight to the model, not through the edit. They link the marks to the
    // owner, and element 1 of each link array serves as the next free position, advanced after
    // use.
    model[inner].InLinks[model[inner].InLinks[1]++] = owner;
    // The output position is read three times, for the link, its condition and its empty text, and
    // is advanced only after the last of these.
    model[out].OutLinks[model[out].OutLinks[1]] = owner;
    model[out].Conditions[model[out].OutLinks[1]] = "1";
    model.ItemTexts[out].LinkSources[model[out].OutLinks[1]++] = TTextList{};
    edit.Set(model[queue].Conditions[2], W("t->p[1] > 0"));
    edit.Set(model.ItemTexts[queue].GlobalSource, TTextList{"int k;", ""});
    edit.Set(model.ItemTexts[queue].LinkSources[3], TTextList{"k++;"});
    edit.Set(model.VarCount, 2);
    edit.Set(model.VarNames[1], "a");
    edit.Set(model.VarNames[2], "b");
    edit.Set(model.ModelForward, TTextList{"#include <math.h>"});
    // An input side that does not match its output side, as only a copy of the bend points mends.
    model[queue].InXY1[2] = {9, 9};
    return model;
}

struct TEditCase {
    const char* What;
    std::function<void(TEdit&)> Apply;
};

// Each case names nodes by the numbers Rich gives them: 2 is the queue, 3 the level owner and 4
// its sublevel's input. Each case must change the model, because a step that changes nothing is
// not kept.
const TEditCase EditCases[] = {
    {"make a node",
     [](TEdit& e) {
         MakeNode(e, 0, {ItemKind::RNT, 5, 5, 1, 0, W("Аренда")});
     }},
    {"add a link",
     [](TEdit& e) {
         AddLink(e, 6, 1, {1, 2}, {3, 4});
     }},
    {"remove an output link", [](TEdit& e) { RemoveOutLink(e, 2, 2, true); }},
    {"remove an input link", [](TEdit& e) { RemoveInLink(e, 2, 3, true); }},
    {"straighten a level", [](TEdit& e) { StraightenLinks(e, 1); }},
    {"straighten everything", [](TEdit& e) { StraightenLinks(e, AllNodes); }},
    {"move a node with its links",
     [](TEdit& e) {
         // The links follow the node to its new place before the node's own coordinates are
         // written.
         FollowNode(e, 2, 500, 400);
         e.Set(e[2].X, 500);
         e.Set(e[2].Y, 400);
     }},
    {"copy the bend points", [](TEdit& e) { CopyOutBends(e, AllNodes); }},
    {"renumber a node", [](TEdit& e) { RenumberItem(e, 2, 77); }},
    {"renumber a level owner", [](TEdit& e) { RenumberItem(e, 3, 500); }},
    {"erase a node", [](TEdit& e) { EraseItem(e, 2); }},
    {"erase a level input", [](TEdit& e) { EraseItem(e, 4); }},
    {"rename the model", [](TEdit& e) { e.Set(e.Model().ModelName, W("Склад")); }},
    {"change a text", [](TEdit& e) { e.Set(e.Model().ItemTexts[2].ClCode, TTextList{"x"}); }},
};

TEST(History, EveryEditIsUndoneAndRedoneExactly) {
    for (const TEditCase& c : EditCases) {
        SCOPED_TRACE(c.What);
        TDocument document;
        document.Replace(Rich());
        const TModel before = document.Model();
        {
            // The action closes its step when it leaves this block, so the history holds the step
            // from then on.
            auto action = document.Begin(c.What);
            c.Apply(action.Edit());
        }
        const TModel after = document.Model();
        // Guards the case itself: an edit with no effect would leave no step, and the undo checks
        // below would prove nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(document.UndoName(), c.What);
        document.Undo();
        EXPECT_EQ(document.Model(), before);
        EXPECT_EQ(document.RedoName(), c.What);
        document.Redo();
        EXPECT_EQ(document.Model(), after);
    }
}

// A seeded walk of random edits, several of them gestures of many moves, undone to the start and
// redone to the end.
TEST(History, ARandomWalkComesBackBothWays) {
    // A fixed seed makes the walk the same on every run.
    std::mt19937 random(20261213);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    TDocument document;
    document.Replace(Rich());
    const TModel start = document.Model();
    // Picks a node that exists now, or 0 when the model has none; the cases below treat 0 as no
    // node.
    const auto someNode = [&]() {
        std::vector<int> nodes;
        for (int n = 1; n <= LastSlot(document.Model()); ++n)
            if (document.Model().IsNode(n))
                nodes.push_back(n);
        return nodes.empty() ? 0 : nodes[static_cast<std::size_t>(pick(0, int(nodes.size()) - 1))];
    };
    int steps = 0;
    for (int i = 0; i < 400; ++i) {
        auto action = document.Begin("step " + std::to_string(i));
        TEdit& e = action.Edit();
        const int node = someNode();
        const int other = someNode();
        switch (pick(0, 8)) {
        case 0:
            // A random kind among the fifteen, placed anywhere on one of the first three levels.
            MakeNode(e, 0,
                     {static_cast<ItemKind>(pick(0, 14)),
                      pick(0, 900),
                      pick(0, 900),
                      pick(1, 3),
                      0,
                      {}});
            break;
        case 1:
            if (node && other)
                AddLink(e, node, other, {pick(0, 50), 0}, {0, pick(0, 50)});
            break;
        case 2:
            if (node)
                RemoveOutLink(e, node, pick(2, 4), pick(0, 1) == 1);
            break;
        case 3:
            if (node)
                RemoveInLink(e, node, pick(2, 4), true);
            break;
        case 4:
            if (node)
                for (int move = 0; move < pick(1, 30); ++move) {
                    const int x = pick(0, 2000);
                    FollowNode(e, node, x, 100);
                    e.Set(e[node].X, x);
                }
            break;
        case 5:
            if (node)
                EraseItem(e, node);
            break;
        case 6:
            // Renumbers only to a number that the model lists as free.
            if (node && !FreeNumbers(e.Model()).empty())
                RenumberItem(e, node, FreeNumbers(e.Model())[0]);
            break;
        case 7:
            StraightenLinks(e, pick(1, 3));
            break;
        default:
            e.Set(e.Model().VarValues[pick(1, 3)], std::to_string(i));
            break;
        }
        // Closes the step before the history is counted. A step that changed nothing adds no
        // entry.
        action.End();
        steps = static_cast<int>(document.History().Done().size());
    }
    const TModel end = document.Model();
    // More than 150 of the 400 steps must have been kept, or the walk would prove little.
    ASSERT_GT(steps, 150);
    while (document.CanUndo())
        document.Undo();
    EXPECT_EQ(document.Model(), start);
    while (document.CanRedo())
        document.Redo();
    EXPECT_EQ(document.Model(), end);
}

TEST(History, AGestureOfManyMovesIsOneSmallStep) {
    TDocument document;
    document.Replace(Rich());
    const TModel before = document.Model();
    {
        auto action = document.Begin(W("перемещение узла"));
        for (int x = 0; x < 2000; ++x) {
            FollowNode(action.Edit(), 2, x, 50);
            action.Edit().Set(document.Model()[2].X, x);
        }
    }
    // The whole gesture is a single step, and the history stays under 16 KiB, so it cannot grow by
    // an entry for every move.
    EXPECT_EQ(document.History().Done().size(), 1u);
    EXPECT_LT(document.History().Bytes(), std::size_t{16} << 10);
    document.Undo();
    EXPECT_EQ(document.Model(), before);
}

TEST(History, AStepThatChangesNothingIsNotKept) {
    TDocument document;
    document.Replace(Rich());
    {
        auto action = document.Begin("nothing");
        action.Edit().Set(document.Model().ModelName, document.Model().ModelName);
    }
    // The empty step is dropped, so nothing can be undone and the document stays unmodified.
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Modified());
}

TEST(History, NestedActionsMakeOneStep) {
    TDocument document;
    document.Replace(Rich());
    int notices = 0;
    document.Subscribe([&](const TChange&) { ++notices; });
    {
        auto dialog = document.Begin(W("свойства узла"));
        {
            auto inner = document.Begin("inner");
            RemoveOutLink(inner.Edit(), 2, 2, true);
        }
        EXPECT_EQ(notices, 1) << "what a dialog does at once shows at once";
        EXPECT_FALSE(document.CanUndo()) << "nothing is undone while a step is open";
        dialog.Edit().Set(document.Model()[2].Name, "N");
    }
    // The inner action joined the dialog's step, which keeps the outer name.
    EXPECT_EQ(document.History().Done().size(), 1u);
    EXPECT_EQ(document.UndoName(), W("свойства узла"));
}

TEST(History, TheOldestStepsGoFirstOnceTheBoundIsReached) {
    // The second argument bounds the history in bytes; the first is left at its default.
    TDocument document({}, 4096);
    document.Replace(Rich());
    for (int i = 0; i < 200; ++i) {
        auto action = document.Begin("rename");
        // The letter changes on each pass, so every rename differs from the one before it and is
        // kept as a step.
        action.Edit().Set(document.Model().ModelName, std::string(100, 'a' + i % 26));
    }
    // The oldest steps were dropped to stay within 4096 bytes, yet more than one remains.
    EXPECT_LE(document.History().Bytes(), 4096u);
    EXPECT_LT(document.History().Done().size(), 200u);
    EXPECT_GT(document.History().Done().size(), 1u);
    while (document.CanUndo())
        document.Undo();
    EXPECT_TRUE(document.Modified()) << "the saved state is no longer within reach";
}

// Each step gives one more node a long text: small to undo, as large as the text to redo. The
// bound holds after every walk, and what is kept still walks between the right models.
TEST(History, KeepsItsBoundWalkedEitherWay) {
    constexpr std::size_t bound = std::size_t{16} << 10;
    constexpr int nodes = 40;
    const TTextList text{std::string(1000, 'a')};
    TModel model = NewModel(0);
    TEdit edit(model);
    for (int i = 0; i < nodes; ++i)
        MakeNode(edit, 0, {ItemKind::Q, 40 + i, 40, 1, 0, {}});
    TDocument document({}, bound);
    document.Replace(std::move(model));
    // How many nodes, from the first on, hold the text; -1 when the others do not all lack it.
    const auto given = [&]() {
        const auto& texts = document.Model().ItemTexts;
        int count = 0;
        while (count < nodes && texts[count + 1].ClCode == text)
            ++count;
        for (int n = count + 1; n <= nodes; ++n)
            if (texts[n].ClCode != TTextList{})
                return -1;
        return count;
    };
    for (int n = 1; n <= nodes; ++n) {
        auto action = document.Begin("text");
        action.Edit().Set(document.Model().ItemTexts[n].ClCode, text);
    }
    ASSERT_EQ(document.History().Done().size(), std::size_t{nodes}) << "pushed, every step fits";
    int undone = 0;
    // state is how many nodes should still hold the text after each undo.
    for (int state = nodes; document.CanUndo(); ++undone) {
        document.Undo();
        ASSERT_LE(document.History().Bytes(), bound) << "after undo " << undone + 1;
        ASSERT_EQ(given(), --state);
    }
    // bottom is the number of texts left when no further undo was possible.
    const int bottom = nodes - undone;
    int redone = 0;
    for (int state = bottom; document.CanRedo(); ++redone) {
        document.Redo();
        ASSERT_LE(document.History().Bytes(), bound) << "after redo " << redone + 1;
        ASSERT_EQ(given(), ++state);
    }
    EXPECT_GT(redone, 0);
    EXPECT_LT(redone, undone) << "the farthest undone steps went first";

    // Taking a long text away is a step that alone passes the bound: it is not kept, nor is any
    // step before it, since undoing those would meet a model the large step still holds.
    for (const std::size_t length : {2 * bound, std::size_t{0}}) {
        auto action = document.Begin("name");
        action.Edit().Set(document.Model().ModelName, std::string(length, 'b'));
    }
    // Neither step is kept, the history is empty, the bound still holds, and the saved state is
    // out of reach.
    EXPECT_LE(document.History().Bytes(), bound);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_TRUE(document.Modified());
}

TEST(Modified, FollowsStepsSavesAndUndo) {
    TDocument document;
    document.Replace(Rich());
    EXPECT_FALSE(document.Modified());
    const auto rename = [&](const char* name) {
        auto action = document.Begin("rename");
        action.Edit().Set(document.Model().ModelName, name);
    };
    rename("one");
    EXPECT_TRUE(document.Modified());
    // MarkSaved makes the current point the saved one; walking away from it and back again turns
    // Modified on and off.
    document.MarkSaved();
    EXPECT_FALSE(document.Modified());
    document.Undo();
    EXPECT_TRUE(document.Modified());
    document.Redo();
    EXPECT_FALSE(document.Modified());

    // A new step after an undo is a state the file never had, even at the same depth.
    document.Undo();
    rename("two");
    EXPECT_TRUE(document.Modified());

    // Replacing the model clears the history and counts the new model as saved.
    document.Replace(NewModel(0));
    EXPECT_FALSE(document.Modified());
    EXPECT_FALSE(document.CanUndo());
}

// A dialog that marks the model whatever the user does: its step counts as a change though it
// changes nothing, and the history walks it as any other.
TEST(Modified, AStepThatMarksTheModelCountsThoughItChangesNothing) {
    TDocument document;
    document.Replace(Rich());
    std::vector<TChange> notices;
    document.Subscribe([&](const TChange& change) { notices.push_back(change); });
    {
        // A MarksModel step is kept even though the edit writes back a field's own value. Its
        // notice belongs to the history but names no slots, no levels and no model-wide values.
        auto action = document.Begin("dialog", TStepKind::MarksModel);
        action.Edit().Set(document.Model().ModelName, document.Model().ModelName);
    }
    EXPECT_TRUE(document.Modified());
    EXPECT_EQ(document.UndoName(), "dialog");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].History);
    EXPECT_FALSE(notices[0].ModelWide);
    EXPECT_TRUE(notices[0].Slots.empty() && notices[0].Levels.empty());
    // Undoing goes back to the state that Replace counted as saved.
    document.Undo();
    EXPECT_FALSE(document.Modified());
    document.Redo();
    EXPECT_TRUE(document.Modified());
    document.MarkSaved();
    document.Undo();
    EXPECT_TRUE(document.Modified()) << "the saved state is after the step";
    document.Redo();

    // The model's own dialog is announced as a change of the model-wide values.
    { auto action = document.Begin("options", TStepKind::MarksModelWide); }
    EXPECT_TRUE(notices.back().ModelWide);
    EXPECT_TRUE(document.Modified());

    // An action begun inside another gives it its kind, either way round.
    document.MarkSaved();
    {
        // The inner kind carries over to the outer step, which keeps its own name. Likewise, the
        // outer kind covers a plain inner action.
        auto outer = document.Begin("outer");
        auto inner = document.Begin("inner", TStepKind::MarksModel);
    }
    EXPECT_EQ(document.UndoName(), "outer");
    {
        auto outer = document.Begin("marking", TStepKind::MarksModel);
        auto inner = document.Begin("plain");
    }
    EXPECT_EQ(document.UndoName(), "marking");
    // Four steps in all: the marking dialog, the options, and the two nested pairs.
    EXPECT_EQ(document.History().Done().size(), 4u);
}

// An edit writes only the fields of its own model; each field it writes lies in a slot or
// among the model-wide values, which is what a step's notice names.
TEST(Edit, KnowsWhereAFieldLies) {
    using TPart = TFieldPlace::TPart;
    TModel model = NewModel(0);
    TModel other = NewModel(0);
    std::int32_t local = 0;
    // The last record lies in slot TableSize. Model-wide fields have slot 0, and so does any place
    // outside the model.
    const struct {
        const char* What;
        const void* Field;
        TPart Part;
        int Slot;
    } cases[] = {
        {"a record", &model[5], TPart::Record, 5},
        {"a bend of a record", &model[5].OutXY1[3], TPart::Record, 5},
        {"the last record", &model.ItemTable.back().SubOutput, TPart::Record, TableSize},
        {"a number flag", &model.ItemUsed[9], TPart::Used, 9},
        {"a node's texts", &model.ItemTexts[7].ClCode, TPart::Texts, 7},
        {"the name", &model.ModelName, TPart::ModelWide, 0},
        {"a variable", &model.VarNames[3], TPart::ModelWide, 0},
        {"the model's texts", &model.ModelBegin, TPart::ModelWide, 0},
        {"a table as a whole", &model.ItemTexts, TPart::Outside, 0},
        {"another model's field", &other.TopNumber, TPart::Outside, 0},
        {"another model's record", &other[5], TPart::Outside, 0},
        {"a local", &local, TPart::Outside, 0},
    };
    TEdit edit(model);
    for (const auto& c : cases) {
        const TFieldPlace place = PlaceOf(model, c.Field);
        EXPECT_EQ(place.Part, c.Part) << c.What;
        EXPECT_EQ(place.Slot, c.Slot) << c.What;
        // Holds accepts exactly the places that are not Outside.
        EXPECT_EQ(edit.Holds(c.Field), c.Part != TPart::Outside) << c.What;
    }
}

// Journaled, a field outside the model would be undone into memory the model does not own.
TEST(EditDeathTest, RefusesAFieldOutsideItsModel) {
#ifdef NDEBUG
    GTEST_SKIP() << "the edit checks its fields in a debug build";
#endif
    TModel other = NewModel(0);
    TDocument document;
    document.Replace(NewModel(0));
    // Writing another model's field through the document's edit must abort with this message.
    EXPECT_DEATH(
        {
            auto action = document.Begin("stray");
            action.Edit().Set(other.ModelName, std::string("stray"));
        },
        "outside the edit's model");
}

TEST(Notices, NameTheSlotsAndLevelsAStepTouched) {
    TDocument document;
    document.Replace(Rich());
    std::vector<TChange> notices;
    document.Subscribe([&](const TChange& change) { notices.push_back(change); });
    const int owner = 3;
    const int sublevel = document.Model()[owner].SubLevel;

    {
        auto action = document.Begin("move");
        // Moving node 5 on the sublevel names only that level, not plane 1.
        FollowNode(action.Edit(), 5, 90, 90);
        action.Edit().Set(document.Model()[5].X, 90);
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Levels, std::vector<int>{sublevel});
    EXPECT_FALSE(notices[0].TouchesLevel(1));
    EXPECT_TRUE(notices[0].History);
    EXPECT_FALSE(notices[0].ModelWide);

    // The owner's name is the caption of its sublevel.
    {
        auto action = document.Begin("rename");
        action.Edit().Set(document.Model()[owner].Name, "Pay");
    }
    EXPECT_EQ(notices.back().Levels, (std::vector<int>{1, sublevel}));

    // An erased node's slot is free afterwards; its level is named all the same.
    {
        auto action = document.Begin("erase");
        EraseItem(action.Edit(), 6);
    }
    EXPECT_TRUE(notices.back().TouchesLevel(2));
    document.Undo();
    EXPECT_TRUE(notices.back().TouchesLevel(2));
    // Undoing the erase names slot 2 first, the queue that held the link to node 6.
    EXPECT_EQ(notices.back().Slots.front(), 2);

    {
        auto action = document.Begin("variables");
        // Changing the variable count is a model-wide change and names no level.
        action.Edit().Set(document.Model().VarCount, 0);
    }
    EXPECT_TRUE(notices.back().ModelWide);
    EXPECT_TRUE(notices.back().Levels.empty());
}

TEST(Notices, SessionAndSettingsAreAnnouncedToo) {
    TDocument document;
    document.Replace(Rich());
    std::vector<TChange> notices;
    const int id = document.Subscribe([&](const TChange& change) { notices.push_back(change); });
    document.ChangeSession([](TSession& session) { session.SelNode = 6; });
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].Session);
    document.ChangeSettings([](TSettings& settings) { settings.Scale = 40; });
    EXPECT_TRUE(notices.back().Settings);
    // A settings change such as the scale touches any level number, 7 included.
    EXPECT_TRUE(notices.back().TouchesLevel(7));
    // After unsubscribing, this listener no longer receives the save's notice.
    document.Unsubscribe(id);
    document.MarkSaved();
    EXPECT_EQ(notices.size(), 2u);
}

// A level window draws its picture again for a session change only when the node it shows
// highlighted changes, or when a gesture drawn over its picture ends.
TEST(Notices, ASessionChangeNamesTheLevelsWhosePictureItChanges) {
    TDocument document;
    document.Replace(Rich());
    const int owner = 3;
    const int sublevel = document.Model()[owner].SubLevel;
    std::vector<int> levels;
    document.Subscribe([&](const TChange& change) { levels = change.Levels; });
    const auto session = [&](const std::function<void(TSession&)>& change) {
        // -1 marks that no notice came. Every session change below sends one, with an empty list
        // when no picture changes.
        levels = {-1};
        document.ChangeSession(change);
        return levels;
    };
    using TLevels = std::vector<int>;
    const auto select = [](int node, bool shown) {
        return [=](TSession& session) {
            session.SelNode = node;
            session.SelectionShown = shown;
        };
    };
    EXPECT_EQ(session(select(6, false)), TLevels{}) << "selected, not drawn highlighted";
    EXPECT_EQ(session(select(6, true)), TLevels{2}) << "the same node highlighted";
    EXPECT_EQ(session(select(6, true)), TLevels{});
    // Moving the highlight names both the level it leaves and the level it reaches.
    EXPECT_EQ(session(select(2, true)), (TLevels{1, 2}));
    EXPECT_EQ(session(select(4, true)), (TLevels{1, sublevel}));
    EXPECT_EQ(session(select(NoNode, true)), TLevels{sublevel});
    // Showing another level changes no picture.
    EXPECT_EQ(session([](TSession& s) { s.CurLevel = 2; }), TLevels{});

    EXPECT_EQ(session([sublevel](TSession& s) { s.GestureLevel = sublevel; }), TLevels{})
        << "a gesture draws its start itself";
    // Ending the gesture names the level it was drawn over.
    EXPECT_EQ(session([](TSession& s) { s.GestureLevel = 0; }), TLevels{sublevel});
}

TEST(Notices, ANodeTakenAwayIsNoLongerSelectedOrPicked) {
    TDocument document;
    document.Replace(NewModel(0));
    int made = 0;
    {
        auto action = document.Begin("node");
        made = MakeNode(action.Edit(), 0, {ItemKind::Q, 10, 10, 1, 0, {}}).Number;
    }
    const auto pick = [&] {
        document.ChangeSession([made](TSession& session) {
            session.SelNode = made;
            session.SelectionShown = true;
            session.ListNode = made;
        });
    };
    std::vector<TChange> notices;
    document.Subscribe([&](const TChange& change) { notices.push_back(change); });
    pick();
    document.Undo(); // the node goes with the step that made it
    EXPECT_TRUE(notices.back().Session);
    EXPECT_EQ(document.Session().SelNode, NoNode);
    EXPECT_FALSE(document.Session().SelectionShown);
    EXPECT_EQ(document.Session().ListNode, NoNode);
    document.Redo(); // the slot holds a node again, which nobody chose
    EXPECT_EQ(document.Session().SelNode, NoNode);
    pick();
    {
        auto action = document.Begin("erase");
        EraseItem(action.Edit(), made);
    }
    // Erasing the node clears the selection and the list pick in the same way.
    EXPECT_EQ(document.Session().SelNode, NoNode);
    EXPECT_EQ(document.Session().ListNode, NoNode);
}

TEST(Notices, AListenerMayUnsubscribeWhileANoticeGoesRound) {
    TDocument document;
    int first = 0;
    int second = 0;
    int id = 0;
    // The first listener removes itself while the first notice is being delivered. The second
    // listener still gets that notice and the next one.
    id = document.Subscribe([&](const TChange&) {
        ++first;
        document.Unsubscribe(id);
    });
    document.Subscribe([&](const TChange&) { ++second; });
    document.MarkSaved();
    document.MarkSaved();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

} // namespace
} // namespace korvald
