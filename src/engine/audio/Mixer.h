#pragma once

#include <memory>
#include <vector>

#include "base/Result.h"

namespace gamehost {

class Playback;

/// The output, opened when the first sound plays. Headless, or without a sound card, it mixes each frame's length
/// of sound into memory instead. Main thread only.
class Mixer {
public:
    /// Of the mix in memory, which is interleaved stereo.
    static constexpr int kSampleRate = 44100;

    /// Keeps the library from calling on sound servers, which it does even for a mix in memory. This changes the
    /// environment, so it comes before the first thread.
    static void IgnoreSoundCards();

    static Status Open();
    /// Keeps the playback fed until it ends.
    static void Add(std::shared_ptr<Playback> playback);

    /// What was mixed into memory for the last frame; empty when a sound card plays, and before the first sound.
    static const std::vector<float>& Samples();
    /// Appends the mix of each frame, in mono, to the list for as long as it lives: the mix in memory, or frames
    /// of silence while a sound card plays. The list keeps the last minute at most.
    static void Listen(std::weak_ptr<std::vector<float>> listener);
    /// The largest magnitude among those.
    static float Peak();
};

}  // namespace gamehost
