/*
 * Drives TLevelEditor through the fixture's mouse and drag-and-drop helpers. It then checks the
 * model, the session, the undo names and history, the host's records and the recorded canvas
 * calls. Tests cover dropping figures into nodes, dragging nodes and bend points under the hit
 * rules, drawing and refusing links, double clicks, and the delete tool. They also check that the
 * end of a gesture draws nothing itself and instead names its level in a change notice. Scripted
 * answers and dialog expectations are queued on Host.Questions before the action that raises them.
 */
#include "base/cp1251.h"
#include "editor/figures.h"
#include "editor/level_prompt.h"
#include "editor/link_condition.h"
#include "editor_fixture.h"
#include "shell/commands.h"

#include <algorithm>
#include <functional>

namespace korvald {
namespace {

using test::EditorTest;
using test::W;

constexpr int Quad = FigSquare;
// Figure code 0, when dropped, starts drawing a link from the node under the drop instead of
// making a node.
constexpr int LinkTool = 0;

TEST_F(EditorTest, DroppedFiguresMakeNodesOfTheChosenVariant) {
    struct TCase {
        int Figure;
        int Choice;
        ItemKind Kind;
    };
    // The palette choice picks the variant within a figure's group. For example, the square gives
    // Q with choice 0 and AT with choice 2.
    const TCase cases[] = {{Quad, 0, ItemKind::Q},           {Quad, 2, ItemKind::AT},
                           {FigDiamond, 1, ItemKind::CR},    {FigTriangle, 2, ItemKind::D},
                           {FigCircle, 1, ItemKind::T},      {FigOctagon, 0, ItemKind::S},
                           {FigDoubleSquare, 0, ItemKind::P}};
    int x = 100;
    for (const TCase& c : cases) {
        Doc.ChangeSession([&](TSession& session) {
            session.PaletteChoice[static_cast<std::size_t>(c.Figure)] =
                static_cast<std::uint8_t>(c.Choice);
        });
        Drop(c.Figure, x, 60);
        // TopNumber is one past the newest slot, so this is the node just dropped.
        const int made = Model().TopNumber - 1;
        EXPECT_EQ(Model()[made].Kind, c.Kind) << c.Figure;
        EXPECT_EQ(Model()[made].Name, "Object " + std::to_string(made));
        EXPECT_EQ((TPoint{Model()[made].X, Model()[made].Y}), (TPoint{x, 60}));
        EXPECT_EQ(Model()[made].Params[6], "none");
        EXPECT_EQ(Doc.Session().SelNode, made);
        EXPECT_FALSE(Doc.Session().SelectionShown) << "a new node is not drawn highlighted";
        EXPECT_EQ(Doc.UndoName(), W("создание узла"));
        x += 60;
    }
    // Of these kinds, only the last one, P, is checked to take a sublevel. FreeLevel moved just
    // once, to FirstSublevel + 1.
    EXPECT_EQ(Model()[Model().TopNumber - 1].SubLevel, FirstSublevel);
    EXPECT_EQ(Model().FreeLevel, FirstSublevel + 1);
    // x was advanced past the last drop, so the status holds the last drop's place.
    EXPECT_EQ(Host.Status.back(), (TPoint{x - 60, 60}));
    EXPECT_TRUE(Doc.Modified());
}

// A drop into the edge band still makes the node there; a drop onto a node makes a second one
// at the same place, and the lower slot is the one hit.
TEST_F(EditorTest, DropsIntoTheEdgeBandAndOntoANode) {
    Drop(Quad, 10, 10);
    EXPECT_EQ((TPoint{Model()[1].X, Model()[1].Y}), (TPoint{10, 10}));
    Drop(Quad, 10, 10);
    EXPECT_EQ((TPoint{Model()[2].X, Model()[2].Y}), (TPoint{10, 10}));
    // The press at (12, 12) falls inside both nodes' hit squares, and slot 1 wins.
    Click(12, 12);
    EXPECT_EQ(Doc.Session().SelNode, 1);
}

TEST_F(EditorTest, TheNodeLimitRefusesADrop) {
    for (int i = 1; i <= 998; ++i)
        Node(ItemKind::Q, 100, 100);
    Node(ItemKind::Q, 100, 100); // slot 1000: the model is full
    // The whole model is compared, so the refused drop must leave no trace, not even a counter.
    const TModel before = Model();
    Drop(Quad, 300, 300);
    EXPECT_EQ(Host.Questions.Errors,
              std::vector<std::string>{"Превышено максимальное число узлов для данной версии"});
    EXPECT_EQ(Model(), before);
}

// The barred square makes a PAY node, which asks for its sublevel. 9 and 101 are refused, 10 is
// accepted, and text that is not a number raises an error.
TEST_F(EditorTest, TheSublevelPromptProposesTheNextLevelAndKeepsItsRange) {
    int shown = 0;
    Host.Questions.Expect<TLevelPrompt>([&](TLevelPrompt& prompt) {
        ++shown;
        EXPECT_EQ(prompt.Level, "10");
        EXPECT_FALSE(prompt.MayClose()) << "nothing taken yet";
        for (const char* refused : {"9", "101"}) {
            prompt.Level = refused;
            EXPECT_FALSE(prompt.Ok()) << refused;
        }
        prompt.Level = "abc";
        EXPECT_FALSE(prompt.Ok());
        prompt.Level = "10";
        EXPECT_TRUE(prompt.Ok());
        return TDialogResult::Ok;
    });
    Drop(FigBarredSquare, 100, 100);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Host.Questions.Errors, std::vector<std::string>{"'abc' не является целым числом"});
    EXPECT_EQ(Model()[1].Kind, ItemKind::PAY);
    EXPECT_EQ(Model()[1].SubLevel, 10);
    EXPECT_EQ(Model()[1].SubInput, NoNode);
    EXPECT_EQ(Model().FreeLevel, 11);

