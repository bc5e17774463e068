/*
 * These tests set up the files and servers that the update scenarios work on, then let Lua scripts
 * in a real game process do the checking. Each scenario test fills an environment variable with an
 * address or path, calls Run, and expects the game to exit successfully. The download test also
 * reads back what the server recorded, since a script can't see the headers it sent. The last test
 * runs no scenario: it starts the game itself and steers it with signals.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "base/Text.h"
#include "support/HttpServer.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using Call = HttpServer::Call;

constexpr std::string_view kTen = "0123456789";

class UpdatePrimitives : public testing::Test {
protected:
    Outcome Run(std::string_view scenario) {
        game.Write("Lua/Primitives.lua", *ReadText(SourcePath("tests/host/update/Primitives.lua")));
        return game.UseScenario(Format("host/update/{0}", scenario)).Run();
    }

    void Tool(const std::vector<std::string>& command) const {
        Process process = *Process::Start(command, {.folder = folder.Path()});
        ASSERT_EQ(process.Wait(), 0) << process.Errors();
    }

    TempFolder folder;
    TestGame game;
};

// Ten bytes of content come first, then the index, then the index's length as four bytes, lowest
// first. An index of "[]" gives 10 + 2 + 4 = 16 bytes ending in 2, 0, 0, 0. Just the lowest length
// byte is filled in, so an index must stay below 256 bytes.
std::string Package(std::string_view index) {
    return Format("{0}{1}{2}", kTen, index, std::string{static_cast<char>(index.size()), 0, 0, 0});
}

// Paths added through onGet answer HEAD like an ordinary ten-byte file, so a client learns of the
// trouble only once it asks for the content.
void AddMisbehaviours(HttpServer& server) {
    const auto onGet = [&](const std::string& path, const HttpServer::Handler& get) {
        server.On(path, [get](const Call& call) { call.method == "HEAD" ? call.ReplyFile(kTen) : get(call); });
    };
    onGet("/no-get", [](const Call& call) { call.Reply(416, "an error page"); });
    onGet("/moved", [](const Call& call) { call.Reply(302, "", "Location: /ten\r\n"); });
    // The header promises ten bytes, but three are sent before the connection closes.
    onGet("/cut", [](const Call& call) { call.ReplyFile(kTen, 3); });
    onGet("/no-ranges", [](const Call& call) { call.Reply(200, kTen); });
    onGet("/wrong-range", [](const Call& call) { call.Reply(206, "012345", "Content-Range: bytes 0-5/10\r\n"); });
    onGet("/grown", [](const Call& call) { call.Reply(200, "0123456789more"); });
    // As with "/cut", three of ten bytes arrive, but the connection then stays open, so the client
    // has to notice the silence itself.
    onGet("/stalls", [](const Call& call) { call.ReplyFile(kTen, 3), call.Stall(); });
    server.On("/moved-too", [](const Call& call) { call.Reply(302, "", "Location: /ten\r\n"); });
    server.On("/no-length", [](const Call& call) { call.Write("HTTP/1.0 200 OK\r\n\r\n"); });
    // The length is 2^32 + 10, which would pass for 10 if it were cut to 32 bits.
    server.On("/huge",
              [](const Call& call) { call.Write("HTTP/1.0 200 OK\r\nContent-Length: 4294967306\r\n\r\n"); });
}

TEST_F(UpdatePrimitives, Download) {
    HttpServer server;
    AddMisbehaviours(server);
    server.Serve("/ten", std::string(kTen));
    server.Serve("/empty", "");
    server.Serve("/package", Package(R"({"a": [0, 3], "sub/b": [3, 4], "../escaped": [0, 1]})"));
    // The second number is the largest signed 32-bit integer, so adding 8 to it in that type would
    // overflow.
    server.Serve("/package-beyond", Package(R"({"a": [8, 2147483647]})"));
    server.Serve("/package-array", Package("[]"));
    server.On("/echo", [](const Call& call) { call.Reply(200, call.target.substr(call.target.find('?') + 1)); });
    game.environment["SERVER"] = server.Url();
    const Outcome outcome = Run("Downloads");
    EXPECT_TRUE(outcome) << outcome;

    for (const auto& request : server.Requests()) {
        // The two comparisons work both ways: a retried GET must carry these headers, and a first
        // attempt or a HEAD must not.
        const bool isRetry = request.method == "GET" && request.target.ends_with("download_retry=1");
        EXPECT_EQ(request.Header("pragma") == "no-cache", isRetry) << request.target;
        EXPECT_EQ(request.Header("if-modified-since").ends_with(" GMT"), isRetry) << request.target;
        EXPECT_TRUE(!request.target.starts_with("/package") || request.method == "HEAD" ||
                    (request.version == "HTTP/1.0" && request.headers.contains("range")));
    }
}

TEST_F(UpdatePrimitives, UnpackAndCopy) {
    // The archives hold names that are hard to place on a disk: two that differ only in case, a
    // symbolic link (the file mode sits in the upper 16 bits of the attributes), one that climbs
    // out of the folder between two ordinary ones, and two spellings of the same path.
    Tool({"python3", "-c", R"(
import zipfile
with zipfile.ZipFile("good.zip", "w", zipfile.ZIP_DEFLATED) as z:
    for name, text in [("a", "lower"), ("A", "upper"), ("empty/", ""), ("sub/b", "bee")]: z.writestr(name, text)
    link = zipfile.ZipInfo("link")
    link.external_attr = 0o120777 << 16
    z.writestr(link, "/etc/passwd")
with zipfile.ZipFile("escaping.zip", "w") as z:
    for name in ["first", "../escaped", "last"]: z.writestr(name, "1")
with zipfile.ZipFile("twice.zip", "w") as z:
    for name in ["first", "sub/a", ".\\sub//a"]: z.writestr(name, name)
)"});
    game.environment["ARCHIVES"] = folder.Path();
    const Outcome outcome = Run("Unpacking");
    EXPECT_TRUE(outcome) << outcome;
}

TEST_F(UpdatePrimitives, CodeNeedsASignatureAndAKey) {
    ReplaceFile(folder / "code", "signed code").OrThrow();
    Tool({"openssl", "genpkey", "-algorithm", "ed25519", "-out", "private.pem"});
    Tool({"openssl", "pkey", "-in", "private.pem", "-pubout", "-out", "public.pem"});
    Tool({"openssl", "pkeyutl", "-sign", "-rawin", "-inkey", "private.pem", "-in", "code", "-out", "code.sig"});
    game.environment["SIGNATURE"] = folder / "code.sig";
    const Outcome withoutKey = Run("SignedCode");
    EXPECT_TRUE(withoutKey) << withoutKey;

    // The second run has to start without what the first one stored.
    fs::remove_all(game.Data());
    const std::string pem = *ReadText(folder / "public.pem");
    // An Ed25519 public key takes 60 base64 characters, which fit on one PEM line, so the line
    // after the header is the whole key.
    game.environment["GAMEHOST_UPDATE_PUBLIC_KEY"] = Split(pem, '\n')[1];
    const Outcome withKey = Run("SignedCode");
    EXPECT_TRUE(withKey) << withKey;
}

TEST_F(UpdatePrimitives, AGamesOwnUpdaterRunsFirstAndHearsOfPauses) {
    game.Write("Lua/Boot.lua", "function Main() print('game', updaterWasHere) Engine.Application.Quit() end");
    game.Write("Lua/autoupdate/boot_update.lua", R"(
        function Main()
            updaterWasHere = true
            EventManager.RegisterLuaEvent("EVT_APP_UPDATE_PAUSE", function(_, _, paused)
                print(paused)
                if paused == "False" then UpdateManager.Instance:BootGame() end
            end, {})
            print("updater")
        end)");
    Process process = game.Start();
    // The script prints this after registering its handler, so a signal sent from here on can't
    // arrive too early to be heard.
    ASSERT_TRUE(WaitForOutput(process, "updater"));
    process.Signal(SIGUSR1);
    ASSERT_TRUE(WaitForOutput(process, "True"));
    process.Signal(SIGUSR2);
    // The nil shows that the game doesn't see the global that the updater script set.
    EXPECT_EQ(Outcome::Of(process).output, "updater\nTrue\nFalse\ngame\tnil\n");
}

}  // namespace
}  // namespace gamehost::test
