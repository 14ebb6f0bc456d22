/*
 * Tests of the INI reader and writer, and of the settings read from and written to MB.INI.
 * TIniFile::Parse turns text into sections and keys matched without regard to case, and ReadInt
 * accepts only whole numbers. Write changes a value in place or appends a key or section, keeping
 * comments, spacing and line ends. ReadSettings falls back to defaults for missing or bad values,
 * while WriteSettings and WriteColours write back only some keys and return an empty message on
 * success.
 */
#include "base/ini.h"
#include "model/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvald {
namespace {

TEST(Ini, NamesMatchWithoutCaseValuesAreText) {
    const TIniFile ini = TIniFile::Parse("; comment\r\n[Desktop]\r\nFontSize = 12\r\n"
                                         "ShowNames=yes\r\n\r\n[MODEL]\r\nstartnumber=-7\r\n");
    EXPECT_EQ(ini.ReadString("desktop", "FONTSIZE"), "12");
    EXPECT_EQ(ini.ReadInt("Desktop", "FontSize"), 12);
    EXPECT_EQ(ini.ReadString("Desktop", "ShowNames"), "yes");
    EXPECT_EQ(ini.ReadInt("Model", "StartNumber"), -7);
    // Keys are looked up within their own section: FontSize exists, but under Desktop, not Model.
    EXPECT_EQ(ini.Read("Model", "FontSize"), std::nullopt);
    EXPECT_EQ(ini.Read("Nowhere", "x"), std::nullopt);
    EXPECT_EQ(ini.ReadString("Nowhere", "x", "dflt"), "dflt");
}

TEST(Ini, ReadIntRefusesWhatIsNotAWholeNumber) {
    // a has trailing text, b is empty, c is past the 32-bit range and f is hex, so all are
    // refused; a leading plus and surrounding spaces are accepted.
    const TIniFile ini = TIniFile::Parse("[s]\na=12x\nb=\nc=99999999999\nd=+5\ne= 8 \nf=0x10\n");
    for (const char* key : {"a", "b", "c", "f", "missing"})
        EXPECT_EQ(ini.ReadInt("s", key), std::nullopt) << key;
    EXPECT_EQ(ini.ReadInt("s", "d"), 5);
    EXPECT_EQ(ini.ReadInt("s", "e"), 8);
}

TEST(Ini, WritingAKeyChangesThatLineOnly) {
    const std::string before = "; keep me\r\n[Desktop]\r\nBackGround = 1\r\nOther=x\r\n\r\n"
                               "[Model]\r\nStartNumber=3\r\n";
    TIniFile ini = TIniFile::Parse(before);
    // The key is found without regard to case, and its line keeps its own spelling and the spaces
    // around the equals sign.
    ini.Write("DESKTOP", "background", "42");
    EXPECT_EQ(ini.Text(), "; keep me\r\n[Desktop]\r\nBackGround = 42\r\nOther=x\r\n\r\n"
                          "[Model]\r\nStartNumber=3\r\n");
    // A new key goes at the end of its section, before the blank line; a new section follows a
    // blank line at the end of the file, with the file's CRLF ends.
    ini.Write("Desktop", "ShowNames", "NO");
    ini.Write("Extra", "Key", "v");
    EXPECT_EQ(ini.Text(),
              "; keep me\r\n[Desktop]\r\nBackGround = 42\r\nOther=x\r\n"
              "ShowNames=NO\r\n\r\n[Model]\r\nStartNumber=3\r\n\r\n[Extra]\r\nKey=v\r\n");
}

TEST(Ini, KeepsUnixLineEnds) {
    TIniFile ini = TIniFile::Parse("[a]\nk=1\n");
    ini.Write("a", "k", "2");
    EXPECT_EQ(ini.Text(), "[a]\nk=2\n");
}

TEST(Settings, ReadsTheDesktopAndModelKeys) {
    test::TTempDir dir;
    test::WriteBytes(dir.File("MB.INI"), "[Desktop]\r\nBackGround=255\r\nForeGround=0\r\n"
                                         "FontSize=14\r\nElasticLinks=YES\r\nShowNames=Yes\r\n"
                                         "[Model]\r\nStartNumber=100\r\n");
    // ReadSettings takes a folder and reads the MB.INI inside it.
    TSettings settings = ReadSettings(dir.Path().string());
    EXPECT_EQ(settings.BackGround, 255);
    EXPECT_EQ(settings.ForeGround, 0);
    EXPECT_EQ(settings.FontSize, 14);
    EXPECT_EQ(settings.ElasticLinks, FlagOn);
    EXPECT_EQ(settings.ShowNames, FlagOff); // only exactly "YES" is on
    EXPECT_EQ(settings.StartNumber, 100);
}

TEST(Settings, MissingOrBadValuesFallBackToDefaults) {
    test::TTempDir dir;
    // The folder has no MB.INI yet, so every value comes from the defaults.
    TSettings settings = ReadSettings(dir.Path().string());
    EXPECT_EQ(settings.BackGround, PresetBackGround);
    EXPECT_EQ(settings.ForeGround, PresetForeGround);
    EXPECT_EQ(settings.FontSize, DefaultFontSize);
    EXPECT_EQ(settings.StartNumber, 0);
    EXPECT_EQ(settings.ElasticLinks, FlagOff);

    // A colour word, an empty size and an exponent all fail as whole numbers and fall back to the
    // defaults.
    test::WriteBytes(
        dir.File("MB.INI"),
        "[Desktop]\r\nBackGround=yellow\r\nFontSize=\r\n[Model]\r\nStartNumber=1e3\r\n");
    settings = ReadSettings(dir.Path().string());
    EXPECT_EQ(settings.BackGround, PresetBackGround);
    EXPECT_EQ(settings.FontSize, DefaultFontSize);
    EXPECT_EQ(settings.StartNumber, 0);
}

TEST(Settings, ExitWritesColoursAndFlagsOnly) {
    test::TTempDir dir;
    test::WriteBytes(dir.File("MB.INI"), "[Desktop]\r\nBackGround=1\r\nForeGround=2\r\n"
                                         "FontSize=99\r\nElasticLinks=NO\r\nShowNames=NO\r\n"
                                         "; note\r\n[Model]\r\nStartNumber=abc\r\n");
    TSettings settings;
    settings.SettingsFile = dir.File("MB.INI");
    settings.BackGround = 65535;
    settings.ForeGround = 0;
    settings.FontSize = 10;
    settings.ElasticLinks = FlagOn;
    settings.ShowNames = FlagOff;
    // FontSize 10 is not written, so the file's 99 stays, and the comment and the unreadable
    // StartNumber are kept as they were.
    EXPECT_EQ(WriteSettings(settings), "");
    EXPECT_EQ(test::ReadBytes(dir.File("MB.INI")),
              "[Desktop]\r\nBackGround=65535\r\nForeGround=0\r\nFontSize=99\r\n"
              "ElasticLinks=YES\r\nShowNames=NO\r\n; note\r\n[Model]\r\nStartNumber=abc\r\n");
}

TEST(Settings, ColoursAloneLeaveFlagsAsTheyWere) {
    test::TTempDir dir;
    test::WriteBytes(dir.File("MB.INI"), "[Desktop]\r\nElasticLinks=NO\r\n");
    TSettings settings;
    settings.SettingsFile = dir.File("MB.INI");
    settings.BackGround = 7;
    settings.ForeGround = 8;
    settings.ElasticLinks = FlagOn;
    // WriteColours leaves ElasticLinks at NO even though the settings hold it on, and appends the
    // missing colour keys to the Desktop section.
    EXPECT_EQ(WriteColours(settings), "");
    EXPECT_EQ(test::ReadBytes(dir.File("MB.INI")),
              "[Desktop]\r\nElasticLinks=NO\r\nBackGround=7\r\nForeGround=8\r\n");
}

// A write of the settings that fails half-way (a full disk, a limit on a file's size) leaves
// MB.INI whole, as it was, and nothing beside it.
TEST(Settings, AWriteThatFailsHalfWayLeavesTheFileWhole) {
    test::TTempDir dir;
    const std::string path = dir.File("MB.INI");
    // The 64 KiB comment makes the file far larger than the child's 4096-byte file size limit, so
    // any rewrite of it must fail partway.
    const std::string before =
        "[Desktop]\r\nBackGround=1\r\n;" + std::string(64 * 1024, '-') + "\r\nShowNames=NO\r\n";
    test::WriteBytes(path, before);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        // With SIGXFSZ ignored, a write over the limit fails with an error instead of killing the
        // child, so WriteSettings returns a message and the child exits with 1.
        std::signal(SIGXFSZ, SIG_IGN);
        TSettings settings;
        settings.StartDir = dir.Path().string();
        settings.SettingsFile = path;
        settings.BackGround = 2;
        ::_exit(WriteSettings(settings).empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the failure is reported";
    EXPECT_EQ(test::ReadBytes(path), before);
    // A single entry in the folder means no temporary file was left beside MB.INI.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

} // namespace
} // namespace korvald
