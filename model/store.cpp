/*
 * Keeps the model's fixed table of slots, in which a free slot always holds its FreeRecord, and
 * hands out, moves and frees node numbers in it. Every change is made through edit.Set. Lookups
 * read the model through edit.Model() or a const model. Walks stop at LastSlot, so TopNumber must
 * stay one past the highest slot in use. MakeNode, RenumberItem and EraseItem keep TopNumber,
 * FreeLevel, the link lists and the level inputs and outputs consistent with each other.
 */
#include "model/store.h"

#include "base/cp1251.h"
#include "model/edit.h"
#include "model/links.h"

#include <charconv>

namespace korvald {
namespace {

// The first number above startNumber that `taken` does not claim, skipping NoNode.
template <typename Taken> std::optional<int> FirstFree(int startNumber, Taken taken) {
    // The arithmetic is 64-bit so that a startNumber near the int limit cannot overflow, and the
    // start is at least 1 so that a negative start begins at slot 1. For example, startNumber 998
    // tries 999, which is NoNode and is skipped, and then 1000; startNumber 1000 gives nullopt.
    for (std::int64_t n = std::max<std::int64_t>(1, std::int64_t{startNumber} + 1); n <= MaxSlot;
         ++n)
        if (n != NoNode && !taken(static_cast<int>(n)))
            return static_cast<int>(n);
    return std::nullopt;
}

void ReplaceNumber(TEdit& edit, const TLinkList& list, int oldNumber, int newNumber) {
    // LinkEnd clamps position 1, so a bad next-free position can never index past the list.
    for (int k = FirstLinkPos; k < LinkEnd(list); ++k)
        if (list[k] == oldNumber)
            edit.Set(list[k], newNumber);
}

void FollowTopNumberDown(TEdit& edit, int freed) {
    // Only the topmost slot lowers TopNumber, and only by one. With TopNumber 8, freeing 7 gives
    // 7, while freeing 5 leaves 8; free slots below the freed one are not passed over.
    if (freed == edit.Model().TopNumber - 1)
        edit.Set(edit.Model().TopNumber, freed);
}

void FreeSlot(TEdit& edit, int slot) {
    const TModel& model = edit.Model();
    // The record becomes a FreeRecord again, not just zeroed, so that a model with a freed slot
    // compares equal to one where the slot was never used.
    edit.Set(model.ItemTable[slot], FreeRecord(slot));
    edit.Set(model.ItemUsed[slot], 0);
    edit.Set(model.ItemTexts[slot], TItemTexts{});
}

// Made a thousand times for every model: without the temporaries of a concatenation.
std::string FreeName(int slot) {
    // 16 bytes hold "Empty" and any int with its sign. to_chars writes no terminator, so the
    // length comes from its end pointer; slot 42 gives "Empty42".
    char name[16] = "Empty";
    const char* const end = std::to_chars(name + 5, name + sizeof name, slot).ptr;
    return std::string(name, static_cast<std::size_t>(end - name));
}

} // namespace

const std::string& NodeLimitMessage() {
    // Built and converted once, on first use, and then shared by reference.
    static const std::string text =
        Utf8ToCp1251("Превышено максимальное число узлов для данной версии");
    return text;
}

const std::string& LevelLimitMessage() {
    static const std::string text = Utf8ToCp1251(
        "Превышено максимальное число уровней для данной версии: номер уровня не больше " +
        std::to_string(MaxLevel));
    return text;
}

TItemRec FreeRecord(int slot) {
    TItemRec rec;
    rec.Name = FreeName(slot);
    return rec;
}

Tmb DefaultModBegOptions() {
    return {"", "none", "none", "none", "(long)time(NULL)", "none", "none", "none", "none", "2"};
}

Tme DefaultModEndOptions() {
    return {"", "korvald.rep", "1", "8", "page"};
}

// There are TableSize + 1 entries, so the 1-based slots run up to CopyBufferSlot and entry 0 stays
// unused.
TModel::TModel() : ItemTable(TableSize + 1), ItemUsed(TableSize + 1, 0), ItemTexts(TableSize + 1) {
    for (int n = 1; n <= TableSize; ++n)
        ItemTable[n].Name = FreeName(n);
}

TModel NewModel(int startNumber) {
    TModel model;
    model.ModelName = "nonamed";
    // startNumber 0 gives TopNumber 1, and startNumber 5000 is held to MaxSlot + 1 = 1001; the
    // 64-bit sum cannot overflow.
    model.TopNumber = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{startNumber} + 1, 1, MaxSlot + 1));
    return model;
}

