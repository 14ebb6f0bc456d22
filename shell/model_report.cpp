/*
 * Turns a model into one HTML page. ReportLevels first picks the levels to show: the whole level
 * tree, or one level's branch. It puts them in order, each once, and adds the levels with nodes
 * that the tree never reaches. The TReportWriter constructor files every live node under its
 * reported level, in slot order, and marks it in Shown. Write then emits the sections in a fixed
 * order into the THtml buffer. Shown decides whether a node gets a link, is counted, or has its
 * findings listed, so nodes outside the report appear only as plain text.
 */
#include "shell/model_report.h"

#include "dialogs/model_options.h"
#include "dialogs/node_params.h"
#include "dialogs/node_properties.h"
#include "editor/level_picture.h"
#include "editor/level_tree.h"
#include "generator/checks.h"
#include "generator/problems.h"
#include "generator/program.h"
#include "model/param_layout.h"
#include "model/variable_users.h"
#include "model/variables.h"
#include "shell/html_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace korvald {
namespace {

// The page's own style: no font, picture or sheet is fetched from anywhere. Each level starts
// a printed page, but a level without nodes, which is a line, does not take a page of its own.
constexpr std::string_view Style = R"(
body{font-family:"Liberation Serif","Times New Roman",serif;font-size:11pt;line-height:1.3;margin:1.5em 2em;color:#000;background:#fff}
h1,h2,h3,h4{font-family:"Liberation Sans",Arial,sans-serif;margin:.8em 0 .3em}
h1{font-size:1.6em}
h2{font-size:1.35em;border-bottom:2px solid #446}
h3{font-size:1.1em}
h4{font-size:1em}
table{border-collapse:collapse;margin:.3em 0}
th,td{border:1px solid #aaa;padding:.15em .5em;text-align:left;vertical-align:top}
th{background:#eef;font-weight:normal}
td.count{text-align:right}
pre{margin:0;padding:.3em .5em;background:#f7f7f7;border:1px solid #ddd;white-space:pre-wrap;font-size:.9em}
code{font-family:"Liberation Mono","Courier New",monospace}
.picture{overflow:auto;margin:.5em 0 1em}
.picture svg{display:block}
section.node{margin:1em 0;padding-top:.3em;border-top:1px solid #ccc}
.none{color:#666;font-style:italic;margin:.2em 0}
.error{color:#a00}
.warning{color:#850}
.hint{color:#446}
ul.tree,ul.tree ul{list-style:none;padding-left:1.4em}
a{color:#14a}
@page{margin:1.5cm}
@media print{
body{margin:0;font-size:10pt}
section.level{break-before:page}
section.level.empty{break-before:auto}
section.node,tr{break-inside:avoid}
.picture{overflow:visible}
.picture svg{max-width:100%;height:auto}
a{color:inherit;text-decoration:none}
}
)";

// Used both for the id of a node's section and for every link to it, including the links in level
// pictures, so the two must stay in step; node 5 gives "node-5".
std::string NodeAnchor(int node) {
    return "node-" + std::to_string(node);
}

// The id of a level's section and the target of every link to that level; level 3 gives "level-3".
std::string LevelAnchor(int level) {
    return "level-" + std::to_string(level);
}

// The levels a report shows, each once, in the order the level tree meets them, and the lines
// of the tree that show their hierarchy with the level each leads to (0 for none).
struct TReportLevels {
    // The tree lines in display order; when the report covers one level, their depths are rebased
    // so that the branch's first line is at depth 0.
    std::vector<TTreeLine> Tree;
    // Runs parallel to Tree, one entry per line, as LineLevels computes it.
    std::vector<int> TreeLevels;
    // Levels that hold nodes the tree never reaches (an owner gone, a cut tree), after it.
    std::vector<int> Outside;
    // The levels in the order their sections are written: the tree's levels as first met, then
    // Outside.
    std::vector<int> Order;
};

// A line whose Data is a live node stands for that node's SubLevel. Any other line at depth 0 is a
// root and gets the next root count, so the first root line is level 1 and the second is level 2.
// Every remaining line gets 0, which means no level.
std::vector<int> LineLevels(const TModel& model, const std::vector<TTreeLine>& tree) {
    std::vector<int> levels;
    int roots = 0;
    for (const TTreeLine& line : tree) {
        if (line.Data >= 1 && model.IsNode(line.Data))
            levels.push_back(model[line.Data].SubLevel);
        else
            levels.push_back(line.Depth == 0 ? ++roots : 0);
    }
    return levels;
}

// The lines of the level and of the levels under it: its root, or the first owner that opens
// it, with its branch; nothing for a level that no line shows.
std::pair<std::size_t, std::size_t> Branch(const std::vector<TTreeLine>& tree,
                                           const std::vector<int>& levels, int level) {
    // Scans for the first line that carries the level and whose kind fits it. Levels below
    // FirstSublevel must be root lines (depth 0, Data -1), and sublevels must be owner lines, so a
    // root count never matches a sublevel of the same number.
    for (std::size_t first = 0; first < tree.size(); ++first) {
        const bool root = tree[first].Depth == 0 && tree[first].Data == -1;
        if (levels[first] != level || (root != (level < FirstSublevel)))
            continue;
        // The branch ends at the first later line that is no deeper than the first one. For depths
        // 0,1,2,1,0 with first at 1, end is 3.
        std::size_t end = first + 1;
        while (end < tree.size() && tree[end].Depth > tree[first].Depth)
            ++end;
        return {first, end};
    }
    return {0, 0};
}

// With `only` set, the result is that level's branch alone, and nodes outside the tree are not
// looked for. Without it, the result is the whole tree plus every level of a live node that the
// tree misses.
TReportLevels ReportLevels(const TModel& model, std::optional<int> only) {
    TReportLevels report;
    std::vector<TTreeLine> tree = LevelTree(model, TTreeView::Planes);
    std::vector<int> levels = LineLevels(model, tree);
    if (only) {
        const auto [first, end] = Branch(tree, levels, *only);
        // An empty branch is {0,0}, so the depth is read only when there is a line to read it
        // from.
        const int depth = first < end ? tree[first].Depth : 0;
        for (std::size_t k = first; k < end; ++k) {
            report.Tree.push_back(tree[k]);
            report.Tree.back().Depth -= depth;
            report.TreeLevels.push_back(levels[k]);
        }
        // A requested level that no tree line shows still gets a section, listed as outside the
        // hierarchy.
        if (report.Tree.empty())
            report.Outside.push_back(*only);
    } else {
        report.Tree = std::move(tree);
        report.TreeLevels = std::move(levels);
    }
    // Level 0 marks a line with no level and is never added to the order.
    std::set<int> seen;
    for (const int level : report.TreeLevels)
        if (level != 0 && seen.insert(level).second)
            report.Order.push_back(level);
    if (!only) {
        // A std::set, so outside levels come out sorted ascending and each appears once.
        std::set<int> outside;
        for (int n = 1; n <= LastSlot(model); ++n)
            if (model.IsNode(n) && !seen.contains(model[n].Level))
                outside.insert(model[n].Level);
        report.Outside.assign(outside.begin(), outside.end());
    }
    // Outside never holds a level already in seen, so Order still lists each level once.
    report.Order.insert(report.Order.end(), report.Outside.begin(), report.Outside.end());
    return report;
}

// Builds the report once per instance. Its lookups (LevelNodes, Shown) are filled in the
// constructor before Write reads them.
class TReportWriter {
public:
    TReportWriter(const TModel& model, const TSettings& settings, const TReportOptions& options)
        : Model(model), Settings(settings), Options(options),
          Levels(ReportLevels(model, options.Level)), Shown(MaxSlot + 1, false) {
        // operator[] inserts an empty list for each reported level, so a level without nodes still
        // counts as reported. LevelRef and TreeEntry link to a level only when it is a key here.
        for (const int level : Levels.Order)
            LevelNodes[level];
        // Slots are visited in ascending order, so each level's list and its node sections come
        // out in slot order.
        for (int n = 1; n <= LastSlot(model); ++n) {
            if (!model.IsNode(n))
                continue;
            const auto level = LevelNodes.find(model[n].Level);
            // A node on a level outside the report is skipped and stays unmarked in Shown, so
            // references to it are printed without a link.
            if (level == LevelNodes.end())
                continue;
            level->second.push_back(n);
            Shown[n] = true;
        }
    }

    // The sections follow the same order as the links in Contents, and the ids used there
    // (hierarchy, options, variables, check) are the ones written here.
    std::string Write() {
        Head();
        Summary();
        Contents();
        Hierarchy();
        StartAndEnd();
        Variables();
        for (const int level : Levels.Order)
            Level(level);
        Findings();
        H.Raw("</body>\n</html>\n");
        // Moves the buffer out. ModelReport builds a fresh writer for each call.
        return std::move(H.Out);
    }

private:
    const TModel& Model;
    const TSettings& Settings;
    const TReportOptions& Options;
    TReportLevels Levels;
    std::vector<bool> Shown; // by slot: the node has a section in the report
    // Maps level number to node slots. Its keys are exactly the levels in Levels.Order, and being
    // a std::map it iterates by level number, not by report order.
    std::map<int, std::vector<int>> LevelNodes;
    // Raw takes the writer's own markup and captions, Text takes the model's CP1251 strings, and
    // Utf8 takes the file name.
    THtml H;

    void Head() {
        H.Raw("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"ru\" "
              "xml:lang=\"ru\">\n<head>\n<meta charset=\"UTF-8\"/>\n<title>Отчёт о модели «")
            .Text(Model.ModelName)
            .Raw("»</title>\n<style>")
            .Raw(Style)
            .Raw("</style>\n</head>\n<body>\n");
    }

    // "N5 «Queue1»", a link to the node's section when the report has one.
    void NodeRef(int node) {
        // A slot out of range or without a node is printed as its bare number (for example 0). The
        // range test comes before Shown is indexed, because Shown has only MaxSlot + 1 entries.
        if (node < 1 || node > MaxSlot || !Model.IsNode(node)) {
            H.Number(node);
            return;
        }
        // Nodes on levels left out of a one-level report have no section, so they get the name
        // without a link.
        const bool link = Shown[node];
        if (link)
            H.Raw("<a href=\"#").Raw(NodeAnchor(node)).Raw("\">");
        H.Raw("N").Number(node).Raw(" «").Text(Model[node].Name).Raw("»");
        if (link)
            H.Raw("</a>");
    }

    void LevelRef(int level) {
        // Links only to levels that have a section in this report.
        if (LevelNodes.contains(level))
            H.Raw("<a href=\"#").Raw(LevelAnchor(level)).Raw("\">").Number(level).Raw("</a>");
        else
            H.Number(level);
    }

    // Opens a row with its header cell and leaves the data cell open for the caller's value, which
    // EndRow then closes. The caption is written raw.
    void Row(std::string_view caption) { H.Raw("<tr><th>").Raw(caption).Raw("</th><td>"); }
    void EndRow() { H.Raw("</td></tr>\n"); }

    void TextRow(std::string_view caption, std::string_view cp1251) {
        Row(caption);
        H.Text(cp1251);
        EndRow();
    }

    void None(std::string_view what) { H.Raw("<p class=\"none\">").Raw(what).Raw("</p>\n"); }

    void Code(const std::optional<TTextList>& text) {
        // A missing text and an empty one both print the "нет" note instead of an empty code
        // block.
        if (!text || text->empty()) {
            None("нет");
            return;
        }
        H.Raw("<pre><code>").Text(text->Joined()).Raw("</code></pre>\n");
    }

    // Wraps a plain text list so that both kinds of text go through the same empty check.
    void Code(const TTextList& text) { Code(std::optional<TTextList>(text)); }

    void Summary() {
        H.Raw("<header id=\"model\">\n<h1>Модель «").Text(Model.ModelName).Raw("»</h1>\n");
        if (Options.Level)
            H.Raw("<p>Плоскость ").Number(*Options.Level).Raw(" и плоскости под ней.</p>\n");
        // Counts only nodes in Shown, so a one-level report counts the nodes of its branch alone.
        std::array<int, KindCount> kinds{};
        int nodes = 0;
        for (int n = 1; n <= LastSlot(Model); ++n)
            if (Shown[n]) {
                // The modulo keeps any kind value inside the array's bounds.
                ++kinds[static_cast<std::size_t>(Model[n].Kind) % KindCount];
                ++nodes;
            }
        int levels = 0;
        for (const auto& [level, slots] : LevelNodes)
            levels += slots.empty() ? 0 : 1;
        H.Raw("<table class=\"summary\">\n");
        Row("Файл:");
        const std::string_view file = Options.FileName;
        if (file.empty())
            H.Raw("не сохранена");
        else
            H.Utf8(file.substr(file.find_last_of('/') + 1));
        EndRow();
        Row("Узлы:");
        H.Number(nodes);
        EndRow();
        Row("Плоскости с узлами:");
        H.Number(levels);
        EndRow();
        Row("Переменные:");
        // The same clamp as in Variables, so the count never goes below 0 or above MaxVars.
        H.Number(std::clamp(Model.VarCount, 0, MaxVars));
        EndRow();
        H.Raw("</table>\n<table "
              "class=\"kinds\">\n<tr><th>Вид</th><th>Класс</th><th>Узлов</th></tr>\n");
        for (int k = 0; k < KindCount; ++k) {
            // Only kinds that have at least one shown node get a row, listed in kind order.
            if (kinds[static_cast<std::size_t>(k)] == 0)
                continue;
            const ItemKind kind = static_cast<ItemKind>(k);
            H.Raw("<tr><td>")
                .Text(KindToCode(kind))
                .Raw("</td><td>")
                .Raw(ClassCaption(kind))
                .Raw("</td><td class=\"count\">")
                .Number(kinds[static_cast<std::size_t>(k)])
                .Raw("</td></tr>\n");
        }
        H.Raw("</table>\n</header>\n");
    }

    void Contents() {
        H.Raw("<nav id=\"contents\">\n<h2>Содержание</h2>\n<ol>\n"
              "<li><a href=\"#hierarchy\">Иерархия плоскостей</a></li>\n"
              "<li><a href=\"#options\">Начало и окончание модели</a></li>\n"
              "<li><a href=\"#variables\">Переменные</a></li>\n"
              "<li>Плоскости\n<ol>\n");
        // One entry per level, in the same order as the level sections that Write emits.
        for (const int level : Levels.Order)
            H.Raw("<li><a href=\"#")
                .Raw(LevelAnchor(level))
                .Raw("\">Плоскость ")
                .Number(level)
                .Raw("</a></li>\n");
        H.Raw("</ol>\n</li>\n<li><a href=\"#check\">Проверка корректности графа</a></li>\n"
              "</ol>\n</nav>\n");
    }

    void TreeEntry(std::size_t k) {
        const TTreeLine& line = Levels.Tree[k];
        const int level = Levels.TreeLevels[k];
        // Lines without a level, and levels the report does not show, stay plain captions.
        if (level == 0 || !LevelNodes.contains(level)) {
            H.Text(line.Caption);
            return;
        }
        H.Raw("<a href=\"#").Raw(LevelAnchor(level)).Raw("\">").Text(line.Caption);
        // Only owner lines (Data is a node) get the level number. Root lines already name their
        // plane in the caption.
        if (line.Data >= 1)
            H.Raw(" (плоскость ").Number(level).Raw(")");
        H.Raw("</a>");
    }

    // Turns the flat list of depth-tagged lines into nested lists. Every line opens an item; a
    // deeper line first opens one list per step down, and a shallower one closes one list per step
    // up. For depths 0,1,1,0 the output is A, then a sublist holding B and C, then D as A's
    // sibling.
    void Hierarchy() {
        H.Raw("<section id=\"hierarchy\">\n<h2>Иерархия плоскостей</h2>\n<ul class=\"tree\">\n");
        int depth = 0;
        for (std::size_t k = 0; k < Levels.Tree.size(); ++k) {
            const int next = Levels.Tree[k].Depth;
            if (k == 0) {
                H.Raw("<li>");
            } else if (next > depth) {
                for (; depth < next; ++depth)
                    H.Raw("\n<ul>\n<li>");
            } else {
                for (; depth > next; --depth)
                    H.Raw("</li>\n</ul>\n");
                // Closes the previous sibling item before opening this one, whether or not lists
                // were closed just before.
                H.Raw("</li>\n<li>");
            }
            depth = next;
            TreeEntry(k);
        }
        // Closes lists still open after the last line. The final item is closed only when the tree
        // had a line at all, since otherwise no item was opened.
        for (; depth > 0; --depth)
            H.Raw("</li>\n</ul>\n");
        if (!Levels.Tree.empty())
            H.Raw("</li>\n");
        // Levels outside the tree go at the top of the same list, after the tree.
        for (const int level : Levels.Outside)
            H.Raw("<li><a href=\"#")
                .Raw(LevelAnchor(level))
                .Raw("\">Плоскость ")
                .Number(level)
                .Raw("</a> (вне иерархии)</li>\n");
        H.Raw("</ul>\n</section>\n");
    }

    // Each caption names the index of its field, so the order of the rows follows the caption
    // list, not the order of the options array.
    void OptionRows(const auto& captions, const auto& options) {
        for (const TOptionCaption& field : captions)
            TextRow(field.Caption, options[static_cast<std::size_t>(field.Field)]);
    }

    void StartAndEnd() {
        H.Raw("<section id=\"options\">\n<h2>Начало и окончание модели</h2>\n<h3>ModBeg</h3>\n"
              "<table class=\"options\">\n");
        Row(ModBegNodesCaption);
        H.Number(Model.TopNumber - 1);
        EndRow();
        TextRow(ModBegNameCaption, Model.ModelName);
        OptionRows(ModBegFieldCaptions, Model.ModBegOptions);
        H.Raw("</table>\n<h4>").Raw(ModelForwardCaption).Raw("</h4>\n");
        Code(Model.ModelForward);
        H.Raw("<h4>").Raw(ModelBeginCaption).Raw("</h4>\n");
        Code(Model.ModelBegin);
        H.Raw("<h3>ModEnd</h3>\n<table class=\"options\">\n");
        OptionRows(ModEndFieldCaptions, Model.ModEndOptions);
        H.Raw("</table>\n</section>\n");
    }

    void Variables() {
        H.Raw("<section id=\"variables\">\n<h2>Переменные</h2>\n");
        // VarCount is clamped before it bounds the loop over the 1-based variable arrays.
        const int count = std::clamp(Model.VarCount, 0, MaxVars);
        if (count == 0) {
            None("В модели нет переменных.");
            H.Raw("</section>\n");
            return;
        }
        // Indexed by variable number, the same numbering as VarKinds, VarNames and VarValues.
        const std::vector<std::vector<int>> users = VariableUsers(Model);
        H.Raw("<table class=\"variables\">\n<tr><th>Тип:</th><th>Имя:</th><th>Значение:</th>"
              "<th>Используют узлы</th></tr>\n");
        for (int v = 1; v <= count; ++v) {
            H.Raw("<tr id=\"variable-")
                .Number(v)
                .Raw("\"><td>")
                .Raw(VarKindWord(Model.VarKinds[v]))
                .Raw("</td><td>")
                .Text(Model.VarNames[v])
                .Raw("</td><td>")
                .Text(Model.VarValues[v])
                .Raw("</td><td>");
            bool first = true;
            for (const int node : users[static_cast<std::size_t>(v)]) {
                // Users on levels outside this report are left out, so the list may be empty even
                // for a variable that is used.
                if (!Shown[node])
                    continue;
                if (!first)
                    H.Raw(", ");
                first = false;
                NodeRef(node);
            }
            H.Raw("</td></tr>\n");
        }
        H.Raw("</table>\n</section>\n");
    }

    void LevelOwner(int level) {
        const int owner = FindLevelOwner(Model, level);
        // Shown in place of the owner table both when no owner is found and when the found slot
        // holds no node.
        if (owner == NoNode || !Model.IsNode(owner)) {
            None("У плоскости нет узла-владельца.");
            return;
        }
        const TItemRec& rec = Model[owner];
        H.Raw("<table class=\"owner\">\n");
        Row("Подуровень узла:");
        NodeRef(owner);
        EndRow();
        Row("Вход:");
        NodeOrNone(rec.SubInput);
        EndRow();
        Row("Выход:");
        NodeOrNone(rec.SubOutput);
        EndRow();
        H.Raw("</table>\n");
    }

    void NodeOrNone(int node) {
        if (Model.IsNode(node))
            NodeRef(node);
        else
            H.Raw("не задан");
    }

    void Level(int level) {
        const std::vector<int>& nodes = LevelNodes[level];
        // The " empty" class lets the print style keep an empty level from starting a page of its
        // own.
        H.Raw("<section class=\"level")
            .Raw(nodes.empty() ? " empty" : "")
            .Raw("\" id=\"")
            .Raw(LevelAnchor(level))
            .Raw("\">\n<h2>Плоскость ")
            .Number(level)
            .Raw("</h2>\n");
        // Only sublevels have an owner; planes below FirstSublevel are roots.
        if (level >= FirstSublevel)
            LevelOwner(level);
        if (nodes.empty()) {
            None("На плоскости нет узлов.");
        } else {
            if (Options.Pictures) {
                H.Raw("<div class=\"picture\">\n");
                // The SVG is appended to the buffer as it comes. Each figure links to "#node-N",
                // which matches the id that Node gives the node's section.
                H.Out += LinkedLevelSvg(Model, Settings, level,
                                        [](int node) { return "#" + NodeAnchor(node); });
                H.Raw("</div>\n");
            }
            for (const int node : nodes)
                Node(node);
        }
        H.Raw("</section>\n");
    }

    void Node(int n) {
        const TItemRec& rec = Model[n];
        H.Raw("<section class=\"node\" id=\"")
            .Raw(NodeAnchor(n))
            .Raw("\">\n<h3>Узел N")
            .Number(n)
            .Raw(" «")
            .Text(rec.Name)
            .Raw("»</h3>\n<table class=\"fields\">\n");
        Row("Номер:");
        H.Number(n);
        EndRow();
        TextRow("Имя:", rec.Name);
        Row("Класс:");
        const std::string code = KindToCode(rec.Kind);
        H.Text(code);
        // The caption is added only when it says more than the kind code.
        if (const std::string_view caption = ClassCaption(rec.Kind);
            !caption.empty() && caption != code)
            H.Raw(" (").Raw(caption).Raw(")");
        EndRow();
        Row("Плоскость:");
        LevelRef(rec.Level);
        EndRow();
        Row("Положение:");
        H.Raw("(").Number(rec.X).Raw(", ").Number(rec.Y).Raw(")");
        EndRow();
        // Sublevel rows appear only for kinds that can open a sublevel.
        if (OpensSublevel(rec.Kind)) {
            Row("Подуровень:");
            LevelRef(rec.SubLevel);
            EndRow();
            Row("Вход подуровня:");
            NodeOrNone(rec.SubInput);
            EndRow();
            Row("Выход подуровня:");
            NodeOrNone(rec.SubOutput);
            EndRow();
        }
        H.Raw("</table>\n");
        Params(rec);
        Inputs(n);
        Outputs(n);
        const TItemTexts& texts = Model.ItemTexts[n];
        H.Raw("<h4>Общий C++ текст: до вхождения в узел</h4>\n");
        Code(texts.GlobalSource);
        H.Raw("<h4>Общий C++ текст: после вхождения в узел</h4>\n");
        Code(texts.ClCode);
        H.Raw("<h4>Оператор программы</h4>\n");
        const std::string statement = ProgramStatement(Model, n);
        if (statement.empty())
            None("Узел P не даёт оператора.");
        else
            H.Raw("<pre><code>").Text(statement).Raw("</code></pre>\n");
        H.Raw("</section>\n");
    }

    void Params(const TItemRec& rec) {
        const bool dialog = HasParamDialog(rec.Kind);
        // The heading names the parameter dialog only for kinds that have one.
        H.Raw("<h4>Параметры");
        if (dialog)
            H.Raw(": ").Text(ParamDialogCaption(rec.Kind));
        H.Raw("</h4>\n");
        bool any = false;
        for (int k = 1; k <= 6; ++k) {
            const std::string caption = ParamName(rec.Kind, k);
            const std::string& value = rec.Params[k];
            // A slot the kind does not use goes nowhere; it is shown only when it holds
            // something other than what a new node holds.
            if (caption.empty() && (value.empty() || value == "none"))
                continue;
            // The table is opened when the first row is written. A node with no row at all gets
            // the "нет" note instead of an empty table.
            if (!any)
                H.Raw("<table class=\"params\">\n");
            any = true;
            H.Raw("<tr><th>");
            // A slot with no caption reaches this point only when it holds something unusual, and
            // it is labelled with its number.
            if (caption.empty())
                H.Raw("Параметр ").Number(k).Raw(" (не используется):");
            else
                H.Text(caption);
            H.Raw("</th><td>").Text(value).Raw("</td></tr>\n");
        }
        if (any)
            H.Raw("</table>\n");
        else
            None("нет");
    }

    // The output position of `source` that holds its nth link (from 0) into `target`; 0 when
    // there is none, as for the entry that marks a level's input node.
    int OutputInto(int source, int target, int nth) const {
        if (!Model.IsNode(source))
            return 0;
        const TItemRec& rec = Model[source];
        // Walks the output positions in order and counts down nth at each match, so nth 1 finds
        // the second output of `source` into `target`.
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j)
            if (rec.OutLinks[j] == target && nth-- == 0)
                return j;
        return 0;
    }

    void Inputs(int n) {
        const TItemRec& rec = Model[n];
        H.Raw("<h4>Входы:</h4>\n");
        if (LinkEnd(rec.InLinks) == FirstLinkPos) {
            None("нет");
            return;
        }
        H.Raw("<table class=\"inputs\">\n<tr><th>Из</th><th>Условие перехода:</th></tr>\n");
        for (int k = FirstLinkPos; k < LinkEnd(rec.InLinks); ++k) {
            const int source = rec.InLinks[k];
            // Counts earlier in-links from the same source. With in-links from 7 and then 7 again,
            // nth is 0 for the first and 1 for the second, so each is paired with its own output
            // of node 7 and that output's condition.
            const int nth = static_cast<int>(
                std::count(rec.InLinks.begin() + FirstLinkPos, rec.InLinks.begin() + k, source));
            const int j = OutputInto(source, n, nth);
            H.Raw("<tr><td>");
            NodeRef(source);
            H.Raw("</td><td>");
            // When no matching output is found, the condition cell is left empty.
            if (j != 0)
                H.Raw("<code>").Text(Model[source].Conditions[j]).Raw("</code>");
            H.Raw("</td></tr>\n");
        }
        H.Raw("</table>\n");
    }

    void Outputs(int n) {
        const TItemRec& rec = Model[n];
        H.Raw("<h4>Выходы:</h4>\n");
        if (LinkEnd(rec.OutLinks) == FirstLinkPos) {
            None("нет");
            return;
        }
        H.Raw("<table class=\"outputs\">\n<tr><th>В</th><th>Условие перехода:</th>"
              "<th>C++ текст:</th></tr>\n");
        // Output position j indexes the target, its condition and its C++ text alike; an empty
        // text shows "нет".
        for (int j = FirstLinkPos; j < LinkEnd(rec.OutLinks); ++j) {
            H.Raw("<tr><td>");
            NodeRef(rec.OutLinks[j]);
            H.Raw("</td><td><code>").Text(rec.Conditions[j]).Raw("</code></td><td>");
            Code(Model.ItemTexts[n].LinkSources[j]);
            H.Raw("</td></tr>\n");
        }
        H.Raw("</table>\n");
    }

    // `lines` is read by the same index as `findings`, so it must have an entry for every finding.
    void FindingList(const std::vector<TFinding>& findings, const std::vector<std::string>& lines) {
        H.Raw("<ul class=\"findings\">\n");
        for (std::size_t k = 0; k < findings.size(); ++k) {
            const TFinding& finding = findings[k];
            // Findings on nodes outside the report, or with an invalid node, are skipped; the
            // bounds test guards the Shown index.
            if (finding.Node < 1 || finding.Node > MaxSlot || !Shown[finding.Node])
                continue;
            // An Error maps to "error", a PossibleError to "warning", and every other severity to
            // "hint", each matching a colour in the style.
            const char* severity = finding.Severity == TSeverity::Error           ? "error"
                                   : finding.Severity == TSeverity::PossibleError ? "warning"
                                                                                  : "hint";
            H.Raw("<li class=\"")
                .Raw(severity)
                .Raw("\"><a href=\"#")
                .Raw(NodeAnchor(finding.Node))
                .Raw("\">")
                .Text(lines[k])
                .Raw("</a></li>\n");
        }
        H.Raw("</ul>\n");
    }

    bool AnyShown(const std::vector<TFinding>& findings) const {
        // Uses the same filter as FindingList, so the "no errors" note appears exactly when the
        // list would be empty.
        return std::any_of(findings.begin(), findings.end(), [&](const TFinding& finding) {
            return finding.Node >= 1 && finding.Node <= MaxSlot && Shown[finding.Node];
        });
    }

    void Findings() {
        H.Raw("<section id=\"check\">\n<h2>Проверка корректности графа</h2>\n");
        const std::vector<TFinding> findings = GraphFindings(Model);
        if (AnyShown(findings))
            FindingList(findings, CheckReport(findings).Lines);
        else
            None("Проверка не нашла ни ошибок, ни возможных ошибок.");
        const std::vector<TFinding> hints = LevelHints(Model);
        if (AnyShown(hints)) {
            std::vector<std::string> lines;
            // Hints use their own text, so a line list is built here to sit parallel to them.
            for (const TFinding& hint : hints)
                lines.push_back(hint.Text);
            // The heading appears only when at least one hint belongs to a shown node.
            H.Raw("<h3>Замечания</h3>\n");
            FindingList(hints, lines);
        }
        H.Raw("</section>\n");
    }
};

} // namespace

std::string ModelReport(const TModel& model, const TSettings& settings,
                        const TReportOptions& options) {
    // A new writer for each call, so no state carries over from one report to the next.
    return TReportWriter(model, settings, options).Write();
}

} // namespace korvald
