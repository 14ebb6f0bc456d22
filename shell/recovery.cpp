#include "shell/recovery.h"

#include "base/cp1251.h"
#include "base/ini.h"
#include "base/safe_file.h"
#include "model/model_diff.h"
#include "modelfile/kgf_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace korvald {
namespace {

namespace fs = std::filesystem;

constexpr const char* Section = "Recovery";
constexpr const char* ModelExt = ".kgf";
constexpr const char* RecordExt = ".rec";
constexpr const char* LockExt = ".lock";

std::optional<std::int64_t> ParseNumber(const std::optional<std::string>& text) {
    if (!text)
        return std::nullopt;
    std::int64_t value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string InFolder(const std::string& folder, const std::string& id, const char* ext) {
    return folder + "/" + id + ext;
}

// The file, and whatever writes to it that were killed left beside it: nothing will write
// there again to clear it.
void RemoveFile(const std::string& path) {
    RemoveWriteLeftovers(path);
    std::error_code ignored;
    fs::remove(path, ignored);
}

std::int64_t ModifiedTime(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_mtime) : 0;
}

std::string NewId() {
    std::random_device random;
    std::uniform_int_distribution<std::uint32_t> any;
    char hex[9];
    const std::uint32_t value = any(random);
    for (int i = 0; i < 8; ++i)
        hex[i] = "0123456789abcdef"[(value >> (28 - 4 * i)) & 0xF];
    hex[8] = '\0';
    return std::to_string(::getpid()) + "-" + hex;
}

// A lock file that is a link, a folder or anything but a regular file no program of ours holds:
// it is removed (a link alone, never what it names; a folder only when empty) and made afresh.
// nullopt when the lock is held, or when the lock file stays what it is; then `problem` says
// why, unless the lock is simply held.
std::optional<TFileLock> TakeLock(const std::string& path, std::string& problem) {
    TFileLock::TRefusal refusal{};
    std::optional<TFileLock> lock = TFileLock::Take(path, &refusal);
    std::error_code error;
    if (!lock && refusal == TFileLock::TRefusal::NotAFile && fs::remove(path, error))
        lock = TFileLock::Take(path, &refusal);
    if (lock || refusal == TFileLock::TRefusal::Held)
        return lock;
    const std::string kind = NotARegularFile(path);
    problem = (kind.empty() ? Utf8ToCp1251(path + ": файл блокировки не открывается") : kind) +
              Utf8ToCp1251("; пока он не удалён, копию нельзя восстановить");
    return std::nullopt;
}

// What a program that was killed before it wrote a copy leaves: a lock and maybe a record,
// removed once no program holds the lock.
void RemoveIfForsaken(const std::string& folder, const std::string& id) {
    std::error_code error;
    if (fs::exists(InFolder(folder, id, ModelExt), error) || error)
        return;
    std::string problem;
    if (const auto lock = TakeLock(InFolder(folder, id, LockExt), problem)) {
        RemoveFile(InFolder(folder, id, ModelExt));
        RemoveFile(InFolder(folder, id, RecordExt));
        RemoveFile(InFolder(folder, id, LockExt));
    }
}

// The state letter and the start of a process, from /proc/PID/stat.
struct TProcessStat {
    char State = '?';
    std::int64_t Started = 0;
};

std::optional<TProcessStat> ReadProcessStat(std::int64_t process) {
    std::string text;
    std::string error;
    if (!ReadWholeFile("/proc/" + std::to_string(process) + "/stat", text, error))
        return std::nullopt;
    // "PID (NAME) STATE PPID ...": the name may hold blanks and brackets, so the fields are
    // counted from the last ')'; the start time is the 22nd field, the 20th after the name.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    TProcessStat stat;
    std::string skipped;
    fields >> stat.State;
    for (int field = 4; field < 22 && fields; ++field)
        fields >> skipped;
    fields >> stat.Started;
    if (!fields)
        return std::nullopt;
    return stat;
}

// When the system was booted, seconds since 1970; 0 when it does not tell.
std::int64_t BootTime() {
    std::string text;
    std::string error;
    if (!ReadWholeFile("/proc/stat", text, error))
        return 0;
    const std::size_t line = text.find("\nbtime ");
    long long time = 0;
    return line != std::string::npos && std::sscanf(text.c_str() + line + 7, "%lld", &time) == 1
               ? time
               : 0;
}

// The difference of a copy from the user's file it names; none when there is no file to read.
std::optional<TFileDifference> DifferenceFromFile(const TModel& copy, const std::string& file) {
    if (file.empty())
        return std::nullopt;
    TModel saved;
    if (!LoadKGFFile(file, saved))
        return std::nullopt;
    const TModelDiff diff = DiffModels(saved, copy);
    return TFileDifference{static_cast<int>(diff.Nodes.size()),
                           !diff.ModelFields.empty() || !diff.ModelTexts.empty()};
}

} // namespace

