// Mouse editing in real level windows: palette drags, links, node and bend drags, deletion,
// undo and redo, and the picture a window keeps while the mouse drags.
#include "app_test_support.h"

#include "base/qt/qt_text.h"
#include "dialogs/node_properties.h"
#include "editor/level_prompt.h"
#include "editor/link_condition.h"
#include "editor/qt/level_prompt_window.h"
#include "editor/qt/link_condition_window.h"
#include "editor/qt/qt_canvas.h"
#include "shell/qt/palette_button.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include <functional>
#include <map>

using namespace korvald;
using namespace korvald::test;

namespace {

// Adds SurfaceOrigin to turn a surface point into a viewport point. Each mouse helper below goes
// through it, so their points still land right when the view is scrolled.
QPoint Client(Tpaintf* window, QPoint surface) {
    return surface + window->SurfaceOrigin();
}

// A palette button pressed and its drag dropped on the window at a point of its surface. The
// offscreen platform ends every drag at once, so the drag's events are handed to the window as
// the desktop would hand them, with what the button's drag carries.
void DragFromPalette(TApp& app, const char* button, Tpaintf* window, QPoint surface) {
    // The press and release on the button choose its tool. The drop then carries the button's own
    // DragData.
    auto* tool = app.Find<TPaletteButton>(button);
    QTest::mousePress(tool, Qt::LeftButton);
    QTest::mouseRelease(tool, Qt::LeftButton);
    // The caller owns DragData's result. The events only borrow the pointer, and it is freed when
    // the helper returns.
    const std::unique_ptr<QMimeData> data(tool->DragData());
    const QPointF at = Client(window, surface);
    // A failed QVERIFY here returns from this helper only, not from the test that called it.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(window->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(window->viewport(), &move);
    // QDropEvent takes a QPointF, while the enter and move events take a QPoint.
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(window->viewport(), &drop);
    QVERIFY(drop.isAccepted());
}

// The move comes first, so the window sees the pointer over the point before the press.
void Press(Tpaintf* window, QPoint surface) {
    QTest::mouseMove(window->viewport(), Client(window, surface));
    QTest::mousePress(window->viewport(), Qt::LeftButton, {}, Client(window, surface));
}

void MoveTo(Tpaintf* window, QPoint surface) {
    QTest::mouseMove(window->viewport(), Client(window, surface));
}

void Release(Tpaintf* window, QPoint surface) {
    QTest::mouseRelease(window->viewport(), Qt::LeftButton, {}, Client(window, surface));
}

// The stop at the midpoint gives the drag one step before it reaches its end.
void DragMouse(Tpaintf* window, QPoint from, QPoint to) {
    Press(window, from);
    MoveTo(window, (from + to) / 2);
    MoveTo(window, to);
    Release(window, to);
}

// What follows the second press of a double click, as the desktop sends it: the double click
// and the release.
void DoubleClickAfterPress(Tpaintf* window, QPoint surface) {
    // The caller makes the second press itself, so a test can look at what that press started
    // before this ends it.
    const QPoint client = Client(window, surface);
    QTest::mouseDClick(window->viewport(), Qt::LeftButton, {}, client);
    QTest::mouseRelease(window->viewport(), Qt::LeftButton, {}, client);
}

// How many times each level window drew its picture afresh, by level.
std::map<int, int> RebuildsByLevel(TApp& app) {
    // Keyed by ViewLevel, so counts taken before and after a gesture match level by level, even
    // when a window opens in between.
    std::map<int, int> rebuilds;
    for (Tpaintf* window : app.Form->LevelWindows())
        rebuilds[window->View.ViewLevel] = window->Rebuilds();
    return rebuilds;
}

std::map<int, QImage> KeptByLevel(TApp& app) {
    // The picture each window keeps, by level, used to tell whether a step drew over it.
    std::map<int, QImage> kept;
    for (Tpaintf* window : app.Form->LevelWindows())
        kept[window->View.ViewLevel] = window->KeptImage();
    return kept;
}

// The window's picture as it shows once the events the gesture posted are handled, and as a
// repaint from the model draws it.
std::pair<QImage, QImage> ShownAndFresh(Tpaintf* window) {
    // Events are handled before the kept picture is read. Refresh then draws from the model, and
    // the window shows that fresh picture afterwards.
    QApplication::processEvents();
    const QImage shown = window->KeptImage();
    window->Refresh();
    return {shown, window->ClientImage()};
}

} // namespace

class MouseEditingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    void DrawDragLinkDeleteUndoAndRedo() {
        TApp app;
        app.Trigger("Newfile1");
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        // Holds the model after each step, starting from the new file, so undo and redo can be
        // checked step by step.
        std::vector<TModel> models{app.Model()};

        // Two drops make two nodes, and the second is an S.
        DragFromPalette(app, "quad", plane, {80, 80});
        DragFromPalette(app, "spline", plane, {260, 80});
        QCOMPARE(CountItems(app.Model()), 2);
        QCOMPARE(app.Model()[2].Kind, ItemKind::S);
        models.push_back(app.Model());

        // Dropping arrow on node 1 starts a link, and the click on node 2 ends it. OutLinks[2] of
        // node 1 then reads 2.
        DragFromPalette(app, "arrow", plane, {80, 80});
        Press(plane, {262, 84});
        Release(plane, {262, 84});
        QCOMPARE(app.Model()[1].OutLinks[2], 2);
        models.push_back(app.Model());

        // Dragging node 2 down by 100 moves it from Y 80 to Y 180.
        DragMouse(plane, {260, 80}, {260, 180});
        QCOMPARE(app.Model()[2].Y, 180);
        models.push_back(app.Model());

        // The Yes answer confirms the deletion. The undo item's caption then names the deletion of
        // a node.
        app.Port.Answers = {TAnswer::Yes};
        DragFromPalette(app, "delet", plane, {80, 80});
        QVERIFY(!app.Model().IsNode(1));
        QCOMPARE(app.Model()[2].InLinks[1], FirstLinkPos);
        models.push_back(app.Model());
        QCOMPARE(MenuCaption(app.Find<QAction>("Undo1")),
                 QStringLiteral("Отменить: удаление узла"));

