/*
 * Works out where the program's files live from the current directory, the link /proc/self/exe and
 * the XDG and HOME variables. Data files are looked up in the start folder first, then in each
 * data folder in turn. The settings file stays in the start folder when one is there; otherwise it
 * goes in the configuration folder, where PrepareSettingsFile seeds it from a supplied copy on
 * first use.
 */
#include "base/places.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace korvald {
namespace {

namespace fs = std::filesystem;

std::string Join(const std::string& dir, const std::string& name) {
    // An empty folder leaves the bare name, which then resolves against the current directory.
    return dir.empty() ? name : dir + "/" + name;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    return fs::is_regular_file(path, error);
}

std::string FindIn(const std::vector<std::string>& dirs, const std::string& name) {
    for (const std::string& dir : dirs)
        if (const std::string path = Join(dir, name); IsFile(path))
            return path;
    return {};
}

} // namespace

std::string UserConfigDir(const char* xdgConfigHome, const char* home) {
    // A relative XDG value is ignored and HOME is used instead.
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return Join(xdgConfigHome, "korvald");
    if (home && home[0] != '\0')
        return Join(home, ".config/korvald");
    return {};
}

std::string UserStateDir(const char* xdgStateHome, const char* home) {
    if (xdgStateHome && xdgStateHome[0] == '/')
        return Join(xdgStateHome, "korvald-constructor");
    if (home && home[0] != '\0')
        return Join(home, ".local/state/korvald-constructor");
    return {};
}

std::string ProcessRecoveryDir() {
    const std::string state = UserStateDir(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    // The guard keeps a missing state folder empty rather than producing a bare relative
    // "recovery".
    return state.empty() ? state : Join(state, RecoveryFolderName);
}

std::vector<std::string> ProgramDataDirs(const std::string& exeDir,
                                         const std::string& shareFromExe) {
    if (exeDir.empty())
        return {};
    // Example: "/opt/k/bin" with "../share/korvald" becomes "/opt/k/share/korvald".
    return {exeDir, (fs::path(exeDir) / shareFromExe).lexically_normal().string()};
}

std::string FindDataFile(const std::string& startDir, const std::vector<std::string>& dataDirs,
                         const std::string& name) {
    if (const std::string beside = Join(startDir, name); IsFile(beside))
        return beside;
    return FindIn(dataDirs, name);
}

TPlaces ProcessPlaces(const std::string& shareFromExe) {
    std::error_code noStart;
    const fs::path startDir = fs::current_path(noStart);
    // Where the running program is, whatever name it was started by; Linux keeps it here.
    std::error_code noExe;
    // When the link cannot be read, exeDir is empty and the program has no data folders.
    const fs::path exe = fs::read_symlink("/proc/self/exe", noExe);
    return {startDir.string(),
            ProgramDataDirs(noExe ? std::string() : exe.parent_path().string(), shareFromExe),
            UserConfigDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))};
}

std::string SettingsFilePlace(const std::string& startDir, const std::string& configDir) {
    if (const std::string beside = Join(startDir, SettingsFileName); IsFile(beside))
        return beside;
    return configDir.empty() ? std::string() : Join(configDir, SettingsFileName);
}

std::string PrepareSettingsFile(const std::string& startDir,
                                const std::vector<std::string>& dataDirs,
                                const std::string& configDir) {
    const std::string place = SettingsFilePlace(startDir, configDir);
    std::error_code error;
    // An existing file, or one in the start folder, is returned untouched. Only a missing
    // configuration copy is made here.
    if (place.empty() || fs::exists(place, error))
        return place;
    // Whatever fails here shows later: the settings read as defaults, and writing them back at
    // exit reports why it cannot.
    fs::create_directories(configDir, error);
    if (const std::string supplied = FindIn(dataDirs, SettingsFileName);
        !supplied.empty() && fs::copy_file(supplied, place, error))
        fs::permissions(place, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, error);
    return place;
}

} // namespace korvald
