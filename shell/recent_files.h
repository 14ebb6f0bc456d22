#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korvald {

inline constexpr std::size_t RecentFileCount = 8;

// The list of recently used models after `path` was opened or saved: it goes first, once, and
// the list keeps the newest RecentFileCount.
std::vector<std::string> AddRecentFile(std::vector<std::string> list, const std::string& path);

} // namespace korvald
