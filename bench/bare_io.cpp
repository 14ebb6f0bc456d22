/*
 * Gives the plainest baselines for model file input and output. One reads the whole file with
 * read() and splits it into line views. One writes with a single fwrite over the file. One writes
 * to a ".new" file, syncs it and renames it over the target.
 */
#include "bare_io.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvald::bench {

long ReadSplitLines(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    // The buffer is sized once by fstat. A file that shrinks during the read fails the check
    // below, and one that grows is read only up to that size.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        // A result of 0 means end of file and a negative one an error. Either stops the loop, and
        // the short count then fails.
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != bytes.size())
        return -1;
    std::vector<std::string_view> lines;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    // A final line end adds no empty line: "a\nb\n" and "a\nb" both give 2 lines, and an empty
    // file gives 0.
    while (at < end) {
        const auto* lf = static_cast<const char*>(std::memchr(at, '\n', end - at));
        const char* const lineEnd = lf ? lf : end;
        lines.emplace_back(at, lineEnd - at);
        at = lf ? lf + 1 : end;
    }
    return static_cast<long>(lines.size());
}

bool PlainWrite(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose runs even after a short write, and a failed flush on close also counts as failure.
    return std::fclose(file) == 0 && written;
}

bool SyncedReplace(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".new";
    // "x" makes fopen fail when the ".new" file already exists, so a leftover file makes this
    // return false.
    std::FILE* file = std::fopen(temp.c_str(), "wbx");
    if (!file)
        return false;
    // fflush moves stdio's buffer to the file before fsync.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    // On any failure the temporary file is removed. Only a successful rename changes the target.
    if (std::fclose(file) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace korvald::bench
