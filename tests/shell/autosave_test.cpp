/*
 * Tests the autosave and recovery parts of the shell. TAutosaveClock decides when a copy is due,
 * the record text round-trips, and ProcessRunning checks whether the program that wrote a record
 * still runs. TRecoveryCopy writes a model and a record into the recovery folder. FindRecoveries
 * and TRecoveryDialog offer copies left by programs that are gone, and TModelCommands removes or
 * keeps the copy as saves, new models, opens and exits happen. RecoveryTest gives each test a
 * temporary folder and a user file with known bytes that no copy may change. CleanExitTest adds a
 * document tied to its own copy, with one edit already copied.
 */
#include "shell/autosave_clock.h"
#include "shell/model_commands.h"
#include "shell/recovery.h"
#include "shell/recovery_dialog.h"

#include "base/cp1251.h"
#include "cli/kgf_run.h"
#include "modelfile/kgf_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace korvald {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TTime = TAutosaveClock::TTime;

// The clock's epoch; all case times are offsets from it.
const TTime T0{};

// From the cases: the quiet time is 60 s, and each edit restarts it. Three intervals after the
// first edit the copy is due anyway: with edits at 0, 59, 118 and 177 s the quiet time would end
// at 237 s, but the copy is due at 180 s = 3 × 60 and not at 179 s.
TEST(AutosaveClock, WritesAModifiedModelOnceItRestsAndTheUserIsNotBusy) {
    struct TCase {
        const char* What;
        std::vector<std::chrono::seconds> Edits; // after T0
        std::chrono::seconds Now;
        bool Modified;
        bool Busy;
        bool Due;
    };
    const TCase cases[] = {
        {"nothing edited", {}, 600s, true, false, false},
        {"quiet time not over", {0s}, 59s, true, false, false},
        {"quiet time over", {0s}, 60s, true, false, true},
        {"each edit starts the quiet time again", {0s, 50s}, 100s, true, false, false},
        {"quiet after the last edit", {0s, 50s}, 110s, true, false, true},
        {"not modified (undone back to the file)", {0s}, 120s, false, false, false},
        {"during a gesture or a modal window", {0s}, 120s, true, true, false},
        {"an editor who never rests: by three intervals",
         {0s, 59s, 118s, 177s},
         180s,
         true,
         false,
         true},
        {"just before three intervals", {0s, 59s, 118s, 177s}, 179s, true, false, false},
    };
    for (const TCase& c : cases) {
        // A fresh clock for each case, so edits from one case never carry over into the next.
        TAutosaveClock clock;
        for (const auto edit : c.Edits)
            clock.Changed(T0 + edit);
        EXPECT_EQ(clock.Due(T0 + c.Now, c.Modified, c.Busy), c.Due) << c.What;
    }
}

TEST(AutosaveClock, AWrittenCopyWaitsForTheNextEditAndZeroIsOff) {
    TAutosaveClock clock;
    // The interval is in seconds, since DueAt comes out as T0 + 5 s.
    clock.SetInterval(5);
    clock.Changed(T0);
    EXPECT_EQ(clock.DueAt(), T0 + 5s);
    // Settled clears the pending time until the next Changed.
    clock.Settled();
    EXPECT_FALSE(clock.DueAt());
    EXPECT_FALSE(clock.Due(T0 + 100s, true, false));

    // The lag is counted from the first edit after the copy, not from the one before it.
    clock.Changed(T0 + 100s);
    EXPECT_EQ(clock.DueAt(), T0 + 105s);

    // An interval of 0 clears the pending time, and Due stays false even for a modified model.
    clock.SetInterval(0);
    EXPECT_FALSE(clock.DueAt());
    EXPECT_FALSE(clock.Due(T0 + 1000s, true, false));
}

