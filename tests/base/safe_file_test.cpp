#include "base/cp1251.h"
#include "base/safe_file.h"
#include "base/system_error.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace korvald {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const test::TTempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct stat Status(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// The message, in UTF-8 for the expectations.
std::string Written(const std::string& path, std::string_view bytes,
                    TLinks links = TLinks::Follow) {
    return Cp1251ToUtf8(WriteFileSafely(path, bytes, links));
}

std::string ReadError(const std::string& path) {
    std::string bytes;
    std::string error;
    EXPECT_FALSE(ReadWholeFile(path, bytes, error)) << path;
    return Cp1251ToUtf8(error);
}

// A save killed half-way: the child process dies of SIGXFSZ in the middle of writing.
void KilledSave(const std::string& path) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        WriteFileSafely(path, std::string(1 << 20, 'k'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
}

TEST(SafeFile, ReplacesTheOldFileWhole) {
    test::TTempDir dir;
    const std::string path = dir.File("model.kgf");
    test::WriteBytes(path, "old contents that are longer");
    EXPECT_EQ(WriteFileSafely(path, "new\r\n"), "");
    EXPECT_EQ(test::ReadBytes(path), "new\r\n");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"model.kgf"});
    std::string bytes;
    std::string error;
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    EXPECT_EQ(bytes, "new\r\n");
}

// A link is followed, through a chain and relative to its own folder: the file it names gets
// the new contents and the links stay links.
TEST(SafeFile, FollowsSymbolicLinks) {
    test::TTempDir dir;
    fs::create_directory(dir.Path() / "models");
    test::WriteBytes(dir.File("models/real.kgf"), "old");
    fs::create_symlink("models/real.kgf", dir.Path() / "link.kgf");
    fs::create_symlink(dir.Path() / "link.kgf", dir.Path() / "models/second.kgf");
    EXPECT_EQ(Written(dir.File("models/second.kgf"), "new"), "");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.kgf"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "models/second.kgf"));
    EXPECT_EQ(test::ReadBytes(dir.File("models/real.kgf")), "new");

    // A link to a file not there yet makes that file.
    fs::create_symlink("made.kgf", dir.Path() / "ahead.kgf");
    EXPECT_EQ(Written(dir.File("ahead.kgf"), "made"), "");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "ahead.kgf"));
    EXPECT_EQ(test::ReadBytes(dir.File("made.kgf")), "made");

    fs::create_symlink("loop2", dir.Path() / "loop1");
    fs::create_symlink("loop1", dir.Path() / "loop2");
    EXPECT_EQ(Written(dir.File("loop1"), "x"),
              dir.File("loop1") + ": Слишком много уровней символьных ссылок");
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"ahead.kgf", "link.kgf", "loop1", "loop2",
                                                      "made.kgf", "models"}));
}

