/*
 * Converts between zoom scales, view origins and node figures, both in model units and in pixels.
 * A scale is a figure's half-size in pixels. ZoomSteps is binary-searched, so a scale that is not
 * a step still finds its neighbours. OriginKeeping and FitNodes round with NearestRatio, so each
 * origin they give is a whole pixel. FitNodes first bounds the listed nodes in model units, then
 * tries the steps from the largest down until that box and its margins fit the view.
 */
#include "editor/zoom.h"

#include "model/coords.h"

#include <algorithm>

namespace korvald {
namespace {

// The model surface is 2000 units square at any scale.
constexpr std::int64_t SurfaceUnits = 2000;
// Half a figure's side in model units. The surface is 2000 units and 100 × scale pixels wide, so a
// unit is scale/20 pixels, and 20 units are exactly `scale` pixels, the half-size FigureRect uses.
constexpr std::int64_t HalfFigure = 20;

// The origin that puts the span low..high in the middle of a view `size` pixels wide, summed in 64
// bits. Example: low 100, high 140, size 500 gives (240 − 500) / 2 = −130, which puts pixel 120 at
// view x 250.
int Centred(int low, int high, int size) {
    return static_cast<int>(NearestRatio(std::int64_t{low} + high - size, 2));
}

} // namespace

std::int32_t ZoomedIn(std::int32_t scale) {
    // upper_bound finds the first step strictly greater, so 7 goes up to 8, and 200 or more stays.
    const auto next = std::ranges::upper_bound(ZoomSteps, scale);
    return next == ZoomSteps.end() ? scale : *next;
}

std::int32_t ZoomedOut(std::int32_t scale) {
    // lower_bound finds the first step not below the scale, and the one before it is the largest
    // below it: 7 goes to 6, and 2 or less stays.
    const auto next = std::ranges::lower_bound(ZoomSteps, scale);
    return next == ZoomSteps.begin() ? scale : *(next - 1);
}

std::string ZoomPercent(std::int32_t scale) {
    // Integer division truncates: scale 3 gives "15 %" and scale 25 gives "125 %".
    return std::to_string(std::int64_t{scale} * 100 / NormalScale) + " %";
}

// The real model point under the anchor is kept, not its rounded one, so that zooming in and
// out again brings the view back where it was.
TPoint OriginKeeping(TPoint origin, TPoint anchor, std::int32_t oldScale, std::int32_t newScale) {
    // start + offset is the anchor's surface pixel at the old scale. Scaled to the new scale and
    // rounded, minus the offset, it gives the new origin. Example: origin 100, anchor 50, scale 20
    // to 40: 150 · 40 / 20 = 300, so the origin is 250.
    const auto keep = [&](std::int64_t start, std::int64_t offset) {
        return ClampCoord(NearestRatio((start + offset) * newScale, oldScale) - offset);
    };
    return {keep(origin.x, anchor.x), keep(origin.y, anchor.y)};
}

TRect FigureRect(const TItemRec& node, std::int32_t scale) {
    const int x = ModelToScreenX(node.X, scale);
    const int y = ModelToScreenY(node.Y, scale);
    // The figure covers `scale` pixels on each side of its centre pixel plus the centre itself, so
    // it is 2·scale + 1 wide, with right and bottom exclusive.
    return {ClampCoord(std::int64_t{x} - scale), ClampCoord(std::int64_t{y} - scale),
            ClampCoord(std::int64_t{x} + scale + 1), ClampCoord(std::int64_t{y} + scale + 1)};
}

TRect OnSurface(const TRect& rect, std::int32_t scale) {
    // Clamping each edge to 0..side keeps the rect on the surface; a rect wholly off it collapses
    // to zero width.
    const int side = ClampCoord(std::int64_t{scale} * 100);
    const auto cut = [side](int value) { return std::clamp(value, 0, side); };
    return {cut(rect.Left), cut(rect.Top), cut(rect.Right), cut(rect.Bottom)};
}

TPoint OriginShowing(const TRect& view, const TRect& figure) {
    // Right and Bottom are exclusive, so a figure touching the view's far edge still counts as
    // inside. In that case the origin stays, and a figure already shown never moves the view.
    if (figure.Left >= view.Left && figure.Right <= view.Right && figure.Top >= view.Top &&
        figure.Bottom <= view.Bottom)
        return {view.Left, view.Top};
    // The figure's middle pixel, its centre, goes to the middle of the view.
    return {Centred(figure.Left, figure.Right - 1, view.Right - view.Left),
            Centred(figure.Top, figure.Bottom - 1, view.Bottom - view.Top)};
}

std::optional<TFit> FitNodes(const TModel& model, std::span<const int> nodes, int width,
                             int height) {
    std::optional<TRect> box;
    for (const int node : nodes) {
        // Slots not in use are skipped. When none of the listed nodes is in use, the box stays
        // empty and the result is nullopt.
        if (!model.IsNode(node))
            continue;
        // Model units, the figure's half-size around the centre, cut to the surface.
        const auto cut = [](std::int64_t value) {
            return static_cast<int>(std::clamp<std::int64_t>(value, 0, SurfaceUnits));
        };
        const TItemRec& item = model[node];
        const TRect figure{cut(item.X - HalfFigure), cut(item.Y - HalfFigure),
                           cut(item.X + HalfFigure), cut(item.Y + HalfFigure)};
        // The first figure seeds the box, and the union with itself that follows leaves it
        // unchanged.
        if (!box)
            box = figure;
        box = TRect{std::min(box->Left, figure.Left), std::min(box->Top, figure.Top),
                    std::max(box->Right, figure.Right), std::max(box->Bottom, figure.Bottom)};
    }
    if (!box)
        return std::nullopt;
    const auto fits = [&](std::int32_t scale) {
        return ModelToScreenX(box->Right, scale) - ModelToScreenX(box->Left, scale) +
                       2 * FitMargin <=
                   width &&
               ModelToScreenY(box->Bottom, scale) - ModelToScreenY(box->Top, scale) +
                       2 * FitMargin <=
                   height;
    };
    // The search runs from the largest step down, so the first step that fits is the largest. A
    // box too big even at the smallest step still gets that step.
    const auto step = std::find_if(ZoomSteps.rbegin(), ZoomSteps.rend(), fits);
    const std::int32_t scale = step == ZoomSteps.rend() ? ZoomSteps.front() : *step;
    // The origin centres the box's pixel span in the view on both axes.
    return TFit{
        scale,
        {Centred(ModelToScreenX(box->Left, scale), ModelToScreenX(box->Right, scale), width),
         Centred(ModelToScreenY(box->Top, scale), ModelToScreenY(box->Bottom, scale), height)}};
}

} // namespace korvald
