#pragma once

#include "model/coords.h"
#include "shell/level_commands.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace korvald {

class TDocument;

// The point of a level's window, in pixels from its top-left corner, whose model point stays
// where it is while the scale changes.
struct TZoomAnchor {
    int Level = 0;
    TPoint Point;
};

// Sets the scale of the level windows, bounded as the display options bound it, through the
// settings as the display options do: each window's drawing area follows the notice. Every
// window keeps the model point at its centre in place, the anchor's window the one under the
// anchor. Nothing changes while a mouse gesture is under way.
void ZoomTo(TDocument& document, TFrameHost& frame, std::int32_t scale,
            std::optional<TZoomAnchor> anchor = std::nullopt);

// The next step up or down, and back to 100 %.
void ZoomIn(TDocument& document, TFrameHost& frame);
void ZoomOut(TDocument& document, TFrameHost& frame);
void ZoomNormal(TDocument& document, TFrameHost& frame);

// `steps` steps up (positive) or down, keeping the model point under the mouse.
void WheelZoom(TDocument& document, TFrameHost& frame, TZoomAnchor anchor, int steps);

// The current level's window at the largest step that shows the figures of the nodes of the
// list that lie on its level, with them centred. Nothing changes when there are none.
void FitInView(TDocument& document, TFrameHost& frame, std::span<const int> nodes);
// The same with every node of the current level.
void FitLevel(TDocument& document, TFrameHost& frame);

// The node's window scrolled to have the node in the middle, unless the node is in view
// already. A level without a window is left alone.
void BringIntoView(TDocument& document, TFrameHost& frame, int node);

// Runs a command that puts nodes on a level, a paste, and brings the first node it changed into
// view.
void PlaceIntoView(TDocument& document, TFrameHost& frame, const std::function<void()>& command);

} // namespace korvald
