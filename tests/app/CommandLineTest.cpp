#include <gmock/gmock.h>

#include "support/TestGame.h"

namespace gamehost::test {
namespace {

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
    EXPECT_THAT(RunProgram({"run", "--help"}).output, testing::HasSubstr("--frames N"));
}

TEST(CommandLine, OptionsAndSettingsReachTheScripts) {
    TestGame game;
    game.Write("game.json", R"({"patch_host": "file:1"})").Write("Lua/Boot.lua", R"(function Main()
        print(Engine.Screen.Width, Engine.Application.Arguments[1], GameConst.DefaultPatchHost, Engine.Random.Value)
        Engine.Application.Quit()
    end)");
    game.environment["GAMEHOST_PATCH_HOST"] = "";
    const std::vector<std::string> options = {"--size", "320x200", "--", "one", "--two"};
    const Outcome first = game.Run(options);
    EXPECT_THAT(first.output, testing::StartsWith("320\t--two\t\t0.")) << first;
    EXPECT_EQ(game.Run(options).output, first.output);
}

}  // namespace
}  // namespace gamehost::test
