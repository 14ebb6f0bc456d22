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
        // Each scale is rendered twice and the second run must give the same bytes, so nothing in
        // the picture may vary from run to run.
        for (const char* scale : {"2", "20", "40"}) {
            const TRun run = Kgf({"render", model, "--level", "1", "-", "--scale", scale});
            ASSERT_EQ(run.Status, 0) << run.Err;
            std::string error;
            // The first parsed element must be the svg root, and at least one text element must be
            // present.
            const auto elements = test::ParseXml(run.Out, &error);
            ASSERT_TRUE(elements) << error;
            EXPECT_EQ((*elements)[0].Name, "svg");
            EXPECT_FALSE(test::Elements(*elements, "text").empty());
            EXPECT_EQ(Kgf({"render", model, "--level", "1", "-", "--scale", scale}).Out, run.Out);
        }
    }
    test::TTempDir dir;
    const std::string out = dir.File("level.svg");
    // --names before or after --level, written to a file or to standard output, must give the same
    // bytes.
    EXPECT_EQ(Kgf({"render", Bank, "--names", "--level", "1", out}).Status, 0);
    EXPECT_EQ(test::ReadBytes(out), Kgf({"render", Bank, "--level", "1", "--names", "-"}).Out);
}

TEST(KgfRender, EmptyLevelsUnknownLevelsAndUsage) {
    // Level 9 is accepted and drawn as a picture of exactly two elements whose root is 40 wide;
    // level 4321 is refused with 64 and nothing on standard output.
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
    // Each is a usage error (64): no level, a level that is not a number, scale 1 (scale 2 passes
    // above), a scale with no value, and no output path.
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
    // A render whose output is its own input is refused, and the model file stays unchanged.
    EXPECT_EQ(Kgf({"render", model, "--level", "1", model}).Status, 64);
    EXPECT_EQ(test::ReadBytes(model), test::ReadBytes(Bank));
}

// Names are drawn unless left out, as the window draws them with the shipped settings.
TEST(KgfRender, NamesUnlessLeftOut) {
    // Counts text elements in a render; a failed parse is recorded as a test failure and counts as
    // 0.
    const auto texts = [](const TRun& run) {
        const auto elements = test::ParseXml(run.Out);
        EXPECT_TRUE(elements) << run.Err;
        return elements ? test::Elements(*elements, "text").size() : 0U;
    };
    const TRun shown = Kgf({"render", Bank, "--level", "1", "-"});
    ASSERT_EQ(shown.Status, 0) << shown.Err;
    EXPECT_EQ(Kgf({"render", Bank, "--level", "1", "-", "--names"}).Out, shown.Out);
    const TRun bare = Kgf({"render", Bank, "--no-names", "--level", "1", "-"});
    ASSERT_EQ(bare.Status, 0) << bare.Err;
    // One name for each node of the level.
    EXPECT_EQ(texts(shown) - texts(bare), LevelNodes(LoadKGFModel(Bank).Model, 1).size());
    // When --names and --no-names are both given, the last one wins.
    EXPECT_EQ(Kgf({"render", Bank, "--no-names", "--names", "--level", "1", "-"}).Out, shown.Out);
    EXPECT_EQ(Kgf({"render", Bank, "--names", "--no-names", "--level", "1", "-"}).Out, bare.Out);
}

// Two versions of one model, saved as files.
class KgfDiff : public testing::Test {
protected:
    // A Q, an S and a T node linked in a chain, with one line of code on node 2. before is
    // assigned the model at this point; tests then edit b.Model, and Diff compares the two.
    void SetUp() override {
        b.Node(1, ItemKind::Q, "Очередь");
        b.Node(2, ItemKind::S, "Прибор");
        b.Node(3, ItemKind::T, "Выход");
        b.Link(1, 2, "1");
        b.Link(2, 3, "1");
        b.ClCode(2, {"a = 1;"});
        before = b.Model;
    }

    // Saves both models on every call, so edits made after an earlier Diff are seen. The flags go
    // after "diff" and the two paths.
    TRun Diff(std::vector<std::string> flags = {}) {
        EXPECT_TRUE(SaveKGFFile(before, dir.File("a.kgf")));
        EXPECT_TRUE(SaveKGFFile(b.Model, dir.File("b.kgf")));
        flags.insert(flags.begin(), {"diff", dir.File("a.kgf"), dir.File("b.kgf")});
        return Kgf(flags);
    }

