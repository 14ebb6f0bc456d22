#pragma once

#include "model/store.h"

#include <string>

namespace korvald {

// Each builder gives the statement of node n without indentation, in Windows-1251. With
// `useFw` on the statement names "fw", which the branch lines before it have set; with it off
// it names the successor of the node's first output link.
std::string MakeAGStr(const TModel& model, int n, bool useFw);
std::string MakeTStr(const TModel& model, int n);
std::string MakeDELStr(const TModel& model, int n, bool useFw);
std::string MakeCRStr(const TModel& model, int n);
std::string MakeQStr(const TModel& model, int n, bool useFw);
std::string MakeSRStr(const TModel& model, int n, bool useFw);
std::string MakeKEYStr(const TModel& model, int n, bool useFw);
std::string MakeMStr(const TModel& model, int n, bool useFw);
std::string MakeDStr(const TModel& model, int n, bool useFw);
std::string MakeATStr(const TModel& model, int n, bool useFw);
std::string MakeSNStr(const TModel& model, int n, bool useFw);
std::string MakePAYStr(const TModel& model, int n, bool useFw);
std::string MakeRNTStr(const TModel& model, int n, bool useFw);
std::string MakeDWNStr(const TModel& model, int n, bool useFw);

// PAY, RNT and DWN nodes: a link from inside their level back to them is written "t->updown",
// and a node whose second output leads to one names a single successor.
bool IsPayRentDown(ItemKind kind);

// The successor that output link j of node n leads to: a node number, or "t->updown" for a
// link that leads back up to the PAY, RNT or DWN node whose level node n lies on. A position
// that holds no link, and a link into a P node that itself has no output, give 999 (no node).
std::string MakeStrLink(const TModel& model, int n, int j);

// The statement of node n by its kind; empty for a P node, which has none.
std::string MakeNodeStatement(const TModel& model, int n, bool useFw);

} // namespace korvald
