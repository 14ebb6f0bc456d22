#include "base/safe_file.h"

#include "base/cp1251.h"
#include "base/system_error.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvald {
namespace {

// Paths are the system's UTF-8; messages, like every text the user is shown, Windows-1251.
std::string Failure(const std::string& path, const std::string& cause) {
    return Utf8ToCp1251(path + ": " + cause);
}

std::string Failure(const std::string& path, int error) {
    return Failure(path, SystemErrorText(error));
}

class TFd {
public:
    explicit TFd(int fd) : Fd(fd) {}
    ~TFd() {
        if (Fd >= 0)
            ::close(Fd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;

    int Get() const { return Fd; }
    bool Valid() const { return Fd >= 0; }

private:
    int Fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

ssize_t ReadSome(int fd, char* into, std::size_t size) {
    ssize_t read = 0;
    do
        read = ::read(fd, into, size);
    while (read < 0 && errno == EINTR);
    return read;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The system's own rule for links (fs.protected_symlinks): in a sticky folder that everyone may
// write in, anyone may plant a link under a name the user is about to write, so such a link is
// followed only when it is the user's own or the folder owner's.
bool MayFollow(const std::string& link, const struct stat& info) {
    struct stat folder;
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return true; // the write itself then fails and says why
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || info.st_uid == ::geteuid() || info.st_uid == folder.st_uid;
}

// Where a chain of symbolic links ends: the file a save must replace. Empty, or why the chain is
// not followed.
std::string FollowLinks(const std::string& path, TLinks links, std::string& target) {
    constexpr int MaxLinks = 40; // as the system's own limit on a path
    target = path;
    for (int hops = 0;; ++hops) {
        struct stat info;
        if (::lstat(target.c_str(), &info) != 0)
            return errno == ENOENT ? std::string() : Failure(path, errno);
        if (!S_ISLNK(info.st_mode))
            return {};
        if (links == TLinks::Refuse)
            return Failure(path, "это символьная ссылка; через неё файл не записывается, а то, "
                                 "на что она указывает, не изменено");
        if (hops == MaxLinks)
            return Failure(path, ELOOP);
        if (!MayFollow(target, info))
            return Failure(
                path, (target == path ? "это символьная ссылка" : "символьная ссылка " + target) +
                          " другого пользователя в общей папке с битом sticky; по "
                          "такой ссылке файл не записывается");
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length <= 0)
            return Failure(path, length < 0 ? errno : ENOENT);
        link.resize(static_cast<std::size_t>(length));
        if (link.front() != '/')
            link = target.substr(0, target.rfind('/') + 1) + link;
        target = std::move(link);
    }
}

// What a non-regular target is, for the refusal.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "каталог";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "устройство";
    if (S_ISFIFO(mode))
        return "канал (FIFO)";
    if (S_ISSOCK(mode))
        return "сокет";
    return "особый файл";
}

// A temporary file is hidden and named ".korvald-R-M.tmp": R a random part, M a mark made from
// R and the target's name. No name a user gives a file has that form by accident, the next save
// to the same target tells its own leftovers by it from everything else, and the name is short
// enough to fit beside any name the folder allows. Earlier versions named their temporary files
// "<name>.tmp<digits>", which a user may name a file too: those are left alone.
constexpr std::string_view TempStart = ".korvald-";
constexpr std::string_view TempEnd = ".tmp";
constexpr std::size_t RandomDigits = 16;

std::string Hex(std::uint64_t value) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (int shift = 60; shift >= 0; shift -= 4)
        hex += Digits[(value >> shift) & 0xF];
    return hex;
}

bool IsHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string TempName(const std::string& name, std::string_view random) {
    std::uint64_t mark = 14695981039346656037u; // FNV-1a
    for (const std::string_view part :
         {std::string_view("korvald"), std::string_view(name), random})
        for (const char c : std::string(part) + '/') // a separator no name holds
            mark = (mark ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return std::string(TempStart) + std::string(random) + "-" + Hex(mark) + std::string(TempEnd);
}

bool IsTempOf(std::string_view entry, const std::string& name) {
    if (!entry.starts_with(TempStart) || entry.size() < TempStart.size() + RandomDigits)
        return false;
    const std::string_view random = entry.substr(TempStart.size(), RandomDigits);
    return IsHex(random) && entry == TempName(name, random);
}

// Whether the name still names the open file.
bool StillNamed(int dirFd, const char* name, int fd) {
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// A save holds a lock on its temporary file until the file is renamed, and the lock goes with
// the process: a temporary file of ours for this target that can be locked is one a killed save
// left behind. Nothing else is ever removed.
void RemoveLeftovers(int dirFd, const std::string& name) {
    const int listFd = ::dup(dirFd);
    if (listFd < 0)
        return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempOf(entry->d_name, name))
            continue;
        const TFd fd(::openat(dirFd, entry->d_name,
                              O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
        struct stat opened;
        if (!fd.Valid() || ::fstat(fd.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_uid != ::geteuid() || ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Still the file that was locked, not one a new save has just made under the name.
        if (StillNamed(dirFd, entry->d_name, fd.Get()))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A fresh temporary file, locked; its name in `temp`. -1 with errno on failure.
int CreateTemp(int dirFd, const std::string& name, mode_t mode, std::string& temp) {
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TempName(name, Hex((std::uint64_t{seed()} << 32) | seed()));
        const int fd = ::openat(dirFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno != EEXIST)
                return -1;
            continue;
        }
        // Until it is locked, another save to the same target may take the new file for one a
        // killed save left and remove it; once it is locked no one does. A file removed in
        // between is given up for another.
        ::flock(fd, LOCK_EX);
        if (StillNamed(dirFd, temp.c_str(), fd))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// The old file's permission bits, and its owner and group as far as the user may set them: a
// user who may not give the file away keeps it, in the old group where they belong to it, else
// in their own.
bool KeepAttributes(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        errno = 0;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// 0, or the error; the temporary file is gone either way unless it became the target.
// `stage` is Bytes once the temporary file is made.
int WriteBeside(int dirFd, const std::string& name, const struct stat* old, std::string_view bytes,
                TFileStage& stage) {
    std::string temp;
    // Private until it has the old file's permissions; a new file gets what the umask allows.
    const TFd fd(CreateTemp(dirFd, name, old ? 0600 : 0666, temp));
    if (!fd.Valid())
        return errno;
    stage = TFileStage::Bytes;
    if ((old && !KeepAttributes(fd.Get(), *old)) || !WriteAll(fd.Get(), bytes) ||
        ::fsync(fd.Get()) != 0 || ::renameat(dirFd, temp.c_str(), dirFd, name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(dirFd, temp.c_str(), 0);
        return error;
    }
    // The rename itself reaches the disk with the folder.
    ::fsync(dirFd);
    return 0;
}

// A folder the user may write in but not list still takes the file, only without the clean-up
// and without syncing the folder.
int OpenFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

std::string TooLarge(const std::string& path, const TReadRules& rules) {
    return Failure(path, "файл больше " + std::to_string(rules.Limit >> 20) +
                             " МБ, слишком велик для " + std::string(rules.Kind));
}

std::string NotRegular(const std::string& path, mode_t mode) {
    return Failure(path, "это " + KindOf(mode) + ", а не обычный файл");
}

std::string WriteFile(const std::string& path, std::string_view bytes, TLinks links,
                      TFileStage& stage) {
    std::string target;
    if (std::string refused = FollowLinks(path, links, target); !refused.empty())
        return refused;
    const std::string name = NameOf(target);
    if (name.empty())
        return Failure(path, EISDIR);
    const TFd dirFd(OpenFolder(FolderOf(target)));
    if (!dirFd.Valid())
        return Failure(path, errno);

    struct stat old;
    const bool exists = ::fstatat(dirFd.Get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return Failure(path, errno);
    if (exists && !S_ISREG(old.st_mode))
        return NotRegular(path, old.st_mode) + Utf8ToCp1251("; он не изменён");
    if (exists && old.st_nlink > 1)
        return Failure(path, "у файла есть другие имена (жёсткие ссылки); замена отделила бы "
                             "его от них, поэтому он не изменён");

    RemoveLeftovers(dirFd.Get(), name);
    if (const int error = WriteBeside(dirFd.Get(), name, exists ? &old : nullptr, bytes, stage);
        error != 0)
        return Failure(path, error);
    return {};
}

} // namespace

std::string WriteFileSafely(const std::string& path, std::string_view bytes, TLinks links,
                            TFileStage* failedAt) {
    TFileStage stage = TFileStage::Opening;
    std::string error = WriteFile(path, bytes, links, stage);
    if (failedAt)
        *failedAt = stage;
    return error;
}

void RemoveWriteLeftovers(const std::string& path) {
    const TFd dirFd(OpenFolder(FolderOf(path)));
    if (dirFd.Valid())
        RemoveLeftovers(dirFd.Get(), NameOf(path));
}

std::string NotARegularFile(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    return NotRegular(path, info.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error,
                   const TReadRules& rules, TFileStage* failedAt) {
    if (failedAt)
        *failedAt = TFileStage::Opening;
    // When only regular files are taken a device is not even opened: opening some has effects.
    struct stat named;
    if (rules.RegularOnly && ::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode) &&
        !S_ISDIR(named.st_mode)) {
        error = NotRegular(path, named.st_mode);
        return false;
    }
    // Opening a FIFO waits for a writer, for ever if none comes; opened without waiting, one
    // with no writer reads as empty at once. The reads wait again, so that a pipe that is being
    // written is read whole.
    const TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info;
    int unopened = 0;
    if (!fd.Valid() || ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK) != 0 ||
        ::fstat(fd.Get(), &info) != 0)
        unopened = errno;
    else if (S_ISDIR(info.st_mode))
        unopened = EISDIR;
    if (unopened != 0) {
        error = Failure(path, unopened);
        return false;
    }
    if (rules.RegularOnly && !S_ISREG(info.st_mode)) {
        error = NotRegular(path, info.st_mode);
        return false;
    }
    if (failedAt)
        *failedAt = TFileStage::Bytes;
    return ReadWholeDescriptor(fd.Get(), path, bytes, error, rules);
}

bool ReadWholeDescriptor(int fd, const std::string& name, std::string& bytes, std::string& error,
                         const TReadRules& rules) {
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error = Failure(name, errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = Failure(name, EISDIR);
        return false;
    }
    // A regular file knows its size: a larger one is refused unread, any other is read into one
    // piece of its size. Pipes and devices tell nothing and are read up to the limit. A file
    // opened before may have been read in part: what is left is read.
    std::size_t size = 0;
    if (S_ISREG(info.st_mode)) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        size = static_cast<std::size_t>(info.st_size - (at > 0 && at <= info.st_size ? at : 0));
    }
    if (size > rules.Limit) {
        error = TooLarge(name, rules);
        return false;
    }
    try {
        bytes.clear();
        bytes.resize(size);
        std::size_t got = 0;
        ssize_t read = 1;
        while (got < size && (read = ReadSome(fd, bytes.data() + got, size - got)) > 0)
            got += static_cast<std::size_t>(read);
        bytes.resize(got);
        // What comes past the size: all of a pipe or a device, or what a file grew by meanwhile.
        char more[65536];
        while (read > 0 && (read = ReadSome(fd, more, sizeof more)) > 0) {
            if (bytes.size() + static_cast<std::size_t>(read) > rules.Limit) {
                error = TooLarge(name, rules);
                return false;
            }
            bytes.append(more, static_cast<std::size_t>(read));
        }
        if (read < 0) {
            error = Failure(name, errno);
            return false;
        }
    } catch (const std::bad_alloc&) {
        error = Failure(name, ENOMEM);
        return false;
    }
    return true;
}

} // namespace korvald
