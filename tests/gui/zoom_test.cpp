// Zooming, fitting, the overview, the jumps that bring a node into view and middle-button
// panning, in the real windows.
#include "app_test_support.h"

#include "editor/overview.h"
#include "editor/qt/level_image.h"
#include "editor/qt/qt_canvas.h"
#include "editor/zoom.h"
#include "shell/qt/overview_window.h"
#include "shell/qt/search_window.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

using namespace korvald;
using namespace korvald::test;

namespace {

// Tests drive the real windows through a TApp: Plane opens a new model with its level window at a
// known size, nodes are added, and then synthetic wheel and mouse events, key clicks and menu
// actions go straight to the widgets. Client and ModelAt translate between the client area, the
// drawing surface (offset by SurfaceOrigin) and model units at a given scale. InView asks whether
// showing a node would scroll the window. ShownAndRepainted compares the window's pixels with a
// fresh render of the same viewport, so stale drawing after a zoom or scroll shows up as a
// difference. Ink gives the pixel bounds of given colours in an image.
QPoint Client(Tpaintf* window, QPoint surface) {
    return surface + window->SurfaceOrigin();
}

// The turn goes in as the vertical angle delta with no pixel delta, so 120 is one notch; sendEvent
// delivers it synchronously, so the new scale can be checked on the next line.
void Wheel(Tpaintf* window, QPoint client, int turn, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(QPointF(client), QPointF(window->viewport()->mapToGlobal(client)), QPoint(),
                      QPoint(0, turn), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->viewport(), &event);
}

// `button` is the button that changed and `held` is the state during the event, so a move with a
// button held reads as a drag and a release passes an empty set.
void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The model point shown at a point of the window's client area.
TPoint ModelAt(Tpaintf* window, QPoint client, std::int32_t scale) {
    // Undoes Client: the surface origin is subtracted before converting pixels to model units at
    // the given scale.
    const QPoint surface = client - window->SurfaceOrigin();
    return {ScreenToModelX(surface.x(), scale), ScreenToModelY(surface.y(), scale)};
}

bool InView(TApp& app, Tpaintf* window, int node) {
    const std::int32_t scale = app.Settings().Scale;
    // The figure's rectangle is placed in surface pixels at the current scale, the same
    // coordinates as Viewport.
    const TRect figure = OnSurface(FigureRect(app.Model()[node], scale), scale);
    const TRect view = window->Viewport();
    // OriginShowing gives the origin that would bring the figure into view; the node counts as in
    // view when that is the view's own top-left, so nothing would move.
    return OriginShowing(view, figure) == TPoint{view.Left, view.Top};
}

// What the window shows once its events are handled, next to a repaint from the model at the
// scale in force.
std::pair<QImage, QImage> ShownAndRepainted(TApp& app, Tpaintf* window) {
    // Pending paints and scrolls must be handled first, or the grab could show an older frame.
    QApplication::processEvents();
    const TRect view = window->Viewport();
    // The scene uses the window's own View, so the repaint has the same level and scale as the
    // window.
    const TLevelScene scene{app.Model(), app.Settings(), window->View};
    return {window->ClientImage(),
            RenderLevelImage(
                scene, QRect(view.Left, view.Top, view.Right - view.Left, view.Bottom - view.Top))};
}

// The smallest rectangle holding every pixel of one of the colours.
QRect Ink(const QImage& image, const QList<QColor>& colours) {
    // A null QRect united with a pixel becomes that pixel, so the box starts at the first match
    // and stays empty when no pixel matches. Colours are compared exactly.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (colours.contains(image.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A new model with plane 1's window 500 x 400 large.
Tpaintf* Plane(TApp& app) {
    app.Trigger("Newfile1");
    Tpaintf* plane = app.Form->ActiveLevelWindow();
    // The plane is sized through its parent frame; processing events applies the resize before any
    // test measures the viewport.
    plane->parentWidget()->resize(500, 400);
    QApplication::processEvents();
    return plane;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    void TheZoomMenuStandsLastInTheSettingsAndTheOverviewInTheWindowMenu() {
        TApp app;
        auto* zoom = app.Find<QMenu>("zoom_m");
        QCOMPARE(app.Find<QMenu>("options_m")->actions().last()->menu(), zoom);
        QCOMPARE(MenuCaption(zoom->menuAction()), QStringLiteral("Масштаб"));
        QStringList captions;
        for (const QAction* action : zoom->actions())
            if (!action->isSeparator())
                captions << MenuCaption(action);
        QCOMPARE(captions, (QStringList{"Увеличить", "Уменьшить", "100 %", "Уместить плоскость",
                                        "Уместить выделенное"}));
        QCOMPARE(app.Find<QAction>("zoom_normal")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(app.Find<QAction>("overview_m")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
        QCOMPARE(MenuCaption(app.Find<QAction>("overview_m")), QStringLiteral("Обзор"));
    }

    void CtrlWheelZoomsAboutTheMouseAndTheKeysStepAndReturn() {
        TApp app;
        Tpaintf* plane = Plane(app);
        const int node = app.AddNode(ItemKind::Q, 300, 200);
        app.AddNode(ItemKind::S, 120, 90);
        QCOMPARE(app.Find<QLabel>("PanelZoom")->text(), QStringLiteral("100 %"));
        const QPoint mouse = Client(plane, {300, 200});
        // Each 120 of turn is one zoom step about the mouse: from 100 % one notch gives 25, two
        // more notches give 40, one back gives 30, and three forward give 60.
        for (const auto& [turn, scale] :
             {std::pair{120, 25}, std::pair{240, 40}, std::pair{-120, 30}, std::pair{360, 60}}) {
            Wheel(plane, mouse, turn, Qt::ControlModifier);
            QCOMPARE(app.Settings().Scale, scale);
            QCOMPARE(plane->View.Width, 100 * scale);
            const TPoint under = ModelAt(plane, mouse, scale);
            // Zooming about the mouse keeps the model point under it fixed, within one unit for
            // rounding.
            QVERIFY2(
                std::abs(under.x - 300) <= 1 && std::abs(under.y - 200) <= 1,
                qPrintable(QStringLiteral("%1, %2 at %3").arg(under.x).arg(under.y).arg(scale)));
            QCOMPARE(app.Find<QLabel>("PanelZoom")->text(),
                     QString::fromStdString(ZoomPercent(scale)));
            const auto [shown, repainted] = ShownAndRepainted(app, plane);
            QCOMPARE(shown, repainted);
        }
        QVERIFY(InView(app, plane, node));

        QTest::keyClick(plane->viewport(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(app.Settings().Scale, NormalScale);
        QTest::keyClick(plane->viewport(), Qt::Key_Minus, Qt::ControlModifier);
        // Ctrl+Minus steps one below the normal scale, to 15, and the zoom_in action steps back.
        QCOMPARE(app.Settings().Scale, 15);
        app.Trigger("zoom_in");
        QCOMPARE(app.Settings().Scale, NormalScale);
        QCOMPARE(app.Find<QLabel>("Panel4")->text().left(2), QStringLiteral("Y:"));

        // Without Ctrl the wheel scrolls: up and down, and with Shift sideways.
        plane->ScrollToOrigin({100, 100});
        const TRect before = plane->Viewport();
        // A negative turn scrolls down, raising Top; Shift turns the same wheel into a sideways
        // scroll.
        Wheel(plane, mouse, -120, Qt::NoModifier);
        QVERIFY(plane->Viewport().Top > before.Top);
        QCOMPARE(plane->Viewport().Left, before.Left);
        Wheel(plane, mouse, -120, Qt::ShiftModifier);
        QVERIFY(plane->Viewport().Left > before.Left);
        QCOMPARE(app.Settings().Scale, NormalScale);
    }

    void FitShowsEveryNodeOfTheLevelOrTheSelection() {
        TApp app;
        Tpaintf* plane = Plane(app);
        // The nodes reach 1800 by 1500 model units, far beyond a 500 x 400 window at normal scale.
        const int nodes[] = {app.AddNode(ItemKind::Q, 100, 100),
                             app.AddNode(ItemKind::S, 1800, 1500),
                             app.AddNode(ItemKind::T, 900, 60)};
        // With nothing selected there is nothing to fit, so the action starts disabled.
        QVERIFY(!app.Enabled("fit_selection"));
        app.Trigger("fit_level");
        QVERIFY(app.Settings().Scale < NormalScale);
        for (const int node : nodes)
            QVERIFY2(InView(app, plane, node), qPrintable(QString::number(node)));
        const auto [shown, repainted] = ShownAndRepainted(app, plane);
        QCOMPARE(shown, repainted);

        // A click selects node 3; fitting it zooms in as far as the steps go.
        const int scale = app.Settings().Scale;
        // The third node's model point, turned into surface pixels at the fitted scale and then
        // into client coordinates, is where the click lands.
        const QPoint third = Client(plane, {ModelToScreenX(900, scale), ModelToScreenY(60, scale)});
        QTest::mouseClick(plane->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(app.Session().SelNode, nodes[2]);
        QVERIFY(app.Enabled("fit_selection"));
        app.Trigger("fit_selection");
        // A single node fits at any scale, so fitting stops at the largest step, 160.
        QCOMPARE(app.Settings().Scale, 160);
        QVERIFY(InView(app, plane, nodes[2]));
        QVERIFY(!InView(app, plane, nodes[0]));
    }

    // Nodes in two corners of the surface make the level span it, 2000 model units square: a
    // tenth of a pixel to a unit in an overview of 200 x 200.
    void TheOverviewFollowsTheViewAndAClickOrADragScrollsIt() {
        TApp app;
        Tpaintf* plane = Plane(app);
        const int node = app.AddNode(ItemKind::Q, 1000, 1000);
        app.AddNode(ItemKind::T, 40, 40);
        app.AddNode(ItemKind::T, 1960, 1960);
        auto* dock = app.Find<QDockWidget>("OverviewDock");
        QVERIFY(dock->isHidden());
        app.Trigger("overview_m");
        QVERIFY(dock->isVisible());
        QCOMPARE(dock->windowTitle(), QStringLiteral("Обзор"));
        auto* overview = app.Find<TOverview>("Overview");
        overview->resize(200, 200);
        QApplication::processEvents();
        // 200 pixels over 2000 model units gives 0.1 pixels per unit.
        QCOMPARE(overview->Fit().Factor, 0.1);
        const auto expected = [&] {
            const TRect r = OverviewRect(overview->Fit(), plane->Viewport(), app.Settings().Scale);
            // OverviewRect's right and bottom edges are exclusive, while QRect from two points is
            // inclusive, hence the minus one.
            return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
        };
        QCOMPARE(overview->ViewRect(), expected());
        const int rebuilds = overview->Rebuilds();

        plane->verticalScrollBar()->setValue(600);
        QApplication::processEvents();
        QCOMPARE(overview->ViewRect(), expected());
        // The scroll bar moves 600 surface pixels; at the normal scale that is 600 model units,
        // which at 0.1 is 60 overview pixels down.
        QCOMPARE(overview->ViewRect().top(), 60);
        // Scrolling moves the rectangle alone.
        QCOMPARE(overview->Rebuilds(), rebuilds);

        // A click centres the view on the point clicked: the node.
        QTest::mouseClick(overview, Qt::LeftButton, {}, QPoint(100, 100));
        const TRect view = plane->Viewport();
        // The middle of the viewport must map back to the node at scale 20, the scale unchanged
        // since Plane.
        QCOMPARE(ModelAt(plane, {(view.Right - view.Left) / 2, (view.Bottom - view.Top) / 2}, 20),
                 (TPoint{1000, 1000}));
        QVERIFY(InView(app, plane, node));

        // The rectangle dragged 20 pixels left drags the view 200 model units.
        const QPoint grip = overview->ViewRect().center() + QPoint(3, 2);
        Mouse(overview, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        Mouse(overview, QEvent::MouseMove, grip - QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
        Mouse(overview, QEvent::MouseButtonRelease, grip - QPoint(20, 0), Qt::LeftButton, {});
        // 20 overview pixels at 0.1 are 200 model units, which move the view left by 200 without
        // changing its top.
        QCOMPARE(plane->Viewport().Left, view.Left - 200);
        QCOMPARE(plane->Viewport().Top, view.Top);

        // A node moved on the level draws the overview afresh.
        app.Change([&](TEdit& edit) { edit.Set(edit.Model()[node].X, 500); });
        QApplication::processEvents();
        // The rebuild may come after a later event, so QTRY_VERIFY retries until it appears or
        // times out.
        QTRY_VERIFY(overview->Rebuilds() > rebuilds);
    }

    // The whole level, fitted to the dock in proportion and centred in it, as the dock is
    // made wider: a small model fills the dock, and a busy level that runs beyond the drawing
    // surface shows all its columns and rows. Ink is the figures' colour and black.
    void TheOverviewShowsTheWholeLevelFittedToTheDock_data() {
        QTest::addColumn<QList<QPoint>>("nodes");
        QTest::newRow("small") << QList<QPoint>{{100, 100}, {300, 100}, {200, 250}};
        QList<QPoint> busy;
        // 20 columns by 12 rows, 150 apart, reach 2950 by 1750, past the 2000-unit surface.
        for (int column = 0; column < 20; ++column)
            for (int row = 0; row < 12; ++row)
                busy.append({100 + column * 150, 100 + row * 150});
        QTest::newRow("busy, beyond the surface") << busy;
    }
    void TheOverviewShowsTheWholeLevelFittedToTheDock() {
        QFETCH(QList<QPoint>, nodes);
        TApp app;
        Plane(app);
        app.Change([&](TEdit& edit) {
            for (const QPoint& at : nodes)
                MakeNode(edit, 0, {ItemKind::Q, at.x(), at.y(), 1, 0, {}});
        });
        QRect figures;
        for (const QPoint& at : nodes)
            figures |= QRect(at - QPoint(20, 20), QSize(41, 41));
        app.Form->resize(1000, 700);
        app.Trigger("overview_m");
        auto* dock = app.Find<QDockWidget>("OverviewDock");
        auto* overview = app.Find<TOverview>("Overview");
        const QColor fore = ToQColor(app.Settings().ForeGround);
        for (const int width : {180, 420}) {
            // resizeDocks sets the dock's width; the overview must then fill the dock's content
            // widget.
            app.Form->resizeDocks({dock}, {width}, Qt::Horizontal);
            QApplication::processEvents();
            QCOMPARE(overview->width(), dock->widget()->width());
            const QImage shown = overview->grab().toImage();
            const QRect ink = Ink(shown, {fore, QColor(Qt::black)});
            const QString where = QStringLiteral("%1: ink %2,%3 %4x%5 in %6x%7")
                                      .arg(width)
                                      .arg(ink.x())
                                      .arg(ink.y())
                                      .arg(ink.width())
                                      .arg(ink.height())
                                      .arg(shown.width())
                                      .arg(shown.height());
            // Fitted in proportion, the level fills at least 80 % of one axis, whichever limits
            // it.
            QVERIFY2(ink.width() >= shown.width() * 0.8 || ink.height() >= shown.height() * 0.8,
                     qPrintable(where));
            // Centred means the empty margins on opposite sides differ by at most 2 pixels.
            QVERIFY2(std::abs(ink.left() - (shown.width() - 1 - ink.right())) <= 2 &&
                         std::abs(ink.top() - (shown.height() - 1 - ink.bottom())) <= 2,
                     qPrintable(where));
            const double proportion = double(ink.width()) / ink.height();
            const double level = double(figures.width()) / figures.height();
            // The shown ink must keep the figures' aspect ratio within 8 %.
            QVERIFY2(std::abs(proportion / level - 1) < 0.08, qPrintable(where));
        }
    }

    // A group selected shows as a single node does.
    void TheOverviewShowsTheSelection() {
        TApp app;
        Plane(app);
        const int left = app.AddNode(ItemKind::Q, 100, 300);
        const int middle = app.AddNode(ItemKind::S, 600, 100);
        const int right = app.AddNode(ItemKind::K, 1100, 300);
        app.Trigger("overview_m");
        auto* overview = app.Find<TOverview>("Overview");
        const auto selected = [&](std::vector<int> nodes) {
            // The selection changes through the session, then events are processed so the overview
            // redraws before the grab.
            app.Doc.ChangeSession([&](TSession& session) { SelectNodes(session, nodes); });
            QApplication::processEvents();
            // Selected nodes are found by their magenta ink.
            return Ink(overview->grab().toImage(), {QColor(Qt::magenta)});
        };
        const QRect all = Ink(overview->grab().toImage(), {QColor(Qt::black)});
        QVERIFY(selected({}).isEmpty());
        const QRect one = selected({middle});
        QVERIFY(!one.isEmpty());
        // One node's highlight is narrower than a quarter of the level's black ink.
        QVERIFY(one.width() < all.width() / 4);
        const QRect group = selected({left, right});
        QVERIFY(!group.isEmpty());
        // The two outer nodes span the level, so their joint highlight covers more than three
        // quarters of its width.
        QVERIFY2(group.width() > all.width() * 3 / 4, qPrintable(QString::number(group.width())));
    }

    void ASearchDoubleClickBringsAnOffViewNodeIntoView() {
        TApp app;
        Tpaintf* plane = Plane(app);
        const int near = app.AddNode(ItemKind::Q, 100, 100);
        // At 1700 by 1600 this node lies outside the 500 x 400 window.
        const int far = app.AddNode(ItemKind::S, 1700, 1600);
        QVERIFY(!InView(app, plane, far));
        app.Trigger("search_m");
        auto* search = app.Form->findChild<Tsearch_f*>();
        QVERIFY(search);
        const auto open = [&](int node) {
            search->number_e->setText(QString::number(node));
            search->Go->click();
            QListWidget* list = search->ListBox1;
            // Searching by number must list exactly one item, which is clicked and then
            // double-clicked to jump to it.
            QCOMPARE(list->count(), 1);
            const QPoint at = list->visualItemRect(list->item(0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        };
        open(far);
        QCOMPARE(app.Form->ActiveLevelWindow(), plane);
        QVERIFY(InView(app, plane, far));
        const TRect shown = plane->Viewport();
        open(far);
        // A node in view does not scroll.
        QVERIFY(plane->Viewport() == shown);
        open(near);
        QVERIFY(InView(app, plane, near));

        // A level without a window gets one, which comes up showing the node.
        const int other = app.AddNode(ItemKind::T, 1900, 1900, 2);
        open(other);
        Tpaintf* second = app.Form->ActiveLevelWindow();
        QCOMPARE(second->View.ViewLevel, 2);
        QApplication::processEvents();
        // The new window's first layout happens during event processing, so it is checked only
        // after that.
        QVERIFY(InView(app, second, other));
    }

    void TheMiddleButtonDragsTheView() {
        TApp app;
        Tpaintf* plane = Plane(app);
        const int node = app.AddNode(ItemKind::Q, 100, 100);
        // Starting from origin (300, 300), dragging the middle button by (50, 80) moves the view
        // the opposite way, to (250, 220).
        plane->ScrollToOrigin({300, 300});
        QWidget* surface = plane->viewport();
        Mouse(surface, QEvent::MouseButtonPress, {200, 200}, Qt::MiddleButton, Qt::MiddleButton);
        Mouse(surface, QEvent::MouseMove, {250, 280}, Qt::NoButton, Qt::MiddleButton);
        Mouse(surface, QEvent::MouseButtonRelease, {250, 280}, Qt::MiddleButton, {});
        QCOMPARE(plane->Viewport().Left, 250);
        QCOMPARE(plane->Viewport().Top, 220);
        // The editor took nothing.
        QCOMPARE(app.Model()[node].X, 100);
        // Only the node added above is in the history; the drag recorded no edit.
        QCOMPARE(app.Doc.History().Done().size(), 1u);
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
