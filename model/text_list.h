#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

namespace korvald {

// The lines of a program text, held in one block, each line followed by LF, so that a text of
// any number of lines costs one allocation and a model of many texts loads, copies and frees in
// a time that does not grow with its lines. A line never holds an LF: one given with an LF
// inside is two lines, as the model file would read it back.
class TTextList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const { return {Begin, LineSize}; }
        const_iterator& operator++() {
            Begin += LineSize + 1;
            LineSize = LineAt(Begin, End);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return Begin == other.Begin; }

    private:
        friend class TTextList;
        const_iterator(const char* begin, const char* end)
            : Begin(begin), End(end), LineSize(LineAt(begin, end)) {}
        static std::size_t LineAt(const char* begin, const char* end);

        const char* Begin = nullptr;
        const char* End = nullptr;
        std::size_t LineSize = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    TTextList() = default;
    TTextList(std::initializer_list<std::string_view> lines);
    // The lines of a text whose lines are joined by LF, as a text box holds them; an empty text
    // has no line.
    static TTextList FromJoined(std::string_view text);
    // `count` lines, each followed by an LF, as a file holds them: kept as they are.
    static TTextList FromEndedLines(std::string bytes, std::size_t count);

    std::size_t size() const { return Count; }
    bool empty() const { return Count == 0; }
    const_iterator begin() const { return {Block.data(), Block.data() + Block.size()}; }
    const_iterator end() const {
        return {Block.data() + Block.size(), Block.data() + Block.size()};
    }
    std::string_view front() const { return *begin(); }
    std::string_view back() const;

    void push_back(std::string_view line);
    // Room for `bytes` bytes of lines, their line ends not counted, in `lines` lines.
    void reserve(std::size_t lines, std::size_t bytes) { Block.reserve(bytes + lines); }
    void clear() {
        Block.clear();
        Count = 0;
    }

    // The lines joined by LF, without a final one: what a text box shows.
    std::string_view Joined() const;
    // The bytes of all the lines, their ends not counted.
    std::size_t LineBytes() const { return Block.size() - Count; }
    // Whether one of the lines is `line`: one search through the block, not a walk line by
    // line.
    bool HasLine(std::string_view line) const;
    std::size_t Capacity() const { return Block.capacity(); }

    bool operator==(const TTextList& other) const = default;

private:
    std::string Block;
    std::size_t Count = 0;
};

} // namespace korvald