std::string RecordText(const TRecoveryRecord& record) {
    TIniFile ini = TIniFile::Parse({});
    ini.Write(Section, "File", record.File);
    ini.Write(Section, "Time", std::to_string(record.Time));
    ini.Write(Section, "Process", std::to_string(record.Process));
    ini.Write(Section, "Boot", record.Boot);
    ini.Write(Section, "Started", std::to_string(record.Started));
    return ini.Text();
}

std::optional<TRecoveryRecord> ParseRecord(std::string_view text) {
    const TIniFile ini = TIniFile::Parse(text);
    const auto file = ini.Read(Section, "File");
    const auto time = ParseNumber(ini.Read(Section, "Time"));
    const auto process = ParseNumber(ini.Read(Section, "Process"));
    if (!file || !time || !process)
        return std::nullopt;
    return TRecoveryRecord{*file, *time, *process, ini.ReadString(Section, "Boot"),
                           ParseNumber(ini.Read(Section, "Started")).value_or(0)};
}

std::string CurrentBootId() {
    std::string bytes;
    std::string error;
    if (!ReadWholeFile("/proc/sys/kernel/random/boot_id", bytes, error))
        return {};
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.pop_back();
    return bytes;
}

std::int64_t ProcessStarted(std::int64_t process) {
    const auto stat = ReadProcessStat(process);
    return stat ? stat->Started : 0;
}

bool ProcessRunning(const TRecoveryRecord& record) {
    if (record.Boot != CurrentBootId() || record.Process <= 0)
        return false;
    const auto stat = ReadProcessStat(record.Process);
    if (!stat) // a system without /proc tells no more than that the id is in use
        return ::kill(static_cast<pid_t>(record.Process), 0) == 0;
    // A zombie is dead: only its parent has yet to hear of it.
    if (stat->State == 'Z' || stat->State == 'X' || stat->State == 'x')
        return false;
    if (record.Started != 0)
        return stat->Started == record.Started;
    // A record of an earlier version: the process that has the id now is not its writer when it
    // started after the record was written. The start is known to the second, and the record's
    // time is cut to it.
    const long ticks = ::sysconf(_SC_CLK_TCK);
    const std::int64_t boot = BootTime();
    if (ticks <= 0 || boot == 0)
        return true;
    return boot + stat->Started / ticks <= record.Time + 1;
}

