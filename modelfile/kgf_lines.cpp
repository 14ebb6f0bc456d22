#include "modelfile/kgf_lines.h"

#include "base/cp1251.h"

namespace korvald::kgf {
namespace {

// Enough of the offending line to recognise it, without control bytes that would garble a
// message box or a terminal.
std::string Shown(std::string_view line) {
    constexpr std::size_t MaxShown = 60;
    std::string shown(line.substr(0, MaxShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    if (line.size() > MaxShown)
        shown += "...";
    return shown;
}

} // namespace

std::string_view Piece(std::string_view line, std::size_t start, std::size_t width) {
    return start >= line.size() ? std::string_view() : line.substr(start, width);
}

std::optional<std::string_view> TLineReader::Next() {
    if (Rest.empty())
        return std::nullopt;
    const std::size_t lf = Rest.find('\n');
    std::string_view line = Rest.substr(0, lf);
    Rest.remove_prefix(lf == std::string_view::npos ? Rest.size() : lf + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++LineNo;
    return line;
}

std::optional<TLineReader::TBlock> TLineReader::BlockBefore(std::string_view marker) {
    const char* const begin = Rest.data();
    TBlock block;
    for (std::optional<std::string_view> line = Next(); line; line = Next()) {
        if (*line == marker) {
            block.Bytes = std::string_view(begin, static_cast<std::size_t>(line->data() - begin));
            return block;
        }
        ++block.Lines;
        block.LineBytes += line->size();
    }
    return std::nullopt;
}

void TLineReader::Fail(std::string_view expected, std::string_view line) const {
    throw TDamaged{Utf8ToCp1251("Строка " + std::to_string(LineNo) + ": " + std::string(expected) +
                                ", а прочитано «") +
                       Shown(line) + Utf8ToCp1251("»"),
                   LineNo};
}

void TLineReader::FailEnd(std::string_view expected) const {
    throw TDamaged{Utf8ToCp1251("Строка " + std::to_string(LineNo + 1) + ": файл обрывается, а " +
                                std::string(expected)),
                   LineNo + 1};
}

// What std::from_chars takes: an optional minus and decimal digits, nothing else, within the
// type's range. Read by hand: a model file holds a number for every coordinate of every link,
// and these are numbers of a few digits.
std::int32_t TLineReader::Number(std::string_view text, std::string_view line,
                                 std::string_view expected) const {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty())
        Fail(expected, line);
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            Fail(expected, line);
        value = value * 10 + (c - '0');
        if (value > limit)
            Fail(expected, line);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace korvald::kgf
