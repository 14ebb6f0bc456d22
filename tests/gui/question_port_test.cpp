#include "base/qt/qt_question_port.h"

#include "gui/support/gui_support.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct TRegistered : korvald::TDialog {
    int Shown = 0;
};
struct TUnregistered : korvald::TDialog {};

// Chooses the file in the next file dialog once it is up, and tells the folder it opened in.
void Choose(const QString& path, QString* openedIn = nullptr) {
    korvald::test::WhenModal<QFileDialog>([path, openedIn](QFileDialog* dialog) {
        if (openedIn)
            *openedIn = dialog->directory().absolutePath();
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
    });
}

void WriteFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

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

    // Each kind of file has its folder, the last one a dialog of that kind chose, kept between
    // runs in the configuration folder.
    void FileDialogsOpenInTheLastFolderOfTheirKind() {
        QTemporaryDir config;
        QTemporaryDir models;
        QTemporaryDir programs;
        const QString model = models.filePath(QStringLiteral("m.kgf"));
        WriteFile(model);
        QWidget parent;
        {
            TQtQuestionPort port(&parent, config.path().toStdString());
            Choose(model);
            QCOMPARE(port.AskOpenFile("Korvald graph-file|*.kgf", "kgf"), model.toStdString());
            Choose(programs.filePath(QStringLiteral("m.CPP")));
            QVERIFY(port.AskSaveFile("CPP files|*.CPP", "CPP", {}));
        }
        TQtQuestionPort port(&parent, config.path().toStdString());
        QCOMPARE(port.LastFolder("KGF"), models.path());
        QString openedIn;
        Choose(models.filePath(QStringLiteral("new.kgf")), &openedIn);
        QVERIFY(port.AskSaveFile("Korvald graph-file|*.KGF", "KGF", {}));
        QCOMPARE(openedIn, models.path());
        Choose(programs.filePath(QStringLiteral("m.CPP")), &openedIn);
        QVERIFY(port.AskSaveFile("CPP files|*.CPP", "CPP", {}));
        QCOMPARE(openedIn, programs.path());
    }

    // The proposed file is the one being worked on: saving onto it asks nothing; another file
    // that exists is replaced only when the user says so, and No shows the dialog again.
    void OnlyAnotherExistingFileIsQuestioned() {
        QTemporaryDir dir;
        const QString own = dir.filePath(QStringLiteral("own.kgf"));
        const QString other = dir.filePath(QStringLiteral("other.kgf"));
        WriteFile(own);
        WriteFile(other);
        QWidget parent;
        TQtQuestionPort port(&parent);
        // The first question is answered No, and the dialog that comes again is cancelled.
        int questions = 0;
        test::WhenModal<QMessageBox>([&questions](QMessageBox* box) {
            ++questions;
            box->button(QMessageBox::No)->click();
            test::WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        });

        QString openedIn;
        Choose(own, &openedIn);
        QCOMPARE(port.AskSaveFile("Korvald graph-file|*.KGF", "KGF", own.toStdString()),
                 own.toStdString());
        QCOMPARE(openedIn, dir.path());
        QCOMPARE(questions, 0);

        Choose(other);
        QCOMPARE(port.AskSaveFile("Korvald graph-file|*.KGF", "KGF", own.toStdString()),
                 std::nullopt);
        QCOMPARE(questions, 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(QuestionPortTest)
#include "question_port_test.moc"
