// A level window shows again only what changed: a drag step the rectangles it drew in, a
// scroll the strip it uncovered, a resize what the window grew by; and the screen shows, pixel
// for pixel, what drawing the whole view afresh gives.
#include "app_test_support.h"

#include "editor/qt/qt_canvas.h"

#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>

using namespace korvald;
using namespace korvald::test;

namespace {

QPoint Client(Tpaintf* window, QPoint surface) {
    return surface + window->SurfaceOrigin();
}

// Nodes of many kinds with names, each linked to the next and to one further on, over more
// than the window shows: any strip of the view cuts through figures, texts and links.
constexpr int Columns = 6;
constexpr int Rows = 5;

QPoint NodePlace(int i) {
    return {70 + (i % Columns) * 150, 60 + (i / Columns) * 130};
}

Tpaintf* BusyLevel(TApp& app) {
    app.Trigger("Newfile1");
    app.Doc.ChangeSettings([](TSettings& settings) { settings.ShowNames = FlagOn; });
    const ItemKind kinds[] = {ItemKind::Q, ItemKind::S, ItemKind::K,  ItemKind::M,
                              ItemKind::D, ItemKind::T, ItemKind::AG, ItemKind::P};
    std::vector<int> nodes;
    for (int i = 0; i < Columns * Rows; ++i) {
        const QPoint at = NodePlace(i);
        const std::string name = "Узел " + std::to_string(i);
        nodes.push_back(app.AddNode(kinds[i % std::size(kinds)], at.x(), at.y(), 1, name.c_str()));
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const std::size_t step : {std::size_t{1}, std::size_t{Columns + 1}}) {
            const int target = nodes[(i + step) % nodes.size()];
            if (app.Model()[target].Kind == ItemKind::AG)
                continue;
            const TPoint s{app.Model()[nodes[i]].X, app.Model()[nodes[i]].Y};
            const TPoint t{app.Model()[target].X, app.Model()[target].Y};
            app.AddLink(nodes[i], target, ThirdPoint(s, t), {t.x - 25, t.y - 45});
        }
    app.Form->resize(1000, 800);
    Tpaintf* plane = app.Form->ActiveLevelWindow();
    plane->parentWidget()->resize(520, 400);
    QApplication::processEvents();
    return plane;
}

// What the screen shows of the window's client area.
QImage OnScreen(Tpaintf* window) {
    QWidget* top = window->window();
    const QPoint at = window->viewport()->mapTo(top, QPoint(0, 0));
    const QSize size = window->viewport()->size();
    return top->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), size.width(), size.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What of the window differs from the view drawn afresh, once the events posted so far are
// handled: the screen, the picture it keeps, or nothing. The view is then shown drawn afresh.
QString Differs(Tpaintf* window) {
    QApplication::processEvents();
    const QImage shown = OnScreen(window);
    const QImage kept = window->KeptImage();
    window->Refresh();
    const QImage fresh = window->ClientImage();
    QApplication::processEvents();
    return shown != fresh  ? QStringLiteral("the screen")
           : kept != fresh ? QStringLiteral("the picture")
                           : QString();
}

// Where the client area is painted.
class TPaints : public QObject {
public:
    explicit TPaints(QWidget* viewport) { viewport->installEventFilter(this); }
    QRegion Region;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

qint64 Area(const QRegion& region) {
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64{rect.width()} * rect.height();
    return area;
}

bool Holds(const QRegion& region, const QRect& rect) {
    return (QRegion(rect) - region).isEmpty();
}

void ScrollBy(Tpaintf* window, QPoint by) {
    window->horizontalScrollBar()->setValue(window->horizontalScrollBar()->value() + by.x());
    window->verticalScrollBar()->setValue(window->verticalScrollBar()->value() + by.y());
}

} // namespace

class LevelWindowUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    // Each step of a node drag repaints the figure's old and new place and its links, a small
    // part of the view, and leaves on the screen what the view drawn afresh shows; a scroll in
    // the middle of the drag draws the dragged figure into the strip it uncovers.
    void ADragStepRepaintsWhatMoved() {
        TApp app;
        Tpaintf* plane = BusyLevel(app);
        const QPoint hub = NodePlace(8); // a queue: a square of 40 pixels
        QTest::mouseMove(plane->viewport(), Client(plane, hub));
        QTest::mousePress(plane->viewport(), Qt::LeftButton, {}, Client(plane, hub));
        QApplication::processEvents();
        QPoint at = hub;
        for (const QPoint step : {QPoint(10, 6), QPoint(-4, 12), QPoint(25, -30)}) {
            const int rebuilds = plane->Rebuilds();
            TPaints paints(plane->viewport());
            const QRect before(Client(plane, at) - QPoint(20, 20), QSize(41, 41));
            at += step;
            QTest::mouseMove(plane->viewport(), Client(plane, at));
            QApplication::processEvents();
            QVERIFY(Holds(paints.Region, before));
            QVERIFY(Holds(paints.Region, QRect(Client(plane, at) - QPoint(20, 20), QSize(41, 41))));
            const QSize view = plane->viewport()->size();
            QVERIFY2(Area(paints.Region) * 4 < qint64{view.width()} * view.height(),
                     qPrintable(QString::number(Area(paints.Region))));
            QCOMPARE(plane->Rebuilds(), rebuilds);
            QCOMPARE(Differs(plane), QString());
        }
        // The screen's pixels move with an update of the step still to come.
        const int scrolled = plane->Rebuilds();
        at += QPoint(8, 8);
        QTest::mouseMove(plane->viewport(), Client(plane, at));
        ScrollBy(plane, {13, 9});
        at += QPoint(-5, 11);
        QTest::mouseMove(plane->viewport(), Client(plane, at));
        QApplication::processEvents();
        QCOMPARE(plane->Rebuilds(), scrolled);
        QCOMPARE(Differs(plane), QString());
        QTest::mouseRelease(plane->viewport(), Qt::LeftButton, {}, Client(plane, at));
        QCOMPARE(Differs(plane), QString());
    }

