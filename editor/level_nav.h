#pragma once

#include "model/session.h"
#include "model/store.h"

#include <string>
#include <vector>

namespace korvald {

class TEdit;

// The half-size of the square in which a press hits a node, in model units.
inline constexpr int HitTolerance = 20;

// The lowest slot from `from` up, below TopNumber, that is in use, lies on `level`, is not
// `except` and whose centre is less than `tolerance` model units away from (x, y) on both axes;
// NoNode when there is none.
int IsAnything(const TModel& model, int level, int x, int y, int tolerance = HitTolerance,
               int from = 1, int except = NoNode);

// How close a press must come to a bend point, in model units on both axes.
inline constexpr int BendTolerance = 4;

// A bend point hit by a press: the link's source node (NoNode for none), which of its output
// links, counted from 1, and which bend point, 1 or 2.
struct TBendHit {
    int Node = NoNode;
    int Link = 0;
    int Which = 0;
};

// The first link, by source slot and then output position, with a bend point within
// BendTolerance of (x, y); of its two bend points the second wins when both are in reach. Only
// links drawn on the level are looked at: both ends lie on it.
TBendHit IsLinkNode(const TModel& model, int level, int x, int y);

// The part of going down that belongs to the session: the current level becomes the node's
// sublevel.
// False, with nothing changed, for a node that opens no sublevel: a free slot, a node of another
// kind, or one whose sublevel number names no sublevel (a top plane or nothing).
bool DownLevel(const TModel& model, TSession& session, int node);

// The current level state of a level shown afresh: its owner and the owner's input and output.
void SetCurrentLevel(const TModel& model, TSession& session, int level);

// The level that holds the owner of `level`; NoNode when the level has no owner.
int UpperLevel(const TModel& model, int level);

// A new AT node on the level of an RNT owner, and a new SND node on the level of a PAY owner,
// take the first three parameters that such an owner hands its level's nodes.
void ApplyPresets(TEdit& edit, int node, int owner);

// The level and every level above it, through any of the owners of each: a sublevel numbered
// with one of them would contain itself.
std::vector<int> LevelAndAbove(const TModel& model, int level);

// "Плоскость N", and for a level with an owner ". " and the owner's name after it (Windows-1251).
std::string LevelCaption(const TModel& model, int level, int parent);

} // namespace korvald
