#pragma once

#include <functional>
#include <optional>

#include "base/Files.h"
#include "base/Result.h"

namespace gamehost::test {

struct Rgb {
    std::uint8_t r, g, b;
};

struct MovieText {
    double start;
    double end;
    std::string text;
};

/// What a test movie holds: Motion-JPEG pictures of one colour each, or of two above each other, a sine tone in
/// 16-bit PCM if asked, and in a container that can hold them, chapters (their titles and starts) and a stream of
/// subtitles.
struct MovieSpec {
    int width = 64;
    int height = 48;
    int framesPerSecond = 4;
    /// The colour of each frame, in order.
    std::vector<Rgb> frames;
    /// The colour of the upper half of every frame (the smaller one when the height is odd), if it has its own.
    std::optional<Rgb> topHalf;
    /// No sound track when 0.
    double toneHertz = 0;
    int soundRate = 22050;
    std::vector<MovieText> chapters;
    std::vector<MovieText> subtitles;
};

/// Writes a movie through the same libraries that play it, in the container that the path's ending names.
Status MakeMovie(const fs::path& path, const MovieSpec& spec);

}  // namespace gamehost::test
