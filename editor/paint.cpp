/*
 * Draws a level window: the background, a sublevel's input and output arrows, each link between
 * nodes of the level, and each node's figure. It also has helpers that redraw one node's links or
 * draw one node as selected. Model coordinates become screen pixels at the settings' scale, and
 * links are drawn before figures so the figures cover their ends.
 */
#include "editor/paint.h"

namespace korvald {
namespace {

TPoint ScreenPoint(const TLevelScene& scene, TPoint point) {
    const int scale = scene.Settings.Scale;
    return {ModelToScreenX(point.x, scale), ModelToScreenY(point.y, scale)};
}

TPoint NodeCentre(const TLevelScene& scene, int node) {
    return ScreenPoint(scene, {scene.Model[node].X, scene.Model[node].Y});
}

void DrawLink(TCanvas& canvas, const TLevelScene& scene, int source, TPoint bend1, TPoint bend2,
              int target) {
    // Each link passes through its two stored bend points, which are converted the same way as the
    // node centres.
    const TPoint s = NodeCentre(scene, source);
    const TPoint b1 = ScreenPoint(scene, bend1);
    const TPoint b2 = ScreenPoint(scene, bend2);
    const TPoint e = NodeCentre(scene, target);
    DrawArrow(canvas, s.x, s.y, b1.x, b1.y, b2.x, b2.y, e.x, e.y);
}

// The other end of a link is drawn only when it is a node of the shown level.
bool OnLevel(const TLevelScene& scene, int node) {
    return scene.Model.IsNode(node) && IsVisible(scene.Model, scene.View, node);
}

// Links of `node` whose other end is on the level and is not `except`: outputs, then inputs.
void DrawNodeLinks(TCanvas& canvas, const TLevelScene& scene, int node, int except) {
    const TItemRec& rec = scene.Model[node];
    for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
        const int target = rec.OutLinks[j];
        if (target != except && OnLevel(scene, target))
            DrawLink(canvas, scene, node, rec.OutXY1[j], rec.OutXY2[j], target);
    }
    // An input is drawn from the source node's centre, through the bends stored in this node's
    // input slot.
    for (int k = FirstLinkPos; k < LinkEnd(rec.InLinks); ++k) {
        const int source = rec.InLinks[k];
        if (source != except && OnLevel(scene, source))
            DrawLink(canvas, scene, source, rec.InXY1[k], rec.InXY2[k], node);
    }
}

void DrawInputArrow(TCanvas& canvas, const TLevelScene& scene, int input) {
    // The input arrow starts at the window's top-left corner, and all its bend points coincide
    // there.
    const TPoint e = NodeCentre(scene, input);
    DrawArrow(canvas, LevelArrowCorner, LevelArrowCorner, LevelArrowCorner, LevelArrowCorner,
              LevelArrowCorner, LevelArrowCorner, e.x, e.y);
}

void DrawOutputArrow(TCanvas& canvas, const TLevelScene& scene, int output) {
    const TPoint s = NodeCentre(scene, output);
    // The output arrow ends at the top-right corner, measured from the view's width.
    const int cornerX = scene.View.Width - LevelArrowCorner;
    DrawArrow(canvas, s.x, s.y, cornerX, LevelArrowCorner, cornerX, LevelArrowCorner, cornerX,
              LevelArrowCorner);
}

bool IsSublevel(const TLevelView& view) {
    return view.ViewLevel >= FirstSublevel;
}

// Nodes 1..TopNumber-1 that are in use and lie on the level, but `except`.
template <typename TVisit>
void ForEachLevelNode(const TLevelScene& scene, int except, TVisit visit) {
    for (int i = 1; i <= LastSlot(scene.Model); ++i)
        if (i != except && scene.Model[i].Number != 0 && IsVisible(scene.Model, scene.View, i))
            visit(i);
}

} // namespace

bool IsVisible(const TModel& model, const TLevelView& view, int node) {
    // The range check comes first, so the model is never indexed outside 1..MaxSlot; it does not
    // check that the slot is in use.
    return node >= 1 && node <= MaxSlot && model[node].Level == view.ViewLevel;
}

