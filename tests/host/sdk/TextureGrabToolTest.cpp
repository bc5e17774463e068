#include <gmock/gmock.h>

#include "support/HttpServer.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;

TEST(TextureGrabTool, GrabsSavesUploadsAndDownloads) {
    // A picture server: it publishes the file of the last form under the digest of "abc".
    HttpServer server;
    server.On("/pictures/", [&server](const HttpServer::Call& call) {
        server.Serve("/pictures/900150983CD24FB0D6963F7D28E17F72.jpg",
                     call.body.substr(call.body.find("\r\n\r\n") + 4));
        call.Reply(200, "");
    });
    server.Serve("/text.jpg", "no picture");

    TestGame game;
    game.environment["SERVER"] = server.Url();
    const Outcome outcome = game.UseScenario("host/sdk/TextureGrabTool").Run({"--size", "200x100"});
    ASSERT_TRUE(outcome) << outcome;
    EXPECT_THAT(server.Requests().at(0).body,
                HasSubstr(R"(name="file"; filename="900150983CD24FB0D6963F7D28E17F72.jpg")"));
}

}  // namespace
}  // namespace gamehost::test