TEST(RecoveryRecord, ReadsBackWhatIsWrittenAndRefusesOtherText) {
    // The fields are File, Time, Process, Boot and the program's start. The third record has a
    // negative time, a process id above the 32-bit int range and "=" inside the file name, and all
    // must round-trip.
    const TRecoveryRecord records[] = {
        {"/home/u/модели/склад.kgf", 1765650000, 4242, "0f1e-boot", 123456789},
        {"", 0, 1, "", 0},
        {"/a=b/c.kgf", -5, 2147483648, "x", 1},
    };
    for (const TRecoveryRecord& record : records)
        EXPECT_EQ(ParseRecord(RecordText(record)), record) << record.File;
    // As earlier versions wrote it, without the program's start.
    EXPECT_EQ(ParseRecord("[Recovery]\r\nFile=/m.kgf\r\nTime=7\r\nProcess=8\r\nBoot=b\r\n"),
              (TRecoveryRecord{"/m.kgf", 7, 8, "b", 0}));
    // These are refused: empty text, a record without Process, a Time with a trailing letter, and
    // a different section name.
    for (const char* text : {"", "[Recovery]\r\nFile=a\r\nTime=1\r\n",
                             "[Recovery]\r\nFile=a\r\nTime=1x\r\nProcess=2\r\n",
                             "[Other]\r\nFile=a\r\nTime=1\r\nProcess=2\r\n"})
        EXPECT_FALSE(ParseRecord(text)) << text;
}

// A process id is soon another process's: the program that wrote a record is told by its start
// too, and a zombie is a program that is gone.
TEST(RecoveryRecord, TellsTheProgramThatWroteItFromAnotherUnderItsId) {
    const std::string boot = CurrentBootId();
    const std::int64_t self = ::getpid();
    // A start of 0 is what an old record carries, so the current process must report a real one.
    const std::int64_t started = ProcessStarted(self);
    ASSERT_NE(started, 0);
    // The child exits at once, which turns it into a zombie for the cases below.
    const pid_t zombie = ::fork();
    ASSERT_GE(zombie, 0);
    // _exit skips the atexit handlers and stdio buffers the child shares with the test runner.
    if (zombie == 0)
        ::_exit(0);
    siginfo_t ended{};
    // WNOWAIT waits for the exit without reaping, so the zombie stays until the waitpid call at
    // the end.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &ended, WEXITED | WNOWAIT), 0);
    const std::int64_t now = std::time(nullptr);
    struct TCase {
        const char* What;
        TRecoveryRecord Record;
        bool Running;
    };
    // A start one off, a zombie or another boot each count as not running. A record without a
    // start is judged by its time: written now means running, while time 1000, before the process
    // began, means not.
    const TCase cases[] = {
        {"the program that wrote it", {"", now, self, boot, started}, true},
        {"another process under its id", {"", now, self, boot, started + 1}, false},
        {"a zombie", {"", now, zombie, boot, ProcessStarted(zombie)}, false},
        {"a program of an earlier boot", {"", now, self, "an earlier boot", started}, false},
        {"an earlier version's record, written while the process ran",
         {"", now, self, boot, 0},
         true},
        {"an earlier version's record, older than the process", {"", 1000, self, boot, 0}, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ProcessRunning(c.Record), c.Running) << c.What;
    ::waitpid(zombie, nullptr, 0);
}

// A model with a node and a name, as an edit leaves it.
TModel EditedModel(const char* name) {
    TModel model = NewModel(0);
    model.ModelName = name;
    test::PlaceNode(model, {ItemKind::Q, 100, 100, 1, 0, test::W("очередь")});
    return model;
}

// What the windows around the model were told: nothing that matters here.
class TQuietHost : public TModelHost {
public:
    void ModelLeaving() override {}
    void ModelShown() override {}
    void FileUsed(const std::string&) override {}
};

// The recovery folder of a user's state folder, and a user's file beside it.
struct RecoveryTest : ::testing::Test {
    test::TTempDir Dir;
    std::string Folder = Dir.File("state/recovery");
    std::string UserFile = Dir.File("user.kgf");
    std::string UserBytes = "the user's own bytes\r\n";

    // Written before each test so that tests can check the user's file was never touched.
    void SetUp() override { test::WriteBytes(UserFile, UserBytes); }

    // A copy left by a program that is gone: its record names a boot of the system that is over.
    std::string LeaveCopy(const TModel& model, const std::string& file,
                          std::int64_t time = 1765650000) {
        // The copy is written inside a block so that its TRecoveryCopy is destroyed, which frees
        // its lock, before the record is rewritten.
        std::string id;
        {
            TRecoveryCopy gone(Folder);
            EXPECT_TRUE(gone.Write(model, file).empty());
            id = gone.Id();
        }
        // Process 1 with a boot id that does not match the current one, so ProcessRunning treats
        // the writer as gone.
        TRecoveryRecord record{file, time, 1, "an earlier boot"};
        test::WriteBytes(Folder + "/" + id + ".rec", RecordText(record));
        // Gives the copy's model file a modification time equal to the record's time.
        const ::utimbuf written{time, time};
        EXPECT_EQ(::utime((Folder + "/" + id + ".kgf").c_str(), &written), 0);
        return id;
    }

    // Sorted, so comparisons do not depend on directory order.
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Write returns an empty string on success; the record names the user's file, this process, the
// current boot and a time within 5 s of now.
TEST_F(RecoveryTest, TheCopyIsAModelFileWithARecordAndNeverTheUsersFile) {
    TRecoveryCopy copy(Folder);
    ASSERT_TRUE(copy.Active());
    const TModel model = EditedModel("first");
    ASSERT_EQ(copy.Write(model, UserFile), "");
    EXPECT_TRUE(copy.Exists());
    EXPECT_EQ(fs::path(copy.ModelPath()).parent_path(), fs::path(Folder));

    TModel read;
    ASSERT_TRUE(LoadKGFFile(copy.ModelPath(), read));
    EXPECT_EQ(read, model);
    EXPECT_EQ(test::ReadBytes(copy.ModelPath()), KGFText(model));
    const auto record = ParseRecord(test::ReadBytes(copy.RecordPath()));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->File, UserFile);
    EXPECT_EQ(record->Process, ::getpid());
    EXPECT_EQ(record->Boot, CurrentBootId());
    EXPECT_NEAR(static_cast<double>(record->Time), static_cast<double>(std::time(nullptr)), 5);
    EXPECT_EQ(test::ReadBytes(UserFile), UserBytes);

    // A later copy replaces the earlier; discarding leaves only the lock of the running program.
    ASSERT_EQ(copy.Write(EditedModel("second"), ""), "");
    ASSERT_TRUE(LoadKGFFile(copy.ModelPath(), read));
    EXPECT_EQ(read.ModelName, "second");
    copy.Discard();
    EXPECT_FALSE(copy.Exists());
    // After Discard the folder holds only Id() + ".lock".
    EXPECT_EQ(FolderNames(), std::vector<std::string>{copy.Id() + ".lock"});
}

// Runs the kgf command-line tool's info command on the copy's model file.
TEST_F(RecoveryTest, KgfInfoReadsACopyLikeAnyModelFile) {
    TRecoveryCopy copy(Folder);
    ASSERT_EQ(copy.Write(EditedModel("copied model"), UserFile), "");
    const test::TKgfRun run = test::Kgf({"info", copy.ModelPath()});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("copied model"), std::string::npos) << run.Out;
}

