#pragma once

#include "editor/paint.h"
#include "model/question_port.h"
#include "model/store.h"

namespace korvald {

class TDocument;

// What mouse editing asks of the frame around the level windows.
class TLevelHost {
public:
    virtual ~TLevelHost() = default;
    // The mouse position in model coordinates, for the status panels.
    virtual void ShowStatus(int x, int y) = 0;
    // Shows or creates the window of the current level after going down into it.
    virtual void ChildBorn() = 0;
    // Every question and modal window of mouse editing.
    virtual TQuestionPort& Port() = 0;
};

// The mouse state that every level window shares.
struct TEditState {
    // The node under the mouse at its last move.
    int HoverNode = NoNode;
};

// Mouse editing of the level windows, without widgets: a window hands in its mouse events in
// pixels of its drawing surface.
class TLevelEditor {
public:
    TLevelEditor(TDocument& document, TLevelHost& host) : Doc(document), Host(host) {}

    TEditState State;

    void MouseMove(const TLevelView& view, int sx, int sy);
    // Goes down into the sublevel of a P, PAY, RNT or DWN node under the mouse.
    void DoubleClick(const TLevelView& view, int sx, int sy);

private:
    TDocument& Doc;
    TLevelHost& Host;

    // Records the node under the mouse and answers the point in model coordinates.
    TPoint Track(const TLevelView& view, int sx, int sy);
};

} // namespace korvald
