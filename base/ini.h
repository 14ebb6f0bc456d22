#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// The largest settings file read. MB.INI and NODES.INI hold a few hundred bytes; a file far
// larger is not one of them, and is not read into memory.
inline constexpr std::size_t MaxSettingsFileSize = std::size_t{1} << 20;

// A Windows-style settings file. Section and key names match without regard to letter case;
// values are text. Writing a key rewrites that one line and keeps every other line as it was.
class TIniFile {
public:
    // A missing file reads as an empty settings file. One that cannot be read, is not a regular
    // file (a folder, a pipe, a device) or is larger than MaxSettingsFileSize gives nullopt and
    // the message (Windows-1251) in `error`.
    static std::optional<TIniFile> Load(const std::string& path, std::string& error);
    static TIniFile Parse(std::string_view text);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    // nullopt for a missing key and for text that is not a whole decimal integer.
    std::optional<int> ReadInt(std::string_view section, std::string_view key) const;

    void Write(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    std::vector<std::string> Lines;
    std::string LineEnd = "\r\n";

    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
};

} // namespace korvald