TEST_F(RecoveryTest, WithoutAStateFolderThereIsNoCopy) {
    // An empty folder path gives an inactive copy; Write still returns an empty string but creates
    // nothing.
    TRecoveryCopy copy("");
    EXPECT_FALSE(copy.Active());
    EXPECT_EQ(copy.Write(EditedModel("m"), UserFile), "");
    EXPECT_FALSE(copy.Exists());
    EXPECT_TRUE(FindRecoveries(copy).empty());
}

TEST_F(RecoveryTest, OnlyCopiesOfProgramsThatAreGoneAreOffered) {
    // Four writers share the folder: own, running (its lock held), unlocked (lock freed, but this
    // process is alive on this boot), and one left by a gone program. Only the last may be
    // offered.
    TRecoveryCopy own(Folder);
    // A program that runs: it holds its lock.
    TRecoveryCopy running(Folder);
    ASSERT_EQ(running.Write(EditedModel("running"), ""), "");
    // A program whose lock is free but whose process still runs (a file system without locks).
    std::string alive;
    {
        TRecoveryCopy unlocked(Folder);
        ASSERT_EQ(unlocked.Write(EditedModel("alive"), ""), "");
        alive = unlocked.Id();
    }
    ASSERT_EQ(own.Write(EditedModel("own"), ""), "");
    const std::string gone = LeaveCopy(EditedModel("gone"), UserFile);

    const std::vector<TRecoveryOffer> offers = FindRecoveries(own);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].Id, gone);
    EXPECT_EQ(offers[0].Model.ModelName, "gone");
    EXPECT_EQ(offers[0].UserFile(), UserFile);
    EXPECT_TRUE(offers[0].Error.empty());

    // While one program offers it, another does not take it too.
    TRecoveryCopy second(Folder);
    EXPECT_TRUE(FindRecoveries(second).empty());
}

