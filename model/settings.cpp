/*
 * Reads desktop and model values from the settings file and node types from the catalogue,
 * collecting Windows-1251 problem messages instead of failing, and writes back the colours and two
 * flags. A write reloads the file and rewrites only its own keys, so other keys and sections
 * survive, and it is skipped when the text would not change. A settings file that could not be
 * read is cleared from TSettings when loading, which makes every later write a no-op.
 */
#include "model/settings.h"

#include "base/cp1251.h"
#include "base/ini.h"
#include "base/places.h"
#include "base/safe_file.h"

#include <filesystem>

namespace korvald {
namespace {

std::int32_t ReadFlag(const TIniFile& ini, std::string_view key) {
    // Only the exact text YES turns a flag on; a missing key or any other value reads as off.
    return ini.ReadString("Desktop", key) == "YES" ? FlagOn : FlagOff;
}

void ReadNumber(const TIniFile& ini, std::string_view section, std::string_view key,
                std::int32_t& target) {
    // A missing or unreadable key leaves the target at its default.
    if (const auto value = ini.ReadInt(section, key))
        target = *value;
}

std::string WriteKeys(const TSettings& settings, bool flags) {
    // An empty path, set when the file could not be read, means nothing is written and no error is
    // returned.
    if (settings.SettingsFile.empty())
        return {};
    std::string error;
    auto ini = TIniFile::Load(settings.SettingsFile, error);
    if (!ini)
        return error;
    const std::string before = ini->Text();
    ini->Write("Desktop", "BackGround", std::to_string(settings.BackGround));
    ini->Write("Desktop", "ForeGround", std::to_string(settings.ForeGround));
    if (flags) {
        ini->Write("Desktop", "ElasticLinks", settings.ElasticLinks ? "YES" : "NO");
        ini->Write("Desktop", "ShowNames", settings.ShowNames ? "YES" : "NO");
    }
    if (ini->Text() == before)
        return {};
    // Refuse is passed for a settings file in the start folder, Follow for one elsewhere.
    const bool inStartFolder =
        std::filesystem::path(settings.SettingsFile).parent_path() == settings.StartDir;
    return WriteFileSafely(settings.SettingsFile, ini->Text(),
                           inStartFolder ? TLinks::Refuse : TLinks::Follow);
}

} // namespace

TSettings ReadSettings(const std::string& startDir, const std::vector<std::string>& dataDirs,
                       const std::string& configDir, std::vector<std::string>* problems) {
    std::vector<std::string> told;
    // Each name in the start folder for which NotARegularFile returns a message gets a note that
    // it is skipped. With no start folder, the bare name is checked.
    for (const char* name : {SettingsFileName, CatalogueFileName})
        if (const std::string passed =
                NotARegularFile(startDir.empty() ? name : startDir + "/" + name);
            !passed.empty())
            told.push_back(passed + Utf8ToCp1251("; он пропущен"));

    TSettings settings;
    settings.StartDir = startDir;
    settings.DataDirs = dataDirs;
    settings.ConfigDir = configDir;
    settings.SettingsFile = PrepareSettingsFile(startDir, dataDirs, configDir);
    std::string error;
    if (const auto ini = TIniFile::Load(settings.SettingsFile, error)) {
        ReadNumber(*ini, "Desktop", "BackGround", settings.BackGround);
        ReadNumber(*ini, "Desktop", "ForeGround", settings.ForeGround);
        // FontSize and StartNumber are read here, but WriteKeys never writes them back.
        ReadNumber(*ini, "Desktop", "FontSize", settings.FontSize);
        settings.ElasticLinks = ReadFlag(*ini, "ElasticLinks");
        settings.ShowNames = ReadFlag(*ini, "ShowNames");
        ReadNumber(*ini, "Model", "StartNumber", settings.StartNumber);
    } else {
        // Written back, it would lose whatever it holds that could not be read.
        told.push_back(error + Utf8ToCp1251("; настройки взяты по умолчанию и при выходе в "
                                            "этот файл не записываются"));
        settings.SettingsFile.clear();
    }
    // Without a catalogue anywhere nothing is read: the name in the start folder may be anything.
    if (const std::string catalogue = FindDataFile(startDir, dataDirs, CatalogueFileName);
        !catalogue.empty()) {
        settings.NodeTypes =
            LoadNodeTypes(std::filesystem::path(catalogue).parent_path().string(), error);
        if (!error.empty())
            told.push_back(error + Utf8ToCp1251("; типы узлов не прочитаны"));
    }
    // A null problems pointer discards the messages.
    if (problems)
        *problems = std::move(told);
    return settings;
}

std::string HelpFile(const TSettings& settings) {
    const std::string found = FindDataFile(settings.StartDir, settings.DataDirs, HelpFileName);
    // When no data place holds the help file, the path in the start folder is returned anyway.
    return found.empty() ? settings.StartDir + "/" + HelpFileName : found;
}

std::string WriteSettings(const TSettings& settings) {
    return WriteKeys(settings, true);
}

std::string WriteColours(const TSettings& settings) {
    return WriteKeys(settings, false);
}

} // namespace korvald
