/*
 * Gathers recorded samples from one of two places: a capture device, or a vector shared with the
 * mixer. Start picks the place, Read drains it, and Stop moves what is left into a fresh vector,
 * so that a later Read still gets it.
 */
#include "engine/audio/Recorder.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"

namespace gamehost {
/// A capture device of the system's.
struct Recorder::Device {
    ALCdevice* capture = nullptr;

    ~Device() {
        alcCaptureStop(capture);
        alcCaptureCloseDevice(capture);
    }

    static std::unique_ptr<Device> Open() {
        // A second of room: the samples are fetched at every read, and a frame is far shorter.
        ALCdevice* capture =
            alcCaptureOpenDevice(nullptr, Mixer::kSampleRate, AL_FORMAT_MONO_FLOAT32, Mixer::kSampleRate);
        // Tested before a Device exists, because the destructor stops and closes its handle
        // without a check.
        if (!capture) return nullptr;
        auto device = std::make_unique<Device>();
        device->capture = capture;
        alcCaptureStart(capture);
        return device;
    }

    void Fetch(std::vector<float>& samples) const {
        ALCint count = 0;
        alcGetIntegerv(capture, ALC_CAPTURE_SAMPLES, 1, &count);
        if (count <= 0) return;
        const std::size_t before = samples.size();
        samples.resize(before + static_cast<std::size_t>(count));
        alcCaptureSamples(capture, samples.data() + before, count);
    }
};

Recorder::Recorder() = default;

Recorder::~Recorder() {
    Stop();
}

bool Recorder::Start() {
    if (m_recording) return true;
    if (!Application::Headless) m_device = Device::Open();
    if (!m_device) {
        if (!Mixer::Open()) return false;
        m_heard = std::make_shared<std::vector<float>>();
        Mixer::Listen(m_heard);
    }
    return m_recording = true;
}

void Recorder::Stop() {
    if (!m_recording) return;
    // What was heard up to now can still be read.
    std::vector<float> rest = Read();
    // Comes after the Read above, which still needs the device to fetch its last samples.
    m_device.reset();
    // A new vector, so that nothing mixed later into the one given to the mixer reaches Read.
    m_heard = std::make_shared<std::vector<float>>(std::move(rest));
    m_recording = false;
}

int Recorder::SampleRate() const {
    return Mixer::kSampleRate;
}

std::vector<float> Recorder::Read() {
    std::vector<float> samples;
    // What an earlier recording left comes first, then the device's newer samples are appended
    // behind it.
    if (m_heard) std::swap(samples, *m_heard);
    if (m_device) m_device->Fetch(samples);
    return samples;
}

}  // namespace gamehost
