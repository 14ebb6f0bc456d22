/*
 * Turns mouse, drag-and-drop and key input in a level window into edits of the document: dropping
 * palette figures as nodes, drawing links, moving one node, a selected group or a link's bend,
 * band selection, shift toggling, double clicks and nudges. Gestures are drawn in NotXor through
 * Inverted, so each MouseMove draws the previous picture again to erase it and then draws the new
 * one. State holds the gesture flags and points, the session's GestureLevel names the window that
 * shows the gesture, and Gesture holds a step opened at the press and closed by MouseUp or
 * EndDrag. DrawGesture and HiddenNode let a repaint of the window restore the gesture.
 */
#include "editor/level_editor.h"

#include "base/cp1251.h"
#include "editor/level_nav.h"
#include "editor/level_prompt.h"
#include "editor/link_condition.h"
#include "editor/node_group.h"
#include "editor/node_removal.h"
#include "model/links.h"

#include <algorithm>

namespace korvald {
namespace {

// Palette figures handled apart from the others: FigLink starts a link instead of dropping a node,
// and FigSubprogram asks for a sub level before the node is made.
constexpr int FigLink = 0;
constexpr int FigSubprogram = 6;

// The link from `start` to `end` with its bends at one and two thirds.
std::array<TPoint, 4> StraightLink(TPoint start, TPoint end) {
    // Bends on the straight line keep the rubber band straight until a bend is dragged.
    return {start, ThirdPoint(start, end), TwoThirdsPoint(start, end), end};
}

} // namespace

// Bundles model, settings and view for DrawLinks and RedrawShapes.
TLevelScene TLevelEditor::Scene(const TLevelView& view) const {
    return {Doc.Model(), Doc.Settings(), view};
}

// Screen pixels to model units at the current scale; ToScreen is the reverse.
TPoint TLevelEditor::ToModel(TPoint screen) const {
    const int scale = Doc.Settings().Scale;
    return {ScreenToModelX(screen.x, scale), ScreenToModelY(screen.y, scale)};
}

TPoint TLevelEditor::ToScreen(TPoint point) const {
    const int scale = Doc.Settings().Scale;
    return {ModelToScreenX(point.x, scale), ModelToScreenY(point.y, scale)};
}

// NotXor with the foreground brush: the same drawing made twice leaves the screen as it was, which
// every rubber-band step relies on.
void TLevelEditor::Inverted(TCanvas& canvas) const {
    canvas.SetBrushColor(Doc.Settings().ForeGround);
    canvas.SetPenColor(BlackColor);
    canvas.SetPenMode(TPenMode::NotXor);
}

void TLevelEditor::Plain(TCanvas& canvas) const {
    canvas.SetBrushColor(Doc.Settings().ForeGround);
    canvas.SetPenColor(BlackColor);
    canvas.SetPenMode(TPenMode::Copy);
}

// Pen and brush both in the background colour, copied, so whatever is drawn is wiped out.
void TLevelEditor::Background(TCanvas& canvas) const {
    canvas.SetBrushColor(Doc.Settings().BackGround);
    canvas.SetPenColor(Doc.Settings().BackGround);
    canvas.SetPenMode(TPenMode::Copy);
}

void TLevelEditor::Status(TPoint point) {
    Host.ShowStatus(point.x, point.y);
}

// Remembers which palette figure the next drop makes.
void TLevelEditor::StartDrag(int figure) {
    State.DragFigure = figure;
    // A delete drag that ended outside every level window must not turn the next drop of a
    // figure into a deletion.
    State.DeleteDrag = false;
}

void TLevelEditor::StartDeleteDrag() {
    State.DeleteDrag = true;
}

// The position is not reported while a node is dragged to be deleted.
void TLevelEditor::DragOver(const TLevelView&, TPoint screen) {
    if (!State.DeleteDrag)
        Status(ToModel(screen));
}

void TLevelEditor::DragDrop(const TLevelView& view, TCanvas& canvas, TPoint screen) {
    const TPoint point = ToModel(screen);
    if (State.DeleteDrag) {
        // Model coordinates at the drop point select the node, at most one, that is removed.
        const int node = IsAnything(Doc.Model(), view.ViewLevel, point.x, point.y);
        // Cleared whether or not a node was hit, so one delete drag removes at most one node.
        State.DeleteDrag = false;
        if (node != NoNode)
            RemoveNode(Doc, Host.Port(), node);
    } else if (State.DragFigure == FigLink) {
        NewArrow(view, canvas, point);
    } else {
        DropNode(view, point);
    }
    Status(point);
}

// Level 0 is passed when a gesture ends; the session is changed only when the level differs.
void TLevelEditor::ShowGestureIn(int level) {
    if (Doc.Session().GestureLevel != level)
        Doc.ChangeSession([level](TSession& session) { session.GestureLevel = level; });
}

void TLevelEditor::DropNode(const TLevelView& view, TPoint point) {
    const int figure = State.DragFigure;
    // No kind for the current palette choice means nothing is dropped.
    const auto kind =
        PaletteKind(figure, Doc.Session().PaletteChoice[static_cast<std::size_t>(figure)]);
    if (!kind)
        return;
    const TModel& model = Doc.Model();
    if (const std::string refusal = CheckNodeCount(model, Doc.Settings().StartNumber);
        !refusal.empty()) {
        Host.Port().ShowError(refusal);
        return;
    }
    TNewNode node{*kind, point.x, point.y, view.ViewLevel, 0, {}};
    // Only this figure asks for a sub level; every other node keeps 0.
    if (figure == FigSubprogram) {
        TLevelPrompt prompt(model.FreeLevel, State.EnteredLevel, Host.Port(),
                            LevelAndAbove(model, view.ViewLevel));
        Host.Port().ShowDialog(prompt);
        node.SubLevel = prompt.Value;
    }
    TMadeNode made;
    {
        // MakeNode and ApplyPresets share one step, and presets are applied only when the node was
        // made; the block closes the step before any error is shown.
        auto action = Doc.Begin(Utf8ToCp1251("создание узла"));
        TEdit& edit = action.Edit();
        made = MakeNode(edit, Doc.Settings().StartNumber, node);
        if (made.Error.empty())
            ApplyPresets(edit, made.Number, view.ViewParent);
    }
    if (!made.Error.empty()) {
        Host.Port().ShowError(made.Error);
        return;
    }
    // The new node becomes the current node, with any other selection dropped.
    Doc.ChangeSession([&](TSession& session) {
        session.SelNode = made.Number;
        session.SelectionShown = false;
        session.Selected.clear();
    });
}

void TLevelEditor::NewArrow(const TLevelView& view, TCanvas& canvas, TPoint point) {
    // Cleared first, so a drop off any node, or a refused start, leaves no link being drawn.
    State.LinkDrawing = false;
    const int node = IsAnything(Doc.Model(), view.ViewLevel, point.x, point.y);
    if (node == NoNode)
        return;
    if (const std::string refusal = CheckLinkStart(Doc.Model(), node); !refusal.empty()) {
        Host.Port().ShowError(refusal);
        return;
    }
    ShowGestureIn(view.ViewLevel);
    State.LinkSource = node;
    State.LinkDrawing = true;
    // The band runs from the source node's centre, in model units, to the drop point.
    State.RubberLink = StraightLink({Doc.Model()[node].X, Doc.Model()[node].Y}, point);
    // Drawn in NotXor so the next MouseMove or press can erase it by drawing it again.
    Inverted(canvas);
    DrawRubber(canvas);
}

// The four model points of RubberLink, converted to screen, are drawn with whatever pen, brush and
// mode the caller set.
void TLevelEditor::DrawRubber(TCanvas& canvas) const {
    const TPoint s = ToScreen(State.RubberLink[0]);
    const TPoint b1 = ToScreen(State.RubberLink[1]);
    const TPoint b2 = ToScreen(State.RubberLink[2]);
    const TPoint e = ToScreen(State.RubberLink[3]);
    DrawArrow(canvas, s.x, s.y, b1.x, b1.y, b2.x, b2.y, e.x, e.y);
}

// The dragged node and its links, bare, at the node's place in the model.
void TLevelEditor::DrawMoved(const TLevelView& view, TCanvas& canvas) const {
    const TItemRec& rec = Doc.Model()[State.MovedNode];
    const TPoint centre = ToScreen({rec.X, rec.Y});
    // Links first, then the bare figure, so the same pair of calls draws and erases the whole.
    DrawLinks(canvas, Scene(view), State.MovedNode);
    DrawFigure(canvas, Doc.Settings(), centre.x, centre.y, NoNode, rec.Kind, rec.Name);
}

void TLevelEditor::MouseDown(const TLevelView& view, TCanvas& canvas, TPoint screen, bool shift) {
    const TPoint point = ToModel(screen);
    // The press that follows a double click is swallowed once and only reports the position.
    if (State.SkipMouseDown) {
        State.SkipMouseDown = false;
        Status(point);
        return;
    }
    const int node = IsAnything(Doc.Model(), view.ViewLevel, point.x, point.y);
    if (State.LinkDrawing) {
        // The rubber band lives in the window it was drawn in, which takes it away when the
        // gesture ends; a press in another window cancels the link. Here it goes at once, before
        // any question about the link.
        const bool here = Doc.Session().GestureLevel == view.ViewLevel;
        if (here) {
            // Drawn again in NotXor, the band disappears.
            Inverted(canvas);
            DrawRubber(canvas);
        }
        State.LinkDrawing = false;
        ShowGestureIn(0);
        // A link is made only from a press in the window it was drawn in and on a node; otherwise
        // the link is dropped.
        if (here && node != NoNode)
            FinishLink(node);
    } else {
        State.Moving = false;
        State.Toggled = false;
        // The list is taken as sorted ascending: binary_search here and lower_bound in
        // ToggleSelected rely on it.
        std::vector<int> group = SelectedNodes(Doc.Session(), Doc.Model(), view.ViewLevel);
        // Shift with a node toggles it; a press on a member of a group of two or more drags the
        // group; on any other node it drags that node; on a bend it drags the bend; elsewhere it
        // starts a band, which adds to the selection when shift is held.
        if (node != NoNode && shift) {
            ToggleSelected(view, node);
        } else if (node != NoNode && group.size() > 1 &&
                   std::binary_search(group.begin(), group.end(), node)) {
            StartGroupDrag(view, canvas, std::move(group), point);
        } else if (node != NoNode) {
            StartNodeDrag(view, canvas, node);
        } else if (const TBendHit bend = IsLinkNode(Doc.Model(), view.ViewLevel, point.x, point.y);
                   bend.Node != NoNode) {
            StartBendDrag(view, canvas, bend);
        } else {
            StartBand(view, screen, shift);
        }
    }
    Status(point);
}

void TLevelEditor::FinishLink(int target) {
    const TModel& model = Doc.Model();
    TQuestionPort& port = Host.Port();
    // An AG target is refused before any question.
    if (model[target].Kind == ItemKind::AG) {
        port.ShowError(Utf8ToCp1251("Узел AG не может иметь входов"));
        return;
    }
    // A link from a node to itself is made only after a Yes.
    if (target == State.LinkSource &&
        port.AskYesNo(Utf8ToCp1251("Исходящий и принимающий узел совпадают. Вы уверены что "
                                   "хотите создать такую ссылку?")) != TAnswer::Yes)
        return;
    std::string refusal;
    {
        auto action = Doc.Begin(Utf8ToCp1251("создание ссылки"));
        // The link's bends are the rubber band's two middle points, as they were left.
        refusal = AddLink(action.Edit(), State.LinkSource, target, State.RubberLink[1],
                          State.RubberLink[2]);
    }
    if (!refusal.empty())
        port.ShowError(refusal);
}

// The gesture is announced before its step opens: announced inside it, it would show the undo
// command off for as long as the drag lasts.
void TLevelEditor::StartNodeDrag(const TLevelView& view, TCanvas& canvas, int node) {
    ShowGestureIn(view.ViewLevel);
    Gesture.emplace(Doc.Begin(Utf8ToCp1251("перемещение узла")));
    State.Moving = true;
    State.MovedNode = node;
    // The node and its links are wiped in the background colour, RedrawShapes repaints the picture
    // around the node, and then the bare node is drawn in NotXor, which each MouseMove erases by
    // drawing it again.
    Background(canvas);
    DrawMoved(view, canvas);
    RedrawShapes(canvas, Scene(view), node);
    Inverted(canvas);
    DrawMoved(view, canvas);
}

void TLevelEditor::ToggleSelected(const TLevelView& view, int node) {
    std::vector<int> group = SelectedNodes(Doc.Session(), Doc.Model(), view.ViewLevel);
    // lower_bound keeps the list sorted: the node is removed when present and inserted at its
    // place otherwise.
    if (const auto at = std::lower_bound(group.begin(), group.end(), node);
        at != group.end() && *at == node)
        group.erase(at);
    else
        group.insert(at, node);
    Doc.ChangeSession([&group](TSession& session) { SelectNodes(session, std::move(group)); });
    // Makes MouseUp keep this selection instead of selecting the clicked node alone.
    State.Toggled = true;
}

void TLevelEditor::StartBand(const TLevelView& view, TPoint screen, bool adds) {
    State.Banding = true;
    State.BandAdds = adds;
    State.BandLevel = view.ViewLevel;
    // The band is kept in screen pixels; BandLevel ties it to this window.
    State.BandStart = screen;
    State.BandEnd = screen;
}

// The group is drawn bare where it goes, over the picture as it is; the model follows once, on
// the release.
void TLevelEditor::StartGroupDrag(const TLevelView& view, TCanvas& canvas, std::vector<int> group,
                                  TPoint point) {
    ShowGestureIn(view.ViewLevel);
    State.GroupMoving = true;
    State.Group = std::move(group);
    State.GroupFrom = point;
    // The group starts where it is, so the first MouseMove erases exactly what is drawn here.
    State.GroupShift = {};
    Inverted(canvas);
    DrawGroup(canvas);
}

// A dotted rectangle: every other pixel of its outline, each edge without its last corner.
void TLevelEditor::DrawBand(TCanvas& canvas) const {
    const int left = std::min(State.BandStart.x, State.BandEnd.x);
    const int right = std::max(State.BandStart.x, State.BandEnd.x);
    const int top = std::min(State.BandStart.y, State.BandEnd.y);
    const int bottom = std::max(State.BandStart.y, State.BandEnd.y);
    const auto dot = [&canvas](int x, int y) {
        // A one-pixel line, since a line leaves out its last pixel.
        canvas.MoveTo(x, y);
        canvas.LineTo(x + 1, y);
    };
    // Top edge left to right and bottom edge mirrored right to left. For left 0 and right 4, the
    // top gets dots at 0 and 2 and the bottom at 4 and 2. Each corner is thus drawn exactly once,
    // and NotXor does not cancel it. A band of zero width or height draws nothing.
    for (int x = left; x < right; x += 2) {
        dot(x, top);
        dot(right + left - x, bottom);
    }
    for (int y = top; y < bottom; y += 2) {
        dot(right, y);
        dot(left, bottom + top - y);
    }
}

void TLevelEditor::DrawGroup(TCanvas& canvas) const {
    const TModel& model = Doc.Model();
    for (const int node : State.Group) {
        const TItemRec& rec = model[node];
        // Each member is moved by GroupShift in model units before conversion.
        const TPoint centre = ToScreen({rec.X + State.GroupShift.x, rec.Y + State.GroupShift.y});
        DrawFigure(canvas, Doc.Settings(), centre.x, centre.y, NoNode, rec.Kind, rec.Name);
    }
}

void TLevelEditor::StartBendDrag(const TLevelView& view, TCanvas& canvas, const TBendHit& bend) {
    ShowGestureIn(view.ViewLevel);
    Gesture.emplace(Doc.Begin(Utf8ToCp1251("перемещение точки изгиба")));
    const TItemRec& source = Doc.Model()[bend.Node];
    // The source's link arrays are read at bend.Link + 1.
    const int j = bend.Link + 1;
    const TItemRec& target = Doc.Model()[source.OutLinks[j]];
    State.BendNode = bend.Node;
    State.BendLink = bend.Link;
    State.BendWhich = bend.Which;
    // All four points of the link as the model holds them; BendWhich picks the entry that follows
    // the mouse.
    State.RubberLink = {TPoint{source.X, source.Y}, source.OutXY1[j], source.OutXY2[j],
                        TPoint{target.X, target.Y}};
    // The model's link is hidden in copy mode before the NotXor band is drawn over the cleared
    // place.
    HideBentLink(canvas);
    Inverted(canvas);
    DrawRubber(canvas);
    State.BendMoving = true;
}

// The link being bent, where the model still holds it, in the background colour, and its two
// ends drawn again over it.
void TLevelEditor::HideBentLink(TCanvas& canvas) const {
    const TModel& model = Doc.Model();
    const TSettings& settings = Doc.Settings();
    const TItemRec& source = model[State.BendNode];
    const int j = State.BendLink + 1;
    const TItemRec& target = model[source.OutLinks[j]];
    const TPoint s = ToScreen({source.X, source.Y});
    const TPoint b1 = ToScreen(source.OutXY1[j]);
    const TPoint b2 = ToScreen(source.OutXY2[j]);
    const TPoint e = ToScreen({target.X, target.Y});
    Background(canvas);
    DrawArrow(canvas, s.x, s.y, b1.x, b1.y, b2.x, b2.y, e.x, e.y);
    // Both end figures are drawn again with their numbers in copy mode, over the wiped arrow.
    Plain(canvas);
    for (const TItemRec* end : {&source, &target}) {
        const TPoint centre = ToScreen({end->X, end->Y});
        DrawFigure(canvas, settings, centre.x, centre.y, end->Number, end->Kind, end->Name);
    }
}

void TLevelEditor::MouseMove(const TLevelView& view, TCanvas& canvas, TPoint screen) {
    const TPoint point = ToModel(screen);
    const TModel& model = Doc.Model();
    State.HoverNode = IsAnything(model, view.ViewLevel, point.x, point.y);
    const bool here = Doc.Session().GestureLevel == view.ViewLevel;
    // Only in the window that shows the gesture and only where borders does not hold for the
    // position.
    if (State.Moving && here && !borders(view, screen.x, screen.y)) {
        Inverted(canvas);
        // Erases the node at its old place, moves it within the open step, then draws it at the
        // new place.
        DrawMoved(view, canvas);
        TEdit& edit = Gesture->Edit();
        // FollowNode runs while the model still holds the node's old position.
        if (Doc.Settings().ElasticLinks != FlagOff)
            FollowNode(edit, State.MovedNode, point.x, point.y);
        edit.Set(model[State.MovedNode].X, point.x);
        edit.Set(model[State.MovedNode].Y, point.y);
        DrawMoved(view, canvas);
    }
    if (State.Banding && State.BandLevel == view.ViewLevel) {
        // The window that holds the band becomes the gesture's window on each move.
        ShowGestureIn(view.ViewLevel);
        Inverted(canvas);
        DrawBand(canvas);
        State.BandEnd = screen;
        DrawBand(canvas);
    }
    if (State.GroupMoving && here && !borders(view, screen.x, screen.y)) {
        Inverted(canvas);
        DrawGroup(canvas);
        // The shift is measured from the press, in model units, not from the previous move.
        State.GroupShift = {point.x - State.GroupFrom.x, point.y - State.GroupFrom.y};
        DrawGroup(canvas);
    }
    if ((State.LinkDrawing || State.BendMoving) && here)
        Inverted(canvas);
    if (State.LinkDrawing && here) {
        DrawRubber(canvas);
        const TItemRec& source = model[State.LinkSource];
        State.RubberLink = StraightLink({source.X, source.Y}, point);
        DrawRubber(canvas);
    } else if (State.BendMoving && here) {
        DrawRubber(canvas);
        // Only the dragged bend follows the mouse; the ends and the other bend stay put.
        State.RubberLink[static_cast<std::size_t>(State.BendWhich)] = point;
        DrawRubber(canvas);
    }
    State.LastMouse = screen;
    Status(point);
}

// True when the release was taken up here as a band selection or a group move, so MouseUp does
// nothing more.
bool TLevelEditor::EndGroupGesture(const TLevelView& view, TPoint point) {
    if (State.Banding) {
        State.Banding = false;
        std::vector<int> nodes =
            NodesInRect(Doc.Model(), view.ViewLevel, ToModel(State.BandStart), point);
        if (State.BandAdds)
            for (const int node : SelectedNodes(Doc.Session(), Doc.Model(), view.ViewLevel))
                nodes.push_back(node);
        Doc.ChangeSession([&nodes](TSession& session) {
            SelectNodes(session, std::move(nodes));
            session.GestureLevel = 0;
        });
        return true;
    }
    if (!State.GroupMoving)
        return false;
    State.GroupMoving = false;
    // The model moves once, by the whole shift, in its own step.
    const TPoint shift = State.GroupShift;
    // A click on one node of the group, which moved nothing, selects that node alone.
    if (shift.x == 0 && shift.y == 0)
        return false;
    {
        auto action = Doc.Begin(Utf8ToCp1251("перемещение узлов"));
        MoveNodes(action.Edit(), State.Group, shift.x, shift.y,
                  Doc.Settings().ElasticLinks != FlagOff);
    }
    ShowGestureIn(0);
    return true;
}

void TLevelEditor::MouseUp(const TLevelView& view, TPoint screen) {
    const TPoint point = ToModel(screen);
    // A shift toggle keeps the selection it made.
    if (EndGroupGesture(view, point) || State.Toggled) {
        State.Toggled = false;
        Status(point);
        return;
    }
    if (State.BendMoving) {
        // The bends go into the step opened at the press, and CopyOutBends follows them within
        // that step.
        TEdit& edit = Gesture->Edit();
        const TItemRec& source = Doc.Model()[State.BendNode];
        const int j = State.BendLink + 1;
        edit.Set(source.OutXY1[j], State.RubberLink[1]);
        edit.Set(source.OutXY2[j], State.RubberLink[2]);
        CopyOutBends(edit, State.BendNode);
    }
    State.Moving = false;
    State.BendMoving = false;
    // Ends the step opened at the press, if any.
    Gesture.reset();
    const int selected = IsAnything(Doc.Model(), view.ViewLevel, point.x, point.y);
    Doc.ChangeSession([&](TSession& session) {
        // The node under the release becomes the only selection; a release on empty space clears
        // it.
        SelectNodes(session, selected == NoNode ? std::vector<int>{} : std::vector<int>{selected});
        // A link being drawn goes on until the next press.
        if (!State.LinkDrawing)
            session.GestureLevel = 0;
    });
    Status(point);
}

void TLevelEditor::EndDrag() {
    // Nothing happens when no drag is under way; a link being drawn is left alone.
    if (!State.Moving && !State.BendMoving && !State.Banding && !State.GroupMoving)
        return;
    State.Moving = false;
    State.BendMoving = false;
    State.Banding = false;
    State.GroupMoving = false;
    Gesture.reset();
    ShowGestureIn(0);
}

// The press of the second click may have started a drag, which the double click ends; the node
// or bend point under the mouse is the one that was double-clicked.
void TLevelEditor::DoubleClick(const TLevelView& view, TPoint screen) {
    EndDrag();
    State.LastMouse = screen;
    const TPoint point = ToModel(screen);
    State.HoverNode = IsAnything(Doc.Model(), view.ViewLevel, point.x, point.y);
    const int node = State.HoverNode;
    if (node != NoNode) {
        bool down = false;
        // DownLevel may change the session; when it goes down the host makes the child window,
        // otherwise Prop_serve is called for the node.
        Doc.ChangeSession([&](TSession& session) { down = DownLevel(Doc.Model(), session, node); });
        if (down)
            Host.ChildBorn();
        else
            Host.Prop_serve(node);
        // The next press, which belongs to this double click, is skipped.
        State.SkipMouseDown = true;
    } else {
        const TBendHit bend = IsLinkNode(Doc.Model(), view.ViewLevel, point.x, point.y);
        if (bend.Node != NoNode) {
            State.BendNode = bend.Node;
            State.BendLink = bend.Link;
            State.BendWhich = bend.Which;
            // The dialog works on the link at OutLinks[bend.Link + 1] of the bend's node.
            TLinkCondition dialog(Doc, Host.Port(), bend.Node,
                                  Doc.Model()[bend.Node].OutLinks[bend.Link + 1]);
            {
                // The dialog marks the model, also when it is cancelled.
                auto step = Doc.Begin(Utf8ToCp1251("условие перехода"), TStepKind::MarksModel);
                Host.Port().ShowDialog(dialog);
            }
            State.SkipMouseDown = true;
        }
    }
}

void TLevelEditor::Nudge(const TLevelView& view, int dx, int dy) {
    const std::vector<int> nodes = SelectedNodes(Doc.Session(), Doc.Model(), view.ViewLevel);
    // No nudge with nothing selected or while a drag is under way.
    if (nodes.empty() || State.Moving || State.GroupMoving || State.BendMoving)
        return;
    {
        // Resume gets the history state recorded after the previous nudge when the same nodes are
        // selected, and 0 otherwise.
        auto action = Doc.Resume(nodes == State.NudgeGroup ? State.NudgeStep : 0,
                                 Utf8ToCp1251("перемещение узлов"));
        MoveNodes(action.Edit(), nodes, dx, dy, Doc.Settings().ElasticLinks != FlagOff);
    }
    // Recorded after the step, together with the group, for the next nudge to compare.
    State.NudgeStep = Doc.History().State();
    State.NudgeGroup = nodes;
}

int TLevelEditor::HiddenNode(const TLevelView& view) const {
    // The node being dragged in this window, for a repaint to leave out; NoNode otherwise.
    return State.Moving && Doc.Session().GestureLevel == view.ViewLevel ? State.MovedNode : NoNode;
}

// Draws the gesture again after a repaint of its own window: a bend drag first hides the model's
// link, then the one NotXor drawing that the next move will erase.
void TLevelEditor::DrawGesture(const TLevelView& view, TCanvas& canvas) const {
    if (Doc.Session().GestureLevel != view.ViewLevel)
        return;
    if (State.BendMoving)
        HideBentLink(canvas);
    Inverted(canvas);
    if (State.Moving)
        DrawMoved(view, canvas);
    else if (State.Banding)
        DrawBand(canvas);
    else if (State.GroupMoving)
        DrawGroup(canvas);
    else if (State.LinkDrawing || State.BendMoving)
        DrawRubber(canvas);
}

} // namespace korvald
