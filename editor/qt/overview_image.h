#pragma once

#include "editor/overview.h"

#include <QImage>

#include <span>

namespace korvald {

// The overview of a level into an image the caller keeps, as the fit lays it out in the image's
// device-independent pixels.
void RenderOverview(QImage& image, const TModel& model, const TSettings& settings, int level,
                    const TOverviewFit& fit, std::span<const int> selected = {});

} // namespace korvald
