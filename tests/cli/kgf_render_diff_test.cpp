// kgf render and kgf diff: pictures of the example models, differences of models made by editing,
// and git showing a model's changes through kgf diff.
#include "cli/kgf_run.h"
#include "generator/model_builder.h"
#include "modelfile/kgf_file.h"
#include "support/test_support.h"
#include "support/xml_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/wait.h>

namespace korvald {
namespace {

using test::Kgf;
using TRun = test::TKgfRun;

const std::string Bank = KORVALD_SOURCE_DIR "/examples/bank.kgf";
const std::string Warehouse = KORVALD_SOURCE_DIR "/examples/warehouse.kgf";

TEST(KgfRender, ExamplesGiveValidPicturesThatNeverChange) {
    for (const std::string& model : {Bank, Warehouse}) {
        SCOPED_TRACE(model);
        for (const char* scale : {"2", "20", "40"}) {
            const TRun run = Kgf({"render", model, "--level", "1", "-", "--scale", scale});
            ASSERT_EQ(run.Status, 0) << run.Err;
            std::string error;
            const auto elements = test::ParseXml(run.Out, &error);
            ASSERT_TRUE(elements) << error;
            EXPECT_EQ((*elements)[0].Name, "svg");
            EXPECT_FALSE(test::Elements(*elements, "text").empty());
            EXPECT_EQ(Kgf({"render", model, "--level", "1", "-", "--scale", scale}).Out, run.Out);
        }
    }
    test::TTempDir dir;
    const std::string out = dir.File("level.svg");
    EXPECT_EQ(Kgf({"render", Bank, "--names", "--level", "1", out}).Status, 0);
    EXPECT_EQ(test::ReadBytes(out), Kgf({"render", Bank, "--level", "1", "--names", "-"}).Out);
}

TEST(KgfRender, EmptyLevelsUnknownLevelsAndUsage) {
    const TRun empty = Kgf({"render", Bank, "--level", "9", "-"});
    ASSERT_EQ(empty.Status, 0) << empty.Err;
    const auto elements = test::ParseXml(empty.Out);
    ASSERT_TRUE(elements);
    EXPECT_EQ(elements->size(), 2U);
    EXPECT_EQ((*elements)[0].Attributes.at("width"), "40");

    const TRun unknown = Kgf({"render", Bank, "--level", "4321", "-"});
    EXPECT_EQ(unknown.Status, 64);
    EXPECT_EQ(unknown.Err, "kgf: уровня 4321 в модели нет\n");
    EXPECT_EQ(unknown.Out, "");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"render", Bank, "-"},
             {"render", Bank, "--level", "x", "-"},
             {"render", Bank, "--level", "1", "-", "--scale", "1"},
             {"render", Bank, "--level", "1", "-", "--scale"},
             {"render", Bank, "--level", "1"}})
        EXPECT_EQ(Kgf(args).Status, 64) << args.size();
    test::TTempDir dir;
    const std::string damaged = dir.File("damaged.kgf");
    test::WriteBytes(damaged, "not a model\r\n");
    EXPECT_EQ(Kgf({"render", damaged, "--level", "1", "-"}).Status, 65);
    // The picture never takes the model's place.
    const std::string model = dir.File("model.kgf");
    test::WriteBytes(model, test::ReadBytes(Bank));
    EXPECT_EQ(Kgf({"render", model, "--level", "1", model}).Status, 64);
    EXPECT_EQ(test::ReadBytes(model), test::ReadBytes(Bank));
}

// Two versions of one model, saved as files.
class KgfDiff : public testing::Test {
protected:
    void SetUp() override {
        b.Node(1, ItemKind::Q, "Очередь");
        b.Node(2, ItemKind::S, "Прибор");
        b.Node(3, ItemKind::T, "Выход");
        b.Link(1, 2, "1");
        b.Link(2, 3, "1");
        b.ClCode(2, {"a = 1;"});
        before = b.Model;
    }

