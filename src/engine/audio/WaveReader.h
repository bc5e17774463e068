#pragma once

#include "engine/assets/FileRange.h"

struct sf_private_tag;

namespace gamehost {

/// Decodes a WAV or Ogg file piece by piece, where it lies, so that its length does not matter.
class WaveReader {
public:
    static constexpr int kChannels = 2;

    /// Fails for what is no mono or stereo sound.
    static Result<std::unique_ptr<WaveReader>> Open(FileRange file);
    WaveReader(const WaveReader&) = delete;
    ~WaveReader();

    int SampleRate() const { return m_sampleRate; }

    /// Appends up to `frames` frames of interleaved stereo, and gives their number: 0 at the end.
    Result<int> Read(std::vector<float>& samples, int frames);
    void Rewind();

private:
    explicit WaveReader(FileRange file) : m_file(std::move(file)) {}

    FileRange m_file;
    std::int64_t m_position = 0;
    sf_private_tag* m_decoder = nullptr;
    int m_channels = 0;
    int m_sampleRate = 0;
};

}  // namespace gamehost
