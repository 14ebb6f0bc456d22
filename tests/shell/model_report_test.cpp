/*
 * Checks the HTML report of a model, parsed into a flat list of elements with depths by the test
 * support helpers. ExpectHoldsModel walks the model and looks for each node, option, variable and
 * check finding in the page section where it belongs. LevelSections and Picture pull the level ids
 * and a level's SVG out of the flat list. The fixture model covers every node kind, sublevels, a
 * level without an owner, variables, and texts full of markup characters. The tests check
 * completeness and self-containment on the fixture and on example models, escaping, level and node
 * order, figure links, a report limited to one level, variable users, repeatable output and file
 * name display.
 */
#include "shell/model_report.h"

#include "base/cp1251.h"
#include "generator/checks.h"
#include "generator/model_builder.h"
#include "generator/problems.h"
#include "generator/program.h"
#include "model/param_layout.h"
#include "model/variables.h"
#include "modelfile/kgf_file.h"
#include "support/report_page.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

using test::CodeLines;
using test::Section;
using test::TElements;
using test::Texts;

// Model strings are cp1251 while the parsed page is UTF-8, so each expected value is converted
// before it is looked up.
std::string U(const std::string& cp1251) {
    return Cp1251ToUtf8(cp1251);
}

void ExpectLines(const std::set<std::string>& shown, const std::optional<TTextList>& text,
                 const std::string& what) {
    // A text list that is absent has nothing that must appear.
    if (!text)
        return;
    for (const std::string_view line : *text)
        EXPECT_TRUE(shown.contains(U(std::string(line)))) << what << ": " << U(std::string(line));
}

// Everything the model holds is on the page where a reader looks for it: each node in its own
// section with its name, parameters, links, texts and statement; the model's options and texts;
// each variable; each finding of the check, a link to its node.
void ExpectHoldsModel(const TModel& model, const TElements& page) {
    // Slots run from 1 through LastSlot; free slots are skipped.
    for (int n = 1; n <= LastSlot(model); ++n) {
        if (!model.IsNode(n))
            continue;
        SCOPED_TRACE("node " + std::to_string(n));
        const TItemRec& rec = model[n];
        const TElements section = Section(page, "node-" + std::to_string(n));
        // ASSERT returns from this whole function, so a missing section ends every remaining check
        // for the model.
        ASSERT_FALSE(section.empty());
        const std::set<std::string> texts = Texts(section);
        const std::set<std::string> lines = CodeLines(section);
        EXPECT_TRUE(texts.contains(U(rec.Name)));
        // A slot the kind uses must show its value even when it is empty or "none", together with
        // the slot's name. An unused slot shows only a real value, so the fixture's unused slots,
        // which hold values like p2_2, must appear.
        for (int k = 1; k <= 6; ++k) {
            const bool used = !ParamName(rec.Kind, k).empty();
            if (used || (rec.Params[k] != "none" && !rec.Params[k].empty())) {
                EXPECT_TRUE(texts.contains(U(rec.Params[k]))) << "parameter " << k;
            }
            if (used) {
                EXPECT_TRUE(texts.contains(U(ParamName(rec.Kind, k))));
            }
        }
        const TItemTexts& own = model.ItemTexts[n];
        // Each output link position from FirstLinkPos up to LinkEnd must show its condition and
        // its link text.
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
            EXPECT_TRUE(lines.contains(U(rec.Conditions[j]))) << "condition " << j;
            ExpectLines(lines, own.LinkSources[j], "link text");
        }
        ExpectLines(lines, own.GlobalSource, "global text");
        ExpectLines(lines, own.ClCode, "node text");
        // Every kind except P must show its program statement.
        if (rec.Kind != ItemKind::P) {
            EXPECT_TRUE(lines.contains(U(ProgramStatement(model, n))));
        }
    }
    const TElements options = Section(page, "options");
    ExpectLines(CodeLines(options), model.ModelForward, "forward");
    ExpectLines(CodeLines(options), model.ModelBegin, "begin");
    EXPECT_TRUE(Texts(options).contains(U(model.ModelName)));
    // Only these option indexes are checked; the others are not required on the page.
    for (const int k : {3, 4, 5, 6, 8, 9})
        EXPECT_TRUE(Texts(options).contains(U(model.ModBegOptions[k]))) << k;
    for (const int k : {1, 3, 4})
        EXPECT_TRUE(Texts(options).contains(U(model.ModEndOptions[k])));
    // Variables are numbered from 1 through VarCount; each row needs its name, its value and the
    // word for its kind.
    for (int v = 1; v <= model.VarCount; ++v) {
        const std::set<std::string> row = Texts(Section(page, "variable-" + std::to_string(v)));
        EXPECT_TRUE(row.contains(U(model.VarNames[v])));
        EXPECT_TRUE(row.contains(U(model.VarValues[v])));
        EXPECT_TRUE(row.contains(VarKindWord(model.VarKinds[v])));
    }
    const TElements check = Section(page, "check");
    // CheckReport lines line up by index with the graph findings. The level hints are appended to
    // both lists in the same order, so index k names the same finding in each.
    std::vector<TFinding> findings = GraphFindings(model);
    std::vector<std::string> lines = CheckReport(findings).Lines;
    for (const TFinding& hint : LevelHints(model)) {
        findings.push_back(hint);
        lines.push_back(hint.Text);
    }
    for (std::size_t k = 0; k < findings.size(); ++k) {
        // A finding counts as listed only as a link whose text is its line and whose target is its
        // node's section.
        const bool listed = std::any_of(check.begin(), check.end(), [&](const auto& element) {
            return element.Name == "a" && element.Text == U(lines[k]) &&
                   element.Attributes.at("href") == "#node-" + std::to_string(findings[k].Node);
        });
        EXPECT_TRUE(listed) << U(lines[k]);
    }
}

