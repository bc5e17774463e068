#include <gmock/gmock.h>

#include "base/Files.h"
#include "support/MovieMaker.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

TEST(VideoPlayer, ScriptsSeeAndHearMovies) {
    TestGame game;
    game.UseScenario("engine/video/VideoPlayer");
    const Rgb red{230, 20, 20}, blue{20, 20, 230};
    const fs::path folder = game.Content() / "Packaged";
    fs::create_directories(folder);
    MakeMovie(folder / "red-blue.avi", {.frames = {red, red, red, red, blue, blue, blue, blue}}).OrThrow();
    MakeMovie(folder / "tone.avi", {.frames = std::vector(8, red), .toneHertz = 440}).OrThrow();
    MakeMovie(folder / "story.mkv", {.frames = {red, red, red, red, blue, blue, blue, blue},
                                     .chapters = {{0, 1, "Opening"}, {1, 2, "一章"}},
                                     .subtitles = {{0.25, 0.75, "你好"}, {1.25, 1.75, "Bye\nnow"}}})
        .OrThrow();
    // The head alone: the container opens, and its frames are missing.
    const auto whole = ReadBytes(folder / "red-blue.avi");
    ReplaceFile(folder / "cut.avi", ByteView(*whole).first(whole->size() / 2)).OrThrow();
    const Outcome outcome = game.Run();
    EXPECT_TRUE(outcome) << outcome;
}

}  // namespace
}  // namespace gamehost::test
