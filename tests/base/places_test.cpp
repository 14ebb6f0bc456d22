#include "base/places.h"
#include "model/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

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

    TSettings Read() const { return ReadSettings(Start, {Dir.File("usr/bin"), Share}, Config); }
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

TEST_F(TInstalled, AHelpFileFoundNowhereIsLookedForInTheStartFolder) {
    fs::remove_all(Share + "/HELP");
    EXPECT_EQ(HelpFile(Read()), Start + "/HELP/MBH.HLP");
}

} // namespace
} // namespace korvald
