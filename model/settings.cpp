#include "model/settings.h"

#include "base/ini.h"
#include "base/places.h"

#include <filesystem>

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

std::string WriteKeys(const TSettings& settings, bool flags) {
    if (settings.SettingsFile.empty())
        return {};
    TIniFile ini = TIniFile::Load(settings.SettingsFile);
    ini.Write("Desktop", "BackGround", std::to_string(settings.BackGround));
    ini.Write("Desktop", "ForeGround", std::to_string(settings.ForeGround));
    if (flags) {
        ini.Write("Desktop", "ElasticLinks", settings.ElasticLinks ? "YES" : "NO");
        ini.Write("Desktop", "ShowNames", settings.ShowNames ? "YES" : "NO");
    }
    return ini.Save(settings.SettingsFile);
}

} // namespace

TSettings ReadSettings(const std::string& startDir, const std::vector<std::string>& dataDirs,
                       const std::string& configDir) {
    TSettings settings;
    settings.StartDir = startDir;
    settings.DataDirs = dataDirs;
    settings.ConfigDir = configDir;
    settings.SettingsFile = PrepareSettingsFile(startDir, dataDirs, configDir);
    const TIniFile ini = TIniFile::Load(settings.SettingsFile);
    ReadNumber(ini, "Desktop", "BackGround", settings.BackGround);
    ReadNumber(ini, "Desktop", "ForeGround", settings.ForeGround);
    ReadNumber(ini, "Desktop", "FontSize", settings.FontSize);
    settings.ElasticLinks = ReadFlag(ini, "ElasticLinks");
    settings.ShowNames = ReadFlag(ini, "ShowNames");
    ReadNumber(ini, "Model", "StartNumber", settings.StartNumber);
    const std::string catalogue = FindDataFile(startDir, dataDirs, CatalogueFileName);
    settings.NodeTypes = LoadNodeTypes(
        catalogue.empty() ? startDir : std::filesystem::path(catalogue).parent_path().string());
    return settings;
}

std::string HelpFile(const TSettings& settings) {
    const std::string found = FindDataFile(settings.StartDir, settings.DataDirs, HelpFileName);
    return found.empty() ? settings.StartDir + "/" + HelpFileName : found;
}

std::string WriteSettings(const TSettings& settings) {
    return WriteKeys(settings, true);
}

std::string WriteColours(const TSettings& settings) {
    return WriteKeys(settings, false);
}

} // namespace korvald