    // git in the scratch repository, kept apart from any configuration of the machine or the
    // user: a home of its own, no system file. The exit status; standard output in `out`.
    int Git(const std::string& args, std::string* out = nullptr);
    // The scratch repository with the model committed, its model files taking the kgf driver
    // `driver` sets (the README's lines); false when git could not make it.
    bool Repository(const std::string& driver);

    // Scratch folder for the two model files and the git repository.
    test::TTempDir dir;
    test::TModelBuilder b;
    TModel before;
};

TEST_F(KgfDiff, IdenticalFilesAreEqual) {
    const TRun run = Diff();
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    // Equal models in JSON form: an equal flag with empty node, field and text lists.
    EXPECT_EQ(Kgf({"diff", Bank, Bank, "--format=json"}).Out,
              "{\"equal\":true,\"nodes\":[],\"model\":{\"fields\":[],\"texts\":[]}}\n");
}

TEST_F(KgfDiff, ChangesByMeaning) {
    // Params[1] of the S node appears as the channel-count field, "none" → "5". X grows by 20, so
    // node 1 is reported moved from (60, 40) to (80, 40).
    b.Model[2].Params[1] = "5";
    b.Model[1].X += 20;
    b.ClCode(2, {"a = 2;"});
    b.Node(4, ItemKind::AG, "Источник");
    b.Model.ModelName = "Bank";
    const TRun run = Diff();
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Out, "Узел 1 «Очередь» (Q, уровень 1): перемещён (60, 40) → (80, 40)\n"
                       "Узел 2 «Прибор» (S, уровень 1): изменён\n"
                       "  Число каналов: «none» → «5»\n"
                       "  текст узла:\n"
                       "    @@ -1,1 +1,1 @@\n"
                       "    -a = 1;\n"
                       "    +a = 2;\n"
                       "Узел 4 «Источник» (AG, уровень 1): добавлен\n"
                       "Модель:\n"
                       "  имя модели: «nonamed» → «Bank»\n");

    // --ignore-positions drops the move, so node 1 is no longer listed.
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

// A change of position alone is a difference (status 1), but with positions ignored the models are
// equal: status 0 and no output.
TEST_F(KgfDiff, OnlyMovedNodesIgnoredAreEqual) {
    b.Model[3].Y += 100;
    EXPECT_EQ(Diff().Status, 1);
    const TRun run = Diff({"--ignore-positions"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
}

// Renumbering node 3 to 9 is reported as one change of node 9 with its former number; no other
// line appears.
TEST_F(KgfDiff, RenumberedNodeAndRemovedLink) {
    TEdit edit(b.Model);
    RenumberItem(edit, 3, 9);
    const TRun run = Diff();
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "Узел 9 «Выход» (T, уровень 1): изменён, прежний номер 3\n");
}

// diff reports an input it cannot read with 2, not 65 or 66; a single path or an unknown format is
// usage, 64.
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

// A textconv listing names every node with its values, a parameter as its dialog names it, a
// link by the node it goes to.
TEST_F(KgfDiff, TextconvListsOneModelByMeaning) {
    EXPECT_TRUE(SaveKGFFile(before, dir.File("a.kgf")));
    const TRun run = Kgf({"diff", "--textconv", dir.File("a.kgf")});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "Узел 1 «Очередь» (Q, уровень 1)\n"
                       "  положение: «(60, 40)»\n"
                       "  Приоритет: «none»\n"
                       "  связь на 2: «1»\n"
                       "Узел 2 «Прибор» (S, уровень 1)\n"
                       "  положение: «(120, 40)»\n"
                       "  Число каналов: «none»\n"
                       "  Приоритетность: «none»\n"
                       "  Закон распределения: «none»\n"
                       "  Параметр 1: «none»\n"
                       "  Параметр 2: «none»\n"
                       "  Параметр 3: «none»\n"
                       "  связь на 3: «1»\n"
                       "  текст узла:\n"
                       "    a = 1;\n"
                       "Узел 3 «Выход» (T, уровень 1)\n"
                       "  положение: «(180, 40)»\n"
                       "Модель:\n");
    // --textconv takes exactly one model: none or two is usage, 64.
    EXPECT_EQ(Kgf({"diff", "--textconv"}).Status, 64);
    EXPECT_EQ(Kgf({"diff", "--textconv", Bank, Bank}).Status, 64);
}

