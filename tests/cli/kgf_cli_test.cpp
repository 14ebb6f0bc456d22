/*
 * Runs the kgf command-line tool through test::Kgf, which gives back a TKgfRun with the exit
 * status, standard output and standard error, and checks the answers. The expected answers come
 * from golden files, from the input's own bytes, and from the built program started by the shell.
 * Models come from the test data folder or the source examples folder, or are saved into a scratch
 * TTempDir with SaveKGFFile first, since the tool reads models only from paths. The tests cover
 * the info summary, byte-exact resave, exit statuses for usage and file errors, unknown options
 * and "--", several models in one call, and damaged files reported with their line.
 */
#include "cli/kgf_run.h"
#include "modelfile/kgf_file.h"
#include "modelfile/kgf_test_models.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace korvald {
namespace {

using test::Kgf;
using TRun = test::TKgfRun;

// Joins the build-defined KORVALD_TEST_DATA folder with the modelfile subfolder; it does not check
// that the file exists.
std::string Data(const std::string& name) {
    return std::string(KORVALD_TEST_DATA) + "/modelfile/" + name;
}

// The test data's example.kgf comes first, then each .kgf file of the source examples folder.
// directory_iterator gives no fixed order, so callers compare each model only with itself.
std::vector<std::string> ExampleModels() {
    std::vector<std::string> models{Data("example.kgf")};
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(KORVALD_SOURCE_DIR) + "/examples"))
        if (entry.path().extension() == ".kgf")
            models.push_back(entry.path().string());
    return models;
}

// The summary is UTF-8 for the terminal; the golden files hold it byte for byte.
TEST(KgfCli, InfoMatchesGoldenOutput) {
    test::TTempDir dir;
    const std::string rich = dir.File("rich.kgf");
    // RichStore is written to a scratch path because the tool reads only files; if saving fails,
    // the test stops rather than running info on a missing file.
    ASSERT_TRUE(SaveKGFFile(test::RichStore(), rich));
    const std::pair<std::string, std::string> cases[] = {
        {Data("example.kgf"), "example.info.txt"},
        {std::string(KORVALD_SOURCE_DIR) + "/examples/bank.kgf", "bank.info.txt"},
        {rich, "rich.info.txt"},
    };
    for (const auto& [model, golden] : cases) {
        const TRun run = Kgf({"info", model});
        EXPECT_EQ(run.Status, 0) << model << run.Err;
        // Compared with the golden file's raw bytes, so any change in wording, line ends or
        // encoding of the summary fails here.
        EXPECT_EQ(run.Out, test::ReadBytes(Data(golden))) << model;
        EXPECT_EQ(run.Err, "");
    }
}

TEST(KgfCli, ResaveKeepsEveryExampleByteForByte) {
    test::TTempDir dir;
    const std::vector<std::string> models = ExampleModels();
    // Needs example.kgf plus at least one model from the examples folder, so an empty examples
    // folder fails instead of passing on a single model.
    ASSERT_GE(models.size(), 2u);
    for (const std::string& model : models) {
        // Each model reuses one copy path; resave overwrites it, and it is read back before the
        // next model replaces it.
        const std::string copy = dir.File("copy.kgf");
        const TRun run = Kgf({"resave", model, copy});
        EXPECT_EQ(run.Status, 0) << model << run.Err;
        EXPECT_EQ(test::ReadBytes(copy), test::ReadBytes(model)) << model;
    }
}

// The program itself, which sets its heap up for large models before it runs the command,
// answers as the tool does inside this process, byte for byte.
TEST(KgfCli, TheProgramAnswersAsTheToolDoes) {
    test::TTempDir dir;
    const std::string rich = dir.File("rich.kgf");
    ASSERT_TRUE(SaveKGFFile(test::RichStore(), rich));
    const std::string bank = std::string(KORVALD_SOURCE_DIR) + "/examples/bank.kgf";
    for (const std::string& model : {rich, bank}) {
        for (const std::string_view command : {"info", "check", "resave", "generate"}) {
            // Only resave and generate take an output path, and generate also gets --force; info
            // and check get the command and the model alone.
            const bool writes = command == "resave" || command == "generate";
            // Builds the same arguments with a different output name for each run, so that the
            // process and the in-process tool write separate files, compared at the end.
            const auto args = [&](const std::string& out) {
                std::vector<std::string> args{std::string(command), model};
                if (writes)
                    args.push_back(dir.File(out));
                if (command == "generate")
                    args.push_back("--force");
                return args;
            };
            // The program path and every argument go inside single quotes, so spaces in scratch
            // paths do not split an argument in the shell.
            std::string line = "'" KORVALD_KGF "'";
            for (const std::string& arg : args("process.out"))
                line += " '" + arg + "'";
            line += " >'" + dir.File("stdout") + "' 2>'" + dir.File("stderr") + "'";
            // std::system returns a wait status, not the exit code; WIFEXITED and WEXITSTATUS
            // below unpack it.
            const int status = std::system(line.c_str());
            const TRun run = Kgf(args("tool.out"));
            // A process ended by a signal has no exit status to compare, so this command's case
            // stops here.
            ASSERT_TRUE(WIFEXITED(status)) << line;
            EXPECT_EQ(WEXITSTATUS(status), run.Status) << line;
            EXPECT_EQ(test::ReadBytes(dir.File("stdout")), run.Out) << line;
            EXPECT_EQ(test::ReadBytes(dir.File("stderr")), run.Err) << line;
            if (writes) {
                EXPECT_EQ(test::ReadBytes(dir.File("process.out")),
                          test::ReadBytes(dir.File("tool.out")))
                    << line;
            }
        }
    }
}

