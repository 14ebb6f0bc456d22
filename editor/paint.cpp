#include "editor/paint.h"

#include "model/links.h"

#include <algorithm>

namespace korvald {
namespace {

TPoint ScreenPoint(const TModelStore& store, TPoint model) {
    return {ModelToScreenX(model.x, store.Scale), ModelToScreenY(model.y, store.Scale)};
}

TPoint NodeCentre(const TModelStore& store, int node) {
    return ScreenPoint(store, {store[node].X, store[node].Y});
}

void DrawLink(TCanvas& canvas, const TModelStore& store, int source, TPoint bend1, TPoint bend2,
              int target) {
    const TPoint s = NodeCentre(store, source);
    const TPoint b1 = ScreenPoint(store, bend1);
    const TPoint b2 = ScreenPoint(store, bend2);
    const TPoint e = NodeCentre(store, target);
    DrawArrow(canvas, s.x, s.y, b1.x, b1.y, b2.x, b2.y, e.x, e.y);
}

// A link list's used positions, never past the end of the list whatever position 1 holds.
int LinkEnd(const TLinkList& links) {
    return std::clamp(links[1], FirstLinkPos, LastLinkPos + 1);
}

// The other end of a link is drawn only when it is a node of the shown level.
bool OnLevel(const TModelStore& store, const TLevelView& view, int node) {
    return store.IsNode(node) && IsVisible(store, view, node);
}

// Links of `node` whose other end is on the level and is not `except`: outputs, then inputs.
void DrawNodeLinks(TCanvas& canvas, const TModelStore& store, const TLevelView& view, int node,
                   int except) {
    const TItemRec& rec = store[node];
    for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
        const int target = rec.OutLinks[j];
        if (target != except && OnLevel(store, view, target))
            DrawLink(canvas, store, node, rec.OutXY1[j], rec.OutXY2[j], target);
    }
    for (int k = FirstLinkPos; k < LinkEnd(rec.InLinks); ++k) {
        const int source = rec.InLinks[k];
        if (source != except && OnLevel(store, view, source))
            DrawLink(canvas, store, source, rec.InXY1[k], rec.InXY2[k], node);
    }
}

void DrawInputArrow(TCanvas& canvas, const TModelStore& store, int input) {
    const TPoint e = NodeCentre(store, input);
    DrawArrow(canvas, LevelArrowCorner, LevelArrowCorner, LevelArrowCorner, LevelArrowCorner,
              LevelArrowCorner, LevelArrowCorner, e.x, e.y);
}

void DrawOutputArrow(TCanvas& canvas, const TModelStore& store, const TLevelView& view,
                     int output) {
    const TPoint s = NodeCentre(store, output);
    const int cornerX = view.Width - LevelArrowCorner;
    DrawArrow(canvas, s.x, s.y, cornerX, LevelArrowCorner, cornerX, LevelArrowCorner, cornerX,
              LevelArrowCorner);
}

bool IsSublevel(const TLevelView& view) {
    return view.ViewLevel >= FirstSublevel;
}

// Nodes 1..TopNumber-1 that are in use and lie on the level, but `except`.
template <typename TVisit>
void ForEachLevelNode(const TModelStore& store, const TLevelView& view, int except, TVisit visit) {
    for (int i = 1; i <= LastSlot(store); ++i)
        if (i != except && store[i].Number != 0 && IsVisible(store, view, i))
            visit(i);
}

} // namespace

bool IsVisible(const TModelStore& store, const TLevelView& view, int node) {
    return node >= 1 && node <= MaxSlot && store[node].Level == view.ViewLevel;
}

bool borders(const TLevelView& view, int x, int y) {
    return x <= EdgeMargin || y <= EdgeMargin || x + EdgeMargin > view.Width ||
           y + EdgeMargin > view.Height;
}

void DrawLinks(TCanvas& canvas, const TModelStore& store, const TLevelView& view, int node) {
    if (!store.IsNode(node))
        return;
    DrawNodeLinks(canvas, store, view, node, 0);
    if (!IsSublevel(view) || !store.IsNode(view.ViewParent))
        return;
    const TItemRec& parent = store[view.ViewParent];
    if (parent.SubInput == node)
        DrawInputArrow(canvas, store, node);
    if (parent.SubOutput == node)
        DrawOutputArrow(canvas, store, view, node);
}

void InOutArrows(TCanvas& canvas, const TModelStore& store, const TLevelView& view, int except) {
    if (!IsSublevel(view))
        return;
    if (view.ViewSubInput != except && store.IsNode(view.ViewSubInput))
        DrawInputArrow(canvas, store, view.ViewSubInput);
    if (view.ViewSubOutput != except && store.IsNode(view.ViewSubOutput))
        DrawOutputArrow(canvas, store, view, view.ViewSubOutput);
}

void RedrawShapes(TCanvas& canvas, const TModelStore& store, const TLevelView& view, int except) {
    // NoNode names no node here, so that a node that happens to sit in slot 999 is drawn too.
    if (except == NoNode)
        except = 0;
    canvas.SetBrushColor(store.ForeGround);
    canvas.SetPenColor(BlackColor);
    canvas.SetPenMode(TPenMode::Copy);
    InOutArrows(canvas, store, view, except);
    ForEachLevelNode(store, view, except,
                     [&](int i) { DrawNodeLinks(canvas, store, view, i, except); });
    canvas.SetBrushColor(store.ForeGround);
    canvas.SetPenColor(BlackColor);
    ForEachLevelNode(store, view, except, [&](int i) {
        const TPoint centre = NodeCentre(store, i);
        DrawFigure(canvas, store, centre.x, centre.y, store[i].Number, store[i].Kind,
                   store[i].Name);
    });
}

void PaintBox1Paint(TCanvas& canvas, const TModelStore& store, const TLevelView& view) {
    canvas.SetBrushColor(store.BackGround);
    canvas.SetPenColor(store.BackGround);
    canvas.SetPenMode(TPenMode::Copy);
    canvas.Rectangle(0, 0, view.Width, view.Height);
    RedrawShapes(canvas, store, view, 0);
}

void DrawSelected(TCanvas& canvas, const TModelStore& store, int node) {
    if (!store.IsNode(node))
        return;
    canvas.SetBrushColor(FuchsiaColor);
    canvas.SetPenColor(MaroonColor);
    canvas.SetPenMode(TPenMode::Copy);
    const TPoint centre = NodeCentre(store, node);
    const TItemRec& rec = store[node];
    DrawFigure(canvas, store, centre.x, centre.y, rec.Number, rec.Kind, rec.Name);
}

} // namespace korvald
