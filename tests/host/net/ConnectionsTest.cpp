/*
 * Runs games against a real server process that the fixture starts for each test. SetUp hands the
 * server's two ports to the game through its environment, where the Lua code picks them up.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "support/TestGame.h"

namespace gamehost::test {
namespace {

struct Connections : testing::Test {
    void SetUp() override {
        // The server prints its ports on its first line, so reading before that line is complete
        // would leave them empty.
        ASSERT_TRUE(WaitForOutput(server, "\n")) << server.Errors();
        std::istringstream(server.Output()) >> game.environment["WEBSOCKET_PORT"] >> game.environment["TCP_PORT"];
    }

    Process server = *Process::Start({"/usr/bin/python3", SourcePath("tests/host/net/servers.py")});
    TestGame game;
};

TEST_F(Connections, WebSocketsTalkToARealServer) {
    const Outcome outcome = game.UseScenario("host/net/WebSockets").Run();
    EXPECT_TRUE(outcome) << outcome;
}

// Replies keep the connections busy until client has received 200 messages. The first time Main
// then reboots the game; the second time it finds "rebooted" set and quits.
TEST_F(Connections, SayGoodbyeAtARebootAndAtTheEndWithTrafficInFlight) {
    game.Write("Lua/Boot.lua", R"(
        function Main()
            local port, count = tonumber(os.getenv("WEBSOCKET_PORT")), 0
            GNetworkManager.SetNetworkCallback(nil, function(tcp) if tcp.IsOpen then tcp:Ping() end end)
            GNetworkManager.Connect("127.0.0.1", tonumber(os.getenv("TCP_PORT")), "game")
            local client = NewNetworkManager.Connect("127.0.0.1", port)
            NetworkManager.SetNetworkCallback(function(name, ws) ws:Send("flood") end, function() end)
            NetworkManager.Connect("127.0.0.1", port)
            NewNetworkManager.SetNetworkCallback(function(name, ws) ws:Send("flood") end, function(ws)
                count = count + (ws == client and 1 or 0)
                if count ~= 200 then return end
                if Client.Game.GetConfig("rebooted") then return Engine.Application.Quit() end
                Client.Game.SetConfig("rebooted", "yes")
                Client.Game.ResetGame()
            end)
            client:Connect()
        end)");
    const Outcome outcome = game.Run();
    EXPECT_TRUE(outcome) << outcome;
    // 1000 is WebSocket's code for a normal closure. The line may arrive after the game has ended,
    // hence the wait.
    EXPECT_TRUE(WaitForOutput(server, "closed 1000 exit #2")) << server.Output();
}

}  // namespace
}  // namespace gamehost::test
