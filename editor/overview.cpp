/*
 * Maps a level to a small overview and back. LevelExtent measures the level's nodes and
 * FitOverview scales that box into the overview's pixels. The other functions convert points, view
 * rectangles and offsets between model units, surface pixels and overview pixels through that fit,
 * and DrawOverview paints the shrunken level with the same fit.
 */
#include "editor/overview.h"

#include "editor/figures.h"
#include "model/kinds.h"

#include <algorithm>
#include <cmath>

namespace korvald {
namespace {

// The side of the drawing surface in model units; an empty level returns it as its extent.
constexpr std::int64_t SurfaceUnits = 2000;
// Round the nodes' centres, their figures' half-size and a little room; and never less than five
// figures across.
constexpr std::int64_t Margin = 40;
constexpr std::int64_t LeastSpan = 200;

// Rounds half up. The value is clamped before the integer cast, so a huge or infinite value cannot
// overflow the cast.
int Rounded(double value) {
    return ClampCoord(
        static_cast<std::int64_t>(std::clamp(std::floor(value + 0.5), -9.0e18, 9.0e18)));
}

// Widens `low`..`high` about its middle to at least LeastSpan.
void Widen(std::int64_t& low, std::int64_t& high) {
    // Low 100 and high 250 lack 50, giving 75 and 275; a lack of 51 would add 25 below and 26
    // above.
    const std::int64_t missing = LeastSpan - (high - low);
    if (missing > 0) {
        low -= missing / 2;
        high += missing - missing / 2;
    }
}

double Span(int low, int high) {
    // At least 1, so FitOverview never divides by a zero-width extent.
    return std::max(1.0, static_cast<double>(high) - low);
}

} // namespace

TRect LevelExtent(const TModel& model, int level) {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
    bool any = false;
    for (int node = 1; node <= LastSlot(model); ++node) {
        if (!model.IsNode(node) || model[node].Level != level)
            continue;
        const std::int64_t x = model[node].X;
        const std::int64_t y = model[node].Y;
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        top = any ? std::min(top, y) : y;
        bottom = any ? std::max(bottom, y) : y;
        any = true;
    }
    // An empty level returns the whole surface square, with no margin or widening.
    if (!any)
        return {0, 0, static_cast<int>(SurfaceUnits), static_cast<int>(SurfaceUnits)};
    // The margin goes around the extreme centres before widening. A single node at (500,500) gives
    // 460..540, which is then widened to 400..600 on each axis.
    left -= Margin;
    top -= Margin;
    right += Margin;
    bottom += Margin;
    Widen(left, right);
    Widen(top, bottom);
    return {ClampCoord(left), ClampCoord(top), ClampCoord(right), ClampCoord(bottom)};
}

TOverviewFit FitOverview(const TRect& level, int width, int height) {
    TOverviewFit fit;
    fit.Level = level;
    fit.Width = std::max(width, 0);
    fit.Height = std::max(height, 0);
    const double spanX = Span(level.Left, level.Right);
    const double spanY = Span(level.Top, level.Bottom);
    // The smaller ratio keeps the proportions. An extent of 400 by 200 in a 200 by 200 area gives
    // factor 0.5, the level 100 pixels high and OffsetY 50, which centres it.
    fit.Factor = std::min(fit.Width / spanX, fit.Height / spanY);
    fit.OffsetX = (fit.Width - spanX * fit.Factor) / 2;
    fit.OffsetY = (fit.Height - spanY * fit.Factor) / 2;
    return fit;
}

TPoint OverviewPoint(const TOverviewFit& fit, TPoint model) {
    return {Rounded(fit.OffsetX + (static_cast<double>(model.x) - fit.Level.Left) * fit.Factor),
            Rounded(fit.OffsetY + (static_cast<double>(model.y) - fit.Level.Top) * fit.Factor)};
}

TPoint OverviewToModel(const TOverviewFit& fit, TPoint point) {
    // A zero factor, from an area with no width or height, has no inverse, so the level's top-left
    // corner is returned.
    if (fit.Factor <= 0)
        return {fit.Level.Left, fit.Level.Top};
    return {Rounded(fit.Level.Left + (point.x - fit.OffsetX) / fit.Factor),
            Rounded(fit.Level.Top + (point.y - fit.OffsetY) / fit.Factor)};
}

// Surface pixels at a scale are model units times scale / 20.
TRect OverviewRect(const TOverviewFit& fit, const TRect& view, std::int32_t scale) {
    // Model units per surface pixel; scale is raised to at least 1 to avoid dividing by zero. At
    // scale 20 one pixel is one unit.
    const double units = static_cast<double>(SurfaceUnits) / (100.0 * std::max(scale, 1));
    const auto x = [&](int pixel) {
        return Rounded(fit.OffsetX + (pixel * units - fit.Level.Left) * fit.Factor);
    };
    const auto y = [&](int pixel) {
        return Rounded(fit.OffsetY + (pixel * units - fit.Level.Top) * fit.Factor);
    };
    return {x(view.Left), y(view.Top), x(view.Right), y(view.Bottom)};
}

TPoint SurfaceOffset(const TOverviewFit& fit, TPoint offset, std::int32_t scale) {
    if (fit.Factor <= 0)
        return {};
    // Surface pixels per overview pixel: an overview pixel is 1/Factor model units, and each unit
    // is scale/20 surface pixels.
    const double pixels = 100.0 * scale / static_cast<double>(SurfaceUnits) / fit.Factor;
    return {Rounded(offset.x * pixels), Rounded(offset.y * pixels)};
}

TPoint OriginCentredAt(const TOverviewFit& fit, TPoint point, std::int32_t scale, int width,
                       int height) {
    const TPoint model = OverviewToModel(fit, point);
    const double pixels = 100.0 * scale / static_cast<double>(SurfaceUnits);
    // The model point times pixels per unit gives its surface pixel. Subtracting half the view
    // puts that point in the middle of the view.
    return {Rounded(model.x * pixels - width / 2.0), Rounded(model.y * pixels - height / 2.0)};
}

void DrawOverview(TCanvas& canvas, const TModel& model, const TSettings& settings, int level,
                  const TOverviewFit& fit, std::span<const int> selected) {
    canvas.SetPenMode(TPenMode::Copy);
    canvas.SetBrushColor(settings.BackGround);
    canvas.SetPenColor(settings.BackGround);
    canvas.Rectangle(0, 0, fit.Width, fit.Height);
    const auto onLevel = [&](int node) { return model.IsNode(node) && model[node].Level == level; };
    const auto centre = [&](int node) {
        return OverviewPoint(fit, {model[node].X, model[node].Y});
    };
    // Links are drawn first, so the figures drawn after them cover the line ends.
    canvas.SetPenColor(BlackColor);
    for (int node = 1; node <= LastSlot(model); ++node) {
        if (!onLevel(node))
            continue;
        const TItemRec& rec = model[node];
        const TPoint from = centre(node);
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j)
            if (onLevel(rec.OutLinks[j])) {
                const TPoint to = centre(rec.OutLinks[j]);
                canvas.MoveTo(from.x, from.y);
                canvas.LineTo(to.x, to.y);
            }
    }
    // Figure half-size in overview pixels: 20 model units scaled, and never below one pixel, so
    // every node stays visible.
    const int half = std::max(1, Rounded(20 * fit.Factor));
    for (int node = 1; node <= LastSlot(model); ++node) {
        if (!onLevel(node))
            continue;
        // Binary search, so `selected` must be ascending.
        const bool highlighted = std::binary_search(selected.begin(), selected.end(), node);
        canvas.SetBrushColor(highlighted ? FuchsiaColor : settings.ForeGround);
        canvas.SetPenColor(highlighted ? MaroonColor : BlackColor);
        const TPoint at = centre(node);
        DrawShape(canvas, KindGroup(model[node].Kind), at.x, at.y, half);
    }
}

} // namespace korvald
