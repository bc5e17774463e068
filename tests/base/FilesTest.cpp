/*
 * Checks file replacement and the rules that keep a name below its root. A replacement takes
 * effect as a whole or not at all, and readers that are already open keep the old content.
 */
#include <gtest/gtest.h>

#include "base/Md5.h"
#include "support/Paths.h"

namespace gamehost::test {
namespace {

TEST(Files, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    const fs::path path = folder / "new/file";
    ASSERT_TRUE(ReplaceFile(path, "abc"));
    // Opened before the file is replaced, to see below that it still reads abc.
    const File reader = *File::OpenForReading(path);

    EXPECT_FALSE(ReplaceFile(
        path, [](File& file) -> Status { return file.Write(AsBytes("x")).OrThrow(), Fail("disk full"); }));
    EXPECT_EQ(*Md5::OfFile(path), "900150983cd24fb0d6963f7d28e17f72");
    // One entry in the folder means that the failed attempt left no partial file beside the old
    // one.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), {}), 1);

    ASSERT_TRUE(ReplaceFile(path, "other"));
    EXPECT_EQ(*reader.ReadAt(0, 3), ToBytes("abc"));
    // The offset plus this length overflows 64 bits, and the read has to fail instead of wrapping
    // round to a small end.
    EXPECT_FALSE(reader.ReadAt(1, UINT64_MAX));
}

TEST(Files, NoNameLeadsOutOfItsRoot) {
    const TempFolder folder;
    const fs::path root = folder / "root";
    fs::create_directories(root / "inner");
    fs::create_directory_symlink(folder.Path(), root / "out");
    fs::create_directory_symlink("inner", root / "in");
    fs::create_symlink(folder / "missing", root / "dangling");

    // A backslash separates folders just as a slash does, while two dots inside a name are
    // ordinary characters.
    EXPECT_EQ(ContainedPath(root, "a\\./b..c"), root / "a/b..c");
    EXPECT_EQ(ContainedPath(root, "in/x"), root / "in/x");
    EXPECT_EQ(ContainedName(".\\a//b..c/"), "a/b..c");
    using namespace std::string_view_literals;
    // The sv suffix keeps the name with a zero byte whole. The last two names leave the root
    // through links; ContainedName accepts no root, so its list below omits them.
    for (const auto name : {""sv, "."sv, "/etc"sv, "a/../../b"sv, "..\\b"sv, "a\0b"sv, "out/x"sv, "dangling"sv})
        EXPECT_FALSE(ContainedPath(root, name)) << name;
    for (const auto name : {""sv, "."sv, "/etc"sv, "a/../../b"sv, "..\\b"sv, "a\0b"sv})
        EXPECT_FALSE(ContainedName(name)) << name;
}

}  // namespace
}  // namespace gamehost::test
