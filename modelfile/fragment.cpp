/*
 * Copies a chosen set of nodes out of a model and pastes such a copy back as new nodes.
 * CutFragment marks the nodes plus, through WithContents, the whole level behind every P node
 * among them. It copies those slots unchanged into a fresh model, then drops each link, sublevel
 * input or output that points to an unmarked slot. PasteFragment runs TFragmentPaster on a scratch
 * copy of the model, which refuses a fragment with a link leaving it, makes every node, shifts the
 * nodes that land on the place's level and fills each record with renumbered links. Only the new
 * slots and two counters go back through the edit.
 */
#include "modelfile/fragment.h"

#include "base/cp1251.h"
#include "model/links.h"

#include <algorithm>
#include <map>

namespace korvald {
namespace {

// The nodes and, for each P node among them, every node of its level, level after level.
std::vector<bool> WithContents(const TModel& model, const std::vector<int>& nodes) {
    // taken is indexed by slot and owners is a work stack; each level is scanned at most once, so
    // two P nodes opening the same level cost one scan. Example: if node 5 is P with SubLevel 3,
    // every node on level 3 is taken, and a P among them opening level 4 brings level 4 too.
    std::vector<bool> taken(static_cast<std::size_t>(MaxSlot) + 1, false);
    std::vector<int> owners;
    // Free slots and repeats in the request are skipped.
    for (const int n : nodes)
        if (model.IsNode(n) && !taken[static_cast<std::size_t>(n)]) {
            taken[static_cast<std::size_t>(n)] = true;
            owners.push_back(n);
        }
    std::vector<bool> opened(MaxLevel + 1, false);
    while (!owners.empty()) {
        const TItemRec& owner = model[owners.back()];
        owners.pop_back();
        // A sublevel outside 1..MaxLevel brings nothing.
        if (owner.Kind != ItemKind::P || owner.SubLevel < 1 || owner.SubLevel > MaxLevel ||
            opened[static_cast<std::size_t>(owner.SubLevel)])
            continue;
        opened[static_cast<std::size_t>(owner.SubLevel)] = true;
        for (int n = 1; n <= LastSlot(model); ++n)
            if (model.IsNode(n) && model[n].Level == owner.SubLevel &&
                !taken[static_cast<std::size_t>(n)]) {
                taken[static_cast<std::size_t>(n)] = true;
                owners.push_back(n);
            }
    }
    return taken;
}

bool Holds(const TModel& model, int node) {
    return model.IsNode(node);
}

} // namespace

// The links whose other end stays behind are taken out from the last down, at this end only:
// the other end is not in the fragment.
TModel CutFragment(const TModel& model, const std::vector<int>& nodes) {
    const std::vector<bool> taken = WithContents(model, nodes);
    TModel fragment;
    for (int n = 1; n <= LastSlot(model); ++n)
        if (taken[static_cast<std::size_t>(n)]) {
            fragment[n] = model[n];
            fragment.ItemUsed[n] = model.ItemUsed[n];
            fragment.ItemTexts[n] = model.ItemTexts[n];
            // Ends one past the highest taken slot: taken slots 3 and 8 give 9, the bound of the
            // loop below.
            fragment.TopNumber = n + 1;
        }
    TEdit edit(fragment);
    for (int n = 1; n < fragment.TopNumber; ++n) {
        if (!fragment.IsNode(n))
            continue;
        const TItemRec& rec = fragment[n];
        for (int j = LinkEnd(rec.OutLinks) - 1; j >= FirstLinkPos; --j)
            if (!Holds(fragment, rec.OutLinks[j]))
                RemoveOutLink(edit, n, j, false);
        for (int k = LinkEnd(rec.InLinks) - 1; k >= FirstLinkPos; --k)
            if (!Holds(fragment, rec.InLinks[k]))
                RemoveInLink(edit, n, k, false);
        if (OpensSublevel(rec.Kind)) {
            // A sublevel input or output left outside the fragment becomes NoNode.
            if (!Holds(fragment, rec.SubInput))
                edit.Set(rec.SubInput, NoNode);
            if (!Holds(fragment, rec.SubOutput))
                edit.Set(rec.SubOutput, NoNode);
        }
    }
    return fragment;
}

namespace {

class TFragmentPaster {
public:
    TFragmentPaster(TModel& model, int startNumber, const TModel& fragment,
                    const TFragmentPlace& place)
        : Model(model), Edit(model), StartNumber(startNumber), Fragment(fragment), Place(place) {}

    // The order matters: the link check runs before any node is made, and every node is made
    // before Corner and Fill, since Fill renumbers links through NewNumber and Corner needs the
    // complete NewLevel.
    TPastedFragment Paste() {
        TPastedFragment pasted;
        for (int n = 1; n < Fragment.TopNumber; ++n)
            if (Fragment.IsNode(n))
                Nodes.push_back(n);
        if (!Links().empty())
            return {{}, Links()};
        for (const int n : Nodes) {
            if (std::string error = Make(n); !error.empty())
                return {{}, std::move(error)};
        }
        Corner();
        for (const int n : Nodes) {
            Fill(n);
            // Nodes that went onto a copied level are not reported.
            if (Model[NewNumber[n]].Level == Place.Level)
                pasted.Nodes.push_back(NewNumber[n]);
        }
        return pasted;
    }

private:
    TModel& Model;
    TEdit Edit;
    const int StartNumber;
    const TModel& Fragment;
    const TFragmentPlace& Place;
    std::vector<int> Nodes;
    // Fragment slot to the new slot.
    std::map<int, int> NewNumber;
    // A fragment level opened by a copied node, mapped to the level its copy opens.
    std::map<int, int> NewLevel;
    // Shift for nodes on no copied level; it stays 0 when the place has no corner.
    int Dx = 0;
    int Dy = 0;

