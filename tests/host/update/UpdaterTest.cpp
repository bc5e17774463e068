/*
 * These tests run the packed game as a separate process against a web server and judge it by the
 * one line it prints. That line names the version of five separately delivered parts, so a mixture
 * of two versions shows at once. Pack builds an app with its patch, Publish puts the patch where
 * the server finds it, and ExpectToRun starts the app and checks the line. The data folder lives
 * through repeated starts within a test, which is how interrupted, refused and repeated updates
 * are played out. Several tests damage or replace that folder between starts.
 */
#include <csignal>
#include <random>

#include <gmock/gmock.h>

#include "base/Md5.h"
#include "base/Text.h"
#include "support/HttpServer.h"
#include "support/Nginx.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::AnyOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Prints the version of each of its parts: two script bundles, an asset, the manifest and the audio.
constexpr std::string_view kBoot = R"(
    function Main()
        local audio = io.open(Engine.Application.PersistentDataPath .. "/Audio/cue.txt"):read("*a")
        local manifest = PResourceManager.IsAssetExist("Assets/Only@/a.txt", true) and "@" or "other"
        print(table.concat({"@", require "part.version", PResourceManager.LoadAsset("Assets/Text/a.txt").asset.Text, manifest, audio}, " "))
        Engine.Application.Quit()
    end)";

// One copy for each part that the boot script prints. A start that mixed versions would give
// something like "2 2 1.9 2 2" and match neither version.
std::string Whole(std::string_view version) {
    return Format("{0} {0} {0} {0} {0}\n", version);
}

// The generator has its default seed, so the bytes are the same each time. They hardly compress,
// which keeps a patch that contains them large.
std::string Noise(std::size_t size) {
    std::string bytes(size, 0);
    std::ranges::generate(bytes, std::minstd_rand());
    return bytes;
}

/// Version 1.9 is installed, and a real web server serves the folder that later versions are packed into.
class Updater : public testing::Test {
protected:
    Updater() { Pack("1.9", folder / "store"); }

    static void Pack(const std::string& version, const fs::path& out,
                     const std::map<fs::path, std::string>& more = {}) {
        TestGame game;
        game.Write("Lua/Boot.lua", Replace(kBoot, "@", version))
            .Write("Lua/part/version.lua", Format("return '{0}'", version));
        for (const auto& path : {"Assets/Text/a.txt", "Audio/cue.txt", "Packaged/version.txt"})
            game.Write(path, version);
        game.Write(Format("Assets/Only{0}/a.txt", version), version);
        for (const auto& [path, content] : more) game.Write(path, content);
        const Outcome packed = RunProgram({"pack", game.Content(), out});
        ASSERT_TRUE(packed) << packed;
    }

