// A level window on a screen of device pixel ratio 1.25, where a surface pixel is not a whole
// number of device pixels: pixels the picture keeps cannot move with the view, so a scroll or a
// resize draws the picture afresh, exactly as a repaint of the view draws it.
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
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication app(argc, argv);
    FractionalRatioWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fractional_ratio_window_test.moc"
