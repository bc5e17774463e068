/*
 * Checks what is installed and which copy of a resource wins: version numbers, the clearing of
 * outdated patches, the search for bundles, and file sizes asked from a server. The Install
 * fixture packs a small game as version 1.0.25, opens that package and points the persistent
 * folder at a temporary place. Its tests then put patches there and watch which survive or get
 * loaded.
 */
#include <gmock/gmock.h>

#include "engine/assets/Package.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Folders.h"
#include "engine/core/StoredSettings.h"
#include "engine/scene/SceneObject.h"
#include "host/resources/ApkFileReader.h"
#include "host/resources/AssetBundleEncryption.h"
#include "host/resources/BundleLocator.h"
#include "host/resources/MiniClientUtil.h"
#include "host/resources/PResourceManager.h"
#include "host/resources/ResourceManager.h"
#include "host/resources/VersionManager.h"
#include "support/Frames.h"
#include "support/Nginx.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// An installed package of version 1.0.25, and an empty persistent data folder.
class Install : public testing::Test {
protected:
    // The packaged files must be written before packing, and the package must be open before the
    // reader is initialised.
    void SetUp() override {
        m_game.Write("Packaged/version.txt", "a note\n 1.0.25 \r\n\n");
        m_game.Write("Packaged/mini_ab_error_whitelist.txt", "Bundle/expected\n");
        ASSERT_TRUE(RunProgram({"pack", m_game.Content(), m_folder / "out"}));
        ASSERT_TRUE(Package::Open(m_folder / "out/app/game.apk"));
        ApkFileReader::Initialize();
        Folders::Persistent = m_folder / "data";
    }

    static void Write(std::string_view name, std::string_view text) {
        ReplaceFile(Folders::Persistent / name, text).OrThrow();
    }
    // Makes a real bundle with one text asset, "a", behind the head that AssetBundleEncryption
    // adds, so that the content tells which copy was loaded.
    static void WriteBundle(std::string_view name, std::string_view text) {
        Write(name, AsText(AssetBundleEncryption::WithHead(BundleFile::Write({{"a", {ToBytes(text)}}}))));
    }
    static bool Has(std::string_view name) { return fs::exists(Folders::Persistent / name); }

    TestGame m_game;
    TempFolder m_folder;
};

TEST(Versions, CompareAsNumbers) {
    // Missing parts count as 0, so 1.2 equals 1.2.0, and 10 beats 9 although it sorts earlier as
    // text. Signs and spaces around a number are accepted.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.2", "1.2.0", 0}, {"1.10", "1.9", 1}, {"2", "1.99.99", 1}, {"1.0", "1.0.1", -1}, {"1. +2 ", "1.2", 0}};
    for (const auto& [first, second, order] : cases)
        EXPECT_EQ(VersionManager::CompareVersion(first, second), order) << first;
    // The last one is a proper number but too large for an int.
    for (const auto malformed : {"1.a", "1..0", "1.0/2", "", "1.99999999999"})
        EXPECT_THROW(VersionManager::CompareVersion(malformed, "1.0"), Error) << malformed;
}

TEST(Versions, AreReadFromTheLastLineThatIsNotBlank) {
    // Just the last line with content counts, so a note after the version leaves none. The text
    // comes back trimmed but otherwise as written, as "1. -0" shows.
    const std::pair<const char*, OptionalText> cases[] = {{"a note\n 1.0.25 \r\n\n", "1.0.25"},
                                                          {"1.0.0.5", "1.0.0.5"},
                                                          {"1. -0", "1. -0"},
                                                          {"release 1.0.1", std::nullopt},
                                                          {"1.0.99999999999", std::nullopt},
                                                          {"1.0\nnote", std::nullopt},
                                                          {"\n \n", std::nullopt},
                                                          {"", std::nullopt}};
    for (const auto& [text, version] : cases) EXPECT_EQ(VersionManager::ReadVersion(text), version) << text;
}

