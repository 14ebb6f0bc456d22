/*
 * Keeps one table row per item kind, in the numeric order of ItemKind, holding its file code,
 * palette group and variant, and its caption. A lookup by kind indexes the table directly, while a
 * lookup by code or by palette position scans it from the first row. LoadNodeTypes separately
 * fills the per-kind names that NODES.INI supplies.
 */
#include "model/kinds.h"

#include "base/ini.h"
#include "model/store.h"

namespace korvald {
namespace {

struct TKindInfo {
    std::string_view Code;
    int Group;
    int Variant;
    std::string_view Caption;
};

// Info indexes this array by the enum's numeric value, so the rows must stay in ItemKind order:
// row 0 is AG, row 14 is DWN.
constexpr std::array<TKindInfo, KindCount> Kinds = {{
    {"AG", 4, 0, "ag"},
    {"T", 4, 1, "term"},
    {"DEL", 2, 0, "delet"},
    {"CR", 2, 1, "creat"},
    {"Q", 1, 0, "queue"},
    {"S", 5, 0, "serv"},
    {"K", 3, 0, "key"},
    {"M", 3, 1, "manager"},
    {"D", 3, 2, "direct"},
    {"AT", 1, 2, "attach"},
    {"SND", 1, 1, "send"},
    {"P", 10, 0, "parent"},
    {"PAY", 6, 0, "pay"},
    {"RNT", 6, 1, "rent"},
    {"DWN", 6, 2, "down"},
}};

const TKindInfo& Info(ItemKind kind) {
    return Kinds[static_cast<std::size_t>(kind)];
}

} // namespace

std::string KindToCode(ItemKind kind) {
    return std::string(Info(kind).Code);
}

std::optional<ItemKind> CodeToKind(std::string_view code) {
    for (std::size_t k = 0; k < Kinds.size(); ++k)
        if (Kinds[k].Code == code)
            return static_cast<ItemKind>(k);
    return std::nullopt;
}

int KindGroup(ItemKind kind) {
    return Info(kind).Group;
}

int KindVariant(ItemKind kind) {
    return Info(kind).Variant;
}

// Scans in kind order and answers the first row with that group and variant.
std::optional<ItemKind> PaletteKind(int group, int variant) {
    for (std::size_t k = 0; k < Kinds.size(); ++k)
        if (Kinds[k].Group == group && Kinds[k].Variant == variant)
            return static_cast<ItemKind>(k);
    return std::nullopt;
}

std::string_view KindCaption(ItemKind kind) {
    return Info(kind).Caption;
}

// Counts rows, so a group no row names answers 0; for example group 3 answers 3 (K, M, D).
int GroupVariantCount(int group) {
    int count = 0;
    for (const TKindInfo& info : Kinds)
        count += info.Group == group ? 1 : 0;
    return count;
}

bool OpensSublevel(ItemKind kind) {
    return kind == ItemKind::P || kind == ItemKind::PAY || kind == ItemKind::RNT ||
           kind == ItemKind::DWN;
}

TNodeTypes LoadNodeTypes(const std::string& startDir, std::string& error) {
    error.clear();
    // When Load fails, `error` keeps what Load wrote and an empty parse stands in, so every key
    // below reads as empty text.
    const TIniFile ini =
        TIniFile::Load(startDir + "/NODES.INI", error).value_or(TIniFile::Parse({}));
    TNodeTypes types;
    // Fills entries 1 to KindCount; entry 0 stays default. The code read for entry i also names
    // the section its typename and property names come from.
    for (int i = 1; i <= KindCount; ++i) {
        const std::string code =
            CutText(ini.ReadString("Node_types", "type" + std::to_string(i)), 3);
        TNodeTypeRec& rec = types[i];
        rec.TypeName = CutText(ini.ReadString(code, "typename"), 10);
        // A code that matches no kind leaves Kind empty, while the names are still read from that
        // section.
        rec.Kind = CodeToKind(code);
        for (int k = 1; k <= 6; ++k)
            rec.PropNames[k] =
                CutText(ini.ReadString(code, "prop" + std::to_string(k) + "_name"), 20);
    }
    return types;
}

} // namespace korvald
