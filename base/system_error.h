#pragma once

#include <string>

namespace korvald {

// The cause of a failed file operation for the user, in UTF-8: Russian for the causes a user
// meets (a missing file, a folder, no permission, a full disk...), the system's own text for
// the rest.
std::string SystemErrorText(int error);

} // namespace korvald
