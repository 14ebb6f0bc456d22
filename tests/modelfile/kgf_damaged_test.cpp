/*
 * Tests how the KGF reader and writer refuse what they cannot take. The reader gets the damaged
 * texts of test::DamagedFiles, cuts at every line end of two whole files and a file with a bad
 * item count; it must answer Damaged with a message that starts with the line and leave the model
 * as it was, and both keep modes of LoadKGFModel must refuse alike. The writer, through
 * SaveKGFFile and KGFProblem, must refuse texts and numbers that would not read back, keeping the
 * old file, and must report input/output failures with the path. Messages are CP1251 bytes and are
 * turned into UTF-8 before they are compared.
 */
#include "base/cp1251.h"
#include "modelfile/kgf_file.h"
#include "modelfile/kgf_test_models.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::W;

// A refused file leaves the model as it was, so one model serves every case.
TEST(KgfDamaged, EachDamageIsRefusedNamingItsLine) {
    const TModel empty = TModel();
    TModel store = TModel();
    // Each TDamage gives a text, the line its message must name, a part the message must contain
    // and a label for failures.
    for (const test::TDamage& damage : test::DamagedFiles()) {
        const TFileResult result = ParseKGF(damage.Text, store);
        const std::string message = Cp1251ToUtf8(result.Message);
        EXPECT_EQ(result.Status, TFileStatus::Damaged) << damage.What;
        // rfind from position 0 can only match at the start, so this checks that the message
        // begins with the line prefix.
        EXPECT_EQ(message.rfind("Строка " + std::to_string(damage.Line) + ": ", 0), 0u)
            << damage.What << ": " << message;
        EXPECT_NE(message.find(damage.Expected), std::string::npos)
            << damage.What << ": " << message;
        EXPECT_EQ(store, empty) << damage.What;
    }
}

// Whatever the reader keeps, it reads and checks the whole file, and a refusal leaves nothing of
// the file in the model.
TEST(KgfDamaged, RefusedAlikeWhateverIsKept) {
    test::TTempDir dir;
    const std::string path = dir.File("damaged.kgf");
    for (const test::TDamage& damage : test::DamagedFiles()) {
        test::WriteBytes(path, damage.Text);
        // Keeping only the graph must not skip checking the rest: both reads give the same status
        // and message, and both models stay default.
        const TLoadedModel all = LoadKGFModel(path, TKgfKeep::Everything);
        const TLoadedModel graph = LoadKGFModel(path, TKgfKeep::Graph);
        EXPECT_EQ(all.Result.Status, TFileStatus::Damaged) << damage.What;
        EXPECT_EQ(graph.Result.Status, TFileStatus::Damaged) << damage.What;
        EXPECT_EQ(graph.Result.Message, all.Result.Message) << damage.What;
        EXPECT_EQ(all.Model, TModel()) << damage.What;
        EXPECT_EQ(graph.Model, TModel()) << damage.What;
    }
}

TEST(KgfDamaged, RefusalLeavesTheModelUntouched) {
    TModel store = test::ExampleStore();
    // A refused result converts to false.
    EXPECT_FALSE(ParseKGF(test::DamagedFiles().back().Text, store));
    EXPECT_EQ(store, test::ExampleStore());
}

TEST(KgfDamaged, LoadNamesTheFileAndTheLine) {
    test::TTempDir dir;
    const std::string path = dir.File("модель.kgf");
    test::WriteBytes(path, "Korvald Graph-File. Version 1.200\r\nModel name:M\r\nItems:x\r\n");
    TModel store = TModel();
    const TFileResult result = LoadKGFFile(path, store);
    EXPECT_EQ(result.Status, TFileStatus::Damaged);
    EXPECT_EQ(Cp1251ToUtf8(result.Message).rfind(path + ": Строка 3: ожидалось число узлов", 0), 0u)
        << Cp1251ToUtf8(result.Message);
}

// A file cut after any of its lines is refused; only the line end of "END_ALL" may go.
TEST(KgfDamaged, EveryCutIsRefused) {
    const TModel empty = TModel();
    TModel store = TModel();
    // The example text and the bank example file are both cut.
    const std::string bank =
        test::ReadBytes(std::string(KORVALD_SOURCE_DIR) + "/examples/bank.kgf");
    for (const std::string& text : {test::ExampleText(), bank}) {
        // end starts at 0, an empty text, and then steps past each line feed, so every prefix ends
        // after a whole line; the loop stops once end passes the last line feed, so the whole file
        // is never tried here.
        for (std::size_t end = 0; end < text.size() - 2; end = text.find('\n', end) + 1) {
            const TFileResult result = ParseKGF(text.substr(0, end), store);
            ASSERT_EQ(result.Status, TFileStatus::Damaged) << end;
            EXPECT_NE(Cp1251ToUtf8(result.Message).find("файл обрывается"), std::string::npos)
                << Cp1251ToUtf8(result.Message);
        }
        // None of the refusals left anything in the shared model.
        EXPECT_EQ(store, empty);
        TModel loaded = TModel();
        // Cutting three bytes reaches into the last line and is refused, while cutting two or one
        // leaves the line whole and is accepted; the accepted reads go into loaded, not store.
        for (const std::size_t cut : {text.size() - 3, text.size() - 2, text.size() - 1})
            EXPECT_EQ(static_cast<bool>(ParseKGF(text.substr(0, cut), loaded)),
                      cut >= text.size() - 2)
                << cut;
    }
}

