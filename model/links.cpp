#include "model/links.h"

#include "model/cp1251.h"

#include <algorithm>

namespace korvald {
namespace {

bool IsSlot(int n) {
    return n >= 1 && n <= MaxSlot;
}

// Copies a link's bend points into every input position of `target` that names `source`.
void CopyToInputs(TModelStore& store, int source, int target, TPoint xy1, TPoint xy2) {
    if (!IsSlot(target))
        return;
    TItemRec& t = store[target];
    for (int k = FirstLinkPos; k < t.InLinks[1]; ++k)
        if (t.InLinks[k] == source) {
            t.InXY1[k] = xy1;
            t.InXY2[k] = xy2;
        }
}

void CopyToOutputs(TModelStore& store, int source, int target, TPoint xy1, TPoint xy2) {
    if (!IsSlot(source))
        return;
    TItemRec& s = store[source];
    for (int j = FirstLinkPos; j < s.OutLinks[1]; ++j)
        if (s.OutLinks[j] == target) {
            s.OutXY1[j] = xy1;
            s.OutXY2[j] = xy2;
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

std::int64_t NearestRatio(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) {
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0))
        ++q;
    return q;
}

int ScreenToModelX(int sx, int scale) {
    return static_cast<int>(NearestRatio(std::int64_t{sx} * 20, std::max(scale, 1)));
}

int ScreenToModelY(int sy, int scale) {
    return ScreenToModelX(sy, scale);
}

int ModelToScreenX(int mx, int scale) {
    return static_cast<int>(NearestRatio(std::int64_t{mx} * scale, 20));
}

int ModelToScreenY(int my, int scale) {
    return ModelToScreenX(my, scale);
}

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

std::string AddLink(TModelStore& store, int source, int target, TPoint xy1, TPoint xy2) {
    TItemRec& s = store[source];
    TItemRec& t = store[target];
    if (s.OutLinks[1] > LastLinkPos || t.InLinks[1] > LastLinkPos)
        return LinkLimitMessage();
    const int k = t.InLinks[1];
    t.InLinks[k] = source;
    t.InXY1[k] = xy1;
    t.InXY2[k] = xy2;
    t.InLinks[1] = k + 1;
    const int j = s.OutLinks[1];
    s.OutLinks[j] = target;
    s.OutXY1[j] = xy1;
    s.OutXY2[j] = xy2;
    s.OutLinks[1] = j + 1;
    s.Conditions[j] = "1";
    store.ItemTexts[source].LinkSources[j] = TTextList{};
    return {};
}

void RemoveOutLink(TModelStore& store, int node, int pos, bool propagate) {
    TItemRec& n = store[node];
    if (pos < FirstLinkPos || pos >= n.OutLinks[1])
        return;
    const int target = n.OutLinks[pos];
    if (propagate && IsSlot(target)) {
        const TItemRec& t = store[target];
        for (int k = FirstLinkPos; k < t.InLinks[1]; ++k)
            if (t.InLinks[k] == node) {
                RemoveInLink(store, target, k, false);
                break;
            }
    }
    auto& texts = store.ItemTexts[node].LinkSources;
    const int last = n.OutLinks[1] - 1;
    for (int i = pos; i < last; ++i) {
        n.OutLinks[i] = n.OutLinks[i + 1];
        n.Conditions[i] = n.Conditions[i + 1];
        n.OutXY1[i] = n.OutXY1[i + 1];
        n.OutXY2[i] = n.OutXY2[i + 1];
        texts[i] = std::move(texts[i + 1]);
    }
    texts[last].reset();
    n.OutLinks[1] = last;
    CopyOutBends(store, node);
}

void RemoveInLink(TModelStore& store, int node, int pos, bool propagate) {
    TItemRec& n = store[node];
    if (pos < FirstLinkPos || pos >= n.InLinks[1])
        return;
    const int source = n.InLinks[pos];
    for (int i = pos; i < n.InLinks[1] - 1; ++i) {
        n.InLinks[i] = n.InLinks[i + 1];
        n.InXY1[i] = n.InXY1[i + 1];
        n.InXY2[i] = n.InXY2[i + 1];
    }
    --n.InLinks[1];
    if (propagate && IsSlot(source)) {
        const TItemRec& s = store[source];
        for (int j = FirstLinkPos; j < s.OutLinks[1]; ++j)
            if (s.OutLinks[j] == node) {
                RemoveOutLink(store, source, j, false);
                break;
            }
    }
}

void CopyOutBends(TModelStore& store, int node) {
    const auto copyFrom = [&](int n) {
        const TItemRec& s = store[n];
        for (int j = FirstLinkPos; j < s.OutLinks[1]; ++j)
            CopyToInputs(store, n, s.OutLinks[j], s.OutXY1[j], s.OutXY2[j]);
    };
    if (node != AllNodes) {
        copyFrom(node);
        return;
    }
    for (int n = 1; n <= LastSlot(store); ++n)
        if (store[n].Number != 0)
            copyFrom(n);
}

void StraightenLinks(TModelStore& store, int level) {
    for (int n = 1; n <= LastSlot(store); ++n) {
        TItemRec& s = store[n];
        if (s.Number == 0 || (level != AllNodes && s.Level != level))
            continue;
        for (int j = FirstLinkPos; j < s.OutLinks[1]; ++j) {
            const int target = s.OutLinks[j];
            if (!IsSlot(target))
                continue;
            s.OutXY1[j] = ThirdPoint(Centre(s), Centre(store[target]));
            s.OutXY2[j] = TwoThirdsPoint(Centre(s), Centre(store[target]));
            CopyToInputs(store, n, target, s.OutXY1[j], s.OutXY2[j]);
        }
    }
}

void FollowNode(TModelStore& store, int node, int nx, int ny) {
    TItemRec& n = store[node];
    const TPoint moved{nx, ny};
    for (int j = FirstLinkPos; j < n.OutLinks[1]; ++j) {
        const int target = n.OutLinks[j];
        if (!IsSlot(target) || store[target].Level != n.Level)
            continue;
        const TPoint t = Centre(store[target]);
        n.OutXY1[j] = TwoThirdsPoint(t, moved);
        n.OutXY2[j] = ThirdPoint(t, moved);
        CopyToInputs(store, node, target, n.OutXY1[j], n.OutXY2[j]);
    }
    for (int k = FirstLinkPos; k < n.InLinks[1]; ++k) {
        const int source = n.InLinks[k];
        if (!IsSlot(source) || store[source].Level != n.Level)
            continue;
        const TPoint s = Centre(store[source]);
        n.InXY1[k] = ThirdPoint(s, moved);
        n.InXY2[k] = TwoThirdsPoint(s, moved);
        CopyToOutputs(store, source, node, n.InXY1[k], n.InXY2[k]);
    }
}

} // namespace korvald