    std::string Links() const {
        for (const int n : Nodes) {
            const TItemRec& rec = Fragment[n];
            for (const TLinkList* list : {&rec.InLinks, &rec.OutLinks})
                for (int j = FirstLinkPos; j < LinkEnd(*list); ++j)
                    if (!Holds(Fragment, (*list)[j]))
                        return Utf8ToCp1251("Узел " + std::to_string(n) +
                                            " фрагмента связан с узлом " +
                                            std::to_string((*list)[j]) + ", которого в нём нет");
        }
        return {};
    }

    // A P node opens a new level; the level a PAY, RNT or DWN node opens is asked.
    std::string Make(int n) {
        const TItemRec& rec = Fragment[n];
        TNewNode node{rec.Kind,    rec.X, rec.Y,
                      Place.Level, 0,     CutText("(Copy)" + rec.Name, NameWidth)};
        if (OpensSublevel(rec.Kind) && rec.Kind != ItemKind::P && Place.SharedLevel)
            node.SubLevel = Place.SharedLevel(rec, Model.FreeLevel);
        TMadeNode made = MakeNode(Edit, StartNumber, node);
        if (!made.Error.empty())
            return made.Error;
        NewNumber[n] = made.Number;
        if (OpensSublevel(rec.Kind))
            NewLevel.emplace(rec.SubLevel, Model[made.Number].SubLevel);
        return {};
    }

    // The nodes that stay on no copied level go to the place, their top-left one at its corner.
    void Corner() {
        int left = 0;
        int top = 0;
        bool any = false;
        for (const int n : Nodes)
            if (!NewLevel.contains(Fragment[n].Level)) {
                // Example: such nodes at (100, 80) and (60, 120), with the corner at (35, 35),
                // give left 60 and top 80, so Dx is -25 and Dy is -45.
                left = any ? std::min(left, Fragment[n].X) : Fragment[n].X;
                top = any ? std::min(top, Fragment[n].Y) : Fragment[n].Y;
                any = true;
            }
        if (Place.At) {
            Dx = Place.At->x - left;
            Dy = Place.At->y - top;
        }
    }

    int Number(int old) const {
        const auto found = NewNumber.find(old);
        // A number outside the fragment stays as it is; Paste has already refused any link that
        // leads there.
        return found == NewNumber.end() ? old : found->second;
    }

    void Fill(int n) {
        const TItemRec& old = Fragment[n];
        const TItemRec& made = Model[NewNumber[n]];
        // Starts from the fragment's record so every other field carries over, then takes number,
        // name and sublevel from the node MakeNode made.
        TItemRec rec = old;
        rec.Number = made.Number;
        rec.Name = made.Name;
        rec.SubLevel = made.SubLevel;
        const auto level = NewLevel.find(old.Level);
        const bool moved = level == NewLevel.end();
        // Level and points shift only for a node whose old level was not copied; the contents of a
        // copied level keep their coordinates on their new level.
        rec.Level = moved ? Place.Level : level->second;
        const auto shift = [&](TPoint point) {
            return moved ? TPoint{point.x + Dx, point.y + Dy} : point;
        };
        rec.X = shift({old.X, old.Y}).x;
        rec.Y = shift({old.X, old.Y}).y;
        if (OpensSublevel(rec.Kind)) {
            rec.SubInput = old.SubInput == NoNode ? NoNode : Number(old.SubInput);
            rec.SubOutput = old.SubOutput == NoNode ? NoNode : Number(old.SubOutput);
        }
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
            rec.OutLinks[j] = Number(old.OutLinks[j]);
            rec.OutXY1[j] = shift(old.OutXY1[j]);
            rec.OutXY2[j] = shift(old.OutXY2[j]);
        }
        for (int k = FirstLinkPos; k < LinkEnd(rec.InLinks); ++k) {
            rec.InLinks[k] = Number(old.InLinks[k]);
            rec.InXY1[k] = shift(old.InXY1[k]);
            rec.InXY2[k] = shift(old.InXY2[k]);
        }
        // The whole record replaces the one MakeNode made, links included.
        Edit.Set(Model[made.Number], std::move(rec));
        Edit.Set(Model.ItemTexts[static_cast<std::size_t>(made.Number)],
                 Fragment.ItemTexts[static_cast<std::size_t>(n)]);
    }
};

} // namespace

// Pasted into a copy first: whatever refuses the paste leaves the model as it was. The new slots
// and the two counters are all the paste changes, since no link leads out of a fragment.
TPastedFragment PasteFragment(TEdit& edit, int startNumber, const TModel& fragment,
                              const TFragmentPlace& place) {
    const TModel& model = edit.Model();
    TModel scratch = model;
    TPastedFragment pasted = TFragmentPaster(scratch, startNumber, fragment, place).Paste();
    if (!pasted.Error.empty())
        return pasted;
    for (int n = 1; n <= MaxSlot; ++n) {
        // A new slot is one that is a node in the scratch copy but not in the model.
        if (!scratch.IsNode(n) || model.IsNode(n))
            continue;
        const auto s = static_cast<std::size_t>(n);
        edit.Set(model.ItemTable[s], scratch.ItemTable[s]);
        edit.Set(model.ItemUsed[s], scratch.ItemUsed[s]);
        edit.Set(model.ItemTexts[s], scratch.ItemTexts[s]);
    }
    edit.Set(model.TopNumber, scratch.TopNumber);
    // FreeLevel carries the levels opened during the paste.
    edit.Set(model.FreeLevel, scratch.FreeLevel);
    return pasted;
}

} // namespace korvald
