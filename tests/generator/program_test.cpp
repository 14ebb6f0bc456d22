#include "base/cp1251.h"
#include "generator/program.h"
#include "model_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace korvald {
namespace {

using test::TModelBuilder;
using test::W;

std::string Golden(const std::string& name) {
    return test::ReadBytes(std::string(KORVALD_TEST_DATA) + "/generator/" + name);
}

// Compared as UTF-8 so that a failure shows a readable diff; the conversion is one to one, so
// equal texts are equal bytes.
void ExpectGolden(const TModel& store, const std::string& name) {
    const std::string golden = Golden(name);
    ASSERT_NE(golden.find("\r\n"), std::string::npos) << name << " lost its CR LF line ends";
    EXPECT_EQ(Cp1251ToUtf8(ProgramText(store)), Cp1251ToUtf8(golden));
}

// Five nodes with the start-up options: generator, queue, server with two branches and two
// terminators; the same model as worked_example.kgf.
TModel WorkedExample() {
    TModelBuilder m;
    m.Model.ModelName = "Test model";
    m.Node(1, ItemKind::AG, "Gen");
    m.Params(1, {"0", "expo", "10", "0", "0", "none"});
    m.Node(2, ItemKind::Q, "Queue1");
    m.Node(3, ItemKind::S, "Serv1");
    m.Params(3, {"1", "none", "norm", "5", "1", "0"});
    m.Node(4, ItemKind::T, "Term1");
    m.Node(5, ItemKind::T, "Term2");
    const std::pair<int, int> places[] = {{100, 60}, {100, 180}, {100, 300}, {40, 420}, {160, 420}};
    for (int n = 1; n <= 5; ++n) {
        m.Model[n].X = places[n - 1].first;
        m.Model[n].Y = places[n - 1].second;
    }
    m.Link(1, 2);
    m.Link(2, 3);
    m.Link(3, 4, "t->ps>5");
    m.Link(3, 5);
    return std::move(m.Model);
}

TEST(Program, WorkedExample) {
    ExpectGolden(WorkedExample(), "worked_example.CPP");
}

// No node, no variable, no text: the fixed lines only, and the node count is TopNumber.
TEST(Program, ModelWithoutNodes) {
    ExpectGolden(NewModel(0), "empty_model.CPP");
}

// Variables with and without values, model texts, node texts, branches of two and three
// outputs, a creator, second outputs to pay, rent and down nodes, generators on two levels
// (one with a second output it never names), a parent with texts that are never written, and
// a freed slot below TopNumber that still counts in the node count while the parent does not.
TModel BankModel() {
    TModelBuilder m;
    TModel& s = m.Model;
    s.ModelName = W("Банк");
    s.ModBegOptions = {"", "X1", "X2", "1000", "(long)time(NULL)", "geo", "0.5", "X7", "flow", "4"};
    s.ModEndOptions = {"", "bank.rep", "1", "60", "none"};
    const std::tuple<const char*, std::uint8_t, const char*> vars[] = {
        {"n", 0, "5"}, {"sum", 2, ""}, {"rate", 1, "not declared"}, {"big", 2, "1.5e3"}};
    for (const auto& [name, kind, value] : vars) {
        ++s.VarCount;
        s.VarNames[s.VarCount] = name;
        s.VarKinds[s.VarCount] = kind;
        s.VarValues[s.VarCount] = value;
    }
    s.ModelForward = TModelBuilder::Lines({"#include <math.h>", "// Прогон банка"});
    s.ModelBegin = TModelBuilder::Lines({R"(res("Касса", 3);)", R"(res("Окно", 1);)"});

    m.Node(1, ItemKind::AG, "Поток");
    m.Params(1, {"0", "expo", "10", "0", "0", "extra"});
    m.GlobalSource(1, {"int ag_text;"});
    m.ClCode(1, {"ag_cl();"});
    m.Node(2, ItemKind::P, "Был");
    m.Free(2);
    m.Node(3, ItemKind::Q, "Очередь");
    m.Params(3, {"prty"});
    m.GlobalSource(3, {"// вход в очередь", "t->q++;"});
    m.ClCode(3, {"t->q--;"});
    m.Node(4, ItemKind::S, "Касса");
    m.Params(4, {"1", "none", "norm", "5", "1", "0"});
    m.Node(5, ItemKind::CR, "Копия");
    m.Params(5, {"1", "2", "3"});
    m.Node(6, ItemKind::DEL, "Отказ");
    m.Params(6, {"1", "5", "2", "1"});
    m.Node(7, ItemKind::T, "Выход");
    m.Node(8, ItemKind::T, "Конец");
    m.Node(9, ItemKind::PAY, "Оплата");
    m.Params(9, {"a", "b", "c", "d"});
    m.Opens(9, 10);
    m.Node(10, ItemKind::K, "Ключ");
    m.Node(11, ItemKind::RNT, "Аренда");
    m.Params(11, {"r1", "r2", "r3"});
    m.Opens(11, 11);
    m.Node(12, ItemKind::M, "Менеджер");
    m.Node(13, ItemKind::DWN, "Простой");
    m.Opens(13, 12);
    m.Node(14, ItemKind::P, "Отдел");
    m.Opens(14, 13);
    m.GlobalSource(14, {"p_text();"});
    m.ClCode(14, {"p_cl();"});
    m.Node(15, ItemKind::AG, "Второй", 13);
    m.Params(15, {"1", "unif", "2", "3", "0"});
    m.GlobalSource(15, {"second_ag();"});
    m.Node(16, ItemKind::D, "Прямо");
    m.Node(17, ItemKind::AT, "Связь");
    m.Params(17, {"p1", "p2"});
    m.ClCode(17, {"a1();", "a2();"});

    m.Link(1, 3);
    m.LinkSource(1, m.Link(1, 3, "never"), {"not written"});
    m.LinkSource(3, m.Link(3, 4, "t->k==1"), {"t->k=0;"});
    m.Link(3, 5, "t->k==2");
    m.LinkSource(3, m.Link(3, 6), {"t->k=3;", "t->z=1;"});
    m.LinkSource(4, m.Link(4, 7, "t->ps>5"), {"t->ps=0;"});
    m.Link(4, 8);
    m.LinkSource(5, m.Link(5, 8, "x>1"), {"not written"});
    m.Link(5, 7);
    m.LinkSource(6, m.Link(6, 8, "t->a"), {"not written"});
    m.Link(6, 9);
    m.Link(9, 8);
    m.Link(10, 8, "t->b");
    m.Link(10, 11);
    m.Link(11, 12);
    m.Link(12, 8, "t->c");
    m.Link(12, 13);
    m.Link(13, 8);
    m.Link(15, 3);
    m.LinkSource(16, m.Link(16, 8, "t->x>0"), {"not written"});
    m.Link(17, 8);
    return std::move(m.Model);
}

TEST(Program, BranchesTextsAndVariables) {
    ExpectGolden(BankModel(), "bank_model.CPP");
}

// Links into and out of the levels of parents (marked input and output nodes, none marked),
// links back up to rent and down nodes from inside their levels, and send nodes with and
// without outputs.
TModel LevelLinks() {
    TModelBuilder m;
    m.Model.ModelName = "Levels";
    m.Node(1, ItemKind::AG, "Gen");
    m.Node(2, ItemKind::Q, "Q2");
    m.Node(3, ItemKind::P, "Sub");
    m.Node(4, ItemKind::T, "End");
    m.Node(5, ItemKind::S, "In", 10);
    m.Node(6, ItemKind::K, "Out", 10);
    m.Node(7, ItemKind::SND, "Post", 10);
    m.Node(8, ItemKind::P, "Sub2");
    m.Node(9, ItemKind::M, "Only", 11);
    m.Node(10, ItemKind::P, "Empty");
    m.Node(11, ItemKind::D, "ToEmpty");
    m.Node(12, ItemKind::Q, "Branchy");
    m.Node(13, ItemKind::RNT, "Rent");
    m.Node(14, ItemKind::S, "Work", 13);
    m.Node(15, ItemKind::SND, "Back", 13);
    m.Node(16, ItemKind::DWN, "Down");
    m.Node(17, ItemKind::Q, "Caller");
    m.Node(18, ItemKind::AT, "Inner", 14);
    m.Opens(3, 10, 5, 6);
    m.Opens(8, 11, 9, 9);
    m.Opens(10, 12);
    m.Opens(13, 13, 14, 14);
    m.Opens(16, 14);
    m.Model[6].Conditions[2] = "t->done";

    m.Link(1, 2);
    m.Link(2, 3);
    m.Link(3, 4);
    m.Link(5, 7, "t->a>1");
    m.Link(5, 3);
    m.Link(6, 7);
    m.Link(8, 4);
    m.Link(11, 10);
    m.Link(12, 10, "t->e");
    m.Link(12, 4);
    m.Link(13, 4);
    m.Link(15, 13, "t->r");
    m.Link(15, 14);
    m.Link(16, 4);
    m.Link(17, 16);
    m.Link(18, 16);
    return std::move(m.Model);
}

TEST(Program, LinksAcrossLevels) {
    ExpectGolden(LevelLinks(), "level_links.CPP");
}

TEST(Program, ProgressRunsOverEveryNodeInUse) {
    TModel store = LevelLinks();
    store[17].Number = 0;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> positions;
    const TProgress progress{[&](int min, int max) { ranges.emplace_back(min, max); },
                             [&](int position) { positions.push_back(position); }};
    ProgramText(store, progress);
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 19}}));
    EXPECT_EQ(positions,
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19}));
}

TEST(MakeKRVFile, WritesTheProgramOverAnExistingFile) {
    const test::TTempDir dir;
    const std::string path = dir.File("MODEL.CPP");
    test::WriteBytes(path, std::string(100000, 'x'));
    const TModel store = WorkedExample();
    int last = -1;
    const TFileResult result =
        MakeKRVFile(store, path, {{}, [&](int position) { last = position; }});
    ASSERT_TRUE(result) << result.Message;
    EXPECT_EQ(test::ReadBytes(path), Golden("worked_example.CPP"));
    EXPECT_EQ(last, store.TopNumber);
}

TEST(MakeKRVFile, FailureIsReportedAndLeavesNoFile) {
    const test::TTempDir dir;
    const std::string path = dir.File("missing/MODEL.CPP");
    const TFileResult result = MakeKRVFile(WorkedExample(), path);
    EXPECT_EQ(result.Status, TFileStatus::IoError);
    EXPECT_NE(result.Message.find("MODEL.CPP"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

} // namespace
} // namespace korvald
