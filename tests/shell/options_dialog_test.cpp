/*
 * Checks the display options dialog against a document whose settings point at a scratch settings
 * file. It covers how the scale and autosave texts are read and clamped, that OK takes the scale
 * and switches in one settings notice but leaves the edited colours, that Apply alone writes the
 * colours to the file, and how failures are reported. The fixture writes the file with values that
 * differ from the document's, so a test can tell whether the file was rewritten. It counts
 * settings notices and activates the dialog before each test, and teardown fails the test on any
 * unscripted prompt.
 */
#include "shell/options_dialog.h"

#include "model/document.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace korvald;

namespace {

// Members are built in declaration order: the folder must exist before Settings writes into it,
// and the document must exist before the dialog that is given it.
class OptionsDialogTest : public ::testing::Test {
protected:
    test::TTempDir Dir;
    TDocument Document{Settings(Dir)};
    test::TScriptedPort Port;
    TOptionsDialog Dialog{Document, Port};
    // Each notice adds its Settings flag, so changes that are not settings changes leave the count
    // alone.
    int Notices = 0;

    static TSettings Settings(const test::TTempDir& dir) {
        test::WriteBytes(dir.File("MB.INI"), "[Desktop]\r\nBackGround=1\r\nForeGround=2\r\n"
                                             "ShowNames=YES\r\n");
        TSettings settings;
        settings.SettingsFile = dir.File("MB.INI");
        settings.ForeGround = 1;
        settings.BackGround = 2;
        return settings;
    }

    void SetUp() override {
        Document.Subscribe([this](const TChange& change) { Notices += change.Settings; });
        Dialog.Activate();
    }
    void TearDown() override { test::ExpectScripted(Port); }
};

} // namespace

// Spaces around the digits and a leading plus are accepted. Values under 2 become 2 and values
// from 167772 up become MaxScale, but text outside the 32-bit range is refused like any
// non-number, so 2147483647 clamps while 2147483648 gives nullopt.
TEST(DisplayOptions, ScaleTextIsADecimalIntegerKeptWithinTheSurfaceLimits) {
    const struct {
        const char* text;
        std::optional<std::int32_t> scale;
    } cases[] = {
        {"20", 20},
        {" 35 ", 35},
        {"+7", 7},
        {"2", 2},
        {"1", 2},
        {"0", 2},
        {"-40", 2},
        {"167772", MaxScale},
        {"167773", MaxScale},
        {"2147483647", MaxScale},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"12px", std::nullopt},
        {"1.5", std::nullopt},
        {"$14", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseScale(c.text), c.scale) << '"' << c.text << '"';
}

// The scale text "1" comes in clamped to 2. The cell picked for the figures is dropped, and both
// colours stay as they were.
TEST_F(OptionsDialogTest, OkTakesScaleAndSwitchesButNotTheEditedColours) {
    EXPECT_EQ(Dialog.Scale, "20");
    EXPECT_TRUE(Dialog.ShowToolbar);
    Dialog.Scale = "1";
    Dialog.ShowNames = true;
    Dialog.ShowToolbar = false;
    Dialog.ElasticLinks = true;
    Dialog.PickCell(9);
    Dialog.Ok();
    const TSettings& settings = Document.Settings();
    EXPECT_EQ(settings.Scale, 2);
    EXPECT_EQ(settings.ShowNames, FlagOn);
    EXPECT_EQ(settings.ShowToolbar, FlagOff);
    EXPECT_EQ(settings.ElasticLinks, FlagOn);
    EXPECT_EQ(settings.ForeGround, 1);
    EXPECT_EQ(settings.BackGround, 2);
    EXPECT_EQ(Notices, 1);
}

TEST_F(OptionsDialogTest, ABadScaleChangesNothing) {
    Dialog.Scale = test::W("два");
    Dialog.ShowNames = true;
    Dialog.Ok();
    EXPECT_EQ(Port.Errors, std::vector<std::string>{"'два' не является целым числом"});
    EXPECT_EQ(Document.Settings().Scale, 20);
    EXPECT_EQ(Document.Settings().ShowNames, FlagOff);
    EXPECT_EQ(Notices, 0);
}

