#pragma once

#include "editor/canvas.h"
#include "editor/paint.h"
#include "model/settings.h"
#include "model/store.h"

#include <functional>
#include <string>

namespace korvald {

// Blank pixels around everything drawn in a picture of a whole level.
inline constexpr int PictureMargin = EdgeMargin;

// Whether a level can be shown: a top level, or a level that holds a node or is opened by one.
bool LevelExists(const TModel& model, int level);

// How a whole level is drawn, on any canvas: its view (owner, input and output node; the output
// arrow runs to the top right corner of the nodes) and the pixels it covers, margin included,
// as the canvas measures its texts. A level with no node covers the margin around the origin.
struct TLevelPicture {
    TLevelView View;
    TRect Box;
};

TLevelPicture PlanLevelPicture(TCanvas& measure, const TModel& model, const TSettings& settings,
                               int level);

// The picture's background over its box, then the level's links and figures.
void DrawLevelPicture(TCanvas& canvas, const TModel& model, const TSettings& settings,
                      const TLevelPicture& picture);

// The whole level as an SVG document at the settings' scale, colours and names.
std::string LevelSvg(const TModel& model, const TSettings& settings, int level);

// The same picture as the <svg> element of a page that shows several: each node's figure leads
// to the address `href(node)`, its title naming the node.
std::string LinkedLevelSvg(const TModel& model, const TSettings& settings, int level,
                           const std::function<std::string(int node)>& href);

} // namespace korvald
