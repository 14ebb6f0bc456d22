#pragma once

#include <string>
#include <vector>

namespace korvald {

// Where the program finds its files. A program run from its own folder keeps everything in the
// start folder; an installed one finds NODES.INI, the supplied MB.INI and HELP/ in its data
// folders and keeps the user's settings in the user's configuration folder.

inline constexpr const char* SettingsFileName = "MB.INI";
inline constexpr const char* CatalogueFileName = "NODES.INI";
inline constexpr const char* HelpFileName = "HELP/MBH.HLP";
// What the program keeps of its own in the configuration folder (recent models, window place).
inline constexpr const char* UserConfigFileName = "constructor.conf";
// The folder of the recovery copies of unsaved models, inside the user's state folder.
inline constexpr const char* RecoveryFolderName = "recovery";

// The three places a start-up looks in.
struct TPlaces {
    std::string StartDir;
    std::vector<std::string> DataDirs;
    std::string ConfigDir;
};

// This process's places: the current directory, the data folders of the running program (its
// own folder and shareFromExe relative to it) and the configuration folder its environment
// names.
TPlaces ProcessPlaces(const std::string& shareFromExe);

// $XDG_CONFIG_HOME/korvald, or ~/.config/korvald when that is unset, empty or not absolute
// (as the XDG base directory rules say); empty when neither gives a folder. Either argument
// may be null.
std::string UserConfigDir(const char* xdgConfigHome, const char* home);

// $XDG_STATE_HOME/korvald-constructor, or ~/.local/state/korvald-constructor under the same
// rules as UserConfigDir: what the program keeps of a session, never of the user's own files.
std::string UserStateDir(const char* xdgStateHome, const char* home);
// The recovery folder in the state folder this process's environment names; empty when none.
std::string ProcessRecoveryDir();

// The data folders of a program in exeDir: its own folder, where a build puts the supplied
// files, then its share folder, shareFromExe relative to exeDir.
std::vector<std::string> ProgramDataDirs(const std::string& exeDir,
                                         const std::string& shareFromExe);

// The file of that name (a relative path) in the start folder or, failing that, in the first
// data folder that holds it; empty when none does.
std::string FindDataFile(const std::string& startDir, const std::vector<std::string>& dataDirs,
                         const std::string& name);

// The settings file to read and write back: MB.INI of the start folder when it has one,
// otherwise MB.INI of the configuration folder, whether it exists yet or not. Empty when the
// start folder has none and there is no configuration folder: the settings are then not kept.
std::string SettingsFilePlace(const std::string& startDir, const std::string& configDir);

// SettingsFilePlace, with the one of the configuration folder made on first use as a copy of the
// MB.INI the data folders supply (when they supply none, the program's exit writes it).
std::string PrepareSettingsFile(const std::string& startDir,
                                const std::vector<std::string>& dataDirs,
                                const std::string& configDir);

} // namespace korvald
