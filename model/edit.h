#pragma once

#include "model/store.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace korvald {

// The fields one step of editing changed, each with the value it held before. Undoing swaps
// every value back in reverse order; the swap leaves the newer value in the journal, so doing
// it again in forward order redoes the step. Fields are addressed in place, so the model they
// belong to must stay where it is while the journal lives.
class TJournal {
public:
    template <typename T> void Record(T& field, T& value);

    TJournal() { Entries.reserve(32); }

    bool Empty() const { return Entries.empty(); }
    // Memory the journal holds, the values it keeps included.
    std::size_t Bytes() const;
    void SwapBackward();
    void SwapForward();
    // Keeps only the oldest value of a plain field written more than once, so that a long
    // gesture costs what it changed, not how often.
    void Compact();
    // Compacts a journal that grew large, as a gesture's does; a single edit is left as it is.
    void CompactIfLarge();
    // Gives back the room reserved for a step that turned out small, before the history keeps it.
    void Trim();

    // What the journal touches, for the change notices: every field's address, the type of a
    // value kept in a cell (none for a plain field) and the value it keeps.
    template <typename Visit> void ForEach(Visit visit) const {
        for (const TEntry& entry : Entries) {
            const TCell* cell = entry.Size == 0 ? Cells[entry.Cell].get() : nullptr;
            visit(entry.Where, cell ? &cell->Type() : nullptr,
                  cell ? cell->Value() : static_cast<const void*>(&entry.Bits));
        }
    }

private:
    struct TCell {
        virtual ~TCell() = default;
        virtual void Swap(void* where) = 0;
        virtual std::size_t Bytes() const = 0;
        virtual const std::type_info& Type() const = 0;
        virtual const void* Value() const = 0;
    };
    template <typename T> struct TCellOf;

    // A plain field of up to eight bytes keeps its old bytes inline; anything else a cell, named
    // by its index (Size 0). Entries themselves own nothing, so a journal goes in one free.
    struct TEntry {
        void* Where = nullptr;
        std::uint64_t Bits = 0;
        std::uint32_t Size = 0;
        std::uint32_t Cell = 0;
    };

    std::vector<TEntry> Entries;
    std::vector<std::unique_ptr<TCell>> Cells;

    void Swap(TEntry& entry);
    std::size_t CompactedSize = 0;
};

// The heap memory a kept value holds beyond its own size.
std::size_t HeapBytes(const std::string& text);
std::size_t HeapBytes(const TTextList& lines);
std::size_t HeapBytes(const std::optional<TTextList>& lines);
std::size_t HeapBytes(const TItemRec& rec);
std::size_t HeapBytes(const TItemTexts& texts);
template <typename T> std::size_t HeapBytes(const T&) {
    return 0;
}

template <typename T> struct TJournal::TCellOf final : TCell {
    T Kept;
    explicit TCellOf(T&& value) : Kept(std::move(value)) {}
    void Swap(void* where) override { std::swap(*static_cast<T*>(where), Kept); }
    std::size_t Bytes() const override { return sizeof(*this) + HeapBytes(Kept); }
    const std::type_info& Type() const override { return typeid(T); }
    const void* Value() const override { return &Kept; }
};

template <typename T> void TJournal::Record(T& field, T& value) {
    TEntry entry;
    entry.Where = &field;
    if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(std::uint64_t)) {
        entry.Size = sizeof(T);
        std::memcpy(&entry.Bits, &field, sizeof(T));
        field = std::move(value);
    } else {
        std::swap(field, value);
        entry.Cell = static_cast<std::uint32_t>(Cells.size());
        Cells.push_back(std::make_unique<TCellOf<T>>(std::move(value)));
    }
    Entries.push_back(std::move(entry));
    if (Entries.size() >= 256 && Entries.size() >= 2 * CompactedSize)
        Compact();
}

// Where a field lies in a model: in a slot's record, number flag or program texts (with the
// slot), among the model-wide values, or outside what the model holds: another object, or one of
// the three tables as a whole, which no edit replaces.
struct TFieldPlace {
    enum class TPart : std::uint8_t { Outside, Record, Used, Texts, ModelWide };
    TPart Part = TPart::Outside;
    int Slot = 0;
};
TFieldPlace PlaceOf(const TModel& model, const void* field);

// Every change of a model goes through an edit. Routines read the model through it and write
// each field with Set, which records the old value when the edit belongs to a step of the
// history; without a journal (tests, the file reader, a bare benchmark) Set only assigns.
class TEdit {
public:
    explicit TEdit(TModel& model, TJournal* journal = nullptr) : M(model), J(journal) {}

    const TModel& Model() const { return M; }
    const TItemRec& operator[](int slot) const { return M.ItemTable[slot]; }

    // Whether `field` is a field of this edit's model, the only kind Set writes.
    bool Holds(const void* field) const {
        return PlaceOf(M, field).Part != TFieldPlace::TPart::Outside;
    }

    // A field outside the model is refused in a debug build: journaled, it would be undone
    // into memory the model does not own, and no notice could name what it changed. The file
    // reader writes every link's bend points through an edit, so a release build does not pay
    // for the check.
    template <typename T> void Set(const T& field, std::type_identity_t<T> value) {
        assert(Holds(&field) && "TEdit::Set of a field outside the edit's model");
        T& target = const_cast<T&>(field);
        if (target == value)
            return;
        if (J)
            J->Record(target, value);
        else
            target = std::move(value);
    }

private:
    TModel& M;
    TJournal* J;
};

} // namespace korvald
