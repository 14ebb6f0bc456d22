// The problem list docked in the main window: what it lists, how it follows the model, and how
// a line leads to its node.
#include "app_test_support.h"

#include "base/qt/qt_text.h"
#include "editor/qt/qt_canvas.h"
#include "generator/check_dialog.h"
#include "shell/qt/problems_dock.h"

#include <QDockWidget>
#include <QTreeWidget>

using namespace korvald;
using namespace korvald::test;

namespace {

// Plane 1: a generator feeding the department "Sklad"; on its level a queue that leads nowhere
// and has no input, and no input or output set for the level.
struct TProblemModel {
    // Node and level numbers returned by the app, which the expected lines and selections are
    // built from.
    int Gen = 0;
    int Dept = 0;
    int Level = 0;
    int Queue = 0;

    explicit TProblemModel(TApp& app) {
        // Starts from an empty model so the node numbers and findings below are the same in every
        // test.
        app.Trigger("Newfile1");
        Gen = app.AddNode(ItemKind::AG, 100, 100, 1, "Gen");
        Dept = app.AddNode(ItemKind::P, 200, 100, 1, "Sklad");
        app.AddLink(Gen, Dept);
        // The department's own sub-level; the queue is placed there with no links in or out.
        Level = app.Model()[Dept].SubLevel;
        Queue = app.AddNode(ItemKind::Q, 150, 120, Level, "Очередь");
    }
};

// Found by object name, so renaming the dock's object breaks every test here.
TProblemsDock* Dock(TApp& app) {
    return app.Form->findChild<TProblemsDock*>(QStringLiteral("Problems"));
}

// Only column 0 of each top-level row, which holds the message text.
QStringList Lines(TApp& app) {
    QStringList lines;
    QTreeWidget* list = Dock(app)->List;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        lines << list->topLevelItem(i)->text(0);
    return lines;
}

// A double click on a line, after the press that starts it, as a user's mouse gives it.
void DoubleClick(QTreeWidget* list, int row) {
    // The row's rectangle is in viewport coordinates, which is why both clicks go to the viewport,
    // not to the list itself.
    const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class ProblemsDockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterFontSubstitutions(); }

    // F8 shows and hides the dock, kept in step with the session flag and the checked menu action.
    // Lines are ordered error, warning, then the two level notes, and the title counts each kind.
    void F8ShowsTheFindingsOfTheModelErrorsFirst() {
        TApp app;
        const TProblemModel m(app);
        QVERIFY(Dock(app)->isHidden());
        QTest::keyClick(app.Form.get(), Qt::Key_F8);
        QVERIFY(!Dock(app)->isHidden());
        QVERIFY(app.Session().ProblemsShown);
        QVERIFY(app.Find<QAction>("problems_m")->isChecked());
        const QString q = QString::number(m.Queue);
        const QString d = QString::number(m.Dept);
        QCOMPARE(
            Lines(app),
            (QStringList{
                QStringLiteral("Ошибка!   Узел N%1:Очередь не имеет выходов").arg(q),
                QStringLiteral("Узел N%1:Очередь не имеет входов").arg(q),
                QStringLiteral("Плоскость %1 узла N%2:Sklad: вход не назначен").arg(m.Level).arg(d),
                QStringLiteral("Плоскость %1 узла N%2:Sklad: выход не назначен")
                    .arg(m.Level)
                    .arg(d),
            }));
        QCOMPARE(Dock(app)->windowTitle(),
                 QStringLiteral("Проблемы: 1 ошибка, 1 предупреждение, 2 замечания"));
        // Column 1 holds the node number, 2 its name, 3 its kind letter, and 4 the caption of the
        // level window it sits on.
        const QTreeWidgetItem* first = Dock(app)->List->topLevelItem(0);
        QCOMPARE(first->text(1), q);
        QCOMPARE(first->text(2), QStringLiteral("Очередь"));
        QCOMPARE(first->text(3), QStringLiteral("Q"));
        QCOMPARE(first->text(4), QStringLiteral("Плоскость %1. Sklad").arg(m.Level));
        QVERIFY(!first->icon(0).isNull());

        // The modal report is the check's alone, numbered as ever.
        QStringList report;
        // Answering the check dialog lets the test read its report. The report lists only the two
        // queue findings, in its own order and with its own numbering, not as the dock lists them.
        app.Port.Expect<TCheckDialog>([&](TCheckDialog& dialog) {
            for (const std::string& line : dialog.Report.Lines)
                report << ToQt(line);
            return TDialogResult::Ok;
        });
        app.Trigger("Analize1");
        QCOMPARE(
            report,
            (QStringList{QStringLiteral("1: Узел N%1:Очередь не имеет входов").arg(q),
                         QStringLiteral("2Ошибка!   Узел N%1:Очередь не имеет выходов").arg(q)}));

        QTest::keyClick(app.Form.get(), Qt::Key_F8);
        QVERIFY(Dock(app)->isHidden());
        QVERIFY(!app.Session().ProblemsShown);
        QVERIFY(!app.Find<QAction>("problems_m")->isChecked());
    }