// The ids of the level sections, in page order.
std::vector<std::string> LevelSections(const TElements& page) {
    std::vector<std::string> levels;
    // Both "level" and "level empty" start with "level", so empty levels are listed too.
    for (const test::TXmlElement& element : page)
        if (element.Name == "section" && element.Attributes.contains("class") &&
            element.Attributes.at("class").starts_with("level"))
            levels.push_back(element.Attributes.at("id"));
    return levels;
}

// The picture of a level section: its <svg> element and what is inside it.
TElements Picture(const TElements& section) {
    // The page is a flat list, so the picture is the svg element plus every following element
    // deeper than it, stopping at the first that is not. With no svg the result is empty.
    for (std::size_t i = 0; i < section.size(); ++i)
        if (section[i].Name == "svg") {
            TElements picture{section[i]};
            for (std::size_t k = i + 1; k < section.size() && section[k].Depth > section[i].Depth;
                 ++k)
                picture.push_back(section[k]);
            return picture;
        }
    return {};
}

TModel ExampleModel(const std::string& name) {
    // A load failure is reported with its message, but the model is still returned so the caller's
    // checks run and fail visibly.
    TLoadedModel loaded = LoadKGFModel(KORVALD_SOURCE_DIR "/examples/" + name);
    EXPECT_TRUE(loaded.Result) << loaded.Result.Message;
    return std::move(loaded.Model);
}