// A process ended by a signal gives -1, which no exit status can equal.
int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// HOME and XDG_CONFIG_HOME point at a scratch folder and GIT_CONFIG_NOSYSTEM drops the system
// file, so only settings made here apply. GIT_DIR and its kin are unset, so the cd decides the
// repository, and the name and email let commit work. Git's standard error is dropped; its output
// is read only when out is given.
int KgfDiff::Git(const std::string& args, std::string* out) {
    const std::string home = dir.File("home");
    const std::string written = dir.File("git.out");
    std::filesystem::create_directories(home);
    const int status = Shell("cd '" + dir.File("repo") +
                             "' && env -u GIT_DIR -u GIT_WORK_TREE -u GIT_INDEX_FILE HOME='" +
                             home + "' XDG_CONFIG_HOME='" + home +
                             "' GIT_CONFIG_NOSYSTEM=1 git -c "
                             "user.name=t -c user.email=t@t " +
                             args + " >'" + written + "' 2>/dev/null");
    if (out)
        *out = test::ReadBytes(written);
    return status;
}

// Every .kgf file uses the kgf diff driver. The chain stops at the first failed step, and it
// commits the model as it was in SetUp.
bool KgfDiff::Repository(const std::string& driver) {
    std::filesystem::create_directory(dir.File("repo"));
    test::WriteBytes(dir.File("repo/.gitattributes"), "*.kgf diff=kgf\n");
    return Git("init -q") == 0 && Git("config " + driver) == 0 &&
           SaveKGFFile(before, dir.File("repo/model.kgf")) && Git("add .") == 0 &&
           Git("commit -q -m one") == 0;
}

// Both settings quote the program path inside the value; they become git config arguments through
// the shell.
const std::string GitCommand = "diff.kgf.command '" KORVALD_KGF " diff --git'";
const std::string GitTextconv = "diff.kgf.textconv '" KORVALD_KGF " diff --textconv'";

bool HasGit() {
    return Shell("git --version >/dev/null 2>&1") == 0;
}

// The two lines the README gives make git show a model's changes through kgf diff, a renamed
// model's too (git then hands the driver nine arguments).
TEST_F(KgfDiff, GitShowsModelChangesByMeaning) {
    if (!HasGit())
        GTEST_SKIP() << "git is not installed";
    ASSERT_TRUE(Repository(GitCommand));
    b.Model[2].Name = test::W("Касса");
    ASSERT_TRUE(SaveKGFFile(b.Model, dir.File("repo/model.kgf")));
    const std::string change = "Узел 2 «Касса» (S, уровень 1): изменён\n"
                               "  имя: «Прибор» → «Касса»\n";
    std::string out;
    // With a diff driver set, git prints the driver's header and the by-meaning change, and exits
    // 0.
    EXPECT_EQ(Git("diff", &out), 0);
    EXPECT_EQ(out, "kgf diff a/model.kgf b/model.kgf\n" + change);

    ASSERT_EQ(Git("mv model.kgf renamed.kgf"), 0);
    // -M makes git pair the old and new paths as a rename; HEAD is needed because mv has already
    // staged the change.
    EXPECT_EQ(Git("diff -M HEAD", &out), 0);
    EXPECT_EQ(out.rfind("kgf diff a/model.kgf b/renamed.kgf\nsimilarity index ", 0), 0u) << out;
    EXPECT_NE(out.find("\nrename from model.kgf\nrename to renamed.kgf\n"), std::string::npos)
        << out;
    EXPECT_TRUE(out.ends_with("\n" + change)) << out;
}

// With the textconv line of the README instead, git compares the listings line by line.
TEST_F(KgfDiff, GitComparesTextconvListings) {
    if (!HasGit())
        GTEST_SKIP() << "git is not installed";
    ASSERT_TRUE(Repository(GitTextconv));
    b.Model[2].Name = test::W("Касса");
    ASSERT_TRUE(SaveKGFFile(b.Model, dir.File("repo/model.kgf")));
    std::string out;
    // -U0 leaves out context lines, so the old and new node lines of the listings sit next to each
    // other.
    EXPECT_EQ(Git("diff -U0", &out), 0);
    EXPECT_NE(out.find("\n-Узел 2 «Прибор» (S, уровень 1)\n+Узел 2 «Касса» (S, уровень 1)\n"),
              std::string::npos)
        << out;
}

