#pragma once

#include <functional>

#include "base/Files.h"
#include "base/Result.h"

namespace gamehost::test {

struct Rgb {
    std::uint8_t r, g, b;
};

/// What a test movie holds: Motion-JPEG pictures of one colour each, and a sine tone in 16-bit PCM if asked.
struct MovieSpec {
    int width = 64;
    int height = 48;
    int framesPerSecond = 4;
    /// The colour of each frame, in order.
    std::vector<Rgb> frames;
    /// No sound track when 0.
    double toneHertz = 0;
    int soundRate = 22050;
};

/// Writes an AVI file through the same libraries that play it.
Status MakeMovie(const fs::path& path, const MovieSpec& spec);

}  // namespace gamehost::test
