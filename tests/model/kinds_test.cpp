/*
 * Checks the node kinds: their text codes, their places among the palette's groups and variants,
 * and reading the node type catalogue from NODES.INI.
 */
#include "model/kinds.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

TEST(Kinds, CodesGroupsAndVariantsRoundTrip) {
    // The codes are listed in the order of the ItemKind values, so codes[k] is the code of kind k.
    const char* codes[] = {"AG", "T",  "DEL", "CR", "Q",   "S",   "K",  "M",
                           "D",  "AT", "SND", "P",  "PAY", "RNT", "DWN"};
    for (int k = 0; k < KindCount; ++k) {
        const auto kind = static_cast<ItemKind>(k);
        EXPECT_EQ(KindToCode(kind), codes[k]);
        EXPECT_EQ(CodeToKind(codes[k]), kind);
        EXPECT_EQ(PaletteKind(KindGroup(kind), KindVariant(kind)), kind);
    }
    EXPECT_EQ(KindToCode(ItemKind::SND), "SND");
    EXPECT_EQ(CodeToKind("SND"), ItemKind::SND);
}

TEST(Kinds, NoCodeIsNoKind) {
    // A code matches only exactly: no other letter case and no surrounding spaces.
    for (const char* text : {"snd", "", "X", "SNDX", " Q", "Q "})
        EXPECT_EQ(CodeToKind(text), std::nullopt) << '"' << text << '"';
}

TEST(Kinds, PaletteGroups) {
    // Group 1 holds Q, SND and AT as variants 0, 1 and 2. Groups differ in how many variants they
    // have, and group 7 has none. A group and variant pair with no kind gives no value.
    EXPECT_EQ(KindGroup(ItemKind::Q), 1);
    EXPECT_EQ(KindGroup(ItemKind::SND), 1);
    EXPECT_EQ(KindGroup(ItemKind::AT), 1);
    EXPECT_EQ(KindVariant(ItemKind::Q), 0);
    EXPECT_EQ(KindVariant(ItemKind::SND), 1);
    EXPECT_EQ(KindVariant(ItemKind::AT), 2);
    EXPECT_EQ(PaletteKind(1, 2), ItemKind::AT);
    EXPECT_EQ(PaletteKind(5, 0), ItemKind::S);
    EXPECT_EQ(PaletteKind(10, 0), ItemKind::P);
    EXPECT_EQ(PaletteKind(0, 0), std::nullopt);
    EXPECT_EQ(PaletteKind(5, 1), std::nullopt);
    EXPECT_EQ(GroupVariantCount(1), 3);
    EXPECT_EQ(GroupVariantCount(6), 3);
    EXPECT_EQ(GroupVariantCount(10), 1);
    EXPECT_EQ(GroupVariantCount(7), 0);
    EXPECT_TRUE(OpensSublevel(ItemKind::DWN));
    EXPECT_FALSE(OpensSublevel(ItemKind::Q));
}

TEST(Catalogue, SuppliedFileListsTheKindsInOrder) {
    std::string error;
    // Reads the catalogue kept in the source tree's data directory.
    const TNodeTypes types = LoadNodeTypes(KORVALD_SOURCE_DIR "/data", error);
    EXPECT_EQ(error, "");
    // Entries are numbered from 1, and entry i is the kind whose value is i - 1.
    for (int i = 1; i <= KindCount; ++i)
        EXPECT_EQ(types[i].Kind, static_cast<ItemKind>(i - 1));
    EXPECT_FALSE(types[1].TypeName.empty());
    EXPECT_LE(types[1].TypeName.size(), 10u);
}

TEST(Catalogue, CutsCodesAndIgnoresCase) {
    test::TTempDir dir;
    test::WriteBytes(dir.File("NODES.INI"), "[NODE_TYPES]\r\nTYPE1=PAYMENT\r\ntype2=snd\r\n"
                                            "[pay]\r\nTypeName=Payment node\r\n"
                                            "PROP2_NAME=" +
                                                std::string(25, 'x') + "\r\n");
    std::string error;
    const TNodeTypes types = LoadNodeTypes(dir.Path().string(), error);
    // A longer value such as PAYMENT still yields its kind, and a lowercase section name still
    // supplies its names, while the lowercase value snd yields no kind. The type name is cut to 10
    // characters and property names to 20.
    EXPECT_EQ(types[1].Kind, ItemKind::PAY);
    EXPECT_EQ(types[1].TypeName, "Payment no");
    EXPECT_EQ(types[1].PropNames[2], std::string(20, 'x'));
    EXPECT_EQ(types[1].PropNames[1], "");
    EXPECT_EQ(types[2].Kind, std::nullopt);
    // An entry the file does not list has no kind.
    EXPECT_EQ(types[15].Kind, std::nullopt);
}

TEST(Catalogue, MissingFileReadsEmpty) {
    test::TTempDir dir;
    std::string error;
    const TNodeTypes types = LoadNodeTypes(dir.Path().string(), error);
    // A catalogue file that is absent is not an error; its entries are simply empty.
    EXPECT_EQ(error, "");
    EXPECT_EQ(types[1].TypeName, "");
    EXPECT_EQ(types[1].Kind, std::nullopt);
}

} // namespace
} // namespace korvald
