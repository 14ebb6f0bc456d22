#include "base/typed_texts.h"

#include "base/cp1251.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

// The note of what was typed follows the field it was typed into, and only while the field
// still holds that typing.
TEST(TypedTexts, ProblemFollowsTheFieldWhileItHoldsTheTyping) {
    TTypedTexts typed;
    std::string name;
    std::string other;
    typed.Take(name, "Узел ✓");
    typed.Take(other, "ok");
    EXPECT_EQ(name, Utf8ToCp1251("Узел ?"));
    EXPECT_EQ(Cp1251ToUtf8(typed.Problem(name, "Имя")),
              "Имя: символа U+2713 (знак 6) нет в кодировке Windows-1251; файл модели не может "
              "хранить такой текст");
    EXPECT_EQ(typed.Problem(other, "Другое"), "");
    std::string same = name; // the same bytes in a field nothing was typed into
    EXPECT_EQ(typed.Problem(same, "Имя"), "");

    TTypedTexts copy = typed; // a copy belongs to other fields
    EXPECT_EQ(copy.Problem(name, "Имя"), "");

    name = Utf8ToCp1251("Узел");
    EXPECT_EQ(typed.Problem(name, "Имя"), "") << "the dialog put a text of its own there";
    typed.Take(name, "Узел ✓");
    typed.Take(name, "Узел ?");
    EXPECT_EQ(typed.Problem(name, "Имя"), "") << "the user mended the typing";
}

} // namespace
} // namespace korvald
