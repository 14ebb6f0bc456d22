#pragma once

#include <string>

namespace korvald {

enum class TFileStatus { Ok, IoError, Damaged };

// The outcome of a file operation: a file that cannot be read or written (IoError) is told
// apart from one that is read but is not a sound model file (Damaged).
struct TFileResult {
    TFileStatus Status = TFileStatus::Ok;
    std::string Message; // Windows-1251; empty when Ok
    // Something the user is told once about an operation that succeeded (Windows-1251).
    std::string Notice = {};
    // The line of a damaged file that the message is about, counted from 1; 0 for none.
    int Line = 0;

    explicit operator bool() const { return Status == TFileStatus::Ok; }
};

} // namespace korvald
