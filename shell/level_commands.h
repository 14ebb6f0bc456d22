#pragma once

#include "base/question_port.h"
#include "editor/canvas.h"
#include "model/coords.h"

#include <optional>
#include <vector>

namespace korvald {

class TDocument;

// What the level commands ask of the frame of level windows.
class TFrameHost {
public:
    virtual ~TFrameHost() = default;
    // Shows the window of a level, creating it if needed.
    virtual void CreateChild(int level) = 0;
    // Opens the level tree window.
    virtual void OpenTree() = 0;
    // The levels whose windows are open.
    virtual std::vector<int> ShownLevels() const { return {}; }
    // The part of the drawing surface that a level's window shows, in surface pixels; nullopt
    // when the level has no window.
    virtual std::optional<TRect> LevelViewport(int) const { return std::nullopt; }
    // Scrolls a level's window so that surface pixel `origin` stands at its top-left corner, as
    // near as the surface allows.
    virtual void ScrollLevel(int, TPoint) {}
};

// Shows the level that holds the current sublevel's owner; a top plane has none.
void GoUpLevel(TDocument& document, TFrameHost& frame);

// Opens the level tree unless it is open; a model without nodes has nothing to show in it.
void ShowLevelTree(TDocument& document, TFrameHost& frame);

// Straightens every output link of the nodes of the current level, as one step.
void StraightenLevel(TDocument& document);

// The level parameters dialog of the current sublevel. It edits the level it was opened for,
// whichever window the frame activates meanwhile.
void EditLevelParams(TDocument& document, TQuestionPort& port);

// The view switches of the level popup menu: each turns its setting over.
void ToggleElasticLinks(TDocument& document);
void ToggleShowNames(TDocument& document);

// The list popup menu acts on the node picked in the level tree or the search results, while
// that node is still there.
void ListNodeProperties(TDocument& document, TQuestionPort& port);
// Shows the node's level, the node selected while its window comes up and then in view.
void GoToListNode(TDocument& document, TFrameHost& frame);
// Selects the node and copies it into the node clipboard.
void CopyListNode(TDocument& document);

// A search result opened: the node's level with the node selected and highlighted, scrolled
// for the node to be in view.
void ShowFoundNode(TDocument& document, TFrameHost& frame, int node);

} // namespace korvald
