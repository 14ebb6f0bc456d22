#pragma once

#include "model/coords.h"
#include "model/kinds.h"
#include "model/text_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvald {

class TEdit;

// Node numbers, slots and list positions are 1-based throughout; index 0 of every table is unused.
inline constexpr int MaxSlot = 1000; // slots 1..1000 hold model nodes
inline constexpr int CopyBufferSlot = 1002;
inline constexpr int TableSize = 1002;
inline constexpr int NoNode = 999;     // "no node" wherever a node number may be absent
inline constexpr int AllNodes = 1000;  // argument of the whole-model link operations
inline constexpr int FirstLinkPos = 2; // position 1 of a link list holds the next free position
inline constexpr int LastLinkPos = 10;
inline constexpr int MaxVars = 200;
inline constexpr int FirstSublevel = 10; // levels 1..9 are the top planes
inline constexpr int MaxLevel = 9999;    // the model file holds a level number in four characters

inline constexpr std::size_t NameWidth = 30;
inline constexpr std::size_t ConditionWidth = 50;
inline constexpr std::size_t ParamWidth = 30;
inline constexpr std::size_t VarWidth = 20;

inline constexpr std::int32_t FlagOn = -1;
inline constexpr std::int32_t FlagOff = 0;

// "Превышено максимальное число узлов для данной версии", in Windows-1251.
const std::string& NodeLimitMessage();
// The refusal of a node that would open a level past MaxLevel, in Windows-1251.
const std::string& LevelLimitMessage();

using TLinkList = std::array<std::int32_t, LastLinkPos + 1>;
using TLinkPoints = std::array<TPoint, LastLinkPos + 1>;

// One past the last used position of a link list, kept inside the list whatever position 1
// holds.
inline int LinkEnd(const TLinkList& list) {
    return std::clamp(list[1], FirstLinkPos, LastLinkPos + 1);
}

// Texts are Windows-1251 bytes, cut to their field width when stored. Positions past the end
// of a link list hold nothing (zero, empty), so two records that mean the same compare equal.
struct TItemRec {
    std::string Name;
    std::int32_t Number = 0;
    ItemKind Kind = ItemKind::AG;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    TLinkList InLinks{};
    TLinkPoints InXY1{};
    TLinkPoints InXY2{};
    TLinkList OutLinks{};
    TLinkPoints OutXY1{};
    TLinkPoints OutXY2{};
    std::array<std::string, LastLinkPos + 1> Conditions;
    std::array<std::string, 7> Params; // positions 1..6
    std::int32_t Level = 0;
    std::int32_t SubLevel = 0;
    std::int32_t SubInput = 0;
    std::int32_t SubOutput = 0;

    int InCount() const { return InLinks[1] - FirstLinkPos; }
    int OutCount() const { return OutLinks[1] - FirstLinkPos; }
    bool operator==(const TItemRec&) const = default;
};

// A free slot: nothing but its name, "Empty" followed by its number.
TItemRec FreeRecord(int slot);

// An entry is absent (nullopt) until a node or a link gives it a list.
struct TItemTexts {
    std::optional<TTextList> GlobalSource;
    std::optional<TTextList> ClCode;
    std::array<std::optional<TTextList>, LastLinkPos + 1> LinkSources;

    bool operator==(const TItemTexts&) const = default;
};

// Start options (nine fields) and end options (four fields), positions 1..N.
using Tmb = std::array<std::string, 10>;
using Tme = std::array<std::string, 5>;

Tmb DefaultModBegOptions();
Tme DefaultModEndOptions();

// Everything a model file carries, as a plain value: the application's document holds one,
// tests and the command-line tool make as many as they need. A free slot is always a
// FreeRecord and variables past VarCount are empty, so equal models compare equal.
struct TModel {
    // As at start-up, before any New: every slot free.
    TModel();

    std::vector<TItemRec> ItemTable;
    std::vector<std::int32_t> ItemUsed;
    std::vector<TItemTexts> ItemTexts;

    std::string ModelName = "Test model";
    std::int32_t TopNumber = 1;
    std::int32_t FreeLevel = FirstSublevel;
    Tmb ModBegOptions = DefaultModBegOptions();
    Tme ModEndOptions = DefaultModEndOptions();

    std::array<std::string, MaxVars + 1> VarNames;
    std::array<std::uint8_t, MaxVars + 1> VarKinds{};
    std::array<std::string, MaxVars + 1> VarValues;
    std::int32_t VarCount = 0;

    TTextList ModelForward;
    TTextList ModelBegin;

    const TItemRec& operator[](int slot) const { return ItemTable[slot]; }
    TItemRec& operator[](int slot) { return ItemTable[slot]; }
    bool IsNode(int slot) const {
        return slot >= 1 && slot <= MaxSlot && ItemTable[slot].Number != 0;
    }

    bool operator==(const TModel&) const = default;
};

// The model as the New command leaves it: empty, named "nonamed", numbering above startNumber.
TModel NewModel(int startNumber);

std::string CutText(std::string_view text, std::size_t width);

// The last slot a walk over the nodes visits: TopNumber - 1, and never past the last model slot
// whatever TopNumber says.
int LastSlot(const TModel& model);

// Automatic numbering starts above startNumber, never hands out NoNode and never runs past
// MaxSlot; nullopt means no slot is left (the node limit).
std::optional<int> FindFreeSlot(const TModel& model, int startNumber);
std::optional<int> FindFreeNumber(const TModel& model, int startNumber);
// The slot the next node made gets; nullopt at the node limit, which also holds once TopNumber
// reaches the last slot.
std::optional<int> NextNodeSlot(const TModel& model, int startNumber);
// Asked before a node is made: empty, or the message that refuses it.
std::string CheckNodeCount(const TModel& model, int startNumber);
int CountItems(const TModel& model);
// Every node in use on `level`, ascending.
std::vector<int> LevelNodes(const TModel& model, int level);
int FindLevelOwner(const TModel& model, int level);

// The numbers a node may be renumbered to: free, and never NoNode.
std::vector<int> FreeNumbers(const TModel& model);

// Moves a node to a free number; every list that names it follows.
void RenumberItem(TEdit& edit, int oldNumber, int newNumber);

struct TNewNode {
    ItemKind Kind = ItemKind::AG;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Level = 1;
    // The level a P, PAY, RNT or DWN node opens; FreeLevel when 0.
    std::int32_t SubLevel = 0;
    // Empty: "Object " followed by the number.
    std::string Name;
};

struct TMadeNode {
    int Number = 0;
    std::string Error; // empty when the node was made
};

// Makes a node in the first free slot above startNumber; refused with NodeLimitMessage when
// the model is full, and with LevelLimitMessage when the level it would open is past MaxLevel.
TMadeNode MakeNode(TEdit& edit, int startNumber, const TNewNode& node);

// Deletes a node with every link at both ends; a level input or output it was stops being one.
// The slot becomes free.
void EraseItem(TEdit& edit, int node);

} // namespace korvald
