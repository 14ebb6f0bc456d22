/*
 * Keeps a settings file as its list of lines, so Write edits or inserts a single line and Text
 * rebuilds the rest byte for byte, apart from line endings. Every lookup first finds the first
 * header whose name matches through SameName, then scans the lines up to the next header. A
 * missing file loads as an empty TIniFile, and Parse records whether the file used "\n" alone so
 * that Text writes the same ending back.
 */
#include "base/ini.h"

#include "base/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <sys/stat.h>

namespace korvald {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    // Folds only ASCII A-Z ('A' + 32 is 'a'). Windows-1251 letters must match byte for byte.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    // A lone "[" is too short to count, and a line without ']' is not a header either.
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // For "[Main] x", close is 5 and the name is substr(1, 4) = "Main". Text after ']' is ignored.
    return Trim(line.substr(1, close - 1));
}

// The key of a "key=value" line, or nullopt for a comment or a line without "=".
std::optional<std::string_view> KeyName(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    // A line starting with ';' after blanks is a comment, even when it holds '='.
    if (trimmed.empty() || trimmed.front() == ';')
        return std::nullopt;
    // The first '=' splits the line, so "a=b=c" has the key "a" and the value "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(0, eq));
}

} // namespace

std::optional<TIniFile> TIniFile::Load(const std::string& path, std::string& error) {
    struct stat info;
    // Only a name that does not exist reads as empty settings. Any other stat failure goes on to
    // ReadWholeFile, whose error then fills `error`.
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT)
        return TIniFile{};
    std::string text;
    if (!ReadWholeFile(path, text, error, {MaxSettingsFileSize, "файла настроек", true}))
        return std::nullopt;
    return Parse(text);
}

TIniFile TIniFile::Parse(std::string_view text) {
    TIniFile ini;
    // A file that mixes endings, or has no newline at all, keeps the CRLF default.
    if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos)
        ini.LineEnd = "\n";
    std::size_t start = 0;
    // A final "\n" adds no empty last line, and Text writes an ending after every line, so
    // "a\nb\n" comes back unchanged. Empty text gives no lines.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ini.Lines.emplace_back(line);
        start = end + 1;
    }
    return ini;
}

// Only the first header of a repeated section is found, so Read and Write never reach a later
// copy.
std::optional<std::size_t> TIniFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const auto name = SectionName(Lines[i]);
        if (name && SameName(*name, section))
            return i;
    }
    return std::nullopt;
}

std::size_t TIniFile::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    // Returns the index of the next header, or Lines.size() for the last section.
    while (i < Lines.size() && !SectionName(Lines[i]))
        ++i;
    return i;
}

std::optional<std::string> TIniFile::Read(std::string_view section, std::string_view key) const {
    const auto header = FindSection(section);
    if (!header)
        return std::nullopt;
    const std::size_t end = SectionEnd(*header);
    for (std::size_t i = *header + 1; i < end; ++i) {
        const auto name = KeyName(Lines[i]);
        // The first matching key wins. Its value is everything after the first '=', trimmed.
        if (name && SameName(*name, key))
            return std::string(Trim(std::string_view(Lines[i]).substr(Lines[i].find('=') + 1)));
    }
    return std::nullopt;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    auto value = Read(section, key);
    return value ? *value : std::string(fallback);
}

std::optional<int> TIniFile::ReadInt(std::string_view section, std::string_view key) const {
    const auto value = Read(section, key);
    if (!value || value->empty())
        return std::nullopt;
    int number = 0;
    const char* first = value->data();
    const char* last = first + value->size();
    // from_chars rejects a leading '+', so it is skipped here. "12x" leaves ptr short of last, and
    // a value out of range sets ec; both give nullopt.
    if (*first == '+')
        ++first;
    const auto [ptr, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return number;
}

void TIniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const std::string line = std::string(key) + "=" + std::string(value);
    auto header = FindSection(section);
    if (!header) {
        // A new section is separated from the previous text by one blank line, unless the text
        // already ends with one.
        if (!Lines.empty() && !Lines.back().empty())
            Lines.emplace_back();
        Lines.push_back("[" + std::string(section) + "]");
        Lines.push_back(line);
        return;
    }
    const std::size_t end = SectionEnd(*header);
    std::size_t insertAt = *header + 1;
    for (std::size_t i = *header + 1; i < end; ++i) {
        const auto name = KeyName(Lines[i]);
        if (name && SameName(*name, key)) {
            // The blanks after '=' are kept, so "Key = old" becomes "Key = new".
            std::size_t keep = Lines[i].find('=') + 1;
            while (keep < Lines[i].size() && (Lines[i][keep] == ' ' || Lines[i][keep] == '\t'))
                ++keep;
            Lines[i] = Lines[i].substr(0, keep) + std::string(value);
            return;
        }
        // Comments count as content. A new key goes after the section's last non-blank line, ahead
        // of the blank lines that separate it from the next header.
        if (!Trim(Lines[i]).empty())
            insertAt = i + 1;
    }
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
}

std::string TIniFile::Text() const {
    std::string text;
    for (const std::string& line : Lines)
        text += line + LineEnd;
    return text;
}

} // namespace korvald
