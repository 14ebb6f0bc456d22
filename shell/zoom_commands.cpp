/*
 * Zoom and scroll commands for the level windows. Every scale change goes through ZoomTo: it
 * records each shown window's origin and anchor point before the scale setting changes, then
 * scrolls each window so that its anchored model point stays in place. ZoomIn, ZoomOut, ZoomNormal
 * and WheelZoom only work out a target scale. FitInView and BringIntoView work out a scale or an
 * origin from node figures and then scroll. PlaceIntoView listens to document changes while a
 * command runs, to learn which node to bring into view.
 */
#include "shell/zoom_commands.h"

#include "editor/zoom.h"
#include "model/document.h"
#include "shell/options_dialog.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace korvald {

void ZoomTo(TDocument& document, TFrameHost& frame, std::int32_t scale,
            std::optional<TZoomAnchor> anchor) {
    const std::int32_t oldScale = document.Settings().Scale;
    // Clamping comes first, so a step past a bound lands on MinScale or MaxScale; a further step
    // at that bound equals the old scale and returns at the next check.
    const std::int32_t newScale = std::clamp(scale, MinScale, MaxScale);
    // A gesture under way draws over the picture in the pixels of the scale it began at.
    if (newScale == oldScale || document.Session().GestureLevel != 0)
        return;
    // Each window's origin and anchor are recorded at the old scale, before the settings change
    // resizes the drawing areas.
    struct TKept {
        int Level;
        TPoint Origin;
        TPoint Anchor;
    };
    std::vector<TKept> views;
    for (const int level : frame.ShownLevels()) {
        const std::optional<TRect> view = frame.LevelViewport(level);
        if (!view)
            continue;
        // The centre is relative to the window's top-left corner, as TZoomAnchor points are: a 400
        // by 300 viewport gives (200, 150).
        const TPoint centre{(view->Right - view->Left) / 2, (view->Bottom - view->Top) / 2};
        views.push_back({level,
                         {view->Left, view->Top},
                         anchor && anchor->Level == level ? anchor->Point : centre});
    }
    // Scrolling waits until the new scale is in the settings, so origins worked out from oldScale
    // and newScale apply to the resized drawing areas.
    document.ChangeSettings([newScale](TSettings& settings) { settings.Scale = newScale; });
    for (const TKept& view : views)
        frame.ScrollLevel(view.Level, OriginKeeping(view.Origin, view.Anchor, oldScale, newScale));
}

void ZoomIn(TDocument& document, TFrameHost& frame) {
    ZoomTo(document, frame, ZoomedIn(document.Settings().Scale));
}

void ZoomOut(TDocument& document, TFrameHost& frame) {
    ZoomTo(document, frame, ZoomedOut(document.Settings().Scale));
}

void ZoomNormal(TDocument& document, TFrameHost& frame) {
    ZoomTo(document, frame, NormalScale);
}

void WheelZoom(TDocument& document, TFrameHost& frame, TZoomAnchor anchor, int steps) {
    std::int32_t scale = document.Settings().Scale;
    // Each wheel step is one ZoomedIn or ZoomedOut step from the scale before it; zero steps leave
    // the scale unchanged, and ZoomTo then returns at once.
    for (; steps > 0; --steps)
        scale = ZoomedIn(scale);
    for (; steps < 0; ++steps)
        scale = ZoomedOut(scale);
    ZoomTo(document, frame, scale, anchor);
}

void FitInView(TDocument& document, TFrameHost& frame, std::span<const int> nodes) {
    const TModel& model = document.Model();
    const int level = document.Session().CurLevel;
    const std::optional<TRect> view = frame.LevelViewport(level);
    if (!view)
        return;
    std::vector<int> onLevel;
    // Only existing nodes on the current level count, so nodes of other levels in the list do not
    // widen the fit.
    std::ranges::copy_if(nodes, std::back_inserter(onLevel), [&](int node) {
        return model.IsNode(node) && model[node].Level == level;
    });
    const std::optional<TFit> fit =
        FitNodes(model, onLevel, view->Right - view->Left, view->Bottom - view->Top);
    if (!fit)
        return;
    // ZoomTo scrolls to keep the window's centre in place; the fitted origin then replaces that
    // scroll.
    ZoomTo(document, frame, fit->Scale);
    frame.ScrollLevel(level, fit->Origin);
}

void FitLevel(TDocument& document, TFrameHost& frame) {
    FitInView(document, frame, LevelNodes(document.Model(), document.Session().CurLevel));
}

void BringIntoView(TDocument& document, TFrameHost& frame, int node) {
    const TModel& model = document.Model();
    if (!model.IsNode(node))
        return;
    const int level = model[node].Level;
    const std::optional<TRect> view = frame.LevelViewport(level);
    if (!view)
        return;
    const std::int32_t scale = document.Settings().Scale;
    // The node's figure rectangle at the current scale is taken to surface coordinates, and
    // OriginShowing gives the origin that shows it in this viewport.
    const TPoint origin = OriginShowing(*view, OnSurface(FigureRect(model[node], scale), scale));
    // Scrolling only when the origin moves leaves a node already in view untouched.
    if (origin != TPoint{view->Left, view->Top})
        frame.ScrollLevel(level, origin);
}

void PlaceIntoView(TDocument& document, TFrameHost& frame, const std::function<void()>& command) {
    int placed = NoNode;
    // Only the first slot of the first change that names any is recorded; later changes made by
    // the command are ignored.
    const int listener = document.Subscribe([&placed](const TChange& change) {
        if (placed == NoNode && !change.Slots.empty())
            placed = change.Slots.front();
    });
    command();
    // The listener holds `placed` by reference, so it is removed before this function returns; if
    // no change named a slot, NoNode is passed on.
    document.Unsubscribe(listener);
    BringIntoView(document, frame, placed);
}

} // namespace korvald
