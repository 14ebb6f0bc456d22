#include "editor/qt/overview_image.h"

#include "editor/overview.h"
#include "editor/qt/qt_canvas.h"

#include <QPainter>

namespace korvald {

void RenderOverview(QImage& image, const TModel& model, const TSettings& settings, int level,
                    int selected) {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    DrawOverview(canvas, model, settings, level, image.width(), selected);
}

} // namespace korvald