TRecoveryCopy::TRecoveryCopy(std::string folder) : Place(std::move(folder)) {
    if (Place.empty())
        return;
    // Made private from the start; one that was there before must be as private.
    std::error_code error;
    fs::create_directories(fs::path(Place).parent_path(), error);
    ::mkdir(Place.c_str(), 0700);
    struct stat info;
    if (::stat(Place.c_str(), &info) != 0)
        return;
    if (!S_ISDIR(info.st_mode))
        Refusal = ": это не папка";
    else if (info.st_uid != ::geteuid())
        Refusal = ": папка копий для восстановления принадлежит другому пользователю";
    else if ((info.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%03o", static_cast<unsigned>(info.st_mode & 0777));
        Refusal = ": папка копий для восстановления открыта другим пользователям (права " +
                  std::string(mode) +
                  "), и они могли бы читать копии моделей; закройте её "
                  "(chmod 700)";
    }
    if (!Refusal.empty()) {
        Refusal = Utf8ToCp1251(Place + Refusal + "; автосохранение выключено");
        return;
    }
    Name = NewId();
    Lock = TFileLock::Take(InFolder(Place, Name, LockExt));
}

TRecoveryCopy::~TRecoveryCopy() {
    // The lock file stays beside a copy a later start will offer, and goes with the last of it.
    if (Active() && !Written)
        RemoveFile(InFolder(Place, Name, LockExt));
}

std::string TRecoveryCopy::ModelPath() const {
    return InFolder(Place, Name, ModelExt);
}

std::string TRecoveryCopy::RecordPath() const {
    return InFolder(Place, Name, RecordExt);
}

std::string TRecoveryCopy::Write(const TModel& model, const std::string& userFile) {
    if (!Active())
        return {};
    // The record first: a copy is never found without the record that says whose it is. It
    // changes only with the user's file, so that an autosave costs one save.
    if (!Written || RecordedFile != userFile) {
        const std::int64_t process = ::getpid();
        const TRecoveryRecord record{userFile, static_cast<std::int64_t>(std::time(nullptr)),
                                     process, CurrentBootId(), ProcessStarted(process)};
        if (std::string error = WriteFileSafely(RecordPath(), RecordText(record)); !error.empty())
            return error;
        Written = true;
        RecordedFile = userFile;
    }
    const TFileResult saved = SaveKGFFile(model, ModelPath());
    return saved.Message;
}

void TRecoveryCopy::Discard() {
    if (!Written)
        return;
    // The model first: a record without its model is never offered.
    RemoveFile(ModelPath());
    RemoveFile(RecordPath());
    Written = false;
}

const std::string& TRecoveryOffer::UserFile() const {
    static const std::string none;
    return Record ? Record->File : none;
}

void TRecoveryOffer::Remove() const {
    const std::string folder = fs::path(Copy).parent_path().string();
    RemoveFile(Copy);
    RemoveFile(InFolder(folder, Id, RecordExt));
    RemoveFile(InFolder(folder, Id, LockExt));
}

std::vector<TRecoveryOffer> FindRecoveries(const TRecoveryCopy& own) {
    std::vector<TRecoveryOffer> offers;
    if (!own.Active())
        return offers;
    const std::string& folder = own.Folder();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        const std::string id = path.stem().string();
        if (path.extension() == LockExt && id != own.Id())
            RemoveIfForsaken(folder, id);
        // Hidden names are the temporary files of writes under way or killed.
        if (path.extension() != ModelExt || id.empty() || id.front() == '.' || id == own.Id())
            continue;
        TRecoveryOffer offer;
        offer.Lock = TakeLock(InFolder(folder, id, LockExt), offer.Error);
        if (!offer.Lock && offer.Error.empty())
            continue;
        std::string text;
        std::string unread;
        if (ReadWholeFile(InFolder(folder, id, RecordExt), text, unread))
            offer.Record = ParseRecord(text);
        if (offer.Record && ProcessRunning(*offer.Record))
            continue;
        offer.Id = id;
        offer.Copy = path.string();
        offer.CopyTime = ModifiedTime(offer.Copy);
        if (const TFileResult read = LoadKGFFile(offer.Copy, offer.Model); !read)
            offer.Error = read.Message;
        else if (offer.Error.empty())
            offer.FromFile = DifferenceFromFile(offer.Model, offer.UserFile());
        offers.push_back(std::move(offer));
    }
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a.CopyTime > b.CopyTime; });
    return offers;
}

} // namespace korvald