// A node of every kind on plane 1 (node n of kind n - 1), every parameter slot, texts, links
// with conditions and link texts, three sublevels and a level whose owner is gone, variables,
// and texts that markup would take for its own.
class ModelReportTest : public testing::Test {
protected:
    void SetUp() override {
        // Node n gets kind n - 1, and all six parameter slots get a value like p3_2, so unused
        // slots hold something too.
        for (int k = 0; k < KindCount; ++k) {
            const int n = k + 1;
            b.Node(n, static_cast<ItemKind>(k), "Узел " + std::to_string(n));
            for (int slot = 1; slot <= 6; ++slot)
                b.Model[n].Params[slot] = "p" + std::to_string(n) + "_" + std::to_string(slot);
        }
        // Node 4's name carries markup characters so the escaping test can read it back.
        b.Model[4].Name = test::W("a<b & \"c\"");
        b.Link(1, 2, "1");
        b.Link(2, 3, "t->p[1] < 5 && n > \"x\"");
        b.Link(2, 5);
        b.Link(3, 4, "count > 0");
        // The empty middle line checks that link-text lines are shown one by one.
        b.LinkSource(2, FirstLinkPos, {"if (a<b && c==\"d\") {}", "", "  fw = count;"});
        b.GlobalSource(3, {"int local = count;", "// комментарий <b>"});
        b.ClCode(5, {"count++;"});
        // Level 10 holds nodes 20 and 21, and node 12 on level 1 opens it.
        b.Node(20, ItemKind::Q, "Вход уровня", 10);
        b.Node(21, ItemKind::S, "Выход уровня", 10);
        b.Link(20, 21);
        b.Opens(12, 10, 20, 21);
        // Node 13 opens the empty level 12 and node 15 opens the empty level 13; node 14 opens
        // level 11, which holds node 22.
        b.Opens(13, 12);
        b.Node(22, ItemKind::AT, "Захват", 11);
        b.Opens(14, 11, 22, 22);
        b.Opens(15, 13);
        // Node 30 sits on level 40, which no node opens.
        b.Node(30, ItemKind::T, "Без владельца", 40);
        b.Model.ModelName = test::W("Модель <проверки> & \"отчёта\"");
        b.Model.ModelForward = test::TModelBuilder::Lines({"#define LIMIT 10", "int count;"});
        b.Model.ModelBegin = test::TModelBuilder::Lines({"count = 0;"});
        b.Model.ModEndOptions[1] = "report.rep";
        // Variable 2 has no value, and no node text uses variable 3.
        b.Model.VarCount = 3;
        b.Model.VarNames[1] = "count";
        b.Model.VarKinds[1] = VarInt;
        b.Model.VarValues[1] = "0";
        b.Model.VarNames[2] = "t";
        b.Model.VarKinds[2] = VarDouble;
        b.Model.VarNames[3] = "unused";
        b.Model.VarKinds[3] = VarFloat;
        b.Model.VarValues[3] = "1.5";
        settings.ShowNames = FlagOn;
    }

    // Default options give a report with no file name.
    std::string Report(TReportOptions options = {}) const {
        return ModelReport(b.Model, settings, options);
    }

    test::TModelBuilder b;
    TSettings settings;
};

TEST_F(ModelReportTest, HoldsEveryNodeValueTextVariableAndFinding) {
    // The options are the file name, whether pictures are drawn (false gives no svg), and no
    // single level.
    const TElements page = test::ParsePage(Report({"models/check.kgf", true, std::nullopt}));
    ExpectHoldsModel(b.Model, page);
    test::ExpectSelfContained(page);
    EXPECT_TRUE(Texts(Section(page, "model")).contains("check.kgf"));
    // A parameter of a slot the kind does not use is shown when it holds anything.
    EXPECT_TRUE(Texts(Section(page, "node-2")).contains("Параметр 2 (не используется):"));
}

TEST_F(ModelReportTest, ExamplesHoldEverythingAndStandAlone) {
    for (const char* name : {"bank.kgf", "warehouse.kgf"}) {
        SCOPED_TRACE(name);
        const TModel model = ExampleModel(name);
        const std::string html = ModelReport(model, settings, {name, true, std::nullopt});
        const TElements page = test::ParsePage(html);
        ExpectHoldsModel(model, page);
        test::ExpectSelfContained(page);
        // A copy of the model gives the same page, so the output depends only on the model's
        // contents.
        EXPECT_EQ(ModelReport(TModel(model), settings, {name, true, std::nullopt}), html);
    }
}

