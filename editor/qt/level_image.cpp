/*
 * Turns a level scene into a QImage. RenderLevelImage sizes an image with LevelImage, whose device
 * size comes from DeviceSize, and then has RenderLevel draw the visible rectangle into it.
 * RenderLevel shifts the painter so that the image's top-left shows surface pixel topLeft.
 */
#include "editor/qt/level_image.h"

#include "editor/qt/qt_canvas.h"

#include <QPainter>

#include <cmath>

namespace korvald {

QImage RenderLevelImage(const TLevelScene& scene, const QRect& visible, TQtTextCache* texts,
                        double ratio) {
    // An empty rectangle gives a null image and allocates nothing.
    if (visible.isEmpty())
        return {};
    QImage image = LevelImage(visible.size(), ratio);
    RenderLevel(image, scene, visible.topLeft(), texts);
    return image;
}

QSize DeviceSize(QSize size, double ratio) {
    // A product such as 100 x 1.1 a hair above a whole number is that number.
    const auto cover = [ratio](int length) {
        // Example: 100 x 1.1 evaluates a little above 110, and plain ceil would give 111; taking
        // away 1e-6 first gives 110.
        return static_cast<int>(std::ceil(length * ratio - 1e-6));
    };
    return {cover(size.width()), cover(size.height())};
}

QImage LevelImage(QSize size, double ratio) {
    QImage image(DeviceSize(size, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

void RenderLevel(QImage& image, const TLevelScene& scene, QPoint topLeft, TQtTextCache* texts,
                 int except) {
    // The logical size is rounded up, so a part pixel at the edge still counts in the containment
    // test.
    const QSizeF logical = image.deviceIndependentSize();
    const QSize size(static_cast<int>(std::ceil(logical.width())),
                     static_cast<int>(std::ceil(logical.height())));
    // The background fill is needed only when the image reaches beyond the surface, since the
    // drawing below covers the whole surface.
    if (!QRect(0, 0, scene.View.Width, scene.View.Height).contains(QRect(topLeft, size)))
        image.fill(ToQColor(scene.Settings.BackGround));
    QPainter painter(&image);
    painter.translate(-topLeft);
    TQtCanvas canvas(painter, texts);
    // The default except of 0 paints the level whole.
    if (except == 0) {
        PaintBox1Paint(canvas, scene);
        return;
    }
    // Otherwise the surface is cleared by hand to the background, and RedrawShapes leaves node
    // except out.
    canvas.SetBrushColor(scene.Settings.BackGround);
    canvas.SetPenColor(scene.Settings.BackGround);
    canvas.Rectangle(0, 0, scene.View.Width, scene.View.Height);
    RedrawShapes(canvas, scene, except);
}

} // namespace korvald
