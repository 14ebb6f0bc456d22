#include "cli/kgf_run.h"
#include "modelfile/fragment.h"
#include "modelfile/kgf_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::Kgf;
using TRun = test::TKgfRun;

// The trailing slash lets a bare name plus ".kgf" form the path.
const std::string Examples = KORVALD_SOURCE_DIR "/examples/";

// A level of each example cut out and pasted into an empty model: the copy holds the level's
// nodes and its P nodes' levels, and the check and the generator take the model it makes.
TEST(KgfFragment, ExtractAndInsertBuildAModelThatChecksAndGenerates) {
    for (const std::string example : {"bank", "warehouse"}) {
        test::TTempDir dir;
        const std::string model = Examples + example + ".kgf";
        const std::string piece = dir.File("level1.kgff");
        const TRun extract = Kgf({"extract", model, "--level", "1", piece});
        ASSERT_EQ(extract.Status, 0) << extract.Err;
        const TLoadedModel source = LoadKGFModel(model);
        TModel fragment;
        // Parsed only so that its item count can be compared with the built model's.
        ASSERT_TRUE(ParseKGFFragment(test::ReadBytes(piece), fragment));
        EXPECT_EQ(test::ReadBytes(piece),
                  KGFFragmentText(CutFragment(source.Model, LevelNodes(source.Model, 1))));

        const std::string empty = dir.File("empty.kgf");
        ASSERT_TRUE(SaveKGFFile(NewModel(0), empty));
        const std::string built = dir.File("built.kgf");
        const TRun insert = Kgf({"insert", empty, piece, "--level", "2", built});
        ASSERT_EQ(insert.Status, 0) << insert.Err;
        const TLoadedModel made = LoadKGFModel(built);
        ASSERT_TRUE(made.Result);
        EXPECT_EQ(CountItems(made.Model), CountItems(fragment)) << example;
        const std::vector<int> top = LevelNodes(made.Model, 2);
        // The level-2 node count of the new model must equal the level-1 count of the source.
        EXPECT_EQ(top.size(), LevelNodes(source.Model, 1).size());
        // The first inserted top-level node's name starts with the six-character "(Copy)" prefix.
        EXPECT_EQ(made.Model[top.front()].Name.substr(0, 6), "(Copy)");
        EXPECT_EQ(Kgf({"check", built}).Status, 0) << Kgf({"check", built}).Out;
        EXPECT_EQ(Kgf({"generate", built, dir.File("built.cpp")}).Status, 0);
    }
}

TEST(KgfFragment, RefusesAMissingLevelAndADamagedFragment) {
    test::TTempDir dir;
    const std::string model = Examples + "bank.kgf";
    EXPECT_EQ(Kgf({"extract", model, "--level", "x", dir.File("a.kgff")}).Status, 64);
    EXPECT_EQ(Kgf({"extract", model, dir.File("a.kgff"), "b"}).Status, 64);
    const std::string bad = dir.File("bad.kgff");
    test::WriteBytes(bad, "Korvald Graph-Fragment. Version 1.200\r\nItem Number:x\r\n");
    const TRun run = Kgf({"insert", model, bad, "--level", "1", dir.File("out.kgf")});
    EXPECT_EQ(run.Status, 65);
    EXPECT_NE(run.Err.find("Строка 2"), std::string::npos) << run.Err;
}

} // namespace
} // namespace korvald