    TRun Diff(std::vector<std::string> flags = {}) {
        EXPECT_TRUE(SaveKGFFile(before, dir.File("a.kgf")));
        EXPECT_TRUE(SaveKGFFile(b.Model, dir.File("b.kgf")));
        flags.insert(flags.begin(), {"diff", dir.File("a.kgf"), dir.File("b.kgf")});
        return Kgf(flags);
    }

    // What `git diff` (with `diffArgs`) prints in a scratch repository whose model files take
    // the kgf driver `driver` sets (the README's lines), once node 2 of the committed model is
    // renamed.
    std::optional<std::string> GitDiffOfARename(const std::string& driver,
                                                const std::string& diffArgs);

    test::TTempDir dir;
    test::TModelBuilder b;
    TModel before;
};

TEST_F(KgfDiff, IdenticalFilesAreEqual) {
    const TRun run = Diff();
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(Kgf({"diff", Bank, Bank, "--format=json"}).Out,
              "{\"equal\":true,\"nodes\":[],\"model\":{\"fields\":[],\"texts\":[]}}\n");
}

TEST_F(KgfDiff, ChangesByMeaning) {
    b.Model[2].Params[1] = "5";
    b.Model[1].X += 20;
    b.ClCode(2, {"a = 2;"});
    b.Node(4, ItemKind::AG, "Источник");
    b.Model.ModelName = "Bank";
    const TRun run = Diff();
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Out, "Узел 1 «Очередь» (Q, уровень 1): перемещён (60, 40) → (80, 40)\n"
                       "Узел 2 «Прибор» (S, уровень 1): изменён\n"
                       "  параметр 1: «none» → «5»\n"
                       "  текст узла:\n"
                       "    @@ -1,1 +1,1 @@\n"
                       "    -a = 1;\n"
                       "    +a = 2;\n"
                       "Узел 4 «Источник» (AG, уровень 1): добавлен\n"
                       "Модель:\n"
                       "  имя модели: «nonamed» → «Bank»\n");

    const TRun still = Diff({"--ignore-positions"});
    EXPECT_EQ(still.Out.find("Узел 1"), std::string::npos);

    const TRun json = Diff({"--format=json"});
    EXPECT_EQ(json.Status, 1);
    EXPECT_NE(json.Out.find("{\"change\":\"moved\",\"number\":1,\"old_number\":1,\"name\":"
                            "\"Очередь\",\"kind\":\"Q\",\"level\":1,\"fields\":[{\"field\":"
                            "\"положение\",\"old\":\"(60, 40)\",\"new\":\"(80, 40)\","
                            "\"position\":true}],\"texts\":[]}"),
              std::string::npos)
        << json.Out;
    EXPECT_NE(json.Out.find("\"diff\":[\"@@ -1,1 +1,1 @@\",\"-a = 1;\",\"+a = 2;\"]"),
              std::string::npos);
}

TEST_F(KgfDiff, OnlyMovedNodesIgnoredAreEqual) {
    b.Model[3].Y += 100;
    EXPECT_EQ(Diff().Status, 1);
    const TRun run = Diff({"--ignore-positions"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
}

TEST_F(KgfDiff, RenumberedNodeAndRemovedLink) {
    TEdit edit(b.Model);
    RenumberItem(edit, 3, 9);
    const TRun run = Diff();
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "Узел 9 «Выход» (T, уровень 1): изменён, прежний номер 3\n");
}

TEST_F(KgfDiff, DamagedOrMissingFileIsTrouble) {
    const std::string damaged = dir.File("damaged.kgf");
    test::WriteBytes(damaged, "not a model\r\n");
    const TRun run = Kgf({"diff", Bank, damaged});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("kgf: "), std::string::npos);
    EXPECT_EQ(Kgf({"diff", dir.File("missing.kgf"), Bank}).Status, 2);
    EXPECT_EQ(Kgf({"diff", Bank}).Status, 64);
    EXPECT_EQ(Kgf({"diff", Bank, Bank, "--format=xml"}).Status, 64);
}

