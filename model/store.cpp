#include "model/store.h"

#include "model/cp1251.h"
#include "model/settings.h"

#include <algorithm>

namespace korvald {
namespace {

// The first number above StartNumber that `taken` does not claim, skipping NoNode.
template <typename Taken> std::optional<int> FirstFree(const TModelStore& store, Taken taken) {
    std::int64_t n = std::max<std::int64_t>(1, std::int64_t{store.StartNumber} + 1);
    for (; n <= MaxSlot; ++n)
        if (n != NoNode && !taken(static_cast<int>(n)))
            return static_cast<int>(n);
    return std::nullopt;
}

void ReplaceNumber(TLinkList& list, int oldNumber, int newNumber) {
    for (int k = FirstLinkPos; k < list[1]; ++k)
        if (list[k] == oldNumber)
            list[k] = newNumber;
}

template <typename List> bool SamePrefix(const List& a, const List& b, int end) {
    return std::equal(a.begin() + FirstLinkPos, a.begin() + end, b.begin() + FirstLinkPos);
}

bool SameNode(const TItemRec& a, const TItemRec& b) {
    if (a.Name != b.Name || a.Number != b.Number || a.Kind != b.Kind || a.X != b.X || a.Y != b.Y ||
        a.Level != b.Level || a.SubLevel != b.SubLevel || a.SubInput != b.SubInput ||
        a.SubOutput != b.SubOutput || a.Params != b.Params || a.InLinks[1] != b.InLinks[1] ||
        a.OutLinks[1] != b.OutLinks[1])
        return false;
    const int in = a.InLinks[1];
    const int out = a.OutLinks[1];
    return SamePrefix(a.InLinks, b.InLinks, in) && SamePrefix(a.InXY1, b.InXY1, in) &&
           SamePrefix(a.InXY2, b.InXY2, in) && SamePrefix(a.OutLinks, b.OutLinks, out) &&
           SamePrefix(a.OutXY1, b.OutXY1, out) && SamePrefix(a.OutXY2, b.OutXY2, out) &&
           SamePrefix(a.Conditions, b.Conditions, out);
}

bool SameTexts(const TItemTexts& a, const TItemTexts& b, int outEnd) {
    return a.GlobalSource == b.GlobalSource && a.ClCode == b.ClCode &&
           SamePrefix(a.LinkSources, b.LinkSources, outEnd);
}

} // namespace

int LastSlot(const TModelStore& store) {
    return std::min(store.TopNumber - 1, MaxSlot);
}

const std::string& NodeLimitMessage() {
    static const std::string text =
        Utf8ToCp1251("Превышено максимальное число узлов для данной версии");
    return text;
}

Tmb DefaultModBegOptions() {
    return {"", "none", "none", "none", "(long)time(NULL)", "none", "none", "none", "none", "2"};
}

Tme DefaultModEndOptions() {
    return {"", "korvald.rep", "1", "8", "page"};
}

std::string CutText(std::string_view text, std::size_t width) {
    return std::string(text.substr(0, width));
}

bool SameModel(const TModelStore& a, const TModelStore& b) {
    if (a.ModelName != b.ModelName || a.FreeLevel != b.FreeLevel || a.TopNumber != b.TopNumber ||
        a.ModBegOptions != b.ModBegOptions || a.ModEndOptions != b.ModEndOptions ||
        a.VarCount != b.VarCount || a.ModelForward != b.ModelForward ||
        a.ModelBegin != b.ModelBegin)
        return false;
    for (int i = 1; i <= a.VarCount; ++i)
        if (a.VarNames[i] != b.VarNames[i] || a.VarKinds[i] != b.VarKinds[i] ||
            a.VarValues[i] != b.VarValues[i])
            return false;
    for (int n = 1; n <= MaxSlot; ++n) {
        if (a.ItemUsed[n] != b.ItemUsed[n] || a.IsNode(n) != b.IsNode(n))
            return false;
        if (a.IsNode(n) &&
            (!SameNode(a[n], b[n]) || !SameTexts(a.ItemTexts[n], b.ItemTexts[n], a[n].OutLinks[1])))
            return false;
    }
    return true;
}

void InitSlots(TModelStore& store) {
    for (int n = 1; n <= TableSize; ++n) {
        store.ItemTable[n] = TItemRec{};
        store.ItemTable[n].Name = "Empty" + std::to_string(n);
        store.ItemUsed[n] = 0;
        store.ItemTexts[n] = TItemTexts{};
    }
}

void SetUpStore(TModelStore& store, const std::string& startDir) {
    store = TModelStore{};
    store.StartDir = startDir;
    ReadSettings(store, startDir);
    InitSlots(store);
    store.NodeTypes = LoadNodeTypes(startDir);
}

std::optional<int> FindFreeSlot(const TModelStore& store) {
    return FirstFree(store, [&](int n) { return store.ItemTable[n].Number != 0; });
}

std::optional<int> FindFreeNumber(const TModelStore& store) {
    return FirstFree(store, [&](int n) { return store.ItemUsed[n] != 0; });
}

std::vector<int> FreeNumbers(const TModelStore& store) {
    std::vector<int> numbers;
    for (int n = 1; n <= MaxSlot; ++n)
        if (n != NoNode && store.ItemUsed[n] == 0)
            numbers.push_back(n);
    return numbers;
}

int CountItems(const TModelStore& store) {
    int count = 0;
    for (int n = 1; n <= LastSlot(store); ++n)
        count += store.ItemTable[n].Number != 0 ? 1 : 0;
    return count;
}

void ClearStore(TModelStore& store) {
    for (int n = 1; n <= LastSlot(store); ++n)
        if (store.ItemTable[n].Number != 0)
            store.ItemTexts[n] = TItemTexts{};
    for (int n = 1; n <= MaxSlot; ++n) {
        store.ItemTable[n].Number = 0;
        store.ItemUsed[n] = 0;
    }
}

int FindLevelOwner(const TModelStore& store, int level) {
    for (int n = 1; n <= LastSlot(store); ++n) {
        const TItemRec& rec = store.ItemTable[n];
        if (rec.Number != 0 && OpensSublevel(rec.Kind) && rec.SubLevel == level)
            return n;
    }
    return NoNode;
}

void RenumberItem(TModelStore& store, int oldNumber, int newNumber) {
    TItemRec& moved = store.ItemTable[newNumber];
    moved = store.ItemTable[oldNumber];
    moved.Number = newNumber;
    store.ItemTable[oldNumber].Number = 0;
    store.ItemUsed[newNumber] = FlagOn;
    store.ItemUsed[oldNumber] = 0;
    store.ItemTexts[newNumber] = std::move(store.ItemTexts[oldNumber]);
    store.ItemTexts[oldNumber] = TItemTexts{};

    if (oldNumber == store.TopNumber - 1)
        --store.TopNumber;
    if (newNumber >= store.TopNumber)
        store.TopNumber = newNumber + 1;

    // Every list that names the node follows it: link peers, the node's own links to itself,
    // and the one-sided level input and output entries of a level owner.
    for (int n = 1; n <= LastSlot(store); ++n) {
        TItemRec& rec = store.ItemTable[n];
        if (rec.Number == 0)
            continue;
        ReplaceNumber(rec.InLinks, oldNumber, newNumber);
        ReplaceNumber(rec.OutLinks, oldNumber, newNumber);
        if (rec.SubLevel != 0 && rec.SubLevel == moved.Level) {
            if (rec.SubInput == oldNumber)
                rec.SubInput = newNumber;
            if (rec.SubOutput == oldNumber)
                rec.SubOutput = newNumber;
        }
    }
    for (std::int32_t* held : {&store.CurParent, &store.CurSubInput, &store.CurSubOutput,
                               &store.ResParent, &store.SelNode, &store.ListNode})
        if (*held == oldNumber)
            *held = newNumber;
}

void ResetModel(TModelStore& store) {
    ClearStore(store);
    store.TopNumber = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{store.StartNumber} + 1, 1, MaxSlot + 1));
    store.ModBegOptions = DefaultModBegOptions();
    store.ModEndOptions = DefaultModEndOptions();
    store.FreeLevel = FirstSublevel;
    store.VarCount = 0;
    store.ModelForward.clear();
    store.ModelBegin.clear();
    store.Scale = 20;
    store.CurLevel = 1;
    store.CurParent = NoNode;
    store.CurSubInput = NoNode;
    store.CurSubOutput = NoNode;
    store.SelNode = NoNode;
    store.ModelName = "nonamed";
}

