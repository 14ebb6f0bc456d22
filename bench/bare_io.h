#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The plainest fast ways to do the input and output of the model file commands, for the
// baselines they are measured against.
namespace korvald::bench {

// Reads the whole file with read() and splits it at its line ends into views of its bytes; the
// number of lines, or -1 when the file cannot be read.
long ReadSplitLines(const std::string& path);

// Writes the bytes over the file with one fwrite: what any save costs at least, without
// safety.
bool PlainWrite(const std::string& path, std::string_view bytes);

// Writes the bytes to a new file beside `path` with one fwrite, flushes it to the disk and
// renames it over `path`: the least a save costs that never leaves a half-written file.
bool SyncedReplace(const std::string& path, std::string_view bytes);

} // namespace korvald::bench
