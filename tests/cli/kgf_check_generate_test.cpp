/*
 * Tests the `generate` and `check` commands through the CLI. The tests compare generated programs
 * byte for byte with stored ones, and use one-node models to show that warnings block generation
 * unless `--force` is given. Errors block generation even with `--force`. Statuses seen here: 0
 * clean, 1 warnings, 2 errors, 64 usage, 65 damaged, 66 missing, 73 unwritable output.
 */
#include "cli/kgf_run.h"
#include "modelfile/kgf_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvald {
namespace {

using test::Kgf;
using TRun = test::TKgfRun;

const std::string WorkedModel = KORVALD_TEST_DATA "/generator/worked_example.kgf";
const std::string WorkedProgram = KORVALD_TEST_DATA "/generator/worked_example.CPP";

// A model file with one node of the given kind and nothing else.
std::string LoneNodeModel(const test::TTempDir& dir, ItemKind kind) {
    // Places a single node in an empty model and names the file after the kind's code, so
    // different kinds can share one temp dir.
    TModel store = NewModel(0);
    TNewNode node;
    node.Kind = kind;
    node.Name = "Lone";
    test::PlaceNode(store, node);
    const std::string path = dir.File(KindToCode(kind) + ".kgf");
    EXPECT_TRUE(SaveKGFFile(store, path));
    return path;
}

TEST(KgfGenerate, WorkedExampleFromItsModelFile) {
    test::TTempDir dir;
    const std::string out = dir.File("model.cpp");
    // The output path is an argument, and the command prints nothing to standard output on
    // success.
    const TRun run = Kgf({"generate", WorkedModel, out});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(test::ReadBytes(out), test::ReadBytes(WorkedProgram));

    // The worked example must also check clean, with status 0 and no report.
    const TRun check = Kgf({"check", WorkedModel});
    EXPECT_EQ(check.Status, 0);
    EXPECT_EQ(check.Out, "");
}

// The example that uses every node kind, every sublevel kind with its input and output marks,
// branches, variables and model texts; its program is kept beside it.
TEST(KgfGenerate, EveryKindExampleMatchesItsProgram) {
    test::TTempDir dir;
    const std::string model = KORVALD_SOURCE_DIR "/examples/warehouse.kgf";
    const std::string out = dir.File("warehouse.cpp");
    const TRun run = Kgf({"generate", model, out});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(test::ReadBytes(out), test::ReadBytes(KORVALD_SOURCE_DIR "/examples/warehouse.CPP"));
}

TEST(KgfGenerate, PossibleErrorsNeedForce) {
    test::TTempDir dir;
    // A lone terminator only lacks inputs, a warning, so `check` gives status 1 with the report
    // line led by "1: ".
    const std::string model = LoneNodeModel(dir, ItemKind::T);
    const std::string report = "1: Узел N1:Lone не имеет входов\n";
    const std::string out = dir.File("model.cpp");

    const TRun check = Kgf({"check", model});
    EXPECT_EQ(check.Status, 1);
    EXPECT_EQ(check.Out, report);

    // Standard output is for results: the report is a word to the user.
    const TRun refused = Kgf({"generate", model, out});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(refused.Out, "");
    EXPECT_EQ(refused.Err.rfind(report, 0), 0u) << refused.Err;
    EXPECT_NE(refused.Err.find("--force"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));

    // `--force` writes the program but still prints the report to standard error.
    const TRun forced = Kgf({"generate", "--force", model, out});
    EXPECT_EQ(forced.Status, 0) << forced.Err;
    EXPECT_EQ(forced.Out, "");
    EXPECT_EQ(forced.Err, report);
    EXPECT_NE(test::ReadBytes(out).find("term(\"Lone\");"), std::string::npos);
}

TEST(KgfGenerate, ErrorsRefuseEvenWithForce) {
    test::TTempDir dir;
    // A lone queue also lacks outputs, which is an error led by "2", so the status is 2.
    const std::string model = LoneNodeModel(dir, ItemKind::Q);
    const std::string out = dir.File("model.cpp");
    const TRun check = Kgf({"check", model});
    EXPECT_EQ(check.Status, 2);
    EXPECT_EQ(check.Out, "1: Узел N1:Lone не имеет входов\n"
                         "2Ошибка!   Узел N1:Lone не имеет выходов\n");

    // `--force` is accepted after the paths too; the error refusal appends a final message to the
    // report and writes no file.
    const TRun run = Kgf({"generate", model, out, "--force"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err,
              check.Out +
                  "Модель содержит ошибки, не позволяющие выполнить генерацию cpp-файла.\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(KgfGenerate, UsageDamageAndUnwritableOutput) {
    test::TTempDir dir;
    const std::string damaged = dir.File("damaged.kgf");
    test::WriteBytes(damaged, "not a model\r\n");
    // One path is too few and three are too many for `generate`; both give status 64, as does
    // `check` with no model.
    EXPECT_EQ(Kgf({"generate", WorkedModel}).Status, 64);
    EXPECT_EQ(Kgf({"generate", WorkedModel, "a.cpp", "b.cpp"}).Status, 64);
    EXPECT_EQ(Kgf({"check"}).Status, 64);
    EXPECT_EQ(Kgf({"check", damaged}).Status, 65);
    EXPECT_EQ(Kgf({"generate", damaged, dir.File("x.cpp")}).Status, 65);
    EXPECT_EQ(Kgf({"check", dir.File("missing.kgf")}).Status, 66);
    // A folder that does not exist makes the output unwritable, which gives status 73.
    EXPECT_EQ(Kgf({"generate", WorkedModel, dir.File("no/such/folder/x.cpp")}).Status, 73);
}

} // namespace
} // namespace korvald
