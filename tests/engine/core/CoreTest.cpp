/*
 * Covers the engine's log and its stored settings. Most tests run in this process and move time on
 * by stepping frames or shutting the main loop down, while one starts a whole game and compares
 * its output at two log levels. StoredSettings is static and works on the file last opened, so
 * opening the same path again stands for a new start of the game.
 */
#include <cmath>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/StoredSettings.h"
#include "support/Frames.h"
#include "support/LoopbackPort.h"
#include "support/Paths.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(EngineLog, HooksHearOtherThreadsAtTheNextFrame) {
    LogCapture log;
    // The join makes sure that the warning is logged before the next message. It is still heard
    // second, since a message from another thread waits for the frame. The braces in the other
    // message stay, because it is logged without arguments.
    std::thread([] { EngineLog::Warning("from {0}", "afar"); }).join();
    EngineLog::Info("{verbatim}");
    StepFrames();
    EXPECT_THAT(log.lines, ElementsAre("{verbatim}", "from afar"));
}

TEST(EngineLog, StandardErrorNamesTheScriptLineAndKeepsTheHostsStacksForTheHooks) {
    const LoopbackPort refusing;
    TestGame game;
    game.Write("Lua/Boot.lua", Format(R"(function Main()
        Engine.Application.LogMessageReceived = Engine.Application.LogMessageReceived + function(text, stack)
            if text:find("failed", 1, true) then print("stack kept", (text .. (stack or "")):find("  at ", 1, true) ~= nil) end
        end
        GNetworkManager.SetNetworkCallback(function(event)
            if event ~= "error" then return end
            Engine.Application.Quit()
            require "ui.absent"
        end, function() end)
        DebugLoggerEx.Log "plain info"
        PResourceManager.LoadObject "Assets/Absent.prefab"
        GNetworkManager.Connect("127.0.0.1", {0}, GNetworkManager.DEFAULT_NAME)
    end)",
                                      refusing.Number()));
    const Outcome plain = game.Run();
    EXPECT_EQ(plain.status, 1) << plain;
    // The hook gets the stack frames, marked by "  at ", even when the log itself leaves them out.
    EXPECT_THAT(plain.output, HasSubstr("stack kept\ttrue"));
    EXPECT_THAT(plain.log, Not(HasSubstr("  at ")));
    for (const std::string& line : std::vector<std::string>{
             "info: plain info\n", "Assets/Absent.prefab is not in asset_manifest.json\n  from Boot.lua:11\n",
             Format("Connect 127.0.0.1:{0} failed\n  from Boot.lua:12\n", refusing.Number()),
             "module 'ui.absent' not found:"})
        EXPECT_THAT(plain.log, HasSubstr(line));
    EXPECT_THAT(plain.log, Not(HasSubstr("加载lua文件失败")));

    // The same game runs again with only the level changed, and now the log shows the frames and
    // the places searched.
    game.environment["GAMEHOST_LOG_LEVEL"] = "debug";
    const Outcome debug = game.Run();
    EXPECT_THAT(debug.log, HasSubstr("  at gamehost::SocketClient::OnConnect"));
    // The places that the require tried follow its error, which names them all.
    const auto failed = debug.log.find("module 'ui.absent' not found:");
    const auto place = debug.log.find("加载lua文件失败ui/absent.lua.bytes");
    // A text that is not found has the position npos, the greatest value, which would pass the
    // comparison below. So its presence is checked first.
    EXPECT_NE(place, std::string::npos) << debug;
    EXPECT_LT(failed, place) << debug;
}