    // Linking the queue to a new terminal node removes the "no outputs" error on the next delayed
    // refresh, which QTRY_COMPARE waits for.
    void AnEditThatMendsAProblemTakesItsLineAway() {
        TApp app;
        const TProblemModel m(app);
        app.Trigger("problems_m");
        QCOMPARE(Lines(app).size(), 4);
        const int term = app.AddNode(ItemKind::T, 250, 120, m.Level, "Конец");
        app.AddLink(m.Queue, term);
        // Not at once: notices gather first.
        QCOMPARE(Lines(app).size(), 4);
        QTRY_COMPARE(Lines(app).size(), 3);
        QVERIFY(!Lines(app)[0].contains(QStringLiteral("Ошибка!")));
        QCOMPARE(Dock(app)->windowTitle(),
                 QStringLiteral("Проблемы: 1 предупреждение, 2 замечания"));

        // Answers the save prompt that the new-file command raises, because the model was changed.
        app.Port.Answers = {TAnswer::No}; // the model is not saved
        app.Trigger("Newfile1");
        // An empty model shows a single "no problems" line, and the title drops its counts.
        QTRY_COMPARE(Lines(app), QStringList{QStringLiteral("Проблем не найдено")});
        QCOMPARE(Dock(app)->windowTitle(), QStringLiteral("Проблемы"));
    }

    void NoRefreshInTheMiddleOfAGesture() {
        TApp app;
        const TProblemModel m(app);
        app.Trigger("problems_m");
        // While a gesture is in progress, the dock does not refresh even after three refresh
        // delays. Ending the gesture lets the pending refresh run.
        app.Doc.ChangeSession([](TSession& session) { session.GestureLevel = 1; });
        app.Change([&](TEdit& edit) { EraseItem(edit, m.Queue); });
        QTest::qWait(3 * TProblemsDock::RefreshDelay);
        QCOMPARE(Lines(app).size(), 4);
        app.Doc.ChangeSession([](TSession& session) { session.GestureLevel = 0; });
        QTRY_COMPARE(Lines(app).size(), 1);
    }

    // Opening a line switches to the window of the node's level and selects the node there, with
    // the selection shown.
    void ADoubleClickOpensTheNodeOnItsLevel() {
        TApp app;
        const TProblemModel m(app);
        app.Trigger("problems_m");
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 1"));
        DoubleClick(Dock(app)->List, 0);
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость %1. Sklad").arg(m.Level));
        QCOMPARE(app.Form->ActiveLevelWindow()->View.ViewLevel, m.Level);
        QCOMPARE(app.Session().SelNode, m.Queue);
        QVERIFY(app.Session().SelectionShown);

        // A hint leads to the node that owns the level.
        Dock(app)->List->setCurrentItem(Dock(app)->List->topLevelItem(2));
        QTest::keyClick(Dock(app)->List, Qt::Key_Return);
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость 1"));
        QCOMPARE(app.Session().SelNode, m.Dept);
    }

    // F4 steps forward from no current row to row 0 and on, selecting each line's node. Shift+F4
    // steps back, and stepping back from row 0 wraps to the last row, 3.
    void F4AndShiftF4WalkTheLines() {
        TApp app;
        const TProblemModel m(app);
        app.Trigger("problems_m");
        const auto row = [&] {
            return Dock(app)->List->indexOfTopLevelItem(Dock(app)->List->currentItem());
        };
        const std::pair<int, int> walk[] = {{0, m.Queue}, {1, m.Queue}, {2, m.Dept}};
        for (const auto& [line, node] : walk) {
            QTest::keyClick(app.Form.get(), Qt::Key_F4);
            QCOMPARE(row(), line);
            QCOMPARE(app.Session().SelNode, node);
        }
        QTest::keyClick(app.Form.get(), Qt::Key_F4, Qt::ShiftModifier);
        QCOMPARE(row(), 1);
        QCOMPARE(app.ActiveCaption(), QStringLiteral("Плоскость %1. Sklad").arg(m.Level));
        QTest::keyClick(app.Form.get(), Qt::Key_F4, Qt::ShiftModifier);
        QTest::keyClick(app.Form.get(), Qt::Key_F4, Qt::ShiftModifier);
        QCOMPARE(row(), 3); // round the start to the last line
    }

    // A line whose node went before the list caught up leads nowhere; the list catches up.
    void ALineThatNoLongerHoldsOnlyRefreshes() {
        // Clearing the selection first lets the test see that opening the stale line selected
        // nothing.
        TApp app;
        const TProblemModel m(app);
        app.Trigger("problems_m");
        app.Doc.ChangeSession([](TSession& session) { session.SelNode = NoNode; });
        app.Change([&](TEdit& edit) { EraseItem(edit, m.Queue); });
        // The erase has not reached the list yet, so row 0 still names the erased queue.
        QCOMPARE(Lines(app).size(), 4);
        const QStringList before = app.WindowCaptions();
        DoubleClick(Dock(app)->List, 0);
        QCOMPARE(app.WindowCaptions(), before);
        QCOMPARE(app.Session().SelNode, NoNode);
        // Opening the stale line refreshes the list at once, without waiting for the delay.
        QCOMPARE(Lines(app).size(), 1);
    }

    // Both runs share one config directory, so closing the first window saves the dock's
    // visibility and place for the second run.
    void ItsPlaceAndShowingOutliveTheRun() {
        QTemporaryDir config;
        {
            TApp app(config.path().toStdString());
            app.Trigger("problems_m");
            QVERIFY(app.Form->close());
        }
        TApp app(config.path().toStdString());
        QVERIFY(!Dock(app)->isHidden());
        QVERIFY(app.Session().ProblemsShown);
        QVERIFY(app.Find<QAction>("problems_m")->isChecked());
        QCOMPARE(app.Form->dockWidgetArea(Dock(app)), Qt::BottomDockWidgetArea);
        // The second run starts with an empty model, hence the single "no problems" line.
        QCOMPARE(Lines(app), QStringList{QStringLiteral("Проблем не найдено")});
    }
};

QTEST_MAIN(ProblemsDockTest)
#include "problems_dock_test.moc"
