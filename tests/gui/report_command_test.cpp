// "Отчёт о модели…" in the "Файл" menu: the report of the shown model written where the user
// says, then opened in the desktop's browser when the user wants it.
#include "app_test_support.h"

#include "shell/model_report.h"

#include <QDesktopServices>
#include <QMenuBar>
#include <QUrl>

#include <fstream>

using namespace korvald;
using namespace korvald::test;

class ReportCommandTest : public QObject {
    Q_OBJECT

public slots:
    // Stands for the browser: the desktop hands it what it would open.
    void Open(const QUrl& url) { Opened << url; }

private:
    QList<QUrl> Opened;

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void TheFileMenuOffersTheReport() {
        TApp app;
        QMenu* file = app.Find<QMenu>("file_m");
        auto* report = app.Find<QAction>("Report1");
        QVERIFY(file->actions().contains(report));
        QCOMPARE(MenuCaption(report), QStringLiteral("Отчёт о модели…"));
        QVERIFY(report->isEnabled());
    }

    void WritesTheShownModelAndOpensItWhenAsked() {
        TApp app;
        const std::string model = KORVALD_SOURCE_DIR "/examples/bank.kgf";
        app.Port.Files = {model};
        app.ExpectFileOp();
        app.Trigger("Openfile1");
        QVERIFY(app.Errors().isEmpty());

        const std::string path = app.File("отчёт.html");
        app.Port.Files = {path};
        app.Port.Answers = {TAnswer::Yes};
        Opened.clear();
        app.Trigger("Report1");
        QCOMPARE(app.Dialogs().last(), QStringLiteral("HTML|*.html / html"));
        QCOMPARE(app.Questions().last(),
                 QStringLiteral("Отчёт о модели записан. Открыть его в браузере?"));
        QCOMPARE(Opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(path))});
        QCOMPARE(ReadFile(path),
                 ModelReport(app.Model(), app.Settings(), {model, true, std::nullopt}));

        // Declined, the report is written and nothing is opened.
        QFile::remove(QString::fromStdString(path));
        app.Port.Files = {path};
        app.Port.Answers = {TAnswer::No};
        app.Trigger("Report1");
        QCOMPARE(Opened.size(), 1);
        QVERIFY(QFile::exists(QString::fromStdString(path)));
        QVERIFY(app.Errors().isEmpty());
        QVERIFY(!app.Doc.Modified());
    }
};

QTEST_MAIN(ReportCommandTest)
#include "report_command_test.moc"