std::string CutText(std::string_view text, std::size_t width) {
    return std::string(text.substr(0, width));
}

int LastSlot(const TModel& model) {
    return std::min(model.TopNumber - 1, MaxSlot);
}

std::optional<int> FindFreeSlot(const TModel& model, int startNumber) {
    // A slot counts as taken when its record has a number, while FindFreeNumber goes by ItemUsed
    // instead.
    return FirstFree(startNumber, [&](int n) { return model[n].Number != 0; });
}

std::optional<int> FindFreeNumber(const TModel& model, int startNumber) {
    return FirstFree(startNumber, [&](int n) { return model.ItemUsed[n] != 0; });
}

std::optional<int> NextNodeSlot(const TModel& model, int startNumber) {
    // The model is refused as full once TopNumber reaches MaxSlot, even if a lower slot is free.
    if (model.TopNumber >= MaxSlot)
        return std::nullopt;
    return FindFreeSlot(model, startNumber);
}

std::string CheckNodeCount(const TModel& model, int startNumber) {
    return NextNodeSlot(model, startNumber) ? std::string{} : NodeLimitMessage();
}

std::vector<int> FreeNumbers(const TModel& model) {
    std::vector<int> numbers;
    // Unlike the node walks, this covers every model slot whatever TopNumber says.
    for (int n = 1; n <= MaxSlot; ++n)
        if (n != NoNode && model.ItemUsed[n] == 0)
            numbers.push_back(n);
    return numbers;
}

std::vector<int> LevelNodes(const TModel& model, int level) {
    std::vector<int> nodes;
    for (int n = 1; n <= LastSlot(model); ++n)
        if (model.IsNode(n) && model[n].Level == level)
            nodes.push_back(n);
    return nodes;
}

int CountItems(const TModel& model) {
    int count = 0;
    for (int n = 1; n <= LastSlot(model); ++n)
        count += model[n].Number != 0 ? 1 : 0;
    return count;
}

int FindLevelOwner(const TModel& model, int level) {
    for (int n = 1; n <= LastSlot(model); ++n) {
        const TItemRec& rec = model[n];
        if (rec.Number != 0 && OpensSublevel(rec.Kind) && rec.SubLevel == level)
            return n;
    }
    return NoNode;
}

void RenumberItem(TEdit& edit, int oldNumber, int newNumber) {
    const TModel& model = edit.Model();
    // The record is copied before FreeSlot overwrites the old slot.
    TItemRec moved = model[oldNumber];
    moved.Number = newNumber;
    edit.Set(model.ItemTable[newNumber], std::move(moved));
    edit.Set(model.ItemUsed[newNumber], FlagOn);
    edit.Set(model.ItemTexts[newNumber], model.ItemTexts[oldNumber]);
    FreeSlot(edit, oldNumber);

    // TopNumber is lowered first and raised after: with TopNumber 6, moving 5 to 9 lowers it to 5
    // and then raises it to 10.
    FollowTopNumberDown(edit, oldNumber);
    if (newNumber >= model.TopNumber)
        edit.Set(model.TopNumber, newNumber + 1);

    // Every list that names the node follows it: link peers, the node's own links to itself,
    // and the one-sided level input and output entries of a level owner.
    const int level = model[newNumber].Level;
    for (int n = 1; n <= LastSlot(model); ++n) {
        const TItemRec& rec = model[n];
        if (rec.Number == 0)
            continue;
        ReplaceNumber(edit, rec.InLinks, oldNumber, newNumber);
        ReplaceNumber(edit, rec.OutLinks, oldNumber, newNumber);
        if (rec.SubLevel != 0 && rec.SubLevel == level) {
            if (rec.SubInput == oldNumber)
                edit.Set(rec.SubInput, newNumber);
            if (rec.SubOutput == oldNumber)
                edit.Set(rec.SubOutput, newNumber);
        }
    }
}

