#pragma once

#include "editor/paint.h"
#include "editor/qt/qt_text_cache.h"

#include <QImage>
#include <QRect>

namespace korvald {

// Renders the visible part `visible` (in surface pixels) of a level into an image of that size,
// translated by visible.topLeft(): what the level window paints and what image export saves.
// Whatever of `visible` lies beyond the drawing surface shows the background colour. A text
// cache kept between repaints makes them faster.
QImage RenderLevelImage(const TLevelScene& scene, const QRect& visible,
                        TQtTextCache* texts = nullptr);

// The same into an image the caller keeps, whose top-left pixel shows surface pixel `topLeft`;
// node `except` and its links are left out, as while the node is dragged.
void RenderLevel(QImage& image, const TLevelScene& scene, QPoint topLeft,
                 TQtTextCache* texts = nullptr, int except = 0);

} // namespace korvald
