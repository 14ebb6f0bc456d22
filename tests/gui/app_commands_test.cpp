// The graph check, program generation, display options, level image and the view switches.
#include "app_test_support.h"

#include "generator/qt/checku.h"
#include "shell/qt/about.h"
#include "shell/qt/optionsu.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <fstream>

using namespace korvald;
using namespace korvald::test;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs a command that shows the check report and answers the report's lines.
QStringList RunWithReport(TApp& app, const char* command) {
    QStringList lines;
    WhenModal<Tcheckf>([&](Tcheckf* report) {
        lines = report->Memo1->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        report->BitBtn1->click();
    });
    app.Trigger(command);
    return lines;
}

} // namespace

class AppCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void CheckShowsTheReport() {
        TApp app;
        app.Trigger("Newfile1");
        QVERIFY(RunWithReport(app, "Analize1").isEmpty());
        const int q = AddNode(app.Store, ItemKind::Q, 100, 100);
        const QStringList lines = RunWithReport(app, "Analize1");
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(QStringLiteral("1: Узел N%1").arg(q)));
        QVERIFY(lines[1].startsWith(QStringLiteral("2Ошибка!   Узел N%1").arg(q)));
        QCOMPARE(app.Store.DialogValue, 1000);
        QVERIFY(app.Port.Errors.isEmpty());
        QVERIFY(app.Port.Questions.isEmpty());
    }

    void GenerationIsRefusedOnErrors() {
        TApp app;
        app.Trigger("Newfile1");
        AddNode(app.Store, ItemKind::Q, 100, 100);
        QCOMPARE(RunWithReport(app, "GenerateKRVfile1").size(), 2);
        QCOMPARE(app.Port.Errors,
                 QStringList{QStringLiteral(
                     "Модель содержит ошибки, не позволяющие выполнить генерацию cpp-файла.")});
        QVERIFY(app.Dialogs().isEmpty());
    }

    void PossibleErrorsAskBeforeGenerating() {
        TApp app;
        app.Trigger("Newfile1");
        AddNode(app.Store, ItemKind::T, 100, 100); // a terminator without input
        const std::string path = app.File("model.CPP");

        app.Port.Answers = {TAnswer::No};
        QCOMPARE(RunWithReport(app, "GenerateKRVfile1").size(), 1);
        QCOMPARE(app.Port.Questions,
                 QStringList{QStringLiteral(
                     "Модель содержит возможные ошибки. Продолжить генерацию cpp-файла?")});
        QVERIFY(app.Dialogs().isEmpty());

        app.Port.Answers = {TAnswer::Yes};
        app.Port.Files = {path};
        RunWithReport(app, "generate_t");
        QCOMPARE(app.Dialogs(), QStringList{QStringLiteral("CPP files|*.CPP / CPP")});
        QVERIFY(ReadFile(path).starts_with("#include <Korvald.h>\r\n"));
        QCOMPARE(app.Store.FileOpMode, 4);
        QVERIFY(app.Port.Errors.isEmpty());
    }

    void CleanModelGoesStraightToTheSaveDialog() {
        TApp app;
        app.Trigger("Newfile1");
        const std::string path = app.File("empty.CPP");
        app.Port.Files = {std::nullopt};
        QVERIFY(RunWithReport(app, "GenerateKRVfile1").isEmpty());
        QVERIFY(app.Port.Questions.isEmpty());
        QVERIFY(!QFile::exists(QString::fromStdString(path)));

        app.Port.Files = {path};
        RunWithReport(app, "GenerateKRVfile1");
        QVERIFY(ReadFile(path).starts_with("#include <Korvald.h>\r\n"));

        app.Port.Files = {app.File("no-such-folder/x.CPP")};
        RunWithReport(app, "GenerateKRVfile1");
        QCOMPARE(app.Port.Errors.size(), 1);
    }

    void DisplayOptionsRescaleTheLevels() {
        TApp app;
        app.Trigger("Newfile1");
        emit app.Find<QComboBox>("ComboBox1")->activated(3);
        WhenModal<TOptionsf>([](TOptionsf* options) {
            options->Edit1->setText(QStringLiteral("35"));
            options->CheckBox2->setChecked(false);
            options->BitBtn1->click();
        });
        app.Trigger("N1");
        QCOMPARE(app.Store.Scale, 35);
        QCOMPARE(app.Store.ShowToolbar, FlagOff);
        QVERIFY(app.Find<QWidget>("PanelTB")->isHidden());
        for (Tpaintf* window : app.Form->LevelWindows()) {
            QCOMPARE(window->View.Width, 3500);
            QCOMPARE(window->View.Height, 3500);
        }

        WhenModal<TOptionsf>([](TOptionsf* options) {
            options->CheckBox2->setChecked(true);
            options->BitBtn2->click();
        });
        app.Trigger("options_t");
        QCOMPARE(app.Store.Scale, 35);
        QVERIFY(app.Find<QWidget>("PanelTB")->isHidden());
    }

    void PopupSwitchesFollowTheSettings() {
        TApp app;
        app.Trigger("Newfile1");
        app.Store.ElasticLinks = FlagOn;
        app.Store.ShowNames = FlagOff;
        app.Form->PopupMenu1Popup();
        auto* elastic = app.Find<QAction>("elastic_arrows");
        auto* names = app.Find<QAction>("show_names");
        QVERIFY(elastic->isChecked());
        QVERIFY(!names->isChecked());
        QVERIFY(!app.Enabled("properties"));

        // A right click on a level opens the menu with the marks of the moment.
        app.Store.ShowNames = FlagOn;
        QWidget* surface = app.Form->ActiveLevelWindow()->viewport();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(50, 50),
                                     surface->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(surface, &rightClick);
        QVERIFY(app.Form->PopupMenu1->isVisible());
        QVERIFY(names->isChecked());
        app.Form->PopupMenu1->close();
        app.Store.ShowNames = FlagOff;
        app.Form->PopupMenu1Popup();

        elastic->trigger();
        QCOMPARE(app.Store.ElasticLinks, FlagOff);
        names->trigger();
        QCOMPARE(app.Store.ShowNames, FlagOn);
        names->trigger();
        QCOMPARE(app.Store.ShowNames, FlagOff);
        QCOMPARE(app.Store.Modified, FlagOff);
    }

    void StraighteningMovesTheBendsAndMarksTheModel() {
        TApp app;
        app.Trigger("Newfile1");
        const int a = AddNode(app.Store, ItemKind::Q, 100, 100);
        const int b = AddNode(app.Store, ItemKind::S, 400, 100);
        AddLink(app.Store, a, b, {50, 300}, {500, 300});
        app.Trigger("linear");
        QCOMPARE(app.Store[a].OutXY1[2], (TPoint{200, 100}));
        QCOMPARE(app.Store[a].OutXY2[2], (TPoint{300, 100}));
        QCOMPARE(app.Store[b].InXY1[2], (TPoint{200, 100}));
        QCOMPARE(app.Store.Modified, FlagOn);
    }

    void LevelImageIsWhatTheWindowShows() {
        TApp app;
        app.Trigger("Newfile1");
        app.Port.Files = {std::nullopt};
        app.Trigger("save_image");
        QCOMPARE(app.Dialogs(), QStringList{QStringLiteral("Bitmap|*.BMP / BMP")});

        const int a = AddNode(app.Store, ItemKind::Q, 60, 60);
        const int b = AddNode(app.Store, ItemKind::S, 200, 140);
        QVERIFY(AddLink(app.Store, a, b, {100, 80}, {150, 110}).empty());
        QWidget* viewport = app.Form->ActiveLevelWindow()->viewport();
        viewport->update();
        QApplication::processEvents();
        const QImage shown = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const std::string path = app.File("level.BMP");
        app.Port.Files = {path};
        app.Trigger("save_image");
        QVERIFY(app.Port.Errors.isEmpty());
        const QImage saved =
            QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), viewport->size());
        QVERIFY(saved.pixel(60, 60) != saved.pixel(5, 5)); // the square is in the picture
        QCOMPARE(saved, shown);
    }

    void AboutAndHelp() {
        TApp app;
        QString shown;
        WhenModal<TAboutForm>([&](TAboutForm* about) {
            shown = about->windowTitle();
            about->OKButton->click();
        });
        app.Trigger("help_t");
        QCOMPARE(shown, QStringLiteral("О программе"));

        // The help file is looked for under the start folder.
        app.Trigger("Help1");
        QCOMPARE(app.Port.Errors.size(), 1);
        QVERIFY(QDir(app.Dir.path()).mkdir(QStringLiteral("HELP")));
        QVERIFY(QFile::copy(QStringLiteral(KORVALD_SOURCE_DIR "/data/HELP/MBH.HLP"),
                            app.Dir.filePath(QStringLiteral("HELP/MBH.HLP"))));
        app.Trigger("Help1");
        QCOMPARE(app.Port.Errors.size(), 1);
    }
};

QTEST_MAIN(AppCommandsTest)
#include "app_commands_test.moc"