    void Publish(const std::string& version) {
        Pack(version, folder / "site", {{"Assets/noise.bytes", Noise(400'000)}});
    }
    fs::path Published(std::string_view name) const { return folder / "site/patch/android" / name; }

    /// Publishes the patch of `version` once more as `name`, its own version text saying `says`.
    void Republish(const std::string& version, const std::string& name, const std::string& says) const {
        const fs::path archive = Published(name + ".zip");
        // Copying a file onto itself would throw, so a patch that keeps its name is changed in
        // place.
        if (name != version) fs::copy_file(Published(version + ".zip"), archive);
        const TempFolder staging;
        fs::create_directories(staging / "Install");
        ReplaceFile(staging / "Install/version.txt", says).OrThrow();
        // Running in the staging folder stores the entry under its relative name, which makes zip
        // replace the archive's existing entry.
        Process zip =
            *Process::Start({"zip", "-q", archive.string(), "Install/version.txt"}, {.folder = staging.Path()});
        ASSERT_EQ(zip.Wait(), 0) << zip.Errors();
        // The checksum has to be taken after zip has changed the archive, or the patch would be
        // refused as corrupt before its version text mattered.
        ReplaceFile(archive.native() + ".md5", ToUpper(*Md5::OfFile(archive))).OrThrow();
        ReplaceFile(Published("version.txt"), name + "\n").OrThrow();
    }
    // Counts complete fetches only. The log line ends with the requested range, so "200 -" leaves
    // out resumed downloads, which appear as 206 with a range.
    long Downloads(std::string_view name) const {
        return std::ranges::count(Split(nginx.AccessLog(), '\n'), Format("GET /android/{0} 200 -", name));
    }

    Outcome Start(std::map<std::string, std::string> environment = {}) const {
        // A host given by the caller stays, even an empty one, which is how tests start the game
        // without a patch server.
        environment.try_emplace("GAMEHOST_PATCH_HOST", nginx.Host());
        return RunProgram({"run", folder / "store/app", "--headless", "--step", "0.02", "--data", data},
                          {.environment = environment});
    }

    /// Gives the log.
    std::string ExpectToRun(std::string_view version,
                            const std::map<std::string, std::string>& environment = {}) const {
        const Outcome outcome = Start(environment);
        EXPECT_TRUE(outcome && outcome.output == Whole(version)) << "expected " << version << outcome;
        return outcome.log;
    }

    // The order of these members matters: the two below are built from the folder, and the server
    // must stop before the folder is removed.
    TempFolder folder;
    const fs::path data = folder / "data";
    Nginx nginx{folder / "site/patch"};
};

TEST_F(Updater, BringsAnOlderInstallUpToDateAndThenStepsAside) {
    // With no host there is nothing to fail. With a host that has no patch yet, the failure is
    // logged and the installed version still runs. An older published version must not replace a
    // newer installed one.
    EXPECT_THAT(ExpectToRun("1.9", {{"GAMEHOST_PATCH_HOST", ""}}), Not(HasSubstr("The update failed")));
    EXPECT_THAT(ExpectToRun("1.9"), HasSubstr("The update failed"));
    Publish("1.8");
    ExpectToRun("1.9");

    // As text, "1.10" sorts before "1.9", so the first step succeeds only if the parts are
    // compared as numbers.
    for (const std::string version : {"1.10", "2"}) {
        Publish(version);
        ExpectToRun(version);
        EXPECT_THAT(ExpectToRun(version), HasSubstr("skip lua update"));
        // The folder of the version before must be gone once the new one is in use.
        EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(data / "HotUpdate"), {}),
                    ElementsAre(data / "HotUpdate" / version));
        EXPECT_TRUE(fs::is_empty(data / "Download"));
    }

    // The first server still answers, and must not hide the second.
    Pack("3", folder / "moved");
    const Nginx moved(folder.Path());
    ExpectToRun("3", {{"GAMEHOST_PATCH_HOST", moved.Url("/moved/patch/")}});
}

TEST_F(Updater, GivesUpOnACorruptDownloadUntilTheNextStart) {
    Publish("2");
    std::string archive(AsText(*ReadBytes(Published("2.zip"))));
    // Flipping one bit keeps the size, so only the checksum, which still describes the intact
    // archive, can reveal the damage.
    archive[archive.size() / 2] ^= 1;
    ReplaceFile(Published("2.zip"), archive).OrThrow();
    EXPECT_THAT(ExpectToRun("1.9"), HasSubstr("md5比较不匹配"));
    // One start makes three attempts and then runs what is installed.
    EXPECT_EQ(Downloads("2.zip"), 3);

    Publish("2");
    ExpectToRun("2");
}

TEST_F(Updater, SurvivesAFullDisk) {
    Publish("2");
    ExpectToRun("1.9", {{"GAMEHOST_PATCH_HOST", ""}});
    const fs::path work = data / "Download/Update";
    const std::string md5 = *ReadText(Published("2.zip.md5"));
    fs::create_directories(work / md5);

    // First while downloading, then while unpacking.
    for (const fs::path& file : {work / (md5 + ".zip"), work / (md5 + ".tmp")}) {
        // Each write to /dev/full fails for lack of space, so the link makes the disk seem full
        // for just this one file.
        fs::create_symlink("/dev/full", file);
        EXPECT_THAT(ExpectToRun("1.9"), ContainsRegex("No space left.*The update failed"));
        fs::remove(file);
    }
    ExpectToRun("2");
}

TEST_F(Updater, RefusesAPatchWhoseVersionDoesNotRead) {
    Publish("2");
    // The patch's own text, and then the server's, holds no version that the host can read.
    for (const auto& [name, says] : {std::pair{"2", "release 2"}, {"2.99999999999", "2.99999999999"}}) {
        Republish("2", name, says);
        // The second start checks that the refusal is lasting: together the two starts may fetch
        // the first patch once. The other name is refused from the server's text alone, so its
        // archive isn't fetched at all.
        for (int start = 0; start < 2; ++start)
            EXPECT_THAT(ExpectToRun("1.9"), Not(HasSubstr("Updated to version"))) << name;
    }
    EXPECT_EQ(Downloads("2.zip"), 1);
    EXPECT_EQ(Downloads("2.99999999999.zip"), 0);
}

TEST_F(Updater, RunsOneWholeVersionWhateverTheInstalledVersionTextSays) {
    Publish("2");
    ExpectToRun("2");
    // The finished install is kept as a template, so each damaged text is tried on the same state.
    fs::rename(data, folder / "before");
    for (const char* damaged : {"2.0.0.5", "2.-0", "release 2", "2.99999999999"}) {
        SCOPED_TRACE(damaged);
        fs::remove_all(data);
        fs::copy(folder / "before", data, fs::copy_options::recursive);
        ReplaceFile(data / "version.txt", damaged).OrThrow();

        nginx.Stop();
        // Without a server the game may fall back to the packed version or keep the patched one,
        // but it must not mix them. Once the server is back, at most one more download has to lead
        // to version 2.
        EXPECT_THAT(Start().output, AnyOf(Whole("1.9"), Whole("2")));
        nginx.Start();
        const long before = Downloads("2.zip");
        ExpectToRun("2");
        EXPECT_THAT(ExpectToRun("2"), HasSubstr("skip lua update"));
        EXPECT_LE(Downloads("2.zip"), before + 1);
    }
}

TEST_F(Updater, FetchesTheWholePatchWhenTheServerRefusesToResumeIt) {
    Publish("2");
    HttpServer refusing;
    refusing.On("*", [&](const HttpServer::Call& call) {
        if (!call.Header("range").empty()) return call.Reply(416, "");
        // Drops the leading slash and the query: "/android/2.zip?x" has its question mark at 14,
        // so 13 characters from 1 on give "android/2.zip". Without a query the count is huge and
        // the rest of the target is taken.
        const auto file = ReadText(folder / "site/patch" / call.target.substr(1, call.target.find('?') - 1));
        file ? call.ReplyFile(*file) : call.Reply(404, "");
    });
    ExpectToRun("1.9", {{"GAMEHOST_PATCH_HOST", ""}});

    // What a kill left of the archive.
    const fs::path part = data / "Download/Update" / (*ReadText(Published("2.zip.md5")) + ".zip");
    fs::create_directories(part.parent_path());
    // A partial archive under the name that the updater uses makes it ask for the remainder, which
    // this server answers with 416.
    ReplaceFile(part, ReadText(Published("2.zip"))->substr(0, 1000)).OrThrow();
    ExpectToRun("2", {{"GAMEHOST_PATCH_HOST", refusing.Host()}});
}

/// The changes to the disk are dealt out among this many tests, which can run side by side.
constexpr int kShares = 3;

/// Whether the install has been patched before, and the first change of this test's share.
class KilledUpdater : public Updater, public testing::WithParamInterface<std::tuple<bool, int>> {};

// Kills the update at one change to the disk after another, each time from the same starting
// state. After each kill the game must run one whole version offline, and must reach the new
// version once the server is back.
TEST_P(KilledUpdater, RunsOneWholeVersionAndFinishesLater) {
    const auto [patchedBefore, firstChange] = GetParam();
    const std::string old = patchedBefore ? "2" : "1.9";
    if (patchedBefore) Publish(old);
    ExpectToRun(old);
    fs::rename(data, folder / "before");
    Publish("3");

    std::set<std::string> seenOffline;
    // With three shares, the test that starts at 1 takes changes 1, 4, 7 and so on. The loop ends
    // when a run succeeds, because the update then made fewer changes than the number asked for.
    for (int change = firstChange; !HasFailure(); change += kShares) {
        SCOPED_TRACE(Format("killed at change {0}", change));
        fs::remove_all(data);
        fs::copy(folder / "before", data, fs::copy_options::recursive);
        const Outcome killed = Start({{"LD_PRELOAD", ProgramPath().replace_filename("libkill_switch.so")},
                                      {"KILL_AT_CHANGE", ToText(change)}});
        if (killed) break;
        // A shell-style status of 128 + 9 = 137 means the kill took place. Any other failure is
        // the game's own and ends the test.
        ASSERT_EQ(killed.status, 128 + SIGKILL) << killed;

        nginx.Stop();
        const Outcome offline = Start();
        EXPECT_THAT(offline.output, AnyOf(Whole(old), Whole("3"))) << offline;
        seenOffline.insert(offline.output);
        nginx.Start();
        ExpectToRun("3");
    }
    // Both outcomes must occur, or the kills would have missed one side of the moment at which the
    // new version takes over.
    EXPECT_EQ(seenOffline.size(), 2);
    // At least one download must have gone on from a byte other than the first, which proves that
    // a partial archive was put to use.
    EXPECT_THAT(nginx.AccessLog(), ContainsRegex("3.zip 206 bytes=[1-9]"));
}

// The end of Range is exclusive, so the first changes are 1, 2 and 3. With and without an earlier
// patch, that makes six tests.
INSTANTIATE_TEST_SUITE_P(, KilledUpdater, testing::Combine(testing::Bool(), testing::Range(1, 1 + kShares)));

TEST_F(Updater, IsSkippedOnlyWhenEverythingIsCurrent) {
    HttpServer server;
    ExpectToRun("1.9", {{"GAMEHOST_PATCH_HOST", ""}});
    // Writes the settings anew on each call, so what an earlier start stored there doesn't affect
    // the answer. The installed version must run either way; the log tells whether an update was
    // attempted.
    const auto skips = [&](const std::string& remote) {
        server.Serve("/other.txt", remote);
        ReplaceFile(
            data / "stored_settings.json",
            Format(R"({{"IsFirstStart": 1, "download_patch_dir": "{0}", "download_version_new_url": "{1}"}})",
                   server.Url(), server.Url("/other.txt")))
            .OrThrow();
        const std::string log = ExpectToRun("1.9", {{"GAMEHOST_PATCH_HOST", ""}});
        return log.find("Do Update") == std::string::npos;
    };
    // English, the phone's language, wants a patch of the same version.
    EXPECT_FALSE(skips("1.9"));
    ReplaceFile(data / "i18n_version.json", R"({"en": "1.8", "th": "1.9"})").OrThrow();
    EXPECT_FALSE(skips("1.9"));
    ReplaceFile(data / "i18n_version.json", R"({"en": "1.9"})").OrThrow();
    // The version counts when it stands on the last line that isn't empty, with blanks around it
    // ignored. A last line of blanks alone hides it, and "1.9.0" is not taken as equal to "1.9".
    EXPECT_TRUE(skips("a note\n 1.9\r\n\n"));
    for (const char* remote : {"", "\n\n", "1.9\n  ", "1.9.0"}) EXPECT_FALSE(skips(remote)) << remote;

    // The app is packed again at the same version, so this added file alone must bring the update
    // back.
    Pack("1.9", folder / "store", {{"Packaged/mini_client.json", R"({"state": 0, "expand": 0})"}});
    EXPECT_FALSE(skips("1.9"));
}

TEST(Patch, ATestOfItInCiCountsItsFramesFromMain) {
    // As the README ships one: the first version as players have it, a second that changes the text.
    const TempFolder folder;
    for (const auto& [out, text, version] : {std::tuple("first", "Tap me", ""), {"second", "Patched", "1.0.1"}}) {
        TestGame game;
        game.Write("Lua/Boot.lua", Format("function Main() print '{0}' end", text));
        // The first app has no version text of its own. The noise makes the second one's patch big
        // enough for the rate limit to matter.
        if (*version) game.Write("Packaged/version.txt", version).Write("Assets/noise.bytes", Noise(400'000));
        const Outcome packed = RunProgram({"pack", game.Content(), folder / out});
        ASSERT_TRUE(packed) << packed;
    }
    // Far slower than frames that need not wait for the clock.
    const Nginx server(folder / "second/patch", "limit_rate 800k;");
    // At this rate the patch takes about half a second. If the 50 frames were counted from the
    // start of the process, they would run out during the download and nothing would be printed.
    const Outcome outcome = RunProgram(
        {"run", folder / "first/app", "--headless", "--step", "0.02", "--frames", "50", "--data", folder / "data"},
        {.environment = {{"GAMEHOST_PATCH_HOST", server.Host()}}});
    EXPECT_TRUE(outcome) << outcome;
    EXPECT_EQ(outcome.output, "Patched\n");
}

TEST_F(Updater, ANewerAppOverAnUnpatchedOneBringsItsOwnAudio) {
    ExpectToRun("1.9");
    // Nothing is published here, so the new version comes from the app alone, while the data
    // folder still holds the audio of 1.9.
    Pack("1.10", folder / "store");
    ExpectToRun("1.10");
}

TEST_F(Updater, AnAudioPackShorterThanItsIndexLeavesNoMarker) {
    Pack("1.9", folder / "longer", {{"Audio/more.txt", "more"}});
    const auto install = [&](const char* file) {
        fs::copy(folder / "longer/app" / file, folder / "store/app", fs::copy_options::overwrite_existing);
    };
    // The index now lists a file that the old audio pack doesn't contain.
    install("game.apk");
    EXPECT_THAT(ExpectToRun("1.9"), HasSubstr("more.txt: the pack is shorter than its index"));
    // A marker left here would make the next start believe that the audio is complete. Its absence
    // lets the start after the right pack arrives unpack everything.
    EXPECT_FALSE(FileExists(data / "aab_unzip_audio"));

    install("audio_aab.pack");
    ExpectToRun("1.9");
    EXPECT_TRUE(FileExists(data / "aab_unzip_audio") && FileExists(data / "Audio/more.txt"));
}

}  // namespace
}  // namespace gamehost::test
