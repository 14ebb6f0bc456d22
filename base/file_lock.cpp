#include "base/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace korvald {

std::optional<TFileLock> TFileLock::Take(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::nullopt;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return TFileLock(fd);
}

TFileLock& TFileLock::operator=(TFileLock&& other) noexcept {
    std::swap(Fd, other.Fd);
    return *this;
}

TFileLock::~TFileLock() {
    if (Fd >= 0)
        ::close(Fd);
}

} // namespace korvald
