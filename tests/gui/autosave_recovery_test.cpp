// The autosave as a user meets it: a program edits a model, copies it, and is killed; the next
// start offers the copy in its window and restores it. The killed program is this test's own
// executable, run again as a child with the main window over the real file dialogs' stand-ins,
// so that SIGKILL hits a whole process in the middle of its event loop.
#include "base/places.h"
#include "gui/app_test_support.h"
#include "modelfile/kgf_file.h"
#include "shell/qt/options_window.h"
#include "shell/qt/recovery_window.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace korvald {
namespace {

namespace fs = std::filesystem;

// main compares argv[1] with this option and needs exactly four arguments, so the child started
// below with this option, the user's file and the expected file runs RunProgramUntilKilled instead
// of the test slots.
const char* const ProgramOption = "--edit-until-killed";

// A file that cannot be opened reads as an empty string, so a missing file compares equal to an
// empty one.
std::string ReadBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Truncates the file first, and reports a test failure when the file cannot be opened or fewer
// bytes are written than given.
void WriteBytes(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        QTest::qFail(("cannot write " + path).c_str(), __FILE__, __LINE__);
}

// Model edits as the editor makes them: steps of the document.
void EditModel(TDocument& doc) {
    // Each pass opens its own Begin, so the five nodes are five steps, placed at x 60, 90, 120,
    // 150 and 180 on row 80.
    for (int i = 0; i < 5; ++i) {
        auto action = doc.Begin("node");
        MakeNode(action.Edit(), doc.Settings().StartNumber,
                 {ItemKind::Q, 60 + 30 * i, 80, 1, 0, test::W("узел ") + std::to_string(i)});
    }
    // The name is changed last, so the recovery row at 371 and the window title at 374 show this
    // name rather than the one saved in the user's file.
    auto action = doc.Begin("name");
    action.Edit().Set(doc.Model().ModelName, test::W("после правки"));
}

// The program that is killed: opens the user's file, edits it, writes what the model then is
// where the test reads it, and waits in its event loop for the autosave and the kill.
int RunProgramUntilKilled(const std::string& userFile, const std::string& expected) {
    // The child runs in the parent's temporary folder, with the XDG_CONFIG_HOME and XDG_STATE_HOME
    // the parent set, so it reads the one-second interval written there and its copies land where
    // the parent looks.
    const TPlaces places = ProcessPlaces("");
    TDocument doc(ReadSettings(places.StartDir, {}, places.ConfigDir));
    test::TScriptedPort port;
    TForm1 form(doc, port);
    // Copies must appear in the folder the parent polls,
    // state/korvald-constructor/RecoveryFolderName.
    form.KeepRecovery(ProcessRecoveryDir());
    form.show();
    // Opening a file shows the file operation window, so the port is told to expect it before
    // OpenStartup runs.
    port.Expect<TFileOpDialog>();
    form.ModelCommands.OpenStartup(userFile);
    EditModel(doc);
    // The expected file is written before "edited" is printed, so it is whole when the parent
    // reads the line; a failed save exits with 2 and prints nothing.
    if (!SaveKGFFile(doc.Model(), expected))
        return 2;
    // Without the flush, stdout into a pipe stays buffered and the parent's waitForReadyRead would
    // time out.
    std::puts("edited");
    std::fflush(stdout);
    // The event loop runs until the kill, and the autosave timer fires inside it.
    return QApplication::exec();
}

// The error_code form makes a missing folder give an empty list instead of throwing, which the
// polls rely on before the first copy exists; names beginning with a dot are not counted.
std::vector<fs::path> Copies(const fs::path& folder) {
    std::vector<fs::path> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".kgf" && entry.path().filename().string().front() != '.')
            copies.push_back(entry.path());
    return copies;
}

} // namespace
} // namespace korvald

using namespace korvald;

