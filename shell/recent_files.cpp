/*
 * Removes every earlier copy of the path before putting it first, so it appears once, then cuts
 * the list to RecentFileCount entries.
 */
#include "shell/recent_files.h"

#include <algorithm>

namespace korvald {

std::vector<std::string> AddRecentFile(std::vector<std::string> list, const std::string& path) {
    std::erase(list, path);
    list.insert(list.begin(), path);
    if (list.size() > RecentFileCount)
        list.resize(RecentFileCount);
    return list;
}

} // namespace korvald
