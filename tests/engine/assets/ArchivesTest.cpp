/*
 * Checks two archive readers, asset bundles and zip packages, against files in temporary folders:
 * they must return what was stored, and a cut or altered archive must never yield wrong content.
 * BundleFile::Write builds the bundles in memory, while the packages come from the zip program,
 * which has to be installed. Package is used through static calls, so a test opens one first, then
 * reads from it directly or indexes it with ApkFileReader::Initialize.
 */
#include <gmock/gmock.h>

#include "base/Process.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Package.h"
#include "engine/assets/TextAsset.h"
#include "host/resources/ApkFileReader.h"
#include "support/Paths.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Bytes SampleBundle(std::string_view text) {
    return BundleFile::Write({{"a.txt", {ToBytes(text), "{}"}}, {"b.txt", {ToBytes("second")}}});
}

/// Made by Debian's zip, from files that each hold "text" a hundred times.
fs::path Zip(const TempFolder& folder, const std::vector<std::string>& names, std::vector<std::string> options) {
    // A hundred rounds of four characters make 400 bytes, repetitive enough for zip to deflate
    // them unless the options forbid it.
    std::string text;
    while (text.size() < 400) text += "text";
    for (const std::string& name : names) ReplaceFile(folder / name, text).OrThrow();
    // The options end up between the flags and the file names, so {"-0"} gives: zip -qr -0
    // made.zip assets. The process runs inside the folder, which makes the entry names start with
    // "assets/".
    options.insert(options.begin(), {"zip", "-qr"});
    options.insert(options.end(), {"made.zip", "assets"});
    EXPECT_EQ(Process::Start(options, {.folder = folder.Path()})->Wait(), 0);
    return folder / "made.zip";
}

TEST(AssetBundle, OpensAtAnyOffsetAndOutlivesItsFile) {
    const TempFolder folder;
    const std::string path = folder / "x.bundle";
    // "head!" is five bytes long, so the bundle starts at offset 5, the last argument of the load
    // below. The tail must not disturb it.
    ReplaceFile(path, Format("head!{0}tail", AsText(SampleBundle("old")))).OrThrow();
    const auto bundle = AssetBundle::LoadFromFile(path, 0, 5);
    ASSERT_TRUE(bundle);

    // The path now holds a different, longer bundle, yet both the direct and the asynchronous load
    // must still find the old content.
    ReplaceFile(path, SampleBundle("new and longer")).OrThrow();
    EXPECT_EQ(bundle->LoadAsset("a.txt").As<TextAsset>()->Text(), "old");
    EXPECT_EQ(bundle->LoadAssetAsync("b.txt")->Outcome().As<TextAsset>()->Text(), "second");
    EXPECT_FALSE(AssetBundle::LoadFromFile(path, 0, UINT64_MAX));
}

TEST(AssetBundle, EveryCutAndEveryChangedByteIsNoticed) {
    const TempFolder folder;
    // An archive counts as whole only if it opens and both entries read, so damage may be noticed
    // at either stage.
    const auto readsWhole = [&](ByteView bytes) {
        ReplaceFile(folder / "x", bytes).OrThrow();
        const auto file = BundleFile::Open(*FileRange::Open(folder / "x"));
        return file && file->Read("a.txt") && file->Read("b.txt");
    };
    const Bytes whole = SampleBundle("first");
    ASSERT_TRUE(readsWhole(whole));
    // The cuts run from an empty file to one that lacks a single byte.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes changed = whole;
        changed[at] ^= 0x80;
        EXPECT_FALSE(readsWhole(changed)) << at;
        EXPECT_FALSE(readsWhole(ByteView(whole).first(at))) << at;
    }
}

TEST(Package, ReadsZip64AndDeflatedEntriesButIndexesOnlyStoredOnes) {
    const TempFolder folder;
    // With "-n .raw" zip stores the .raw files and deflates b.txt, and "-fz" forces zip64 records.
    // Package reads the deflated b.txt, but the index below lists neither it nor the stored file
    // under assets/bin.
    ASSERT_TRUE(
        Package::Open(Zip(folder, {"assets/a.raw", "assets/b.txt", "assets/bin/c.raw"}, {"-fz", "-n", ".raw"})));
    EXPECT_EQ(*Package::Read("b.txt"), *ReadBytes(folder / "assets/b.txt"));

    ApkFileReader::Initialize();
    EXPECT_THAT(ApkFileReader::GetFiles("/", "*", SearchOption::AllDirectories), testing::ElementsAre("a.raw"));
    EXPECT_EQ(ApkFileReader::ReadAllBytes("a.raw"), *ReadBytes(folder / "assets/a.raw"));
}

TEST(Package, NamesThatDifferOnlyInCaseAreRefused) {
    const TempFolder folder;
    // "-0" stores both entries, so both qualify for the index. Opening accepts the pair and
    // Initialize throws. This needs a file system that tells the two names apart.
    ASSERT_TRUE(Package::Open(Zip(folder, {"assets/a", "assets/A"}, {"-0"})));
    EXPECT_THAT(ApkFileReader::Initialize, ThrowsMessage<Error>(HasSubstr("Paths duplicate! assets/")));
}

TEST(Package, DamageNeverGivesWrongBytes) {
    const TempFolder folder;
    const Bytes whole = *ReadBytes(Zip(folder, {"assets/a.raw", "assets/b.txt"}, {"-fz", "-n", ".raw"}));
    const Bytes content = *ReadBytes(folder / "assets/a.raw");
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // A zip's directory stands at its end, so no shorter prefix may open.
        ReplaceFile(folder / "x", ByteView(whole).first(at)).OrThrow();
        EXPECT_FALSE(Package::Open(folder / "x")) << at;

        Bytes changed = whole;
        changed[at] ^= 0xFF;
        ReplaceFile(folder / "x", changed).OrThrow();
        // A changed byte may stop the opening or a read, and both are accepted. ValueOr turns a
        // failed read into the expected content, so the check fails only for a read that succeeds
        // with other bytes.
        if (!Package::Open(folder / "x")) continue;
        for (const auto name : {"a.raw", "b.txt"}) EXPECT_EQ(Package::Read(name).ValueOr(content), content) << at;
    }
}

}  // namespace
}  // namespace gamehost::test
