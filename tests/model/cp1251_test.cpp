/*
 * Checks the conversion between Windows-1251 bytes and UTF-8 both ways: every single byte survives
 * a round trip, chosen bytes map to known characters and back, and text with no Windows-1251 form
 * or with malformed UTF-8 becomes question marks.
 */
#include "model/cp1251.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

TEST(Cp1251, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << b;
    }
}

TEST(Cp1251, KnownCharacters) {
    struct {
        unsigned char Byte;
        const char* Utf8;
    } const cases[] = {
        {0x41, "A"}, {0xC0, "А"}, {0xFF, "я"},        {0xA8, "Ё"},        {0xB8, "ё"}, {0x88, "€"},
        {0xB9, "№"}, {0x96, "–"}, {0x98, "\xC2\x98"}, {0xA0, "\xC2\xA0"}, {0x80, "Ђ"}, {0xBF, "ї"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.Byte));
        EXPECT_EQ(Cp1251ToUtf8(byte), c.Utf8) << int(c.Byte);
        EXPECT_EQ(Utf8ToCp1251(c.Utf8), byte) << int(c.Byte);
    }
    // A whole word converts one character at a time, with the ASCII part kept as it is.
    EXPECT_EQ(Utf8ToCp1251("Плоскость 1"), "\xCF\xEB\xEE\xF1\xEA\xEE\xF1\xF2\xFC 1");
}

// Each byte of a malformed sequence becomes its own question mark, so an overlong pair gives two
// and an encoded surrogate three. A well-formed character with no Windows-1251 form gives just
// one, even when it takes four bytes.
TEST(Cp1251, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1251("a\u00E9b"), "a?b"); // é has no Windows-1251 form
    EXPECT_EQ(Utf8ToCp1251("\U0001F600"), "?"); // outside the basic plane
    EXPECT_EQ(Utf8ToCp1251("x\xD0"), "x?");     // cut sequence
    EXPECT_EQ(Utf8ToCp1251("\xC0\xAF"), "??");  // overlong form
    EXPECT_EQ(Utf8ToCp1251("\xFF"
                           "a"),
              "?a");
    EXPECT_EQ(Utf8ToCp1251("\xED\xA0\x80"), "???"); // surrogate
}

} // namespace
} // namespace korvald
