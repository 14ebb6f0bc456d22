#pragma once

#include "model/store.h"

#include <string>

namespace korvald {

class TEdit;

// The one-third and two-thirds points from `from` towards `to`.
TPoint ThirdPoint(TPoint from, TPoint to);
TPoint TwoThirdsPoint(TPoint from, TPoint to);

// "Превышен предел входов/выходов узла для данной версии системы", in Windows-1251.
const std::string& LinkLimitMessage();

// Asked before a link may start from `node` (a node in use): empty, or the message that
// refuses it.
std::string CheckLinkStart(const TModel& model, int node);

// Empty when the link was added; refused with LinkLimitMessage (and nothing changed) when the
// source's output list or the target's input list is full.
std::string AddLink(TEdit& edit, int source, int target, TPoint xy1, TPoint xy2);
void RemoveOutLink(TEdit& edit, int node, int pos, bool propagate);
void RemoveInLink(TEdit& edit, int node, int pos, bool propagate);
void CopyOutBends(TEdit& edit, int node);
void StraightenLinks(TEdit& edit, int level);
void FollowNode(TEdit& edit, int node, int nx, int ny);

} // namespace korvald
