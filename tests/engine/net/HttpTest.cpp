/*
 * Checks the HTTP client against a real nginx for ordinary transfers, and against a scripted
 * server for replies that a sound server would not send. The client reports refused requests and
 * broken transfers in the response's networkError, while a status such as 404 is an answer with
 * its own error text. The last test runs a game scenario against the scripted server to cover the
 * interface for scripts.
 */
#include <gmock/gmock.h>

#include "engine/net/HttpClient.h"
#include "support/HttpServer.h"
#include "support/Nginx.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;
using Call = HttpServer::Call;

TEST(HttpClient, ReadsFilesRangesAndHeadsFromARealServer) {
    TempFolder root;
    ReplaceFile(root / "a.txt", "0123456789").OrThrow();
    Nginx nginx(root.Path(), "location = /moved { return 302 /a.txt; }");

    EXPECT_EQ(HttpClient::Send({.url = nginx.Url("/moved")}).Text(), "0123456789");
    EXPECT_EQ(HttpClient::Send({.url = nginx.Url("/moved"), .followRedirects = false}).status, 302);
    // Both ends of the range count: bytes 2 to 4 are the three digits "234".
    EXPECT_EQ(HttpClient::Send({.url = nginx.Url("/a.txt"), .range = {{2, 4}}, .http10 = true}).Text(), "234");
    EXPECT_EQ(HttpClient::Send({.url = nginx.Url("/a.txt"), .method = "HEAD"}).contentLength, 10);
    EXPECT_EQ(HttpClient::Send({.url = nginx.Url("/b.txt")}).ErrorText(), "HTTP/1.1 404 Not Found");

    // Unlike the plain 302 above, this follows the redirect, so the length is that of a.txt, with
    // no body read.
    const HttpResponse head = HttpClient::ReadHead({.url = nginx.Url("/moved")});
    EXPECT_TRUE(head && head.contentLength == 10 && head.body.empty());

    nginx.Stop();
    EXPECT_TRUE(HttpClient::Send({.url = nginx.Url("/a.txt")}).IsNetworkError());
    nginx.Start();
    // The first request after the restart must succeed, although connections from before the stop
    // are dead.
    EXPECT_TRUE(HttpClient::Send({.url = nginx.Url("/a.txt")}));
}

TEST(HttpClient, RefusesACertificateThatNobodyVouchesFor) {
    TempFolder root;
    // The certificate is signed with its own key and names the very address that is called, so the
    // missing trust is what remains to object to.
    ASSERT_EQ(Process::Start({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                              "-keyout", root / "key", "-out", root / "cert"})
                  ->Wait(),
              0);
    const Nginx nginx(root.Path(), Format("ssl_protocols TLSv1.3; ssl_certificate {0}; ssl_certificate_key {1};",
                                          root / "cert", root / "key"));
    EXPECT_THAT(*HttpClient::Send({.url = "https://" + nginx.Host() + "/cert"}).networkError,
                HasSubstr("certificate"));
}

TEST(HttpClient, BadRequestsAndBadServersAreNetworkErrors) {
    HttpServer server;
    server.Serve("/ten", "0123456789");
    // Announces ten bytes but sends three, hence the "7 bytes remaining" expected below.
    server.On("/cut", [](const Call& call) { call.ReplyFile("0123456789", 3); });
    server.On("/silent", [](const Call& call) { call.Stall(); });
    server.On("/local", [](const Call& call) { call.Reply(302, "", "Location: file:///etc/passwd\r\n"); });
    server.On("/loop", [](const Call& call) { call.Reply(302, "", "Location: /loop\r\n"); });
    server.On("/endless", [](const Call& call) {
        // Sends header lines until a write fails, which happens once the client has given up and
        // closed the connection.
        for (call.Write("HTTP/1.1 200 OK\r\n"); call.Write("Name: value\r\n");) continue;
    });

    // Each request is paired with a part of its expected error. The line break in the header's
    // value would start a second header, and the limit of 9 is one byte less than the body of
    // "/ten".
    const std::pair<HttpRequest, std::string> cases[] = {
        {{.url = "file:///etc/passwd"}, "Not an http"},
        {{.url = server.Url("/ten"), .headers = {{"A", "b\r\nC: d"}}}, "Malformed header"},
        {{.url = server.Url("/ten"), .maxBodySize = 9}, "larger than 9"},
        {{.url = server.Url("/cut")}, "7 bytes remaining"},
        {{.url = server.Url("/silent"), .timeout = 0.05f}, "timeout"},
        {{.url = server.Url("/silent"), .stallTimeout = 0.05f}, "timeout"},
        {{.url = server.Url("/local")}, "\"file\" not supported"},
        {{.url = server.Url("/loop")}, "redirects"},
        {{.url = server.Url("/endless")}, "too large"},
    };
    // A request without an error yields "none", which contains none of the expected texts, so the
    // case fails with a readable message.
    for (const auto& [request, error] : cases)
        EXPECT_THAT(HttpClient::Send(request).networkError.value_or("none"), HasSubstr(error)) << request.url;
}

TEST(WebRequest, ServesScripts) {
    HttpServer server;
    server.On("/silent", [](const Call& call) { call.Stall(); });
    server.On("/echo", [](const Call& call) {
        // Sends back what arrived, so the script can check its own request: a POST of "hi" as
        // text/plain returns "POST|text/plain|hi". The x-word header comes back as X-Echo.
        call.Reply(200, Format("{0}|{1}|{2}", call.method, call.Header("content-type"), call.body),
                   Format("X-Echo: {0}\r\n", call.Header("x-word")));
    });
    TestGame game;
    // The scenario learns the server's address from its environment, so it has to be set before
    // the run.
    game.environment["SERVER"] = server.Url();
    const Outcome outcome = game.UseScenario("engine/net/WebRequest").Run();
    EXPECT_TRUE(outcome) << outcome;
}

}  // namespace
}  // namespace gamehost::test
