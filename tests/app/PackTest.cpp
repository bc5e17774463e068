/*
 * Packs a small game into an app, runs it, and checks the archives, the messages for bad input and
 * the handling of damaged files. The fixture's game prints one word and quits, so the output tells
 * which script ran. PackTo writes below a temporary folder, RunApp starts the result from out/app,
 * and AppFile reads one packed file back for comparison or damage. The later tests call Run on the
 * game itself and look at the cache, patches, script settings and decode hook.
 */
#include <gmock/gmock.h>

#include "base/Text.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Returns a boot script that prints one Lua expression and quits. The expression is pasted in as
// code, so a text needs its own Lua quotes, as in "'visible'".
std::string Printing(std::string_view expression) {
    return Format("function Main() print({0}) Engine.Application.Quit() end", expression);
}

class Pack : public testing::Test {
protected:
    // The base script is written before each test body; a test that writes Lua/Boot.lua again
    // replaces it.
    Pack() { m_game.Write("Lua/Boot.lua", Printing("'visible'")); }

    // The options matter for their environment, which can carry a script key into the packing
    // process.
    Outcome PackTo(std::string_view out, const Process::Options& options = {}) const {
        return RunProgram({"pack", m_game.Content(), m_folder / out}, options);
    }
    // Needs an earlier PackTo("out"), because the path out/app is fixed here. The device
    // description is written anew for each call, so one test can run the same app as different
    // devices.
    Outcome RunApp(std::string_view device = "{}") const {
        ReplaceFile(m_folder / "device.json", device).OrThrow();
        return RunProgram({"run", m_folder / "out/app", "--headless", "--step", "0.02", "--data", m_game.Data(),
                           "--device", m_folder / "device.json"});
    }
    // Dereferences the result of the read at once, so the named file has to exist in the packed
    // app.
    std::string AppFile(std::string_view name, std::string_view out = "out") const {
        return *ReadText(m_folder / out / "app" / name);
    }

    TestGame m_game;
    TempFolder m_folder;
};

TEST_F(Pack, WritesRealZipsThatRunAtBothWidthsAndKeepSecretsOut) {
    m_game.Write("game.json", R"({"login_word": "secret"})");
    const Process::Options key{.environment = {{"GAMEHOST_SCRIPT_KEY", "k3y"}}};
    ASSERT_TRUE(PackTo("out", key));
    // The second pack uses the same key and content, so that the loop below can demand equal bytes
    // from both.
    ASSERT_TRUE(PackTo("again", key));
    // With the content folder gone, the runs below can draw on nothing but the packed app.
    fs::remove_all(m_game.Content());

    for (const auto name : {"game.apk", "init_aab.pack", "lua_aab_64.pack", "lua_aab_32.pack", "audio_aab.pack"}) {
        EXPECT_EQ(Process::Start({"unzip", "-t", m_folder / "out/app" / name})->Wait(), 0) << name;
        // Looks for the plain bytes of the setting's value and of the script's literal, neither of
        // which may appear in an archive.
        EXPECT_THAT(AppFile(name), Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("'visible'"))));
        EXPECT_TRUE(AppFile(name) == AppFile(name, "again")) << name;
    }
    EXPECT_EQ(RunApp().output, "visible\n");
    // An armv7l device has to take the 32-bit scripts; the default device above prints the same
    // word.
    const Outcome narrow = RunApp(R"({"architecture": "armv7l"})");
    EXPECT_EQ(narrow.output, "visible\n");
    EXPECT_THAT(narrow.log, HasSubstr("Lua dir = Lua32"));
}

// Each case adds one bad file to a good game. The log must give the reason, and no out/app may
// remain, not even a partial one.
TEST_F(Pack, NamesTheBadFileAndTheReason) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Lua/bad.lua", "\nlocal = 1", "Lua/bad.lua:2: '<name>' expected"},
        {"Assets/a.prefab", "{\n]", "Assets/a.prefab: line 2"},
        {"Assets/a.asset", R"({"class": "AtlasGroup", "Atlas": ["Assets/gone"]})", "a.asset: Atlas[0]: dangling"},
        {"Assets/a.png", "no picture", "Assets/a.png: "},
        {"Assets/a.options", "{}", "Assets/a.options: there is no asset"},
        {"Assets/Media/Lua64/Boot.lua.bytes", "", "Boot.lua.bytes: a script has this path"},
        {"Scenes/a.scene", "{}", "Scenes/a.scene: \"objects\" is missing"},
        {"Packaged/version.txt", "../1", "Packaged/version.txt: the last line"},
        {"Packaged/Version.TXT", "", "this name is taken"},
        {"Packaged/assets_manifest.json", "", "Packaged/assets_manifest.json: this name is taken"},
        {"game.json", R"({"script_key": ""})", "script_key"},
    };
    for (const auto& [file, text, reason] : cases) {
        m_game.Write(file, text);
        const Outcome outcome = PackTo("out");
        EXPECT_EQ(outcome.status, 2) << file;
        EXPECT_THAT(outcome.log, HasSubstr(reason));
        EXPECT_FALSE(fs::exists(m_folder / "out/app")) << file;
        // Takes the bad file away again, since the next case would otherwise fail for this one's
        // reason.
        fs::remove(m_game.Content() / file);
    }
}

