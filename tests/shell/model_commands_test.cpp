/*
 * Drives TModelCommands for new, open, start-up open, save-as and program generation against a
 * document, a scripted port and a host that records what it is told. Each test starts from an
 * empty, unmodified model. Edit and Link make changes through undoable actions so the model counts
 * as changed. Most commands first ask whether to save a changed model: Cancel stops the command,
 * Yes runs the save with its file dialog first, and No goes on without saving. The recorded host
 * calls show the order of file use, leaving and showing.
 */
#include "shell/model_commands.h"

#include "generator/check_dialog.h"
#include "model/links.h"
#include "modelfile/kgf_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

// What the windows around the model were told, in order.
class TRecordingHost : public TModelHost {
public:
    // Each notification is appended, so tests can compare the exact order of the calls.
    std::vector<std::string> Calls;
    void ModelLeaving() override { Calls.push_back("leaving"); }
    void ModelShown() override { Calls.push_back("shown"); }
    void FileUsed(const std::string& path) override { Calls.push_back("used " + path); }
};

class ModelCommandsTest : public ::testing::Test {
protected:
    test::TTempDir Dir;
    TDocument Doc;
    test::TScriptedPort Port;
    TRecordingHost Host;
    // Commands is declared after Doc, Port and Host and holds them, so members are built in that
    // order before it uses them.
    TModelCommands Commands{Doc, Port, Host};

    void SetUp() override { Doc.Replace(NewModel(0)); }
    void TearDown() override { test::ExpectScripted(Port); }

    // A node made as an edit makes it, so the model has nodes and unsaved changes.
    int Edit(ItemKind kind = ItemKind::Q) {
        auto action = Doc.Begin("node");
        // The returned number lets Link join nodes made by earlier calls.
        return MakeNode(action.Edit(), 0, {kind, 100, 100, 1, 0, {}}).Number;
    }

    void Link(int source, int target) {
        auto action = Doc.Begin("link");
        AddLink(action.Edit(), source, target, {110, 100}, {120, 100});
    }
};

TEST_F(ModelCommandsTest, NewOverAChangedModelAsksToSaveIt) {
    Edit();
    const TModel edited = Doc.Model();

    // Cancel to the save question makes New return false and leaves both the model and the host
    // untouched.
    Port.Answers = {TAnswer::Cancel};
    EXPECT_FALSE(Commands.New());
    EXPECT_EQ(Doc.Model(), edited);
    EXPECT_TRUE(Host.Calls.empty());

    // Yes saves first; the save dialog proposes nothing for a model never saved.
    const std::string saved = Dir.File("saved.kgf");
    Port.Answers = {TAnswer::Yes};
    Port.Files = {saved};
    // The save shows the file-operation window, so it is scripted before New is called.
    Port.Expect<TFileOpDialog>();
    EXPECT_TRUE(Commands.New());
    // The proposed name is empty because the model has never had a file of its own.
    EXPECT_EQ(Port.ProposedNames, std::vector<std::string>{""});
    TModel reread;
    ASSERT_TRUE(LoadKGFFile(saved, reread));
    EXPECT_EQ(reread, edited);
    EXPECT_EQ(Doc.Model(), NewModel(0));
    // The save reports the file it used before the old model leaves and the new one is shown.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"used " + saved, "leaving", "shown"}));
    EXPECT_TRUE(Commands.OwnFile().empty()) << "a new model has no file of its own";

    Edit();
    // No discards the edit without any file dialog; each of the three New calls asked the question
    // once.
    Port.Answers = {TAnswer::No};
    EXPECT_TRUE(Commands.New());
    EXPECT_EQ(Doc.Model(), NewModel(0));
    EXPECT_EQ(Port.Questions.size(), 3u);
}