    // Another owner may share a level in use; FreeLevel then stays.
    Host.Questions.Expect<TLevelPrompt>([](TLevelPrompt& prompt) {
        // The second prompt may close at once because a valid number was taken by the first.
        EXPECT_TRUE(prompt.MayClose()) << "the number taken last is in range";
        prompt.Level = "10";
        prompt.Ok();
        return TDialogResult::Ok;
    });
    Drop(FigBarredSquare, 200, 100);
    EXPECT_EQ(Model()[2].SubLevel, 10);
    EXPECT_EQ(Model().FreeLevel, 11);
}

// Presets follow the owner of the level dropped on, whatever level was entered last.
TEST_F(EditorTest, PresetsFollowTheOwnerOfTheLevel) {
    // The presets depend on both the owner's kind and the palette choice. The third case uses the
    // rent owner with choice 1 and gets nothing. The last case drops on level 1, which has no
    // owner.
    const int rent = Node(ItemKind::RNT, 100, 100);
    const int pay = Node(ItemKind::PAY, 200, 100);
    struct TCase {
        int Owner;
        int Choice; // of the square: 1 SND, 2 AT
        std::array<const char*, 3> Params;
    };
    const TCase cases[] = {{rent, 2, {"t->k1", "t->podr", "t->dpr"}},
                           {pay, 1, {"t->k1", "t->summ", "t->dpr"}},
                           {rent, 1, {"none", "none", "none"}},
                           {NoNode, 2, {"none", "none", "none"}}};
    for (const TCase& c : cases) {
        // Setting ViewParent is what picks the owner. The level number alone does not decide the
        // presets.
        View.ViewLevel = c.Owner == NoNode ? 1 : Model()[c.Owner].SubLevel;
        View.ViewParent = c.Owner;
        Doc.ChangeSession([&](TSession& session) {
            session.PaletteChoice[Quad] = static_cast<std::uint8_t>(c.Choice);
        });
        Drop(Quad, 300, 300);
        const TItemRec& made = Model()[Model().TopNumber - 1];
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(made.Params[k], c.Params[static_cast<std::size_t>(k - 1)]) << c.Owner;
    }
}

// With elastic links, a bend moves by the share of the drag that matches its closeness to the
// node. After a drag of 300 down, the bend one third along moves 200, from 100 to 300, and the one
// two thirds along moves 100, to 200.
TEST_F(EditorTest, ANodeDragMovesTheNodeStopsAtTheEdgeAndIsOneStep) {
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::S, 400, 100);
    Link(a, b, {200, 100}, {300, 100});
    Doc.ChangeSettings([](TSettings& settings) { settings.ElasticLinks = FlagOn; });
    const TModel before = Model();
    Move(100, 100);
    Press(100, 100);
    Move(100, 400);
    // The move into the edge band is ignored, so the node keeps (100, 400) and the release there
    // ends the drag in place.
    Move(15, 400); // in the edge band: the node stays at its last place
    EXPECT_EQ((TPoint{Model()[a].X, Model()[a].Y}), (TPoint{100, 400}));
    Release(15, 400);
    EXPECT_EQ(Model()[a].OutXY1[2], (TPoint{200, 300}));
    EXPECT_EQ(Model()[a].OutXY2[2], (TPoint{300, 200}));
    // The target's mirrored input bends must move with the source's output bends.
    EXPECT_EQ(Model()[b].InXY1[2], (TPoint{200, 300}));
    EXPECT_EQ(Doc.UndoName(), W("перемещение узла"));
    // Two nodes, one link and the whole drag add up to four steps, so the several moves of the
    // drag recorded only one.
    EXPECT_EQ(Doc.History().Done().size(), 4u);
    EXPECT_TRUE(Doc.Modified());
    Doc.Undo();
    EXPECT_EQ(Model(), before);