// A textconv listing names every node with its values, a link by the node it goes to.
TEST_F(KgfDiff, TextconvListsOneModelByMeaning) {
    EXPECT_TRUE(SaveKGFFile(before, dir.File("a.kgf")));
    const TRun run = Kgf({"diff", "--textconv", dir.File("a.kgf")});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "Узел 1 «Очередь» (Q, уровень 1)\n"
                       "  положение: «(60, 40)»\n"
                       "  параметр 1: «none»\n"
                       "  параметр 2: «none»\n"
                       "  параметр 3: «none»\n"
                       "  параметр 4: «none»\n"
                       "  параметр 5: «none»\n"
                       "  параметр 6: «none»\n"
                       "  связь на 2: «1»\n"
                       "Узел 2 «Прибор» (S, уровень 1)\n"
                       "  положение: «(120, 40)»\n"
                       "  параметр 1: «none»\n"
                       "  параметр 2: «none»\n"
                       "  параметр 3: «none»\n"
                       "  параметр 4: «none»\n"
                       "  параметр 5: «none»\n"
                       "  параметр 6: «none»\n"
                       "  связь на 3: «1»\n"
                       "  текст узла:\n"
                       "    a = 1;\n"
                       "Узел 3 «Выход» (T, уровень 1)\n"
                       "  положение: «(180, 40)»\n"
                       "  параметр 1: «none»\n"
                       "  параметр 2: «none»\n"
                       "  параметр 3: «none»\n"
                       "  параметр 4: «none»\n"
                       "  параметр 5: «none»\n"
                       "  параметр 6: «none»\n"
                       "Модель:\n");
    EXPECT_EQ(Kgf({"diff", "--textconv"}).Status, 64);
    EXPECT_EQ(Kgf({"diff", "--textconv", Bank, Bank}).Status, 64);
}

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::string> KgfDiff::GitDiffOfARename(const std::string& driver,
                                                     const std::string& diffArgs) {
    const std::string repo = dir.File("repo");
    const std::string git = "cd '" + repo + "' && git -c user.name=t -c user.email=t@t ";
    std::filesystem::create_directory(repo);
    test::WriteBytes(repo + "/.gitattributes", "*.kgf diff=kgf\n");
    if (Shell(git + "init -q") != 0 || Shell(git + "config " + driver) != 0 ||
        !SaveKGFFile(before, repo + "/model.kgf") ||
        Shell(git + "add . && " + git + "commit -q -m one") != 0)
        return std::nullopt;
    b.Model[2].Name = test::W("Касса");
    const std::string out = dir.File("out");
    if (!SaveKGFFile(b.Model, repo + "/model.kgf") ||
        Shell(git + "diff " + diffArgs + " > '" + out + "'") != 0)
        return std::nullopt;
    return test::ReadBytes(out);
}

// The two lines the README gives make git show a model's changes through kgf diff.
TEST_F(KgfDiff, GitShowsModelChangesByMeaning) {
    if (Shell("git --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "git is not installed";
    EXPECT_EQ(GitDiffOfARename("diff.kgf.command '" KORVALD_KGF " diff --git'", ""),
              "kgf diff a/model.kgf b/model.kgf\n"
              "Узел 2 «Касса» (S, уровень 1): изменён\n"
              "  имя: «Прибор» → «Касса»\n");
}

// With the textconv line of the README instead, git compares the listings line by line.
TEST_F(KgfDiff, GitComparesTextconvListings) {
    if (Shell("git --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "git is not installed";
    const std::optional<std::string> out =
        GitDiffOfARename("diff.kgf.textconv '" KORVALD_KGF " diff --textconv'", "-U0");
    ASSERT_TRUE(out);
    EXPECT_NE(out->find("\n-Узел 2 «Прибор» (S, уровень 1)\n+Узел 2 «Касса» (S, уровень 1)\n"),
              std::string::npos)
        << *out;
}

} // namespace
} // namespace korvald