// Texts that would read back as something else: saving them is refused and the old file stays.
TEST(KgfProblem, RefusesTextsTheFileCannotHold) {
    struct TCase {
        std::string What;
        std::function<void(TModel&)> Damage;
        std::string Where;
    };
    // Each case puts a block's marker line inside a text, or a line break inside a one-line field,
    // and names the part the message must start with after the path.
    const TCase cases[] = {
        {"CLCODE in the node text",
         [](TModel& s) {
             s.ItemTexts[2].GlobalSource = TTextList{"x", "CLCODE"};
         },
         "Узел 2"},
        {"end of the node text in CLCODE",
         [](TModel& s) { s.ItemTexts[1].ClCode = TTextList{"End_Of_Global_C_Source"}; }, "Узел 1"},
        {"end of a link text in it",
         [](TModel& s) { s.ItemTexts[1].LinkSources[2] = TTextList{"End_Of_Ifs_Source"}; },
         "Узел 1"},
        {"end of the model forward text",
         [](TModel& s) { s.ModelForward = {"End_Of_ModelForward_C_Source"}; }, "Модель"},
        {"end of the model begin text",
         [](TModel& s) {
             s.ModelBegin = {"", "End_Of_ModelBegin_C_Source"};
         },
         "Модель"},
        {"line break in a condition", [](TModel& s) { s[1].Conditions[2] = "a\nb"; }, "Узел 1"},
        {"line break in the model name", [](TModel& s) { s.ModelName = "a\n"; }, "Модель"},
        {"colon in a variable name",
         [](TModel& s) {
             s.VarCount = 2;
             s.VarNames[2] = "a:b";
         },
         "Переменная 2"},
        {"equals sign in a variable name",
         [](TModel& s) {
             s.VarCount = 1;
             s.VarNames[1] = "a=b";
         },
         "Переменная 1"},
    };
    test::TTempDir dir;
    const std::string path = dir.File("old.kgf");
    for (const TCase& c : cases) {
        TModel store = test::ExampleStore();
        c.Damage(store);
        // The target holds "old" before each save, so finding it unchanged shows that the refused
        // save wrote nothing.
        test::WriteBytes(path, "old");
        const TFileResult result = SaveKGFFile(store, path);
        EXPECT_EQ(result.Status, TFileStatus::Damaged) << c.What;
        EXPECT_EQ(Cp1251ToUtf8(result.Message).rfind(path + ": " + c.Where + ": ", 0), 0u)
            << c.What << ": " << Cp1251ToUtf8(result.Message);
        EXPECT_EQ(test::ReadBytes(path), "old") << c.What;
    }
}

// Numbers the reader would take differently or refuse: a model made elsewhere may hold them.
TEST(KgfProblem, RefusesNumbersTheFileCannotHold) {
    struct TCase {
        std::string What;
        std::function<void(TModel&)> Damage;
        std::string Message;
    };
    // KGFProblem returns a CP1251 message: levels must lie from -999 to 9999, the sublevel input
    // from 0 to 1000, a link target from 1 to 1000, the variable count from 0 to 200 and a kind
    // from 0 to 2.
    const TCase cases[] = {
        {"free level of five digits", [](TModel& s) { s.FreeLevel = 10000; },
         "Модель: номер свободного уровня 10000 вне пределов от -999 до 9999"},
        {"level of five digits", [](TModel& s) { s[2].Level = 12345; },
         "Узел 2: уровень 12345 вне пределов от -999 до 9999"},
        {"negative sublevel of five characters", [](TModel& s) { s[1].SubLevel = -1000; },
         "Узел 1: подуровень -1000 вне пределов от -999 до 9999"},
        {"sublevel input past the table", [](TModel& s) { s[1].SubInput = 1001; },
         "Узел 1: вход подуровня 1001 вне пределов от 0 до 1000"},
        {"link to node 0", [](TModel& s) { s[1].OutLinks[2] = 0; },
         "Узел 1: узел выходной ссылки 0 вне пределов от 1 до 1000"},
        {"link count past nine", [](TModel& s) { s[2].InLinks[1] = 12; },
         "Узел 2: число входных ссылок 10 вне пределов от 0 до 9"},
        {"201 variables", [](TModel& s) { s.VarCount = 201; },
         "Модель: число переменных 201 вне пределов от 0 до 200"},
        {"unknown variable kind",
         [](TModel& s) {
             s.VarCount = 1;
             s.VarNames[1] = "v";
             s.VarKinds[1] = 3;
         },
         "Переменная 1: вид 3 вне пределов от 0 до 2"},
    };
    for (const TCase& c : cases) {
        TModel store = test::ExampleStore();
        c.Damage(store);
        EXPECT_EQ(Cp1251ToUtf8(KGFProblem(store)),
                  c.Message + "; файл модели не может хранить такое число")
            << c.What;
    }
    // The limits themselves are accepted, and a model with no problem gives an empty string.
    TModel edge = test::ExampleStore();
    edge.FreeLevel = 9999;
    edge[1].Level = -999;
    EXPECT_EQ(KGFProblem(edge), "");
}

// The message names the path as it is, Cyrillic letters and all.
TEST(KgfSave, FailureNamesTheFile) {
    test::TTempDir dir;
    const std::string path = dir.File("нет/такой/папки/модель.kgf");
    // The directories do not exist, so the save is an input/output failure.
    const TFileResult result = SaveKGFFile(test::ExampleStore(), path);
    EXPECT_EQ(result.Status, TFileStatus::IoError);
    EXPECT_EQ(Cp1251ToUtf8(result.Message), path + ": Нет такого файла или каталога");
}

TEST(KgfSave, ReplacesTheOldFile) {
    test::TTempDir dir;
    const std::string path = dir.File("model.kgf");
    test::WriteBytes(path, "old contents");
    ASSERT_TRUE(SaveKGFFile(test::ExampleStore(), path));
    // The old contents are replaced by exactly the example text, with nothing of them left over.
    EXPECT_EQ(test::ReadBytes(path), test::ExampleText());
}

} // namespace
} // namespace korvald
