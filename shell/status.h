#pragma once

#include "model/session.h"
#include "model/store.h"

#include <array>
#include <string>

namespace korvald {

// The texts of the eight status panels, first row Panel1..Panel4, second row Panel11..Panel14,
// in Windows-1251; a sublevel without an input or output shows that panel in red.
struct TStatusTexts {
    std::array<std::string, 8> Panels;
    bool InputMissing = false;
    bool OutputMissing = false;
};

// x, y: the mouse in model coordinates; hoverNode: the node under it, NoNode for none.
TStatusTexts StatusTexts(const TModel& model, const TSession& session, int hoverNode, int x, int y);

} // namespace korvald
