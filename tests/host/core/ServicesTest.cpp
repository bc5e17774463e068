#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "host/core/ClientAPI.h"
#include "host/core/util/GitBashExecutor.h"
#include "support/Frames.h"
#include "support/HttpServer.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using namespace std::string_literals;
using testing::Optional;
using testing::StartsWith;

TEST(ClientAPI, FetchesTextsAndKeepsTheLastFailure) {
    HttpServer server;
    server.Serve("/wide", "\xFF\xFEh\0i\0"s);
    server.On("/moved", [](auto& call) { call.Reply(302, "", "Location: /wide\r\n"); });
    server.On("/silent", [](auto& call) { call.Stall(); });

    EXPECT_EQ(ClientAPI::HTTPGetText(server.Url("/moved"), 30), "hi");
    EXPECT_TRUE(ClientAPI::HTTPUrlExists(server.Url("/wide"), 30));
    EXPECT_EQ(server.Requests().front().version, "HTTP/1.0");
    EXPECT_EQ(server.Requests().back().method, "HEAD");
    EXPECT_FALSE(ClientAPI::GetLastError());

    EXPECT_FALSE(ClientAPI::HTTPUrlExists(server.Url("/absent"), 30));
    EXPECT_THAT(ClientAPI::GetLastError(),
                Optional(StartsWith("HTTPUrlExists Exception: [" + server.Url("/absent]["))));
    for (const float timeout : {0.0f, 0.05f})
        EXPECT_EQ(ClientAPI::HTTPGetText(server.Url("/silent"), timeout), "");
    EXPECT_THAT(ClientAPI::GetLastError(), Optional(StartsWith("HTTPGetText Exception: [")));
    EXPECT_THROW(ClientAPI::HTTPGetText(server.Url(), NAN), Error);
}

TEST(ClientAPI, TellsOfALoadedSceneOnlyWhileTheScriptsLive) {
    for (const bool keepHost : {true, false}) {
        TestGame game;
        game.Write("Lua/Boot.lua", Format(R"(function Main()
            if Client.Game.GetConfig("booted") then return Engine.Application.Quit() end
            Client.Game.SetConfig("booted", "")
            if {0} then Engine.Object.KeepAcrossScenes(LuaManager.Instance) end
            ClientAPI.LoadScene("boot", function()
                print(Engine.SceneManagement.Scenes.Active.Name)
                Engine.Application.Quit()
            end)
        end)",
                                          keepHost ? "true" : "false"));
        const Outcome outcome = game.Run();
        EXPECT_TRUE(outcome) << outcome;
        EXPECT_EQ(outcome.output, keepHost ? "boot\n" : "");
    }
}

TEST(Util, FindsTheArgumentAfterAName) {
    const TempFolder folder;
    fs::current_path(folder.Path());
    Application::Arguments = {"-tag", "blue", "-last"};
    EXPECT_EQ(Util::GetCommandlineArg("-tag"), "blue");
    EXPECT_FALSE(Util::GetCommandlineArg("-last"));
    EXPECT_FALSE(Util::GetCommandlineArg("-absent"));
    ReplaceFile(Util::FORCE_TAG_FILR, "red").OrThrow();
    EXPECT_EQ(Util::GetCommandlineArg("-tag"), "red");
}

TEST(Util, AddReplacesTheComponentsOfAClass) {
    const auto parent = SceneObject::New("parent");
    const auto child = SceneObject::New("child", parent.Get());
    child->AddComponent<ClientAPI>();
    const auto added = Util::Add<ClientAPI>(child.Get());
    StepFrames();
    EXPECT_EQ(Util::Get<ClientAPI>(parent.Get(), "child"), added);
    EXPECT_EQ(ClientAPI::Instance, added);
}

TEST(GitBashExecutor, FailsOnErrorOutputAndOnAStatus) {
    const TempFolder folder;
    fs::current_path(folder.Path());
    EXPECT_THROW(Util::GitBashExecutor(), Error);
    fs::create_directory("client");
    fs::current_path("client");

    const auto shell = std::make_shared<Util::GitBashExecutor>();
    EXPECT_TRUE(shell->Run(R"(echo "a  b" *)"));
    EXPECT_EQ(shell->Output, "a  b client\n");
    EXPECT_FALSE(shell->Run("exit 3"));

    const auto run = shell->RunAsync("echo bad >&2");
    EXPECT_FALSE(shell->Finished);
    StepFrames(2);
    EXPECT_TRUE(shell->Finished);
    EXPECT_EQ(run->FailureReason(), "bad\n");
}

}  // namespace
}  // namespace gamehost::test