// In the middle of a merge the model holds conflict markers: both drivers show its text, so that
// git goes on working.
TEST_F(KgfDiff, GitKeepsWorkingInAConflictedMerge) {
    if (!HasGit())
        GTEST_SKIP() << "git is not installed";
    ASSERT_TRUE(Repository(GitCommand));
    const auto commit = [&](const char* name) {
        b.Model[2].Name = test::W(name);
        return SaveKGFFile(b.Model, dir.File("repo/model.kgf")) && Git("commit -q -am x") == 0;
    };
    // The two branches give node 2 different names, so the merge stops with status 1 and leaves
    // conflict markers in the file.
    ASSERT_EQ(Git("checkout -q -b other"), 0);
    ASSERT_TRUE(commit("Касса"));
    ASSERT_EQ(Git("checkout -q -"), 0);
    ASSERT_TRUE(commit("Склад"));
    ASSERT_EQ(Git("merge -q other"), 1);
    ASSERT_NE(test::ReadBytes(dir.File("repo/model.kgf")).find("<<<<<<< "), std::string::npos);

    std::string out;
    EXPECT_EQ(Git("diff HEAD", &out), 0);
    // The file with markers is not a model the driver can read, so it shows a text diff with ---
    // and +++ headers instead.
    EXPECT_EQ(
        out.rfind("kgf diff a/model.kgf b/model.kgf\n--- a/model.kgf\n+++ b/model.kgf\n@@ ", 0), 0u)
        << out;
    EXPECT_NE(out.find("\n+<<<<<<< HEAD\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\n+Касса\n"), std::string::npos) << out;
    // The index holds the path unmerged: git hands the driver the path alone.
    EXPECT_EQ(Git("diff --cached", &out), 0);
    EXPECT_EQ(out, "* model.kgf: слияние не закончено\n");

    ASSERT_EQ(Git("config --unset diff.kgf.command"), 0);
    ASSERT_EQ(Git("config " + GitTextconv), 0);
    EXPECT_EQ(Git("diff", &out), 0);
    // Git's diff of an unmerged path gives each line one column per parent, so the marker line is
    // prefixed by two plus signs.
    EXPECT_NE(out.find("++<<<<<<< HEAD\n"), std::string::npos) << out;
}

// A file that is no model kgf can read stands as its text, in UTF-8 with LF line ends, with a
// word on standard error; a comparison that is not for git still refuses it.
TEST_F(KgfDiff, UnreadableModelsAsTextForGit) {
    const std::string damaged = dir.File("damaged.kgf");
    test::WriteBytes(damaged, test::W("<<<<<<< HEAD\r\nУзел\r\n"));
    const TRun textconv = Kgf({"diff", "--textconv", damaged});
    EXPECT_EQ(textconv.Status, 0);
    EXPECT_EQ(textconv.Out, "<<<<<<< HEAD\nУзел\n");
    EXPECT_EQ(textconv.Err.rfind("kgf: " + damaged + ": Строка 3: ", 0), 0u) << textconv.Err;
    EXPECT_NE(
        textconv.Err.find("\nkgf: " + damaged + ": модель не читается; показан текст файла\n"),
        std::string::npos)
        << textconv.Err;

    // Seven arguments in the order git hands an external driver: path, old file, its hash and
    // mode, then new file, its hash and mode. With /dev/null as the old file, the text shows as an
    // added file, hunk @@ -0,0 +1,2 @@.
    const TRun git = Kgf({"diff", "--git", "m.kgf", "/dev/null", ".", ".", damaged, "0", "100644"});
    EXPECT_EQ(git.Status, 0) << git.Err;
    EXPECT_EQ(git.Out, "kgf diff a/m.kgf b/m.kgf\n--- /dev/null\n+++ b/m.kgf\n@@ -0,0 +1,2 @@\n"
                       "+<<<<<<< HEAD\n+Узел\n");
    // Outside git, a damaged model stays an error (2), and --git with only two arguments is usage,
    // 64.
    EXPECT_EQ(Kgf({"diff", Bank, damaged}).Status, 2);
    EXPECT_EQ(Kgf({"diff", "--git", "m.kgf", Bank}).Status, 64);
}

} // namespace
} // namespace korvald