// Each OK takes the current text: negatives become 0 and more than a day becomes
// MaxAutosaveInterval. That last value is what remains after the refused text that follows.
TEST_F(OptionsDialogTest, TheAutosaveIntervalIsSecondsUpToADayAndZeroIsOff) {
    EXPECT_EQ(Dialog.AutosaveInterval, "60");
    const struct {
        const char* Text;
        std::int32_t Interval;
    } cases[] = {{"15", 15}, {"0", 0}, {"-5", 0}, {"86401", MaxAutosaveInterval}};
    for (const auto& c : cases) {
        Dialog.AutosaveInterval = c.Text;
        Dialog.Ok();
        EXPECT_EQ(Document.Settings().AutosaveInterval, c.Interval) << c.Text;
    }

    // Not a number: nothing is taken, not even a good scale.
    Dialog.Scale = "30";
    Dialog.AutosaveInterval = "1m";
    Dialog.Ok();
    EXPECT_EQ(Port.Errors, std::vector<std::string>{"'1m' не является целым числом"});
    EXPECT_EQ(Document.Settings().AutosaveInterval, MaxAutosaveInterval);
    EXPECT_EQ(Document.Settings().Scale, 20);
}

// Defaults sets 65535 and 12632256 (0xC0C0C0, grid cell 7) in the settings but leaves the file as
// written. Apply then writes cells 9 and 15 as 255 and 16777215, replacing only those two lines,
// and each of the two calls makes one notice.
TEST_F(OptionsDialogTest, ApplyWritesTheColoursPresetsDoNot) {
    Dialog.PickCell(9);
    Dialog.ColourItem = BackgroundItem;
    EXPECT_EQ(Dialog.MarkedCell(), std::nullopt);
    Dialog.PickCell(15);
    EXPECT_EQ(Dialog.MarkedCell(), 15);

    Dialog.Defaults();
    EXPECT_EQ(Document.Settings().ForeGround, 65535);
    EXPECT_EQ(Document.Settings().BackGround, 12632256);
    EXPECT_EQ(Dialog.Colours[FiguresItem], 65535);
    EXPECT_EQ(Dialog.ColourItem, FiguresItem);
    EXPECT_EQ(test::ReadBytes(Dir.File("MB.INI")),
              "[Desktop]\r\nBackGround=1\r\nForeGround=2\r\nShowNames=YES\r\n");

    Dialog.PickCell(9);
    Dialog.ColourItem = BackgroundItem;
    Dialog.PickCell(15);
    Dialog.Apply();
    EXPECT_EQ(Document.Settings().ForeGround, 255);
    EXPECT_EQ(Document.Settings().BackGround, 16777215);
    EXPECT_EQ(test::ReadBytes(Dir.File("MB.INI")),
              "[Desktop]\r\nBackGround=16777215\r\nForeGround=255\r\nShowNames=YES\r\n");
    EXPECT_EQ(Notices, 2);
}

TEST_F(OptionsDialogTest, AColourFileThatCannotBeWrittenIsReported) {
    Document.ChangeSettings(
        [&](TSettings& settings) { settings.SettingsFile = Dir.File("missing/MB.INI"); });
    Dialog.Apply();
    ASSERT_EQ(Port.Errors.size(), 1u);
    EXPECT_NE(Port.Errors[0].find("missing"), std::string::npos);
}

TEST(DisplayOptions, GridCellsAreTheSixteenColoursInOrder) {
    EXPECT_EQ(GridCell(0x000000), 0);
    EXPECT_EQ(GridCell(0xC0C0C0), 7);
    EXPECT_EQ(GridCell(65535), 11);
    EXPECT_EQ(GridCell(0xFFFFFF), 15);
    EXPECT_EQ(GridCell(0x123456), std::nullopt);
}
