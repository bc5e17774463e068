#pragma once

#include <memory>
#include <vector>

namespace gamehost {

/// Records mono sound from the phone's microphone. Headless, or without a capture device, the microphone hears the
/// game's own mix, as a phone's microphone hears its speaker. Main thread only.
class Recorder {
public:
    Recorder();
    Recorder(const Recorder&) = delete;
    ~Recorder();

    /// Whether it records: false when neither a capture device nor the mix can be opened.
    bool Start();
    void Stop();
    bool IsRecording() const { return m_recording; }
    int SampleRate() const;

    /// The samples since the last read, or since the start.
    std::vector<float> Read();

private:
    struct Device;

    std::unique_ptr<Device> m_device;
    /// Shared with the mixer, which fills it while the recorder hears the mix.
    std::shared_ptr<std::vector<float>> m_heard;
    bool m_recording = false;
};

}  // namespace gamehost
