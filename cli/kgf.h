#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace korvald {

// The command-line tool `kgf` without its process: `args` are the arguments after the program
// name; the result is the exit status (0 success, 1 and 2 the check's outcome or a difference,
// 64 wrong usage, 65 a damaged model file or no model file, 66 an input that cannot be opened,
// 71 out of memory, 73 an output that cannot be made, 74 reading or writing failed, standard
// output included). Output is UTF-8; standard input ("-") is read from descriptor 0.
int RunKgf(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace korvald
