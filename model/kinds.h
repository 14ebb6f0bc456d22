#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvald {

// The numbering is stored in model files and fixes the figure groups, so it must never change.
enum class ItemKind : std::uint8_t {
    AG = 0,
    T = 1,
    DEL = 2,
    CR = 3,
    Q = 4,
    S = 5,
    K = 6,
    M = 7,
    D = 8,
    AT = 9,
    SND = 10,
    P = 11,
    PAY = 12,
    RNT = 13,
    DWN = 14,
};

inline constexpr int KindCount = 15;

std::string KindToCode(ItemKind kind);

// Case-sensitive; a text that is no code answers nullopt so that readers can refuse it.
std::optional<ItemKind> CodeToKind(std::string_view code);

int KindGroup(ItemKind kind);
int KindVariant(ItemKind kind);

// Defined for the (group, variant) pairs of the palette; nullopt for any other pair.
std::optional<ItemKind> PaletteKind(int group, int variant);

// The caption that the palette's variant strip shows for a kind ("queue", "send", ...).
std::string_view KindCaption(ItemKind kind);

// The number of variants of a palette group (0 for a group that makes no node).
int GroupVariantCount(int group);

// P, PAY, RNT and DWN nodes open a level of their own.
bool OpensSublevel(ItemKind kind);

struct TNodeTypeRec {
    std::string TypeName;
    std::optional<ItemKind> Kind;
    std::array<std::string, 7> PropNames; // positions 1..6

    bool operator==(const TNodeTypeRec&) const = default;
};

using TNodeTypes = std::array<TNodeTypeRec, KindCount + 1>; // entries 1..15

// Reads NODES.INI from the folder; a missing file, section or key reads as empty text. A file
// that cannot be read (or is not a regular file, or is too large) reads as empty too, and
// `error` says why (Windows-1251); otherwise it is left empty.
TNodeTypes LoadNodeTypes(const std::string& startDir, std::string& error);

} // namespace korvald
