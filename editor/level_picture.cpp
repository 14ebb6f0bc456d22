/*
 * Plans and draws the picture of a whole level apart from any window. A measuring pass draws the
 * level into a canvas that records only the extent of its shapes. That extent sets the surface
 * width and the picture box, and the level is then drawn over a filled background. The SVG outputs
 * measure texts with the same SVG canvas they draw into, and the linked variant adds a titled link
 * area over each node of the level.
 */
#include "editor/level_picture.h"

#include "editor/svg_canvas.h"
#include "model/coords.h"

#include <algorithm>
#include <optional>

namespace korvald {
namespace {

// Takes the extent of every drawing operation and draws nothing; texts are measured by the
// canvas the picture is meant for.
class TExtentCanvas : public TCanvas {
public:
    explicit TExtentCanvas(TCanvas& measure) : Measure(measure) {}

    // Empty until the first drawing operation; it stays empty for a level that draws nothing.
    std::optional<TRect> Extent;

    void Rectangle(int x1, int y1, int x2, int y2) override { Add({x1, y1, x2, y2}); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Add({x1, y1, x2, y2}); }
    void Polygon(std::span<const TPoint> points) override { AddPoints(points); }
    void Polyline(std::span<const TPoint> points) override { AddPoints(points); }
    // A line counts from the pen position to its end, which becomes the new pen position.
    void LineTo(int x, int y) override {
        const TPoint ends[] = {PenPos, {x, y}};
        AddPoints(ends);
        PenPos = {x, y};
    }
    void TextOut(int x, int y, const std::string& text) override {
        Add({x, y, Past(x, TextWidth(text)), Past(y, TextHeight(text))});
    }
    void TextRect(const TRect& clip, int, int, const std::string&) override { Add(clip); }
    // The measuring canvas takes this canvas's current font before each measure, since the shapes
    // may change fonts between texts.
    int TextWidth(const std::string& text) override {
        Measure.SetFont(FontName(), FontSize());
        return Measure.TextWidth(text);
    }
    int TextHeight(const std::string& text) override {
        Measure.SetFont(FontName(), FontSize());
        return Measure.TextHeight(text);
    }

private:
    // The sum is taken in 64 bits and clamped, so a box near the coordinate limit stays in range.
    static int Past(int at, int length) { return ClampCoord(std::int64_t{at} + length); }

    void Add(const TRect& box) {
        Extent =
            Extent ? TRect{std::min(Extent->Left, box.Left), std::min(Extent->Top, box.Top),
                           std::max(Extent->Right, box.Right), std::max(Extent->Bottom, box.Bottom)}
                   : box;
    }
    // Each point counts as a box one unit wide and one unit high.
    void AddPoints(std::span<const TPoint> points) {
        for (const TPoint& p : points)
            Add({p.x, p.y, Past(p.x, 1), Past(p.y, 1)});
    }

    TCanvas& Measure;
};

TLevelView WholeLevelView(const TModel& model, int level) {
    TLevelView view;
    view.ViewLevel = level;
    // A top plane has no owner, so the view keeps no parent, input or output.
    if (level < FirstSublevel)
        return view;
    const int owner = FindLevelOwner(model, level);
    if (owner == NoNode || !model.IsNode(owner))
        return view;
    view.ViewParent = owner;
    view.ViewSubInput = model[owner].SubInput;
    view.ViewSubOutput = model[owner].SubOutput;
    return view;
}

std::optional<TRect> Extent(TCanvas& measure, const TModel& model, const TSettings& settings,
                            const TLevelView& view) {
    TExtentCanvas extent(measure);
    RedrawShapes(extent, {model, settings, view}, 0);
    return extent.Extent;
}

// Grows the box by PictureMargin on every side, clamped like every other coordinate.
TRect WithMargin(const TRect& box) {
    const auto out = [](int at, int by) { return ClampCoord(std::int64_t{at} + by); };
    return {out(box.Left, -PictureMargin), out(box.Top, -PictureMargin),
            out(box.Right, PictureMargin), out(box.Bottom, PictureMargin)};
}

} // namespace

bool LevelExists(const TModel& model, int level) {
    // Top planes always exist; a sublevel exists while any node lies on it or opens it.
    if (level >= 1 && level < FirstSublevel)
        return true;
    for (int n = 1; n <= LastSlot(model); ++n)
        if (model.IsNode(n) && (model[n].Level == level ||
                                (OpensSublevel(model[n].Kind) && model[n].SubLevel == level)))
            return true;
    return false;
}

TLevelPicture PlanLevelPicture(TCanvas& measure, const TModel& model, const TSettings& settings,
                               int level) {
    TLevelView view = WholeLevelView(model, level);
    // The output arrow runs to the surface's top right corner: first the rest, then the surface
    // made as wide as that.
    TLevelView withoutOutput = view;
    withoutOutput.ViewSubOutput = NoNode;
    const std::optional<TRect> rest = Extent(measure, model, settings, withoutOutput);
    // For example, if the shapes without the output arrow reach Right = 400, the surface becomes
    // 400 + LevelArrowCorner wide. The second pass, with the arrow, then gives the box.
    view.Width = ClampCoord(std::int64_t{rest ? rest->Right : 0} + LevelArrowCorner);
    const std::optional<TRect> all = Extent(measure, model, settings, view);
    // A level that draws nothing gets the margin around a default TRect.
    return {view, WithMargin(all.value_or(TRect{}))};
}

void DrawLevelPicture(TCanvas& canvas, const TModel& model, const TSettings& settings,
                      const TLevelPicture& picture) {
    // The box is first filled with the background in Copy mode, pen and brush alike, so the shapes
    // are drawn over it.
    canvas.SetBrushColor(settings.BackGround);
    canvas.SetPenColor(settings.BackGround);
    canvas.SetPenMode(TPenMode::Copy);
    const TRect& box = picture.Box;
    canvas.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
    RedrawShapes(canvas, {model, settings, picture.View}, 0);
}

std::string LevelSvg(const TModel& model, const TSettings& settings, int level) {
    TSvgCanvas canvas;
    const TLevelPicture picture = PlanLevelPicture(canvas, model, settings, level);
    DrawLevelPicture(canvas, model, settings, picture);
    return canvas.Document(picture.Box);
}

std::string LinkedLevelSvg(const TModel& model, const TSettings& settings, int level,
                           const std::function<std::string(int node)>& href) {
    TSvgCanvas canvas;
    const TLevelPicture picture = PlanLevelPicture(canvas, model, settings, level);
    DrawLevelPicture(canvas, model, settings, picture);
    const int c = settings.Scale;
    const auto at = [](int centre, int by) { return ClampCoord(std::int64_t{centre} + by); };
    // Each node's link area is a square around its screen centre, from centre - Scale to centre +
    // Scale + 1, titled with its slot, kind code and name. href is asked once per node of the
    // level, in slot order.
    for (int n = 1; n <= LastSlot(model); ++n) {
        if (!model.IsNode(n) || model[n].Level != level)
            continue;
        const TItemRec& rec = model[n];
        const int x = ModelToScreenX(rec.X, c);
        const int y = ModelToScreenY(rec.Y, c);
        canvas.Link({at(x, -c), at(y, -c), at(x, c + 1), at(y, c + 1)}, href(n),
                    "N" + std::to_string(n) + " " + KindToCode(rec.Kind) + ": " + rec.Name);
    }
    return canvas.Element(picture.Box);
}

} // namespace korvald
