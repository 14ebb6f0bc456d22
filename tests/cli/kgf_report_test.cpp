// kgf report: the examples' reports, their options, and what the command refuses.
#include "base/cp1251.h"
#include "cli/kgf_run.h"
#include "editor/level_picture.h"
#include "modelfile/kgf_file.h"
#include "support/report_page.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::Kgf;
using TRun = test::TKgfRun;

// Both example models live under the source tree. Their paths are joined to KORVALD_SOURCE_DIR by
// literal concatenation at compile time.
const std::string Bank = KORVALD_SOURCE_DIR "/examples/bank.kgf";
const std::string Warehouse = KORVALD_SOURCE_DIR "/examples/warehouse.kgf";

// The texts the pictures of the page write.
std::set<std::string> PictureTexts(const std::string& html) {
    // Parses the page and gathers the content of each text element into a set, so a test can ask
    // whether a name appears anywhere in the pictures, whatever the order or the repeats.
    return test::Texts(test::Elements(test::ParsePage(html), "text"));
}

TEST(KgfReport, ExamplesGiveTheSamePageToAFileAndToTheOutput) {
    test::TTempDir dir;
    for (const std::string& model : {Bank, Warehouse}) {
        SCOPED_TRACE(model);
        // An output of "-" sends the page to the captured output stream instead of to a file.
        const TRun run = Kgf({"report", model, "-"});
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        const test::TElements page = test::ParsePage(run.Out);
        test::ExpectSelfContained(page);
        EXPECT_FALSE(test::Elements(page, "svg").empty());
        const std::string out = dir.File("report.html");
        // The file must hold byte for byte the page that was printed. A second run must match the
        // first, so the page holds nothing that varies between runs.
        EXPECT_EQ(Kgf({"report", model, out}).Status, 0);
        EXPECT_EQ(test::ReadBytes(out), run.Out);
        EXPECT_EQ(Kgf({"report", model, "-"}).Out, run.Out);
    }
}

TEST(KgfReport, OptionsChooseLevelsPicturesAndNames) {
    const TLoadedModel bank = LoadKGFModel(Bank);
    ASSERT_TRUE(bank.Result);
    std::string name;
    // Takes the name of the lowest-numbered level-1 node and converts it from CP1251 so it
    // compares with the page's UTF-8 text. The loop condition stops at the first name found.
    for (int n = 1; n <= LastSlot(bank.Model) && name.empty(); ++n)
        if (bank.Model.IsNode(n) && bank.Model[n].Level == 1)
            name = Cp1251ToUtf8(bank.Model[n].Name);

    const std::string named = Kgf({"report", Bank, "-"}).Out;
    EXPECT_TRUE(PictureTexts(named).contains(name)) << name;
    // Names are on by default, so "--names" must leave the page unchanged.
    EXPECT_EQ(Kgf({"report", Bank, "-", "--names"}).Out, named);
    // The option is accepted ahead of the model path, so options and positional arguments may be
    // mixed.
    EXPECT_FALSE(PictureTexts(Kgf({"report", "--no-names", Bank, "-"}).Out).contains(name));

    const TRun plain = Kgf({"report", Bank, "-", "--no-pictures"});
    ASSERT_EQ(plain.Status, 0);
    // Without pictures no svg element is left, yet the level-1 section is still written.
    EXPECT_TRUE(test::Elements(test::ParsePage(plain.Out), "svg").empty());
    EXPECT_FALSE(test::Section(test::ParsePage(plain.Out), "level-1").empty());

    const TRun level = Kgf({"report", Bank, "-", "--level", "2"});
    ASSERT_EQ(level.Status, 0) << level.Err;
    const test::TElements page = test::ParsePage(level.Out);
    EXPECT_TRUE(test::Section(page, "level-1").empty());
    EXPECT_FALSE(test::Section(page, "level-2").empty());
}

TEST(KgfReport, RefusesWhatOtherCommandsRefuse) {
    // Each list is a usage error: no output, a second output, --level without a value, a zero or
    // non-numeric level, and an option the command does not take.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"report", Bank},
                                               {"report", Bank, "-", "extra.html"},
                                               {"report", Bank, "-", "--level"},
                                               {"report", Bank, "-", "--level", "0"},
                                               {"report", Bank, "-", "--level", "x"},
                                               {"report", Bank, "-", "--pictures"}}) {
        const TRun run = Kgf(args);
        // The last argument labels the failing case. A refused command prints nothing to the
        // output.
        EXPECT_EQ(run.Status, 64) << args.back();
        EXPECT_EQ(run.Out, "");
    }
    // A valid number naming a level the model lacks gets the same status and a message that quotes
    // the number.
    const TRun unknown = Kgf({"report", Bank, "-", "--level", "4321"});
    EXPECT_EQ(unknown.Status, 64);
    EXPECT_EQ(unknown.Err, "kgf: уровня 4321 в модели нет\n");

    test::TTempDir dir;
    const std::string damaged = dir.File("damaged.kgf");
    test::WriteBytes(damaged, "Korvald Graph-File. Version 1.200\r\nModel name:x\r\nItems:z\r\n");
    const TRun refused = Kgf({"report", damaged, dir.File("out.html")});
    EXPECT_EQ(refused.Status, 65);
    EXPECT_EQ(refused.Out, "");
    // A model that fails to load leaves no output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.html")));
    EXPECT_EQ(Kgf({"report", dir.File("missing.kgf"), "-"}).Status, 66);
    EXPECT_EQ(Kgf({"report", Bank, dir.File("no/such/folder/out.html")}).Status, 73);
    // The report never takes the model's place.
    const std::string model = dir.File("model.kgf");
    test::WriteBytes(model, test::ReadBytes(Bank));
    // The model's own path as output is refused before anything is written, so the copy keeps its
    // bytes.
    EXPECT_EQ(Kgf({"report", model, model}).Status, 64);
    EXPECT_EQ(test::ReadBytes(model), test::ReadBytes(Bank));
}

} // namespace
} // namespace korvald
