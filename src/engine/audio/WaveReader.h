#pragma once

#include "engine/assets/FileRange.h"
#include "engine/audio/SoundStream.h"

struct sf_private_tag;

namespace gamehost {

/// Decodes a WAV or Ogg file piece by piece, where it lies, so that its length does not matter.
class WaveReader : public SoundStream {
public:
    /// Fails for what is no mono or stereo sound.
    static Result<std::unique_ptr<WaveReader>> Open(FileRange file);
    WaveReader(const WaveReader&) = delete;
    ~WaveReader() override;

    int SampleRate() const override { return m_sampleRate; }
    Result<int> Read(std::vector<float>& samples, int frames) override;
    void Rewind() override;

private:
    explicit WaveReader(FileRange file) : m_file(std::move(file)) {}

    FileRange m_file;
    std::int64_t m_position = 0;
    sf_private_tag* m_decoder = nullptr;
    int m_channels = 0;
    int m_sampleRate = 0;
};

}  // namespace gamehost