        // With five models, i runs 4, 3, 2, and each undo is checked against models[3], [2] and
        // [1]. The two drops were two steps, so two more undos reach models[0], and the document
        // counts as unmodified.
        for (std::size_t i = models.size() - 1; i > 1; --i) {
            app.Trigger("Undo1");
            QCOMPARE(app.Model(), models[i - 1]);
        }
        app.Trigger("Undo1");
        app.Trigger("Undo1");
        QCOMPARE(app.Model(), models[0]);
        QVERIFY(!app.Doc.Modified());
        // Two redos bring back both drops. Each further redo is then checked against models[2] to
        // models[4].
        app.Trigger("Redo1");
        app.Trigger("Redo1");
        for (std::size_t i = 2; i < models.size(); ++i) {
            app.Trigger("Redo1");
            QCOMPARE(app.Model(), models[i]);
        }
        // The last redo deletes node 1 again, so the panel shows one node.
        QCOMPARE(app.Panel(1), QStringLiteral("Узлов:1"));
    }

    // While the mouse drags, the window shows the rubber bands over the picture it keeps and
    // draws nothing afresh; once each gesture is done it shows what a repaint from the model
    // shows, pixel for pixel.
    void AfterEveryGestureThePictureIsTheModels() {
        TApp app;
        app.Trigger("Newfile1");
        app.Doc.ChangeSettings([](TSettings& settings) {
            settings.ElasticLinks = FlagOn;
            settings.ShowNames = FlagOn;
        });
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        const int a = app.AddNode(ItemKind::Q, 60, 60, 1, "Очередь");
        const int b = app.AddNode(ItemKind::S, 240, 140, 1, "Касса");
        app.AddNode(ItemKind::K, 100, 190);
        app.AddLink(a, b, {120, 60}, {180, 140});
        QApplication::processEvents();

        // The rebuild count is read after the press, since a press may draw. The ten moves after
        // it must not.
        Press(plane, {60, 60});
        const int rebuilds = plane->Rebuilds();
        for (int step = 1; step <= 10; ++step)
            MoveTo(plane, {60 + 10 * step, 60 + 5 * step});
        QApplication::processEvents();
        QCOMPARE(plane->Rebuilds(), rebuilds);
        // Even in the middle of the drag, the kept picture already matches a fresh repaint.
        auto [shown, fresh] = ShownAndFresh(plane);
        QCOMPARE(shown, fresh);
        // 160,110 is the last move's point: 60 + 10 * 10 by 60 + 5 * 10.
        Release(plane, {160, 110});
        std::tie(shown, fresh) = ShownAndFresh(plane);
        QCOMPARE(shown, fresh);

        // OutXY1[2] is a bend point of the link from a. Pressing on it and dragging puts it where
        // the mouse is released.
        const TPoint bend = app.Model()[a].OutXY1[2];
        Press(plane, {bend.x, bend.y});
        MoveTo(plane, {220, 50});
        MoveTo(plane, {200, 30});
        std::tie(shown, fresh) = ShownAndFresh(plane);
        QCOMPARE(shown, fresh);
        Release(plane, {200, 30});
        QCOMPARE(app.Model()[a].OutXY1[2], (TPoint{200, 30}));
        std::tie(shown, fresh) = ShownAndFresh(plane);
        QCOMPARE(shown, fresh);

        // The link started on b follows eight moves without drawing afresh. The click on the K
        // node ends it, and K, added third, is number 3.
        DragFromPalette(app, "arrow", plane, {240, 140});
        QApplication::processEvents();
        const int beforeLink = plane->Rebuilds();
        for (int step = 0; step < 8; ++step)
            MoveTo(plane, {240 - 15 * step, 140 + 5 * step});
        QApplication::processEvents();
        QCOMPARE(plane->Rebuilds(), beforeLink);
        std::tie(shown, fresh) = ShownAndFresh(plane);
        QCOMPARE(shown, fresh);
        Press(plane, {100, 190});
        Release(plane, {100, 190});
        QCOMPARE(app.Model()[b].OutLinks[2], 3);
        std::tie(shown, fresh) = ShownAndFresh(plane);
        QCOMPARE(shown, fresh);
    }

    // A gesture's end draws nothing over the pictures, bar taking its rubber band away: its
    // notices have each window it touched draw its picture afresh, once, and no other.
    void AGestureRepaintsEachWindowItTouchesOnce() {
        TApp app;
        app.Trigger("Newfile1");
        app.Doc.ChangeSettings([](TSettings& settings) { settings.ShowNames = FlagOn; });
        Tpaintf* plane = app.Form->ActiveLevelWindow();
        const int a = app.AddNode(ItemKind::Q, 40, 40, 1, "Очередь");
        const int b = app.AddNode(ItemKind::S, 200, 100, 1, "Касса");
        const int k = app.AddNode(ItemKind::K, 60, 170);
        const int owner = app.AddNode(ItemKind::P, 280, 40);
        // The number of the level the P node opens, used once a double click opens that level's
        // window.
        const int sublevel = app.Model()[owner].SubLevel;
        app.AddLink(a, b, {100, 40}, {150, 100});

        using TCounts = std::map<int, int>;
        using TStep = std::function<void()>;
        // The start of a gesture may draw over the pictures, its end must not; with a link, the
        // end takes away the rubber band the start drew in the plane.
        const auto gesture = [&](const char* what, const TStep& start, const TStep& end,
                                 const TCounts& expected, bool takesBandAway = false) {
            // Runs start and end, then checks four things. First, the end left each kept picture
            // as the start left it, and for a link, plane 1 as it was before the start. Second,
            // after events each window drew afresh exactly as expected says. Third, every window
            // matches a fresh repaint.
            QApplication::processEvents();
            const TCounts before = RebuildsByLevel(app);
            const std::map<int, QImage> unstarted = KeptByLevel(app);
            start();
            const std::map<int, QImage> started = KeptByLevel(app);
            end();
            for (const auto& [level, picture] : started) {
                // For a link, the end must give plane 1 back the picture it had before the rubber
                // band was drawn.
                const QImage& kept = takesBandAway && level == 1 ? unstarted.at(level) : picture;
                QVERIFY2(app.Form->LevelWindow(level)->KeptImage() == kept, what);
            }
            QApplication::processEvents();
            TCounts repaints;
            // A window that is new since before counts from zero. Only windows that drew at least
            // once go into repaints, so an empty expected means no window drew.
            for (const auto& [level, count] : RebuildsByLevel(app)) {
                const auto was = before.find(level);
                if (const int drawn = count - (was == before.end() ? 0 : was->second); drawn > 0)
                    repaints[level] = drawn;
            }
            QVERIFY2(repaints == expected, what);
            for (Tpaintf* window : app.Form->LevelWindows()) {
                const auto [shown, fresh] = ShownAndFresh(window);
                QVERIFY2(shown == fresh, what);
            }
        };
        // Splits a click into a press step and a release step, each copying the window and the
        // point.
        const auto click = [](Tpaintf* window, QPoint at) {
            return std::pair<TStep, TStep>([=] { Press(window, at); },
                                           [=] { Release(window, at); });
        };
        // Plane 1 drawing once, and no other window drawing, is what most gestures expect.
        const TCounts plane1{{1, 1}};

        // A drop is a single step, so the start does nothing.
        gesture(
            "a dropped node", [] {},
            [&] {
                DragFromPalette(app, "quad", plane, {150, 170});
            },
            plane1);
        gesture(
            "a node drag",
            [&] {
                Press(plane, {150, 170});
                MoveTo(plane, {170, 150});
            },
            [&] {
                Release(plane, {170, 150});
            },
            plane1);
        // The node dragged to 170,150 is still selected, so a click on it draws plane 1 once. A
        // first click on empty space also draws once; a second finds nothing to change and draws
        // nothing.
        const auto [onNode, offNode] = click(plane, {170, 150});
        gesture("a click on the selected node", onNode, offNode, plane1);
        const auto [onSpace, offSpace] = click(plane, {250, 180});
        gesture("a click on empty space", onSpace, offSpace, plane1);
        gesture("a click on empty space again", onSpace, offSpace, {});
        gesture(
            "a bend drag",
            [&] {
                Press(plane, {100, 40});
                MoveTo(plane, {110, 15});
            },
            [&] {
                Release(plane, {110, 15});
            },
            plane1);
        // The click on k at 60,170 ends the link. true marks that plane 1 must get back the
        // picture it had before the drop.
        const auto [onTarget, offTarget] = click(plane, {60, 170});
        gesture(
            "a link",
            [&] {
                DragFromPalette(app, "arrow", plane, {200, 100});
                MoveTo(plane, {60, 170});
            },
            [&] {
                onTarget();
                offTarget();
            },
            plane1, true);
        // The new link from b reaches k.
        QCOMPARE(app.Model()[b].OutLinks[2], k);
        // Yes confirms deleting the node dragged earlier.
        app.Port.Answers = {TAnswer::Yes};
        gesture(
            "a deleted node", [] {},
            [&] {
                DragFromPalette(app, "delet", plane, {170, 150});
            },
            plane1);

        // The second press of a double click starts a drag, which the double click ends.
        Press(plane, {40, 40});
        // This click is the first half of the double click. The gesture holds the second press and
        // what follows it.
        Release(plane, {40, 40});
        // The node properties window that the double click asks for is cancelled.
        app.Port.Expect<TNodeProperties>([](TNodeProperties&) { return TDialogResult::Cancel; });
        gesture(
            "a double click on a node",
            [&] {
                Press(plane, {40, 40});
            },
            [&] {
                DoubleClickAfterPress(plane, {40, 40});
            },
            plane1);
        // A double click on the P node opens its sublevel, so plane 1 and the sublevel's new
        // window each draw once.
        Press(plane, {280, 40});
        Release(plane, {280, 40});
        gesture(
            "a double click going down",
            [&] {
                Press(plane, {280, 40});
            },
            [&] {
                DoubleClickAfterPress(plane, {280, 40});
            },
            {{1, 1}, {sublevel, 1}});
        Tpaintf* sub = app.Form->LevelWindow(sublevel);
        QVERIFY(sub);
        // Nothing selected and the window of the sublevel active, so that only the end of the
        // link repaints the plane.
        const auto [inSub, outOfSub] = click(sub, {150, 100});
        onSpace();
        offSpace();
        inSub();
        outOfSub();
        // A link started in the plane ends with a click in the sublevel's window, and only plane 1
        // draws, once.
        gesture(
            "a link cancelled in another window",
            [&] {
                DragFromPalette(app, "arrow", plane, {40, 40});
            },
            [&] {
                inSub();
                outOfSub();
            },
            plane1);
    }

    // The field starts at 12. reject does not close the prompt, and neither do 101 or a
    // non-number, which adds an error. 40 closes it and is written both to Value and to the int
    // the prompt was given.
    void ThePromptTakesALevelFromTenToAHundred() {
        test::TScriptedPort port;
        int entered = 0;
        TLevelPrompt prompt(12, entered, port);
        Tlevf window(prompt);
        QCOMPARE(window.windowTitle(), QStringLiteral("Введите уровень"));
        QCOMPARE(window.Label1->text(), QStringLiteral("Номер подуровня:"));
        QCOMPARE(window.Label2->text(),
                 QStringLiteral(" По умолчанию создается ссылка на новую (пустую) плоскость."));
        window.open();
        QCOMPARE(window.Edit1->text(), QStringLiteral("12"));
        window.reject();
        QVERIFY2(window.isVisible(), "nothing taken yet keeps the prompt open");
        window.Edit1->setText(QStringLiteral("101"));
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        QVERIFY(window.isVisible());
        window.Edit1->setText(QStringLiteral("сорок"));
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        QVERIFY(window.isVisible());
        QCOMPARE(port.Errors, std::vector<std::string>{"'сорок' не является целым числом"});
        window.Edit1->setText(QStringLiteral("40"));
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(prompt.Value, 40);
        QCOMPARE(entered, 40);
    }

    void TheConditionWindowEditsTheFirstOfParallelLinks() {
        TApp app;
        app.Trigger("Newfile1");
        const int a = app.AddNode(ItemKind::Q, 60, 60, 1, "Очередь");
        const int b = app.AddNode(ItemKind::S, 240, 60);
        // Two parallel links from a to b. The window edits the first, kept in Conditions[2]; the
        // second, in Conditions[3], keeps its "1".
        app.AddLink(a, b);
        app.AddLink(a, b);
        TLinkCondition condition(app.Doc, app.Port, a, b);
        TFormif window(condition);
        window.open();
        QCOMPARE(window.windowTitle(), QStringLiteral("Переход"));
        QCOMPARE(window.Label1->text(), QStringLiteral("Условие перехода из  узла N"));
        QCOMPARE(window.Label2->text(), QStringLiteral("в узел N "));
        QCOMPARE(window.BitBtn2->text(), QStringLiteral("Отмена"));
        QCOMPARE(ToQt(condition.SourceText), QStringLiteral("1 Очередь"));
        QCOMPARE(window.Edit1->text(), QStringLiteral("1"));
        // The two ends are written in black to the right of the labels.
        const QImage image = window.grab().toImage();
        // Looks for any black pixel in the strip x 221..299, y 9..26, to the right of the labels.
        bool black = false;
        for (int x = 221; x < 300 && !black; ++x)
            for (int y = 9; y < 27 && !black; ++y)
                black = image.pixelColor(x, y) == QColor(Qt::black);
        QVERIFY(black);
        // What the model cannot hold keeps the window open with the condition as typed.
        window.Edit1->setText(QStringLiteral("t->p[1] ≥ 0"));
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        QVERIFY(window.isVisible());
        QCOMPARE(window.Edit1->text(), QStringLiteral("t->p[1] ≥ 0"));
        QCOMPARE(app.Errors().size(), 1);
        QCOMPARE(app.Model()[a].Conditions[2], std::string("1"));
        window.Edit1->setText(QStringLiteral("t->p[1] > 0"));
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(app.Model()[a].Conditions[2], std::string("t->p[1] > 0"));
        QCOMPARE(app.Model()[a].Conditions[3], std::string("1"));
    }
};

QTEST_MAIN(MouseEditingTest)
#include "mouse_editing_test.moc"
