#include "model/qt/qt_question_port.h"

#include "gui/support/gui_support.h"

#include <QMessageBox>
#include <QtTest>

namespace {

struct TRegistered : korvald::TDialog {
    int Shown = 0;
};
struct TUnregistered : korvald::TDialog {};

} // namespace

using namespace korvald;

class QuestionPortTest : public QObject {
    Q_OBJECT

private slots:
    void TextsConvertBothWays() {
        const std::string cp1251 = "\xCF\xEB\xEE\xF1\xEA\xEE\xF1\xF2\xFC 1";
        QCOMPARE(ToQt(cp1251), QStringLiteral("Плоскость 1"));
        QCOMPARE(FromQt(QStringLiteral("Плоскость 1")), cp1251);
    }

    void FiltersMatchBothCases() {
        QCOMPARE(QtFileFilter("Korvald graph-file|*.KGF"),
                 QStringLiteral("Korvald graph-file (*.kgf *.KGF)"));
        QCOMPARE(QtFileFilter("C++ files|*.CPP|All|*.*"),
                 QStringLiteral("C++ files (*.cpp *.CPP);;All (*.*)"));
    }

    // Each dialog is shown by the window registered for its type, over the port's parent.
    void DialogsGoToTheirWindows() {
        QWidget parent;
        TQtQuestionPort port(&parent);
        port.Register<TRegistered>([&](TRegistered& dialog, QWidget* shownOver) {
            ++dialog.Shown;
            return shownOver == &parent ? TDialogResult::Ok : TDialogResult::Cancel;
        });
        TRegistered registered;
        QCOMPARE(port.ShowDialog(registered), TDialogResult::Ok);
        QCOMPARE(registered.Shown, 1);

        QString reported;
        test::WhenModal<QMessageBox>([&reported](QMessageBox* box) {
            reported = box->text();
            box->accept();
        });
        TUnregistered unregistered;
        QCOMPARE(port.ShowDialog(unregistered), TDialogResult::Cancel);
        QVERIFY(reported.startsWith(QStringLiteral("No window for")));
    }
};

QTEST_MAIN(QuestionPortTest)
#include "question_port_test.moc"
