// New, Open, Save and Save as, with their questions, dialogs and failures.
#include "app_test_support.h"

#include "modelfile/kgf_file.h"

#include <fstream>

using namespace korvald;
using namespace korvald::test;

namespace {

// A model with a node on plane 1 and a P node whose sublevel holds a linked pair.
TModel SampleModel() {
    TModel model = NewModel(0);
    model.ModelName = W("Порт");
    TEdit edit(model);
    MakeNode(edit, 0, {ItemKind::AG, 100, 100, 1, 0, {}});
    MakeNode(edit, 0, {ItemKind::P, 200, 100, 1, 0, W("Причал")});
    const int a = MakeNode(edit, 0, {ItemKind::Q, 100, 200, 10, 0, {}}).Number;
    const int b = MakeNode(edit, 0, {ItemKind::S, 300, 200, 10, 0, {}}).Number;
    AddLink(edit, a, b, {160, 200}, {230, 200});
    return model;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TModel Reread(const std::string& path) {
    TModel model;
    if (!LoadKGFFile(path, model))
        QTest::qFail("cannot read back", __FILE__, __LINE__);
    return model;
}

} // namespace

class AppFilesTest : public QObject {
    Q_OBJECT

private slots:
    void NewAsksBeforeDroppingChanges() {
        TApp app;
        app.Trigger("Newfile1");
        QVERIFY(app.Questions().isEmpty());
        app.AddNode(ItemKind::Q, 100, 100);
        emit app.Find<QComboBox>("ComboBox1")->activated(2);

        app.Port.Answers = {TAnswer::Cancel};
        app.Trigger("Newfile1");
        QCOMPARE(app.Questions(), QStringList{QStringLiteral("Сохранить модель?")});
        QCOMPARE(app.WindowCaptions().size(), 2);
        QCOMPARE(CountItems(app.Model()), 1);

        app.Doc.ChangeSettings([](TSettings& settings) { settings.Scale = 35; });
        app.Port.Answers = {TAnswer::No};
        app.Trigger("Newfile1");
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
        QCOMPARE(app.Model(), NewModel(app.Settings().StartNumber));
        QCOMPARE(app.Settings().Scale, 20);
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: nonamed"));
        // A new model is not modified and has nothing to undo.
        QVERIFY(!app.Doc.Modified());
        QVERIFY(!app.Enabled("Undo1"));
        app.Trigger("new_t");
        QCOMPARE(app.Questions().size(), 2);
    }

