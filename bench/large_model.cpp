/*
 * Builds a large synthetic model for the benchmarks. It lays the nodes on a grid and gives each
 * one parameters and program text. Each node is then linked to the nine nodes that follow it, and
 * 200 variables and model-wide texts are added. The node numbers from MakeNode are kept in
 * creation order, so the links can be made once every node exists.
 */
#include "large_model.h"

#include "model/edit.h"
#include "model/links.h"

#include <string>

namespace korvald::bench {
namespace {

constexpr ItemKind Kinds[] = {ItemKind::Q, ItemKind::S, ItemKind::K,   ItemKind::M,
                              ItemKind::D, ItemKind::T, ItemKind::SND, ItemKind::AT};

// Makes `lines` lines that differ by line index and by `node`, so no two nodes carry the same
// text.
TTextList ProgramText(int node, int lines) {
    TTextList text;
    for (int i = 0; i < lines; ++i)
        text.push_back("    t->par[" + std::to_string(i) + "] = t->par[" + std::to_string(i + 1) +
                       "] * 2 + node_" + std::to_string(node) + "_counter;");
    return text;
}

} // namespace

TModel LargestModel(int nodes) {
    TModel store = NewModel(0);
    TEdit edit(store);
    store.ModelName = "Largest model";
    std::vector<int> numbers;
    for (int i = 0; i < nodes; ++i) {
        TNewNode node;
        // The kinds cycle through the eight listed, so node 9 gets the same kind as node 1.
        node.Kind = Kinds[i % std::size(Kinds)];
        // Forty nodes to a row, 60 apart from 40: node 85 sits at X 40+5*60=340, Y 40+2*60=160.
        node.X = 40 + (i % 40) * 60;
        node.Y = 40 + (i / 40) * 60;
        const TMadeNode made = MakeNode(edit, 0, node);
        numbers.push_back(made.Number);
        TItemRec& rec = store[made.Number];
        for (int k = 1; k <= 6; ++k)
            rec.Params[k] = "t->param_" + std::to_string(k) + "_of_node_" + std::to_string(i);
        store.ItemTexts[made.Number].GlobalSource = ProgramText(made.Number, 8);
        store.ItemTexts[made.Number].ClCode = ProgramText(made.Number, 4);
    }
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t step = 1; step <= 9; ++step) {
            const int source = numbers[i];
            // Targets wrap around. With 999 nodes, index 995 at step 9 links to index 1004 % 999 =
            // 5.
            const int target = numbers[(i + step) % numbers.size()];
            const TPoint s{store[source].X, store[source].Y};
            const TPoint t{store[target].X, store[target].Y};
            AddLink(edit, source, target, ThirdPoint(s, t), TwoThirdsPoint(s, t));
            // This is read right after each AddLink, so each link's condition and source go in at
            // the position OutLinks[1] gives at that moment.
            const int pos = store[source].OutLinks[1] - 1;
            store[source].Conditions[pos] = "t->par[1] > " + std::to_string(step) +
                                            " && t->par[2] < node_limit_" + std::to_string(target);
            store.ItemTexts[source].LinkSources[pos] = ProgramText(target, 2);
        }
    for (int i = 1; i <= 200; ++i) {
        store.VarNames[i] = "variable_" + std::to_string(i);
        store.VarKinds[i] = static_cast<std::uint8_t>(i % 3);
        // Only odd-numbered variables get a value: variable 7 holds 70, and variable 8 holds the
        // empty string.
        store.VarValues[i] = i % 2 ? std::to_string(i * 10) : "";
    }
    store.VarCount = 200;
    store.ModelForward = ProgramText(0, 20);
    store.ModelBegin = ProgramText(0, 20);
    return store;
}

} // namespace korvald::bench