    Doc.ChangeSettings([](TSettings& settings) { settings.ElasticLinks = FlagOff; });
    Drag({400, 100}, {400, 500});
    EXPECT_EQ(Model()[a].OutXY1[2], (TPoint{200, 100})) << "bends stay with elastic links off";
}

// Each mouse move draws the dragged node twice in NotXor and never repaints the level.
TEST_F(EditorTest, AMoveRedrawsOnlyTheDraggedNodeAndItsLinks) {
    // The third node lies away from the drag and must not be drawn.
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::S, 400, 100);
    Node(ItemKind::K, 700, 700);
    Link(a, b, {200, 100}, {300, 100});
    Move(100, 100);
    Press(100, 100);
    Canvas.Calls.clear();
    Move(120, 140);
    ASSERT_FALSE(Canvas.Calls.empty());
    for (const test::TCall& call : Canvas.Calls) {
        EXPECT_EQ(call.Mode, TPenMode::NotXor) << call.Op;
        // A rectangle covering the whole view would mean a full repaint.
        EXPECT_NE(call.Op, "Rectangle(0,0,2000,2000)");
    }
    const auto count = [&](const char* op) {
        const std::vector<std::string> ops = Canvas.Ops();
        return std::count(ops.begin(), ops.end(), std::string(op));
    };
    EXPECT_EQ(count("Rectangle(80,80,120,120)"), 1) << "the old figure is erased once";
    // At (120, 140) the 40-wide square spans 100,120 to 140,160.
    EXPECT_EQ(count("Rectangle(100,120,140,160)"), 1) << "and drawn once at its new place";
}

