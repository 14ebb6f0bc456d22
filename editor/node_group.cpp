/*
 * Operations on a group of nodes of one level: finding the nodes inside a rectangle, moving them
 * together, deleting the selection and changing the selection. Node lists are ascending, because
 * membership is tested by binary search; NodesInRect produces them in that order by scanning slots
 * upward.
 */
#include "editor/node_group.h"

#include "base/cp1251.h"
#include "editor/node_removal.h"
#include "model/document.h"
#include "model/links.h"

#include <algorithm>

namespace korvald {
namespace {

bool Holds(const std::vector<int>& nodes, int node) {
    return std::binary_search(nodes.begin(), nodes.end(), node);
}

TPoint Shifted(TPoint point, int dx, int dy) {
    return {point.x + dx, point.y + dy};
}

} // namespace

std::vector<int> NodesInRect(const TModel& model, int level, TPoint a, TPoint b) {
    // Normalising the corners lets the rectangle be dragged in any direction; a=(50,10), b=(20,30)
    // gives left 20, right 50, top 10, bottom 30.
    const int left = std::min(a.x, b.x);
    const int right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    std::vector<int> nodes;
    for (int n = 1; n <= LastSlot(model); ++n) {
        const TItemRec& rec = model[n];
        if (model.IsNode(n) && rec.Level == level && rec.X >= left && rec.X <= right &&
            rec.Y >= top && rec.Y <= bottom)
            nodes.push_back(n);
    }
    return nodes;
}

// The links to nodes outside the group are re-placed from the group's new places; the links
// inside it then take their old bends shifted, on both of their ends.
void MoveNodes(TEdit& edit, const std::vector<int>& nodes, int dx, int dy, bool elastic) {
    // Collected before any node moves, so the bends are taken from the unmoved links and shifted,
    // then written back after the elastic step.
    struct TInnerBend {
        int Node;
        int Pos;
        TPoint XY1;
        TPoint XY2;
    };
    std::vector<TInnerBend> inner;
    for (const int n : nodes) {
        const TItemRec& rec = edit[n];
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j)
            if (Holds(nodes, rec.OutLinks[j]))
                inner.push_back(
                    {n, j, Shifted(rec.OutXY1[j], dx, dy), Shifted(rec.OutXY2[j], dx, dy)});
    }
    for (const int n : nodes) {
        const TItemRec& rec = edit[n];
        edit.Set(rec.X, rec.X + dx);
        edit.Set(rec.Y, rec.Y + dy);
    }
    if (elastic)
        for (const int n : nodes)
            FollowNode(edit, n, edit[n].X, edit[n].Y);
    for (const TInnerBend& bend : inner) {
        const TItemRec& rec = edit[bend.Node];
        edit.Set(rec.OutXY1[bend.Pos], bend.XY1);
        edit.Set(rec.OutXY2[bend.Pos], bend.XY2);
    }
    // Runs only after every bend of the group has its final place.
    for (const int n : nodes)
        CopyOutBends(edit, n);
}

bool DeleteSelection(TDocument& document, TQuestionPort& port) {
    const TSession& session = document.Session();
    const TModel& model = document.Model();
    const std::vector<int> nodes = SelectedNodes(session, model, session.CurLevel);
    if (nodes.empty())
        return false;
    // A single node goes through RemoveNode, which makes its own check and asks its own question.
    if (nodes.size() == 1)
        return RemoveNode(document, port, nodes.front());
    // Every node is checked before anything is asked or erased, so one refusing owner stops the
    // whole deletion.
    for (const int n : nodes)
        if (const std::string refusal = RemovalRefusal(model, n); !refusal.empty()) {
            port.ShowError(refusal);
            return false;
        }
    if (port.AskYesNo(Utf8ToCp1251("Удалить выделенные элементы модели (") +
                      std::to_string(nodes.size()) + ")?") != TAnswer::Yes)
        return false;
    // All erasures go into one action, so they form one step.
    auto action = document.Begin(Utf8ToCp1251("удаление узлов"));
    for (const int n : nodes)
        EraseItem(action.Edit(), n);
    return true;
}

void SelectAll(TDocument& document) {
    const std::vector<int> nodes = LevelNodes(document.Model(), document.Session().CurLevel);
    document.ChangeSession([&nodes](TSession& session) { SelectNodes(session, nodes); });
}

void ClearSelection(TDocument& document) {
    document.ChangeSession([](TSession& session) { SelectNodes(session, {}); });
}

} // namespace korvald
