#pragma once

#include "model/settings.h"
#include "model/store.h"

#include <QImage>

namespace korvald {

// The overview of a level into a square image the caller keeps, as large as the image is wide.
void RenderOverview(QImage& image, const TModel& model, const TSettings& settings, int level,
                    int selected = NoNode);

} // namespace korvald
