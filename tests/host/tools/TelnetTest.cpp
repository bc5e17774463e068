#include <gmock/gmock.h>

#include "host/tools/TelnetInput.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using namespace std::literals;
using testing::HasSubstr;

TEST(TelnetInput, AssemblesLines) {
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"one\r\ntwo\r\0\r\nrest"sv, {"one", "two", ""}},
        {"\bab\b\x7Fx\xC3\r\n", {"ax?"}},
        {"a\rb\nc\r\r\n", {"a\rb\nc\r"}},
        {".\r\nx\r\n.\r", {".", "x", "."}},
        {"a\xFF\xFD\x01x\xFF\xF1y\xFF\xFF\xF5\r\xFF\xFB\x21\n", {"axy"}},
        {"\xFF\xFA\x21\r\n\xFF\xFFq\xFF\xF0z\r\n", {"z"}},
    };
    for (const auto& [bytes, expected] : cases) {
        TelnetInput input;
        std::vector<std::string> lines;
        for (const char byte : bytes)
            if (const auto line = input.Feed(byte).line) lines.push_back(*line);
        EXPECT_EQ(lines, expected);
    }
}

TEST(Telnet, ServesClientsWithoutShowingTheWord) {
    TestGame game;
    game.environment = {{"GAMEHOST_LOGIN_WORD", "sesame"}, {"GAMEHOST_TELNET_ADDRESS", "127.0.0.1"}};
    const Outcome outcome = game.UseScenario("host/tools/Telnet").Run();
    EXPECT_TRUE(outcome) << outcome.log << outcome.output.substr(0, 4000);
    EXPECT_THAT(outcome.output, HasSubstr("ok: "));
    EXPECT_THAT(outcome.log, Not(HasSubstr("sesame")));
}

TEST(Telnet, DoesNotListenWithoutAWord) {
    TestGame game;
    game.environment = {{"GAMEHOST_LOGIN_WORD", ""}};
    game.Write("game.json", R"({"login_word": "shipped"})").Write("Lua/Boot.lua", R"(
        function Main()
            TelnetManager.Instance:StartTelnet(0)
            Engine.Application.Quit(TelnetManager._telnetServer and 1 or 0)
        end)");
    const Outcome outcome = game.Run();
    EXPECT_TRUE(outcome) << outcome;
    EXPECT_THAT(outcome.log, HasSubstr("needs a login word"));
}

}  // namespace
}  // namespace gamehost::test