TEST(StoredSettings, AreWrittenOnceAFrameAtPauseAndAtQuitAndADamagedFileIsSetAside) {
    const TempFolder folder;
    StoredSettings::Open(folder / "settings");
    // Reads the file itself and not the settings in memory. Before the first write there is no
    // file, which gives "none".
    const auto written = [&] { return ReadText(folder / "settings").ValueOr("none"); };
    // The three moments at which a changed setting must reach the file. Shutdown comes last
    // because it ends the main loop.
    const std::function<void()> ends[] = {
        [] { StepFrames(); }, [] { MainLoop::SetPaused(true), MainLoop::SetPaused(false); }, MainLoop::Shutdown};
    for (int level = 0; level < std::ssize(ends); ++level) {
        // Each round stores its own index, so an entry left by an earlier round cannot satisfy the
        // check. The last round leaves 2, which is read back after reopening.
        StoredSettings::SetInt("level", level);
        const std::string entry = Format("\"level\": {0}", level);
        EXPECT_THAT(written(), Not(HasSubstr(entry))) << level;
        ends[level]();
        EXPECT_THAT(written(), HasSubstr(entry)) << level;
    }
    // The byte 0xFF never occurs in UTF-8, and such text is refused when it is set, not later when
    // the file is written.
    EXPECT_THROW(StoredSettings::SetString("name", "\xFF"), Error);
    StoredSettings::Open(folder / "settings");
    EXPECT_EQ(StoredSettings::GetInt("level"), 2);
    // A number asked for as a string gives the default.
    EXPECT_EQ(StoredSettings::GetString("level", "none"), "none");

    LogCapture log;
    // JSON that breaks off after a key. Opening must log one line, start without settings and keep
    // the broken bytes unchanged under another name.
    ReplaceFile(folder / "settings", "{\"level\": ").OrThrow();
    StoredSettings::Open(folder / "settings");
    EXPECT_FALSE(StoredSettings::HasKey("level"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("damaged")));
    EXPECT_EQ(*ReadText(folder / "settings.damaged"), "{\"level\": ");
}

TEST(StoredSettings, KeepInfinitiesAndNaNAcrossAStart) {
    const TempFolder folder;
    StoredSettings::Open(folder / "settings");
    // JSON has no number for the infinities or NaN, so these need a form of their own in the file.
    // That form must not show when they are read as an integer or a string: both give the default,
    // as they do for 1.5.
    const std::pair<std::string, float> cases[] = {
        {"best", INFINITY}, {"worst", -INFINITY}, {"unknown", NAN}, {"plain", 1.5f}};
    for (const auto& [key, value] : cases) StoredSettings::SetFloat(key, value);
    MainLoop::Shutdown();
    StoredSettings::Open(folder / "settings");
    for (const auto& [key, value] : cases) {
        const float read = StoredSettings::GetFloat(key, 7);
        // NaN is not equal even to itself, so it needs its own check.
        EXPECT_TRUE(read == value || (std::isnan(read) && std::isnan(value))) << key << " " << read;
        EXPECT_EQ(StoredSettings::GetInt(key, 7), 7) << key;
        EXPECT_EQ(StoredSettings::GetString(key, "none"), "none") << key;
    }
}

TEST(StoredSettings, RemoveWhatAWriteCutShortLeftBeside) {
    const TempFolder folder;
    // Writes a leftover file and, if asked, dates it back an hour, to before this process started.
    const auto leave = [&](const std::string& name, bool old) {
        ReplaceFile(folder / name, std::string(1000, 'x')).OrThrow();
        if (old) fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    const std::string own = std::to_string(::getpid()), parent = std::to_string(::getppid());
    // A process number beyond any that runs, this process before it started again, and those that still write.
    const std::pair<std::string, bool> cases[] = {{".2147483647-0.partial", false},
                                                  {"." + own + "-0.partial", false},
                                                  {"." + own + "-1.partial", true},
                                                  {"." + parent + "-0.partial", true},
                                                  {"notes.partial", true}};
    // Only the first of this process's two files is dated back. Both carry the same process
    // number, so age alone tells the one to remove from the one to keep.
    for (const auto& [name, kept] : cases) leave(name, name == "." + own + "-0.partial");
    StoredSettings::Open(folder / "settings");
    for (const auto& [name, kept] : cases) EXPECT_EQ(FileExists(folder / name), kept) << name;
}

}  // namespace
}  // namespace gamehost::test
