/*
 * Runs the report command against a document holding one named node. WriteModelReport asks for an
 * HTML file and writes the same text ModelReport makes for the document. It then asks whether to
 * open the file and returns the path only when the answer is Yes. A cancelled file dialog writes
 * nothing and asks nothing. A file that cannot be written shows one error naming the path and asks
 * no question.
 */
#include "shell/report_command.h"

#include "base/cp1251.h"
#include "model/document.h"
#include "shell/model_report.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

// A model with a node, its picture drawn with names at scale 30.
class ReportCommandTest : public testing::Test {
protected:
    void SetUp() override {
        TModel model = NewModel(0);
        test::PlaceNode(model, {ItemKind::Q, 100, 80, 1, 0, test::W("Очередь")});
        document.Replace(model);
        document.ChangeSettings([](TSettings& settings) {
            settings.Scale = 30;
            settings.ShowNames = FlagOn;
        });
    }

    TDocument document;
    test::TScriptedPort port;
    test::TTempDir dir;
};

TEST_F(ReportCommandTest, WritesTheReportThenOffersToOpenIt) {
    const std::string path = dir.File("отчёт.html");
    // Runs Yes and then No against the same path. The file is removed each round, so the second
    // write is checked on its own.
    for (const TAnswer answer : {TAnswer::Yes, TAnswer::No}) {
        port.Files.push_back(path);
        port.Answers.push_back(answer);
        const std::optional<std::string> open =
            WriteModelReport(document, port, "/models/очередь.kgf");
        EXPECT_EQ(open, answer == TAnswer::Yes ? std::optional<std::string>(path) : std::nullopt);
        EXPECT_EQ(test::ReadBytes(path), ModelReport(document.Model(), document.Settings(),
                                                     {"/models/очередь.kgf", true, std::nullopt}));
        std::remove(path.c_str());
    }
    EXPECT_EQ(port.FileDialogs,
              (std::vector<std::string>{"HTML|*.html / html", "HTML|*.html / html"}));
    EXPECT_EQ(port.Questions,
              (std::vector<std::string>{"Отчёт о модели записан. Открыть его в браузере?",
                                        "Отчёт о модели записан. Открыть его в браузере?"}));
    test::ExpectScripted(port);
}

TEST_F(ReportCommandTest, CancelledOrUnwritableReportsAskNothingMore) {
    // A nullopt in Files scripts a cancelled file dialog.
    port.Files.push_back(std::nullopt);
    EXPECT_EQ(WriteModelReport(document, port, {}), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

    const std::string path = dir.File("нет/отчёт.html");
    port.Files.push_back(path);
    EXPECT_EQ(WriteModelReport(document, port, {}), std::nullopt);
    ASSERT_EQ(port.Errors.size(), 1U);
    EXPECT_NE(port.Errors[0].find(path), std::string::npos);
    EXPECT_TRUE(port.Questions.empty());
    // ReportOpenFailure's text is in Windows-1251, so it is converted before being compared with
    // the UTF-8 literal.
    EXPECT_EQ(Cp1251ToUtf8(ReportOpenFailure(path)),
              "Не удалось открыть отчёт в браузере: " + path);
    test::ExpectScripted(port);
}

} // namespace
} // namespace korvald
