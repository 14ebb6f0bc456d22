#include "model/settings.h"

#include "model/ini.h"

namespace korvald {
namespace {

std::int32_t ReadFlag(const TIniFile& ini, std::string_view key) {
    return ini.ReadString("Desktop", key) == "YES" ? FlagOn : FlagOff;
}

void ReadNumber(const TIniFile& ini, std::string_view section, std::string_view key,
                std::int32_t& target) {
    if (const auto value = ini.ReadInt(section, key))
        target = *value;
}

void PutColours(TIniFile& ini, const TModelStore& store) {
    ini.Write("Desktop", "BackGround", std::to_string(store.BackGround));
    ini.Write("Desktop", "ForeGround", std::to_string(store.ForeGround));
}

} // namespace

std::string SettingsPath(const std::string& startDir) {
    return startDir + "/MB.INI";
}

void ReadSettings(TModelStore& store, const std::string& startDir) {
    const TIniFile ini = TIniFile::Load(SettingsPath(startDir));
    store.BackGround = PresetBackGround;
    store.ForeGround = PresetForeGround;
    store.FontSize = DefaultFontSize;
    store.StartNumber = 0;
    ReadNumber(ini, "Desktop", "BackGround", store.BackGround);
    ReadNumber(ini, "Desktop", "ForeGround", store.ForeGround);
    ReadNumber(ini, "Desktop", "FontSize", store.FontSize);
    store.ElasticLinks = ReadFlag(ini, "ElasticLinks");
    store.ShowNames = ReadFlag(ini, "ShowNames");
    ReadNumber(ini, "Model", "StartNumber", store.StartNumber);
}

std::string WriteSettings(const TModelStore& store, const std::string& startDir) {
    TIniFile ini = TIniFile::Load(SettingsPath(startDir));
    PutColours(ini, store);
    ini.Write("Desktop", "ElasticLinks", store.ElasticLinks ? "YES" : "NO");
    ini.Write("Desktop", "ShowNames", store.ShowNames ? "YES" : "NO");
    return ini.Save(SettingsPath(startDir));
}

std::string WriteColours(const TModelStore& store, const std::string& startDir) {
    TIniFile ini = TIniFile::Load(SettingsPath(startDir));
    PutColours(ini, store);
    return ini.Save(SettingsPath(startDir));
}

} // namespace korvald
