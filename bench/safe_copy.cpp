// The plainest safe copy, the baseline of a whole `kgf resave`: the file read whole, written to a
// temporary file beside the target, flushed to the disk and renamed over the target.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FROM TO\n", argv[0]);
        return 64;
    }
    const int in = ::open(argv[1], O_RDONLY);
    struct stat status {};
    if (in < 0 || ::fstat(in, &status) != 0)
        return 1;
    const auto size = static_cast<std::size_t>(status.st_size);
    char* const bytes = static_cast<char*>(std::malloc(size + 1));
    std::size_t read = 0;
    for (ssize_t n; bytes && (n = ::read(in, bytes + read, size + 1 - read)) > 0;)
        read += static_cast<std::size_t>(n);
    ::close(in);
    const std::string temporary = std::string(argv[2]) + ".tmp";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (bytes == nullptr || out < 0 || !WriteAll(out, bytes, read) || ::fsync(out) != 0 ||
        ::close(out) != 0 || ::rename(temporary.c_str(), argv[2]) != 0)
        return 1;
    return 0;
}
