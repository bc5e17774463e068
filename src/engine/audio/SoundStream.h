#pragma once

#include <vector>

#include "base/Result.h"

namespace gamehost {

/// Interleaved stereo for a voice, piece by piece: a sound file, or a stream that is still arriving.
class SoundStream {
public:
    static constexpr int kChannels = 2;

    virtual ~SoundStream() = default;

    virtual int SampleRate() const = 0;
    /// Appends up to `frames` frames and gives their number: 0 at the end, or while nothing more has arrived.
    virtual Result<int> Read(std::vector<float>& samples, int frames) = 0;
    /// Whether a read of nothing was the end.
    virtual bool Ended() const { return true; }
    /// Goes back to the start, for a sound that loops.
    virtual void Rewind() = 0;
};

}  // namespace gamehost
