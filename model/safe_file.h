#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace korvald {

enum class TFileStatus { Ok, IoError, Damaged };

// The outcome of a file operation: a file that cannot be read or written (IoError) is told
// apart from one that is read but is not a sound model file (Damaged).
struct TFileResult {
    TFileStatus Status = TFileStatus::Ok;
    std::string Message; // empty when Ok

    explicit operator bool() const { return Status == TFileStatus::Ok; }
};

// Writes the whole file beside the old one under a temporary name and renames it over the old
// one only once every byte is written and flushed, so a failure half-way never costs the user
// the file they had. Empty on success, else a message (Windows-1251, like every message) naming
// the file and the cause.
std::string WriteFileSafely(const std::string& path, std::string_view bytes);

// Reads a whole file; false (with the message in `error`) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Progress of a long file operation: the range is announced once, then positions within it.
struct TProgress {
    std::function<void(int min, int max)> Range;
    std::function<void(int position)> Position;

    void SetRange(int min, int max) const {
        if (Range)
            Range(min, max);
    }
    void SetPosition(int position) const {
        if (Position)
            Position(position);
    }
};

} // namespace korvald