TMadeNode MakeNode(TModelStore& store, const TNewNode& node) {
    if (store.TopNumber >= MaxSlot)
        return {0, NodeLimitMessage()};
    const std::optional<int> slot = FindFreeSlot(store);
    if (!slot)
        return {0, NodeLimitMessage()};
    const int s = *slot;
    TItemRec& rec = store.ItemTable[s];
    rec = TItemRec{};
    rec.Number = s;
    rec.Name = node.Name.empty() ? "Object " + std::to_string(s) : CutText(node.Name, NameWidth);
    rec.Kind = node.Kind;
    rec.X = node.X;
    rec.Y = node.Y;
    rec.InLinks[1] = FirstLinkPos;
    rec.OutLinks[1] = FirstLinkPos;
    rec.Level = node.Level;
    for (int k = 1; k <= 6; ++k)
        rec.Params[k] = "none";
    if (OpensSublevel(node.Kind)) {
        rec.SubInput = NoNode;
        rec.SubOutput = NoNode;
        rec.SubLevel = node.SubLevel != 0 ? node.SubLevel : store.FreeLevel;
        if (rec.SubLevel == store.FreeLevel)
            ++store.FreeLevel;
    }
    store.ItemUsed[s] = FlagOn;
    store.ItemTexts[s] = TItemTexts{TTextList{}, TTextList{}, {}};
    if (s >= store.TopNumber)
        store.TopNumber = s + 1;
    return {s, {}};
}

} // namespace korvald
