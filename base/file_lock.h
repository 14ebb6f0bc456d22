#pragma once

#include <optional>
#include <string>

namespace korvald {

// An exclusive lock on a file that lasts as long as the object, or the process: a program
// killed on the way leaves nothing locked. The file is made when missing and never removed
// here. A symbolic link is never followed (it would have the lock made wherever it points), and
// only a regular file is locked.
class TFileLock {
public:
    // Why no lock was taken.
    enum class TRefusal {
        Held,     // another holder has it
        NotAFile, // the name is a link, a folder or another thing than a regular file
        Failed,   // it cannot be opened or made
    };

    // nullopt, and the reason in `refusal` when one is given, when no lock was taken.
    static std::optional<TFileLock> Take(const std::string& path, TRefusal* refusal = nullptr);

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
