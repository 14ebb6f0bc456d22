/*
 * Builds one program statement per node kind: the kind's word, the node's quoted name, arguments
 * copied as text from Params starting at index 1, and, for most kinds, a successor last.
 * MakeNodeStatement picks the builder by kind. Each builder assembles its text through Statement
 * and names its successor through Successor, which gives "fw" or the first output link by way of
 * MakeStrLink. MakeStrLink reads OutLinks, whose filled positions run from FirstLinkPos up to the
 * end position held in OutLinks[1]; it rewrites links into P nodes and links back up to PAY, RNT
 * and DWN nodes.
 */
#include "generator/statements.h"

#include <initializer_list>
#include <string_view>

namespace korvald {
namespace {

// The kind's word, the quoted name, then each argument after ", ".
std::string Statement(std::string_view word, const TItemRec& rec,
                      std::initializer_list<std::string_view> args) {
    std::string text;
    // Only a capacity guess; a statement with longer parameters simply grows past it.
    text.reserve(64 + rec.Name.size() + args.size() * 32);
    text.append(word).append("(\"").append(rec.Name).append("\"");
    for (std::string_view arg : args)
        text.append(", ").append(arg);
    text.append(");");
    return text;
}

std::string Successor(const TModel& model, int n, bool useFw) {
    return useFw ? std::string("fw") : MakeStrLink(model, n, FirstLinkPos);
}

std::string Number(int value) {
    return std::to_string(value);
}

} // namespace

bool IsPayRentDown(ItemKind kind) {
    return kind == ItemKind::PAY || kind == ItemKind::RNT || kind == ItemKind::DWN;
}

std::string MakeStrLink(const TModel& model, int n, int j) {
    const TItemRec& rec = model[n];
    // OutLinks[1] marks where the filled positions end, so a position at or past it holds no link.
    if (j >= rec.OutLinks[1])
        return Number(NoNode);
    const int b = rec.OutLinks[j];
    // A number that names no node in use has no record worth reading.
    if (!model.IsNode(b))
        return Number(b);
    const TItemRec& target = model[b];
    // A link into a P node is followed through it. From any node but the P node's SubOutput it
    // leads on to the SubInput. From the SubOutput it leads to the P node's first output, or to
    // NoNode when the P node has none.
    if (target.Kind == ItemKind::P) {
        if (n != target.SubOutput)
            return Number(target.SubInput);
        return target.OutLinks[1] > FirstLinkPos ? Number(target.OutLinks[FirstLinkPos])
                                                 : Number(NoNode);
    }
    // Only a PAY, RNT or DWN node whose SubLevel is n's own level is written t->updown; any other
    // link to such a node keeps its number.
    if (IsPayRentDown(target.Kind) && target.SubLevel == rec.Level)
        return "t->updown";
    return Number(b);
}

std::string MakeAGStr(const TModel& model, int n, bool useFw) {
    const TItemRec& r = model[n];
    // The generator's number stands one space further from the comma than any other argument.
    std::string number(1, ' ');
    number += Number(n);
    return Statement("ag", r,
                     {number, r.Params[1], r.Params[2], r.Params[3], r.Params[4], r.Params[5],
                      Successor(model, n, useFw)});
}

std::string MakeTStr(const TModel& model, int n) {
    return Statement("term", model[n], {});
}

std::string MakeDELStr(const TModel& model, int n, bool useFw) {
    const TItemRec& r = model[n];
    return Statement(
        "delet", r,
        {r.Params[1], r.Params[2], r.Params[3], r.Params[4], Successor(model, n, useFw)});
}

std::string MakeCRStr(const TModel& model, int n) {
    const TItemRec& r = model[n];
    // A CR node takes no useFw: it always names the targets of its first two output positions,
    // each NoNode when absent.
    return Statement("creat", r,
                     {r.Params[1], r.Params[2], r.Params[3], MakeStrLink(model, n, FirstLinkPos),
                      MakeStrLink(model, n, FirstLinkPos + 1)});
}

std::string MakeQStr(const TModel& model, int n, bool useFw) {
    const TItemRec& r = model[n];
    return Statement("queue", r, {r.Params[1], Successor(model, n, useFw)});
}

std::string MakeSRStr(const TModel& model, int n, bool useFw) {
    const TItemRec& r = model[n];
    return Statement("serv", r,
                     {r.Params[1], r.Params[2], r.Params[3], r.Params[4], r.Params[5], r.Params[6],
                      Successor(model, n, useFw)});
}

std::string MakeKEYStr(const TModel& model, int n, bool useFw) {
    return Statement("key", model[n], {Successor(model, n, useFw)});
}

std::string MakeMStr(const TModel& model, int n, bool useFw) {
    return Statement("manage", model[n], {Successor(model, n, useFw)});
}

std::string MakeDStr(const TModel& model, int n, bool useFw) {
    return Statement("direct", model[n], {Successor(model, n, useFw)});
}

std::string MakeATStr(const TModel& model, int n, bool useFw) {
    const TItemRec& r = model[n];
    return Statement("attach", r, {r.Params[1], r.Params[2], Successor(model, n, useFw)});
}

std::string MakeSNStr(const TModel& model, int n, bool useFw) {
    const TItemRec& r = model[n];
    // A send node may lack an output link, yet its statement still needs a successor argument.
    const std::string successor =
        !useFw && r.OutLinks[1] <= FirstLinkPos ? "1" : Successor(model, n, useFw);
    return Statement("send", r, {r.Params[1], r.Params[2], r.Params[3], successor});
}

std::string MakePAYStr(const TModel& model, int n, bool useFw) {
    const TItemRec& r = model[n];
    return Statement("pay", r,
                     {r.Params[1], r.Params[2], r.Params[3], r.Params[4], Number(r.SubInput),
                      Successor(model, n, useFw)});
}

std::string MakeRNTStr(const TModel& model, int n, bool useFw) {
    const TItemRec& r = model[n];
    return Statement(
        "rent", r,
        {r.Params[1], r.Params[2], r.Params[3], Number(r.SubInput), Successor(model, n, useFw)});
}

std::string MakeDWNStr(const TModel& model, int n, bool useFw) {
    const TItemRec& r = model[n];
    return Statement("down", r, {Number(r.SubInput), Successor(model, n, useFw)});
}

std::string MakeNodeStatement(const TModel& model, int n, bool useFw) {
    switch (model[n].Kind) {
    case ItemKind::AG:
        return MakeAGStr(model, n, useFw);
    case ItemKind::T:
        return MakeTStr(model, n);
    case ItemKind::DEL:
        return MakeDELStr(model, n, useFw);
    case ItemKind::CR:
        return MakeCRStr(model, n);
    case ItemKind::Q:
        return MakeQStr(model, n, useFw);
    case ItemKind::S:
        return MakeSRStr(model, n, useFw);
    case ItemKind::K:
        return MakeKEYStr(model, n, useFw);
    case ItemKind::M:
        return MakeMStr(model, n, useFw);
    case ItemKind::D:
        return MakeDStr(model, n, useFw);
    case ItemKind::AT:
        return MakeATStr(model, n, useFw);
    case ItemKind::SND:
        return MakeSNStr(model, n, useFw);
    case ItemKind::PAY:
        return MakePAYStr(model, n, useFw);
    case ItemKind::RNT:
        return MakeRNTStr(model, n, useFw);
    case ItemKind::DWN:
        return MakeDWNStr(model, n, useFw);
    // A P node has no statement; it, and any value outside these cases, ends at the empty string
    // below.
    case ItemKind::P:
        break;
    }
    return {};
}

} // namespace korvald