// A gesture's end draws nothing over the picture but takes away its rubber band: the notices it
// raises name its level, which its window then draws afresh without the gesture.
TEST_F(EditorTest, AGestureEndsWithoutDrawingAndNamesItsLevel) {
    struct TCase {
        const char* What;
        std::function<void()> Start;
        std::function<void()> End;
    };
    TLevelView other;
    other.ViewLevel = 2;
    // Gives the desktop's double click without a following press. SkipMouseDown is cleared here
    // because no second press comes to consume it.
    const auto qtDoubleClick = [&](int x, int y) {
        Editor.DoubleClick(View, {x, y});
        Editor.State.SkipMouseDown = false;
        Release(x, y);
    };
    // Each case starts a gesture over a node at (100, 100), a node at (400, 100), and a link
    // between them bent at (200, 200) and (300, 200). It then ends the gesture while only the
    // end's calls and notices are recorded.
    const TCase cases[] = {
        {"a click on a node",
         [&] {
             Move(100, 100);
             Press(100, 100);
         },
         [&] { Release(100, 100); }},
        {"a node drag",
         [&] {
             Press(100, 100);
             Move(150, 160);
         },
         [&] { Release(150, 160); }},
        {"a click on a bend", [&] { Press(200, 200); }, [&] { Release(200, 200); }},
        {"a bend drag",
         [&] {
             Press(200, 200);
             Move(250, 260);
         },
         [&] { Release(250, 260); }},
        {"a link",
         [&] {
             Drop(LinkTool, 100, 100);
             Move(400, 100);
         },
         [&] {
             Press(400, 100);
             Release(400, 100);
         }},
        {"a link cancelled in another window", [&] { Drop(LinkTool, 100, 100); },
         [&] {
             Editor.MouseDown(other, Canvas, {100, 100});
         }},
        {"a dropped node", [] {}, [&] { Drop(Quad, 600, 600); }},
        {"a deleted node", [&] { Host.Questions.Answers = {TAnswer::Yes}; },
         [&] { DeleteDrop(400, 100); }},
        {"a double click on a node",
         [&] {
             Click(100, 100);
             Press(100, 100);
         },
         [&] { qtDoubleClick(100, 100); }},
        {"a double click on a bend",
         [&] {
             Host.Questions.Expect<TLinkCondition>(
                 [](TLinkCondition&) { return TDialogResult::Cancel; });
             Click(200, 200);
             Press(200, 200);
         },
         [&] { qtDoubleClick(200, 200); }},
    };
    // Gathers the levels named by every change notice raised during a case's end.
    std::vector<int> named;
    Doc.Subscribe([&](const TChange& change) {
        named.insert(named.end(), change.Levels.begin(), change.Levels.end());
    });
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Doc.Replace(NewModel(0));
        const int a = Node(ItemKind::Q, 100, 100);
        Link(a, Node(ItemKind::S, 400, 100), {200, 200}, {300, 200});
        c.Start();
        Canvas.Calls.clear();
        named.clear();
        c.End();
        // Only NotXor calls are allowed, and these only take the rubber band away. Nothing is
        // drawn over the picture in Copy mode.
        for (const test::TCall& call : Canvas.Calls)
            EXPECT_EQ(call.Mode, TPenMode::NotXor) << call.Op;
        EXPECT_NE(std::find(named.begin(), named.end(), 1), named.end());
        EXPECT_EQ(Doc.Session().GestureLevel, 0);
        EXPECT_EQ(Editor.HiddenNode(View), NoNode);
        test::TRecordingCanvas over;
        // After the end, no gesture is left for the window to draw on top of its repaint.
        Editor.DrawGesture(View, over);
        EXPECT_TRUE(over.Calls.empty());
    }
}

// Both hit squares contain (106, 106), and the lower slot takes the click and then the drag.
TEST_F(EditorTest, HitsPreferTheLowerSlotAndNodesOverBends) {
    const int low = Node(ItemKind::Q, 100, 100);
    const int high = Node(ItemKind::S, 110, 110);
    Click(106, 106);
    EXPECT_EQ(Doc.Session().SelNode, low);
    EXPECT_TRUE(Doc.Session().SelectionShown);
    Drag({106, 106}, {300, 300});
    EXPECT_EQ(Model()[low].X, 300);
    EXPECT_EQ(Model()[high].X, 110);

    // A bend point inside a node's hit square cannot be grabbed.
    const int far = Node(ItemKind::K, 600, 110);
    // The first bend lies 5 units from the high node's centre, inside its hit square. The press
    // therefore grabs the node, which moves, while the bend stays.
    Link(high, far, {115, 110}, {400, 110});
    Drag({115, 110}, {115, 300});
    EXPECT_EQ(Model()[high].OutXY1[2], (TPoint{115, 110}));
    EXPECT_EQ(Model()[high].Y, 300);
}

