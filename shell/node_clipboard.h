#pragma once

#include "base/question_port.h"

namespace korvald {

class TDocument;
struct TItemRec;
struct TSession;

// Copies a node's name, kind and parameters into the node clipboard; a free slot copies
// nothing.
void CopyNode(TDocument& document, int node);

// The same into a session being changed, of a node's record: a cut copies a node it has
// already deleted.
void KeepNodeCopy(TSession& session, const TItemRec& node);

// Pastes the clipboard's node at (35, 35) of the current level as one step, named "(Copy)" and
// the copied name, with no links. It opens a sublevel as a dropped node does (a P node a new
// one, a PAY, RNT or DWN node the one the sublevel prompt takes) and takes the presets of the
// level's owner. Refused outside a level window and at the node limit. `enteredLevel` is the
// number the sublevel prompt took last.
void PasteNode(TDocument& document, TQuestionPort& port, int& enteredLevel);

} // namespace korvald
