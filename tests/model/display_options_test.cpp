/*
 * Checks the display options logic against a model store: parsing the scale text, confirming the
 * dialog into the store, presetting and applying colours together with the INI file they are
 * written to, and finding a colour's cell in the sixteen-colour grid.
 */
#include "shell/display_options.h"

#include "model/settings.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace korvald;

// Surrounding spaces and a leading plus are accepted. Values below 2 are raised to 2 and large
// ones lowered to MaxScale. Text that is not a decimal integer, or that overflows a 32-bit
// integer, gives no value.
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

TEST(DisplayOptions, OkTakesScaleAndSwitchesButNotTheEditedColours) {
    TModelStore store;
    store.ForeGround = 1;
    store.BackGround = 2;
    TDisplayOptions options = LoadDisplayOptions(store);
    EXPECT_EQ(options.ScaleText, "20");
    EXPECT_TRUE(options.ShowToolbar);
    options.ScaleText = "1";
    options.ShowNames = true;
    options.ShowToolbar = false;
    options.ElasticLinks = true;
    options.Colours = {255, 0};

    // An empty string means success. The scale text "1" is stored as 2 and the switches become
    // FlagOn or FlagOff, while the colours edited in the options stay out of the store.
    EXPECT_EQ(ConfirmDisplayOptions(store, options), "");
    EXPECT_EQ(store.Scale, 2);
    EXPECT_EQ(store.ShowNames, FlagOn);
    EXPECT_EQ(store.ShowToolbar, FlagOff);
    EXPECT_EQ(store.ElasticLinks, FlagOn);
    EXPECT_EQ(store.ForeGround, 1);
    EXPECT_EQ(store.BackGround, 2);
}

TEST(DisplayOptions, ABadScaleChangesNothing) {
    TModelStore store;
    TDisplayOptions options = LoadDisplayOptions(store);
    options.ScaleText = test::W("два");
    options.ShowNames = true;
    // The error message comes back and the store keeps every default, ShowNames included.
    EXPECT_EQ(ConfirmDisplayOptions(store, options), test::W("'два' не является целым числом"));
    EXPECT_EQ(store.Scale, 20);
    EXPECT_EQ(store.ShowNames, FlagOff);
}

TEST(DisplayOptions, ApplyWritesTheColoursPresetsDoNot) {
    test::TTempDir dir;
    test::WriteBytes(dir.File("MB.INI"), "[Desktop]\r\nBackGround=1\r\nForeGround=2\r\n"
                                         "ShowNames=YES\r\n");
    TModelStore store;
    store.StartDir = dir.Path().string();
    TDisplayOptions options = LoadDisplayOptions(store);
    options.Colours = {255, 16777215};

    PresetColours(store);
    EXPECT_EQ(store.ForeGround, 65535);
    EXPECT_EQ(store.BackGround, 12632256);
    EXPECT_EQ(test::ReadBytes(dir.File("MB.INI")),
              "[Desktop]\r\nBackGround=1\r\nForeGround=2\r\nShowNames=YES\r\n");

    // Applying copies the colours into the store and rewrites only the two colour values in MB.INI
    // under StartDir, keeping the other line and the CRLF endings. Pointed at a directory that
    // does not exist, it returns an error.
    EXPECT_EQ(ApplyColours(store, options), "");
    EXPECT_EQ(store.ForeGround, 255);
    EXPECT_EQ(store.BackGround, 16777215);
    EXPECT_EQ(test::ReadBytes(dir.File("MB.INI")),
              "[Desktop]\r\nBackGround=16777215\r\nForeGround=255\r\nShowNames=YES\r\n");

    store.StartDir = dir.File("missing");
    EXPECT_NE(ApplyColours(store, options), "");
}

TEST(DisplayOptions, GridCellsAreTheSixteenColoursInOrder) {
    // GridCell gives a colour's place among the sixteen, from 0 to 15, or no value for any other
    // colour.
    EXPECT_EQ(GridCell(0x000000), 0);
    EXPECT_EQ(GridCell(0xC0C0C0), 7);
    EXPECT_EQ(GridCell(65535), 11);
    EXPECT_EQ(GridCell(0xFFFFFF), 15);
    EXPECT_EQ(GridCell(0x123456), std::nullopt);
}