TEST_F(EditorTest, ABendDragMovesTheSecondBendWhenBothAreInReach) {
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::S, 400, 100);
    // The two bends are 2 units apart, so a press at (251, 201) reaches both. The second one
    // moves.
    Link(a, b, {250, 200}, {252, 202});
    Drag({251, 201}, {260, 300});
    EXPECT_EQ(Model()[a].OutXY1[2], (TPoint{250, 200}));
    EXPECT_EQ(Model()[a].OutXY2[2], (TPoint{260, 300}));
    EXPECT_EQ(Model()[b].InXY2[2], (TPoint{260, 300}));
    EXPECT_EQ(Doc.UndoName(), W("перемещение точки изгиба"));
    // Once the second bend has moved away, the press reaches only the first.
    Drag({250, 200}, {240, 150});
    EXPECT_EQ(Model()[a].OutXY1[2], (TPoint{240, 150}));
}

// At Scale 40 a node is hit up to 19 model units (38 pixels) from its centre, a bend point up
// to 3 units (6 pixels).
TEST_F(EditorTest, HitDistancesAtScaleForty) {
    // At scale 40 a screen pixel is half a model unit. Node a at (100, 100) shows at (200, 200),
    // and the bend at (250, 250) shows at (500, 500).
    Doc.ChangeSettings([](TSettings& settings) { settings.Scale = 40; });
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::S, 400, 100);
    Link(a, b, {250, 250}, {300, 300});
    const struct {
        int X;
        int Y;
        int Selected;
    } clicks[] = {
        {238, 200, a}, {200, 238, a}, {162, 162, a}, {240, 200, NoNode}, {200, 160, NoNode}};
    for (const auto& click : clicks) {
        Click(click.X, click.Y);
        EXPECT_EQ(Doc.Session().SelNode, click.Selected) << click.X << "," << click.Y;
    }
    // The press lies 6 pixels from the bend, the farthest that hits. The release at (520, 520)
    // puts the bend at model (260, 260).
    Drag({506, 500}, {520, 520});
    EXPECT_EQ(Model()[a].OutXY1[2], (TPoint{260, 260}));
    Drag({528, 520}, {600, 600});
    EXPECT_EQ(Model()[a].OutXY1[2], (TPoint{260, 260})) << "8 pixels from the bend is no hit";
}

TEST_F(EditorTest, AReleaseOnEmptySpaceClearsTheSelection) {
    Node(ItemKind::Q, 100, 100);
    // The level window must be active for the node commands to be enabled at all.
    Doc.ChangeSession([](TSession& session) { session.Active = TActiveWindow::Level; });
    Click(100, 100);
    EXPECT_TRUE(Has(EnabledCommands(Doc), TCommand::Properties));
    Click(500, 500);
    EXPECT_EQ(Doc.Session().SelNode, NoNode);
    EXPECT_FALSE(Has(EnabledCommands(Doc), TCommand::Properties));
    EXPECT_FALSE(Has(EnabledCommands(Doc), TCommand::CopyNode));
}

TEST_F(EditorTest, TheLinkToolDrawsALinkToTheNodePressedNext) {
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::S, 400, 100);
    Drop(LinkTool, 100, 100);
    EXPECT_TRUE(Editor.State.LinkDrawing);
    Canvas.Calls.clear();
    Move(300, 400);
    for (const test::TCall& call : Canvas.Calls)
        EXPECT_EQ(call.Mode, TPenMode::NotXor) << call.Op;
    // The press lands off the target's centre. The link still reaches b because the press lies in
    // b's hit square.
    Move(410, 115);
    Press(410, 115);
    Release(410, 115);
    EXPECT_FALSE(Editor.State.LinkDrawing);
    EXPECT_EQ(Model()[a].OutLinks[2], b);
    // The bends stand at one and two thirds of the way to where the press was.
    EXPECT_EQ(Model()[a].OutXY1[2], (TPoint{203, 105}));
    EXPECT_EQ(Model()[a].OutXY2[2], (TPoint{307, 110}));
    EXPECT_EQ(Model()[a].Conditions[2], "1");
    EXPECT_EQ(Model()[b].InLinks[2], a);
    EXPECT_EQ(Doc.UndoName(), W("создание ссылки"));
}

