#pragma once

#include "editor/canvas.h"
#include "model/coords.h"
#include "model/settings.h"
#include "model/store.h"

#include <cstdint>

namespace korvald {

// The overview of a level: its whole drawing surface, 2000 model units square at any scale,
// drawn in a square of `side` pixels.

// The overview pixel of a model point, and the model point of an overview pixel.
TPoint OverviewPoint(TPoint model, int side);
TPoint OverviewToModel(TPoint point, int side);

// The part of the overview that a level window's view covers: `view` in surface pixels at
// `scale`.
TRect OverviewRect(const TRect& view, std::int32_t scale, int side);

// How far a view moves on the surface, in pixels at `scale`, when its rectangle moves `offset`
// overview pixels.
TPoint SurfaceOffset(TPoint offset, int side, std::int32_t scale);

// Where a view of `width` x `height` pixels at `scale` has its top-left surface pixel when it is
// centred on an overview pixel.
TPoint OriginCentredAt(TPoint point, int side, std::int32_t scale, int width, int height);

// The level small: the background, its links as lines from centre to centre, its figures filled
// in the figures' colour with a black outline, the selected node highlighted; no texts, which
// nobody could read at this size.
void DrawOverview(TCanvas& canvas, const TModel& model, const TSettings& settings, int level,
                  int side, int selected = NoNode);

} // namespace korvald
