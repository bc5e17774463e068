#include <gmock/gmock.h>

#include "engine/render/ImageCodec.h"
#include "support/HttpServer.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

std::string AsString(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

/// A JPG, which has no checksum, whose head claims 32,512 pixels each way.
std::string HugePicture() {
    std::string file = AsString(ImageCodec::EncodeJpg(Bitmap(8, 8)));
    return file.replace(file.find("\xFF\xC0") + 5, 4, std::string_view("\x7F\x00\x7F\x00", 4));
}

TEST(RemoteImage, ShowsOnlyTheLatestSoundPicture) {
    HttpServer server;
    server.Serve("/red", AsString(ImageCodec::EncodePng(Bitmap(4, 4, {255, 0, 0}))));
    server.Serve("/green", AsString(ImageCodec::EncodePng(Bitmap(4, 4, {0, 255, 0}))));
    server.Serve("/text", "no picture");
    server.Serve("/huge", HugePicture());

    TestGame game;
    game.environment["SERVER"] = server.Url();
    const Outcome outcome = game.UseScenario("host/ui/RemoteImage").Run();
    EXPECT_TRUE(outcome) << outcome;
}

}  // namespace
}  // namespace gamehost::test
