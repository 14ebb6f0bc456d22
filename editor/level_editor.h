#pragma once

#include "base/question_port.h"
#include "editor/level_nav.h"
#include "editor/paint.h"
#include "model/document.h"
#include "model/store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvald {

// How far an arrow key moves the selected nodes, in model units; with Shift ten times as far.
inline constexpr int KeyMoveStep = 5;
inline constexpr int KeyMoveFar = 10 * KeyMoveStep;

// What mouse editing asks of the frame around the level windows.
class TLevelHost {
public:
    virtual ~TLevelHost() = default;
    // The mouse position in model coordinates, for the status panels.
    virtual void ShowStatus(int x, int y) = 0;
    // Shows or creates the window of the current level after going down into it.
    virtual void ChildBorn() = 0;
    // The properties dialog of a node (a double click on a node that opens no level).
    virtual void Prop_serve(int node) = 0;
    // Every question and modal window of mouse editing.
    virtual TQuestionPort& Port() = 0;
};

// The mouse state that every level window shares: one gesture at a time, whichever window it
// is in. Points are model coordinates unless named screen points.
struct TEditState {
    bool Moving = false;
    int MovedNode = NoNode;
    // The node under the mouse at its last move.
    int HoverNode = NoNode;
    bool LinkDrawing = false;
    int LinkSource = NoNode;
    bool BendMoving = false;
    int BendNode = NoNode;
    // Which output link of BendNode was hit, counted from 1 (output position BendLink + 1), and
    // which of its bend points: 1 or 2.
    int BendLink = 0;
    int BendWhich = 0;
    // Start, first bend, second bend and end of the link being drawn or bent.
    std::array<TPoint, 4> RubberLink{};
    bool SkipMouseDown = false;
    // What a drag that started on the palette carries: the figure code (0 the link tool) and
    // whether it is the delete tool.
    int DragFigure = 0;
    bool DeleteDrag = false;
    // The screen point of the last mouse move.
    TPoint LastMouse;
    // The number the sublevel prompt took last (0 before the first).
    int EnteredLevel = 0;
    // A rubber band of selection, from the press on empty ground to the release, in screen
    // points of the window of BandLevel; with Shift it adds to the selection. It shows as a
    // gesture from the first move on, so that a mere click draws nothing.
    bool Banding = false;
    bool BandAdds = false;
    int BandLevel = 0;
    TPoint BandStart;
    TPoint BandEnd;
    // A drag of the selected nodes: where it started and how far the group has gone, in model
    // units. The group is drawn where it goes and moved in the model on the release.
    bool GroupMoving = false;
    std::vector<int> Group;
    TPoint GroupFrom;
    TPoint GroupShift;
    // A Shift+click changed the selection, which its release keeps.
    bool Toggled = false;
    // The step the last arrow key made and the nodes it moved: the next key on the same nodes
    // carries it on.
    std::uint64_t NudgeStep = 0;
    std::vector<int> NudgeGroup;
};

// Mouse editing of the level windows, without widgets. A window hands in its mouse events in
// pixels of its drawing surface, with a canvas over the picture it keeps: while a gesture goes
// on, it draws there (the dragged node and the rubber bands in NotXor) and takes its drawings
// away by drawing them again. Its end draws nothing of its own: it changes the model and the
// session, whose notices name the levels to draw afresh. Each finished gesture that changes the
// model is one step of the document's history.
class TLevelEditor {
public:
    TLevelEditor(TDocument& document, TLevelHost& host) : Doc(document), Host(host) {}

    TEditState State;

    // A palette button starts a drag of its tool.
    void StartDrag(int figure);
    void StartDeleteDrag();

    void DragOver(const TLevelView& view, TPoint screen);
    void DragDrop(const TLevelView& view, TCanvas& canvas, TPoint screen);
    // With `shift` a press on a node adds it to the selection or takes it out, and a rubber band
    // adds to the selection.
    void MouseDown(const TLevelView& view, TCanvas& canvas, TPoint screen, bool shift = false);
    void MouseMove(const TLevelView& view, TCanvas& canvas, TPoint screen);
    void MouseUp(const TLevelView& view, TPoint screen);
    // The second click of a double click at a screen point; the press it makes is ignored.
    void DoubleClick(const TLevelView& view, TPoint screen);

    // Moves the selected nodes of the window's level by (dx, dy) model units; a burst of moves
    // of the same nodes is one step.
    void Nudge(const TLevelView& view, int dx, int dy);
    // Whether a gesture is under way: a node, a bend, a link, a group or a rubber band follows
    // the mouse.
    bool InGesture() const {
        return Gesture.has_value() || Doc.Session().GestureLevel != 0 || State.Moving ||
               State.LinkDrawing || State.BendMoving || State.Banding || State.GroupMoving;
    }

    // For a window that draws its picture afresh while a gesture of its level is under way: the
    // node the picture leaves out, and what goes over it.
    int HiddenNode(const TLevelView& view) const;
    void DrawGesture(const TLevelView& view, TCanvas& canvas) const;

private:
    TDocument& Doc;
    TLevelHost& Host;
    // The step a node or bend drag makes, open from press to release.
    std::optional<TDocument::TAction> Gesture;

    TLevelScene Scene(const TLevelView& view) const;
    TPoint ToModel(TPoint screen) const;
    TPoint ToScreen(TPoint point) const;
    void Status(TPoint point);
    // The window of `level` shows the gesture that begins, or none (0) when it ends.
    void ShowGestureIn(int level);
    void NewArrow(const TLevelView& view, TCanvas& canvas, TPoint point);
    void DropNode(const TLevelView& view, TPoint point);
    void FinishLink(int target);
    // Ends a node or bend drag, as a double click does with the one its second press began.
    void EndDrag();
    void StartNodeDrag(const TLevelView& view, TCanvas& canvas, int node);
    void StartBendDrag(const TLevelView& view, TCanvas& canvas, const TBendHit& bend);
    // The canvas states of editing: inverted figures and rubber bands (NotXor), plain figures,
    // and the background that erases.
    void Inverted(TCanvas& canvas) const;
    void Plain(TCanvas& canvas) const;
    void Background(TCanvas& canvas) const;
    void DrawRubber(TCanvas& canvas) const;
    void HideBentLink(TCanvas& canvas) const;
    void DrawMoved(const TLevelView& view, TCanvas& canvas) const;
    void ToggleSelected(const TLevelView& view, int node);
    void StartBand(const TLevelView& view, TPoint screen, bool adds);
    void StartGroupDrag(const TLevelView& view, TCanvas& canvas, std::vector<int> group,
                        TPoint point);
    // Ends a rubber band or a group drag on its release; false when neither was under way.
    bool EndGroupGesture(const TLevelView& view, TPoint point);
    void DrawBand(TCanvas& canvas) const;
    void DrawGroup(TCanvas& canvas) const;
};

} // namespace korvald
