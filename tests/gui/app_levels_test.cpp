// Level windows: one window a level, going down by double click and up again, the "Корень:"
// list, resizing for the scale, closing, and the window menu.
#include "app_test_support.h"

#include "dialogs/node_properties.h"
#include "editor/level_params.h"
#include "editor/qt/qt_canvas.h"

#include <QPushButton>
#include <QScrollBar>

using namespace korvald;
using namespace korvald::test;

namespace {

// Plane 1 holds an RNT node whose sublevel 10 has an input node and an output node.
struct TSublevelModel {
    // Node ids returned by TApp::AddNode; each keeps its initial 0 only until the constructor
    // below fills it in.
    int Rent = 0;
    int Input = 0;
    int Output = 0;
    int Queue = 0;

    // Rent sits on plane 1 at (100, 100) under the name used in the sublevel caption, Queue at
    // (300, 100) is given no level, and Input and Output are placed on level 10; a single Change
    // then links Rent's SubInput and SubOutput to them, so the sublevel opened from Rent has both
    // ends assigned.
    explicit TSublevelModel(TApp& app) {
        Rent = app.AddNode(ItemKind::RNT, 100, 100, 1, "Аренда");
        Queue = app.AddNode(ItemKind::Q, 300, 100);
        Input = app.AddNode(ItemKind::Q, 200, 200, 10);
        Output = app.AddNode(ItemKind::S, 300, 150, 10);
        app.Change([&](TEdit& edit) {
            edit.Set(edit[Rent].SubInput, Input);
            edit.Set(edit[Rent].SubOutput, Output);
        });
    }
};

// A double click on the drawing surface at a point given in surface pixels.
void DoubleClick(Tpaintf* window, QPoint surface) {
    // Tests name points on the drawing surface, but events go to the viewport, so SurfaceOrigin is
    // added to translate them. The move comes first so the window tracks the pointer over that
    // point before the double click arrives.
    const QPoint client = surface + window->SurfaceOrigin();
    QTest::mouseMove(window->viewport(), client);
    QTest::mouseDClick(window->viewport(), Qt::LeftButton, {}, client);
}

// Exact comparison with opaque black: a grey or coloured pixel near a line does not count.
bool IsBlack(const QImage& image, QPoint client) {
    return image.pixelColor(client) == QColor(Qt::black);
}

} // namespace

class AppLevelsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every slot below.
    void initTestCase() { RegisterFontSubstitutions(); }

    // New opens exactly one window, plane 1, with a 2000 by 2000 drawing area; going up is
    // disabled because plane 1 has no level above it.
    void NewShowsPlaneOne() {
        TApp app;
        app.Trigger("Newfile1");
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: nonamed"));
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        QVERIFY(plane);
        QCOMPARE(app.Form->NewestLevelWindow(), plane);
        QCOMPARE(plane->View.ViewLevel, 1);
        QCOMPARE(plane->View.Width, 2000);
        QCOMPARE(plane->View.Height, 2000);
        QVERIFY(app.Enabled("lev_m"));
        QVERIFY(app.Enabled("linear"));
        QVERIFY(!app.Enabled("UpLevel_m"));
        QCOMPARE(app.Panel(11), QStringLiteral("Плоскость :1"));
    }

    void DoubleClickGoesDownAndUpLevelComesBack() {
        TApp app;
        app.Trigger("Newfile1");
        const TSublevelModel model(app);
        Tpaintf* plane = app.Form->ActiveLevelWindow();

        // A node that opens no level shows its properties and stays where it is.
        app.Port.Expect<TNodeProperties>([](TNodeProperties&) { return TDialogResult::Cancel; });
        // (300, 100) is where Queue was placed; its properties dialog is answered Cancel, the
        // active window stays plane 1, and panel 2 names Queue as the node under the mouse.
        DoubleClick(plane, {300, 100});
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 1"));
        QCOMPARE(app.Panel(2), QStringLiteral("Захват:%1").arg(model.Queue));

        // (110, 90) falls inside Rent's figure at (100, 100), so level 10 opens in a second window
        // whose caption joins the level number and the owner's name; its view carries the owner
        // and both sublevel ends.
        DoubleClick(plane, {110, 90});
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Аренда"));
        QCOMPARE(app.WindowCaptions().size(), 2);
        Tpaintf* sub = app.Form->ActiveLevelWindow();
        QCOMPARE(app.Form->NewestLevelWindow(), sub);
        QCOMPARE(sub->View.ViewLevel, 10);
        QCOMPARE(sub->View.ViewParent, model.Rent);
        QCOMPARE(sub->View.ViewSubInput, model.Input);
        QCOMPARE(sub->View.ViewSubOutput, model.Output);
        QCOMPARE(app.Session().CurLevel, 10);
        QCOMPARE(app.Session().CurParent, model.Rent);
        QVERIFY(app.Enabled("uplevel_t"));
        QVERIFY(app.Enabled("UpLevel_m"));

        // Moving the mouse inside the sublevel window refills panels 11 to 14 from that window's
        // view: level, parent name, input and output ids.
        QTest::mouseMove(sub->viewport(), QPoint(50, 60));
        QCOMPARE(app.Panel(11), QStringLiteral("Плоскость :10"));
        QCOMPARE(app.Panel(12), QStringLiteral("Родитель :Аренда"));
        QCOMPARE(app.Panel(13), QStringLiteral("Вход:%1").arg(model.Input));
        QCOMPARE(app.Panel(14), QStringLiteral("Выход:%1").arg(model.Output));

        // The input arrow runs from the corner (10, 10) to the input node at (200, 200); the
        // top-level plane draws none.
        const QPoint onInputArrow = QPoint(60, 60) + sub->SurfaceOrigin();
        // Surface point (60, 60) lies on the line from (10, 10) to (200, 200), so it is black in
        // the sublevel and not black at the same client point on plane 1.
        QVERIFY(IsBlack(sub->ClientImage(), onInputArrow));
        QVERIFY(!IsBlack(plane->ClientImage(), onInputArrow));
        // The output arrow runs from the output node at (300, 150) to (1990, 10), far right.
        sub->horizontalScrollBar()->setValue(sub->horizontalScrollBar()->maximum());
        const QImage right = sub->ClientImage();
        const QPoint origin = sub->SurfaceOrigin();
        QCOMPARE(origin.x() + 2000, sub->viewport()->width());
        bool crossed = false;
        for (int y = 9; y <= 12; ++y)
            crossed = crossed || IsBlack(right, QPoint(1980, y) + origin);
        QVERIFY(crossed);

        // Going up activates plane 1 but keeps the sublevel window open, so two captions remain;
        // the session's level returns to 1 with no parent.
        app.Trigger("UpLevel_m");
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 1"));
        QCOMPARE(app.WindowCaptions().size(), 2);
        QCOMPARE(app.Session().CurLevel, 1);
        QCOMPARE(app.Session().CurParent, NoNode);
        QVERIFY(!app.Enabled("uplevel_t"));
        QVERIFY(!app.Enabled("UpLevel_m"));

        // Going down again shows the window that is already there.
        DoubleClick(plane, {100, 100});
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Аренда"));
        QCOMPARE(app.WindowCaptions().size(), 2);
        QCOMPARE(app.Form->NewestLevelWindow(), sub);
    }

    // "Слой" pressed in front of a sublevel's window leaves that window in front while its
    // dialog is up and after it: the status panels and the commands go on describing it.
    void TheLevelButtonLeavesTheSublevelInFront() {
        // The dialog handler records the active caption while the level dialog is open, so the
        // check covers both during and after the dialog.
        TApp app;
        app.Trigger("Newfile1");
        const TSublevelModel model(app);
        DoubleClick(app.Form->ActiveLevelWindow(), {100, 100});
        const QString sublevel = QStringLiteral("Плоскость 10. Аренда");
        QCOMPARE(app.ActiveCaption(), sublevel);
        QString during;
        app.Port.Expect<TLevelParams>([&](TLevelParams&) {
            during = app.ActiveCaption();
            return TDialogResult::Cancel;
        });
        QTest::mouseClick(app.Find<QPushButton>("Levelp"), Qt::LeftButton);
        QCOMPARE(during, sublevel);
        QCOMPARE(app.ActiveCaption(), sublevel);
        QCOMPARE(app.Session().CurLevel, 10);
        QCOMPARE(app.Panel(11), QStringLiteral("Плоскость :10"));
        QVERIFY(app.Enabled("Levelp"));
        QVERIFY(app.Enabled("uplevel_t"));
    }

    // The owner selected on plane 1, as the first click of a double click on it leaves it, is
    // no figure of its sublevel's window.
    void TheSublevelShowsNoGhostOfItsOwner() {
        // The owner is selected with its selection shown, and level 10 is opened directly through
        // CreateChild rather than by a double click. (110, 90) is where the owner's figure sits on
        // plane 1 and (150, 60) is blank surface off the diagonal; equal colours mean nothing of
        // the owner is drawn in the sublevel.
        TApp app;
        app.Trigger("Newfile1");
        const TSublevelModel model(app);
        app.Doc.ChangeSession([&model](TSession& session) {
            session.SelNode = model.Rent;
            session.SelectionShown = true;
        });
        app.Form->CreateChild(10);
        Tpaintf* sub = app.Form->ActiveLevelWindow();
        QCOMPARE(sub->View.ViewLevel, 10);
        // Inside the owner's figure, off the input arrow that runs from (10, 10) to (200, 200).
        const QImage picture = sub->ClientImage();
        const QPoint owner = QPoint(110, 90) + sub->SurfaceOrigin();
        const QPoint empty = QPoint(150, 60) + sub->SurfaceOrigin();
        QCOMPARE(picture.pixelColor(owner), picture.pixelColor(empty));
    }

    // The node under the mouse belongs to the model shown: New and Open leave the "Захват:"
    // panel empty.
    void ANewModelHoldsNothingUnderTheMouse() {
        TApp app;
        app.Trigger("Newfile1");
        const int node = app.AddNode(ItemKind::Q, 100, 100);
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        // The first move is away from the node, so the second one changes the node under the mouse
        // and panel 2 is updated from that.
        QTest::mouseMove(plane->viewport(), QPoint(300, 300) + plane->SurfaceOrigin());
        QTest::mouseMove(plane->viewport(), QPoint(100, 100) + plane->SurfaceOrigin());
        QCOMPARE(app.Panel(2), QStringLiteral("Захват:%1").arg(node));
        // Answers holds the reply to the question New raises about the changed model; after New,
        // panel 2 is empty.
        app.Port.Answers = {TAnswer::No};
        app.Trigger("Newfile1");
        QVERIFY(app.Panel(2).isEmpty());
    }

    void SublevelWithoutInputShowsItInRed() {
        TApp app;
        app.Trigger("Newfile1");
        // A P node with no SubInput or SubOutput set still opens level 10 on a double click,
        // captioned with its name.
        const int p = app.AddNode(ItemKind::P, 100, 100, 1, "Цех");
        DoubleClick(app.Form->ActiveLevelWindow(), {100, 100});
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Цех"));
        QCOMPARE(app.Session().CurParent, p);
        QTest::mouseMove(app.Form->ActiveLevelWindow()->viewport(), QPoint(5, 5));
        QCOMPARE(app.Panel(13), QStringLiteral("Вход не назначен"));
        QCOMPARE(app.Panel(14), QStringLiteral("Выход не назначен"));
        // The missing input is reported in red text on panel 13.
        QCOMPARE(app.Find<QLabel>("Panel13")->palette().color(QPalette::WindowText),
                 QColor(Qt::red));
    }

    void RootListShowsOneWindowAPlane() {
        TApp app;
        app.Trigger("Newfile1");
        auto* list = app.Find<QComboBox>("ComboBox1");
        // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand. Index 2
        // opens plane 3 (index i shows plane i + 1: 4 gives 5, 0 gives 1), and activating it twice
        // still leaves one window for that plane.
        for (int twice = 0; twice < 2; ++twice) {
            list->setCurrentIndex(2);
            emit list->activated(2);
        }
        QCOMPARE(app.WindowCaptions(),
                 (QStringList{QStringLiteral("Плоскость 1"), QStringLiteral("Плоскость 3")}));
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 3"));
        emit list->activated(4);
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 5"));
        QCOMPARE(app.Session().CurLevel, 5);
        emit list->activated(0);
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 1"));
        // Index 0 brings plane 1 forward without a new window, so the count is 3: planes 1, 3 and
        // 5.
        QCOMPARE(app.WindowCaptions().size(), 3);
    }

    void ClosingALevelWindowLeavesTheModel() {
        TApp app;
        app.Trigger("Newfile1");
        const TSublevelModel model(app);
        DoubleClick(app.Form->ActiveLevelWindow(), {100, 100});
        const TModel before = app.Model();
        // Closing the sublevel window goes through Qt's close; processEvents lets it finish before
        // the model and captions are compared.
        app.Form->MdiArea->currentSubWindow()->close();
        QApplication::processEvents();
        QCOMPARE(app.Model(), before);
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});

        // After the close, the same double click builds a new window for level 10.
        DoubleClick(app.Form->ActiveLevelWindow(), {100, 100});
        QCOMPARE(app.WindowCaptions().size(), 2);
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Аренда"));
    }

    void ScaleResizesEveryDrawingArea() {
        TApp app;
        app.Trigger("Newfile1");
        // Index 1 opens plane 2, so the loop checks two windows.
        emit app.Find<QComboBox>("ComboBox1")->activated(1);
        app.Doc.ChangeSettings([](TSettings& settings) { settings.Scale = 35; });
        for (Tpaintf* window : app.Form->LevelWindows()) {
            // Scale 35 gives a 3500 by 3500 area, 100 surface pixels per scale unit; each vertical
            // scroll bar ends at the area height minus the viewport height.
            QCOMPARE(window->View.Width, 3500);
            QCOMPARE(window->View.Height, 3500);
            QCOMPARE(window->verticalScrollBar()->maximum(), 3500 - window->viewport()->height());
        }
    }

    // A window draws its picture again only for what touches its level; what the editor draws
    // over the picture stays until then.
    void AWindowKeepsItsPictureUntilItsLevelChanges() {
        TApp app;
        app.Trigger("Newfile1");
        const TSublevelModel model(app);
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        DoubleClick(plane, {100, 100});
        Tpaintf* sub = app.Form->ActiveLevelWindow();
        // Pending work from opening the sublevel is processed first, so the counters read next are
        // the baseline.
        QApplication::processEvents();
        const int planeBefore = plane->Rebuilds();
        const int subBefore = sub->Rebuilds();

        // Input lies on level 10, so moving it rebuilds only the sublevel's picture, exactly once,
        // and plane 1's count stays the same.
        app.Change([&](TEdit& edit) {
            FollowNode(edit, model.Input, 250, 250);
            edit.Set(edit[model.Input].X, 250);
        });
        QApplication::processEvents();
        QCOMPARE(plane->Rebuilds(), planeBefore);
        QCOMPARE(sub->Rebuilds(), subBefore + 1);

        const QPoint mark(200, 180);
        const QColor background = plane->ClientImage().pixelColor(mark + plane->SurfaceOrigin());
        // A NotXor rectangle around (200, 180) changes plane 1's pixel there without a rebuild;
        // changing Output, on level 10, leaves that mark in place.
        plane->DrawOver([&](TCanvas& canvas) {
            canvas.SetPenMode(TPenMode::NotXor);
            canvas.SetBrushColor(BlackColor);
            canvas.Rectangle(mark.x() - 5, mark.y() - 5, mark.x() + 5, mark.y() + 5);
        });
        app.Change([&](TEdit& edit) { edit.Set(edit[model.Output].Y, 300); });
        QApplication::processEvents();
        QVERIFY(plane->ClientImage().pixelColor(mark + plane->SurfaceOrigin()) != background);

        // Renaming the owner changes the sublevel's caption and picture, and the plane's.
        app.Change([&](TEdit& edit) { edit.Set(edit[model.Rent].Name, W("Прокат")); });
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Прокат"));
        QApplication::processEvents();
        QCOMPARE(plane->ClientImage().pixelColor(mark + plane->SurfaceOrigin()), background);
        app.Trigger("Undo1");
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 10. Аренда"));
    }

    // The input mark of a sublevel follows its owner, in the window and in the status panels.
    void TheLevelInputFollowsItsOwner() {
        TApp app;
        app.Trigger("Newfile1");
        const TSublevelModel model(app);
        DoubleClick(app.Form->ActiveLevelWindow(), {100, 100});
        Tpaintf* sub = app.Form->ActiveLevelWindow();
        // Erasing Input clears the sublevel's input in the window view, in the session and in
        // panel 13; Undo restores all three.
        app.Change([&](TEdit& edit) { EraseItem(edit, model.Input); });
        QCOMPARE(sub->View.ViewSubInput, NoNode);
        QCOMPARE(app.Session().CurSubInput, NoNode);
        QCOMPARE(app.Panel(13), QStringLiteral("Вход не назначен"));
        app.Trigger("Undo1");
        QCOMPARE(sub->View.ViewSubInput, model.Input);
        QCOMPARE(app.Panel(13), QStringLiteral("Вход:%1").arg(model.Input));
    }

    void WindowMenuListsAndArrangesTheWindows() {
        TApp app;
        app.Trigger("Newfile1");
        // Together with plane 1, these give three windows: planes 1, 2 and 3.
        emit app.Find<QComboBox>("ComboBox1")->activated(1);
        emit app.Find<QComboBox>("ComboBox1")->activated(2);
        auto* menu = app.Find<QMenu>("window_m");
        // The menu is prepared twice so the check also covers a rebuild: the window entries, the
        // checkable actions, must still match the captions one for one, with no duplicates.
        emit menu->aboutToShow();
        emit menu->aboutToShow();
        QStringList entries;
        QList<QAction*> windowEntries;
        for (QAction* action : menu->actions())
            if (action->isCheckable()) {
                entries << action->text();
                windowEntries << action;
            }
        QCOMPARE(entries, app.WindowCaptions());
        // The first entry is plane 1, which becomes active.
        windowEntries.first()->trigger();
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 1"));

        const auto windows = app.Form->MdiArea->subWindowList();
        // Tiling vertically puts the windows side by side at full viewport height; QRect::right is
        // left + width − 1, so each window starts one pixel after the previous one.
        app.Trigger("tilev_m");
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(windows[i]->y(), 0);
            QCOMPARE(windows[i]->height(), app.Form->MdiArea->viewport()->height());
            if (i > 0)
                QCOMPARE(windows[i]->x(), windows[i - 1]->geometry().right() + 1);
        }
        app.Trigger("tileh_m");
        // Tiling horizontally stacks them at x = 0, each starting one pixel below the previous
        // one's bottom.
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(windows[i]->x(), 0);
            QCOMPARE(windows[i]->y(), windows[i - 1]->geometry().bottom() + 1);
        }
        // Two minimized windows are arranged along the bottom of the viewport, left to right in
        // list order.
        windows[0]->showMinimized();
        windows[1]->showMinimized();
        app.Trigger("arrange_icons_m");
        QCOMPARE(windows[0]->geometry().bottom(), app.Form->MdiArea->viewport()->height() - 1);
        QCOMPARE(windows[1]->x(), windows[0]->geometry().right() + 1);
    }
};

QTEST_MAIN(AppLevelsTest)
#include "app_levels_test.moc"
