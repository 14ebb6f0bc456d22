/*
 * Qt tests of the About box and the help window. The About tests build TAboutForm over a
 * TAboutDialog and check its texts, colour, flags and modality. They then show it through
 * ShowModal, with a WhenModal callback that clicks OK. The help tests open the help file through
 * THelpWindow::ShowHelp with a scripted port and check what it shows, or that a missing file is
 * reported once through the port.
 */
#include "shell/qt/about_window.h"
#include "shell/qt/help_window.h"

#include "base/qt/qt_question_port.h"
#include "gui/support/gui_support.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace korvald;

class AboutHelpTest : public QObject {
    Q_OBJECT

private slots:
    void AboutBoxTexts() {
        TAboutDialog logic;
        TAboutForm about(logic);
        QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(about.Label1->text(), QStringLiteral("Конструктор моделей"));
        QCOMPARE(about.Label2->text(), QStringLiteral("системы имитационного моделирования"));
        QCOMPARE(about.Label3->text(), QStringLiteral("Korvald"));
        // KORVALD_VERSION is a string literal joined to the prefix at compile time.
        QCOMPARE(about.VersionLabel->text(), QStringLiteral("Версия " KORVALD_VERSION));
        for (const QLabel* label : {about.Label1, about.Label2, about.Label3})
            QVERIFY(label->font().bold());
        // The form's window background is pure green, RGB 0, 128, 0.
        QCOMPARE(about.palette().color(QPalette::Window), QColor(0, 128, 0));
        QVERIFY(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(about.isModal());
        QCOMPARE(about.OKButton->text(), QStringLiteral("OK"));
    }

    void AboutBoxIsMadeForOneShowingAndClosedByOk() {
        // QPointer turns null once the form it watches is deleted.
        QPointer<TAboutForm> shown;
        test::WhenModal<TAboutForm>([&shown](TAboutForm* about) {
            shown = about;
            QTest::mouseClick(about->OKButton, Qt::LeftButton);
        });
        TAboutDialog dialog;
        QCOMPARE(ShowModal<TAboutForm>(dialog, nullptr), TDialogResult::Ok);
        // A null pointer shows that ShowModal made the form for this one showing and destroyed it
        // once OK closed it.
        QVERIFY(shown.isNull() == true);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void HelpShowsTheHelpFileAtItsContents() {
        test::TScriptedPort port;
        THelpWindow help;
        // ShowHelp returns true on success and reports nothing through the port.
        QVERIFY(help.ShowHelp(KORVALD_SOURCE_DIR "/data/HELP/MBH.HLP", port));
        QVERIFY(port.Errors.empty());
        QVERIFY(help.isVisible());
        QCOMPARE(help.windowTitle(), QStringLiteral("Помощь"));
        const QString text = help.Browser->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Конструктор моделей Korvald")));
        QVERIFY(text.contains(QStringLiteral("Содержание")));
        // Each node kind's code must appear in parentheses somewhere in the help text.
        for (const char* code : {"AG", "T", "DEL", "CR", "Q", "S", "K", "M", "D", "AT", "SND", "P",
                                 "PAY", "RNT", "DWN"})
            QVERIFY2(text.contains(QStringLiteral("(%1)").arg(QLatin1String(code))), code);
        // The window opens at the top of the page.
        QCOMPARE(help.Browser->verticalScrollBar()->value(), 0);

        // A contents entry leads into the same page.
        help.Browser->setSource(help.Browser->source().resolved(QUrl(QStringLiteral("#files"))));
        // Following a contents anchor in the same file scrolls down without loading a different
        // page, so the plain text stays the same.
        QVERIFY(help.Browser->verticalScrollBar()->value() > 0);
        QCOMPARE(help.Browser->toPlainText(), text);
    }

    void AMissingHelpFileIsReported() {
        QTemporaryDir dir;
        test::TScriptedPort port;
        THelpWindow help;
        // The temporary folder has no HELP subfolder, so this path names a file that does not
        // exist.
        const std::string path = dir.filePath(QStringLiteral("HELP/MBH.HLP")).toStdString();
        QVERIFY(!help.ShowHelp(path, port));
        QVERIFY(!help.isVisible());
        // Exactly one error is reported, and it quotes the full path.
        QCOMPARE(port.Errors.size(), 1u);
        QVERIFY(port.Errors.front().find(path) != std::string::npos);
    }
};

QTEST_MAIN(AboutHelpTest)
#include "about_help_test.moc"