TEST(KgfCli, ExitStatuses) {
    test::TTempDir dir;
    const std::string bank = std::string(KORVALD_SOURCE_DIR) + "/examples/bank.kgf";
    const std::string missing = dir.File("missing.kgf");
    const std::string folder = dir.Path().string();
    // Out and Err are substrings to look for; an empty one matches any output, because find of an
    // empty string returns 0.
    struct TCase {
        std::vector<std::string> Args;
        int Status;
        std::string Out; // a part of standard output
        std::string Err; // a part of standard error
    };
    // Statuses as expected here: 64 for wrong usage, 0 for help and version, 66 for an input that
    // cannot be opened, 73 for an output that cannot be made, 65 for a file that is not a model
    // (CMakeLists.txt is reported with a line), and 2 for diff with a missing input.
    const TCase cases[] = {
        {{}, 64, "", "не указана команда"},
        {{"frob"}, 64, "", "неизвестная команда «frob»"},
        {{"--frob"}, 64, "", "неизвестный ключ «--frob»"},
        {{"info"}, 64, "", "kgf info MODEL.kgf"},
        {{"resave", bank}, 64, "", "kgf resave MODEL.kgf OUT.kgf"},
        {{"resave", bank, "a.kgf", "b.kgf"}, 64, "", "лишние аргументы"},
        {{"--help"}, 0, "kgf resave MODEL.kgf OUT.kgf", ""},
        {{"info", "--help"}, 0, "kgf info MODEL.kgf", ""},
        {{"check", bank, "-h"}, 0, "kgf check MODEL.kgf", ""},
        {{"--version"}, 0, "kgf 1.", ""},
        // An input that cannot be opened, an output that cannot be made.
        {{"info", missing}, 66, "", missing + ": "},
        {{"info", folder}, 66, "", folder},
        {{"resave", missing, dir.File("out.kgf")}, 66, "", missing},
        {{"diff", bank, missing}, 2, "", missing},
        {{"insert", bank, missing, "--level", "2", dir.File("out.kgf")}, 66, "", missing},
        {{"resave", bank, dir.File("no/folder/out.kgf")}, 73, "", dir.File("no/folder/out.kgf")},
        {{"render", bank, "--level", "1", folder}, 73, "", folder},
        {{"info", std::string(KORVALD_SOURCE_DIR) + "/CMakeLists.txt"}, 65, "", ": Строка "},
    };
    for (const TCase& c : cases) {
        const TRun run = Kgf(c.Args);
        // Labels failures by the command name only; an empty argument list is labelled plain
        // "kgf".
        const std::string call = c.Args.empty() ? "kgf" : "kgf " + c.Args[0];
        EXPECT_EQ(run.Status, c.Status) << call << ": " << run.Err;
        EXPECT_NE(run.Out.find(c.Out), std::string::npos) << call << ": " << run.Out;
        EXPECT_NE(run.Err.find(c.Err), std::string::npos) << call << ": " << run.Err;
        // Success and silence go together: status 0 must leave standard error empty, and any other
        // status must write to it.
        EXPECT_EQ(run.Status == 0, run.Err.empty()) << call;
    }
}

// Every command tells an option it does not take by its name, wherever it stands, and "--"
// ends the options.
TEST(KgfCli, UnknownOptionsAndTheEndOfOptions) {
    test::TTempDir dir;
    const std::string bank = std::string(KORVALD_SOURCE_DIR) + "/examples/bank.kgf";
    const std::string out = dir.File("out");
    const std::vector<std::string> calls[] = {
        {"info", bank, "--frce"},
        {"check", "--frce", bank},
        {"generate", bank, "--frce", out},
        {"resave", bank, out, "--frce"},
        {"render", bank, "--level", "1", out, "--frce"},
        {"diff", "--frce", bank, bank},
        {"extract", bank, "--level", "1", out, "--frce"},
        {"insert", bank, bank, "--level", "1", out, "--frce"},
        {"generate", bank, out, "--force=yes"},
    };
    for (const std::vector<std::string>& args : calls) {
        const TRun run = Kgf(args);
        // The misspelled option is the first argument that starts with "--f". Every call in the
        // list has one ("--frce" or "--force=yes"), so the iterator never reaches end. "--level"
        // does not match.
        const std::string option = *std::find_if(
            args.begin(), args.end(), [](const auto& arg) { return arg.starts_with("--f"); });
        EXPECT_EQ(run.Status, 64) << args[0];
        // rfind at position 0 tests for a prefix: the message must open with the option in quotes,
        // then the usage line of that very command.
        EXPECT_EQ(run.Err.rfind("kgf: неизвестный ключ «" + option + "»\nИспользование: kgf " +
                                    args[0] + " ",
                                0),
                  0u)
            << run.Err;
    }
    // After "--" an argument is a file, whatever it looks like.
    const TRun ended = Kgf({"info", "--", "--frce"});
    // 66, the status for an input that cannot be opened, shows that "--frce" after "--" was taken
    // as a file path.
    EXPECT_EQ(ended.Status, 66);
    EXPECT_EQ(ended.Err.rfind("kgf: --frce: ", 0), 0u) << ended.Err;
    // The "--level=1" and "--scale=30" forms must read as the separated forms, and "-" after "--"
    // is still standard output.
    EXPECT_EQ(Kgf({"render", "--level=1", "--scale=30", bank, "--", "-"}).Out,
              Kgf({"render", bank, "--level", "1", "--scale", "30", "-"}).Out);
}

