/*
 * Tests TTextList, a list of text lines. A string holding '\n' becomes separate lines, and Joined
 * puts '\n' only between lines. LineBytes sums the line lengths without separators. Two lists are
 * equal only when their lines are, and HasLine matches whole lines. Reserving room for many lines
 * keeps them in one block.
 */
#include "model/edit.h"
#include "model/text_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvald {
namespace {

// Copies the lines through the list's iterators so they compare against a vector.
std::vector<std::string> Lines(const TTextList& text) {
    return {text.begin(), text.end()};
}

TEST(TextList, HoldsLinesAsGiven) {
    struct TCase {
        TTextList Text;
        std::vector<std::string> Lines;
        std::string Joined;
    };
    // An empty list and a list of one empty line both join to "" but differ in size. "a\nb" splits
    // into two lines. For the code case LineBytes is 6 + 0 + 8 = 14.
    const TCase cases[] = {
        {{}, {}, ""},
        {{""}, {""}, ""},
        {{"", ""}, {"", ""}, "\n"},
        {{"int a;", "", "  a = 1;"}, {"int a;", "", "  a = 1;"}, "int a;\n\n  a = 1;"},
        {{"a\nb", "c"}, {"a", "b", "c"}, "a\nb\nc"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Joined);
        EXPECT_EQ(Lines(c.Text), c.Lines);
        EXPECT_EQ(c.Text.size(), c.Lines.size());
        EXPECT_EQ(c.Text.empty(), c.Lines.empty());
        EXPECT_EQ(c.Text.Joined(), c.Joined);
        std::size_t bytes = 0;
        for (const std::string& line : c.Lines)
            bytes += line.size();
        EXPECT_EQ(c.Text.LineBytes(), bytes);
        if (!c.Lines.empty()) {
            EXPECT_EQ(c.Text.front(), c.Lines.front());
            EXPECT_EQ(c.Text.back(), c.Lines.back());
        }
    }
}

// One line "ab" differs from the lines "a" and "b", and an empty list differs from one empty line,
// even though neither pair is told apart by content alone.
TEST(TextList, EqualWhenItsLinesAre) {
    EXPECT_EQ((TTextList{"a", "b"}), (TTextList{"a", "b"}));
    EXPECT_NE((TTextList{"ab"}), (TTextList{"a", "b"}));
    EXPECT_NE(TTextList{}, TTextList{""});
    TTextList grown;
    grown.push_back("a");
    grown.push_back("b");
    EXPECT_EQ(grown, (TTextList{"a", "b"}));
}

TEST(TextList, FindsAWholeLine) {
    struct TCase {
        TTextList Text;
        std::string Line;
        bool Found;
    };
    // A match must be a whole line: "END END" and parts like "xEND" do not count. An empty line is
    // found only if the list holds one, and an empty list finds nothing.
    const TCase cases[] = {
        {{}, "END", false},
        {{}, "", false},
        {{"END"}, "END", true},
        {{"a", "END", "b"}, "END", true},
        {{"a", "b", "END"}, "END", true},
        {{"xEND", "ENDx", "EN", "ND"}, "END", false},
        {{"END END"}, "END", false},
        {{"a", ""}, "", true},
        {{"a", "b"}, "", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text.Joined()) + " / " + c.Line);
        EXPECT_EQ(c.Text.HasLine(c.Line), c.Found);
    }
}

// Capacity is unchanged after ten thousand pushes, and the heap-use bound shows the lines sharing
// one block rather than taking an allocation each.
TEST(TextList, ManyLinesTakeOneBlock) {
    TTextList text;
    text.reserve(10000, 0);
    const std::size_t reserved = text.Capacity();
    for (int i = 0; i < 10000; ++i)
        text.push_back("");
    EXPECT_EQ(text.size(), 10000u);
    EXPECT_EQ(text.Capacity(), reserved);
    EXPECT_LE(HeapBytes(text), 10001u + 15);
}

} // namespace
} // namespace korvald
