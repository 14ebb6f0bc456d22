#include "editor/qt/level_image.h"

#include "editor/qt/qt_canvas.h"

#include <QPainter>

namespace korvald {

QImage RenderLevelImage(const TLevelScene& scene, const QRect& visible, TQtTextCache* texts) {
    if (visible.isEmpty())
        return {};
    QImage image(visible.size(), QImage::Format_RGB32);
    RenderLevel(image, scene, visible.topLeft(), texts);
    return image;
}

void RenderLevel(QImage& image, const TLevelScene& scene, QPoint topLeft, TQtTextCache* texts,
                 int except) {
    if (!QRect(0, 0, scene.View.Width, scene.View.Height).contains(QRect(topLeft, image.size())))
        image.fill(ToQColor(scene.Settings.BackGround));
    QPainter painter(&image);
    painter.translate(-topLeft);
    TQtCanvas canvas(painter, texts);
    if (except == 0) {
        PaintBox1Paint(canvas, scene);
        return;
    }
    canvas.SetBrushColor(scene.Settings.BackGround);
    canvas.SetPenColor(scene.Settings.BackGround);
    canvas.Rectangle(0, 0, scene.View.Width, scene.View.Height);
    RedrawShapes(canvas, scene, except);
}

} // namespace korvald