class AutosaveRecoveryTest : public QObject {
    Q_OBJECT

private slots:
    // Runs the killed program as a child, then plays the next start in this process over the same
    // start, config and state folders.
    void AModelEditedBeforeAKillIsRecoveredByteForByte() {
        QTemporaryDir dir;
        const std::string start = test::StartFolder(dir);
        const fs::path config = dir.filePath(QStringLiteral("config")).toStdString();
        const fs::path state = dir.filePath(QStringLiteral("state")).toStdString();
        // Where the child, run with XDG_STATE_HOME set to state, keeps its copies.
        const fs::path recovery = state / "korvald-constructor" / RecoveryFolderName;
        fs::create_directories(config / "korvald");
        // A short interval for the test; the program reads it at start.
        WriteBytes((config / "korvald" / UserConfigFileName).string(), "[Autosave]\nInterval=1\n");
        const std::string userFile = dir.filePath(QStringLiteral("user.kgf")).toStdString();
        // The user's file is saved under another name, and its bytes are kept to show at 354 and
        // 386 that neither the kill nor the restore touches it.
        TModel original = NewModel(0);
        original.ModelName = test::W("до правки");
        QVERIFY(bool(SaveKGFFile(original, userFile)));
        const std::string userBytes = ReadBytes(userFile);
        const std::string expected = dir.filePath(QStringLiteral("expected.kgf")).toStdString();

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the child show its main window without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(state));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(dir.path());
        program.start(QCoreApplication::applicationFilePath(),
                      {QLatin1String(ProgramOption), QString::fromStdString(userFile),
                       QString::fromStdString(expected)});
        // Waits up to 30 seconds for the child's first output, which comes only after the edits
        // and the expected file.
        QVERIFY(program.waitForReadyRead(30000));
        QCOMPARE(program.readAllStandardOutput().trimmed(), QByteArray("edited"));
        // Killed as soon as the copy shows: it is whole the moment it has its name.
        QTRY_VERIFY_WITH_TIMEOUT(!Copies(recovery).empty(), 20000);
        // QProcess::kill sends SIGKILL on Unix, and the CrashExit status confirms the child did
        // not end on its own.
        program.kill();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QCOMPARE(ReadBytes(userFile), userBytes);

