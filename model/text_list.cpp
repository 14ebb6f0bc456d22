/*
 * Stores the lines of a text in one string in which every line is followed by an LF, with a
 * separate line count. The iterator finds each line's end with memchr, and Joined and back view
 * the block without its final LF. push_back counts any LF inside a line, so the count always
 * matches the LFs in the block.
 */
#include "model/text_list.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace korvald {

std::size_t TTextList::const_iterator::LineAt(const char* begin, const char* end) {
    if (begin == end)
        return 0;
    // The search always finds an LF before end, because every line in the block ends with one.
    const void* lf = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin));
    return static_cast<const char*>(lf) - begin;
}

TTextList::TTextList(std::initializer_list<std::string_view> lines) {
    std::size_t bytes = 0;
    for (std::string_view line : lines)
        bytes += line.size();
    // The exact size is reserved once: the bytes of the lines plus one LF each.
    reserve(lines.size(), bytes);
    for (std::string_view line : lines)
        push_back(line);
}

TTextList TTextList::FromJoined(std::string_view text) {
    TTextList lines;
    if (!text.empty()) {
        // A text of "a\nb" is one push_back but becomes two lines.
        lines.reserve(1, text.size());
        lines.push_back(text);
    }
    return lines;
}

TTextList TTextList::FromEndedLines(std::string bytes, std::size_t count) {
    // These checks of the block invariant run only when assertions are enabled.
    assert(bytes.empty() || bytes.back() == '\n');
    assert(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) == count);
    TTextList lines;
    lines.Block = std::move(bytes);
    lines.Count = count;
    return lines;
}

std::string_view TTextList::back() const {
    const std::string_view joined = Joined();
    const std::size_t lf = joined.rfind('\n');
    // The final LF has been removed, so the last line is whatever follows the last remaining LF.
    return lf == std::string_view::npos ? joined : joined.substr(lf + 1);
}

void TTextList::push_back(std::string_view line) {
    Block += line;
    Block += '\n';
    // A line of "a\nb" adds 2 to the count.
    Count += 1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), '\n'));
}

bool TTextList::HasLine(std::string_view line) const {
    const std::string_view block(Block);
    // A match counts only if it starts a line and is followed by an LF. "ab" in "xab\nab\n" is
    // first found at 1, after 'x', and is rejected; at 4 it is accepted.
    for (std::size_t at = block.find(line); at != std::string_view::npos;
         at = block.find(line, at + 1))
        if ((at == 0 || block[at - 1] == '\n') && at + line.size() < block.size() &&
            block[at + line.size()] == '\n')
            return true;
    return false;
}

std::string_view TTextList::Joined() const {
    // With no lines the view is empty, so the size - 1 is never taken.
    return Count == 0 ? std::string_view() : std::string_view(Block).substr(0, Block.size() - 1);
}

} // namespace korvald
