#pragma once

#include "model/store.h"

#include <string>

namespace korvald {

// The preset colours of the display options, as 0x00BBGGRR: yellow figures on silver.
inline constexpr std::int32_t PresetForeGround = 65535;
inline constexpr std::int32_t PresetBackGround = 12632256;
inline constexpr std::int32_t DefaultFontSize = 10;

std::string SettingsPath(const std::string& startDir);

// [Desktop] BackGround, ForeGround, FontSize, ElasticLinks, ShowNames and [Model] StartNumber.
// A missing file or key, or a number that does not read, keeps the default.
void ReadSettings(TModelStore& store, const std::string& startDir);

// Written at exit: the colours and the two flags; FontSize and StartNumber are never written.
// Empty on success, else the reason.
std::string WriteSettings(const TModelStore& store, const std::string& startDir);
// The colours alone, as the display options' Apply button writes them.
std::string WriteColours(const TModelStore& store, const std::string& startDir);

} // namespace korvald
