#pragma once

#include <string>
#include <string_view>

namespace korvald {

// Writes the whole file beside the old one under a temporary name and renames it over the old
// one only once every byte is written and flushed, so a failure half-way never costs the user
// the file they had. Empty on success, else a message (Windows-1251, like every message) naming
// the file and the cause.
std::string WriteFileSafely(const std::string& path, std::string_view bytes);

// Reads a whole file; false (with the message in `error`) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

} // namespace korvald
