#include "generator/statements.h"

#include <initializer_list>
#include <string_view>

namespace korvald {
namespace {

// The kind's word, the quoted name, then each argument after ", ".
std::string Statement(std::string_view word, const TItemRec& rec,
                      std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(64 + rec.Name.size() + args.size() * 32);
    text.append(word).append("(\"").append(rec.Name).append("\"");
    for (std::string_view arg : args)
        text.append(", ").append(arg);
    text.append(");");
    return text;
}

std::string Successor(const TModelStore& store, int n, bool useFw) {
    return useFw ? std::string("fw") : MakeStrLink(store, n, FirstLinkPos);
}

std::string Number(int value) {
    return std::to_string(value);
}

} // namespace

bool IsPayRentDown(ItemKind kind) {
    return kind == ItemKind::PAY || kind == ItemKind::RNT || kind == ItemKind::DWN;
}

std::string MakeStrLink(const TModelStore& store, int n, int j) {
    const TItemRec& rec = store[n];
    if (j >= rec.OutLinks[1])
        return Number(NoNode);
    const int b = rec.OutLinks[j];
    // A number that names no node in use has no record worth reading.
    if (!store.IsNode(b))
        return Number(b);
    const TItemRec& target = store[b];
    if (target.Kind == ItemKind::P) {
        if (n != target.SubOutput)
            return Number(target.SubInput);
        return target.OutLinks[1] > FirstLinkPos ? Number(target.OutLinks[FirstLinkPos])
                                                 : Number(NoNode);
    }
    if (IsPayRentDown(target.Kind) && target.SubLevel == rec.Level)
        return "t->updown";
    return Number(b);
}

std::string MakeAGStr(const TModelStore& store, int n, bool useFw) {
    const TItemRec& r = store[n];
    // The generator's number stands one space further from the comma than any other argument.
    std::string number(1, ' ');
    number += Number(n);
    return Statement("ag", r,
                     {number, r.Params[1], r.Params[2], r.Params[3], r.Params[4], r.Params[5],
                      Successor(store, n, useFw)});
}

std::string MakeTStr(const TModelStore& store, int n) {
    return Statement("term", store[n], {});
}

std::string MakeDELStr(const TModelStore& store, int n, bool useFw) {
    const TItemRec& r = store[n];
    return Statement(
        "delet", r,
        {r.Params[1], r.Params[2], r.Params[3], r.Params[4], Successor(store, n, useFw)});
}

std::string MakeCRStr(const TModelStore& store, int n) {
    const TItemRec& r = store[n];
    return Statement("creat", r,
                     {r.Params[1], r.Params[2], r.Params[3], MakeStrLink(store, n, FirstLinkPos),
                      MakeStrLink(store, n, FirstLinkPos + 1)});
}

std::string MakeQStr(const TModelStore& store, int n, bool useFw) {
    const TItemRec& r = store[n];
    return Statement("queue", r, {r.Params[1], Successor(store, n, useFw)});
}

std::string MakeSRStr(const TModelStore& store, int n, bool useFw) {
    const TItemRec& r = store[n];
    return Statement("serv", r,
                     {r.Params[1], r.Params[2], r.Params[3], r.Params[4], r.Params[5], r.Params[6],
                      Successor(store, n, useFw)});
}

std::string MakeKEYStr(const TModelStore& store, int n, bool useFw) {
    return Statement("key", store[n], {Successor(store, n, useFw)});
}

std::string MakeMStr(const TModelStore& store, int n, bool useFw) {
    return Statement("manage", store[n], {Successor(store, n, useFw)});
}

std::string MakeDStr(const TModelStore& store, int n, bool useFw) {
    return Statement("direct", store[n], {Successor(store, n, useFw)});
}

std::string MakeATStr(const TModelStore& store, int n, bool useFw) {
    const TItemRec& r = store[n];
    return Statement("attach", r, {r.Params[1], r.Params[2], Successor(store, n, useFw)});
}

std::string MakeSNStr(const TModelStore& store, int n, bool useFw) {
    const TItemRec& r = store[n];
    // A send node may lack an output link, yet its statement still needs a successor argument.
    const std::string successor =
        !useFw && r.OutLinks[1] <= FirstLinkPos ? "1" : Successor(store, n, useFw);
    return Statement("send", r, {r.Params[1], r.Params[2], r.Params[3], successor});
}

std::string MakePAYStr(const TModelStore& store, int n, bool useFw) {
    const TItemRec& r = store[n];
    return Statement("pay", r,
                     {r.Params[1], r.Params[2], r.Params[3], r.Params[4], Number(r.SubInput),
                      Successor(store, n, useFw)});
}

std::string MakeRNTStr(const TModelStore& store, int n, bool useFw) {
    const TItemRec& r = store[n];
    return Statement(
        "rent", r,
        {r.Params[1], r.Params[2], r.Params[3], Number(r.SubInput), Successor(store, n, useFw)});
}

std::string MakeDWNStr(const TModelStore& store, int n, bool useFw) {
    const TItemRec& r = store[n];
    return Statement("down", r, {Number(r.SubInput), Successor(store, n, useFw)});
}

std::string MakeNodeStatement(const TModelStore& store, int n, bool useFw) {
    switch (store[n].Kind) {
    case ItemKind::AG:
        return MakeAGStr(store, n, useFw);
    case ItemKind::T:
        return MakeTStr(store, n);
    case ItemKind::DEL:
        return MakeDELStr(store, n, useFw);
    case ItemKind::CR:
        return MakeCRStr(store, n);
    case ItemKind::Q:
        return MakeQStr(store, n, useFw);
    case ItemKind::S:
        return MakeSRStr(store, n, useFw);
    case ItemKind::K:
        return MakeKEYStr(store, n, useFw);
    case ItemKind::M:
        return MakeMStr(store, n, useFw);
    case ItemKind::D:
        return MakeDStr(store, n, useFw);
    case ItemKind::AT:
        return MakeATStr(store, n, useFw);
    case ItemKind::SND:
        return MakeSNStr(store, n, useFw);
    case ItemKind::PAY:
        return MakePAYStr(store, n, useFw);
    case ItemKind::RNT:
        return MakeRNTStr(store, n, useFw);
    case ItemKind::DWN:
        return MakeDWNStr(store, n, useFw);
    case ItemKind::P:
        break;
    }
    return {};
}

} // namespace korvald