TEST_F(ModelCommandsTest, OpenAsksFirstAndKeepsTheModelWhenTheFileIsDamaged) {
    Edit();
    const TModel edited = Doc.Model();
    // Cancel stops Open before any file is asked for.
    Port.Answers = {TAnswer::Cancel};
    Commands.Open();
    EXPECT_TRUE(Port.FileDialogs.empty()) << "no file is asked for before the question";

    const std::string damaged = Dir.File("damaged.kgf");
    // The file holds bytes that are not a model, so loading fails.
    test::WriteBytes(damaged, "not a model\r\n");
    Port.Answers = {TAnswer::No};
    Port.Files = {damaged};
    Port.Expect<TFileOpDialog>();
    Commands.Open();
    ASSERT_EQ(Port.Errors.size(), 1u);
    // The error names the damaged file first.
    EXPECT_TRUE(Port.Errors[0].starts_with(damaged));
    EXPECT_EQ(Doc.Model(), edited);
    EXPECT_TRUE(Doc.Modified());
    EXPECT_TRUE(Host.Calls.empty());

    // A sound file replaces the model, which counts as saved in that file.
    TModel other = NewModel(0);
    other.ModelName = "Other";
    const std::string sound = Dir.File("sound.kgf");
    ASSERT_TRUE(SaveKGFFile(other, sound));
    // The model is still changed from the earlier edit, so the question comes again. OpenFile
    // takes its path directly, so no file answer is scripted.
    Port.Answers = {TAnswer::No};
    Port.Expect<TFileOpDialog>();
    Commands.OpenFile(sound);
    EXPECT_EQ(Doc.Model(), other);
    EXPECT_FALSE(Doc.Modified());
    EXPECT_EQ(Commands.OwnFile(), sound);
    // Here the file is reported after the new model is shown, the opposite of the order after a
    // save in New.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"leaving", "shown", "used " + sound}));
}

TEST_F(ModelCommandsTest, AStartWithAnUnreadableFileShowsANewModel) {
    Port.Expect<TFileOpDialog>();
    // A missing start-up file gives one error, yet a model is still open and shown.
    Commands.OpenStartup(Dir.File("missing.kgf"));
    EXPECT_EQ(Port.Errors.size(), 1u);
    EXPECT_TRUE(Doc.Session().ModelOpen);
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"leaving", "shown"}));
}

// A target the writer refuses (a folder) leaves the model unsaved, its own file unchanged, and
// stops the command that asked for the save.
TEST_F(ModelCommandsTest, SaveAsToARefusedTarget) {
    Edit();
    // The target is a folder, which the writer refuses.
    Port.Files = {Dir.Path().string()};
    Port.Expect<TFileOpDialog>();
    EXPECT_EQ(Commands.SaveAs(), TSaveOutcome::Failed);
    EXPECT_EQ(Port.Errors.size(), 1u);
    EXPECT_TRUE(Doc.Modified());
    EXPECT_TRUE(Commands.OwnFile().empty());

    // MayClose asks to save, the save to the folder fails, so closing is refused.
    Port.Answers = {TAnswer::Yes};
    Port.Files = {Dir.Path().string()};
    Port.Expect<TFileOpDialog>();
    EXPECT_FALSE(Commands.MayClose());
}

TEST_F(ModelCommandsTest, GenerateIsRefusedAskedOrDone) {
    // A queue with no output link is an error, so Generate stops after the check window and asks
    // for no file.
    const int queue = Edit(ItemKind::Q); // no output: an error
    Port.Expect<TCheckDialog>();
    Commands.Generate();
    EXPECT_EQ(Port.Errors.size(), 1u);
    EXPECT_TRUE(Port.FileDialogs.empty());

    // A queue without inputs is only a possible error: the user decides.
    Link(queue, Edit(ItemKind::T));
    Port.Expect<TCheckDialog>();
    Port.Answers = {TAnswer::No};
    Commands.Generate();
    EXPECT_TRUE(Port.FileDialogs.empty());

    const std::string program = Dir.File("model.CPP");
    Port.Expect<TCheckDialog>();
    Port.Answers = {TAnswer::Yes};
    Port.Files = {program};
    Port.Expect<TFileOpDialog>();
    Commands.Generate();
    // The program file is asked for with the CPP filter, and the written code starts with the
    // Korvald include and a CRLF line end.
    EXPECT_EQ(Port.FileDialogs, std::vector<std::string>{"CPP files|*.CPP / CPP"});
    EXPECT_TRUE(test::ReadBytes(program).starts_with("#include <Korvald.h>\r\n"));
}

} // namespace
} // namespace korvald
