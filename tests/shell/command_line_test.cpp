/*
 * Checks how ParseCommandLine turns argument lists into a TCommandLine, and how TextAnswer turns
 * that result into text printed in place of starting the editor. The first test is table-driven:
 * each case gives the arguments and the model, flags and unknown option it expects. TextAnswer
 * gives text only for help, version or files. For files, it reports where each support file is
 * found under a given TPlaces, and it must create nothing on disk.
 */
#include "shell/command_line.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvald {
namespace {

namespace fs = std::filesystem;

// Each TCase holds the argument list and the expected model path, help, version and files flags,
// and the first unknown option, or an empty string when there is none.
TEST(CommandLine, OptionsAndTheModel) {
    struct TCase {
        std::vector<std::string> Args;
        std::optional<std::string> Model;
        bool Help, Version, Files;
        std::string Unknown;
    };
    // The cases show these rules. The first plain argument is the model and later ones are
    // ignored. A plain argument after an unknown option still counts as the model, so "offscreen"
    // is taken after "-platform". Only the first unknown option is recorded. After "--" every
    // argument is plain. A lone "-" is a model path, not an option.
    const TCase cases[] = {
        {{}, std::nullopt, false, false, false, ""},
        {{"m.kgf"}, "m.kgf", false, false, false, ""},
        {{"a.kgf", "b.kgf"}, "a.kgf", false, false, false, ""},
        {{"-h"}, std::nullopt, true, false, false, ""},
        {{"--help", "m.kgf"}, "m.kgf", true, false, false, ""},
        {{"-?"}, std::nullopt, true, false, false, ""},
        {{"-v"}, std::nullopt, false, true, false, ""},
        {{"--version"}, std::nullopt, false, true, false, ""},
        {{"--files"}, std::nullopt, false, false, true, ""},
        // Qt's options are still there before the application object takes them.
        {{"-platform", "offscreen", "--files"}, "offscreen", false, false, true, "-platform"},
        {{"--bogus", "-x", "m.kgf"}, "m.kgf", false, false, false, "--bogus"},
        {{"--", "--files", "-v"}, "--files", false, false, false, ""},
        {{"-"}, "-", false, false, false, ""},
    };
    for (const TCase& c : cases) {
        const TCommandLine command = ParseCommandLine(c.Args);
        // The printed argument list goes with every failed expectation, so the failing row can be
        // told apart.
        const std::string args = ::testing::PrintToString(c.Args);
        EXPECT_EQ(command.Model, c.Model) << args;
        EXPECT_EQ(command.ShowHelp, c.Help) << args;
        EXPECT_EQ(command.ShowVersion, c.Version) << args;
        EXPECT_EQ(command.ShowFiles, c.Files) << args;
        EXPECT_EQ(command.Unknown, c.Unknown) << args;
    }
}

// The argument lists "m.kgf" and "--bogus" give no text at all. When help is asked for, its text
// wins over --files and -v and names all three options. Without help, the version line wins over
// the files report.
TEST(CommandLine, OnlyHelpVersionAndFilesAnswerWithText) {
    const TPlaces places;
    EXPECT_FALSE(TextAnswer(ParseCommandLine({"m.kgf"}), places));
    EXPECT_FALSE(TextAnswer(ParseCommandLine({"--bogus"}), places));
    const auto help = TextAnswer(ParseCommandLine({"--files", "-v", "--help"}), places);
    ASSERT_TRUE(help);
    for (const char* option : {"--help", "--version", "--files"})
        EXPECT_NE(help->find(option), std::string::npos) << option;
    EXPECT_EQ(TextAnswer(ParseCommandLine({"--files", "-v"}), places),
              "korvald-constructor " KORVALD_VERSION "\n");
}

// An installed program started from an empty folder by a user who has no settings yet.
TEST(CommandLine, FilesReportsThePlacesAndMakesNothing) {
    // The layout is a start folder that stays empty, a share folder holding the three support
    // files, and a configuration folder that is never created.
    test::TTempDir dir;
    const std::string start = dir.File("work");
    const std::string share = dir.File("usr/share/korvald");
    const std::string config = dir.File("config/korvald");
    fs::create_directories(start);
    fs::create_directories(share + "/HELP");
    for (const char* file : {"MB.INI", "NODES.INI", "HELP/MBH.HLP"})
        test::WriteBytes(share + "/" + file, "[Desktop]\r\n");
    // The TPlaces are the start folder, the folders searched after it (a bin folder with nothing
    // in it, then share), and the configuration folder.
    const TPlaces places{start, {dir.File("usr/bin"), share}, config};

    // MB.INI is reported at the configuration folder even though only the share copy exists.
    // NODES.INI and the help file are reported where they were found. The user settings file is
    // always reported inside the configuration folder.
    EXPECT_EQ(TextAnswer(ParseCommandLine({"--files"}), places),
              "MB.INI: " + config + "/MB.INI\n" + "NODES.INI: " + share + "/NODES.INI\n" +
                  "HELP/MBH.HLP: " + share + "/HELP/MBH.HLP\n" +
                  "Настройки пользователя: " + config + "/constructor.conf\n");
    EXPECT_FALSE(fs::exists(dir.File("config")));
    EXPECT_TRUE(fs::is_empty(start));

    // The start folder's own files win; without a configuration folder nothing is kept.
    test::WriteBytes(start + "/MB.INI", "");
    fs::remove_all(share);
    // Here there are no search folders and no configuration folder. The start folder's MB.INI is
    // reported and the other two files are not found.
    EXPECT_EQ(TextAnswer(ParseCommandLine({"--files"}), {start, {}, {}}),
              "MB.INI: " + start +
                  "/MB.INI\nNODES.INI: не найден\nHELP/MBH.HLP: не найден\n"
                  "Настройки пользователя: не хранятся\n");
}

} // namespace
} // namespace korvald