// In a sticky folder that everyone may write in, a link is followed as the system's
// fs.protected_symlinks follows it: only one of the user's own or of the folder's owner; the
// file another user's link names is left alone. A link refused where the caller says so is
// never followed, and stays.
TEST(SafeFile, FollowsOnlyTheLinksTheSystemWouldFollow) {
    test::TTempDir dir;
    const uid_t me = ::geteuid();
    const uid_t other = me + 4321;
    struct TCase {
        const char* What;
        mode_t FolderMode;
        uid_t FolderOwner;
        uid_t LinkOwner;
        TLinks Links;
        bool Followed;
    };
    const TCase cases[] = {
        {"another user's link in a shared sticky folder", 01777, me, other, TLinks::Follow, false},
        {"the user's own link there", 01777, other, me, TLinks::Follow, true},
        {"the folder owner's link there", 01777, other, other, TLinks::Follow, true},
        {"another user's link, the folder not sticky", 0777, me, other, TLinks::Follow, true},
        {"another user's link, the folder not open to all", 01775, me, other, TLinks::Follow, true},
        {"a link where links are refused", 0700, me, me, TLinks::Refuse, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path folder = dir.Path() / "shared";
        fs::remove_all(folder);
        fs::create_directory(folder);
        const std::string target = dir.File("profile");
        const std::string link = (folder / "MB.INI").string();
        test::WriteBytes(target, "the user's profile\n");
        fs::create_symlink(target, link);
        if (::lchown(link.c_str(), c.LinkOwner, static_cast<gid_t>(-1)) != 0 ||
            ::chown(folder.c_str(), c.FolderOwner, static_cast<gid_t>(-1)) != 0)
            GTEST_SKIP() << "files of another user cannot be made here: " << std::strerror(errno);
        ASSERT_EQ(::chmod(folder.c_str(), c.FolderMode), 0);

        const std::string message = Written(link, "[Desktop]\r\n", c.Links);
        EXPECT_EQ(message.empty(), c.Followed) << message;
        EXPECT_EQ(test::ReadBytes(target), c.Followed ? "[Desktop]\r\n" : "the user's profile\n");
        EXPECT_TRUE(fs::is_symlink(link));
        if (!c.Followed) {
            EXPECT_TRUE(message.starts_with(link + ": это символьная ссылка")) << message;
        }
        ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    }
}

// Two saves to one target at once: the one starting clears what it takes for the leftovers of
// killed saves, and may find the other's new temporary file before that one is locked. The
// other then makes another and succeeds. The moment is made exact: the save runs in a child
// process that the test stops as the system hands it its new file, while the test clears as the
// second save does.
TEST(SafeFile, ASaveWhoseNewFileIsClearedBeforeItIsLockedMakesAnother) {
    test::TTempDir dir;
    const std::string path = dir.File("model.kgf");
    test::WriteBytes(path, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(3);
        ::raise(SIGSTOP);
        ::_exit(WriteFileSafely(path, "new").empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "processes cannot be traced here";
    ASSERT_TRUE(WIFSTOPPED(status));
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool creating = false;
    bool cleared = false;
    while (::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) == 0 &&
           ::waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        __ptrace_syscall_info call{};
        if (WSTOPSIG(status) != (SIGTRAP | 0x80) ||
            ::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0)
            continue;
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY)
            creating = call.entry.nr == SYS_openat && (call.entry.args[2] & O_CREAT) != 0;
        else if (call.op == PTRACE_SYSCALL_INFO_EXIT && creating && !call.exit.is_error &&
                 !cleared) {
            RemoveWriteLeftovers(path);
            cleared = Entries(dir) == std::vector<std::string>{"model.kgf"};
            EXPECT_TRUE(cleared) << "the new file was not taken for a leftover";
        }
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed: " << status;
    EXPECT_TRUE(cleared);
    EXPECT_EQ(test::ReadBytes(path), "new");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"model.kgf"});
}

// Folders, pipes and sockets, and links to them, are refused and left as they were.
TEST(SafeFile, RefusesWhatIsNotARegularFile) {
    test::TTempDir dir;
    fs::create_directories(dir.Path() / "folder/inner");
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, dir.File("socket").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("fifo", dir.Path() / "link-to-fifo");
    const std::pair<std::string, std::string> cases[] = {
        {"folder", "каталог"},
        {"fifo", "канал (FIFO)"},
        {"socket", "сокет"},
        {"link-to-fifo", "канал (FIFO)"},
    };
    for (const auto& [name, kind] : cases) {
        const std::string path = dir.File(name);
        const struct stat before = Status(path);
        EXPECT_EQ(Written(path, "new"),
                  path + ": это " + kind + ", а не обычный файл; он не изменён");
        const struct stat after = Status(path);
        EXPECT_EQ(after.st_ino, before.st_ino) << name;
        EXPECT_EQ(after.st_mode, before.st_mode) << name;
    }
    ::close(sock);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"fifo", "folder", "link-to-fifo", "socket"}));
    EXPECT_TRUE(fs::is_directory(dir.Path() / "folder/inner"));
}

// Made in the test's own folder: a device node of the machine's is never the target.
TEST(SafeFile, RefusesADeviceNode) {
    test::TTempDir dir;
    const std::string path = dir.File("null");
    if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "device nodes cannot be made here: " << std::strerror(errno);
    EXPECT_EQ(Written(path, "new"), path + ": это устройство, а не обычный файл; он не изменён");
    EXPECT_TRUE(S_ISCHR(Status(path).st_mode));
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"null"});
}

TEST(SafeFile, KeepsPermissionsAndOwner) {
    test::TTempDir dir;
    const std::string path = dir.File("model.kgf");
    test::WriteBytes(path, "old");
    for (const mode_t mode : {0600, 0640, 0444}) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        EXPECT_EQ(Written(path, "new"), "");
        EXPECT_EQ(Status(path).st_mode & 07777, mode);
    }
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
        EXPECT_EQ(Written(path, "newer"), "");
        EXPECT_EQ(Status(path).st_uid, 4321u);
        EXPECT_EQ(Status(path).st_gid, 4322u);
    }
    // A new file gets what the umask leaves.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(Written(dir.File("fresh.kgf"), "new"), "");
    EXPECT_EQ(Status(dir.File("fresh.kgf")).st_mode & 07777, 0666 & ~mask);
}

