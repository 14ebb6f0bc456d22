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

void PutColours(TIniFile& ini, const TSettings& settings) {
    ini.Write("Desktop", "BackGround", std::to_string(settings.BackGround));
    ini.Write("Desktop", "ForeGround", std::to_string(settings.ForeGround));
}

} // namespace

std::string SettingsPath(const std::string& startDir) {
    return startDir + "/MB.INI";
}

TSettings ReadSettings(const std::string& startDir) {
    TSettings settings;
    settings.StartDir = startDir;
    const TIniFile ini = TIniFile::Load(SettingsPath(startDir));
    ReadNumber(ini, "Desktop", "BackGround", settings.BackGround);
    ReadNumber(ini, "Desktop", "ForeGround", settings.ForeGround);
    ReadNumber(ini, "Desktop", "FontSize", settings.FontSize);
    settings.ElasticLinks = ReadFlag(ini, "ElasticLinks");
    settings.ShowNames = ReadFlag(ini, "ShowNames");
    ReadNumber(ini, "Model", "StartNumber", settings.StartNumber);
    settings.NodeTypes = LoadNodeTypes(startDir);
    return settings;
}

std::string WriteSettings(const TSettings& settings) {
    const std::string path = SettingsPath(settings.StartDir);
    TIniFile ini = TIniFile::Load(path);
    PutColours(ini, settings);
    ini.Write("Desktop", "ElasticLinks", settings.ElasticLinks ? "YES" : "NO");
    ini.Write("Desktop", "ShowNames", settings.ShowNames ? "YES" : "NO");
    return ini.Save(path);
}

std::string WriteColours(const TSettings& settings) {
    const std::string path = SettingsPath(settings.StartDir);
    TIniFile ini = TIniFile::Load(path);
    PutColours(ini, settings);
    return ini.Save(path);
}

} // namespace korvald
