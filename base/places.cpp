#include "base/places.h"

#include <filesystem>
#include <system_error>

namespace korvald {
namespace {

namespace fs = std::filesystem;

std::string Join(const std::string& dir, const std::string& name) {
    return dir.empty() ? name : dir + "/" + name;
}

bool IsFile(const std::string& path) {
    std::error_code error;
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
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return Join(xdgConfigHome, "korvald");
    if (home && home[0] != '\0')
        return Join(home, ".config/korvald");
    return {};
}

std::vector<std::string> ProgramDataDirs(const std::string& exeDir,
                                         const std::string& shareFromExe) {
    if (exeDir.empty())
        return {};
    return {exeDir, (fs::path(exeDir) / shareFromExe).lexically_normal().string()};
}

std::string FindDataFile(const std::string& startDir, const std::vector<std::string>& dataDirs,
                         const std::string& name) {
    if (const std::string beside = Join(startDir, name); IsFile(beside))
        return beside;
    return FindIn(dataDirs, name);
}

std::string PrepareSettingsFile(const std::string& startDir,
                                const std::vector<std::string>& dataDirs,
                                const std::string& configDir) {
    if (const std::string beside = Join(startDir, SettingsFileName); IsFile(beside))
        return beside;
    if (configDir.empty())
        return {};
    const std::string own = Join(configDir, SettingsFileName);
    std::error_code error;
    if (fs::exists(own, error))
        return own;
    // Whatever fails here shows later: the settings read as defaults, and writing them back at
    // exit reports why it cannot.
    fs::create_directories(configDir, error);
    if (const std::string supplied = FindIn(dataDirs, SettingsFileName);
        !supplied.empty() && fs::copy_file(supplied, own, error))
        fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                        error);
    return own;
}

} // namespace korvald