// The left test uses <= and the right test uses >, so x = EdgeMargin borders while x = Width -
// EdgeMargin does not.
bool borders(const TLevelView& view, int x, int y) {
    return x <= EdgeMargin || y <= EdgeMargin || x + EdgeMargin > view.Width ||
           y + EdgeMargin > view.Height;
}

void DrawLinks(TCanvas& canvas, const TLevelScene& scene, int node) {
    const TModel& model = scene.Model;
    if (!model.IsNode(node))
        return;
    // Passing 0 as the exception draws every link, because slots start at 1.
    DrawNodeLinks(canvas, scene, node, 0);
    // Input and output arrows exist only on a sublevel whose owner is in use.
    if (!IsSublevel(scene.View) || !model.IsNode(scene.View.ViewParent))
        return;
    const TItemRec& parent = model[scene.View.ViewParent];
    // This reads the owner's record, whereas InOutArrows uses the nodes cached in the view.
    if (parent.SubInput == node)
        DrawInputArrow(canvas, scene, node);
    if (parent.SubOutput == node)
        DrawOutputArrow(canvas, scene, node);
}

void InOutArrows(TCanvas& canvas, const TLevelScene& scene, int except) {
    const TLevelView& view = scene.View;
    if (!IsSublevel(view))
        return;
    if (view.ViewSubInput != except && scene.Model.IsNode(view.ViewSubInput))
        DrawInputArrow(canvas, scene, view.ViewSubInput);
    if (view.ViewSubOutput != except && scene.Model.IsNode(view.ViewSubOutput))
        DrawOutputArrow(canvas, scene, view.ViewSubOutput);
}

void RedrawShapes(TCanvas& canvas, const TLevelScene& scene, int except) {
    // NoNode names no node here, so that a node that happens to sit in slot 999 is drawn too.
    if (except == NoNode)
        except = 0;
    const TColor figures = scene.Settings.ForeGround;
    canvas.SetBrushColor(figures);
    canvas.SetPenColor(BlackColor);
    canvas.SetPenMode(TPenMode::Copy);
    InOutArrows(canvas, scene, except);
    // A link between two drawn nodes is drawn twice, once from each end; links to `except` are not
    // drawn at all.
    ForEachLevelNode(scene, except, [&](int i) { DrawNodeLinks(canvas, scene, i, except); });
    // Colours are set again before the figures, whatever the link drawing left behind.
    canvas.SetBrushColor(figures);
    canvas.SetPenColor(BlackColor);
    ForEachLevelNode(scene, except, [&](int i) {
        const TPoint centre = NodeCentre(scene, i);
        const TItemRec& rec = scene.Model[i];
        DrawFigure(canvas, scene.Settings, centre.x, centre.y, rec.Number, rec.Kind, rec.Name);
    });
}

void PaintBox1Paint(TCanvas& canvas, const TLevelScene& scene) {
    canvas.SetBrushColor(scene.Settings.BackGround);
    canvas.SetPenColor(scene.Settings.BackGround);
    canvas.SetPenMode(TPenMode::Copy);
    // The background covers the whole view before everything is redrawn, with no node left out.
    canvas.Rectangle(0, 0, scene.View.Width, scene.View.Height);
    RedrawShapes(canvas, scene, 0);
}

void DrawSelected(TCanvas& canvas, const TLevelScene& scene, int node) {
    // A node of another level is not drawn, so its selection shows only on its own level.
    if (!scene.Model.IsNode(node) || scene.Model[node].Level != scene.View.ViewLevel)
        return;
    canvas.SetBrushColor(FuchsiaColor);
    canvas.SetPenColor(MaroonColor);
    canvas.SetPenMode(TPenMode::Copy);
    const TPoint centre = NodeCentre(scene, node);
    const TItemRec& rec = scene.Model[node];
    DrawFigure(canvas, scene.Settings, centre.x, centre.y, rec.Number, rec.Kind, rec.Name);
}

} // namespace korvald