TEST_F(EditorTest, LinksAreRefusedOrCancelledAsTheyShouldBe) {
    const int a = Node(ItemKind::Q, 100, 100);
    const int gen = Node(ItemKind::AG, 400, 100);
    const TModel before = Model();
    const auto tryLink = [&](TPoint to) {
        Drop(LinkTool, 100, 100);
        Move(to.x, to.y);
        Press(to.x, to.y);
        Release(to.x, to.y);
    };
    // AG takes no inputs, so the link is refused with an error.
    tryLink({400, 100});
    EXPECT_EQ(Host.Questions.Errors, std::vector<std::string>{"Узел AG не может иметь входов"});
    tryLink({800, 800}); // a press on empty space cancels
    // A self link asks first. The answer No leaves the model as it was after all three attempts.
    Host.Questions.Answers = {TAnswer::No};
    tryLink({100, 100});
    EXPECT_EQ(Host.Questions.Questions.back(), "Исходящий и принимающий узел совпадают. Вы "
                                               "уверены что хотите создать такую ссылку?");
    EXPECT_EQ(Model(), before);
    Host.Questions.Answers = {TAnswer::Yes};
    tryLink({100, 100});
    EXPECT_EQ(Model()[a].OutLinks[2], a);
    (void)gen;

    // A link from the link tool dropped on empty space never starts.
    Drop(LinkTool, 900, 900);
    EXPECT_FALSE(Editor.State.LinkDrawing);
}

// The source's link-start check refuses a tenth output; a target with nine inputs refuses too,
// and the model stays as it was.
TEST_F(EditorTest, AFullTargetRefusesTheLink) {
    const int target = Node(ItemKind::S, 500, 500);
    // Each of the nine links comes from a new source, so only the target's input count grows.
    for (int i = 0; i < 9; ++i)
        Link(Node(ItemKind::Q, 100 + 40 * i, 100), target, {}, {});
    const int source = Node(ItemKind::Q, 100, 900);
    const TModel before = Model();
    Drop(LinkTool, 100, 900);
    Move(500, 500);
    Press(500, 500);
    // The refusal comes on the press over the target, before any release.
    EXPECT_EQ(Host.Questions.Errors,
              std::vector<std::string>{"Превышен предел входов/выходов узла для данной версии "
                                       "системы"});
    EXPECT_EQ(Model(), before);
    (void)source;
}

