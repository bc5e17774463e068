/*
 * These tests compare the archive code with the standard unzip and gzip tools, so a mistake that
 * reading and writing share can't cancel itself out. Archives are opened from a path, an open file
 * and a block of memory, then changed or read by name and by index. Damaged and shortened input
 * must give a failed result rather than wrong content.
 */
#include <gmock/gmock.h>

#include "base/Process.h"
#include "host/update/zip/CompressUtil.h"
#include "host/update/zip/PathUtil.h"
#include "host/update/zip/ZipFile.h"
#include "support/Paths.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;

std::string OutputOf(const std::vector<std::string>& command) {
    Process process = *Process::Start(command);
    EXPECT_EQ(process.Wait(), 0) << process.Errors();
    return process.Output();
}

TEST(ZipFile, EveryChangeIsOnDiskForAnotherReader) {
    const TempFolder folder;
    const fs::path path = folder / "a.zip";
    EXPECT_FALSE(ZipFile::Open(path));
    ZipFile zip = *ZipFile::Open(path, true);
    // A second reader already finds a valid, empty archive while the first is still open.
    EXPECT_EQ(ZipFile::Open(path)->Count(), 0);

    // The last name differs from the first only in case, so it replaces that entry's content while
    // the entry keeps its original name. The output of unzip below shows both.
    for (const char* name : {"a/b/c.json", "a/b/d/e.json", "a/bc.json", "a/b/f.JSON", "gone", "a/b/C.json"})
        ASSERT_TRUE(zip.WriteFile(name, name));
    ASSERT_TRUE(zip.DeleteFile("GONE"));
    ASSERT_TRUE(zip.AssureDirectory(" x\\y/ "));
    EXPECT_FALSE(zip.WriteFile("../up", "x"));
    EXPECT_EQ(zip.DeleteDirectory("x").Reason(), "Zip文件夹不支持删除目录操作。");

    EXPECT_EQ(OutputOf({"unzip", "-Z1", path}), "a/b/c.json\na/b/d/e.json\na/bc.json\na/b/f.JSON\nx/\nx/y/\n");
    EXPECT_EQ(OutputOf({"unzip", "-p", path, "a/b/c.json"}), "a/b/C.json");
    // The folder is matched as a whole, which leaves out "a/bc.json". The extension is compared
    // with its case, which leaves out "f.JSON", although lookups by name ignore case.
    EXPECT_THAT(zip.ListFile("a/b", "json"), ElementsAre("a/b/c.json", "a/b/d/e.json"));
    EXPECT_TRUE(zip.ExistDirectory("X/Y") && zip.ExistFile("A/BC.json") && !zip.ExistFile("x/y"));
}

TEST(ZipFile, ReadsFromMemoryAndFromAnOpenFile) {
    const TempFolder folder;
    const std::string content(300'000, 'x');
    ReplaceFile(folder / "in/data/x.txt", content).OrThrow();
    ASSERT_TRUE(CompressUtil::CompressAll(folder / "in", folder / "a.zip"));
    Bytes bytes = *ReadBytes(folder / "a.zip");

    ZipFile zip = *ZipFile::Open(*File::OpenForReading(folder / "a.zip"));
    EXPECT_EQ(AsText(*zip.ReadFile("Data/X.TXT")), content);
    EXPECT_TRUE(zip[0].RawSize == 300'000 && zip[0].Size < 1000 && !zip[1].IsFile());
    // Lookup ignores case but does not tidy a path, so other spellings of the stored name find
    // nothing.
    for (const char* name : {"data/../data/x.txt", "/data/x.txt", "data//x.txt", "data/x.txt/", ""})
        EXPECT_FALSE(zip.ReadFile(name)) << name;
    EXPECT_FALSE(zip.ReadFile(-1));
    zip.Dispose();
    EXPECT_TRUE(zip.IsOpen() && !zip.ReadFile(0));

    ZipFile memory = *ZipFile::Open(bytes);
    // Deleting the first entry moves the new one down to index 0.
    ASSERT_TRUE(memory.WriteFile("y", "new") && memory.DeleteFile("data/x.txt"));
    EXPECT_TRUE(memory.Count() == 1 && AsText(*memory.ReadFile(0)) == "new");

    // The damage lies ahead of the directory at the archive's end, so opening succeeds and reading
    // the entry fails. The first 100 bytes alone have no directory, and opening fails.
    bytes[60] ^= 0xFF;
    EXPECT_FALSE(ZipFile::Open(bytes)->ReadFile(0));
    EXPECT_FALSE(ZipFile::Open(ByteView(bytes).first(100)));
}

TEST(ZipFile, FolderNamesAreTrimmedOrRefused) {
    EXPECT_EQ(ziplib::PathUtil::CheckAndNormalizePathName(" a/b/ "), "a/b/");
    for (const char* path : {"", "/", " ", "a/./b", "/a", "a/ .. /b"})
        EXPECT_EQ(ziplib::PathUtil::CheckAndNormalizePathName(path), std::nullopt) << path;
}

TEST(CompressUtil, SpeaksGzip) {
    const TempFolder folder;
    const std::string content(100'000, 'x');
    ReplaceFile(folder / "a", content).OrThrow();
    ASSERT_TRUE(CompressUtil::Encode(folder / "a", folder / "b.gz"));
    EXPECT_EQ(OutputOf({"gzip", "-dc", folder / "b.gz"}), content);

    const std::string packed = OutputOf({"gzip", "-c", folder / "a"});
    EXPECT_EQ(AsText(*CompressUtil::Decode(AsBytes(packed))), content);
    // A gzip stream ends with a checksum and a length. Losing the last byte leaves the content
    // complete, yet decoding must still fail.
    EXPECT_FALSE(CompressUtil::Decode(AsBytes(packed).first(packed.size() - 1)));
}

}  // namespace
}  // namespace gamehost::test
