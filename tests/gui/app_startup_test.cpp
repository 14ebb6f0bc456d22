// Start-up, the main window's controls and status panels, and the closing sequence.
#include "app_test_support.h"

#include "base/ini.h"
#include "modelfile/kgf_file.h"
#include "shell/qt/status_bar.h"

#include <QToolButton>

using namespace korvald;
using namespace korvald::test;

class AppStartupTest : public QObject {
    Q_OBJECT

private slots:
    // With no model open, the caption has no model name and there are no level windows; the
    // settings come from the MB.INI in the test directory, which is also the start directory.
    void StartsWithoutAModel() {
        TApp app;
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald"));
        QVERIFY(app.WindowCaptions().isEmpty());
        QCOMPARE(app.Settings().StartDir, app.Dir.path().toStdString());
        QCOMPARE(app.Model().ModelName, std::string("Test model"));
        QCOMPARE(app.Settings().ElasticLinks, FlagOn); // from the supplied MB.INI
        QCOMPARE(app.Settings().NodeTypes[1].TypeName.empty(), false);

        // Commands that need a model or a sublevel start disabled; file, analysis, generation,
        // options and help start enabled.
        for (const char* off : {"node_m", "lev_m", "prop_b", "copy_b", "paste_b", "uplevel_t",
                                "UpLevel_m", "Par_m", "Levelp", "Print1", "Undo1", "Redo1"})
            QVERIFY2(!app.Enabled(off), off);
        for (const char* on : {"Newfile1", "Openfile1", "Save1", "Saveas1", "N1", "Analize1",
                               "GenerateKRVfile1", "new_t", "open_t", "save_t", "analize_t",
                               "generate_t", "options_t", "help_t", "About", "Help1"})
            QVERIFY2(app.Enabled(on), on);
        for (int panel : {1, 2, 3, 4, 11, 12, 13, 14})
            QVERIFY(app.Panel(panel).isEmpty());

        QCOMPARE(app.Find<QAction>("Openfile1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(app.Find<QAction>("Save1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(app.Find<QToolButton>("generate_t")->toolTip(),
                 QStringLiteral("Генерировать cpp-файл."));
        QCOMPARE(app.Find<QToolButton>("uplevel_t")->toolTip(),
                 QStringLiteral("Подняться на уровень"));
        // The plane list offers nine entries, with plane 1 selected.
        QCOMPARE(app.Find<QComboBox>("ComboBox1")->count(), 9);
        QCOMPARE(app.Find<QComboBox>("ComboBox1")->currentText(), QStringLiteral("1"));
    }

    void StartsWithAModelArgument() {
        TApp app;
        TModel model = NewModel(0);
        model.ModelName = W("Склад");
        TEdit edit(model);
        // Three nodes: two on level 1 and one on level 2.
        for (const auto& [kind, x, level] :
             {std::tuple{ItemKind::AG, 100, 1}, {ItemKind::Q, 200, 1}, {ItemKind::T, 300, 2}})
            MakeNode(edit, 0, {kind, x, 100, level, 0, {}});
        const std::string path = app.File("start.kgf");
        QVERIFY(SaveKGFFile(model, path));

        app.ExpectFileOp();
        // Opening the saved file at start-up asks nothing, reports no error, loads a model equal
        // to the one saved and leaves the document unmodified.
        app.Form->ModelCommands.OpenStartup(path);
        QVERIFY(app.Questions().isEmpty());
        QVERIFY(app.Errors().isEmpty());
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: Склад"));
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
        QCOMPARE(app.Model(), model);
        QVERIFY(!app.Doc.Modified());
        QVERIFY(app.Enabled("lev_m"));
        QVERIFY(app.Enabled("node_m"));
        QVERIFY(!app.Enabled("uplevel_t"));
        // Panel 1 counts all three nodes, including the one on level 2; on the top plane, panel 12
        // names the root level instead of a parent.
        QCOMPARE(app.Panel(1), QStringLiteral("Узлов:3"));
        QCOMPARE(app.Panel(3), QStringLiteral("X:0"));
        QCOMPARE(app.Panel(4), QStringLiteral("Y:0"));
        QCOMPARE(app.Panel(11), QStringLiteral("Плоскость :1"));
        QCOMPARE(app.Panel(12), QStringLiteral("Корень :1"));
        QVERIFY(app.Panel(13).isEmpty());
        QVERIFY(app.Panel(14).isEmpty());
    }

    void AnUnreadableArgumentLeavesTheEmptyModel() {
        TApp app;
        app.ExpectFileOp();
        // A file that cannot be read gives exactly one error and leaves the same empty model that
        // New makes, shown in plane 1.
        app.Form->ModelCommands.OpenStartup(app.File("missing.kgf"));
        QCOMPARE(app.Errors().size(), 1);
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: nonamed"));
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
        QCOMPARE(app.Model(), NewModel(0));
    }

    void CaptionStripsStepThroughTheVariants() {
        TApp app;
        // Clicks a label and returns its text afterwards.
        const auto click = [&](const char* strip) {
            QTest::mouseClick(app.Find<QLabel>(strip), Qt::LeftButton);
            return app.Find<QLabel>(strip)->text();
        };
        // Panel15 cycles through three texts, so three clicks bring it back to the start and its
        // choice back to 0.
        QCOMPARE(app.Find<QLabel>("Panel15")->text(), QStringLiteral("queue"));
        QCOMPARE(click("Panel15"), QStringLiteral("send"));
        QCOMPARE(click("Panel15"), QStringLiteral("attach"));
        QCOMPARE(click("Panel15"), QStringLiteral("queue"));
        QCOMPARE(app.Session().PaletteChoice[1], 0);
        QCOMPARE(click("Panel17"), QStringLiteral("creat"));
        QCOMPARE(click("Panel17"), QStringLiteral("delet"));
        QCOMPARE(click("Panel16"), QStringLiteral("term"));
        QCOMPARE(click("Panel18"), QStringLiteral("manager"));
        // One click on Panel20 sets its choice to 1.
        QCOMPARE(click("Panel20"), QStringLiteral("rent"));
        QCOMPARE(app.Session().PaletteChoice[6], 1);

        // The fixed strips do not react; a two-state strip goes to 1 from anything but 1, a
        // three-state one ignores a value outside its range.
        QCOMPARE(click("Panel19"), QStringLiteral("serv"));
        QCOMPARE(click("Panel21"), QStringLiteral("parent"));
        // Choice 5 on the two-state Panel16 becomes 1 after one click; choice 7 on the three-state
        // Panel18 stays 7.
        app.Doc.ChangeSession([](TSession& session) { session.PaletteChoice[4] = 5; });
        click("Panel16");
        QCOMPARE(app.Session().PaletteChoice[4], 1);
        app.Doc.ChangeSession([](TSession& session) { session.PaletteChoice[3] = 7; });
        click("Panel18");
        QCOMPARE(app.Session().PaletteChoice[3], 7);
    }

    void StatusPanelsTakeQuartersOfTheWidth() {
        TStatusPanels panels;
        panels.resize(630, 51); // a quarter is 157.5, which rounds to the even 158
        panels.Layout();
        // From x = 2 the columns start 157 apart; the last one, 155 wide, ends at 628, leaving the
        // same 2-pixel margin on the right of 630. Both rows share the columns, and panels are
        // indexed row × 4 + column.
        const int lefts[] = {2, 159, 316, 473};
        const int widths[] = {156, 156, 156, 155};
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 2; ++row) {
                const QRect place = panels.Panels[row * 4 + column]->geometry();
                QCOMPARE(place.left(), lefts[column]);
                QCOMPARE(place.width(), widths[column]);
            }
    }

    void ClosingWritesTheDisplaySettings() {
        TApp app;
        app.Doc.ChangeSettings([](TSettings& settings) {
            settings.ElasticLinks = FlagOff;
            settings.ShowNames = FlagOn;
            settings.BackGround = 255;
            settings.FontSize = 14;
        });
        // Closing with no model asks nothing and writes the Desktop keys to MB.INI as YES/NO flags
        // and decimal numbers, along with the Model section's StartNumber.
        QVERIFY(app.Form->close());
        QVERIFY(app.Questions().isEmpty());
        std::string error;
        const TIniFile ini = TIniFile::Load(app.File("MB.INI"), error).value();
        QCOMPARE(ini.ReadString("Desktop", "ElasticLinks"), std::string("NO"));
        QCOMPARE(ini.ReadString("Desktop", "ShowNames"), std::string("YES"));
        QCOMPARE(ini.ReadString("Desktop", "BackGround"), std::string("255"));
        QCOMPARE(ini.ReadString("Desktop", "FontSize"), std::string("10"));
        QCOMPARE(ini.ReadString("Model", "StartNumber"), std::string("0"));
    }

    void ClosingAsksAboutUnsavedChanges() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 100, 100);

        // Cancel to the save question stops the close, and the plane 1 window stays open.
        app.Port.Answers = {TAnswer::Cancel};
        QVERIFY(!app.Form->close());
        QCOMPARE(app.WindowCaptions().size(), 1);
        QCOMPARE(app.Questions().back(), QStringLiteral("Сохранить модель?"));

        // Yes offers the save dialog; cancelling it does not stop the exit.
        app.Port.Answers = {TAnswer::Yes};
        app.Port.Files = {std::nullopt};
        QVERIFY(app.Form->close());
        QCOMPARE(app.Dialogs().back(), QStringLiteral("Korvald graph-file|*.KGF / KGF"));
        QVERIFY(app.WindowCaptions().isEmpty());
    }
};

QTEST_MAIN(AppStartupTest)
#include "app_startup_test.moc"