        // The next start: this process, over the same folders.
        TDocument doc(ReadSettings(start, {}, (config / "korvald").string()));
        test::TScriptedPort port;
        {
            // The form lives in this block, so it is gone before ExpectScripted at 388 checks that
            // every scripted answer was used.
            TForm1 form(doc, port);
            form.KeepRecovery(recovery.string());
            form.show();
            std::vector<TRecoveryDialog::TRow> rows;
            // The scripted recovery window keeps its rows for the checks below, picks row 0 and
            // closes with OK.
            port.Expect<TRecoveryDialog>([&](TRecoveryDialog& dialog) {
                rows = dialog.Rows();
                dialog.Restore(0);
                return TDialogResult::Ok;
            });
            QVERIFY(form.OfferRecovery());
            QCOMPARE(rows.size(), std::size_t{1});
            QCOMPARE(rows[0].Name, test::W("после правки"));
            QCOMPARE(rows[0].File, userFile);
            // The restored model counts as modified and is owned by the user's file, yet the copy
            // stays until it is saved.
            QVERIFY(doc.Modified());
            QCOMPARE(form.windowTitle(), QStringLiteral("Конструктор Korvald: после правки"));
            QCOMPARE(form.ModelCommands.OwnFile(), userFile);
            QCOMPARE(Copies(recovery).size(), std::size_t{1});

            const std::string recovered =
                dir.filePath(QStringLiteral("recovered.kgf")).toStdString();
            // The port answers the save dialog with a new file, while Save proposes the user's
            // file, as 383 shows; so the restored bytes are compared without overwriting the
            // original.
            port.Files = {recovered};
            port.Expect<TFileOpDialog>();
            QCOMPARE(form.ModelCommands.Save(), TSaveOutcome::Saved);
            QCOMPARE(port.ProposedNames, std::vector<std::string>{userFile});
            QCOMPARE(ReadBytes(recovered), ReadBytes(expected));
            // Saving removes the copy.
            QVERIFY(Copies(recovery).empty());
            QCOMPARE(ReadBytes(userFile), userBytes);
        }
        test::ExpectScripted(port);
    }

    // The main window's timer: a copy after the quiet time, none while a modal window is open,
    // and none of a model that is not modified.
    void TheTimerWaitsForAModalWindowAndCopiesOnlyAModifiedModel() {
        // One-second interval: a modal window open for 2.5 seconds holds the copy back, closing it
        // lets one copy appear, and undoing the only step removes it again.
        test::TApp app;
        const std::string folder = app.File("recovery");
        app.Form->KeepRecovery(folder);
        app.Doc.ChangeSettings([](TSettings& settings) { settings.AutosaveInterval = 1; });
        app.AddNode(ItemKind::Q, 100, 100);
        QDialog modal(app.Form.get());
        modal.setModal(true);
        modal.show();
        QTest::qWait(2500);
        QVERIFY(Copies(folder).empty());
        modal.close();
        QTRY_COMPARE_WITH_TIMEOUT(Copies(folder).size(), std::size_t{1}, 5000);
        QCOMPARE(ReadBytes(Copies(folder).front().string()), KGFText(app.Model()));

        // The node was the only step, so undoing it leaves the model unmodified and its copy is
        // deleted.
        app.Doc.Undo();
        QVERIFY(!app.Doc.Modified());
        QTRY_VERIFY_WITH_TIMEOUT(Copies(folder).empty(), 5000);
    }

    // The window shows a row for each copy and lets only a readable one be restored.
    void TheWindowRestoresOnlyWhatCanBeRead() {
        QTemporaryDir dir;
        const std::string folder = dir.filePath(QStringLiteral("recovery")).toStdString();
        std::string damaged;
        {
            // Two copies of one model, both with records; the second copy's model bytes are then
            // overwritten so it cannot be read. The copies stay on disk after this block, since
            // the window below lists both.
            TRecoveryCopy gone(folder);
            TModel model = NewModel(0);
            model.ModelName = "readable";
            QVERIFY(gone.Write(model, "").empty());
            TRecoveryCopy broken(folder);
            QVERIFY(broken.Write(model, "").empty());
            WriteBytes(broken.ModelPath(), "damaged\r\n");
            for (TRecoveryCopy* copy : {&gone, &broken})
                WriteBytes(copy->RecordPath(), RecordText({"", 10, 1, "over"}));
            // The newest copy comes first.
            const auto now = std::filesystem::file_time_type::clock::now();
            // The readable copy is made the newer of the two, so it takes row 0 and the damaged
            // one row 1.
            std::filesystem::last_write_time(broken.ModelPath(), now - std::chrono::hours(1));
            std::filesystem::last_write_time(gone.ModelPath(), now);
        }
        // This copy has written nothing, and the list shows only the two copies written above.
        TRecoveryCopy own(folder);
        test::TScriptedPort port;
        TRecoveryDialog dialog(FindRecoveries(own), port);
        TRecoveryf window(dialog);
        QCOMPARE(window.windowTitle(), QStringLiteral("Восстановление моделей"));
        QCOMPARE(window.List->topLevelItemCount(), 2);
        QCOMPARE(window.List->topLevelItem(0)->text(0), QStringLiteral("readable"));
        // The copies were written with an empty file name, which the file column shows as a new
        // model.
        QCOMPARE(window.List->topLevelItem(0)->text(1), QStringLiteral("(новая модель)"));
        const QStringList headers = {QStringLiteral("Модель"),           QStringLiteral("Файл"),
                                     QStringLiteral("Копия от"),         QStringLiteral("Узлов"),
                                     QStringLiteral("Отличия от файла"), QStringLiteral("Файл от")};
        QCOMPARE(window.List->columnCount(), int(headers.size()));
        for (int column = 0; column < headers.size(); ++column)
            QCOMPARE(window.List->headerItem()->text(column), headers[column]);
        QCOMPARE(window.List->topLevelItem(0)->text(3), QStringLiteral("0"));
        QVERIFY(window.RestoreButton->isEnabled());
        // Selecting the damaged copy disables Restore but keeps Delete enabled.
        window.List->setCurrentItem(window.List->topLevelItem(1));
        QVERIFY(!window.RestoreButton->isEnabled());
        QVERIFY(window.DeleteButton->isEnabled());

        // The Yes answers the question the Delete button asks; the damaged row goes, and Restore
        // then takes the remaining row 0 and accepts the window.
        port.Answers = {TAnswer::Yes};
        window.DeleteButton->click();
        QCOMPARE(window.List->topLevelItemCount(), 1);
        window.RestoreButton->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Chosen, std::optional<int>(0));
        test::ExpectScripted(port);
    }

    // "Автосохранение, с" of the display options goes into the user's configuration.
    void TheIntervalIsAnOptionKeptInTheUsersConfiguration() {
        // Both applications share one configuration folder, so the second start reads what the
        // options window of the first one saved.
        QTemporaryDir configDir;
        const std::string config = configDir.path().toStdString();
        {
            test::TApp app(config);
            QCOMPARE(app.Settings().AutosaveInterval, DefaultAutosaveInterval);
            std::string shown;
            app.Port.Expect<TOptionsDialog>([&](TOptionsDialog& dialog) {
                shown = dialog.AutosaveInterval;
                dialog.AutosaveInterval = "15";
                dialog.Ok();
                return TDialogResult::Ok;
            });
            // This command opens the options window scripted above; the window shows the default
            // as "60" and takes "15".
            app.Trigger("N1");
            QCOMPARE(shown, std::string("60"));
            QCOMPARE(app.Settings().AutosaveInterval, 15);
        }
        test::TApp again(config);
        QCOMPARE(again.Settings().AutosaveInterval, 15);
    }

    // The options window accepts 0 for the interval.
    void TheOptionsWindowTakesTheInterval() {
        TDocument doc;
        test::TScriptedPort port;
        TOptionsDialog dialog(doc, port);
        TOptionsf window(dialog);
        window.show();
        QCOMPARE(window.Edit2->text(), QStringLiteral("60"));
        window.Edit2->setText(QStringLiteral("0"));
        window.BitBtn1->click();
        QCOMPARE(doc.Settings().AutosaveInterval, 0);
        test::ExpectScripted(port);
    }
};

// The QApplication is made before the branch, since both the killed child and the test slots need
// it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 4 && std::string(argv[1]) == ProgramOption)
        return RunProgramUntilKilled(argv[2], argv[3]);
    AutosaveRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "autosave_recovery_test.moc"
