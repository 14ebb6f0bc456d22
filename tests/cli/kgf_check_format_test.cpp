/*
 * Tests the `check` command's `--format` option end to end by running the CLI through `Kgf` and
 * comparing its status, standard output and error output. `FaultyModel` saves a model that yields
 * two warnings and one error, and `RecordLine` scans the saved file for each node's record so that
 * expected line numbers come from the file itself. The tests cover the gcc form, the JSON form,
 * damaged files, a vim quickfix round trip, sound examples and wrong usage.
 */
#include "cli/kgf_run.h"
#include "generator/model_builder.h"
#include "modelfile/kgf_file.h"
#include "modelfile/kgf_test_models.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace korvald {
namespace {

using test::Kgf;

// A lone queue on plane 1, and on the level 12 of a department a terminator with an output.
std::string FaultyModel(const test::TTempDir& dir) {
    test::TModelBuilder m;
    m.Node(1, ItemKind::Q, "Lone");
    m.Node(2, ItemKind::P, "Sklad");
    // The quoted name checks that quotes pass through unchanged in gcc lines and come out escaped
    // in JSON.
    m.Node(3, ItemKind::T, "Конец \"1\"", 12);
    m.Node(4, ItemKind::Q, "Out", 12);
    // Node 2 ties level 12 to nodes 3 and 4, so the findings for node 3 report level 12 rather
    // than plane 1.
    m.Opens(2, 12, 3, 4);
    m.Link(3, 4);
    const std::string path = dir.File("faulty.kgf");
    EXPECT_TRUE(SaveKGFFile(m.Model, path));
    return path;
}

// The line of the file where the record of node `node` starts, found in the file's own text.
std::string RecordLine(const std::string& path, int node) {
    // Matches the exact text `Item Number:N`, so the record must sit on a line of its own with
    // nothing around it.
    const std::vector<std::string> lines = test::SplitLines(test::ReadBytes(path));
    const auto record =
        std::find(lines.begin(), lines.end(), "Item Number:" + std::to_string(node));
    EXPECT_NE(record, lines.end()) << node;
    // Converts the zero-based index to a one-based line number: a record at index 47 becomes "48",
    // which is the number the vim test expects for its damaged line.
    return std::to_string(record - lines.begin() + 1);
}

// An editor that takes the lines apart jumps to the node's record in the model file.
TEST(KgfCheckFormat, GccLinesNameTheRecordLineAndTheSeverity) {
    test::TTempDir dir;
    const std::string model = FaultyModel(dir);
    const test::TKgfRun run = Kgf({"check", "--format=gcc", model});
    // Status 2 comes from the error; the warnings alone would give 1, as a lone terminator does in
    // the generate tests.
    EXPECT_EQ(run.Status, 2);
    const std::string one = model + ":" + RecordLine(model, 1);
    // Findings come in check order, both for node 1 and then one for node 3, each led by
    // `path:line: severity:`. The error keeps its own "Ошибка!   " lead inside the text.
    EXPECT_EQ(run.Out, one + ": warning: Узел N1:Lone не имеет входов\n" + one +
                           ": error: Ошибка!   Узел N1:Lone не имеет выходов\n" + model + ":" +
                           RecordLine(model, 3) +
                           ": warning: Безусловный терминатор N3:Конец \"1\" не может иметь "
                           "выходов\n");
    EXPECT_EQ(run.Err, "");
}

// A damaged file takes the same form, at the line the reader stopped at; the other forms keep
// the reader's own message.
TEST(KgfCheckFormat, DamagedFilesInTheGccForm) {
    test::TTempDir dir;
    const std::string model = dir.File("damaged.kgf");
    for (const test::TDamage& damage : test::DamagedFiles()) {
        test::WriteBytes(model, damage.Text);
        const std::string line = std::to_string(damage.Line);
        const test::TKgfRun plain = Kgf({"check", model});
        const std::string lead = "kgf: " + model + ": Строка " + line + ": ";
        // `rfind(lead, 0) == 0` tests for a prefix; the text after the prefix is the reader's
        // message, which the gcc form must repeat word for word.
        ASSERT_EQ(plain.Err.rfind(lead, 0), 0u) << damage.What << plain.Err;
        const test::TKgfRun gcc = Kgf({"check", model, "--format=gcc"});
        // A damaged file gives status 65 and nothing on standard output; the gcc line goes to
        // standard error instead.
        EXPECT_EQ(gcc.Status, 65) << damage.What;
        EXPECT_EQ(gcc.Out, "");
        EXPECT_EQ(gcc.Err, model + ":" + line + ": error: " + plain.Err.substr(lead.size()))
            << damage.What;
    }
}

TEST(KgfCheckFormat, JsonObjectsInCheckOrder) {
    test::TTempDir dir;
    const std::string model = FaultyModel(dir);
    const test::TKgfRun run = Kgf({"check", model, "--format=json"});
    EXPECT_EQ(run.Status, 2);
    // Every JSON object ends with the same file and line keys, so they are built once.
    const std::string where = ", \"file\": \"" + model + "\", \"line\": ";
    EXPECT_EQ(run.Out,
              "[\n"
              "  {\"severity\": \"warning\", \"node\": 1, \"kind\": \"Q\", \"level\": 1, "
              "\"text\": \"Узел N1:Lone не имеет входов\"" +
                  where + RecordLine(model, 1) +
                  "},\n"
                  "  {\"severity\": \"error\", \"node\": 1, \"kind\": \"Q\", \"level\": 1, "
                  "\"text\": \"Ошибка!   Узел N1:Lone не имеет выходов\"" +
                  where + RecordLine(model, 1) +
                  "},\n"
                  "  {\"severity\": \"warning\", \"node\": 3, \"kind\": \"T\", \"level\": "
                  "12, \"text\": \"Безусловный терминатор N3:Конец \\\"1\\\" не может "
                  "иметь выходов\"" +
                  where + RecordLine(model, 3) +
                  "}\n"
                  "]\n");
}

// vim's quickfix list, with its default error format, takes the lines to the node's record.
TEST(KgfCheckFormat, VimFindsTheRecordLines) {
    // `std::system` returns nonzero when the shell cannot run vim, and the test is then skipped
    // rather than failed.
    if (std::system("vim --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "vim is not installed";
    test::TTempDir dir;
    const std::string model = FaultyModel(dir);
    const std::string damaged = dir.File("damaged.kgf");
    std::vector<std::string> lines = test::SplitLines(test::ExampleText());
    lines[47] = "Item Number:x";
    test::WriteBytes(damaged, test::JoinLines(lines));
    const std::string errors = dir.File("errors");
    // The faulty model's findings come from standard output and the damaged file's line from
    // standard error; both go into one error file for vim to read.
    test::WriteBytes(errors, Kgf({"check", "--format=gcc", model}).Out +
                                 Kgf({"check", "--format=gcc", damaged}).Err);
    const std::string listed = dir.File("listed");
    // Runs vim silently with no config and no viminfo, loads the error file into the quickfix
    // list, writes the line numbers of valid entries to `listed` and quits. `redir` output starts
    // with a newline, hence the leading "\n" below.
    const std::string vim =
        "vim -es -u NONE -i NONE -N -c 'cfile " + errors + "' -c 'redir! > " + listed +
        "' -c 'echo join(map(filter(getqflist(), \"v:val.valid\"), \"v:val.lnum\"))' "
        "-c 'redir END' -c 'qa!' </dev/null >/dev/null 2>&1";
    ASSERT_EQ(std::system(vim.c_str()), 0) << vim;
    const std::string one = RecordLine(model, 1);
    EXPECT_EQ(test::ReadBytes(listed), "\n" + one + " " + one + " " + RecordLine(model, 3) + " 48");
}

// The examples are sound: nothing to list, and the statuses and default report stay as they were.
TEST(KgfCheckFormat, SoundModelsAndUsage) {
    for (const char* example : {"/examples/bank.kgf", "/examples/warehouse.kgf"}) {
        const std::string model = std::string(KORVALD_SOURCE_DIR) + example;
        SCOPED_TRACE(model);
        // For a sound model the gcc form must print the same thing as the default report, and JSON
        // must print an empty array.
        const test::TKgfRun report = Kgf({"check", model});
        const test::TKgfRun gcc = Kgf({"check", model, "--format=gcc"});
        const test::TKgfRun json = Kgf({"check", model, "--format=json"});
        EXPECT_EQ(gcc.Status, report.Status);
        EXPECT_EQ(json.Status, report.Status);
        EXPECT_EQ(gcc.Out, report.Out);
        EXPECT_EQ(json.Out, "[]\n");
    }
    const std::string bank = KORVALD_SOURCE_DIR "/examples/bank.kgf";
    // An unknown format, a `--format` with no value and a missing model each give status 64
    // together with the usage line.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", bank, "--format=xml"},
          std::vector<std::string>{"check", bank, "--format"},
          std::vector<std::string>{"check", "--format=gcc"}}) {
        const test::TKgfRun run = Kgf(args);
        EXPECT_EQ(run.Status, 64) << args.back();
        EXPECT_NE(run.Err.find("kgf check MODEL.kgf... [--format=gcc|json]"), std::string::npos);
    }
}

} // namespace
} // namespace korvald
