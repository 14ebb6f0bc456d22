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

enum class TPalettePicture {
    Square,
    Circle,
    Diamond,
    Triangle,
    Octagon,
    BarredSquare,
    Delete,
    DoubleSquare,
    Arrow,
};

// The palette's button pictures: the node figures, the delete tool and the link tool.
QIcon PalettePicture(TPalettePicture picture, QSize size);

} // namespace korvald
