/*
 * Tests the check window when it is given a callable that produces the report lines. The fixture's
 * Check() returns a lambda that counts its runs and returns the fixture's Report. Because the
 * lambda captures `this`, changes to Report after the window is built are still seen. These tests
 * show that building the window does not run the check, that each open runs it exactly once, and
 * that the CP1251 lines come out as Unicode text joined by newlines. One test swaps the fake for
 * the real CheckGraph over a live model.
 */
#include "generator/qt/checku.h"

#include "generator/checks.h"
#include "gui/support/gui_support.h"
#include "model/cp1251.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace korvald;

class CheckuTest : public QObject {
    Q_OBJECT

    std::vector<std::string> Report;
    int Runs = 0;

    // The window gets the check itself, not its result, so it can run it again each time it is
    // shown.
    Tcheckf::TCheck Check() {
        return [this] {
            ++Runs;
            return Report;
        };
    }

private slots:
    // QtTest calls this before every test slot, so each test starts with no lines and a run count
    // of zero.
    void init() {
        Report.clear();
        Runs = 0;
    }

    void ShowsItsCaptions() {
        Tcheckf window(Check());
        QCOMPARE(window.windowTitle(), QStringLiteral("Проверка корректности.."));
        QCOMPARE(window.GroupBox1->title(), QStringLiteral("Возможные ошибки:"));
        QCOMPARE(window.BitBtn1->text(), QStringLiteral("OK"));
        // A freshly built window has not run the check yet.
        QCOMPARE(Runs, 0);
    }

    void EveryShowingRunsTheCheckAgain() {
        Tcheckf window(Check());
        // Report is set after the window is built. The window sees it because the lambda reads the
        // fixture's field each time it runs.
        Report = {Utf8ToCp1251("1: Узел N3:Serv1 не имеет входов"),
                  Utf8ToCp1251("2Ошибка!   Узел N5:Queue1 не имеет выходов")};
        window.open();
        QCOMPARE(Runs, 1);
        QCOMPARE(window.Memo1->toPlainText(),
                 QStringLiteral("1: Узел N3:Serv1 не имеет входов\n"
                                "2Ошибка!   Узел N5:Queue1 не имеет выходов"));
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        QVERIFY(!window.isVisible());

        Report = {Utf8ToCp1251(": Узел AG N1:Gen может иметь только один выход")};
        // Each open adds one to Runs (1, then 2, then 3). The memo is replaced each time, so the
        // earlier lines do not remain.
        window.open();
        QCOMPARE(Runs, 2);
        QCOMPARE(window.Memo1->toPlainText(),
                 QStringLiteral(": Узел AG N1:Gen может иметь только один выход"));
        // accept() hides the window, just as the OK click did, so it can be opened again.
        window.accept();

        Report.clear();
        window.open();
        QCOMPARE(Runs, 3);
        // An empty report leaves the memo empty, even though the last showing had one line in it.
        QCOMPARE(window.Memo1->toPlainText(), QString());
    }

    void ListsTheGraphCheckOfTheModelAsItIsNow() {
        TModel store;
        InitSlots(store);
        ResetModel(store);
        QCOMPARE(MakeNode(store, {ItemKind::Q, 40, 40, 1, 0, "Queue1"}).Number, 1);
        // Captures the store by reference, so CheckGraph sees the nodes added later.
        Tcheckf window([&store] { return CheckGraph(store).Lines; });
        window.open();
        QCOMPARE(window.Memo1->toPlainText(),
                 QStringLiteral("1: Узел N1:Queue1 не имеет входов\n"
                                "2Ошибка!   Узел N1:Queue1 не имеет выходов"));
        window.accept();

        // The second node is added while the window is hidden. The next open lists its check line
        // after the first node's two lines.
        QCOMPARE(MakeNode(store, {ItemKind::T, 90, 40, 1, 0, "Term1"}).Number, 2);
        window.open();
        QCOMPARE(window.Memo1->toPlainText(),
                 QStringLiteral("1: Узел N1:Queue1 не имеет входов\n"
                                "2Ошибка!   Узел N1:Queue1 не имеет выходов\n"
                                "3: Узел N2:Term1 не имеет входов"));
    }

    void ShownModallyItWaitsForOk() {
        Tcheckf window(Check());
        Report = {Utf8ToCp1251("1: Узел N2:Q не имеет входов")};
        QString listed;
        // The hook fires once the modal window is up. It reads the memo and then clicks OK, which
        // ends exec().
        test::WhenModal<Tcheckf>([&listed](Tcheckf* shown) {
            listed = shown->Memo1->toPlainText();
            QTest::mouseClick(shown->BitBtn1, Qt::LeftButton);
        });
        // Clicking OK makes exec() return Accepted.
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QCOMPARE(listed, QStringLiteral("1: Узел N2:Q не имеет входов"));
        // A modal showing also runs the check exactly once.
        QCOMPARE(Runs, 1);
    }
};

QTEST_MAIN(CheckuTest)
#include "checku_test.moc"
