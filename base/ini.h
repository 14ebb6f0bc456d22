#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// A Windows-style settings file. Section and key names match without regard to letter case;
// values are text. Writing a key rewrites that one line and keeps every other line as it was.
class TIniFile {
public:
    // A missing or unreadable file gives an empty settings file.
    static TIniFile Load(const std::string& path);
    static TIniFile Parse(std::string_view text);

    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    // nullopt for a missing key and for text that is not a whole decimal integer.
    std::optional<int> ReadInt(std::string_view section, std::string_view key) const;

    void Write(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;
    // Empty on success, else the reason.
    std::string Save(const std::string& path) const;

private:
    std::vector<std::string> Lines;
    std::string LineEnd = "\r\n";

    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::size_t SectionEnd(std::size_t header) const;
};

} // namespace korvald