// The slot and the level are both checked before anything is set, so a refused node changes
// nothing.
TMadeNode MakeNode(TEdit& edit, int startNumber, const TNewNode& node) {
    const TModel& model = edit.Model();
    const std::optional<int> slot = NextNodeSlot(model, startNumber);
    if (!slot)
        return {0, NodeLimitMessage()};
    const std::int32_t level = node.SubLevel != 0 ? node.SubLevel : model.FreeLevel;
    // FreeLevel moves past the level made, and must fit the file as well.
    if (OpensSublevel(node.Kind) &&
        (level > MaxLevel || (level == model.FreeLevel && level >= MaxLevel)))
        return {0, LevelLimitMessage()};
    const int s = *slot;
    TItemRec rec;
    rec.Number = s;
    rec.Name = node.Name.empty() ? "Object " + std::to_string(s) : CutText(node.Name, NameWidth);
    rec.Kind = node.Kind;
    rec.X = node.X;
    rec.Y = node.Y;
    // Both link lists start empty: the next free position is the first one.
    rec.InLinks[1] = FirstLinkPos;
    rec.OutLinks[1] = FirstLinkPos;
    rec.Level = node.Level;
    for (int k = 1; k <= 6; ++k)
        rec.Params[k] = "none";
    if (OpensSublevel(node.Kind)) {
        // A new level has no input or output node yet.
        rec.SubInput = NoNode;
        rec.SubOutput = NoNode;
        rec.SubLevel = level;
        if (rec.SubLevel == model.FreeLevel)
            edit.Set(model.FreeLevel, model.FreeLevel + 1);
    }
    edit.Set(model.ItemTable[s], std::move(rec));
    edit.Set(model.ItemUsed[s], FlagOn);
    // The global source and the code are present as empty lists, unlike a free slot's absent
    // entries.
    edit.Set(model.ItemTexts[s], TItemTexts{TTextList{}, TTextList{}, {}});
    if (s >= model.TopNumber)
        edit.Set(model.TopNumber, s + 1);
    return {s, {}};
}

void EraseItem(TEdit& edit, int node) {
    const TModel& model = edit.Model();
    const TItemRec& rec = model[node];
    // Every owner of the level, not only the one the level was entered through: an owner left
    // naming a freed slot would draw and generate a node that is gone.
    for (int n = 1; n <= LastSlot(model); ++n) {
        const TItemRec& owner = model[n];
        if (owner.Number == 0 || !OpensSublevel(owner.Kind) || owner.SubLevel != rec.Level)
            continue;
        if (owner.SubInput == node)
            edit.Set(owner.SubInput, NoNode);
        if (owner.SubOutput == node)
            edit.Set(owner.SubOutput, NoNode);
    }
    // Each call removes the link in the first position, and the loop runs until position 1 is back
    // at FirstLinkPos.
    while (rec.OutLinks[1] > FirstLinkPos)
        RemoveOutLink(edit, node, FirstLinkPos, true);
    while (rec.InLinks[1] > FirstLinkPos)
        RemoveInLink(edit, node, FirstLinkPos, true);
    // The slot is freed only after its links are gone, since the removals read this record.
    FreeSlot(edit, node);
    FollowTopNumberDown(edit, node);
    CopyOutBends(edit, AllNodes);
}

} // namespace korvald
