#pragma once

#include "model/kinds.h"
#include "model/store.h"

#include <cstdint>
#include <string>
#include <vector>

namespace korvald {

// The preset colours of the display options, as 0x00BBGGRR: yellow figures on silver.
inline constexpr std::int32_t PresetForeGround = 65535;
inline constexpr std::int32_t PresetBackGround = 12632256;
inline constexpr std::int32_t DefaultFontSize = 10;
inline constexpr std::int32_t DefaultScale = 20;
// The autosave's interval when the user's configuration names none, in seconds; 0 is off.
inline constexpr std::int32_t DefaultAutosaveInterval = 60;
// The longest interval the display options take: a day.
inline constexpr std::int32_t MaxAutosaveInterval = 86400;

// What the program keeps apart from a model: how levels are drawn, where automatic numbering
// starts, the node type catalogue and where the program's files are.
struct TSettings {
    std::int32_t Scale = DefaultScale;
    std::int32_t ShowNames = FlagOff;
    std::int32_t ElasticLinks = FlagOff;
    std::int32_t ShowToolbar = FlagOn;
    std::int32_t ForeGround = PresetForeGround;
    std::int32_t BackGround = PresetBackGround;
    std::int32_t FontSize = DefaultFontSize;
    std::int32_t StartNumber = 0;
    // Seconds of rest after an edit before the recovery copy is written; 0 is off. Kept in the
    // user's configuration, not in MB.INI.
    std::int32_t AutosaveInterval = DefaultAutosaveInterval;
    TNodeTypes NodeTypes;
    std::string StartDir;
    // The folders that supply what the start folder lacks (model/places.h), the user's
    // configuration folder, and the settings file read at start and written back; with none,
    // the settings are not kept.
    std::vector<std::string> DataDirs;
    std::string ConfigDir;
    std::string SettingsFile;

    bool operator==(const TSettings&) const = default;
};

// The start-up: [Desktop] BackGround, ForeGround, FontSize, ElasticLinks, ShowNames and [Model]
// StartNumber from MB.INI, the catalogue from NODES.INI; each from startDir, or where the data
// folders and the configuration folder put it (PrepareSettingsFile, FindDataFile). A missing
// file or key, or a number that does not read, keeps the default. What is passed by or cannot be
// read is told in `problems` (Windows-1251, one message each): a name in the start folder that
// is not a regular file (a folder, a pipe, a device) is passed by; a settings file that cannot
// be read, is not a regular file or is too large leaves the defaults and is not written back.
TSettings ReadSettings(const std::string& startDir, const std::vector<std::string>& dataDirs = {},
                       const std::string& configDir = {},
                       std::vector<std::string>* problems = nullptr);

// HELP/MBH.HLP of the start folder or a data folder; the start folder's when none has it, so
// that the message about it names the place the program looked first.
std::string HelpFile(const TSettings& settings);

// Written at exit into the settings file it was read from, the safe way (a whole new file renamed
// over the old one), and only when a value differs from what the file holds: the colours and the
// two flags; FontSize and StartNumber are never written. MB.INI of the start folder is never
// written through a symbolic link: the start folder is wherever the program was started, and a
// link there may name any file of the user's. Empty on success, else the reason (Windows-1251).
std::string WriteSettings(const TSettings& settings);
// The colours alone, as the display options' Apply button writes them.
std::string WriteColours(const TSettings& settings);

} // namespace korvald
