#pragma once

#include "base/question_port.h"
#include "model/store.h"

#include <optional>
#include <string>

namespace korvald {

class TDocument;

// The MIME type of a fragment on the system clipboard.
inline constexpr const char* FragmentMimeType = "application/x-kgf-fragment";

// Copies the selected nodes of the current level and gives the fragment's text for the system
// clipboard (empty when nothing was copied). Several nodes are copied with the links between
// them; one node goes into the node clipboard as the toolbar has always copied it.
std::string CopySelection(TDocument& document);

// Copies the selected nodes and deletes them, asking as the deletion does.
std::string CutSelection(TDocument& document, TQuestionPort& port);

// Pastes into the current level as one step: a fragment another program put on the system
// clipboard (`clipboard`, when it is not the one the last copy here made), else the last copy:
// several nodes as their fragment, one node as the toolbar has always pasted it. A fragment's
// nodes go with their top-left corner to `mouse` (model units) when the mouse is over the level,
// else to (35, 35), and are selected. A damaged fragment is refused with the line it fails at.
void PasteSelection(TDocument& document, TQuestionPort& port, int& enteredLevel,
                    const std::string& clipboard, std::optional<TPoint> mouse);

// What the system clipboard holds as the frame last looked: at start, when it changed, and when
// the window comes to the front, since a clipboard another program filled meanwhile need not have
// said so. The session keeps whether that is a fragment this program did not put there, which
// makes paste possible.
void ClipboardSeen(TDocument& document, const std::string& clipboard);

} // namespace korvald
