#pragma once

#include "base/file_lock.h"
#include "model/store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvald {

// Each running program keeps at most one recovery copy, of the model it shows, in the recovery
// folder of the user's state folder: ID.kgf, a model file like any other, and beside it ID.rec,
// this record; both are written the safe way. ID.lock is locked for as long as the program
// runs, so that no other program takes its copy for one left by a program that is gone.
struct TRecoveryRecord {
    std::string File;         // the user's file of the model, the system's UTF-8; empty if none
    std::int64_t Time = 0;    // when the record was written, seconds since 1970 (UTC)
    std::int64_t Process = 0; // the program that wrote it
    std::string Boot;         // the system's boot id then: after a restart no process is the same
    // When that program started, in clock ticks since the boot: a process id is soon handed to
    // another process, but no two processes of one boot share both. 0 in the records of earlier
    // versions, which have none.
    std::int64_t Started = 0;

    bool operator==(const TRecoveryRecord&) const = default;
};

std::string RecordText(const TRecoveryRecord& record);
// nullopt when the text is not a record.
std::optional<TRecoveryRecord> ParseRecord(std::string_view text);

// The boot id of the running system; empty where the system tells none.
std::string CurrentBootId();
// When the process started, in clock ticks since the boot; 0 when the system does not tell.
std::int64_t ProcessStarted(std::int64_t process);
// Whether the program that wrote the record still runs: a process of that id and start on this
// boot of the system, not yet dead (a zombie is). A record without the start is taken for a
// process of that id that started before the record was written.
bool ProcessRunning(const TRecoveryRecord& record);

// This program's recovery copy. Without a recovery folder (or when it cannot be made or locked)
// there is none: Write does nothing and the autosave is off. A folder that is not the user's own
// or that others may enter is not used either, since they could read the copies or plant files
// in it: Problem says so.
class TRecoveryCopy {
public:
    explicit TRecoveryCopy(std::string folder);
    ~TRecoveryCopy();
    TRecoveryCopy(const TRecoveryCopy&) = delete;
    TRecoveryCopy& operator=(const TRecoveryCopy&) = delete;

    bool Active() const { return Lock.has_value(); }
    const std::string& Folder() const { return Place; }
    const std::string& Id() const { return Name; }
    std::string ModelPath() const;
    std::string RecordPath() const;
    bool Exists() const { return Written; }
    // Why the folder is refused (Windows-1251); empty when it is used or there is none.
    const std::string& Problem() const { return Refusal; }

    // The model and then its record, each whole or not at all; userFile is empty for a model
    // never saved. Empty on success, else the message (Windows-1251).
    std::string Write(const TModel& model, const std::string& userFile);
    // The model is in its file or given up by the user's choice: the copy goes.
    void Discard();

private:
    std::string Place;
    std::string Name;
    std::optional<TFileLock> Lock;
    bool Written = false;
    std::string RecordedFile;
    std::string Refusal;
};

// How a copy differs from the user's file it names.
struct TFileDifference {
    int Nodes = 0;          // nodes added, removed or changed
    bool ModelWide = false; // the model's own values or texts differ

    bool operator==(const TFileDifference&) const = default;
};

// A copy that no running program holds, offered to the user; it stays locked by this program
// while the offer lives.
struct TRecoveryOffer {
    std::string Id;
    std::string Copy;                      // the model file of the copy
    std::optional<TRecoveryRecord> Record; // none when the record is missing or unreadable
    std::int64_t CopyTime = 0;             // when the copy was last written
    TModel Model;                          // the copy as read
    std::string
        Error; // why it cannot be restored: the reader's message, or the lock's (Windows-1251)
    // None for a new model, or when the user's file cannot be read.
    std::optional<TFileDifference> FromFile;
    std::optional<TFileLock> Lock;

    const std::string& UserFile() const;
    // The copy, its record and its lock file go.
    void Remove() const;
};

// The copies in the folder that no running program holds, newest first; `own` is never among
// them. Each is read, and compared with the user's file it names: one that cannot be read
// carries the reader's message. A lock file that is not a regular file (a link, an empty folder)
// is made afresh; one that cannot be (a folder with something in it) is named in the copy's
// message, so that the copy is not passed over without a word.
std::vector<TRecoveryOffer> FindRecoveries(const TRecoveryCopy& own);

} // namespace korvald
