#include "editor/level_editor.h"

#include "editor/level_nav.h"
#include "model/document.h"

namespace korvald {

TPoint TLevelEditor::Track(const TLevelView& view, int sx, int sy) {
    const int scale = Doc.Settings().Scale;
    const TPoint point{ScreenToModelX(sx, scale), ScreenToModelY(sy, scale)};
    State.HoverNode = IsAnything(Doc.Model(), view.ViewLevel, point.x, point.y);
    return point;
}

void TLevelEditor::MouseMove(const TLevelView& view, int sx, int sy) {
    const TPoint point = Track(view, sx, sy);
    Host.ShowStatus(point.x, point.y);
}

void TLevelEditor::DoubleClick(const TLevelView& view, int sx, int sy) {
    Track(view, sx, sy);
    const int node = State.HoverNode;
    if (node == NoNode)
        return;
    bool down = false;
    Doc.ChangeSession([&](TSession& session) { down = DownLevel(Doc.Model(), session, node); });
    if (down)
        Host.ChildBorn();
}

} // namespace korvald
