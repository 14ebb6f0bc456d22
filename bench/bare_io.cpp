#include "bare_io.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace korvald::bench {

long GetlineLoop(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    long lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

bool PlainWrite(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

bool SyncedReplace(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".new";
    std::FILE* file = std::fopen(temp.c_str(), "wbx");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    if (std::fclose(file) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace korvald::bench
