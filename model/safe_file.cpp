/*
 * Writes files through a temporary sibling that replaces the target only after a full write and
 * fsync, and reads files whole. Both report failures as Windows-1251 messages built by Failure.
 */
#include "model/safe_file.h"

#include "model/cp1251.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace korvald {
namespace {

// Paths are the system's UTF-8; messages, like every text the user is shown, Windows-1251.
std::string Failure(const std::string& path, int error) {
    return Utf8ToCp1251(path) + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may store fewer bytes than asked, so the loop advances past what was written and
        // retries calls that a signal interrupted.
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

} // namespace

std::string WriteFileSafely(const std::string& path, std::string_view bytes) {
    std::random_device seed;
    // The temporary file lies beside the target, so the rename stays in one directory. O_EXCL
    // makes open fail instead of reusing an existing name.
    const std::string temp = path + ".tmp" + std::to_string(seed() % 1000000);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return Failure(path, errno);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        // errno is saved first because close and unlink may overwrite it.
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Failure(path, error);
    }
    if (::close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Failure(path, error);
    }
    return {};
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = Failure(path, errno);
        return false;
    }
    // Cleared only once the open has succeeded, so an open failure leaves the caller's buffer
    // untouched.
    bytes.clear();
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int readError = errno;
    std::fclose(file);
    if (failed) {
        error = Failure(path, readError);
        return false;
    }
    return true;
}

} // namespace korvald