// A lock and a record with no model file, from a boot that is over; FindRecoveries removes both
// and leaves only the two live locks.
TEST_F(RecoveryTest, WhatAProgramKilledBeforeItsFirstCopyLeftGoes) {
    TRecoveryCopy own(Folder);
    TRecoveryCopy running(Folder);
    test::WriteBytes(Folder + "/1-dead.lock", "");
    test::WriteBytes(Folder + "/1-dead.rec", RecordText({"", 1, 1, "over"}));
    EXPECT_TRUE(FindRecoveries(own).empty());
    std::vector<std::string> locks{own.Id() + ".lock", running.Id() + ".lock"};
    std::sort(locks.begin(), locks.end());
    EXPECT_EQ(FolderNames(), locks);
}

// A lock file planted as a link never has the file it names made; a lock file that is a link or
// an empty folder is made afresh and its copy offered; one that cannot be (a folder with
// something in it) is named in its copy's row, which cannot be restored until it is gone.
TEST_F(RecoveryTest, ALockFileThatIsNotAFileNeitherHidesItsCopyNorLeadsElsewhere) {
    // A path that must never be created through a planted link.
    const std::string aim = Dir.File("made-through-the-lock");
    const auto plantLock = [&](const char* name,
                               const std::function<void(const std::string&)>& plant) {
        const std::string id = LeaveCopy(EditedModel(name), "");
        const std::string lock = Folder + "/" + id + ".lock";
        // fs::remove reports false without failing when no lock file exists.
        fs::remove(lock);
        plant(lock);
        return id;
    };
    const std::string linked =
        plantLock("linked", [&](const std::string& lock) { fs::create_symlink(aim, lock); });
    const std::string empty =
        plantLock("empty", [](const std::string& lock) { fs::create_directory(lock); });
    const std::string full =
        plantLock("full", [](const std::string& lock) { fs::create_directories(lock + "/x"); });

    TRecoveryCopy own(Folder);
    test::TScriptedPort port;
    // Building the dialog from FindRecoveries is the step that must not follow the link to `aim`.
    TRecoveryDialog dialog(FindRecoveries(own), port);
    // symlink_status is used so that even a dangling link at `aim` would count as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(aim)));
    ASSERT_EQ(dialog.Offers.size(), 3u);
    for (int row = 0; row < 3; ++row) {
        const TRecoveryOffer& offer = dialog.Offers[row];
        const std::string lock = Folder + "/" + offer.Id + ".lock";
        // For the folder that holds an entry, the row's Name is replaced by a message naming the
        // lock path, and restoring is refused.
        if (offer.Id == full) {
            EXPECT_EQ(Cp1251ToUtf8(dialog.Rows()[row].Name),
                      lock + ": это каталог, а не обычный файл; пока он не удалён, копию нельзя "
                             "восстановить");
            EXPECT_FALSE(dialog.CanRestore(row));
        } else {
            EXPECT_TRUE(offer.Id == linked || offer.Id == empty) << offer.Id;
            EXPECT_TRUE(dialog.CanRestore(row)) << offer.Error;
            // symlink_status makes sure the lock is now a regular file itself, not a link to one.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        }
    }
    test::ExpectScripted(port);
}

// The recovery folder holds the user's unsaved work: one made by another user, or open to
// others, is not used (it is not made private either, which would hand another owner's folder
// nothing), and the start says so.
TEST_F(RecoveryTest, AFolderNotTheUsersOwnOrOpenToOthersIsRefusedAndSaid) {
    struct TCase {
        const char* What;
        uid_t Owner;
        mode_t Mode;
        std::string Told;
    };
    const TCase cases[] = {
        {"another user's", ::geteuid() + 4321, 0700,
         "папка копий для восстановления принадлежит другому пользователю"},
        {"open to everyone", ::geteuid(), 0777,
         "папка копий для восстановления открыта другим пользователям (права 777), и они могли бы "
         "читать копии моделей; закройте её (chmod 700)"},
        {"readable by the group", ::geteuid(), 0750,
         "папка копий для восстановления открыта другим пользователям (права 750), и они могли бы "
         "читать копии моделей; закройте её (chmod 700)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        // Giving a folder to another user needs privileges. GTEST_SKIP ends the whole test, so
        // later cases are skipped too.
        if (::chown(Folder.c_str(), c.Owner, static_cast<gid_t>(-1)) != 0)
            GTEST_SKIP() << "files of another user cannot be made here: " << std::strerror(errno);
        ASSERT_EQ(::chmod(Folder.c_str(), c.Mode), 0);
        // What another user may have put there.
        const std::string planted = "1-planted";
        test::WriteBytes(Folder + "/" + planted + ".kgf", KGFText(EditedModel("planted")));
        test::WriteBytes(Folder + "/" + planted + ".rec", RecordText({"", 1, 1, "over"}));

        TRecoveryCopy copy(Folder);
        EXPECT_FALSE(copy.Active());
        EXPECT_EQ(Cp1251ToUtf8(copy.Problem()),
                  Folder + ": " + c.Told + "; автосохранение выключено");
        EXPECT_EQ(copy.Write(EditedModel("unsaved"), UserFile), "");
        EXPECT_EQ(FolderNames(), (std::vector<std::string>{planted + ".kgf", planted + ".rec"}));
        // The folder's mode and owner must be left unchanged.
        struct stat info {};
        ASSERT_EQ(::stat(Folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.Mode);
        EXPECT_EQ(info.st_uid, c.Owner);

        TDocument doc;
        test::TScriptedPort port;
        TQuietHost host;
        TModelCommands commands(doc, port, host);
        // Offering fails, and the only error shown is the copy's Problem text.
        EXPECT_FALSE(OfferRecovery(port, doc, commands, copy));
        EXPECT_EQ(port.Errors, std::vector<std::string>{Cp1251ToUtf8(copy.Problem())});
        test::ExpectScripted(port);
    }
}

// Copies of one model (two programs that had the same file, or the same new model, open) tell
// themselves apart: by their time, their number of nodes, and what differs from the file.
TEST_F(RecoveryTest, CopiesOfOneModelTellThemselvesApart) {
    const TModel saved = EditedModel("склад");
    ASSERT_TRUE(SaveKGFFile(saved, UserFile));
    TModel twoMore = saved;
    test::PlaceNode(twoMore, {ItemKind::S, 200, 100, 1, 0, test::W("кладовщик")});
    test::PlaceNode(twoMore, {ItemKind::T, 300, 100, 1, 0, {}});
    TModel renamed = saved;
    renamed.ModelName = test::W("склад 2");
    TModel unsavedSmall = EditedModel("новая");
    TModel unsavedLarge = twoMore;
    // Two copies name the saved file and two name no file; their times fall by 100 s each.
    LeaveCopy(twoMore, UserFile, 1765650400);
    LeaveCopy(renamed, UserFile, 1765650300);
    LeaveCopy(unsavedSmall, "", 1765650200);
    LeaveCopy(unsavedLarge, "", 1765650100);

    TRecoveryCopy own(Folder);
    test::TScriptedPort port;
    TRecoveryDialog dialog(FindRecoveries(own), port);
    std::vector<std::vector<std::string>> shown;
    for (const TRecoveryDialog::TRow& row : dialog.Rows())
        shown.push_back({row.CopyTime, row.Nodes, Cp1251ToUtf8(row.Changes)});
    // Rows appear in this order. The Nodes column counts nodes, 3 for twoMore. The Changes column
    // is compared with the saved file and is empty for copies that name no file.
    const std::vector<std::vector<std::string>> expected = {
        {RecoveryTimeText(1765650400), "3", "2 узла"},
        {RecoveryTimeText(1765650300), "1", "параметры модели"},
        {RecoveryTimeText(1765650200), "1", ""},
        {RecoveryTimeText(1765650100), "3", ""},
    };
    EXPECT_EQ(shown, expected);

    // ChangesText follows Russian plural forms, so 1, 22 and 11 take three different words. A true
    // second field adds the model-parameters part, {0, false} gives a fixed word, and nullopt
    // gives an empty string.
    const std::pair<std::optional<TFileDifference>, const char*> texts[] = {
        {TFileDifference{0, false}, "нет"},
        {TFileDifference{1, false}, "1 узел"},
        {TFileDifference{22, true}, "22 узла и параметры модели"},
        {TFileDifference{11, false}, "11 узлов"},
        {std::nullopt, ""},
    };
    for (const auto& [difference, text] : texts)
        EXPECT_EQ(Cp1251ToUtf8(ChangesText(difference)), text);
    test::ExpectScripted(port);
}

TEST_F(RecoveryTest, ADamagedCopyIsOfferedWithTheReadersMessageAndDeletedOnlyWhenConfirmed) {
    const std::string id = LeaveCopy(EditedModel("damaged"), "");
    // Replaces the model file with text the reader refuses, while keeping the record.
    test::WriteBytes(Folder + "/" + id + ".kgf", "not a model file\r\n");
    TRecoveryCopy own(Folder);
    test::TScriptedPort port;
    TRecoveryDialog dialog(FindRecoveries(own), port);
    ASSERT_EQ(dialog.Offers.size(), 1u);
    const auto rows = dialog.Rows();
    EXPECT_FALSE(rows[0].Readable);
    EXPECT_FALSE(rows[0].Name.empty());
    EXPECT_EQ(rows[0].Name, dialog.Offers[0].Error);
    EXPECT_EQ(rows[0].File, test::W("(новая модель)"));
    EXPECT_EQ(rows[0].FileTime, "");
    EXPECT_FALSE(dialog.CanRestore(0));
    dialog.Restore(0);
    EXPECT_FALSE(dialog.Chosen);

    // Delete asks first: No keeps both files, and Yes removes the model and record and drops the
    // offer.
    port.Answers = {TAnswer::No, TAnswer::Yes};
    EXPECT_FALSE(dialog.Delete(0));
    EXPECT_TRUE(fs::exists(Folder + "/" + id + ".kgf"));
    EXPECT_TRUE(dialog.Delete(0));
    EXPECT_TRUE(dialog.Offers.empty());
    EXPECT_FALSE(fs::exists(Folder + "/" + id + ".kgf"));
    EXPECT_FALSE(fs::exists(Folder + "/" + id + ".rec"));
    test::ExpectScripted(port);
}

// The document starts empty, is tied to Copy through KeepRecovery, and has one edit already copied
// before each test.
struct CleanExitTest : RecoveryTest {
    TDocument Doc;
    test::TScriptedPort Port;
    TQuietHost Host;
    TModelCommands Commands{Doc, Port, Host};
    TRecoveryCopy Copy{Folder};

    void SetUp() override {
        RecoveryTest::SetUp();
        Commands.KeepRecovery(Copy);
        Doc.Replace(NewModel(0));
        EditAndCopy();
    }

    // An edit the copy holds.
    void EditAndCopy() {
        // One node added through the document's undoable action, then written to the copy.
        auto action = Doc.Begin("node");
        MakeNode(action.Edit(), 0, {ItemKind::Q, 100, 100, 1, 0, {}});
        action.End();
        ASSERT_EQ(Copy.Write(Doc.Model(), ""), "");
        ASSERT_TRUE(fs::exists(Copy.ModelPath()));
    }
    // Fails a test that leaves scripted answers or files unused.
    void TearDown() override { test::ExpectScripted(Port); }
};

TEST_F(CleanExitTest, SavingRemovesTheCopy) {
    Port.Files = {Dir.File("saved.kgf")};
    Port.Expect<TFileOpDialog>();
    EXPECT_EQ(Commands.Save(), TSaveOutcome::Saved);
    EXPECT_FALSE(fs::exists(Copy.ModelPath()));
    EXPECT_FALSE(fs::exists(Copy.RecordPath()));
}

TEST_F(CleanExitTest, ACancelledSaveOrQuestionKeepsTheCopy) {
    // A nullopt file means the save dialog was cancelled; the two Cancel answers go to the
    // questions asked by New and MayClose.
    Port.Files = {std::nullopt};
    EXPECT_EQ(Commands.Save(), TSaveOutcome::Cancelled);
    Port.Answers = {TAnswer::Cancel, TAnswer::Cancel};
    EXPECT_FALSE(Commands.New());
    EXPECT_FALSE(Commands.MayClose());
    EXPECT_TRUE(fs::exists(Copy.ModelPath()));
}

TEST_F(CleanExitTest, NewOpenAndExitRemoveTheCopyWhateverTheAnswer) {
    const std::string other = Dir.File("other.kgf");
    ASSERT_TRUE(SaveKGFFile(EditedModel("other"), other));
    // Each exit path answers No to the save question and must still remove the copy; EditAndCopy
    // recreates it before each one.
    const std::function<void()> exits[] = {
        [&] { EXPECT_TRUE(Commands.New()); },
        [&] {
            Port.Files = {other};
            Port.Expect<TFileOpDialog>();
            Commands.Open();
        },
        [&] { EXPECT_TRUE(Commands.MayClose()); },
    };
    for (const auto& exit : exits) {
        EditAndCopy();
        Port.Answers = {TAnswer::No};
        exit();
        EXPECT_FALSE(fs::exists(Copy.ModelPath()));
    }
}

// Restoring loads the lost model as modified under the user's file and moves the copy into this
// program's own slot without touching the user's file.
TEST_F(RecoveryTest, RestoringShowsTheModelModifiedUnderItsFileAndMovesTheCopy) {
    const TModel lost = EditedModel("lost work");
    const std::string id = LeaveCopy(lost, UserFile);
    TDocument doc;
    test::TScriptedPort port;
    TQuietHost host;
    TModelCommands commands(doc, port, host);
    TRecoveryCopy own(Folder);
    commands.KeepRecovery(own);
    doc.Replace(NewModel(0));

    port.Expect<TRecoveryDialog>([&](TRecoveryDialog& dialog) {
        const auto rows = dialog.Rows();
        EXPECT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Name, "lost work");
        EXPECT_EQ(rows[0].File, UserFile);
        EXPECT_EQ(rows[0].CopyTime, RecoveryTimeText(1765650000));
        EXPECT_FALSE(rows[0].FileTime.empty());
        dialog.Restore(0);
        return TDialogResult::Ok;
    });
    EXPECT_TRUE(OfferRecovery(port, doc, commands, own));
    EXPECT_EQ(doc.Model(), lost);
    EXPECT_TRUE(doc.Modified());
    EXPECT_EQ(commands.OwnFile(), UserFile);
    EXPECT_EQ(test::ReadBytes(UserFile), UserBytes);
    // The copy lives on as this program's own until the model is saved.
    EXPECT_FALSE(fs::exists(Folder + "/" + id + ".kgf"));
    EXPECT_EQ(test::ReadBytes(own.ModelPath()), KGFText(lost));
    EXPECT_EQ(ParseRecord(test::ReadBytes(own.RecordPath()))->File, UserFile);
    // Undo has no steps here, so the model stays modified.
    doc.Undo();
    EXPECT_TRUE(doc.Modified()) << "nothing undone makes the recovered model its file's";

    // "Позже" leaves a copy for the next start.
    LeaveCopy(lost, "");
    // Cancel means the answer given later: OfferRecovery returns false and the copy is still
    // found.
    port.Expect<TRecoveryDialog>([](TRecoveryDialog&) { return TDialogResult::Cancel; });
    EXPECT_FALSE(OfferRecovery(port, doc, commands, own));
    EXPECT_EQ(FindRecoveries(own).size(), 1u);
    test::ExpectScripted(port);
}

} // namespace
} // namespace korvald
