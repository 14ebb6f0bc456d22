#pragma once

#include <QIcon>

namespace korvald {

enum class TToolPicture {
    New,
    Open,
    Save,
    Search,
    Properties,
    Copy,
    Paste,
    Up,
    Tree,
    Analyse,
    Generate,
    Settings,
    Help,
};

// The toolbar's button pictures, drawn rather than loaded so the program needs no image files.
QIcon ToolPicture(TToolPicture picture);

// The palette's button pictures: a node figure drawn as a level draws it, by its figure code;
// the delete tool; the link tool.
QIcon FigurePicture(int figure, QSize size);
QIcon DeleteToolPicture(QSize size);
QIcon LinkToolPicture(QSize size);

} // namespace korvald
