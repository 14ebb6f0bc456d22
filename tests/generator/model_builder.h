#pragma once

#include "model/edit.h"
#include "model/links.h"
#include "model/store.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace korvald::test {

// Puts nodes at chosen numbers and levels, as a model read from a file may hold them, so that
// a fixture reads like the model it describes. Names, conditions and texts are given in UTF-8.
class TModelBuilder {
public:
    TModel Model = NewModel(0);

    TItemRec& Node(int n, ItemKind kind, const std::string& name, int level = 1) {
        TItemRec& rec = Model[n];
        rec = TItemRec{};
        rec.Number = n;
        rec.Name = W(name);
        rec.Kind = kind;
        rec.Level = level;
        rec.X = 60 * n;
        rec.Y = 40 * level;
        rec.InLinks[1] = FirstLinkPos;
        rec.OutLinks[1] = FirstLinkPos;
        for (int k = 1; k <= 6; ++k)
            rec.Params[k] = "none";
        Model.ItemUsed[n] = FlagOn;
        Model.ItemTexts[n] = TItemTexts{TTextList{}, TTextList{}, {}};
        Model.TopNumber = std::max(Model.TopNumber, n + 1);
        return rec;
    }

    void Params(int n, std::initializer_list<std::string> params) {
        int k = 1;
        for (const std::string& param : params)
            Model[n].Params[k++] = W(param);
    }

    // Returns the output position the link took.
    int Link(int from, int to, const std::string& condition = "1") {
        const TPoint s{Model[from].X, Model[from].Y};
        const TPoint t{Model[to].X, Model[to].Y};
        TEdit edit(Model);
        EXPECT_EQ(AddLink(edit, from, to, ThirdPoint(s, t), TwoThirdsPoint(s, t)), "");
        const int pos = Model[from].OutLinks[1] - 1;
        Model[from].Conditions[pos] = W(condition);
        return pos;
    }

    // The level `owner` opens, with its input and output nodes (NoNode when none is marked);
    // a marked node holds the owner in a one-sided link entry.
    void Opens(int owner, int level, int input = NoNode, int output = NoNode) {
        TItemRec& rec = Model[owner];
        rec.SubLevel = level;
        rec.SubInput = input;
        rec.SubOutput = output;
        if (input != NoNode) {
            TItemRec& in = Model[input];
            in.InLinks[in.InLinks[1]++] = owner;
        }
        if (output != NoNode) {
            TItemRec& out = Model[output];
            const int pos = out.OutLinks[1]++;
            out.OutLinks[pos] = owner;
            out.Conditions[pos] = "1";
            Model.ItemTexts[output].LinkSources[pos] = TTextList{};
        }
    }

    void GlobalSource(int n, std::initializer_list<std::string> lines) {
        Model.ItemTexts[n].GlobalSource = Lines(lines);
    }
    void ClCode(int n, std::initializer_list<std::string> lines) {
        Model.ItemTexts[n].ClCode = Lines(lines);
    }
    void LinkSource(int n, int pos, std::initializer_list<std::string> lines) {
        Model.ItemTexts[n].LinkSources[pos] = Lines(lines);
    }

    // Frees a slot the way erasing does.
    void Free(int n) {
        Model[n] = FreeRecord(n);
        Model.ItemUsed[n] = 0;
        Model.ItemTexts[n] = TItemTexts{};
    }

    static TTextList Lines(std::initializer_list<std::string> lines) {
        TTextList list;
        for (const std::string& line : lines)
            list.push_back(W(line));
        return list;
    }
};

} // namespace korvald::test
