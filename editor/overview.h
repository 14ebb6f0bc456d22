#pragma once

#include "editor/canvas.h"
#include "model/coords.h"
#include "model/settings.h"
#include "model/store.h"

#include <cstdint>
#include <span>

namespace korvald {

// The overview of a level: the part of the level its figures take, with a margin, fitted into
// the overview's area of `Width` x `Height` pixels, in proportion and centred. An empty level
// shows the drawing surface, 2000 model units square at any scale.
struct TOverviewFit {
    TRect Level; // model units
    int Width = 0;
    int Height = 0;
    double Factor = 0;  // overview pixels to a model unit
    double OffsetX = 0; // where the level's left edge lies, in overview pixels
    double OffsetY = 0;
};

// The model units a level's figures take, with a margin; never less than a few figures across,
// so that a level of one node does not fill the overview with it.
TRect LevelExtent(const TModel& model, int level);

TOverviewFit FitOverview(const TRect& level, int width, int height);

// The overview pixel of a model point, and the model point of an overview pixel.
TPoint OverviewPoint(const TOverviewFit& fit, TPoint model);
TPoint OverviewToModel(const TOverviewFit& fit, TPoint point);

// The part of the overview that a level window's view covers: `view` in surface pixels at
// `scale`.
TRect OverviewRect(const TOverviewFit& fit, const TRect& view, std::int32_t scale);

// How far a view moves on the surface, in pixels at `scale`, when its rectangle moves `offset`
// overview pixels.
TPoint SurfaceOffset(const TOverviewFit& fit, TPoint offset, std::int32_t scale);

// Where a view of `width` x `height` pixels at `scale` has its top-left surface pixel when it is
// centred on an overview pixel.
TPoint OriginCentredAt(const TOverviewFit& fit, TPoint point, std::int32_t scale, int width,
                       int height);

// The level small: the background, its links as lines from centre to centre, its figures filled
// in the figures' colour with a black outline, the selected nodes (ascending) highlighted; no
// texts, which nobody could read at this size.
void DrawOverview(TCanvas& canvas, const TModel& model, const TSettings& settings, int level,
                  const TOverviewFit& fit, std::span<const int> selected = {});

} // namespace korvald
