#pragma once

#include "model/store.h"

#include <cstddef>
#include <string_view>

// The fixed lines and labels of the KGF model file, shared by the writer and the reader so that
// the two can never disagree on a byte. The reader takes a field by its position after its label,
// so a label's length is also where its field starts.
namespace korvald::kgf {

inline constexpr std::string_view Eol = "\r\n";

inline constexpr std::string_view VersionLine = "Korvald Graph-File. Version 1.200";
// How a model file of any version starts: a file is known for a model by it, whatever its name.
inline constexpr std::string_view ModelFileStart = "Korvald Graph-File. Version ";
// The first line of a fragment, which holds node blocks and node text blocks only.
inline constexpr std::string_view FragmentLine = "Korvald Graph-Fragment. Version 1.200";
inline constexpr std::string_view ModelNameLabel = "Model name:";
inline constexpr std::string_view ItemsLabel = "Items:";
inline constexpr std::string_view FreeLevelLabel = "Free level:";
inline constexpr std::string_view ModBegLine = "ModBeg Options:";
inline constexpr std::string_view ModEndLine = "ModEnd Options:";
inline constexpr std::string_view SpaceLine = " ";
inline constexpr std::string_view BeginLine = "BEGIN";

inline constexpr std::string_view ItemNumberLabel = "Item Number:";
inline constexpr std::string_view LevelLabel = "Level:";
inline constexpr std::string_view SublevelLabel = "Sublevel:";
inline constexpr std::string_view SubInOutLabel = "Sublevel input/output:";
inline constexpr std::string_view LinksFromLine = "Links from:";
inline constexpr std::string_view LinksToLine = "Links to:";
inline constexpr std::string_view ArrowsXY1Line = "Links_to_arrows XY1:";
inline constexpr std::string_view ArrowsXY2Line = "Links_to_arrows XY2:";
inline constexpr std::string_view ConditionsLine = "Conditions:";
inline constexpr std::string_view EndGraph = "END_GRAPH";

inline constexpr std::string_view BeginValues = "BEGIN_VALUES";
inline constexpr std::string_view EndValues = "END_VALUES";
inline constexpr std::string_view NotDeclared = "not declared";

inline constexpr std::string_view SourceBegin = "C_SOURCE_BEGIN";
inline constexpr std::string_view GlobalSourceLabel = "Global_C_Source for node:";
inline constexpr std::string_view ClCodeMarker = "CLCODE";
inline constexpr std::string_view EndGlobalSource = "End_Of_Global_C_Source";
inline constexpr std::string_view IfsSourceLabel = "Ifs_C_Source for link:";
inline constexpr std::string_view EndIfsSource = "End_Of_Ifs_Source";
inline constexpr std::string_view EndNodeIfs = "End_Of_Node_Ifs_Sources";
inline constexpr std::string_view EndLocal = "END_LOCAL";

inline constexpr std::string_view ForwardBegin = "ModelForward_C_Source";
inline constexpr std::string_view ForwardEnd = "End_Of_ModelForward_C_Source";
inline constexpr std::string_view ModelBeginBegin = "ModelBegin_C_Source";
inline constexpr std::string_view ModelBeginEnd = "End_Of_ModelBegin_C_Source";
inline constexpr std::string_view EndAll = "END_ALL";

// Widths of the fields the reader takes by position.
inline constexpr std::size_t NumberWidth = 4; // Items, Free level, Item Number, Level, Sublevel
// What NumberWidth characters hold.
inline constexpr std::int32_t MinShortNumber = -999;
inline constexpr std::int32_t MaxShortNumber = MaxLevel;
inline constexpr std::size_t ModelNameWidth = 255;
inline constexpr std::size_t SubInOutWidth = 10; // "input,output"

} // namespace korvald::kgf
