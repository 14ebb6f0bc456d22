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

    bool operator==(const TRecoveryRecord&) const = default;
};

std::string RecordText(const TRecoveryRecord& record);
// nullopt when the text is not a record.
std::optional<TRecoveryRecord> ParseRecord(std::string_view text);

// The boot id of the running system; empty where the system tells none.
std::string CurrentBootId();
// Whether a process of that id runs on this boot of the system.
bool ProcessRunning(const TRecoveryRecord& record);

// This program's recovery copy. Without a recovery folder (or when it cannot be made or locked)
// there is none: Write does nothing and the autosave is off.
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
};

// A copy that no running program holds, offered to the user; it stays locked by this program
// while the offer lives.
struct TRecoveryOffer {
    std::string Id;
    std::string Copy;                      // the model file of the copy
    std::optional<TRecoveryRecord> Record; // none when the record is missing or unreadable
    std::int64_t CopyTime = 0;             // when the copy was last written
    TModel Model;                          // the copy as read
    std::string Error; // the reader's message when it could not be read (Windows-1251)
    std::optional<TFileLock> Lock;

    const std::string& UserFile() const;
    // The copy, its record and its lock file go.
    void Remove() const;
};

// The copies in the folder that no running program holds, newest first; `own` is never among
// them. Each is read: one that cannot be read carries the reader's message.
std::vector<TRecoveryOffer> FindRecoveries(const TRecoveryCopy& own);

} // namespace korvald
