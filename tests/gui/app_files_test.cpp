// New, Open, Save and Save as, with their questions, dialogs and failures.
#include "app_test_support.h"

#include "modelfile/kgf_file.h"

#include <fstream>

using namespace korvald;
using namespace korvald::test;

namespace {

// A model with a node on plane 1 and a P node whose sublevel holds a linked pair.
TModel SampleModel(const TModel& settings) {
    TModel model = settings;
    ResetModel(model);
    model.ModelName = W("Порт");
    AddNode(model, ItemKind::AG, 100, 100);
    AddNode(model, ItemKind::P, 200, 100, 1, "Причал");
    const int a = AddNode(model, ItemKind::Q, 100, 200, 10);
    const int b = AddNode(model, ItemKind::S, 300, 200, 10);
    AddLink(model, a, b, {160, 200}, {230, 200});
    return model;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A model with unsaved changes: one node, Modified on.
void Edit(TApp& app) {
    AddNode(app.Store, ItemKind::Q, 100, 100);
    app.Store.Modified = FlagOn;
}

} // namespace

class AppFilesTest : public QObject {
    Q_OBJECT

private slots:
    void NewAsksBeforeDroppingChanges() {
        TApp app;
        app.Trigger("Newfile1");
        QVERIFY(app.Port.Questions.isEmpty());
        Edit(app);
        emit app.Find<QComboBox>("ComboBox1")->activated(2);

        app.Port.Answers = {TAnswer::Cancel};
        app.Trigger("Newfile1");
        QCOMPARE(app.Port.Questions, QStringList{QStringLiteral("Сохранить модель?")});
        QCOMPARE(app.WindowCaptions().size(), 2);
        QCOMPARE(CountItems(app.Store), 1);

        app.Store.Scale = 35;
        app.Port.Answers = {TAnswer::No};
        app.Trigger("Newfile1");
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
        QCOMPARE(CountItems(app.Store), 0);
        QCOMPARE(app.Store.TopNumber, app.Store.StartNumber + 1);
        QCOMPARE(app.Store.Scale, 20);
        QCOMPARE(app.Store.ModelName, std::string("nonamed"));
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: nonamed"));
        // New leaves Modified alone; with no node left it asks nothing.
        QCOMPARE(app.Store.Modified, FlagOn);
        app.Trigger("new_t");
        QCOMPARE(app.Port.Questions.size(), 2);
    }

    void NewAnsweredYesSavesFirst() {
        TApp app;
        app.Trigger("Newfile1");
        Edit(app);
        const TModel edited = app.Store;
        app.Port.Answers = {TAnswer::Yes};
        app.Port.Files = {app.File("saved.kgf")};
        app.Trigger("Newfile1");
        QCOMPARE(app.Store.Modified, FlagOff);
        QCOMPARE(CountItems(app.Store), 0);
        TModel reread = edited;
        QVERIFY(LoadKGFFile(reread, app.File("saved.kgf")));
        QVERIFY(SameModel(reread, edited));
    }

    void OpenLoadsAModel() {
        TApp app;
        const TModel model = SampleModel(app.Store);
        QVERIFY(SaveKGFFile(model, app.File("port.kgf")));
        app.Store.Scale = 30; // Open's New puts the scale back before the areas are resized
        app.Port.Files = {app.File("port.kgf")};
        app.Trigger("Openfile1");
        QCOMPARE(app.Dialogs(), QStringList{QStringLiteral("Korvald graph-file|*.kgf / kgf")});
        QVERIFY(app.Port.Errors.isEmpty());
        QVERIFY(SameModel(app.Store, model));
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: Порт"));
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
        QCOMPARE(app.Form->ActiveLevelWindow()->View.Width, 2000);
        QCOMPARE(app.Store.FileOpMode, 2);
        QCOMPARE(app.Store.FileName, app.File("port.kgf"));
        QCOMPARE(app.Panel(1), QStringLiteral("Узлов:4"));
    }

    void CancelledOpenLeavesTheNewModel() {
        TApp app;
        app.Trigger("Newfile1");
        Edit(app);
        app.Port.Answers = {TAnswer::No};
        app.Port.Files = {std::nullopt};
        app.Trigger("Openfile1");
        QCOMPARE(CountItems(app.Store), 0);
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: nonamed"));
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});

        // Cancel at the question abandons Open before any dialog.
        Edit(app);
        app.Port.Answers = {TAnswer::Cancel};
        app.Trigger("Openfile1");
        QCOMPARE(CountItems(app.Store), 1);
        QCOMPARE(app.Dialogs().size(), 1);
    }

    void DamagedOrMissingFilesLeaveTheEmptyModel() {
        TApp app;
        const TModel model = SampleModel(app.Store);
        QVERIFY(SaveKGFFile(model, app.File("whole.kgf")));
        const std::string whole = [&] {
            std::ifstream in(app.File("whole.kgf"), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        WriteText(app.File("cut.kgf"), whole.substr(0, whole.size() / 2));
        WriteText(app.File("junk.kgf"), "not a model\r\n\x01\x02\r\n");

        for (const char* name : {"cut.kgf", "junk.kgf", "missing.kgf"}) {
            app.Port.Files = {app.File(name)};
            app.Port.Errors.clear();
            app.Trigger("Openfile1");
            QCOMPARE(app.Port.Errors.size(), 1);
            QVERIFY(!app.Port.Errors[0].isEmpty());
            QCOMPARE(CountItems(app.Store), 0);
            QCOMPARE(app.Store.TopNumber, 1);
            QCOMPARE(app.Store.ModelName, std::string("nonamed"));
            QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: nonamed"));
            QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
        }
    }

    void SaveAlwaysAsksForTheFile() {
        TApp app;
        app.Trigger("Newfile1");
        Edit(app);
        for (const char* command : {"Save1", "Saveas1"}) {
            const std::string path = app.File(command) + ".KGF";
            app.Store.Modified = FlagOn;
            app.Port.Files = {path};
            app.Trigger(command);
            QCOMPARE(app.Dialogs().back(), QStringLiteral("Korvald graph-file|*.KGF / KGF"));
            QCOMPARE(app.Store.Modified, FlagOff);
            QCOMPARE(app.Store.FileOpMode, 1);
            TModel reread = app.Store;
            QVERIFY(LoadKGFFile(reread, path));
            QVERIFY(SameModel(reread, app.Store));
        }
    }

    void CancelledOrFailedSaveKeepsTheChanges() {
        TApp app;
        app.Trigger("Newfile1");
        Edit(app);
        app.Port.Files = {std::nullopt};
        app.Trigger("Save1");
        QCOMPARE(app.Store.Modified, FlagOn);
        QVERIFY(app.Port.Errors.isEmpty());

        const std::string unwritable = app.File("no-such-folder/model.kgf");
        app.Port.Files = {unwritable};
        app.Trigger("Saveas1");
        QCOMPARE(app.Port.Errors.size(), 1);
        QCOMPARE(app.Store.Modified, FlagOn);

        // A save that fails on the way to a new model or to the exit keeps the model.
        app.Port.Answers = {TAnswer::Yes};
        app.Port.Files = {unwritable};
        app.Trigger("Newfile1");
        QCOMPARE(CountItems(app.Store), 1);
        QCOMPARE(app.Port.Errors.size(), 2);
        app.Port.Answers = {TAnswer::Yes};
        app.Port.Files = {unwritable};
        QVERIFY(!app.Form->close());
        QCOMPARE(app.WindowCaptions().size(), 1);
    }
};

QTEST_MAIN(AppFilesTest)
#include "app_files_test.moc"
