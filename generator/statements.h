#pragma once

#include "model/store.h"

#include <string>

namespace korvald {

// Each builder gives the statement of node n without indentation, in Windows-1251. With
// `useFw` on the statement names "fw", which the branch lines before it have set; with it off
// it names the successor of the node's first output link.
std::string MakeAGStr(const TModelStore& store, int n, bool useFw);
std::string MakeTStr(const TModelStore& store, int n);
std::string MakeDELStr(const TModelStore& store, int n, bool useFw);
std::string MakeCRStr(const TModelStore& store, int n);
std::string MakeQStr(const TModelStore& store, int n, bool useFw);
std::string MakeSRStr(const TModelStore& store, int n, bool useFw);
std::string MakeKEYStr(const TModelStore& store, int n, bool useFw);
std::string MakeMStr(const TModelStore& store, int n, bool useFw);
std::string MakeDStr(const TModelStore& store, int n, bool useFw);
std::string MakeATStr(const TModelStore& store, int n, bool useFw);
std::string MakeSNStr(const TModelStore& store, int n, bool useFw);
std::string MakePAYStr(const TModelStore& store, int n, bool useFw);
std::string MakeRNTStr(const TModelStore& store, int n, bool useFw);
std::string MakeDWNStr(const TModelStore& store, int n, bool useFw);

// PAY, RNT and DWN nodes: a link from inside their level back to them is written "t->updown",
// and a node whose second output leads to one names a single successor.
bool IsPayRentDown(ItemKind kind);

// The successor that output link j of node n leads to: a node number, or "t->updown" for a
// link that leads back up to the PAY, RNT or DWN node whose level node n lies on. A position
// that holds no link, and a link into a P node that itself has no output, give 999 (no node).
std::string MakeStrLink(const TModelStore& store, int n, int j);

// The statement of node n by its kind; empty for a P node, which has none.
std::string MakeNodeStatement(const TModelStore& store, int n, bool useFw);

} // namespace korvald
