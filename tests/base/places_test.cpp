#include "base/cp1251.h"
#include "base/ini.h"
#include "base/places.h"
#include "model/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace korvald {
namespace {

namespace fs = std::filesystem;

TEST(Places, TheUserConfigFolderFollowsTheXdgRules) {
    struct TCase {
        const char* Xdg;
        const char* Home;
        const char* Expected;
    };
    const TCase cases[] = {
        {"/cfg", "/home/u", "/cfg/korvald"},
        {nullptr, "/home/u", "/home/u/.config/korvald"},
        {"", "/home/u", "/home/u/.config/korvald"},
        {"relative/cfg", "/home/u", "/home/u/.config/korvald"},
        {nullptr, "", ""},
        {nullptr, nullptr, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(UserConfigDir(c.Xdg, c.Home), c.Expected)
            << (c.Xdg ? c.Xdg : "null") << " " << (c.Home ? c.Home : "null");
}

TEST(Places, TheUserStateFolderFollowsTheXdgRules) {
    EXPECT_EQ(UserStateDir("/st", "/home/u"), "/st/korvald-constructor");
    EXPECT_EQ(UserStateDir(nullptr, "/home/u"), "/home/u/.local/state/korvald-constructor");
    EXPECT_EQ(UserStateDir("rel", "/home/u"), "/home/u/.local/state/korvald-constructor");
    EXPECT_EQ(UserStateDir("", nullptr), "");
}

TEST(Places, AnInstalledProgramLooksBesideItselfThenInItsShareFolder) {
    EXPECT_EQ(ProgramDataDirs("/usr/bin", "../share/korvald"),
              (std::vector<std::string>{"/usr/bin", "/usr/share/korvald"}));
    EXPECT_TRUE(ProgramDataDirs("", "../share/korvald").empty());
}

// A start folder, the share folder of an installed program with the supplied files, and the
// user's configuration folder, not made yet.
struct TInstalled : ::testing::Test {
    test::TTempDir Dir;
    std::string Start = Dir.File("work");
    std::string Share = Dir.File("usr/share/korvald");
    std::string Config = Dir.File("config/korvald");
    std::string Supplied = "[Desktop]\r\nBackGround=255\r\nElasticLinks=YES\r\n[Model]\r\n"
                           "StartNumber=40\r\n";

    void SetUp() override {
        fs::create_directories(Start);
        fs::create_directories(Share + "/HELP");
        test::WriteBytes(Share + "/MB.INI", Supplied);
        test::WriteBytes(Share + "/NODES.INI", "[Node_types]\r\ntype1=AG\r\n[AG]\r\n"
                                               "typename=shared\r\n");
        test::WriteBytes(Share + "/HELP/MBH.HLP", "<html></html>");
        fs::permissions(Share + "/MB.INI", fs::perms::owner_read);
    }

    std::vector<std::string> DataDirs() const { return {Dir.File("usr/bin"), Share}; }
    TSettings Read() const { return ReadSettings(Start, DataDirs(), Config); }
};

TEST_F(TInstalled, WithoutMbIniInTheStartFolderTheSettingsLiveInTheConfigFolder) {
    TSettings settings = Read();
    EXPECT_EQ(settings.SettingsFile, Config + "/MB.INI");
    EXPECT_EQ(test::ReadBytes(Config + "/MB.INI"), Supplied);
    EXPECT_EQ(settings.BackGround, 255);
    EXPECT_EQ(settings.StartNumber, 40);
    EXPECT_EQ(settings.NodeTypes[1].TypeName, "shared");
    EXPECT_EQ(HelpFile(settings), Share + "/HELP/MBH.HLP");

    // Written back where it was read; the start folder gets none, the supplied file is kept.
    settings.ShowNames = FlagOn;
    EXPECT_EQ(WriteSettings(settings), "");
    EXPECT_FALSE(fs::exists(Start + "/MB.INI"));
    EXPECT_EQ(test::ReadBytes(Share + "/MB.INI"), Supplied);
    EXPECT_EQ(Read().ShowNames, FlagOn);
    EXPECT_EQ(Read().SettingsFile, Config + "/MB.INI");
}

TEST_F(TInstalled, TheStartFolderComesFirst) {
    test::WriteBytes(Start + "/MB.INI", "[Desktop]\r\nBackGround=7\r\n");
    test::WriteBytes(Start + "/NODES.INI", "[Node_types]\r\ntype1=AG\r\n[AG]\r\ntypename=own\r\n");
    TSettings settings = Read();
    EXPECT_EQ(settings.SettingsFile, Start + "/MB.INI");
    EXPECT_EQ(settings.BackGround, 7);
    EXPECT_EQ(settings.NodeTypes[1].TypeName, "own");
    EXPECT_FALSE(fs::exists(Config));
    EXPECT_EQ(WriteSettings(settings), "");
    EXPECT_NE(test::ReadBytes(Start + "/MB.INI").find("ShowNames=NO"), std::string::npos);
}

TEST_F(TInstalled, WithoutASuppliedFileTheExitMakesTheUsersOwn) {
    fs::remove(Share + "/MB.INI");
    TSettings settings = Read();
    EXPECT_EQ(settings.SettingsFile, Config + "/MB.INI");
    EXPECT_EQ(settings.BackGround, PresetBackGround);
    EXPECT_FALSE(fs::exists(Config + "/MB.INI"));
    EXPECT_EQ(WriteSettings(settings), "");
    EXPECT_EQ(Read().BackGround, PresetBackGround);
    EXPECT_FALSE(fs::exists(Start + "/MB.INI"));
}

TEST_F(TInstalled, WithoutAConfigFolderNothingIsWritten) {
    TSettings settings = ReadSettings(Start, {Share}, {});
    EXPECT_EQ(settings.SettingsFile, "");
    EXPECT_EQ(settings.BackGround, PresetBackGround);
    EXPECT_EQ(WriteSettings(settings), "");
    EXPECT_EQ(WriteColours(settings), "");
    EXPECT_TRUE(fs::is_empty(Start));
}

// What a start-up told, one message a line, run in a child process so that a start that hangs
// or reads without end cannot take the test with it; nullopt when it did not end by itself.
std::optional<std::string> ProblemsOfAStart(const std::string& start,
                                            const std::vector<std::string>& dataDirs,
                                            const std::string& config) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        ::alarm(20); // a hang guard, never reached when the start-up ends
        std::vector<std::string> problems;
        ReadSettings(start, dataDirs, config, &problems);
        for (const std::string& problem : problems) {
            const std::string line = problem + "\n";
            if (::write(pipe[1], line.data(), line.size()) < 0)
                ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Cp1251ToUtf8(told);
}

// A settings file or catalogue that is not a regular file, or is far too large, never holds the
// start-up: a name in the start folder that is not a regular file is passed by for the next
// place, the one file a place gives is refused, each with a message, and a settings file
// refused is never written over at exit.
TEST_F(TInstalled, SettingsFilesThatAreNotFilesAreRefusedWithAMessage) {
    const std::string fifo = "канал (FIFO), а не обычный файл";
    struct TCase {
        const char* What;
        std::function<void()> Plant;
        std::vector<std::string> Told;
        std::int32_t BackGround;
        std::string TypeName;
    };
    const TCase cases[] = {
        {"a FIFO for MB.INI and NODES.INI in the start folder",
         [&] {
             ::mkfifo((Start + "/MB.INI").c_str(), 0600);
             ::mkfifo((Start + "/NODES.INI").c_str(), 0600);
         },
         {Start + "/MB.INI: это " + fifo + "; он пропущен",
          Start + "/NODES.INI: это " + fifo + "; он пропущен"},
         255,
         "shared"},
        {"NODES.INI a link to /dev/zero, and no catalogue elsewhere",
         [&] {
             fs::remove(Share + "/NODES.INI");
             fs::create_symlink("/dev/zero", Start + "/NODES.INI");
         },
         {Start + "/NODES.INI: это устройство, а не обычный файл; он пропущен"},
         255,
         ""},
        {"a FIFO for the configuration folder's MB.INI",
         [&] {
             fs::create_directories(Config);
             ::mkfifo((Config + "/MB.INI").c_str(), 0600);
         },
         {Config + "/MB.INI: это " + fifo +
          "; настройки взяты по умолчанию и при выходе в этот файл не записываются"},
         PresetBackGround,
         "shared"},
        {"a folder for MB.INI in the start folder",
         [&] { fs::create_directory(Start + "/MB.INI"); },
         {Start + "/MB.INI: это каталог, а не обычный файл; он пропущен"},
         255,
         "shared"},
        {"an MB.INI past the limit",
         [&] {
             test::WriteBytes(Start + "/MB.INI", "[Desktop]\r\nBackGround=7\r\n");
             fs::resize_file(Start + "/MB.INI", MaxSettingsFileSize + 1);
         },
         {Start + "/MB.INI: файл больше 1 МБ, слишком велик для файла настроек; настройки взяты "
                  "по умолчанию и при выходе в этот файл не записываются"},
         PresetBackGround,
         "shared"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        for (const std::string& made : {Start, Config, Dir.File("usr")})
            fs::remove_all(made);
        SetUp();
        c.Plant();
        const std::optional<std::string> told = ProblemsOfAStart(Start, DataDirs(), Config);
        if (!told) {
            ADD_FAILURE() << "the start-up did not end";
            continue;
        }
        std::string expected;
        for (const std::string& line : c.Told)
            expected += line + "\n";
        EXPECT_EQ(*told, expected);

        TSettings settings = Read();
        EXPECT_EQ(settings.BackGround, c.BackGround);
        EXPECT_EQ(settings.NodeTypes[1].TypeName, c.TypeName);
        // Every name but the settings file written back stays what it was.
        const auto standing = [&] {
            std::vector<std::pair<fs::file_type, std::uintmax_t>> files;
            for (const std::string& path : {Start + "/MB.INI", Config + "/MB.INI"}) {
                const fs::file_status status = fs::symlink_status(path);
                if (path != settings.SettingsFile)
                    files.emplace_back(status.type(),
                                       fs::is_regular_file(status) ? fs::file_size(path) : 0);
            }
            return files;
        };
        const auto before = standing();
        settings.ShowNames = FlagOn;
        EXPECT_EQ(WriteSettings(settings), "");
        EXPECT_EQ(standing(), before);
    }
}

// MB.INI of the start folder is never written through a link: the start folder is wherever the
// program was started, and a link planted there (an archive unpacked, a shared folder) may name
// any file of the user's. The link and the file it names stay, and the exit says why; an exit
// that changes nothing writes nothing and says nothing. The configuration folder is the user's
// own: a link there (a dotfiles manager's) is followed.
TEST_F(TInstalled, MbIniOfTheStartFolderIsNotWrittenThroughALink) {
    const std::string refused = Start + "/MB.INI: это символьная ссылка; через неё файл не "
                                        "записывается, а то, на что она указывает, не изменено";
    const std::string profile = Dir.File("profile");
    const std::string profileText = "export PATH=$HOME/bin:$PATH\n";
    test::WriteBytes(profile, profileText);
    fs::create_symlink("../profile", Start + "/MB.INI");
    TSettings settings = Read();
    EXPECT_EQ(settings.SettingsFile, Start + "/MB.INI");
    EXPECT_EQ(Cp1251ToUtf8(WriteSettings(settings)), refused);
    EXPECT_EQ(test::ReadBytes(profile), profileText);
    EXPECT_TRUE(fs::is_symlink(Start + "/MB.INI"));

    const std::string shared = Dir.File("shared-MB.INI");
    const std::string sharedText = "[Desktop]\r\nBackGround=7\r\nForeGround=8\r\n"
                                   "ElasticLinks=NO\r\nShowNames=NO\r\n";
    test::WriteBytes(shared, sharedText);
    fs::remove(Start + "/MB.INI");
    fs::create_symlink(shared, Start + "/MB.INI");
    settings = Read();
    EXPECT_EQ(settings.BackGround, 7);
    EXPECT_EQ(WriteSettings(settings), "");
    settings.ShowNames = FlagOn;
    EXPECT_EQ(Cp1251ToUtf8(WriteSettings(settings)), refused);
    EXPECT_EQ(test::ReadBytes(shared), sharedText);

    fs::remove(Start + "/MB.INI");
    fs::create_directories(Config);
    fs::create_symlink(shared, Config + "/MB.INI");
    settings = Read();
    settings.ShowNames = FlagOn;
    EXPECT_EQ(WriteSettings(settings), "");
    EXPECT_TRUE(fs::is_symlink(Config + "/MB.INI"));
    EXPECT_NE(test::ReadBytes(shared).find("ShowNames=YES"), std::string::npos);
}

TEST_F(TInstalled, AHelpFileFoundNowhereIsLookedForInTheStartFolder) {
    fs::remove_all(Share + "/HELP");
    EXPECT_EQ(HelpFile(Read()), Start + "/HELP/MBH.HLP");
}

} // namespace
} // namespace korvald
