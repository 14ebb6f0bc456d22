#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvald {

// The command-line tool `kgf` without its process: `args` are the arguments after the program
// name; the result is the exit status (0 success, 64 wrong usage, 65 a damaged model file or
// no model file, 71 out of memory, 74 a file that cannot be read or written). Output is UTF-8.
int RunKgf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvald
