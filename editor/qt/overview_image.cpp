/*
 * Paints a level's overview into the caller's image through a Qt canvas wrapped round a painter on
 * that image.
 */
#include "editor/qt/overview_image.h"

#include "editor/qt/qt_canvas.h"

#include <QPainter>

namespace korvald {

void RenderOverview(QImage& image, const TModel& model, const TSettings& settings, int level,
                    const TOverviewFit& fit, std::span<const int> selected) {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    DrawOverview(canvas, model, settings, level, fit, selected);
}

} // namespace korvald
