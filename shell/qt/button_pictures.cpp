/*
 * Draws every toolbar and palette picture in code with QPainter. Picture renders one drawing into
 * several images, one per device pixel ratio, and gathers them in a single QIcon. ToolPicture,
 * FigurePicture, DeleteToolPicture and LinkToolPicture each hand it a drawing function. Tool
 * pictures use fixed coordinates in a 24-pixel square, while the palette pictures scale with the
 * size they are given.
 */
#include "shell/qt/button_pictures.h"

#include "editor/figures.h"
#include "editor/qt/qt_canvas.h"
#include "model/settings.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace korvald {
namespace {

// The tool coordinates below assume this 24 x 24 square.
constexpr int ToolSize = 24;

QPolygon Polygon(std::initializer_list<QPoint> points) {
    // The brace lists below pass through QList to build the polygon.
    return QPolygon(QList<QPoint>(points));
}

// Draws a sheet with its top right corner cut 5 pixels deep. right() and bottom() are inclusive
// edges, so {5, 2, 14, 19} spans x 5 to 18 and y 2 to 20.
void DrawPage(QPainter& p, const QRect& r) {
    p.setBrush(Qt::white);
    p.drawPolygon(Polygon({r.topLeft(),
                           {r.right() - 5, r.top()},
                           {r.right(), r.top() + 5},
                           r.bottomRight(),
                           r.bottomLeft()}));
}

void DrawTool(QPainter& p, TToolPicture picture) {
    // Each picture starts from a 1-pixel black pen. Pen and font changes stay in their own
    // picture, since Picture makes a fresh painter for each ratio.
    p.setPen(QPen(Qt::black, 1));
    switch (picture) {
    // None draws nothing and gives a transparent icon.
    case TToolPicture::None:
        break;
    case TToolPicture::New:
        DrawPage(p, {5, 2, 14, 19});
        break;
    case TToolPicture::Open:
        p.setBrush(QColor(230, 200, 80));
        p.drawPolygon(Polygon({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 20}, {2, 20}}));
        p.setBrush(QColor(250, 225, 120));
        p.drawPolygon(Polygon({{2, 20}, {6, 11}, {23, 11}, {21, 20}}));
        break;
    case TToolPicture::Save:
        p.setBrush(QColor(40, 60, 160));
        p.drawRect(3, 3, 18, 18);
        p.setBrush(Qt::white);
        p.drawRect(7, 3, 10, 7);
        p.drawRect(6, 14, 12, 7);
        break;
    case TToolPicture::Search:
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(3, 3, 12, 12);
        // The thick pen is set after the lens is drawn, so only the handle is heavy.
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(14, 14, 21, 21);
        break;
    case TToolPicture::Properties:
        DrawPage(p, {5, 2, 14, 19});
        // Draws lines at y 7, 10, 13 and 16; the step to 19 passes 17 and ends the loop.
        for (int y = 7; y <= 17; y += 3)
            p.drawLine(8, y, 16, y);
        break;
    case TToolPicture::Copy:
        DrawPage(p, {3, 2, 11, 14});
        // The second page is drawn later, so it covers the first where x runs 9 to 13 and y runs 8
        // to 15.
        DrawPage(p, {9, 8, 11, 14});
        break;
    case TToolPicture::Paste:
        p.setBrush(QColor(180, 130, 70));
        p.drawRect(4, 4, 14, 18);
        p.setBrush(Qt::lightGray);
        p.drawRect(8, 2, 6, 4);
        DrawPage(p, {11, 10, 10, 12});
        break;
    case TToolPicture::Up:
        p.setBrush(QColor(0, 128, 0));
        p.drawPolygon(Polygon({{12, 2}, {21, 11}, {16, 11}, {16, 21}, {8, 21}, {8, 11}, {3, 11}}));
        break;
    case TToolPicture::Tree:
        p.drawLine(6, 7, 6, 18);
        p.drawLine(6, 12, 14, 12);
        p.drawLine(6, 18, 14, 18);
        p.setBrush(QColor(0, 128, 128));
        p.drawRect(2, 2, 8, 5);
        p.drawRect(14, 10, 7, 4);
        p.drawRect(14, 16, 7, 4);
        break;
    case TToolPicture::Analyse:
        p.setPen(QPen(QColor(0, 128, 0), 3));
        p.drawPolyline(Polygon({{3, 12}, {9, 19}, {21, 4}}));
        break;
    case TToolPicture::Generate: {
        DrawPage(p, {4, 2, 16, 20});
        QFont font = p.font();
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        // The bold 8-pixel text is centred in a band across the page.
        p.drawText(QRect(4, 8, 16, 10), Qt::AlignCenter, QStringLiteral("C++"));
        break;
    }
    case TToolPicture::Settings:
        for (int i = 0; i < 3; ++i) {
            // Draws sliders at y 5, 12 and 19, with knobs stepping 5 pixels right: at x 6, 11 and
            // 16.
            const int y = 5 + 7 * i;
            p.drawLine(3, y, 21, y);
            p.setBrush(QColor(128, 128, 128));
            p.drawRect(6 + 5 * i, y - 2, 4, 4);
        }
        break;
    case TToolPicture::Help: {
        p.setBrush(QColor(255, 255, 160));
        p.drawEllipse(2, 2, 20, 20);
        QFont font = p.font();
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
}

// The device pixel ratios a picture is drawn for, so that a high-density screen gets one drawn
// for it rather than one blown up.
constexpr double PictureRatios[] = {1, 1.25, 1.5, 2, 3};

// A transparent picture of the given size with what `draw` puts on it, in the pixels of that
// size whatever the ratio.
template <class TDraw> QIcon Picture(QSize size, TDraw draw) {
    QIcon icon;
    for (const double ratio : PictureRatios) {
        // The image has size times ratio real pixels, for example 24 x 1.5 = 36.
        // setDevicePixelRatio lets the painter keep working in size's logical pixels.
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // A QImage starts uninitialised, so it is cleared to transparent before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        draw(painter, QRect(QPoint(0, 0), size));
        // Painting is ended before the image is converted to a pixmap.
        painter.end();
        // QIcon chooses among these pixmaps by the screen's pixel ratio.
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QIcon ToolPicture(TToolPicture picture) {
    return Picture(QSize(ToolSize, ToolSize),
                   [picture](QPainter& painter, const QRect&) { DrawTool(painter, picture); });
}

QIcon FigurePicture(int figure, QSize size) {
    return Picture(size, [figure](QPainter& painter, const QRect& r) {
        TQtCanvas canvas(painter);
        canvas.SetPenColor(BlackColor);
        // Figures are filled with the preset figure colour, so the palette does not follow the
        // user's colour setting.
        canvas.SetBrushColor(PresetForeGround);
        const QPoint centre = r.center();
        // The radius is half the shorter side less 3: a 32 x 32 picture gives 13, centred at (15,
        // 15).
        DrawShape(canvas, figure, centre.x(), centre.y(), std::min(r.width(), r.height()) / 2 - 3);
    });
}

QIcon DeleteToolPicture(QSize size) {
    return Picture(size, [](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 0, 0), 4));
        // A 6-pixel inset keeps the ends of the 4-pixel pen inside the picture.
        const QRect cross = r.adjusted(6, 6, -6, -6);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.bottomLeft(), cross.topRight());
    });
}

QIcon LinkToolPicture(QSize size) {
    return Picture(size, [](QPainter& p, const QRect& r) {
        const int y = r.center().y();
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(r.left() + 6, y, r.right() - 6, y);
        p.setBrush(Qt::black);
        // The arrowhead is 10 pixels long and 12 high, with its tip where the shaft ends, 6 pixels
        // from the right edge.
        p.drawPolygon(
            Polygon({{r.right() - 6, y}, {r.right() - 16, y - 6}, {r.right() - 16, y + 6}}));
    });
}

} // namespace korvald
