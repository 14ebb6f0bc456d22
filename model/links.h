#pragma once

#include "model/store.h"

#include <cstdint>
#include <string>

namespace korvald {

// Nearest integer to num / den, a value exactly half-way going to the even neighbour.
std::int64_t NearestRatio(std::int64_t num, std::int64_t den);

int ScreenToModelX(int sx, int scale);
int ScreenToModelY(int sy, int scale);
int ModelToScreenX(int mx, int scale);
int ModelToScreenY(int my, int scale);

// The one-third and two-thirds points from `from` towards `to`.
TPoint ThirdPoint(TPoint from, TPoint to);
TPoint TwoThirdsPoint(TPoint from, TPoint to);

// "Превышен предел входов/выходов узла для данной версии системы", in Windows-1251.
const std::string& LinkLimitMessage();

// Empty when the link was added; refused with LinkLimitMessage (and nothing changed) when the
// source's output list or the target's input list is full.
std::string AddLink(TModelStore& store, int source, int target, TPoint xy1, TPoint xy2);
void RemoveOutLink(TModelStore& store, int node, int pos, bool propagate);
void RemoveInLink(TModelStore& store, int node, int pos, bool propagate);
void CopyOutBends(TModelStore& store, int node);
void StraightenLinks(TModelStore& store, int level);
void FollowNode(TModelStore& store, int node, int nx, int ny);

} // namespace korvald