    void NewAnsweredYesSavesFirst() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 100, 100);
        const TModel edited = app.Model();
        app.Port.Answers = {TAnswer::Yes};
        app.Port.Files = {app.File("saved.kgf")};
        app.ExpectFileOp();
        app.Trigger("Newfile1");
        QVERIFY(!app.Doc.Modified());
        QCOMPARE(CountItems(app.Model()), 0);
        QCOMPARE(Reread(app.File("saved.kgf")), edited);
    }

    void OpenLoadsAModel() {
        TApp app;
        const TModel model = SampleModel();
        QVERIFY(SaveKGFFile(model, app.File("port.kgf")));
        app.Doc.ChangeSettings([](TSettings& settings) { settings.Scale = 30; });
        app.Port.Files = {app.File("port.kgf")};
        app.ExpectFileOp();
        app.Trigger("Openfile1");
        QCOMPARE(app.Dialogs(), QStringList{QStringLiteral("Korvald graph-file|*.kgf / kgf")});
        QVERIFY(app.Errors().isEmpty());
        QCOMPARE(app.Model(), model);
        QVERIFY(!app.Doc.Modified());
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: Порт"));
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
        // Open's New puts the scale back before the model is shown.
        QCOMPARE(app.Form->ActiveLevelWindow()->View.Width, 2000);
        QCOMPARE(app.Panel(1), QStringLiteral("Узлов:4"));
    }

    // Open reads the file whole before the shown model goes: a cancelled dialog or a file that
    // cannot be read leaves the model, its changes and its windows as they were.
    void CancelledOrFailedOpenKeepsTheModel() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 100, 100);
        emit app.Find<QComboBox>("ComboBox1")->activated(2);
        const TModel edited = app.Model();
        const QStringList windows = app.WindowCaptions();
        QCOMPARE(windows.size(), 2);

        QVERIFY(SaveKGFFile(SampleModel(), app.File("whole.kgf")));
        const std::string whole = [&] {
            std::ifstream in(app.File("whole.kgf"), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        WriteText(app.File("cut.kgf"), whole.substr(0, whole.size() / 2));
        WriteText(app.File("junk.kgf"), "not a model\r\n\x01\x02\r\n");

        // Each time the user lets the shown model go unsaved.
        app.Port.Answers = {TAnswer::No};
        app.Port.Files = {std::nullopt};
        app.Trigger("Openfile1");
        for (const char* name : {"cut.kgf", "junk.kgf", "missing.kgf"}) {
            app.Port.Answers = {TAnswer::No};
            app.Port.Files = {app.File(name)};
            app.Port.Errors.clear();
            app.ExpectFileOp();
            app.Trigger("Openfile1");
            QCOMPARE(app.Errors().size(), 1);
            QVERIFY(app.Errors()[0].startsWith(QString::fromStdString(app.File(name))));
        }
        QCOMPARE(app.Questions().size(), 4);
        QCOMPARE(app.Model(), edited);
        QVERIFY(app.Doc.Modified());
        QCOMPARE(app.WindowCaptions(), windows);
        QCOMPARE(app.Caption(), QStringLiteral("Конструктор Korvald: nonamed"));
    }

    // The question on the shown model comes before anything else: Cancel shows no file dialog
    // and reads nothing, whether the file comes from the open dialog or from the recent list;
    // No goes on to the file and puts the model read in the shown one's place.
    void OpenAsksToSaveFirst() {
        TApp app;
        const TModel model = SampleModel();
        QVERIFY(SaveKGFFile(model, app.File("port.kgf")));
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 100, 100);
        const TModel edited = app.Model();

        app.Port.Answers = {TAnswer::Cancel};
        app.Trigger("Openfile1");
        QCOMPARE(app.Questions(), QStringList{QStringLiteral("Сохранить модель?")});
        QVERIFY(app.Dialogs().isEmpty());
        app.Port.Answers = {TAnswer::Cancel};
        app.Form->ModelCommands.OpenFile(app.File("port.kgf"));
        QCOMPARE(app.Questions().size(), 2);
        QCOMPARE(app.Model(), edited);

        app.Port.Files = {app.File("port.kgf")};
        app.Port.Answers = {TAnswer::No};
        app.ExpectFileOp();
        app.Trigger("Openfile1");
        QCOMPARE(app.Questions().size(), 3);
        QCOMPARE(app.Dialogs().size(), 1);
        QCOMPARE(app.Model(), model);
        QVERIFY(!app.Doc.Modified());
        QCOMPARE(app.WindowCaptions(), QStringList{QStringLiteral("Плоскость 1")});
    }

    // A node in slot 999, which another program may have made, opens in slot 1000, and the user
    // is told so once.
    void OpenMovesANodeOutOfSlot999() {
        TApp app;
        TModel model = NewModel(0);
        TEdit edit(model);
        const int a = MakeNode(edit, 0, {ItemKind::AG, 100, 100, 1, 0, {}}).Number;
        const int b = MakeNode(edit, 997, {ItemKind::T, 200, 100, 1, 0, {}}).Number;
        QCOMPARE(b, 998);
        AddLink(edit, a, b, {130, 100}, {170, 100});
        std::string text = KGFText(model);
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"Item Number:998", "Item Number:999"},
              {"\r\n998,\r\n", "\r\n999,\r\n"},
              {"for node:998", "for node:999"}})
            text.replace(text.find(from), from.size(), to);
        WriteText(app.File("far.kgf"), text);

        app.Port.Files = {app.File("far.kgf")};
        app.ExpectFileOp();
        app.Trigger("Openfile1");
        QVERIFY(app.Errors().isEmpty());
        QCOMPARE(app.Texts(app.Port.Messages).size(), 1);
        QVERIFY(app.Texts(app.Port.Messages)[0].contains(QStringLiteral("номер 1000")));
        QVERIFY(!app.Model().IsNode(NoNode));
        QVERIFY(app.Model().IsNode(MaxSlot));
        QCOMPARE(app.Model()[a].OutLinks[2], MaxSlot);
        QCOMPARE(app.Model()[MaxSlot].InLinks[2], a);
    }

    void SaveAlwaysAsksForTheFile() {
        TApp app;
        app.Trigger("Newfile1");
        for (const char* command : {"Save1", "Saveas1"}) {
            app.AddNode(ItemKind::Q, 100, 100);
            QVERIFY(app.Doc.Modified());
            const std::string path = app.File(command) + ".KGF";
            app.Port.Files = {path};
            app.ExpectFileOp();
            app.Trigger(command);
            QCOMPARE(app.Dialogs().back(), QStringLiteral("Korvald graph-file|*.KGF / KGF"));
            QVERIFY(!app.Doc.Modified());
            QCOMPARE(Reread(path), app.Model());
        }
    }

    void CancelledOrFailedSaveKeepsTheChanges() {
        TApp app;
        app.Trigger("Newfile1");
        app.AddNode(ItemKind::Q, 100, 100);
        app.Port.Files = {std::nullopt};
        app.Trigger("Save1");
        QVERIFY(app.Doc.Modified());
        QVERIFY(app.Errors().isEmpty());

        const std::string unwritable = app.File("no-such-folder/model.kgf");
        app.Port.Files = {unwritable};
        app.ExpectFileOp();
        app.Trigger("Saveas1");
        QCOMPARE(app.Errors().size(), 1);
        QVERIFY(app.Doc.Modified());

        // A save that fails on the way to a new model or to the exit keeps the model.
        app.Port.Answers = {TAnswer::Yes};
        app.Port.Files = {unwritable};
        app.ExpectFileOp();
        app.Trigger("Newfile1");
        QCOMPARE(CountItems(app.Model()), 1);
        QCOMPARE(app.Errors().size(), 2);
        app.Port.Answers = {TAnswer::Yes};
        app.Port.Files = {unwritable};
        app.ExpectFileOp();
        QVERIFY(!app.Form->close());
        QCOMPARE(app.WindowCaptions().size(), 1);
    }

    // Undoing back to the state that was saved leaves nothing to save.
    void ModifiedFollowsSavesUndoAndRedo() {
        TApp app;
        app.Trigger("Newfile1");
        const int a = app.AddNode(ItemKind::Q, 100, 100);
        const int b = app.AddNode(ItemKind::S, 400, 100);
        app.AddLink(a, b, {50, 300}, {500, 300});
        QVERIFY(app.Doc.Modified());
        app.Port.Files = {app.File("m.kgf")};
        app.ExpectFileOp();
        app.Trigger("Save1");
        QVERIFY(!app.Doc.Modified());

        app.Trigger("linear");
        QVERIFY(app.Doc.Modified());
        app.Trigger("Undo1");
        QVERIFY(!app.Doc.Modified());
        app.Trigger("Undo1");
        QVERIFY(app.Doc.Modified());
        app.Trigger("Redo1");
        QVERIFY(!app.Doc.Modified());
        QCOMPARE(Reread(app.File("m.kgf")), app.Model());
    }
};

QTEST_MAIN(AppFilesTest)
#include "app_files_test.moc"
