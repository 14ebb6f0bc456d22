#include "shell/recovery.h"

#include "base/ini.h"
#include "base/safe_file.h"
#include "modelfile/kgf_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <random>
#include <signal.h>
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

// What a program that was killed before it wrote a copy leaves: a lock and maybe a record,
// removed once no program holds the lock.
void RemoveIfForsaken(const std::string& folder, const std::string& id) {
    std::error_code error;
    if (fs::exists(InFolder(folder, id, ModelExt), error) || error)
        return;
    if (const auto lock = TFileLock::Take(InFolder(folder, id, LockExt))) {
        RemoveFile(InFolder(folder, id, ModelExt));
        RemoveFile(InFolder(folder, id, RecordExt));
        RemoveFile(InFolder(folder, id, LockExt));
    }
}

} // namespace

std::string RecordText(const TRecoveryRecord& record) {
    TIniFile ini = TIniFile::Parse({});
    ini.Write(Section, "File", record.File);
    ini.Write(Section, "Time", std::to_string(record.Time));
    ini.Write(Section, "Process", std::to_string(record.Process));
    ini.Write(Section, "Boot", record.Boot);
    return ini.Text();
}

std::optional<TRecoveryRecord> ParseRecord(std::string_view text) {
    const TIniFile ini = TIniFile::Parse(text);
    const auto file = ini.Read(Section, "File");
    const auto time = ParseNumber(ini.Read(Section, "Time"));
    const auto process = ParseNumber(ini.Read(Section, "Process"));
    if (!file || !time || !process)
        return std::nullopt;
    return TRecoveryRecord{*file, *time, *process, ini.ReadString(Section, "Boot")};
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

bool ProcessRunning(const TRecoveryRecord& record) {
    if (record.Boot != CurrentBootId() || record.Process <= 0)
        return false;
    return ::kill(static_cast<pid_t>(record.Process), 0) == 0 || errno == EPERM;
}

TRecoveryCopy::TRecoveryCopy(std::string folder) : Place(std::move(folder)) {
    if (Place.empty())
        return;
    std::error_code error;
    fs::create_directories(Place, error);
    fs::permissions(Place, fs::perms::owner_all, fs::perm_options::replace, error);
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
        const TRecoveryRecord record{userFile, static_cast<std::int64_t>(std::time(nullptr)),
                                     static_cast<std::int64_t>(::getpid()), CurrentBootId()};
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
        offer.Lock = TFileLock::Take(InFolder(folder, id, LockExt));
        if (!offer.Lock)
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
        offers.push_back(std::move(offer));
    }
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a.CopyTime > b.CopyTime; });
    return offers;
}

} // namespace korvald
