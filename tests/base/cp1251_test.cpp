#include "base/cp1251.h"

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
    EXPECT_EQ(Utf8ToCp1251("Плоскость 1"), "\xCF\xEB\xEE\xF1\xEA\xEE\xF1\xF2\xFC 1");
}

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

// A text typed into a field is refused for its first character without a Windows-1251 form,
// shown by its code point: the message itself is Windows-1251.
TEST(Cp1251, ProblemNamesTheFirstCharacterWithoutAFormAndItsPlace) {
    const std::string tail = " нет в кодировке Windows-1251; файл модели не может хранить такой "
                             "текст";
    struct {
        const char* Typed;
        const char* Problem; // after "Поле: символа "
    } const cases[] = {
        {"", nullptr},
        {"Плоскость № 1 – ёЁ €?", nullptr},
        {"\xC2\x98\xC2\xA0", nullptr}, // a control and the no-break space, both with bytes
        {"a✓", "U+2713 (знак 2)"},
        {"café", "U+00E9 (знак 4)"},
        {"中文", "U+4E2D (знак 1)"},
        {"e\u0301", "U+0301 (знак 2)"}, // a combining accent after its letter
        {"ok 😀", "U+1F600 (знак 4)"},
        {"first\nsecond\nthi✓rd", "U+2713 (строка 3, знак 4)"},
        {"✓\n", "U+2713 (строка 1, знак 1)"},
        {"x\xD0", "U+FFFD (знак 2)"}, // a cut sequence
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        EXPECT_EQ(Cp1251Holds(c.Typed), c.Problem == nullptr);
        const std::string problem = Cp1251Problem(c.Typed, "Поле");
        EXPECT_EQ(Cp1251ToUtf8(problem),
                  c.Problem ? std::string("Поле: символа ") + c.Problem + tail : std::string());
    }
}

} // namespace
} // namespace korvald