TEST_F(Install, PatchesStayOnlyWhileTheyAreNewer) {
    // The package is 1.0.25, so an equal version is already outdated. The exception is mini-client
    // state 1, where the bundles stay and the scripts still go.
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        // The persistent version and mini-client file; whether bundles and scripts stay.
        {"1.0.30", "", true, true},   {"1.0.24", "", false, false},
        {"1.0.25", "", false, false}, {"1.0.25", R"({"state": 1, "expand": 0})", true, false},
        {"\n", "", false, false},     {"2/../..", "", false, false}};
    for (const auto& [version, mini, bundlesStay, scriptsStay] : cases) {
        Write("version.txt", version);
        Write("mini_client.json", mini);
        Write("Bundle/x", "");
        Write("Lua64/x", "");
        MiniClientUtil::Dispose();
        // A persistent version that cannot be read, such as a blank line or "2/../..", gives way
        // to the packaged one.
        EXPECT_THAT(*VersionManager::ReadCurVersion(), testing::StartsWith("1.0."));
        VersionManager::CheckVersion();
        EXPECT_EQ(std::pair(Has("Bundle"), Has("Lua64")), std::pair(bundlesStay, scriptsStay)) << version << mini;
    }
}

TEST_F(Install, AFirstStartAndAFullPackageClearPatchesWithoutFollowingLinks) {
    Write("saves/slot", "mine");
    // Clearing must remove the link itself; following it would delete the slot in saves.
    fs::create_directory_symlink("saves", Folders::Persistent / "Bundle");
    StoredSettings::SetString("download_patch_dir", "old");
    VersionManager::CheckFirstStartApp();
    EXPECT_TRUE(!Has("Bundle") && Has("saves/slot") && !StoredSettings::HasKey("download_patch_dir"));

    Write("mini_client.json", R"({"state": 0, "expand": 0})");
    // This is no longer a first start, so the state just written stays until CheckFullToMiniclient
    // replaces it.
    VersionManager::CheckFirstStartApp();
    EXPECT_EQ(MiniClientUtil::ClientMiniState(), 0);
    VersionManager::CheckFullToMiniclient();
    EXPECT_EQ(MiniClientUtil::ClientMiniState(), MiniClientUtil::kFullInstallation);
}

TEST_F(Install, BundlesComeFromTheHotUpdateFolderFirst) {
    BundleLocator locator;
    locator.Start();
    // Gives the bundle's text, or "none" when nothing could be opened.
    const auto read = [&](const std::string& path) {
        const auto bundle = locator.Open(path);
        return bundle ? bundle->LoadAsset("a").As<TextAsset>()->Text() : "none";
    };
    const LogCapture log;
    WriteBundle("HotUpdate/1.0.25/Bundle/x", "hot");
    WriteBundle("Bundle/x", "persistent");
    EXPECT_EQ(read("Bundle/x"), "hot");
    EXPECT_THAT(log.lines, Contains(HasSubstr("sync relocated")));
    // With the hot-update copy gone, the same path falls through to the persistent folder.
    fs::remove_all(Folders::Persistent / "HotUpdate");
    EXPECT_EQ(read("Bundle/x"), "persistent");

    EXPECT_EQ(read("Bundle/expected"), "none");
    EXPECT_THAT(log.lines, Contains("[微端][旧]bundle 【Bundle/expected】 not exist in streaming"));
    // The failed search above is remembered while the locator runs, so Open keeps answering "none"
    // although Exists already sees the new file. Stop forgets the miss.
    WriteBundle("Bundle/expected", "late");
    EXPECT_TRUE(read("Bundle/expected") == "none" && locator.Exists("Bundle/expected"));
    locator.Stop();
    EXPECT_EQ(read("Bundle/expected"), "late");

    // The file really lies one level above the persistent folder, where the path below leads, so
    // "none" shows that the path was refused.
    WriteBundle("../outside", "secret");
    EXPECT_EQ(read("Bundle/../../outside"), "none");
}

TEST(PResourceManager, ReportsAnUnknownPathWithoutAScriptHost) {
    const LogCapture log;
    EXPECT_FALSE(PResourceManager::LoadAsset("x"));
    EXPECT_THAT(log.lines, testing::ElementsAre("Asset:x is not in asset_manifest.json"));
}

TEST(ResourceManager, AsksAServerForAFileSize) {
    const TempFolder site;
    ReplaceFile(site / "file", "12345").OrThrow();
    const Nginx server(site.Path());
    const auto manager = SceneObject::New("root")->AddComponent<ResourceManager>();
    // The size is that of the five bytes written above. A failed request gives -1 and keeps its
    // reason for GetLastError.
    EXPECT_EQ(manager->GetFileSizeWithUrl(server.Url("/file")), 5);
    EXPECT_EQ(manager->GetFileSizeWithUrl(server.Url("/none")), -1);
    EXPECT_THAT(manager->GetLastError(), HasSubstr("404"));
}

}  // namespace
}  // namespace gamehost::test
