#include "editor/overview.h"

#include "editor/figures.h"
#include "model/kinds.h"

#include <algorithm>

namespace korvald {
namespace {

constexpr std::int64_t SurfaceUnits = 2000;

int OverviewCoord(std::int64_t model, int side) {
    return ClampCoord(NearestRatio(model * side, SurfaceUnits));
}

// Surface pixels at a scale are model units times scale / 20; the surface is 100 x scale
// pixels across.
int SurfaceToOverview(std::int64_t pixel, std::int32_t scale, int side) {
    return ClampCoord(NearestRatio(pixel * side, std::int64_t{scale} * 100));
}

} // namespace

TPoint OverviewPoint(TPoint model, int side) {
    return {OverviewCoord(model.x, side), OverviewCoord(model.y, side)};
}

TPoint OverviewToModel(TPoint point, int side) {
    const std::int64_t divisor = std::max(side, 1);
    return {ClampCoord(NearestRatio(std::int64_t{point.x} * SurfaceUnits, divisor)),
            ClampCoord(NearestRatio(std::int64_t{point.y} * SurfaceUnits, divisor))};
}

TRect OverviewRect(const TRect& view, std::int32_t scale, int side) {
    return {SurfaceToOverview(view.Left, scale, side), SurfaceToOverview(view.Top, scale, side),
            SurfaceToOverview(view.Right, scale, side),
            SurfaceToOverview(view.Bottom, scale, side)};
}

TPoint SurfaceOffset(TPoint offset, int side, std::int32_t scale) {
    const std::int64_t divisor = std::max(side, 1);
    return {ClampCoord(NearestRatio(std::int64_t{offset.x} * scale * 100, divisor)),
            ClampCoord(NearestRatio(std::int64_t{offset.y} * scale * 100, divisor))};
}

TPoint OriginCentredAt(TPoint point, int side, std::int32_t scale, int width, int height) {
    const std::int64_t divisor = std::max(side, 1);
    // (at x scale x 100 / side) - size / 2, rounded once.
    const auto origin = [&](std::int64_t at, int size) {
        return ClampCoord(
            NearestRatio(2 * at * scale * 100 - std::int64_t{size} * divisor, 2 * divisor));
    };
    return {origin(point.x, width), origin(point.y, height)};
}

void DrawOverview(TCanvas& canvas, const TModel& model, const TSettings& settings, int level,
                  int side, int selected) {
    canvas.SetPenMode(TPenMode::Copy);
    canvas.SetBrushColor(settings.BackGround);
    canvas.SetPenColor(settings.BackGround);
    canvas.Rectangle(0, 0, side, side);
    const auto onLevel = [&](int node) { return model.IsNode(node) && model[node].Level == level; };
    const auto centre = [&](int node) {
        return OverviewPoint({model[node].X, model[node].Y}, side);
    };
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
    const int half = std::max(1, OverviewCoord(20, side));
    for (int node = 1; node <= LastSlot(model); ++node) {
        if (!onLevel(node))
            continue;
        const bool highlighted = node == selected;
        canvas.SetBrushColor(highlighted ? FuchsiaColor : settings.ForeGround);
        canvas.SetPenColor(highlighted ? MaroonColor : BlackColor);
        const TPoint at = centre(node);
        DrawShape(canvas, KindGroup(model[node].Kind), at.x, at.y, half);
    }
}

} // namespace korvald
