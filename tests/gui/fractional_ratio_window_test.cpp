// A level window on a screen of device pixel ratio 1.25, where a surface pixel is not a whole
// number of device pixels: pixels the picture keeps cannot move with the view, so a scroll or a
// resize draws the picture afresh, exactly as a repaint of the view draws it; and a link is as
// wide on every row, although the rows of the surface are one device pixel high or two.
#include "level_window_support.h"

#include "editor/qt/qt_canvas.h"

#include <QScreen>

using namespace korvald;
using namespace korvald::test;

class FractionalRatioWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        RegisterFontSubstitutions();
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.25);
    }

    void AScrollAndAResizeDrawThePictureAfresh() {
        TApp app;
        Tpaintf* plane = TwoNamedNodes(app);
        plane->ScrollToOrigin({40, 30});
        QApplication::processEvents();
        int rebuilds = plane->Rebuilds();
        plane->ScrollToOrigin({47, 27});
        QApplication::processEvents();
        QCOMPARE(plane->KeptImage(), RenderedView(app, plane, 1.25));
        QCOMPARE(plane->Rebuilds(), ++rebuilds);
        QWidget* frame = plane->parentWidget();
        frame->resize(frame->size() + QSize(23, 17));
        QApplication::processEvents();
        QCOMPARE(plane->KeptImage(), RenderedView(app, plane, 1.25));
        QCOMPARE(plane->Rebuilds(), ++rebuilds);
    }

    // Two links whose middle runs lie on surface rows 160 and 201, which cover one device
    // pixel and two.
    void LinksAreOneWidthOnEveryRow() {
        TApp app;
        app.Trigger("Newfile1");
        const int first = app.AddNode(ItemKind::Q, 80, 100);
        const int second = app.AddNode(ItemKind::Q, 400, 100);
        app.AddLink(first, second, {150, 160}, {300, 160});
        app.AddLink(second, first, {300, 201}, {150, 201});
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        plane->parentWidget()->resize(500, 400);
        QApplication::processEvents();
        const QImage kept = plane->KeptImage();
        const QPoint origin = plane->SurfaceOrigin();
        // The black device pixels in the column through surface pixel 225, near `row`.
        const auto width = [&](int row) {
            const int x = static_cast<int>((225 + origin.x()) * 1.25);
            int black = 0;
            for (int y = static_cast<int>((row - 5 + origin.y()) * 1.25);
                 y < (row + 5 + origin.y()) * 1.25; ++y)
                black += kept.pixelColor(x, y) == QColor(Qt::black);
            return black;
        };
        QCOMPARE(width(160), 1);
        QCOMPARE(width(201), 1);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication app(argc, argv);
    FractionalRatioWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fractional_ratio_window_test.moc"
