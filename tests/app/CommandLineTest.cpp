/*
 * Runs the whole program with various arguments and judges it by its exit status, its log and its
 * output. Wrong usage must end with status 2 and a single line of log. Good options have to arrive
 * in the scripts, and --strict has to turn logged errors into status 1. A TestGame supplies the
 * content folder, the data folder and the environment of a run.
 */
#include <gmock/gmock.h>

#include "support/TestGame.h"

namespace gamehost::test {
namespace {

// The regular expression must match the log from end to end, and its middle part excludes
// newlines, so a second line of log fails the case. The second half of each pair is a text that
// the message has to contain, such as the option at fault.
TEST(CommandLine, BadUsageIsOneLineAndStatusTwo) {
    TestGame game;
    game.Write("Lua/Boot.lua", "function Main() end").Write("phone.txt", "{\n[");
    const std::string content = game.Content();
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "subcommand"},
        {{"run"}, "GAME"},
        {{"run", content + "/absent"}, "absent"},
        {{"run", content, "--size", "720"}, "--size"},
        {{"run", content, "--step", "0"}, "--step"},
        {{"run", content, "--colour"}, "--colour"},
        {{"run", content, "--data", game.Data(), "--device", content + "/phone.txt"}, "phone.txt: line 2"},
    };
    for (const auto& [arguments, named] : cases) {
        const Outcome outcome = RunProgram(arguments);
        EXPECT_EQ(outcome.status, 2) << outcome;
        EXPECT_THAT(outcome.log,
                    testing::AllOf(testing::MatchesRegex("gamehost: [^\n]*\n"), testing::HasSubstr(named)));
    }
    // Help is looked for in the output, whereas the usage errors above are looked for in the log.
    EXPECT_THAT(RunProgram({"run", "--help"}).output, testing::HasSubstr("--frames N"));
}

TEST(CommandLine, OptionsAndSettingsReachTheScripts) {
    TestGame game;
    game.Write("game.json", R"({"patch_host": "file:1"})").Write("Lua/Boot.lua", R"(function Main()
        print(Engine.Screen.Width, Engine.Application.Arguments[1], GameConst.DefaultPatchHost, Engine.Random.Value)
        Engine.Application.Quit()
    end)");
    // The variable wins over patch_host in game.json; otherwise the third printed value would be
    // file:1.
    game.environment["GAMEHOST_PATCH_HOST"] = "";
    // What follows -- goes to the scripts, even where it looks like an option. Arguments[1] prints
    // --two, so the list counts from zero.
    const std::vector<std::string> options = {"--size", "320x200", "--", "one", "--two"};
    const Outcome first = game.Run(options);
    EXPECT_THAT(first.output, testing::StartsWith("320\t--two\t\t0.")) << first;
    // Engine.Random.Value is part of the printed line, so equal outputs also show that two runs
    // draw the same first number.
    EXPECT_EQ(game.Run(options).output, first.output);
}

// Each script calls Quit(0) at its end, so a status of 1 comes from --strict and not from the
// script. An error caught by pcall adds nothing to the count: the third case has a failed load and
// a caught error, and still expects one entry.
TEST(CommandLine, StrictFailsARunForEachErrorInTheLogAndCountsThem) {
    constexpr std::string_view kOne = "strict: 1 entry was logged at error level\n";
    const std::tuple<std::string_view, std::vector<std::string>, int, std::string_view> cases[] = {
        {"Engine.Debug.LogError 'one'", {}, 0, ""},
        {"Engine.Debug.LogError 'one'", {"--strict"}, 1, kOne},
        {"PResourceManager.LoadObject 'Assets/Absent.prefab' pcall(error, 'caught')", {"--strict"}, 1, kOne},
        {"Engine.Routine.Start(function() error 'uncaught' end)", {}, 0, ""},
        {"Engine.Routine.Start(function() error 'uncaught' end)", {"--strict"}, 1, kOne},
        {"Engine.Debug.LogError 'one' Engine.Debug.LogException 'two'",
         {"--strict", "--frames", "1"},
         1,
         "strict: 2 entries were logged at error level\n"},
        // Looking in several places for a script is no error of its own, whatever it finds.
        {"pcall(require, 'absent')", {"--strict"}, 0, ""},
    };
    for (const auto& [script, options, status, last] : cases) {
        TestGame game;
        game.environment["GAMEHOST_LOG_LEVEL"] = "error";
        const Outcome outcome =
            game.Write("Lua/Boot.lua", Format("function Main() {0} Engine.Application.Quit(0) end", script))
                .Run(options);
        EXPECT_EQ(outcome.status, status) << script << outcome;
        // An empty expectation means that no summary is written at all; otherwise the summary has
        // to be the very end of the log.
        if (last.empty()) EXPECT_THAT(outcome.log, testing::Not(testing::HasSubstr("strict:"))) << outcome;
        if (!last.empty()) EXPECT_TRUE(outcome.log.ends_with(last)) << script << outcome;
    }
}

}  // namespace
}  // namespace gamehost::test