TEST_F(ModelReportTest, MarkupInTextsIsEscapedAndReadsBackExactly) {
    // Node 6 mixes a control character with markup characters.
    b.Model[6].Name = test::W("bell\x01<&>");
    const TElements page = test::ParsePage(Report());
    EXPECT_TRUE(Texts(Section(page, "node-4")).contains("a<b & \"c\""));
    EXPECT_TRUE(CodeLines(Section(page, "node-2")).contains("t->p[1] < 5 && n > \"x\""));
    EXPECT_TRUE(CodeLines(Section(page, "node-2")).contains("if (a<b && c==\"d\") {}"));
    EXPECT_TRUE(CodeLines(Section(page, "node-3")).contains("// комментарий <b>"));
    // A control character XML cannot hold is shown as the replacement character.
    EXPECT_TRUE(Texts(Section(page, "node-6")).contains("bell\xEF\xBF\xBD<&>"));
    const std::vector<test::TXmlElement> titles = test::Elements(page, "title");
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles[0].Text, "Отчёт о модели «Модель <проверки> & \"отчёта\"»");
}

TEST_F(ModelReportTest, LevelsFollowTheTreeAndNodesTheirSlots) {
    // Within a level, nodes go by slot number, so node 9 comes before 20 and 21.
    b.Node(9, ItemKind::D, "Позже", 10); // slot 9 now lies on level 10, before 20 and 21
    const TElements page = test::ParsePage(Report());
    // Level 1 comes first, then its sublevels in the slot order of their owners 12, 13, 14 and 15,
    // then planes 2 to 9, and level 40, which has no owner, last.
    const std::vector<std::string> expected = {
        "level-1", "level-10", "level-12", "level-11", "level-13", "level-2", "level-3",
        "level-4", "level-5",  "level-6",  "level-7",  "level-8",  "level-9", "level-40"};
    EXPECT_EQ(LevelSections(page), expected);
    std::vector<std::string> nodes;
    for (const test::TXmlElement& element : Section(page, "level-10"))
        if (element.Name == "section")
            nodes.push_back(element.Attributes.at("id"));
    // Section returns the level's own section element first, so "level-10" leads the list.
    EXPECT_EQ(nodes, (std::vector<std::string>{"level-10", "node-9", "node-20", "node-21"}));
    // An empty level is a line, not a printed page: it is marked so.
    EXPECT_EQ(Section(page, "level-12")[0].Attributes.at("class"), "level empty");
    EXPECT_EQ(Section(page, "level-1")[0].Attributes.at("class"), "level");
    // The hierarchy leads to every level shown, the level whose owner is gone too.
    std::set<std::string> targets;
    // The leading '#' is cut off each target so it can be compared with the level ids.
    for (const std::string& href : test::AttributeValues(Section(page, "hierarchy"), "href"))
        targets.insert(href.substr(1));
    for (const std::string& level : expected)
        EXPECT_TRUE(targets.contains(level)) << level;
}

TEST_F(ModelReportTest, EachFigureLeadsToItsNodeAndPicturesShareNoIds) {
    const TElements page = test::ParsePage(Report());
    // Every node on level 1, slots 1 to 15, has one linked figure in slot order; level 10 has its
    // two.
    for (const auto& [level, nodes] : std::vector<std::pair<int, std::vector<std::string>>>{
             {1,
              {"#node-1", "#node-2", "#node-3", "#node-4", "#node-5", "#node-6", "#node-7",
               "#node-8", "#node-9", "#node-10", "#node-11", "#node-12", "#node-13", "#node-14",
               "#node-15"}},
             {10, {"#node-20", "#node-21"}}}) {
        SCOPED_TRACE(level);
        const TElements section = Section(page, "level-" + std::to_string(level));
        ASSERT_EQ(test::Elements(section, "svg").size(), 1U);
        const TElements picture = Picture(section);
        EXPECT_EQ(test::AttributeValues(test::Elements(picture, "a"), "href"), nodes);
        // Names are shown by default.
        EXPECT_FALSE(test::Elements(picture, "text").empty());
    }
    test::ExpectSelfContained(page);
    // With pictures turned off the page has no svg at all.
    EXPECT_TRUE(test::Elements(test::ParsePage(Report({"", false, std::nullopt})), "svg").empty());
}

