#pragma once

#include "model/session.h"
#include "model/store.h"

#include <string>

namespace korvald {

// The half-size of the square in which a press hits a node, in model units.
inline constexpr int HitTolerance = 20;

// The lowest slot from `from` up, below TopNumber, that is in use, lies on `level`, is not
// `except` and whose centre is less than `tolerance` model units away from (x, y) on both axes;
// NoNode when there is none.
int IsAnything(const TModel& model, int level, int x, int y, int tolerance = HitTolerance,
               int from = 1, int except = NoNode);

// The part of going down that belongs to the model: the current level becomes the node's
// sublevel, and a PAY, RNT or DWN node becomes the parent whose presets new nodes follow.
// False, with nothing changed, for a node that opens no sublevel: a free slot, a node of another
// kind, or one whose sublevel number names no sublevel (a top plane or nothing).
bool DownLevel(const TModel& model, TSession& session, int node);

// The current level state of a level shown afresh: its owner and the owner's input and output.
void SetCurrentLevel(const TModel& model, TSession& session, int level);

// The level that holds the owner of `level`; NoNode when the level has no owner.
int UpperLevel(const TModel& model, int level);

// "Плоскость N", and for a level with an owner ". " and the owner's name after it (Windows-1251).
std::string LevelCaption(const TModel& model, int level, int parent);

} // namespace korvald