// Several models: each under its name, as ls lists folders, and the status the worst of them.
TEST(KgfCli, SeveralModelsEachUnderItsName) {
    test::TTempDir dir;
    const std::string bank = std::string(KORVALD_SOURCE_DIR) + "/examples/bank.kgf";
    const std::string rich = dir.File("rich.kgf");
    ASSERT_TRUE(SaveKGFFile(test::RichStore(), rich));
    const std::string missing = dir.File("missing.kgf");
    // The missing file sits between two readable models. Both of their outputs still appear, each
    // headed by its path and a colon, with a blank line between them, and the status is 66 from
    // the missing one.
    const TRun info = Kgf({"info", bank, missing, rich});
    EXPECT_EQ(info.Status, 66);
    EXPECT_EQ(info.Out, bank + ":\n" + Kgf({"info", bank}).Out + "\n" + rich + ":\n" +
                            Kgf({"info", rich}).Out);
    EXPECT_EQ(info.Err, Kgf({"info", missing}).Err);

    // One T node with nothing linked into it, so check has exactly one finding on this model.
    TModel lone = NewModel(0);
    test::PlaceNode(lone, {ItemKind::T, 0, 0, 1, 0, "Lone"});
    const std::string warned = dir.File("lone.kgf");
    ASSERT_TRUE(SaveKGFFile(lone, warned));
    const TRun check = Kgf({"check", bank, warned});
    // 1 marks a check finding whatever the order of the files. A file that cannot be opened raises
    // the status to 66, which outranks the finding.
    EXPECT_EQ(check.Status, 1);
    EXPECT_EQ(check.Out, bank + ":\n\n" + warned + ":\n1: Узел N1:Lone не имеет входов\n");
    EXPECT_EQ(Kgf({"check", warned, bank}).Status, 1);
    EXPECT_EQ(Kgf({"check", warned, missing, bank}).Status, 66);
    // The forms for tools name the file on every finding: one array holds them all.
    const std::string json = Kgf({"check", "--format=json", warned}).Out;
    const std::string again = dir.File("again.kgf");
    ASSERT_TRUE(SaveKGFFile(lone, again));
    // Merges two single-file JSON answers into one. The code drops the last three characters of
    // the first and the first two characters of the second, then joins them with ",\n", so the
    // expected text is one array holding the findings of both files.
    std::string both = json.substr(0, json.size() - 3) + ",\n" + json.substr(2);
    // The second file's finding must name again.kgf, so the last occurrence of the first path is
    // replaced with it.
    both.replace(both.rfind(warned), warned.size(), again);
    // --format=json set between the files still applies to all of them; bank adds no finding.
    EXPECT_EQ(Kgf({"check", warned, "--format=json", bank, again}).Out, both);
}

TEST(KgfCli, DamagedFilesExitWith65AndTheLine) {
    test::TTempDir dir;
    const std::string model = dir.File("damaged.kgf");
    const std::string out = dir.File("out.kgf");
    // Each damage gives the file text, the line the error must name, and a description used to
    // label failures.
    for (const test::TDamage& damage : test::DamagedFiles()) {
        test::WriteBytes(model, damage.Text);
        const std::string expected = "kgf: " + model + ": Строка " + std::to_string(damage.Line);
        // Every reading command must stop on the damage at the same line, with nothing on standard
        // output.
        for (const std::vector<std::string>& args : {std::vector<std::string>{"info", model},
                                                     {"check", model},
                                                     {"generate", model, out},
                                                     {"resave", model, out}}) {
            const TRun run = Kgf(args);
            EXPECT_EQ(run.Status, 65) << damage.What;
            EXPECT_EQ(run.Err.rfind(expected, 0), 0u) << damage.What << ": " << run.Err;
            EXPECT_EQ(run.Out, "");
        }
        // No command may create the output from a damaged input. The same out path serves every
        // damage, so a file left by any earlier case would also fail here.
        EXPECT_FALSE(std::filesystem::exists(out)) << damage.What;
    }
}

} // namespace
} // namespace korvald