TEST_F(EditorTest, DoubleClicksGoDownOpenPropertiesOrALinksCondition) {
    const int a = Node(ItemKind::Q, 100, 100);
    const int b = Node(ItemKind::S, 400, 100);
    const int p = Node(ItemKind::P, 700, 100);
    Link(a, b, {200, 200}, {300, 200});
    Link(a, b, {200, 300}, {300, 300});

    // A double click on a plain node sends it to the host's properties. On a P node it opens a
    // child window on the node's sublevel instead.
    DoubleClick(100, 100);
    EXPECT_EQ(Host.Properties, std::vector<int>{a});
    EXPECT_EQ(Model()[a].X, 100) << "the double click moves nothing";
    DoubleClick(700, 100);
    EXPECT_EQ(Host.Born, 1);
    EXPECT_EQ(Doc.Session().CurLevel, Model()[p].SubLevel);
    EXPECT_EQ(Doc.Session().CurParent, p);

    // Parallel links edit the first; the condition is cut to 50 characters.
    Host.Questions.Expect<TLinkCondition>([&](TLinkCondition& condition) {
        EXPECT_EQ(condition.SourceText, std::to_string(a) + " Object 1");
        EXPECT_EQ(condition.TargetText, std::to_string(b) + " Object 2");
        EXPECT_EQ(condition.Condition, "1");
        condition.Condition = std::string(60, 'c');
        condition.Ok();
        return TDialogResult::Ok;
    });
    // The press lies on the second link's bend, yet the dialog edits the first of the two parallel
    // links, Conditions[2], and leaves the second at "1".
    DoubleClick(300, 300);
    EXPECT_EQ(Model()[a].Conditions[2], std::string(50, 'c'));
    EXPECT_EQ(Model()[a].Conditions[3], "1");
    EXPECT_EQ(Model()[a].OutXY2[3], (TPoint{300, 300})) << "the bend did not move";
    EXPECT_EQ(Doc.UndoName(), W("условие перехода"));

    // Cancelled, it changes nothing but marks the model. The link has no parallel one, so that
    // the click before the double click, a bend drag that moves nothing, records no step.
    const int c = Node(ItemKind::K, 700, 400);
    Link(b, c, {500, 300}, {600, 300});
    const TModel before = Model();
    // The model is marked saved here, so the Modified flag after the cancel can only come from the
    // cancelled dialog, which still records a step.
    Doc.MarkSaved();
    Host.Questions.Expect<TLinkCondition>([](TLinkCondition&) { return TDialogResult::Cancel; });
    DoubleClick(500, 300);
    EXPECT_EQ(Model(), before);
    EXPECT_TRUE(Doc.Modified());
    EXPECT_EQ(Doc.UndoName(), W("условие перехода"));
    // Undoing that step brings back the saved state, and Modified turns false again.
    Doc.Undo();
    EXPECT_FALSE(Doc.Modified());
}

struct TRemovalCase {
    const char* What;
    ItemKind OwnerKind;
    // Whether a Q node is placed on the owner's sublevel. This is what makes the level not empty.
    bool SublevelHoldsANode;
    // Whether a PAY node is made to point at the same sublevel, so that the level has two owners.
    bool SharedWithAnotherOwner;
    bool Removed;
};

TEST_F(EditorTest, TheDeleteToolRemovesNodesButNotOwnersOfLevelsThatHoldNodes) {
    // An RNT or DWN owner may be removed while another owner shares its level, but a P owner may
    // not be removed whatever the sharing.
    const TRemovalCase cases[] = {
        {"P with an empty level", ItemKind::P, false, false, true},
        {"P with a node below", ItemKind::P, true, false, false},
        {"P sharing is no excuse", ItemKind::P, true, true, false},
        {"RNT with a node below", ItemKind::RNT, true, false, false},
        {"RNT sharing its level", ItemKind::RNT, true, true, true},
        {"DWN with an empty level", ItemKind::DWN, false, false, true},
    };
    for (const TRemovalCase& c : cases) {
        SCOPED_TRACE(c.What);
        Doc.Replace(NewModel(0));
        const int owner = Node(c.OwnerKind, 100, 100);
        const int level = Model()[owner].SubLevel;
        if (c.SharedWithAnotherOwner) {
            const int other = Node(ItemKind::PAY, 200, 100);
            auto action = Doc.Begin("share");
            // Points the second owner's SubLevel at the first owner's level.
            action.Edit().Set(Model()[other].SubLevel, level);
        }
        if (c.SublevelHoldsANode)
            Node(ItemKind::Q, 100, 100, level);
        if (c.Removed)
            Host.Questions.Answers = {TAnswer::Yes};
        // When the owner is removed, no error may be added to those raised before.
        const std::size_t errors = Host.Questions.Errors.size();
        DeleteDrop(100, 100);
        EXPECT_EQ(Model().IsNode(owner), !c.Removed);
        if (!c.Removed)
            EXPECT_EQ(Host.Questions.Errors.back(), "Порождающий узел не может быть удален, пока "
                                                    "детализирующая плоскость не пуста.");
        else
            EXPECT_EQ(Host.Questions.Errors.size(), errors);
    }
}

