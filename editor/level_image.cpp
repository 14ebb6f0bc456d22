/*
 * Renders one rectangle of a level's drawing surface into a QImage by painting the level through a
 * Qt canvas, shifted so that the rectangle's top left lands at the image origin.
 */
#include "editor/level_image.h"

#include "editor/qt_canvas.h"

#include <QPainter>

namespace korvald {

QImage RenderLevelImage(const TModelStore& store, const TLevelView& view, const QRect& visible,
                        TQtTextCache* texts) {
    if (visible.isEmpty())
        return {};
    QImage image(visible.size(), QImage::Format_RGB32);
    RenderLevel(image, store, view, visible.topLeft(), texts);
    return image;
}

void RenderLevel(QImage& image, const TModelStore& store, const TLevelView& view, QPoint topLeft,
                 TQtTextCache* texts) {
    // The background is filled first only when the image reaches past the level's surface of Width
    // by Height.
    if (!QRect(0, 0, view.Width, view.Height).contains(QRect(topLeft, image.size())))
        image.fill(ToQColor(store.BackGround));
    QPainter painter(&image);
    painter.translate(-topLeft);
    TQtCanvas canvas(painter, texts);
    PaintBox1Paint(canvas, store, view);
}

} // namespace korvald
