#include "model/edit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <optional>

namespace korvald {
namespace {

std::uintptr_t Address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

// The index of the element of `table` that holds `where`, or nullopt when it lies outside.
template <typename T>
std::optional<int> IndexIn(const std::vector<T>& table, std::uintptr_t where) {
    const std::uintptr_t begin = Address(table.data());
    if (where < begin || where >= begin + table.size() * sizeof(T))
        return std::nullopt;
    return static_cast<int>((where - begin) / sizeof(T));
}

// Exchanges the field's bytes with the kept ones.
void SwapBytes(void* where, std::uint64_t& bits, std::size_t size) {
    std::uint64_t current = 0;
    std::memcpy(&current, where, size);
    std::memcpy(where, &bits, size);
    bits = current;
}

} // namespace

TFieldPlace PlaceOf(const TModel& model, const void* field) {
    using TPart = TFieldPlace::TPart;
    const std::uintptr_t at = Address(field);
    if (const auto slot = IndexIn(model.ItemTable, at))
        return {TPart::Record, *slot};
    if (const auto slot = IndexIn(model.ItemUsed, at))
        return {TPart::Used, *slot};
    if (const auto slot = IndexIn(model.ItemTexts, at))
        return {TPart::Texts, *slot};
    const std::uintptr_t begin = Address(&model);
    if (at < begin || at >= begin + sizeof(TModel) || field == &model.ItemTable ||
        field == &model.ItemUsed || field == &model.ItemTexts)
        return {};
    return {TPart::ModelWide, 0};
}

std::size_t HeapBytes(const std::string& text) {
    // A short text lives inside the string itself.
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

std::size_t HeapBytes(const TTextList& lines) {
    return lines.Capacity();
}

std::size_t HeapBytes(const std::optional<TTextList>& lines) {
    return lines ? HeapBytes(*lines) : 0;
}

std::size_t HeapBytes(const TItemRec& rec) {
    std::size_t bytes = HeapBytes(rec.Name);
    for (const std::string& condition : rec.Conditions)
        bytes += HeapBytes(condition);
    for (const std::string& param : rec.Params)
        bytes += HeapBytes(param);
    return bytes;
}

std::size_t HeapBytes(const TItemTexts& texts) {
    std::size_t bytes = HeapBytes(texts.GlobalSource) + HeapBytes(texts.ClCode);
    for (const auto& lines : texts.LinkSources)
        bytes += HeapBytes(lines);
    return bytes;
}

void TJournal::Swap(TEntry& entry) {
    if (entry.Size == 0) {
        Cells[entry.Cell]->Swap(entry.Where);
        return;
    }
    // Fields are mostly of four or eight bytes: a copy of a known size is a load and a store,
    // where one of a size known only at run time is a call.
    switch (entry.Size) {
    case 4:
        SwapBytes(entry.Where, entry.Bits, 4);
        break;
    case 8:
        SwapBytes(entry.Where, entry.Bits, 8);
        break;
    default:
        SwapBytes(entry.Where, entry.Bits, entry.Size);
        break;
    }
}

std::size_t TJournal::Bytes() const {
    std::size_t bytes =
        Entries.capacity() * sizeof(TEntry) + Cells.capacity() * sizeof(std::unique_ptr<TCell>);
    for (const auto& cell : Cells)
        bytes += cell->Bytes();
    return bytes;
}

void TJournal::Trim() {
    Entries.shrink_to_fit();
    Cells.shrink_to_fit();
}

void TJournal::SwapBackward() {
    for (auto entry = Entries.rbegin(); entry != Entries.rend(); ++entry)
        Swap(*entry);
}

void TJournal::SwapForward() {
    for (TEntry& entry : Entries)
        Swap(entry);
}

void TJournal::CompactIfLarge() {
    if (Entries.size() >= 256 && Entries.size() > CompactedSize)
        Compact();
}

// Undoing runs newest first, so the oldest entry of a field decides what it goes back to and a
// later entry of the same field changes nothing that stays; a cell that holds a field among
// others is kept in its place, since its order against the plain entries matters.
void TJournal::Compact() {
    std::vector<std::size_t> order(Entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const TEntry& x = Entries[a];
        const TEntry& y = Entries[b];
        return std::pair(x.Where, x.Size) < std::pair(y.Where, y.Size);
    });
    std::vector<bool> later(Entries.size(), false);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const TEntry& previous = Entries[order[i - 1]];
        const TEntry& entry = Entries[order[i]];
        later[order[i]] = !entry.Cell && !previous.Cell && entry.Where == previous.Where &&
                          entry.Size == previous.Size;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < Entries.size(); ++i)
        if (!later[i])
            Entries[kept++] = Entries[i];
    Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(kept), Entries.end());
    Entries.shrink_to_fit();
    CompactedSize = Entries.size();
}

} // namespace korvald