TEST_F(EditorTest, DeletingANodeRemovesEveryLinkAndItsSelection) {
    const int hub = Node(ItemKind::S, 500, 500);
    std::vector<int> peers;
    for (int i = 0; i < 5; ++i)
        peers.push_back(Node(ItemKind::Q, 100 + 100 * i, 100));
    for (int i = 0; i < 3; ++i)
        Link(hub, peers[static_cast<std::size_t>(i)], {}, {});
    for (int i = 3; i < 5; ++i)
        Link(peers[static_cast<std::size_t>(i)], hub, {}, {});
    Click(500, 500);
    EXPECT_EQ(Doc.Session().SelNode, hub);

    // The question comes first. With No, nothing is removed.
    Host.Questions.Answers = {TAnswer::No};
    DeleteDrop(500, 500);
    EXPECT_EQ(Host.Questions.Questions.back(), "Удалить элемент модели N 1?");
    EXPECT_TRUE(Model().IsNode(hub));
    Host.Questions.Answers = {TAnswer::Yes};
    DeleteDrop(500, 500);
    EXPECT_FALSE(Model().IsNode(hub));
    for (const int peer : peers) {
        // Element 1 of a link list holds the position after the last link, so FirstLinkPos means
        // the list is empty.
        EXPECT_EQ(Model()[peer].InLinks[1], FirstLinkPos);
        EXPECT_EQ(Model()[peer].OutLinks[1], FirstLinkPos);
    }
    EXPECT_EQ(Doc.Session().SelNode, NoNode);
    EXPECT_EQ(Doc.UndoName(), W("удаление узла"));
    EXPECT_FALSE(Editor.State.DeleteDrag);

    // The delete tool on empty space does nothing; a figure dragged after a delete drag that
    // ended outside the window makes a node.
    DeleteDrop(900, 900);
    // The delete drag that never dropped must not turn the following figure drop into a deletion.
    Editor.StartDeleteDrag();
    Drop(Quad, 900, 900);
    EXPECT_EQ(Model()[Doc.Session().SelNode].X, 900);
}

TEST_F(EditorTest, DeletingTheLevelInputClearsTheMark) {
    const int owner = Node(ItemKind::P, 100, 100);
    const int level = Model()[owner].SubLevel;
    const int input = Node(ItemKind::Q, 300, 300, level);
    {
        auto action = Doc.Begin("input");
        action.Edit().Set(Model()[owner].SubInput, input);
    }
    View = {level, owner, input, NoNode, 2000, 2000};
    Host.Questions.Answers = {TAnswer::Yes};
    DeleteDrop(300, 300);
    EXPECT_EQ(Model()[owner].SubInput, NoNode);
    // The input was the newest node, so TopNumber falls back to its number.
    EXPECT_EQ(Model().TopNumber, input);
}

// A press in another window while a link is drawn cancels it; the end of the gesture has the
// first window take the rubber band away, and the other is left alone.
TEST_F(EditorTest, ALinkCannotCrossIntoAnotherWindow) {
    // Both nodes sit at (100, 100), one on level 1 and one on level 2. A link to the second would
    // be the one that crosses windows.
    Node(ItemKind::Q, 100, 100);
    Node(ItemKind::Q, 100, 100, 2);
    Drop(LinkTool, 100, 100);
    std::vector<int> named;
    Doc.Subscribe([&](const TChange& change) {
        named.insert(named.end(), change.Levels.begin(), change.Levels.end());
    });
    TLevelView other;
    other.ViewLevel = 2;
    Editor.MouseDown(other, Canvas, {100, 100});
    EXPECT_FALSE(Editor.State.LinkDrawing);
    // Only the first window's level is named. That window removes its rubber band, and level 2
    // gets no notice.
    EXPECT_EQ(named, std::vector<int>{1});
    EXPECT_EQ(Model()[1].OutLinks[1], FirstLinkPos);
}

} // namespace
} // namespace korvald
