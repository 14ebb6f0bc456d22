/*
 * Draws the toolbar and palette icons at run time with QPainter onto transparent pixmaps. Tool
 * pictures use fixed coordinates on a 24-pixel square. Palette figures scale from the centre of
 * whatever size is asked for and are antialiased. Each icon gets a fresh pixmap and painter, so
 * pen, brush and font set for one picture never carry into another.
 */
#include "shell/button_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

namespace korvald {
namespace {

// The coordinates in DrawTool are written for this size and do not scale with it.
constexpr int ToolSize = 24;

QPolygon Polygon(std::initializer_list<QPoint> points) {
    return QPolygon(QList<QPoint>(points));
}

// The page's top-right corner is cut off 5 pixels each way. The brush stays white afterwards, so
// later shapes in the same picture are filled white unless they set their own brush.
void DrawPage(QPainter& p, const QRect& r) {
    p.setBrush(Qt::white);
    p.drawPolygon(Polygon({r.topLeft(),
                           {r.right() - 5, r.top()},
                           {r.right(), r.top() + 5},
                           r.bottomRight(),
                           r.bottomLeft()}));
}

// The pen is reset to 1-pixel black on entry. Each case then sets its own brush and font as it
// needs them.
void DrawTool(QPainter& p, TToolPicture picture) {
    p.setPen(QPen(Qt::black, 1));
    switch (picture) {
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
        // The handle is drawn after the lens with a 3-pixel pen, so it lies on top of the lens's
        // edge.
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(14, 14, 21, 21);
        break;
    case TToolPicture::Properties:
        DrawPage(p, {5, 2, 14, 19});
        // Draws four text lines, at y 7, 10, 13 and 16.
        for (int y = 7; y <= 17; y += 3)
            p.drawLine(8, y, 16, y);
        break;
    case TToolPicture::Copy:
        DrawPage(p, {3, 2, 11, 14});
        // Drawn second, so this page covers part of the first one.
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
    // Braces give the QFont declaration its own scope inside the case.
    case TToolPicture::Generate: {
        DrawPage(p, {4, 2, 16, 20});
        QFont font = p.font();
        // The size is set in pixels so the text fits the 24-pixel grid whatever the default font's
        // point size is.
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(4, 8, 16, 10), Qt::AlignCenter, QStringLiteral("C++"));
        break;
    }
    case TToolPicture::Settings:
        // Three slider lines, at y 5, 12 and 19, with knobs stepping right: x 6, 11 and 16.
        for (int i = 0; i < 3; ++i) {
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

void DrawFigure(QPainter& p, TPalettePicture picture, const QRect& r) {
    // Half the shorter side less 2 pixels. A 32×24 rect gives c = 10, so figures fit the smaller
    // dimension with a margin.
    const int c = std::min(r.width(), r.height()) / 2 - 2;
    const QPoint o = r.center();
    const int x = o.x();
    const int y = o.y();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 0));
    switch (picture) {
    case TPalettePicture::Square:
        p.drawRect(x - c, y - c, 2 * c, 2 * c);
        break;
    case TPalettePicture::Circle:
        p.drawEllipse(o, c, c);
        break;
    case TPalettePicture::Diamond:
        p.drawPolygon(Polygon({{x, y - c}, {x + c, y}, {x, y + c}, {x - c, y}}));
        break;
    case TPalettePicture::Triangle:
        p.drawPolygon(Polygon({{x, y - c}, {x + c, y + c}, {x - c, y + c}}));
        break;
    case TPalettePicture::Octagon: {
        // The corner cut for the octagon. With c = 10, d = 6 in integer arithmetic.
        const int d = 2 * c / 3;
        p.drawPolygon(Polygon({{x - d, y - c},
                               {x + d, y - c},
                               {x + c, y - d},
                               {x + c, y + d},
                               {x + d, y + c},
                               {x - d, y + c},
                               {x - c, y + d},
                               {x - c, y - d}}));
        break;
    }
    case TPalettePicture::BarredSquare:
        p.drawRect(x - c, y - c, 2 * c, 2 * c);
        // The bar sits three quarters of the way down the square's lower half.
        p.drawLine(x - c, y + 3 * c / 4, x + c, y + 3 * c / 4);
        break;
    case TPalettePicture::Delete:
        p.setPen(QPen(QColor(200, 0, 0), 4));
        p.drawLine(x - c, y - c, x + c, y + c);
        p.drawLine(x - c, y + c, x + c, y - c);
        break;
    case TPalettePicture::DoubleSquare: {
        // Two squares of side c+d, offset by c−d. With c = 10 they are 18 pixels wide, 2 pixels
        // apart, and the second is drawn over the first.
        const int d = 4 * c / 5;
        p.drawRect(x - d, y - d, c + d, c + d);
        p.drawRect(x - c, y - c, c + d, c + d);
        break;
    }
    case TPalettePicture::Arrow:
        // The arrow ignores c and spans the rect's width, 6 pixels in from each edge. Its head is
        // 10 pixels long and 12 pixels tall.
        p.drawLine(r.left() + 6, y, r.right() - 6, y);
        p.setBrush(Qt::black);
        p.drawPolygon(
            Polygon({{r.right() - 6, y}, {r.right() - 16, y - 6}, {r.right() - 16, y + 6}}));
        break;
    }
}

} // namespace

QIcon ToolPicture(TToolPicture picture) {
    QPixmap pixmap(ToolSize, ToolSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    DrawTool(painter, picture);
    return QIcon(pixmap);
}

// The figure's scale follows size, unlike ToolPicture's fixed 24 pixels.
QIcon PalettePicture(TPalettePicture picture, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFigure(painter, picture, QRect(QPoint(0, 0), size));
    return QIcon(pixmap);
}

} // namespace korvald