    // A press on a node draws the whole level in view again around the node: hundreds of
    // boxes here, tens of thousands on the busiest levels. The window shows again a few
    // rectangles round them, not a region built box by box, whose cost grows with the boxes
    // it already holds.
    void APressOnANodeRepaintsFewRectangles() {
        TApp app;
        Tpaintf* plane = BusyLevel(app);
        app.Form->resize(1200, 900);
        plane->parentWidget()->resize(950, 700);
        QApplication::processEvents();
        const QPoint hub = NodePlace(14);
        QTest::mouseMove(plane->viewport(), Client(plane, hub));
        QApplication::processEvents();
        TPaints paints(plane->viewport());
        QTest::mousePress(plane->viewport(), Qt::LeftButton, {}, Client(plane, hub));
        QApplication::processEvents();
        QVERIFY2(paints.Region.rectCount() <= 8,
                 qPrintable(QString::number(paints.Region.rectCount())));
        QVERIFY(Holds(paints.Region, QRect(Client(plane, hub) - QPoint(20, 20), QSize(41, 41))));
        QCOMPARE(Differs(plane), QString());
        QTest::mouseRelease(plane->viewport(), Qt::LeftButton, {}, Client(plane, hub));
        QCOMPARE(Differs(plane), QString());
    }

    // A scroll by less than the view moves the picture kept and draws only what it uncovers;
    // by more, the view is drawn afresh.
    void AScrollDrawsTheStripItUncovers_data() {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<bool>("afresh");
        QTest::newRow("right") << QPoint(7, 0) << false;
        QTest::newRow("left") << QPoint(-5, 0) << false;
        QTest::newRow("down") << QPoint(0, 9) << false;
        QTest::newRow("up") << QPoint(0, -3) << false;
        QTest::newRow("up and right") << QPoint(31, -17) << false;
        QTest::newRow("beyond the view") << QPoint(0, 450) << true;
    }
    void AScrollDrawsTheStripItUncovers() {
        QFETCH(QPoint, by);
        QFETCH(bool, afresh);
        TApp app;
        Tpaintf* plane = BusyLevel(app);
        plane->ScrollToOrigin({120, 80});
        QApplication::processEvents();
        const int rebuilds = plane->Rebuilds();
        TPaints paints(plane->viewport());
        ScrollBy(plane, by);
        QApplication::processEvents();
        QCOMPARE(plane->Rebuilds(), rebuilds + (afresh ? 1 : 0));
        if (!afresh) {
            const QSize view = plane->viewport()->size();
            const qint64 uncovered =
                qint64{std::abs(by.x())} * view.height() + qint64{std::abs(by.y())} * view.width();
            QVERIFY2(Area(paints.Region) <= uncovered,
                     qPrintable(QString::number(Area(paints.Region))));
        }
        QCOMPARE(Differs(plane), QString());
    }

    // A window grown shows its picture and draws what it grew by, within the room its picture
    // keeps or beyond it, and when growing scrolls the view back; shrunk, it draws nothing.
    void AResizeDrawsOnlyTheNewArea_data() {
        QTest::addColumn<QSize>("by");
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("grown a little") << QSize(30, 20) << false;
        QTest::newRow("grown past the room kept") << QSize(300, 200) << false;
        QTest::newRow("shrunk") << QSize(-40, -25) << false;
        QTest::newRow("grown at the end of the scroll range") << QSize(60, 45) << true;
    }
    void AResizeDrawsOnlyTheNewArea() {
        QFETCH(QSize, by);
        QFETCH(bool, atTheEnd);
        TApp app;
        Tpaintf* plane = BusyLevel(app);
        if (atTheEnd) {
            plane->ScrollToOrigin({plane->View.Width, plane->View.Height});
            QApplication::processEvents();
        }
        const QPoint origin = plane->SurfaceOrigin();
        const int rebuilds = plane->Rebuilds();
        QWidget* frame = plane->parentWidget();
        frame->resize(frame->size() + by);
        QApplication::processEvents();
        QCOMPARE(plane->SurfaceOrigin() != origin, atTheEnd);
        QCOMPARE(plane->Rebuilds(), rebuilds);
        QCOMPARE(Differs(plane), QString());
    }
};

QTEST_MAIN(LevelWindowUpdateTest)
#include "level_window_update_test.moc"