TEST_F(ModelReportTest, ALevelWithTheLevelsUnderIt) {
    // Node 31 on level 10 opens level 14, which holds node 32, so a report of level 10 has levels
    // 10 and 14 and nothing from level 1.
    b.Node(31, ItemKind::P, "Вложенный", 10);
    b.Opens(31, 14);
    b.Node(32, ItemKind::Q, "Глубже", 14);
    const TElements page = test::ParsePage(Report({"", true, 10}));
    EXPECT_EQ(LevelSections(page), (std::vector<std::string>{"level-10", "level-14"}));
    EXPECT_FALSE(Section(page, "node-32").empty());
    EXPECT_TRUE(Section(page, "node-1").empty());
    // A node outside is named but not linked, and its findings are left out.
    test::ExpectSelfContained(page);
    // Only findings for nodes inside the report are linked.
    for (const std::string& href : test::AttributeValues(Section(page, "check"), "href"))
        EXPECT_TRUE(href == "#node-20" || href == "#node-21" || href == "#node-31" ||
                    href == "#node-32")
            << href;
    const TElements owner = Section(page, "level-10");
    // Level 10's owner, node 12, lies outside the report, so it is named by number and name.
    EXPECT_TRUE(Texts(owner).contains("N12 «Узел 12»"));

    // A top plane alone gives one section, and so does level 40 without an owner.
    const TElements top = test::ParsePage(Report({"", true, 2}));
    EXPECT_EQ(LevelSections(top), std::vector<std::string>{"level-2"});
    const TElements lone = test::ParsePage(Report({"", true, 40}));
    EXPECT_EQ(LevelSections(lone), std::vector<std::string>{"level-40"});
    test::ExpectSelfContained(lone);
}

TEST_F(ModelReportTest, VariablesNameTheNodesThatUseThem) {
    // Whole names only: count_2 and xcount do not use count, while node 10's t->count uses both t
    // and count.
    b.Params(7, {"count_2", "xcount"}); // neither is the variable
    b.Params(10, {"t->count", "none"});
    const TElements page = test::ParsePage(Report());
    const auto users = [&](int v) {
        return test::AttributeValues(Section(page, "variable-" + std::to_string(v)), "href");
    };
    // Node 2's link text and node 3's texts, node 5's node text, node 10's parameter.
    EXPECT_EQ(users(1), (std::vector<std::string>{"#node-2", "#node-3", "#node-5", "#node-10"}));
    // Node 2 uses t through its condition t->p[1], and node 10 through t->count.
    EXPECT_EQ(users(2), (std::vector<std::string>{"#node-2", "#node-10"}));
    EXPECT_TRUE(users(3).empty());
}

TEST_F(ModelReportTest, TheSameModelGivesTheSameBytes) {
    const std::string first = Report({"a.kgf", true, std::nullopt});
    // A copied builder and a second call on the same one must both give the first bytes.
    test::TModelBuilder copy = b;
    EXPECT_EQ(ModelReport(copy.Model, settings, {"a.kgf", true, std::nullopt}), first);
    EXPECT_EQ(Report({"a.kgf", true, std::nullopt}), first);
}

TEST_F(ModelReportTest, FileNamesAreShownByTheirLastPartAndAlwaysReadable) {
    const auto file = [&](const std::string& name) {
        const TElements page = test::ParsePage(Report({name, false, std::nullopt}));
        const TElements header = Section(page, "model");
        // A missing header section gives an empty set, so the lookup fails without indexing an
        // empty list.
        return header.size() > 0 ? Texts(header) : std::set<std::string>{};
    };
    // Only the last part of the path is shown.
    EXPECT_TRUE(file("/home/user/модели/банк.kgf").contains("банк.kgf"));
    // Bytes that do not read as text come out as replacement marks, so the name stays readable.
    EXPECT_TRUE(file("bad\xFF\xC3name.kgf").contains("bad\xEF\xBF\xBD\xEF\xBF\xBDname.kgf"));
    // With no file name, the header says the model is not saved.
    EXPECT_TRUE(file("").contains("не сохранена"));
}

} // namespace
} // namespace korvald
