/*
 * Takes an exclusive, non-blocking flock on a regular file, creating the file if it is missing,
 * and holds the open descriptor for the object's lifetime. The lock goes away when the descriptor
 * is closed.
 */
#include "base/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace korvald {

std::optional<TFileLock> TFileLock::Take(const std::string& path, TRefusal* refusal) {
    const auto refuse = [refusal](TRefusal why) {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    // Whatever stands under the name, the open neither waits on it (a FIFO, a device) nor
    // follows it (a link).
    const int fd = ::open(path.c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    // O_NOFOLLOW makes a final symlink fail with ELOOP, and O_RDWR on a folder fails with EISDIR.
    // Both are reported as NotAFile.
    if (fd < 0)
        return refuse(errno == ELOOP || errno == EISDIR ? TRefusal::NotAFile : TRefusal::Failed);
    struct stat info;
    std::optional<TRefusal> why;
    if (::fstat(fd, &info) != 0)
        why = TRefusal::Failed;
    else if (!S_ISREG(info.st_mode))
        why = TRefusal::NotAFile;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        why = errno == EWOULDBLOCK ? TRefusal::Held : TRefusal::Failed;
    if (!why)
        return TFileLock(fd);
    ::close(fd);
    return refuse(*why);
}

TFileLock& TFileLock::operator=(TFileLock&& other) noexcept {
    // Swapping hands the old descriptor to `other`, whose destructor closes it and so releases
    // that lock.
    std::swap(Fd, other.Fd);
    return *this;
}

TFileLock::~TFileLock() {
    if (Fd >= 0)
        ::close(Fd);
}

} // namespace korvald