// Replacing one name of a file with several would split it from the others; it is refused.
TEST(SafeFile, RefusesAFileWithOtherHardLinks) {
    test::TTempDir dir;
    const std::string path = dir.File("model.kgf");
    test::WriteBytes(path, "old");
    fs::create_hard_link(path, dir.Path() / "other-name.kgf");
    EXPECT_NE(Written(path, "new").find(path + ": у файла есть другие имена (жёсткие ссылки)"),
              std::string::npos);
    EXPECT_EQ(test::ReadBytes(path), "old");
    EXPECT_EQ(fs::hard_link_count(path), 2u);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"model.kgf", "other-name.kgf"}));
}

// The temporary file's name fits beside any name the folder allows.
TEST(SafeFile, WritesTheLongestNameAFolderAllows) {
    test::TTempDir dir;
    const std::string name = std::string(251, 'm') + ".kgf";
    ASSERT_EQ(name.size(), 255u);
    EXPECT_EQ(Written(dir.File(name), "first"), "");
    EXPECT_EQ(Written(dir.File(name), "second"), "");
    EXPECT_EQ(test::ReadBytes(dir.File(name)), "second");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{name});
    EXPECT_EQ(Written(dir.File(name + "x"), "x"),
              dir.File(name + "x") + ": Слишком длинное имя файла");
}

// What a killed save to `path` left beside it.
std::vector<std::string> LeftByAKilledSave(const test::TTempDir& dir, const std::string& path) {
    const std::vector<std::string> before = Entries(dir);
    KilledSave(path);
    std::vector<std::string> left;
    for (const std::string& name : Entries(dir))
        if (!std::binary_search(before.begin(), before.end(), name))
            left.push_back(name);
    return left;
}

