#pragma once

#include "shell/commands.h"

#include <QIcon>

namespace korvald {

// The toolbar's button pictures, drawn rather than loaded so the program needs no image files.
QIcon ToolPicture(TToolPicture picture);

// The palette's button pictures: a node figure drawn as a level draws it, by its figure code;
// the delete tool; the link tool.
QIcon FigurePicture(int figure, QSize size);
QIcon DeleteToolPicture(QSize size);
QIcon LinkToolPicture(QSize size);

} // namespace korvald
