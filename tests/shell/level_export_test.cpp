/*
 * Checks, through a scripted port, how the active level is exported as SVG and printed. The
 * fixture puts one queue on level 1, sets scale 30 with names shown, and makes the level window
 * the active one. The tests cover the SVG file dialog and the written bytes, a cancelled export,
 * an export the writer fails, and an export or print refused while the tree window is active. They
 * also check what the print window receives.
 */
#include "shell/level_export.h"

#include "base/cp1251.h"
#include "editor/level_picture.h"
#include "model/document.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

// Level 1 holds a node and its window is active, at scale 30 with names shown.
class LevelExportTest : public testing::Test {
protected:
    void SetUp() override {
        TModel model = NewModel(0);
        test::PlaceNode(model, {ItemKind::Q, 100, 80, 1, 0, test::W("Очередь")});
        document.Replace(model);
        document.ChangeSettings([](TSettings& settings) {
            settings.Scale = 30;
            settings.ShowNames = FlagOn;
        });
        // Export and print look at which window is active, so the level window is activated here
        // and the refusal test switches to the tree.
        document.ChangeSession(
            [](TSession& session) { ActivateWindow(session, TActiveWindow::Level); });
    }

    TDocument document;
    test::TScriptedPort port;
    test::TTempDir dir;
};

TEST_F(LevelExportTest, SvgIsTheWholeActiveLevelAsTheSettingsDrawIt) {
    const std::string path = dir.File("level.svg");
    port.Files.push_back(path);
    EXPECT_TRUE(ExportLevelSvg(document, port));
    EXPECT_EQ(port.FileDialogs, std::vector<std::string>{"SVG|*.SVG / SVG"});
    // The expected bytes come from LevelSvg for level 1 with the same model and settings, so the
    // file must be exactly what the drawing code makes.
    EXPECT_EQ(test::ReadBytes(path), LevelSvg(document.Model(), document.Settings(), 1));
    test::ExpectScripted(port);
}

TEST_F(LevelExportTest, CancelledRefusedAndFailedExports) {
    // An empty file answer is a cancelled dialog: the export returns false and reports nothing.
    port.Files.push_back(std::nullopt);
    EXPECT_FALSE(ExportLevelSvg(document, port));
    EXPECT_TRUE(port.Errors.empty());

    // The folder does not exist, so the write fails and the export shows exactly one error.
    port.Files.push_back(dir.File("no/such/folder/level.svg"));
    EXPECT_FALSE(ExportLevelSvg(document, port));
    ASSERT_EQ(port.Errors.size(), 1U);

    // With the tree active, both export and print refuse without asking for a file; each adds an
    // error, giving three in all, and the last is the refusal text turned into UTF-8.
    document.ChangeSession([](TSession& session) { ActivateWindow(session, TActiveWindow::Tree); });
    EXPECT_FALSE(ExportLevelSvg(document, port));
    PrintLevel(document, port);
    EXPECT_EQ(port.Errors.size(), 3U);
    EXPECT_EQ(port.Errors[2], Cp1251ToUtf8(ImageExportRefusal()));
    test::ExpectScripted(port);
}

TEST_F(LevelExportTest, PrintShowsThePrintWindowOfTheActiveLevel) {
    document.ChangeSession([](TSession& session) { session.CurLevel = 3; });
    port.Expect<TLevelPrint>([&](TLevelPrint& print) {
        EXPECT_EQ(print.Level, 3);
        // The address comparison shows the print window gets the document's own model rather than
        // a copy.
        EXPECT_EQ(&print.Model, &document.Model());
        EXPECT_EQ(print.Settings.Scale, 30);
        return TDialogResult::Ok;
    });
    PrintLevel(document, port);
    test::ExpectScripted(port);
}

} // namespace
} // namespace korvald
