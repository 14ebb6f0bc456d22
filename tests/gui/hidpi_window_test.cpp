// The application on a screen of device pixel ratio 2: the level window keeps its picture in
// the device's pixels, its rubber bands erase exactly, the image export keeps the window's own
// size, and the main window fits the screen.
#include "level_window_support.h"

#include "base/qt/qt_question_port.h"

#include "editor/qt/qt_canvas.h"

#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

using namespace korvald;
using namespace korvald::test;

namespace {

QPoint Client(Tpaintf* window, QPoint surface) {
    return surface + window->SurfaceOrigin();
}

} // namespace

class HiDpiWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        RegisterFontSubstitutions();
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    }

    void TheKeptPictureHasTheDevicePixels() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 100, 100, 1, "Выбор");
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        QApplication::processEvents();
        const QImage kept = plane->KeptImage();
        QCOMPARE(kept.devicePixelRatio(), 2.0);
        QCOMPARE(kept.size(), plane->viewport()->size() * 2);
        QCOMPARE(kept, RenderedView(app, plane, 2));
        // The square's left edge, pixel 80 of the surface, is device pixels 160 and 161.
        const QPoint edge = Client(plane, {80, 100}) * 2;
        QCOMPARE(kept.pixelColor(edge), QColor(Qt::black));
        QCOMPARE(kept.pixelColor(edge + QPoint(1, 0)), QColor(Qt::black));
        QVERIFY(kept.pixelColor(edge + QPoint(2, 0)) != QColor(Qt::black));
        // The image export saves the window's size, as drawn for a screen of ratio 1.
        const QImage exported = plane->ClientImage();
        QCOMPARE(exported.size(), plane->viewport()->size());
        QCOMPARE(exported.devicePixelRatio(), 1.0);
        QCOMPARE(exported, RenderedView(app, plane, 1));
    }

    // A node dragged over the picture is drawn and taken away in NotXor at every step; what
    // the steps leave is what the picture drawn afresh in the middle of the drag shows.
    void ADragLeavesWhatARepaintDraws() {
        TApp app;
        app.Trigger("Newfile1");
        const int queue = app.AddNode(ItemKind::Q, 100, 100, 1, "Очередь");
        const int server = app.AddNode(ItemKind::K, 220, 160);
        app.AddLink(queue, server);
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        QApplication::processEvents();
        const QImage before = plane->KeptImage();
        QTest::mouseMove(plane->viewport(), Client(plane, {220, 160}));
        QTest::mousePress(plane->viewport(), Qt::LeftButton, {}, Client(plane, {220, 160}));
        for (const QPoint step : {QPoint(213, 151), QPoint(190, 127), QPoint(171, 180)})
            QTest::mouseMove(plane->viewport(), Client(plane, step));
        QApplication::processEvents();
        const QImage dragged = plane->KeptImage();
        QVERIFY(dragged != before);
        plane->Refresh();
        plane->ClientImage();
        QCOMPARE(plane->KeptImage(), dragged);
        QTest::mouseRelease(plane->viewport(), Qt::LeftButton, {}, Client(plane, {171, 180}));
        QCOMPARE(app.Model()[server].X, 171);
    }

    // A scroll moves the device pixels the picture keeps and a resize keeps them: only the
    // strips uncovered are drawn, each a whole number of device pixels to a surface pixel.
    void AScrollAndAResizeKeepTheDevicePixels() {
        TApp app;
        Tpaintf* plane = TwoNamedNodes(app);
        plane->ScrollToOrigin({40, 30});
        QApplication::processEvents();
        const int rebuilds = plane->Rebuilds();
        for (const QPoint by : {QPoint(7, 0), QPoint(-3, 5), QPoint(0, -9), QPoint(11, 13)}) {
            plane->ScrollToOrigin(
                {-plane->SurfaceOrigin().x() + by.x(), -plane->SurfaceOrigin().y() + by.y()});
            QApplication::processEvents();
            QCOMPARE(plane->KeptImage(), RenderedView(app, plane, 2));
        }
        QWidget* frame = plane->parentWidget();
        const QSize before = plane->viewport()->size();
        frame->resize(frame->size() + QSize(23, 17));
        QCOMPARE(plane->viewport()->size(), before + QSize(23, 17));
        QApplication::processEvents();
        QCOMPARE(plane->KeptImage(), RenderedView(app, plane, 2));
        QCOMPARE(plane->Rebuilds(), rebuilds);
    }

    // The controls ask for more than this screen's 400 x 400, and a place remembered on a
    // larger screen is larger still: the window takes what there is.
    void TheMainWindowFitsTheScreen_data() {
        QTest::addColumn<QRect>("remembered");
        QTest::newRow("first run") << QRect();
        QTest::newRow("larger screen") << QRect(-300, 200, 1900, 1400);
        QTest::newRow("beyond the right edge") << QRect(350, 20, 300, 200);
    }
    void TheMainWindowFitsTheScreen() {
        QFETCH(QRect, remembered);
        QTemporaryDir config;
        if (remembered.isValid()) {
            TApp before(config.path().toStdString());
            before.Form->setGeometry(remembered);
            QVERIFY(before.Form->close());
        }
        TApp app(config.path().toStdString());
        QApplication::processEvents();
        const QRect available = app.Form->screen()->availableGeometry();
        const QRect frame = app.Form->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
    }

    // A dialog laid out for a larger screen comes up no larger than this one, frame included.
    void ADialogFitsTheScreen() {
        QWidget owner;
        owner.show();
        QDialog dialog(&owner);
        dialog.resize(900, 700);
        QRect shown;
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.frameGeometry();
            dialog.reject();
        });
        QCOMPARE(RunModal(dialog), TDialogResult::Cancel);
        const QRect available = dialog.screen()->availableGeometry();
        QVERIFY(shown.width() <= available.width());
        QVERIFY(shown.height() <= available.height());
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_window_test.moc"