TEST_F(Pack, ADamagedAppIsALoggedFailure) {
    // Keeps the first half of the bytes. A zip has its central directory at the end, so this loses
    // the directory.
    const auto cut = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    // Overwrites the first character of the first match with a question mark, so GHB1 becomes
    // ?HB1. The length stays the same and no offset in the archive moves. The text must occur in
    // the raw bytes, because replace throws when find comes back without a match.
    const auto spoil = [](const char* text) {
        return [text](std::string bytes) { return bytes.replace(bytes.find(text), 1, "?"); };
    };
    // Of these cases, the halved game.apk ends with status 2; the others end with status 1.
    const std::tuple<const char*, std::function<std::string(const std::string&)>, int, const char*> cases[] = {
        {"game.apk", cut, 2, "CentralDirectoryInvalid"},
        {"game.apk", spoil("\"Bundles\""), 1, "资源ReadManifest初始化失败"},
        {"game.apk", spoil("\"content\""), 1, "zip_asset_infos.json is damaged"},
        {"lua_aab_64.pack", cut, 1, "Cannot open the asset pack"},
        {"lua_aab_64.pack", spoil("GHB1"), 1, "not an asset bundle"},
        {"init_aab.pack", spoil("BootScript"), 1, "Game.prefab: damaged"},
    };
    ASSERT_TRUE(PackTo("out"));
    for (const auto& [file, damage, status, logged] : cases) {
        // The app is packed once for all cases, so the whole bytes are kept here and put back
        // after the run.
        const std::string whole = AppFile(file);
        ReplaceFile(m_folder / "out/app" / file, damage(whole)).OrThrow();
        const Outcome outcome = RunApp();
        EXPECT_EQ(outcome.status, status) << outcome;
        EXPECT_THAT(outcome.log, HasSubstr(logged));
        ReplaceFile(m_folder / "out/app" / file, whole).OrThrow();
    }
}

TEST_F(Pack, ARunReusesItsCacheUntilAnEditAndThenDropsPatches) {
    const fs::path package = m_game.Data() / "cache/app/game.apk";
    ASSERT_TRUE(m_game.Run());
    const auto packedAt = fs::last_write_time(package);
    // Stands in the data folder like a patched script, to show when patches are dropped.
    ReplaceFile(m_game.Data() / "Lua64/patched", "").OrThrow();
    EXPECT_EQ(m_game.Run().output, "visible\n");
    // An unchanged write time proves that the second run did not pack again, and the patch is
    // still there.
    EXPECT_TRUE(fs::last_write_time(package) == packedAt && FileExists(m_game.Data() / "Lua64/patched"));

    // The edit has to show in the output at once, which takes a new pack, and the old patch must
    // go with it.
    EXPECT_EQ(m_game.Write("Lua/Boot.lua", Printing("'changed'")).Run().output, "changed\n");
    EXPECT_FALSE(FileExists(m_game.Data() / "Lua64/patched"));
}

TEST_F(Pack, ScriptsComeFromDiskBehindASetting) {
    m_game.Write("Lua/Boot.lua", Printing("Config.LuaUseAssetbundle"));
    EXPECT_EQ(m_game.Run().output, "true\n");
    // The same script now reports false, so the setting can be seen from Lua.
    m_game.environment["GAMEHOST_SCRIPTS_FROM_DISK"] = "1";
    EXPECT_EQ(m_game.Run().output, "false\n");
}

// Main runs twice in one process. The first pass prints the version, installs a hook that would
// answer "hooked", stores the setting "again" and boots the game anew. The second pass prints the
// version and quits because the setting is found. Reading 1.0.0 both times shows that the hook did
// not outlive the first script state.
TEST_F(Pack, ADecodeHookEndsWithItsScriptState) {
    m_game.Write("Lua/Boot.lua", R"(function Main()
        print(ApkFileReader.ReadAllBytes("version.txt"):AsString())
        if Client.Game.GetConfig "again" then return Engine.Application.Quit() end
        ApkFileReader.SetEncryptFunction(function() return "hooked" end, nil)
        Client.Game.SetConfig("again", "")
        UpdateManager.Instance:BootGame()
    end)");
    EXPECT_EQ(m_game.Run().output, "1.0.0\n\n1.0.0\n\n");
}

}  // namespace
}  // namespace gamehost::test
