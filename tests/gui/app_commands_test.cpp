// The graph check, program generation, display options, level image, the view switches, undo
// and redo, About and help.
#include "app_test_support.h"

#include "base/qt/qt_text.h"
#include "generator/check_dialog.h"
#include "shell/about_dialog.h"
#include "shell/options_dialog.h"
#include "shell/qt/help_window.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTextTable>

#include <fstream>

using namespace korvald;
using namespace korvald::test;

namespace {

// Reads the file's raw bytes, keeping CR LF; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shortcuts by where their command stands in the menus ("Правка → Отменить"), each with its
// keys as the menus show them ("Ctrl+Y, Ctrl+Shift+Z").
using TShortcuts = QMap<QString, QString>;

// The items of the menu bar's menus that have keys.
void MenuShortcuts(const QList<QAction*>& actions, const QString& path, TShortcuts& found) {
    // Walks the menus depth first; place joins the captions with arrows, so an item inside a
    // submenu reads like "Настройки → Масштаб → Увеличить".
    for (const QAction* action : actions) {
        const QString caption = MenuCaption(action).trimmed();
        const QString place = path.isEmpty() ? caption : path + QStringLiteral(" → ") + caption;
        if (action->menu()) {
            MenuShortcuts(action->menu()->actions(), place, found);
        } else if (!action->shortcuts().isEmpty()) {
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString(QKeySequence::NativeText);
            // An item with several shortcuts lists all of them in native text, joined by comma and
            // space as in "Ctrl++, Ctrl+=".
            found[place] = keys.join(QStringLiteral(", "));
        }
    }
}

// Selecting from the cell's first to its last cursor position takes its whole text.
QString CellText(const QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// The rows of the help's table headed "Клавиши".
TShortcuts HelpShortcuts(const QTextDocument* help) {
    TShortcuts found;
    // Only tables directly under the root frame are looked at.
    for (QTextFrame* frame : help->rootFrame()->childFrames()) {
        const auto* table = qobject_cast<const QTextTable*>(frame);
        // Tables not headed "Клавиши" in the top-left cell are skipped. In each remaining row,
        // column 1 holds the menu place and column 0 the keys, so the map has the same shape as
        // the one MenuShortcuts builds.
        if (!table || CellText(table, 0, 0) != QStringLiteral("Клавиши"))
            continue;
        for (int row = 1; row < table->rows(); ++row)
            found[CellText(table, row, 1)] = CellText(table, row, 0);
    }
    return found;
}

// Whether the command goes on to write the program once the report closes.
enum class TThen { Nothing, WritesTheProgram };

// Runs a command that shows the check report and answers the report's lines.
QStringList RunWithReport(TApp& app, const char* command, TThen then = TThen::Nothing) {
    QStringList lines;
    // The handler is registered before the trigger because the report is shown during the command;
    // it collects the lines and closes the report with Ok.
    app.Port.Expect<TCheckDialog>([&](TCheckDialog& report) {
        for (const std::string& line : report.Report.Lines)
            lines << ToQt(line);
        return TDialogResult::Ok;
    });
    // Writing the program also shows the file operation window, which must be expected in advance
    // too.
    if (then == TThen::WritesTheProgram)
        app.ExpectFileOp();
    app.Trigger(command);
    return lines;
}

} // namespace

class AppCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // An empty model gives no report lines; a lone Q gives two, a line numbering the node and an
    // error line for it, and the command asks nothing and reports no error.
    void CheckShowsTheReport() {
        TApp app;
        app.Trigger("Newfile1");
        QVERIFY(RunWithReport(app, "Analize1").isEmpty());
        const int q = app.AddNode(ItemKind::Q, 100, 100);
        const QStringList lines = RunWithReport(app, "analize_t");
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(QStringLiteral("1: Узел N%1").arg(q)));
        QVERIFY(lines[1].startsWith(QStringLiteral("2Ошибка!   Узел N%1").arg(q)));
        QVERIFY(app.Errors().isEmpty());
        QVERIFY(app.Questions().isEmpty());
    }

    // On errors generation stops after the report with one error message, and no save dialog is
    // opened.
    void GenerationIsRefusedOnErrors() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 100, 100);
        QCOMPARE(RunWithReport(app, "GenerateKRVfile1").size(), 2);
        QCOMPARE(app.Errors(),
                 QStringList{QStringLiteral(
                     "Модель содержит ошибки, не позволяющие выполнить генерацию cpp-файла.")});
        QVERIFY(app.Dialogs().isEmpty());
    }

    // A terminator without input is only a possible error: one report line and a question.
    // Answering No stops before the save dialog; Yes goes on to save.
    void PossibleErrorsAskBeforeGenerating() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::T, 100, 100); // a terminator without input
        const std::string path = app.File("model.CPP");

        app.Port.Answers = {TAnswer::No};
        QCOMPARE(RunWithReport(app, "GenerateKRVfile1").size(), 1);
        QCOMPARE(app.Questions(),
                 QStringList{QStringLiteral(
                     "Модель содержит возможные ошибки. Продолжить генерацию cpp-файла?")});
        QVERIFY(app.Dialogs().isEmpty());

        app.Port.Answers = {TAnswer::Yes};
        app.Port.Files = {path};
        RunWithReport(app, "generate_t", TThen::WritesTheProgram);
        QCOMPARE(app.Dialogs(), QStringList{QStringLiteral("CPP files|*.CPP / CPP")});
        // The written program starts with its include line and keeps CR LF line ends.
        QVERIFY(ReadFile(path).starts_with("#include <Korvald.h>\r\n"));
        QVERIFY(app.Errors().isEmpty());
    }

    // With no errors at all, no question is asked. A std::nullopt file stands for a cancelled save
    // dialog, so nothing is written.
    void CleanModelGoesStraightToTheSaveDialog() {
        TApp app;
        app.Trigger("Newfile1");
        const std::string path = app.File("empty.CPP");
        app.Port.Files = {std::nullopt};
        QVERIFY(RunWithReport(app, "GenerateKRVfile1").isEmpty());
        QVERIFY(app.Questions().isEmpty());
        QVERIFY(!QFile::exists(QString::fromStdString(path)));

        app.Port.Files = {path};
        RunWithReport(app, "GenerateKRVfile1", TThen::WritesTheProgram);
        QVERIFY(ReadFile(path).starts_with("#include <Korvald.h>\r\n"));

        // A path in a folder that does not exist fails the write, and that is reported as one
        // error.
        app.Port.Files = {app.File("no-such-folder/x.CPP")};
        RunWithReport(app, "GenerateKRVfile1", TThen::WritesTheProgram);
        QCOMPARE(app.Errors().size(), 1);
    }

    void DisplayOptionsRescaleTheLevels() {
        TApp app;
        app.Trigger("Newfile1");
        emit app.Find<QComboBox>("ComboBox1")->activated(3);
        // Level windows exist both before and after the options change, so the rescale is checked
        // on more than one window.
        app.Port.Expect<TOptionsDialog>([](TOptionsDialog& options) {
            options.Scale = "35";
            options.ShowToolbar = false;
            options.Ok();
            return TDialogResult::Ok;
        });
        app.Trigger("N1");
        QCOMPARE(app.Settings().Scale, 35);
        QCOMPARE(app.Settings().ShowToolbar, FlagOff);
        QVERIFY(app.Find<QWidget>("PanelTB")->isHidden());
        for (Tpaintf* window : app.Form->LevelWindows()) {
            // A scale of 35 gives each level window a surface of 3500 by 3500.
            QCOMPARE(window->View.Width, 3500);
            QCOMPARE(window->View.Height, 3500);
        }
        // A window made afterwards gets the surface of the scale too.
        emit app.Find<QComboBox>("ComboBox1")->activated(5);
        // Level 6's window is made after the change and gets the same surface.
        QCOMPARE(app.Form->LevelWindow(6)->View.Width, 3500);

        // Cancelling the dialog changes neither the scale nor the toolbar, and display options
        // never mark the model as modified.
        app.Port.Expect<TOptionsDialog>([](TOptionsDialog&) { return TDialogResult::Cancel; });
        app.Trigger("options_t");
        QCOMPARE(app.Settings().Scale, 35);
        QVERIFY(app.Find<QWidget>("PanelTB")->isHidden());
        QVERIFY(!app.Doc.Modified());
    }

    void PopupSwitchesFollowTheSettings() {
        TApp app;
        app.Trigger("Newfile1");
        const auto set = [&](bool elastic, bool names) {
            // Changing the settings directly, without the menu, must still move the check marks.
            app.Doc.ChangeSettings([&](TSettings& settings) {
                settings.ElasticLinks = elastic ? FlagOn : FlagOff;
                settings.ShowNames = names ? FlagOn : FlagOff;
            });
        };
        // The marks follow the settings whether the menu is open or not.
        set(true, false);
        auto* elastic = app.Find<QAction>("elastic_arrows");
        auto* names = app.Find<QAction>("show_names");
        QVERIFY(elastic->isChecked());
        QVERIFY(!names->isChecked());
        QVERIFY(!app.Enabled("properties"));

        // A right click on a level opens the menu with the marks of the moment.
        set(true, true);
        QWidget* surface = app.Form->ActiveLevelWindow()->viewport();
        // A mouse context menu event on the level's viewport, at 50, 50, opens the popup menu.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(50, 50),
                                     surface->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(surface, &rightClick);
        QVERIFY(app.Form->PopupMenu1->isVisible());
        QVERIFY(names->isChecked());
        app.Form->PopupMenu1->close();
        set(true, false);

        // The switches below trigger a rebuild of the level window, which is counted here.
        const int rebuilds = app.Form->ActiveLevelWindow()->Rebuilds();
        elastic->trigger();
        QCOMPARE(app.Settings().ElasticLinks, FlagOff);
        QVERIFY(!elastic->isChecked());
        names->trigger();
        QCOMPARE(app.Settings().ShowNames, FlagOn);
        names->trigger();
        QCOMPARE(app.Settings().ShowNames, FlagOff);
        // Neither switch marks the model as modified.
        QVERIFY(!app.Doc.Modified());
        // The rebuild happens once the queued events are processed.
        QApplication::processEvents();
        QVERIFY(app.Form->ActiveLevelWindow()->Rebuilds() > rebuilds);
    }

    void StraighteningIsAStepThatUndoes() {
        TApp app;
        app.Trigger("Newfile1");
        const int a = app.AddNode(ItemKind::Q, 100, 100);
        const int b = app.AddNode(ItemKind::S, 400, 100);
        // The link gets two bend points well off the line between the nodes, which lie at y 100.
        app.AddLink(a, b, {50, 300}, {500, 300});
        const TModel bent = app.Model();
        app.Trigger("linear");
        // Straightening moves the bend points onto y 100, at x 200 and 300 between the nodes at
        // 100 and 400.
        QCOMPARE(app.Model()[a].OutXY1[2], (TPoint{200, 100}));
        QCOMPARE(app.Model()[a].OutXY2[2], (TPoint{300, 100}));
        QCOMPARE(app.Model()[b].InXY1[2], (TPoint{200, 100}));
        QVERIFY(app.Doc.Modified());
        const TModel straight = app.Model();

        // The Undo caption names the step, and redo has two shortcuts.
        auto* undo = app.Find<QAction>("Undo1");
        auto* redo = app.Find<QAction>("Redo1");
        QCOMPARE(MenuCaption(undo), QStringLiteral("Отменить: распрямление линий"));
        QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(redo->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        // Redo stays disabled and without a step name until something has been undone.
        QVERIFY(!redo->isEnabled());
        QCOMPARE(MenuCaption(redo), QStringLiteral("Повторить"));
        // Undo brings back the bent model exactly, and redo restores the straight one.
        app.Trigger("Undo1");
        QCOMPARE(app.Model(), bent);
        QVERIFY(redo->isEnabled());
        QCOMPARE(MenuCaption(redo), QStringLiteral("Повторить: распрямление линий"));
        app.Trigger("Redo1");
        QCOMPARE(app.Model(), straight);
        // The top-level Edit menu keeps its plain caption while its items show step names.
        QCOMPARE(MenuCaption(app.Form->menuBar()->actions().at(1)), QStringLiteral("Правка"));
    }

    void LevelImageIsWhatTheWindowShows() {
        TApp app;
        app.Trigger("Newfile1");
        // The first save is cancelled, so only the dialog's filter is checked.
        app.Port.Files = {std::nullopt};
        app.Trigger("save_image");
        QCOMPARE(app.Dialogs(), QStringList{QStringLiteral("Bitmap|*.BMP / BMP")});

        const int a = app.AddNode(ItemKind::Q, 60, 60);
        const int b = app.AddNode(ItemKind::S, 200, 140);
        app.AddLink(a, b, {100, 80}, {150, 110});
        QWidget* viewport = app.Form->ActiveLevelWindow()->viewport();
        QApplication::processEvents();
        // What the window shows, grabbed after pending paints, for comparison with the saved file.
        const QImage shown = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const std::string path = app.File("level.BMP");
        app.Port.Files = {path};
        app.Trigger("save_image");
        QVERIFY(app.Errors().isEmpty());
        // Both images are turned into the same format, so they compare pixel by pixel.
        const QImage saved =
            QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), viewport->size());
        QVERIFY(saved.pixel(60, 60) != saved.pixel(5, 5)); // the square is in the picture
        // The file matches the viewport in size and in every pixel.
        QCOMPARE(saved, shown);
    }

    void AboutAndHelp() {
        TApp app;
        // help_t and About both show the About dialog through the port.
        app.Port.Expect<TAboutDialog>();
        app.Trigger("help_t");
        app.Port.Expect<TAboutDialog>();
        app.Trigger("About");

        // The help file is looked for under the start folder.
        app.Trigger("Help1");
        // Without HELP/MBH.HLP under the start folder, Help1 reports one error.
        QCOMPARE(app.Errors().size(), 1);
        QVERIFY(QDir(app.Dir.path()).mkdir(QStringLiteral("HELP")));
        QVERIFY(QFile::copy(QStringLiteral(KORVALD_SOURCE_DIR "/data/HELP/MBH.HLP"),
                            app.Dir.filePath(QStringLiteral("HELP/MBH.HLP"))));
        // Once the file is copied in, the count stays at one, so the second opening succeeds.
        app.Trigger("Help1");
        QCOMPARE(app.Errors().size(), 1);
    }

    void F1OpensTheHelpAndEscClosesIt() {
        TApp app;
        QVERIFY(QDir(app.Dir.path()).mkdir(QStringLiteral("HELP")));
        QVERIFY(QFile::copy(QStringLiteral(KORVALD_SOURCE_DIR "/data/HELP/MBH.HLP"),
                            app.Dir.filePath(QStringLiteral("HELP/MBH.HLP"))));
        // F1 on the main form opens the help as a child window.
        QTest::keyClick(app.Form.get(), Qt::Key_F1);
        auto* help = app.Form->findChild<THelpWindow*>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The window asks to be activated; the offscreen platform leaves that to the test.
        QApplication::setActiveWindow(help);
        // Esc in the browser hides the help window without reporting anything.
        QTest::keyClick(help->Browser, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(app.Errors().isEmpty());
    }

    // The help lists the keys of every menu item that has keys, with the item's place in the
    // menus, as the menus show them.
    void TheHelpListsEveryShortcutOfTheMenus() {
        // The help file must be under the start folder for Help1 to open it.
        TApp app;
        QVERIFY(QDir(app.Dir.path()).mkdir(QStringLiteral("HELP")));
        QVERIFY(QFile::copy(QStringLiteral(KORVALD_SOURCE_DIR "/data/HELP/MBH.HLP"),
                            app.Dir.filePath(QStringLiteral("HELP/MBH.HLP"))));
        app.Trigger("Help1");
        auto* help = app.Form->findChild<THelpWindow*>();
        QVERIFY(help);
        TShortcuts menus;
        // The walk starts at the menu bar with an empty place, so top-level captions start each
        // path.
        MenuShortcuts(app.Form->menuBar()->actions(), {}, menus);
        // One known item with two shortcuts guards against a walk that finds nothing, which would
        // compare equal to an empty help table.
        QCOMPARE(menus.value(QStringLiteral("Настройки → Масштаб → Увеличить")),
                 QStringLiteral("Ctrl++, Ctrl+="));
        QCOMPARE(HelpShortcuts(help->Browser->document()), menus);
    }
};

// QTEST_MAIN makes the application object and runs the slots; the moc include supplies the
// Q_OBJECT code.
QTEST_MAIN(AppCommandsTest)
#include "app_commands_test.moc"
