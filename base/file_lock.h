#pragma once

#include <optional>
#include <string>

namespace korvald {

// An exclusive lock on a file that lasts as long as the object, or the process: a program
// killed on the way leaves nothing locked. The file is made when missing and never removed
// here.
class TFileLock {
public:
    // nullopt when another holder has the lock or the file cannot be opened.
    static std::optional<TFileLock> Take(const std::string& path);

    TFileLock(TFileLock&& other) noexcept : Fd(other.Fd) { other.Fd = -1; }
    TFileLock& operator=(TFileLock&& other) noexcept;
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    explicit TFileLock(int fd) : Fd(fd) {}
    int Fd;
};

} // namespace korvald