// A killed save leaves the old file whole and its temporary file beside it; the next save to
// the same target removes it once no running save holds it, and nothing else: the user's own
// files stay whatever their names, those that earlier versions' temporary files were named
// like ("<name>.tmp<digits>") included.
TEST(SafeFile, NextSaveRemovesOnlyWhatAKilledSaveLeft) {
    test::TTempDir dir;
    const std::string path = dir.File("model.kgf");
    const std::string other = dir.File("other.kgf");
    test::WriteBytes(path, "old");
    test::WriteBytes(other, "other");
    const std::string users[] = {
        "model.kgf.tmp1",      "model.kgf.tmp2024",
        "model.kgf.tmp123456", "model.kgf.tmp-notes",
        ".korvald-notes.tmp",  ".korvald-0123456789abcdef-0123456789abcdef.tmp",
    };
    for (const std::string& name : users)
        test::WriteBytes(dir.File(name), "the user's own " + name);
    const std::vector<std::string> left = LeftByAKilledSave(dir, path);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(LeftByAKilledSave(dir, other).size(), 1u);
    EXPECT_EQ(test::ReadBytes(path), "old");
    EXPECT_TRUE(left.front().starts_with(".korvald-")) << left.front();

    {
        // As a running save does.
        const int fd = ::open(dir.File(left.front()).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        EXPECT_EQ(Written(path, "new"), "");
        EXPECT_TRUE(fs::exists(dir.Path() / left.front()));
        ::close(fd);
    }
    EXPECT_EQ(Written(path, "newer"), "");
    EXPECT_EQ(test::ReadBytes(path), "newer");
    EXPECT_FALSE(fs::exists(dir.Path() / left.front()));
    EXPECT_EQ(Entries(dir).size(), std::size(users) + 3);
    EXPECT_EQ(Written(other, "new other"), "");
    std::vector<std::string> expected(std::begin(users), std::end(users));
    expected.insert(expected.end(), {"model.kgf", "other.kgf"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(dir), expected);
    for (const std::string& name : users)
        EXPECT_EQ(test::ReadBytes(dir.File(name)), "the user's own " + name);
}

TEST(SafeFile, RefusesAFileOverTheLimitUnread) {
    test::TTempDir dir;
    const std::string path = dir.File("huge.kgf");
    test::WriteBytes(path, "");
    fs::resize_file(path, MaxFileSize + 1); // sparse: takes no room on the disk
    std::string bytes = "untouched";
    std::string error;
    EXPECT_FALSE(ReadWholeFile(path, bytes, error));
    EXPECT_EQ(Cp1251ToUtf8(error), path + ": файл больше 64 МБ, слишком велик для файла модели");
    EXPECT_EQ(bytes, "untouched");

    fs::resize_file(path, MaxFileSize);
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    EXPECT_EQ(bytes.size(), MaxFileSize);
}

// An endless pipe is read up to the limit and no further, however its writer keeps pace.
TEST(SafeFile, RefusesAnEndlessPipeAtTheLimit) {
    test::TTempDir dir;
    const std::string path = dir.File("endless");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
    // A reader that reads nothing lets the writer in before the read begins, and keeps it
    // writing until the read is over.
    const int idle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int out = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(idle, 0);
    ASSERT_GE(out, 0);
    std::thread writer([out] {
        const std::string zeros(65536, '\0');
        while (::write(out, zeros.data(), zeros.size()) > 0) {
        }
        ::close(out);
    });
    std::string bytes;
    std::string error;
    EXPECT_FALSE(ReadWholeFile(path, bytes, error));
    ::close(idle);
    writer.join();
    std::signal(SIGPIPE, oldPipe);
    EXPECT_EQ(Cp1251ToUtf8(error), path + ": файл больше 64 МБ, слишком велик для файла модели");
    EXPECT_LE(bytes.capacity(), 2 * MaxFileSize);
}

// A FIFO that no one writes to is read at once, as empty, instead of waiting for a writer.
TEST(SafeFile, ReadsAFifoWithoutAWriterAsEmpty) {
    test::TTempDir dir;
    const std::string path = dir.File("silent");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    struct TRead {
        bool Ok;
        std::string Bytes;
        std::string Error;
    };
    std::future<TRead> read = std::async(std::launch::async, [&path] {
        TRead result{false, "untouched", ""};
        result.Ok = ReadWholeFile(path, result.Bytes, result.Error);
        return result;
    });
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the read waits for a writer";
        ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK)); // lets it go
    }
    const TRead result = read.get();
    EXPECT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Bytes, "");
}

// Made in the test's own folder, like the system's /dev/zero.
TEST(SafeFile, RefusesAnEndlessDeviceAtTheLimit) {
    test::TTempDir dir;
    const std::string path = dir.File("zero");
    if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) != 0)
        GTEST_SKIP() << "device nodes cannot be made here: " << std::strerror(errno);
    EXPECT_EQ(ReadError(path), path + ": файл больше 64 МБ, слишком велик для файла модели");
}

// The common causes in Russian, in the messages of both directions; the system's own text for
// the others.
TEST(SafeFile, CausesAreTold) {
    test::TTempDir dir;
    const std::string missing = dir.File("нет такой папки/модель.kgf");
    EXPECT_EQ(Written(missing, "x"), missing + ": Нет такого файла или каталога");
    EXPECT_EQ(ReadError(missing), missing + ": Нет такого файла или каталога");
    EXPECT_EQ(ReadError(dir.Path().string()), dir.Path().string() + ": Это каталог");
    if (::geteuid() != 0) { // the superuser passes every permission
        fs::create_directory(dir.Path() / "closed");
        fs::permissions(dir.Path() / "closed", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(Written(dir.File("closed/m.kgf"), "x"),
                  dir.File("closed/m.kgf") + ": Отказано в доступе");
        // A folder one may write in but not list takes the file all the same.
        fs::create_directory(dir.Path() / "drop");
        fs::permissions(dir.Path() / "drop", fs::perms::owner_write | fs::perms::owner_exec);
        EXPECT_EQ(Written(dir.File("drop/m.kgf"), "x"), "");
        fs::permissions(dir.Path() / "drop", fs::perms::owner_all);
        EXPECT_EQ(test::ReadBytes(dir.File("drop/m.kgf")), "x");
    }
    EXPECT_EQ(SystemErrorText(ENOSPC), "На устройстве не осталось свободного места");
    EXPECT_EQ(SystemErrorText(EROFS), "Файловая система доступна только для чтения");
    EXPECT_EQ(SystemErrorText(EPIPE), std::strerror(EPIPE));
}

} // namespace
} // namespace korvald
