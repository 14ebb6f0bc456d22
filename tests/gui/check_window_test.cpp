/*
 * Tests the check window built on a check dialog over a model: its fixed captions, and the list of
 * check lines it fills in each time it opens. Each test builds a model, wraps it in a TCheckDialog
 * and then a Tcheckf. The second test adds nodes through a TEdit between two showings, so the
 * window must read the model when it opens, not when it is built. The last test goes through the
 * modal path, where a hook clicks OK once the window is up.
 */
#include "generator/qt/check_window.h"

#include "base/cp1251.h"
#include "base/qt/qt_question_port.h"
#include "gui/support/gui_support.h"
#include "model/edit.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace korvald;

class CheckuTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsItsCaptions() {
        const TModel model;
        TCheckDialog dialog(model);
        Tcheckf window(dialog);
        QCOMPARE(window.windowTitle(), QStringLiteral("Проверка корректности.."));
        QCOMPARE(window.GroupBox1->title(), QStringLiteral("Возможные ошибки:"));
        QCOMPARE(window.BitBtn1->text(), QStringLiteral("OK"));
    }

    // Each showing checks the model as it is at that moment.
    void ListsTheGraphCheckOfTheModelAsItIsNow() {
        // A model from NewModel(0) starts with no nodes, so the first node made gets number 1.
        TModel model = NewModel(0);
        TEdit edit(model);
        QCOMPARE(MakeNode(edit, 0, {ItemKind::Q, 40, 40, 1, 0, "Queue1"}).Number, 1);
        TCheckDialog dialog(model);
        Tcheckf window(dialog);
        // Opening runs the graph check: the lone queue has neither inputs nor outputs. The lines
        // are joined by newlines, with no newline after the last one.
        window.open();
        QCOMPARE(window.Memo1->toPlainText(),
                 QStringLiteral("1: Узел N1:Queue1 не имеет входов\n"
                                "2Ошибка!   Узел N1:Queue1 не имеет выходов"));
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        QVERIFY(!window.isVisible());

        // This node exists only in the model. The window still lists it at the next open, which
        // shows that it reads the model again.
        QCOMPARE(MakeNode(edit, 0, {ItemKind::T, 90, 40, 1, 0, "Term1"}).Number, 2);
        window.open();
        QCOMPARE(window.Memo1->toPlainText(),
                 QStringLiteral("1: Узел N1:Queue1 не имеет входов\n"
                                "2Ошибка!   Узел N1:Queue1 не имеет выходов\n"
                                "3: Узел N2:Term1 не имеет входов"));
        // A node with no outputs makes the check's outcome Errors, not just a list of warnings.
        QCOMPARE(dialog.Report.Outcome, TCheckOutcome::Errors);
    }

    void ShownModallyItWaitsForOk() {
        TModel model = NewModel(0);
        TCheckDialog dialog(model);
        // The initial text is replaced only if the hook runs, so an empty result proves the window
        // really opened.
        QString listed = QStringLiteral("not shown");
        test::WhenModal<Tcheckf>([&listed](Tcheckf* shown) {
            listed = shown->Memo1->toPlainText();
            QTest::mouseClick(shown->BitBtn1, Qt::LeftButton);
        });
        QCOMPARE(ShowModal<Tcheckf>(dialog, nullptr), TDialogResult::Ok);
        // An empty model gives no check lines, so the memo is empty.
        QCOMPARE(listed, QString());
    }
};

QTEST_MAIN(CheckuTest)
#include "check_window_test.moc"
