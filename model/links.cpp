/*
 * Edits the link lists of model nodes through a TEdit, so every change is journaled when the edit
 * has a journal. Each node keeps outputs (target, condition, two bend points and a link text) and
 * inputs (source and two bend points), and position 1 of each list holds the next free position.
 * The input bend points mirror the source's output bend points, and CopyToInputs, CopyToOutputs
 * and CopyOutBends keep the two sides equal after each add, removal or move.
 */
#include "model/links.h"

#include "base/cp1251.h"
#include "model/edit.h"

namespace korvald {
namespace {

// Guards reads of `edit[n]` for link values that may be 0 or some other number outside the slots.
bool IsSlot(int n) {
    return n >= 1 && n <= MaxSlot;
}

// Copies a link's bend points into every input position of `target` that names `source`.
void CopyToInputs(TEdit& edit, int source, int target, TPoint xy1, TPoint xy2) {
    if (!IsSlot(target))
        return;
    const TItemRec& t = edit[target];
    // Every matching input is written, not just the first, so parallel links from one source all
    // end up with the same bend points.
    for (int k = FirstLinkPos; k < LinkEnd(t.InLinks); ++k)
        if (t.InLinks[k] == source) {
            edit.Set(t.InXY1[k], xy1);
            edit.Set(t.InXY2[k], xy2);
        }
}

void CopyToOutputs(TEdit& edit, int source, int target, TPoint xy1, TPoint xy2) {
    if (!IsSlot(source))
        return;
    const TItemRec& s = edit[source];
    for (int j = FirstLinkPos; j < LinkEnd(s.OutLinks); ++j)
        if (s.OutLinks[j] == target) {
            edit.Set(s.OutXY1[j], xy1);
            edit.Set(s.OutXY2[j], xy2);
        }
}

TPoint Centre(const TItemRec& rec) {
    return {rec.X, rec.Y};
}

// In 64 bits: a model file may hold any 32-bit coordinate, and their difference may not fit.
std::int32_t Fraction(std::int32_t from, std::int32_t to, int thirds) {
    const std::int64_t span = std::int64_t{to} - from;
    return static_cast<std::int32_t>(from + NearestRatio(thirds * span, 3));
}

TPoint FractionPoint(TPoint from, TPoint to, int thirds) {
    return {Fraction(from.x, to.x, thirds), Fraction(from.y, to.y, thirds)};
}

} // namespace

TPoint ThirdPoint(TPoint from, TPoint to) {
    return FractionPoint(from, to, 1);
}

TPoint TwoThirdsPoint(TPoint from, TPoint to) {
    return FractionPoint(from, to, 2);
}

const std::string& LinkLimitMessage() {
    static const std::string text =
        Utf8ToCp1251("Превышен предел входов/выходов узла для данной версии системы");
    return text;
}

// The checks run in a fixed order: a T node is refused first, then a full input or output list. A
// CR node already has two outputs once OutLinks[1] reaches FirstLinkPos + 2, and a P node has one
// once it reaches FirstLinkPos + 1.
std::string CheckLinkStart(const TModel& model, int node) {
    const TItemRec& rec = model[node];
    if (rec.Kind == ItemKind::T)
        return Utf8ToCp1251("Безусловный терминатор не может иметь выходов");
    if (rec.InLinks[1] > LastLinkPos || rec.OutLinks[1] > LastLinkPos)
        return LinkLimitMessage();
    if (rec.Kind == ItemKind::CR && rec.OutLinks[1] >= FirstLinkPos + 2)
        return Utf8ToCp1251(
            "Узел типа CR может иметь только 2 выхода: для порождающего и для порожденных "
            "транзактов");
    if (rec.Kind == ItemKind::P && rec.OutLinks[1] >= FirstLinkPos + 1)
        return Utf8ToCp1251("Узел типа Parent может иметь только один выход");
    return {};
}

std::string AddLink(TEdit& edit, int source, int target, TPoint xy1, TPoint xy2) {
    // Both limits are checked before the first Set, so a refusal leaves the model untouched.
    const TItemRec& s = edit[source];
    const TItemRec& t = edit[target];
    if (s.OutLinks[1] > LastLinkPos || t.InLinks[1] > LastLinkPos)
        return LinkLimitMessage();
    const int k = t.InLinks[1];
    edit.Set(t.InLinks[k], source);
    edit.Set(t.InLinks[1], k + 1);
    const int j = s.OutLinks[1];
    edit.Set(s.OutLinks[j], target);
    edit.Set(s.OutXY1[j], xy1);
    edit.Set(s.OutXY2[j], xy2);
    edit.Set(s.OutLinks[1], j + 1);
    // A new output starts with condition "1" and an engaged, empty link text, unlike a removed
    // slot, which goes back to nullopt.
    edit.Set(s.Conditions[j], "1");
    edit.Set(edit.Model().ItemTexts[source].LinkSources[j], TTextList{});
    // The input side is a copy that the file does not hold: reading it back gives every input
    // entry of the source in the target the bend points of the source's last output to the
    // target, which the new link now is. A link parallel to another (a node's second link to
    // itself among them) takes the earlier one's entry along, as CopyOutBends would.
    CopyToInputs(edit, source, target, xy1, xy2);
    return {};
}

// A position outside the used outputs is ignored. With propagate, the first input of the target
// that names this node is removed, and false is passed on so that the call does not come back
// here.
void RemoveOutLink(TEdit& edit, int node, int pos, bool propagate) {
    const TItemRec& n = edit[node];
    const int end = LinkEnd(n.OutLinks);
    if (pos < FirstLinkPos || pos >= end)
        return;
    // The target is read before the shift below overwrites this position.
    const int target = n.OutLinks[pos];
    if (propagate && IsSlot(target)) {
        const TItemRec& t = edit[target];
        for (int k = FirstLinkPos; k < LinkEnd(t.InLinks); ++k)
            if (t.InLinks[k] == node) {
                RemoveInLink(edit, target, k, false);
                break;
            }
    }
    const auto& texts = edit.Model().ItemTexts[node].LinkSources;
    const int last = end - 1;
    // Later entries move down one place in ascending order, so each read of i + 1 comes before
    // that position is overwritten; `n` refers into the model, so it sees the new values.
    for (int i = pos; i < last; ++i) {
        edit.Set(n.OutLinks[i], n.OutLinks[i + 1]);
        edit.Set(n.Conditions[i], n.Conditions[i + 1]);
        edit.Set(n.OutXY1[i], n.OutXY1[i + 1]);
        edit.Set(n.OutXY2[i], n.OutXY2[i + 1]);
        edit.Set(texts[i], texts[i + 1]);
    }
    edit.Set(n.OutLinks[last], 0);
    edit.Set(n.Conditions[last], {});
    edit.Set(n.OutXY1[last], {});
    edit.Set(n.OutXY2[last], {});
    edit.Set(texts[last], std::nullopt);
    edit.Set(n.OutLinks[1], last);
    // Removing the first matching input may leave the remaining inputs for a parallel link with
    // another output's bend points; copying again gives them the bends of the node's last output
    // to each target.
    CopyOutBends(edit, node);
}

// Shifts the inputs first and propagates afterwards. The source is read before the shift, and the
// removal on the source side still runs CopyOutBends on that source.
void RemoveInLink(TEdit& edit, int node, int pos, bool propagate) {
    const TItemRec& n = edit[node];
    const int end = LinkEnd(n.InLinks);
    if (pos < FirstLinkPos || pos >= end)
        return;
    const int source = n.InLinks[pos];
    const int last = end - 1;
    for (int i = pos; i < last; ++i) {
        edit.Set(n.InLinks[i], n.InLinks[i + 1]);
        edit.Set(n.InXY1[i], n.InXY1[i + 1]);
        edit.Set(n.InXY2[i], n.InXY2[i + 1]);
    }
    edit.Set(n.InLinks[last], 0);
    edit.Set(n.InXY1[last], {});
    edit.Set(n.InXY2[last], {});
    edit.Set(n.InLinks[1], last);
    if (propagate && IsSlot(source)) {
        const TItemRec& s = edit[source];
        for (int j = FirstLinkPos; j < LinkEnd(s.OutLinks); ++j)
            if (s.OutLinks[j] == node) {
                RemoveOutLink(edit, source, j, false);
                break;
            }
    }
}

// With AllNodes, every slot in use up to LastSlot is refreshed. For a target linked more than
// once, the last output wins, because later writes overwrite earlier ones.
void CopyOutBends(TEdit& edit, int node) {
    const auto copyFrom = [&](int n) {
        const TItemRec& s = edit[n];
        for (int j = FirstLinkPos; j < LinkEnd(s.OutLinks); ++j)
            CopyToInputs(edit, n, s.OutLinks[j], s.OutXY1[j], s.OutXY2[j]);
    };
    if (node != AllNodes) {
        copyFrom(node);
        return;
    }
    for (int n = 1; n <= LastSlot(edit.Model()); ++n)
        if (edit[n].Number != 0)
            copyFrom(n);
}

// With AllNodes, nodes on every level are straightened. Each output's bends are set at one third
// and two thirds of the straight line between the two centres, and the inputs are updated to
// match.
void StraightenLinks(TEdit& edit, int level) {
    for (int n = 1; n <= LastSlot(edit.Model()); ++n) {
        const TItemRec& s = edit[n];
        if (s.Number == 0 || (level != AllNodes && s.Level != level))
            continue;
        for (int j = FirstLinkPos; j < LinkEnd(s.OutLinks); ++j) {
            const int target = s.OutLinks[j];
            if (!IsSlot(target))
                continue;
            const TPoint t = Centre(edit[target]);
            edit.Set(s.OutXY1[j], ThirdPoint(Centre(s), t));
            edit.Set(s.OutXY2[j], TwoThirdsPoint(Centre(s), t));
            CopyToInputs(edit, n, target, s.OutXY1[j], s.OutXY2[j]);
        }
    }
}

// Uses the new centre (nx, ny) instead of the node's stored X and Y, and it reshapes only links
// whose other end is on the same level.
void FollowNode(TEdit& edit, int node, int nx, int ny) {
    const TItemRec& n = edit[node];
    const TPoint moved{nx, ny};
    for (int j = FirstLinkPos; j < LinkEnd(n.OutLinks); ++j) {
        const int target = n.OutLinks[j];
        if (!IsSlot(target) || edit[target].Level != n.Level)
            continue;
        const TPoint t = Centre(edit[target]);
        // From the target, two thirds of the way to the moved node is one third of the way from
        // the node, so XY1 stays the bend nearer the link's source.
        edit.Set(n.OutXY1[j], TwoThirdsPoint(t, moved));
        edit.Set(n.OutXY2[j], ThirdPoint(t, moved));
        CopyToInputs(edit, node, target, n.OutXY1[j], n.OutXY2[j]);
    }
    for (int k = FirstLinkPos; k < LinkEnd(n.InLinks); ++k) {
        const int source = n.InLinks[k];
        if (!IsSlot(source) || edit[source].Level != n.Level)
            continue;
        const TPoint s = Centre(edit[source]);
        edit.Set(n.InXY1[k], ThirdPoint(s, moved));
        edit.Set(n.InXY2[k], TwoThirdsPoint(s, moved));
        // An input's bends are written into the source's output entries too, so both sides still
        // hold the same points.
        CopyToOutputs(edit, source, node, n.InXY1[k], n.InXY2[k]);
    }
}

} // namespace korvald
