/*
 * AddRecentFile returns the list with the path moved to the front and no second copy, cut to
 * RecentFileCount, so ten distinct paths leave 10 first and 3 last.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

namespace korvald {
namespace {

TEST(RecentFiles, TheLastUsedComesFirstOnceAndEightAreKept) {
    std::vector<std::string> list;
    for (const char* path : {"/m/1.kgf", "/m/2.kgf", "/m/1.kgf"})
        list = AddRecentFile(list, path);
    EXPECT_EQ(list, (std::vector<std::string>{"/m/1.kgf", "/m/2.kgf"}));
    for (int i = 3; i <= 10; ++i)
        list = AddRecentFile(list, "/m/" + std::to_string(i) + ".kgf");
    ASSERT_EQ(list.size(), RecentFileCount);
    EXPECT_EQ(list.front(), "/m/10.kgf");
    EXPECT_EQ(list.back(), "/m/3.kgf");
}

} // namespace
} // namespace korvald
