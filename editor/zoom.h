#pragma once

#include "editor/canvas.h"
#include "model/coords.h"
#include "model/store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace korvald {

// The scales the zoom commands step through: figure half-sizes in pixels, 20 being 100 %. Each
// is a whole number of pixels, so the model-to-screen transforms round as they do at any scale
// the display options set.
inline constexpr std::array<std::int32_t, 20> ZoomSteps{2,  3,  4,  5,  6,  8,  10,  12,  15,  20,
                                                        25, 30, 40, 50, 60, 80, 100, 120, 160, 200};
inline constexpr std::int32_t NormalScale = 20;

// The next step above or below a scale that need not be a step itself; past the last step in
// that direction the scale stays.
std::int32_t ZoomedIn(std::int32_t scale);
std::int32_t ZoomedOut(std::int32_t scale);

// "100 %" for scale 20 (UTF-8, digits and a sign only).
std::string ZoomPercent(std::int32_t scale);

// Where a view's top-left surface pixel `origin` has to go, when the scale turns from
// `oldScale` to `newScale`, for the model point under `anchor` (pixels from the view's
// top-left corner) to stay under it.
TPoint OriginKeeping(TPoint origin, TPoint anchor, std::int32_t oldScale, std::int32_t newScale);

// The surface pixels a node's figure covers at a scale.
TRect FigureRect(const TItemRec& node, std::int32_t scale);

// The part of a rectangle that lies on the drawing surface at a scale (100 x scale pixels
// square): a figure at the edge of the surface may reach a pixel past it.
TRect OnSurface(const TRect& rect, std::int32_t scale);

// Where a view's origin goes for a node's figure to be in view: the view centred on it, or
// left where it is when the whole figure is in view already.
TPoint OriginShowing(const TRect& view, const TRect& figure);

// The pixels kept clear around the nodes a view is fitted to.
inline constexpr int FitMargin = 10;

struct TFit {
    std::int32_t Scale = NormalScale;
    TPoint Origin; // the view's top-left surface pixel, the nodes centred
    bool operator==(const TFit&) const = default;
};

// The largest step at which the figures of `nodes` fit a view of `width` x `height` pixels,
// within the drawing surface, and the origin that centres them; the smallest step when none
// does. Nullopt when no node of the list is in use.
std::optional<TFit> FitNodes(const TModel& model, std::span<const int> nodes, int width,
                             int height);

} // namespace korvald
