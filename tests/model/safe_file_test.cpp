/*
 * Tests WriteFileSafely and ReadWholeFile in a temporary directory. Success returns an empty
 * string and leaves exactly the new bytes. A failure returns a message naming the path, leaves
 * whatever was at the path untouched and leaves no extra file in the directory.
 */
#include "model/safe_file.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace korvald {
namespace {

// The new content is shorter than the old, so no old tail may remain; "\r\n" is written as given.
// A single directory entry means no temporary file is left over.
TEST(SafeFile, ReplacesTheOldFileWhole) {
    test::TTempDir dir;
    const std::string path = dir.File("model.kgf");
    test::WriteBytes(path, "old contents that are longer");
    EXPECT_EQ(WriteFileSafely(path, "new\r\n"), "");
    EXPECT_EQ(test::ReadBytes(path), "new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

// The target path is a non-empty directory, so the write cannot replace it. The directory
// survives, and it stays the only entry.
TEST(SafeFile, FailedRenameLeavesNoTemporaryFile) {
    test::TTempDir dir;
    const std::string path = dir.File("taken");
    std::filesystem::create_directories(path + "/inner");
    const std::string error = WriteFileSafely(path, "new");
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inner"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

// Messages are Windows-1251 like every text the user is shown, paths included.
TEST(SafeFile, MissingFolderIsAnError) {
    test::TTempDir dir;
    // The path is written in UTF-8 here, while the message is expected to hold its converted form.
    // Reading the missing file fails as well, returning false with the path in its message.
    const std::string path = dir.File("нет такой папки/модель.kgf");
    const std::string error = WriteFileSafely(path, "x");
    EXPECT_NE(error.find(test::W(path)), std::string::npos) << error;
    std::string bytes;
    std::string readError;
    EXPECT_FALSE(ReadWholeFile(path, bytes, readError));
    EXPECT_NE(readError.find(test::W(path)), std::string::npos);
}

} // namespace
} // namespace korvald
