#pragma once

#include "editor/arrows.h"
#include "editor/canvas.h"
#include "editor/figures.h"
#include "model/settings.h"
#include "model/store.h"

namespace korvald {

// What a level window shows: the level, its owner and the level's input and output node.
struct TLevelView {
    int ViewLevel = 1;
    int ViewParent = NoNode;
    int ViewSubInput = NoNode;
    int ViewSubOutput = NoNode;
    int Width = 2000; // drawing surface size in pixels
    int Height = 2000;

    bool operator==(const TLevelView&) const = default;
};

// Everything a level's picture is drawn from.
struct TLevelScene {
    const TModel& Model;
    const TSettings& Settings;
    const TLevelView& View;
};

bool IsVisible(const TModel& model, const TLevelView& view, int node);

// The edge band of the drawing surface, where a dragged node may not go.
bool borders(const TLevelView& view, int x, int y);

// Every link of the node whose other end is on the level, and the level's input or output arrow
// when the node is that end; with the caller's pen, brush and mode.
void DrawLinks(TCanvas& canvas, const TLevelScene& scene, int node);

// The arrows from the top-left corner into the level's input node and from its output node to
// the top-right corner, on a sublevel only; the one of node `except` is left out.
void InOutArrows(TCanvas& canvas, const TLevelScene& scene, int except);

// All links and figures of the level but node `except` and its links; 0 or NoNode draw all.
void RedrawShapes(TCanvas& canvas, const TLevelScene& scene, int except);

// Clears the whole surface and draws the level afresh.
void PaintBox1Paint(TCanvas& canvas, const TLevelScene& scene);

// The selected node's highlight: fuchsia fill, maroon outline, copy mode, with its texts. A node
// of another level is not in the picture, so nothing is drawn for it.
void DrawSelected(TCanvas& canvas, const TLevelScene& scene, int node);

} // namespace korvald
