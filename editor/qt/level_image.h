#pragma once

#include "editor/paint.h"
#include "editor/qt/qt_text_cache.h"

#include <QImage>
#include <QRect>

namespace korvald {

// Renders the visible part `visible` (in surface pixels) of a level into an image of that size,
// translated by visible.topLeft(): what the level window paints and what image export saves.
// Whatever of `visible` lies beyond the drawing surface shows the background colour. A text
// cache kept between repaints makes them faster. At a device pixel ratio other than 1 the image
// has that many device pixels to each surface pixel, rounded up.
QImage RenderLevelImage(const TLevelScene& scene, const QRect& visible,
                        TQtTextCache* texts = nullptr, double ratio = 1);

// How many device pixels `size` surface pixels cover, rounded up.
QSize DeviceSize(QSize size, double ratio);
// An image of `size` surface pixels at the device pixel ratio, its pixels not yet drawn.
QImage LevelImage(QSize size, double ratio);

// The same into an image the caller keeps, whose top-left pixel shows surface pixel `topLeft`;
// node `except` and its links are left out, as while the node is dragged. The image's device
// pixel ratio says how finely it is drawn.
void RenderLevel(QImage& image, const TLevelScene& scene, QPoint topLeft,
                 TQtTextCache* texts = nullptr, int except = 0);

} // namespace korvald
