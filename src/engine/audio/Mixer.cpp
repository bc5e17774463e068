/*
 * Owns the one OpenAL device and context, and drives the playbacks from the main loop. Open tries
 * a sound card, falls back to a device that renders into memory, and hooks the frame. At the end
 * of a frame MixFrame feeds the playbacks, renders if the mix is in memory, tells the listeners,
 * advances the playbacks' clocks and only then delivers the events that this queued.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/CueBeatSync.h"
#include "engine/audio/CueSequencer.h"
#include "engine/audio/Playback.h"
#include "engine/core/Application.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/scene/MainLoop.h"

namespace gamehost {
namespace {

/// A long frame is mixed in pieces that are shorter than what a playback has queued.
constexpr int kMaxPiece = Mixer::kSampleRate / 10;

// Set and cleared together with the context; Open takes a set device as the sign that its work is
// done.
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool inMemory = false;
std::vector<std::shared_ptr<Playback>> playbacks;
std::vector<float> samples;
/// The part of a sample frame that the last mix left over.
double owed = 0;
std::vector<std::weak_ptr<std::vector<float>>> listeners;
constexpr std::size_t kMostHeard = static_cast<std::size_t>(Mixer::kSampleRate) * 60;

bool OpenDevice(ALCdevice* opened, const ALCint* attributes) {
    context = opened ? alcCreateContext(opened, attributes) : nullptr;
    if (context) {
        device = opened;
        alcMakeContextCurrent(context);
    } else if (opened) {
        alcCloseDevice(opened);
    }
    return context != nullptr;
}

// A loopback device renders only when asked, so a frame's sound does not depend on real time.
// Without the limiter, loud mixes may exceed 1. The 0 ends the list.
bool OpenMemory() {
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Mixer::kSampleRate,
                                  ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    return inMemory = OpenDevice(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

void Feed() {
    // By index: an error is logged, and a log hook may play a sound.
    for (std::size_t i = 0; i < playbacks.size(); ++i) playbacks[i]->Feed();
    // Erased after the loop, so that the indices hold while the playbacks are fed.
    std::erase_if(playbacks, [](const auto& playback) { return playback->Status() != SoundStatus::Playing; });
}

void TellListeners(int frames) {
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    for (const auto& listener : listeners) {
        const auto heard = listener.lock();
        // While a sound card plays, samples stays empty, so the silence added here is all that the
        // listener gets.
        if (!inMemory) heard->resize(heard->size() + static_cast<std::size_t>(frames));
        for (std::size_t i = 0; i + 1 < samples.size(); i += WaveReader::kChannels)
            heard->push_back((samples[i] + samples[i + 1]) / 2);
        // Trimmed in steps, so that a listener that never reads costs a move only now and then.
        if (heard->size() > kMostHeard + kMostHeard / 4)
            heard->erase(heard->begin(), heard->end() - static_cast<std::ptrdiff_t>(kMostHeard));
    }
}

void MixFrame() {
    Feed();
    // A frame of 1/144 s is about 306.25 sample frames: 306 are mixed and 0.25 is carried over.
    // Rounding up leaves a negative rest, so the sum does not drift.
    owed += static_cast<double>(Time::FixedStep().value_or(std::min(Time::UnscaledDelta(), 1.0f))) *
            Mixer::kSampleRate;
    const int frames = static_cast<int>(std::lround(owed));
    owed -= frames;
    if (inMemory) {
        samples.resize(static_cast<std::size_t>(frames) * WaveReader::kChannels);
        for (int done = 0; done < frames; done += kMaxPiece) {
            // A frame of 10,000 sample frames is rendered as 4,410, 4,410 and 1,180, with the
            // queues refilled after each piece.
            alcRenderSamplesSOFT(device, &samples[static_cast<std::size_t>(done) * WaveReader::kChannels],
                                 std::min(kMaxPiece, frames - done));
            Feed();
        }
    }
    TellListeners(frames);

    // By index, and then told: a callback may start or stop a sound.
    const double seconds = static_cast<double>(frames) / Mixer::kSampleRate;
    for (std::size_t i = 0; i < playbacks.size(); ++i) playbacks[i]->Advance(seconds);
    CueSequencer::Deliver();
    CueBeatSync::Deliver();
}

/// An application in the background is silent.
void FollowPause() {
    static bool paused = false;
    // Acts only when the state changes. A mix in memory needs no pause, since nothing renders it
    // between frames.
    if (inMemory || std::exchange(paused, MainLoop::IsPaused()) == MainLoop::IsPaused()) return;
    paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

void Close() {
    // The playbacks stop first, while the context that their OpenAL calls need is still current. A
    // device can be closed only after its context is gone.
    for (const auto& playback : std::exchange(playbacks, {})) playback->Stop();
    listeners.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(context, nullptr));
    alcCloseDevice(std::exchange(device, nullptr));
}

}  // namespace

void Mixer::IgnoreSoundCards() {
    setenv("ALSOFT_DRIVERS", "null", 1);
}

Status Mixer::Open() {
    // Playbacks call this for each voice they open; the early return keeps the hooks from being
    // added twice.
    if (device) return {};
    if (!Application::Headless && !OpenDevice(alcOpenDevice(nullptr), nullptr))
        EngineLog::Warning("There is no sound card: the game runs silently");
    if (!device && !OpenMemory()) return Fail("the mixer cannot be opened");

    MainLoop::On(MainLoop::Phase::Events, FollowPause);
    MainLoop::On(MainLoop::Phase::End, MixFrame);
    MainLoop::On(MainLoop::Phase::Shutdown, Close);
    return {};
}

void Mixer::Add(std::shared_ptr<Playback> playback) {
    playbacks.push_back(std::move(playback));
}

void Mixer::Listen(std::weak_ptr<std::vector<float>> listener) {
    listeners.push_back(std::move(listener));
}

const std::vector<float>& Mixer::Samples() {
    return samples;
}

float Mixer::Peak() {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace gamehost
