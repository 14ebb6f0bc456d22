#pragma once

#include <string>

namespace korvald {

// Puts a fragment (Windows-1251) on the system clipboard: as its own MIME type, byte for byte,
// and as plain text for any other program. Nothing for an empty text.
void PutFragment(const std::string& text);

// The fragment the system clipboard holds, empty when it holds none.
std::string ClipboardFragment();

} // namespace korvald
