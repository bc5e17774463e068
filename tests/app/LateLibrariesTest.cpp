/*
 * Runs the scenario app/LateLibraries against a local HTTP server and a small generated movie, and
 * passes when the program reports success.
 */
#include <gmock/gmock.h>

#include "support/HttpServer.h"
#include "support/MovieMaker.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

TEST(LateLibraries, AMovieABarcodeAWebRequestAndTheConsoleWorkInAGameThatLoadsThemLate) {
    HttpServer server;
    server.Serve("/word", "lantern");
    TestGame game;
    // The script learns the address of the server from its environment, and the server lives until
    // the run has ended.
    game.environment["SERVER"] = server.Url();
    game.UseScenario("app/LateLibraries");
    fs::create_directories(game.Content() / "Packaged");
    // Four frames of one plain red are the whole movie.
    MakeMovie(game.Content() / "Packaged/red.avi", {.frames = std::vector(4, Rgb{230, 20, 20})}).OrThrow();
    const Outcome outcome = game.Run();
    EXPECT_TRUE(outcome) << outcome;
}

}  // namespace
}  // namespace gamehost::test
