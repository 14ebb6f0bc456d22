#pragma once

#include "model/kinds.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvald {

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

inline constexpr std::size_t NameWidth = 30;
inline constexpr std::size_t ConditionWidth = 50;
inline constexpr std::size_t ParamWidth = 30;
inline constexpr std::size_t VarWidth = 20;

inline constexpr std::int32_t FlagOn = -1;
inline constexpr std::int32_t FlagOff = 0;

// "Превышено максимальное число узлов для данной версии", in Windows-1251.
const std::string& NodeLimitMessage();

struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const TPoint&) const = default;
};

using TLinkList = std::array<std::int32_t, LastLinkPos + 1>;
using TLinkPoints = std::array<TPoint, LastLinkPos + 1>;
using TTextList = std::vector<std::string>;

// Texts are Windows-1251 bytes, cut to their field width when stored.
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
};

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

// The whole model and the editing state that the windows share. It is a plain value: the
// application holds one, tests and the command-line tool make as many as they need.
struct TModelStore {
    std::vector<TItemRec> ItemTable = std::vector<TItemRec>(TableSize + 1);
    std::vector<std::int32_t> ItemUsed = std::vector<std::int32_t>(TableSize + 1, 0);
    std::vector<TItemTexts> ItemTexts = std::vector<TItemTexts>(TableSize + 1);

    std::string ModelName = "Test model";
    std::int32_t EditNode = 0;
    std::int32_t EditLinkTarget = 0;
    std::int32_t TopNumber = 1;
    std::int32_t StartNumber = 0;
    std::array<std::uint8_t, 11> PaletteChoice{}; // positions 1..10
    std::string FileName;
    std::uint8_t FileOpMode = 0;
    Tmb ModBegOptions = DefaultModBegOptions();
    Tme ModEndOptions = DefaultModEndOptions();

    std::int32_t Scale = 20;
    std::int32_t ShowNames = FlagOff;
    std::int32_t ElasticLinks = FlagOff;
    std::int32_t ShowToolbar = FlagOn;
    std::int32_t ForeGround = 0;
    std::int32_t BackGround = 0;
    std::int32_t FontSize = 10;

    std::int32_t CurLevel = 1;
    std::int32_t CurParent = NoNode;
    std::int32_t CurSubInput = NoNode;
    std::int32_t CurSubOutput = NoNode;
    std::int32_t FreeLevel = FirstSublevel;
    std::int32_t ResParent = NoNode;
    std::int32_t SelNode = NoNode;

    std::array<std::string, MaxVars + 1> VarNames;
    std::array<std::uint8_t, MaxVars + 1> VarKinds{};
    std::array<std::string, MaxVars + 1> VarValues;
    std::int32_t VarCount = 0;

    TTextList ModelForward;
    TTextList ModelBegin;
    TNodeTypes NodeTypes;
    std::int32_t Modified = FlagOff;
    std::string StartDir;
    std::int32_t DialogValue = 0;

    std::int32_t DragFigure = 0;
    bool DeleteDrag = false;
    std::int32_t ListNode = NoNode;

    TItemRec& operator[](int slot) { return ItemTable[slot]; }
    const TItemRec& operator[](int slot) const { return ItemTable[slot]; }
    bool IsNode(int slot) const {
        return slot >= 1 && slot <= MaxSlot && ItemTable[slot].Number != 0;
    }
};

// Compares what a model file carries: the nodes in use with their links, bend points,
// conditions, parameters and texts, the options, variables, model texts and counters.
// Stale fields of free slots and the editing state are not part of a model.
bool SameModel(const TModelStore& a, const TModelStore& b);

std::string CutText(std::string_view text, std::size_t width);

// The last slot a walk over the nodes visits: TopNumber - 1, and never past the last model slot
// whatever TopNumber says.
int LastSlot(const TModelStore& store);

// Fresh tables: every slot free and named "Empty" followed by its number.
void InitSlots(TModelStore& store);

// Start-up: reads MB.INI and NODES.INI from startDir; a missing file or key falls back to defaults.
void SetUpStore(TModelStore& store, const std::string& startDir);

// Automatic numbering starts above StartNumber, never hands out NoNode and never runs past
// MaxSlot; nullopt means no slot is left (the node limit).
std::optional<int> FindFreeSlot(const TModelStore& store);
std::optional<int> FindFreeNumber(const TModelStore& store);
int CountItems(const TModelStore& store);
void ClearStore(TModelStore& store);
void RenumberItem(TModelStore& store, int oldNumber, int newNumber);
int FindLevelOwner(const TModelStore& store, int level);

// The numbers a node may be renumbered to: free, and never NoNode.
std::vector<int> FreeNumbers(const TModelStore& store);

// The store part of New: empties the model and restores every default.
void ResetModel(TModelStore& store);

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

// Makes a node in the first free slot; refused with NodeLimitMessage when the model is full.
TMadeNode MakeNode(TModelStore& store, const TNewNode& node);

} // namespace korvald
