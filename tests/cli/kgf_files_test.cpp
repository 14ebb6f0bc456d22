// What kgf does with the files it is given: standard output, an output that is the input, and
// inputs too large for it, run as whole processes where memory is what is tested.
#include "cli/kgf_run.h"
#include "modelfile/kgf_file.h"
#include "modelfile/kgf_test_models.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvald {
namespace {

namespace fs = std::filesystem;
using test::Kgf;
using TRun = test::TKgfRun;

const std::string Bank = KORVALD_SOURCE_DIR "/examples/bank.kgf";

// kgf as a process, started by the shell after `before` (limits to set, a writer to start), and
// ended should it run for half a minute, so that a run that hangs fails rather than stops the
// tests.
TRun ShellKgf(const test::TTempDir& dir, const std::string& before, const std::string& args) {
    const std::string out = dir.File("stdout");
    const std::string err = dir.File("stderr");
    const std::string script = before + " exec timeout 30 '" KORVALD_KGF "' " + args;
    const int status =
        std::system(("sh -c \"" + script + "\" >'" + out + "' 2>'" + err + "'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), test::ReadBytes(out),
            test::ReadBytes(err)};
}

// What `before` says to hold kgf to a limit of its address space, in KiB.
std::string MemoryLimit(long limitKiB) {
    return "ulimit -v " + std::to_string(limitKiB) + ";";
}

bool Sanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

TEST(KgfFiles, DashIsStandardOutput) {
    const TRun resave = Kgf({"resave", Bank, "-"});
    EXPECT_EQ(resave.Status, 0) << resave.Err;
    EXPECT_EQ(resave.Out, test::ReadBytes(Bank));
    EXPECT_EQ(resave.Err, "");

    // The program alone goes to standard output; the check's report to standard error.
    test::TTempDir dir;
    TModel model = NewModel(0);
    test::PlaceNode(model, {ItemKind::T, 0, 0, 1, 0, "Lone"});
    const std::string lone = dir.File("lone.kgf");
    test::WriteBytes(lone, KGFText(model));
    const TRun generate = Kgf({"generate", lone, "-", "--force"});
    EXPECT_EQ(generate.Status, 0) << generate.Err;
    EXPECT_TRUE(generate.Out.starts_with("#include <Korvald.h>\r\n")) << generate.Out;
    EXPECT_NE(generate.Out.find("term(\"Lone\");"), std::string::npos);
    EXPECT_EQ(generate.Err, "1: Узел N1:Lone не имеет входов\n");
    EXPECT_FALSE(fs::exists("-"));
}

// "-" among the inputs is standard input, wherever a model is read; it is read once.
TEST(KgfFiles, DashIsStandardInput) {
    test::TTempDir dir;
    TModel model = NewModel(0);
    test::PlaceNode(model, {ItemKind::T, 0, 0, 1, 0, "Lone"});
    const std::string lone = dir.File("lone.kgf");
    test::WriteBytes(lone, KGFText(model));
    const std::string damaged = dir.File("damaged.kgf");
    test::WriteBytes(damaged, "not a model\r\n");
    const std::string fragment = dir.File("level.kgff");
    ASSERT_EQ(Kgf({"extract", Bank, "--level", "1", fragment}).Status, 0);
    struct TCase {
        std::string Shell;             // the arguments, with what standard input is
        std::vector<std::string> Same; // the call that answers the same with files alone
    };
    const TCase cases[] = {
        {"info - <'" + Bank + "'", {"info", Bank}},
        {"check - <'" + lone + "'", {"check", lone}},
        {"resave - - <'" + Bank + "'", {"resave", Bank, "-"}},
        {"generate --force - - <'" + lone + "'", {"generate", "--force", lone, "-"}},
        {"render - --level 1 - <'" + Bank + "'", {"render", Bank, "--level", "1", "-"}},
        {"diff '" + lone + "' - <'" + Bank + "'", {"diff", lone, Bank}},
        {"diff --textconv - <'" + lone + "'", {"diff", "--textconv", lone}},
        {"extract - --level 1 - <'" + Bank + "'", {"extract", Bank, "--level", "1", "-"}},
        {"insert '" + lone + "' - --level 2 - <'" + fragment + "'",
         {"insert", lone, fragment, "--level", "2", "-"}},
    };
    for (const TCase& c : cases) {
        const TRun run = ShellKgf(dir, "", c.Shell);
        const TRun same = Kgf(c.Same);
        EXPECT_EQ(run.Status, same.Status) << c.Shell << run.Err;
        EXPECT_EQ(run.Out, same.Out) << c.Shell;
        EXPECT_EQ(run.Err, same.Err) << c.Shell;
    }
    const TRun bad = ShellKgf(dir, "", "info - <'" + damaged + "'");
    EXPECT_EQ(bad.Status, 65);
    EXPECT_EQ(bad.Err.rfind("kgf: стандартный ввод: Строка 2: ", 0), 0u) << bad.Err;
    const TRun twice = ShellKgf(dir, "", "diff - - <'" + Bank + "'");
    EXPECT_EQ(twice.Status, 64);
    EXPECT_NE(twice.Err.find("стандартный ввод можно прочитать только один раз"),
              std::string::npos);
}

// Whatever a command prints must reach its place: a full disk is a failure, not a success that
// printed nothing.
TEST(KgfFiles, FailedWritesOnStandardOutputExit74) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    test::TTempDir dir;
    // A model the check has a word on.
    TModel model = NewModel(0);
    test::PlaceNode(model, {ItemKind::T, 0, 0, 1, 0, "Lone"});
    const std::string other = dir.File("lone.kgf");
    test::WriteBytes(other, KGFText(model));
    for (const std::string& args :
         {"info '" + Bank + "'", "check '" + other + "'", "diff '" + Bank + "' '" + other + "'",
          "resave '" + Bank + "' -", "render '" + Bank + "' --level 1 -", std::string("--help")}) {
        const TRun run = ShellKgf(dir, "", args + " >/dev/full");
        EXPECT_EQ(run.Status, 74) << args;
        EXPECT_EQ(run.Err, "kgf: стандартный вывод: запись не удалась\n") << args;
    }
}

// An output that cannot be made is 73; one that fails while it is written is 74, and the old
// file stays whole.
TEST(KgfFiles, FailedWritesOfAFileExit74) {
    test::TTempDir dir;
    const std::string out = dir.File("out.kgf");
    test::WriteBytes(out, "old");
    // A limit on the size of a file the process writes, with the signal it would raise ignored.
    const TRun run =
        ShellKgf(dir, "ulimit -f 2; trap '' XFSZ;", "resave '" + Bank + "' '" + out + "'");
    EXPECT_EQ(run.Status, 74) << run.Err;
    EXPECT_EQ(run.Err.rfind("kgf: " + out + ": ", 0), 0u) << run.Err;
    EXPECT_EQ(test::ReadBytes(out), "old");
}

// Under any name that leads to it, the input is never the output.
TEST(KgfFiles, OutputThatIsTheInputIsRefused) {
    test::TTempDir dir;
    const std::string model = dir.File("model.kgf");
    fs::copy_file(Bank, model);
    fs::create_symlink("model.kgf", dir.Path() / "link.kgf");
    fs::create_hard_link(model, dir.Path() / "hard.kgf");
    const std::vector<std::string> cases[] = {
        {"generate", model, model},
        {"generate", model, dir.File("link.kgf"), "--force"},
        {"generate", dir.File("link.kgf"), dir.File("./model.kgf")},
        {"resave", model, model},
        {"resave", model, dir.File("hard.kgf")},
    };
    for (const std::vector<std::string>& args : cases) {
        const TRun run = Kgf(args);
        EXPECT_EQ(run.Status, 64) << args[0] << " " << args[2];
        EXPECT_NE(run.Err.find(": это сам входной файл "), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(test::ReadBytes(model), test::ReadBytes(Bank));
    }
    const TRun copy = Kgf({"resave", model, dir.File("copy.kgf")});
    EXPECT_EQ(copy.Status, 0) << copy.Err;
}

TEST(KgfFiles, NodeInSlot999IsToldOnStandardError) {
    test::TTempDir dir;
    std::vector<std::string> lines = test::SplitLines(test::ExampleText());
    lines[39] = "999,";
    lines[47] = "Item Number:999";
    lines[83] = "Global_C_Source for node:999";
    const std::string model = dir.File("far.kgf");
    test::WriteBytes(model, test::JoinLines(lines));
    const TRun run = Kgf({"info", model});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "kgf: " + model +
                           ": узел 999 получил номер 1000, так как номер 999 означает «нет "
                           "узла»; все ссылки на узел следуют за ним\n");
    EXPECT_NE(run.Out.find("Узлов: 2"), std::string::npos);
}

// An endless input is refused at the size limit, within a limit of memory far below what
// reading on would take.
TEST(KgfFiles, EndlessInputIsRefusedWithBoundedMemory) {
    if (Sanitized())
        GTEST_SKIP() << "AddressSanitizer needs more address space than the limit allows";
    test::TTempDir dir;
    const std::string fifo = dir.File("endless");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The shell holds the pipe open both ways, so that the writer is there before kgf reads;
    // the writer itself lets go of that reader, so that it ends with kgf.
    const TRun run = ShellKgf(
        dir, MemoryLimit(256 * 1024) + " exec 3<>'" + fifo + "'; yes >'" + fifo + "' 3>&- &",
        "info '" + fifo + "'");
    EXPECT_EQ(run.Status, 74) << run.Err;
    EXPECT_EQ(run.Err, "kgf: " + fifo + ": файл больше 64 МБ, слишком велик для файла модели\n");
}

// A FIFO that no one writes to is read as an empty file at once.
TEST(KgfFiles, FifoWithoutAWriterIsAnEmptyFile) {
    test::TTempDir dir;
    const std::string fifo = dir.File("silent");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const TRun run = ShellKgf(dir, "", "info '" + fifo + "'");
    EXPECT_EQ(run.Status, 65) << run.Err;
    EXPECT_EQ(run.Err,
              "kgf: " + fifo + ": Строка 1: файл обрывается, а ожидался заголовок файла модели\n");
    // Should kgf wait for a writer, this lets it go.
    ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
}

TEST(KgfFiles, OutOfMemoryEndsWithAMessage) {
    if (Sanitized())
        GTEST_SKIP() << "AddressSanitizer needs more address space than the limit allows";
    test::TTempDir dir;
    const std::string model = dir.File("large.kgf");
    std::string text = test::ExampleText();
    text.insert(text.find("End_Of_ModelForward_C_Source"), std::string(48 << 20, 'x') + "\r\n");
    test::WriteBytes(model, text);
    const TRun run = ShellKgf(dir, MemoryLimit(32 * 1024), "info '" + model + "'");
    EXPECT_EQ(run.Status, 74) << run.Err;
    EXPECT_EQ(run.Err, "kgf: " + model + ": Недостаточно памяти\n");
    EXPECT_EQ(Kgf({"info", model}).Status, 0);
}

} // namespace
} // namespace korvald
