#include "cli/kgf_run.h"
#include "generator/model_builder.h"
#include "modelfile/kgf_file.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::Kgf;

// A lone queue on plane 1, and on the level 12 of a department a terminator with an output.
std::string FaultyModel(const test::TTempDir& dir) {
    test::TModelBuilder m;
    m.Node(1, ItemKind::Q, "Lone");
    m.Node(2, ItemKind::P, "Sklad");
    m.Node(3, ItemKind::T, "Конец \"1\"", 12);
    m.Node(4, ItemKind::Q, "Out", 12);
    m.Opens(2, 12, 3, 4);
    m.Link(3, 4);
    const std::string path = dir.File("faulty.kgf");
    EXPECT_TRUE(SaveKGFFile(m.Model, path));
    return path;
}

TEST(KgfCheckFormat, GccLinesNameTheNodeAndTheSeverity) {
    test::TTempDir dir;
    const std::string model = FaultyModel(dir);
    const test::TKgfRun run = Kgf({"check", "--format=gcc", model});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, model + ":1: warning: Узел N1:Lone не имеет входов\n" + model +
                           ":1: error: Ошибка!   Узел N1:Lone не имеет выходов\n" + model +
                           ":3: warning: Безусловный терминатор N3:Конец \"1\" не может иметь "
                           "выходов\n");
    EXPECT_EQ(run.Err, "");
}

TEST(KgfCheckFormat, JsonObjectsInCheckOrder) {
    test::TTempDir dir;
    const test::TKgfRun run = Kgf({"check", FaultyModel(dir), "--format=json"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "[\n"
                       "  {\"severity\": \"warning\", \"node\": 1, \"kind\": \"Q\", \"level\": 1, "
                       "\"text\": \"Узел N1:Lone не имеет входов\"},\n"
                       "  {\"severity\": \"error\", \"node\": 1, \"kind\": \"Q\", \"level\": 1, "
                       "\"text\": \"Ошибка!   Узел N1:Lone не имеет выходов\"},\n"
                       "  {\"severity\": \"warning\", \"node\": 3, \"kind\": \"T\", \"level\": 12, "
                       "\"text\": \"Безусловный терминатор N3:Конец \\\"1\\\" не может иметь "
                       "выходов\"}\n"
                       "]\n");
}

// The examples are sound: nothing to list, and the statuses and default report stay as they were.
TEST(KgfCheckFormat, SoundModelsAndUsage) {
    for (const char* example : {"/examples/bank.kgf", "/examples/warehouse.kgf"}) {
        const std::string model = std::string(KORVALD_SOURCE_DIR) + example;
        SCOPED_TRACE(model);
        const test::TKgfRun report = Kgf({"check", model});
        const test::TKgfRun gcc = Kgf({"check", model, "--format=gcc"});
        const test::TKgfRun json = Kgf({"check", model, "--format=json"});
        EXPECT_EQ(gcc.Status, report.Status);
        EXPECT_EQ(json.Status, report.Status);
        EXPECT_EQ(gcc.Out, report.Out);
        EXPECT_EQ(json.Out, "[]\n");
    }
    const std::string bank = KORVALD_SOURCE_DIR "/examples/bank.kgf";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", bank, "--format=xml"},
          std::vector<std::string>{"check", bank, "--format"},
          std::vector<std::string>{"check", "--format=gcc"},
          std::vector<std::string>{"check", bank, bank}}) {
        const test::TKgfRun run = Kgf(args);
        EXPECT_EQ(run.Status, 64) << args.back();
        EXPECT_NE(run.Err.find("kgf check MODEL.kgf [--format=gcc|json]"), std::string::npos);
    }
}

} // namespace
} // namespace korvald
