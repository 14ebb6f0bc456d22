#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvald::kgf {

// Raised inside the reader only; ParseKGF turns it into its result, so nothing leaves the core.
struct TDamaged {
    std::string Message; // Windows-1251
    int Line = 0;        // the line it names
};

// The at most `width` characters of `line` from the 0-based `start` on (empty past its end).
std::string_view Piece(std::string_view line, std::size_t start,
                       std::size_t width = std::string_view::npos);

// The lines of a model file, counted from 1. A line ends at LF, and a CR just before the LF
// belongs to the line end; the last line may lack the LF or the whole line end.
class TLineReader {
public:
    explicit TLineReader(std::string_view bytes) : Rest(bytes) {}

    // nullopt once the file has ended.
    std::optional<std::string_view> Next();
    struct TBlock {
        std::string_view Bytes; // every line with its end as the file has it
        std::size_t Lines = 0;
        std::size_t LineBytes = 0; // the lines without their ends

        // Every line ends with LF alone: the bytes are the lines as a text keeps them.
        bool EndsWithLf() const { return Bytes.size() == LineBytes + Lines; }
    };
    // Reads the lines before the next line that equals `marker`, and that line; nullopt, with
    // the rest of the file read, when no line does. The lines stay where they are in the file,
    // so that a text block can be taken in one copy.
    std::optional<TBlock> BlockBefore(std::string_view marker);

    // The phrases are UTF-8 and say what the reader expected ("ожидалась строка «END_GRAPH»").
    // "Строка N: <expected>, а прочитано «<line>»" for the line just read.
    [[noreturn]] void Fail(std::string_view expected, std::string_view line) const;
    // "Строка N: файл обрывается, а <expected>" for the missing line after the last one.
    [[noreturn]] void FailEnd(std::string_view expected) const;

    // The line read last, counted from 1.
    int Line() const { return LineNo; }

    // The decimal integer that is the whole of `text` (a piece of `line`), or a failure.
    std::int32_t Number(std::string_view text, std::string_view line,
                        std::string_view expected) const;

private:
    std::string_view Rest;
    int LineNo = 0;
};

} // namespace korvald::kgf
