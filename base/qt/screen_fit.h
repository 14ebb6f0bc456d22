#pragma once

class QWidget;

namespace korvald {

// Shrinks a top-level window, as far as its minimum size allows, so that it fits, frame
// included, in what its screen leaves free of panels and docks; a window shown or with a place
// of its own (a remembered one, say from a larger screen) is moved there too. A window the
// platform is yet to place keeps that to the platform.
void FitOnScreen(QWidget* window);

} // namespace korvald
