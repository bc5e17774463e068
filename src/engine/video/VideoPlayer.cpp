/*
 * Plays a movie by letting a decoder supply frames for a texture and samples for a mixer voice,
 * with `m_time` as the clock that picks the frame. `Open` and `Seek` only note what is due.
 * `OnLateFrame` then raises the events, moves the clock and calls `ShowDueFrame`, which uploads
 * the frame and handles failure, looping and the end. Listeners run in the middle of this and may
 * close or replace the movie, so the decoder is checked again after they return.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/assets/Package.h"
#include "engine/audio/Playback.h"
#include "engine/audio/SoundStream.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"
#include "engine/scene/Methods.h"
#include "engine/video/VideoDecoder.h"

namespace gamehost {
namespace {

/// The movie's sound track, as the mixer reads it.
class MovieSound : public SoundStream {
public:
    explicit MovieSound(std::shared_ptr<VideoDecoder> decoder) : m_decoder(std::move(decoder)) {}

    int SampleRate() const override { return VideoDecoder::kSampleRate; }
    /// Under a fixed frame step the sound waits for the worker too, so that the mix repeats exactly.
    Result<int> Read(std::vector<float>& samples, int frames) override {
        return m_decoder->ReadSound(samples, frames, Time::FixedStep().has_value());
    }
    bool Ended() const override { return m_decoder->Ended(); }
    void Rewind() override {}

private:
    // Shared with the player, so the decoder lives as long as a voice still reads from it, even
    // after `Close` has dropped the player's own reference.
    std::shared_ptr<VideoDecoder> m_decoder;
};

// The package is asked first, so a packaged name wins over a loose file with the same path.
Result<FileRange> Locate(const std::string& path) {
    if (Package::Contains(path)) return Package::Locate(path);
    return FileRange::Open(path);
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// Failures are not raised from here: `Fail` stores the reason and the next `OnLateFrame` hands it
// to `Failed`. A successful open leaves the movie paused at 0.
void VideoPlayer::Open(const std::string& path) {
    Close();
    auto file = Locate(path);
    if (!file) return Fail(file.Reason());
    auto decoder = VideoDecoder::Open(std::move(*file));
    if (!decoder) return Fail(Format("{0}: {1}", path, decoder.Reason()));

    m_decoder = std::move(*decoder);
    m_texture = Asset::New<Texture>(m_decoder->Width(), m_decoder->Height());
    m_texture->SetName(path);
    m_readyDue = true;
}

// Clearing `m_started` makes the next late frame add no time. With frames of 0.02 s, a movie
// played from 0 shows 0 on the first late frame and 0.02 on the second.
void VideoPlayer::Play() {
    if (!m_decoder || m_playing) return;
    m_playing = true;
    m_started = false;
    if (m_sound) {
        m_sound->Pause(false);
    } else {
        StartSound();
    }
}

void VideoPlayer::Pause() {
    m_playing = false;
    if (m_sound) m_sound->Pause(true);
}

void VideoPlayer::Stop() {
    if (!m_decoder) return;
    m_playing = false;
    m_time = 0;
    m_decoder->Seek(0);
    StopSound();
}

void VideoPlayer::Seek(double seconds) {
    if (!m_decoder) return;
    // The inner `max` keeps the upper bound from falling below 0, which `std::clamp` does not
    // allow. In a movie of 10 s, 12 becomes 10 and -3 becomes 0.
    m_time = std::clamp(seconds, 0.0, std::max(Length(), 0.0));
    m_decoder->Seek(m_time);
    // Holds one time only, so of several seeks before the next late frame just the last is
    // reported.
    m_soughtDue = m_time;
    // The sound queued for the old place is dropped with its voice.
    StopSound();
    if (m_playing) StartSound();
}

double VideoPlayer::Length() const {
    return m_decoder ? m_decoder->Length() : 0;
}

int VideoPlayer::Width() const {
    return m_decoder ? m_decoder->Width() : 0;
}

int VideoPlayer::Height() const {
    return m_decoder ? m_decoder->Height() : 0;
}

void VideoPlayer::OnLateFrame() {
    const Handle<VideoPlayer> self(this);
    // The flag is cleared before the listener runs, so an `Open` called from `Ready` sets a new
    // one that survives until the next frame.
    if (std::exchange(m_readyDue, false)) Ready(self);
    if (const OptionalText failure = std::exchange(m_failureDue, std::nullopt)) Failed(self, failure);
    // A listener may have closed or replaced the movie.
    if (!m_decoder) return;

    // `exchange` runs only while playing and returns the old flag, so the first playing frame sets
    // it without moving the clock.
    if (m_playing && std::exchange(m_started, true)) m_time += Time::UnscaledDelta();
    ShowDueFrame();
}

void VideoPlayer::ShowDueFrame() {
    const Handle<VideoPlayer> self(this);
    // This copy keeps the old decoder alive during the events. A replacement therefore can't share
    // its address, and comparing the pointers reliably shows that a listener changed the movie.
    const std::shared_ptr<VideoDecoder> decoder = m_decoder;
    if (auto frame = decoder->TakeFrame(m_time, Time::FixedStep().has_value())) {
        decoder->Recycle(m_texture->ReplacePixels(std::move(frame->pixels)));
        FrameShown(self, frame->index);
    }
    if (decoder != m_decoder) return;
    if (const auto sought = std::exchange(m_soughtDue, std::nullopt)) Sought(self, *sought);
    if (decoder != m_decoder) return;

    if (auto failure = decoder->Failure()) {
        Pause();
        return Fail(std::move(*failure));
    }
    // Both conditions are needed: the decoder may run out of frames before the clock has shown the
    // last one for its full time.
    if (!m_playing || !decoder->Ended() || m_time < Length()) return;
    if (Loop) {
        // The overshoot is dropped: a clock at 10.01 in a movie of 10 s restarts at 0, not at
        // 0.01. `Finished` is not raised for a loop.
        m_time = 0;
        decoder->Seek(0);
        StopSound();
        StartSound();
        return;
    }
    // Cleared before the event, because `Play` does nothing while the movie counts as playing.
    m_playing = false;
    Finished(self);
}

// A voice that cannot start costs only the sound. `m_sound` stays null and the picture goes on.
void VideoPlayer::StartSound() {
    if (!m_decoder->HasSound()) return;
    auto sound = Playback::Start(std::make_unique<MovieSound>(m_decoder));
    if (!sound)
        return EngineLog::Warning("The movie {0} plays without sound: {1}", m_texture->Name(), sound.Reason());
    m_sound = std::move(*sound);
    if (!IsActiveAndEnabled()) m_sound->Pause(true);
}

void VideoPlayer::StopSound() {
    if (m_sound) std::exchange(m_sound, nullptr)->Stop();
}

void VideoPlayer::Fail(std::string reason) {
    EngineLog::Warning("A movie cannot be played: {0}", reason);
    m_failureDue = std::move(reason);
}

void VideoPlayer::Close() {
    StopSound();
    m_decoder.reset();
    m_texture = nullptr;
    m_playing = false;
    m_time = 0;
    m_readyDue = false;
    m_soughtDue.reset();
}

void VideoPlayer::OnEnable() {
    // Checks `m_playing`, which `OnDisable` leaves alone, so a movie paused by its user stays
    // silent when the component comes back.
    if (m_sound && m_playing) m_sound->Pause(false);
}

void VideoPlayer::OnDisable() {
    if (m_sound) m_sound->Pause(true);
}

void VideoPlayer::OnPause(bool paused) {
    // The end of a pause must not wake the sound of a disabled player, so the enabled state is
    // checked as well.
    if (m_sound && m_playing) m_sound->Pause(paused || !IsActiveAndEnabled());
}

void VideoPlayer::OnDestroy() {
    Close();
}

void VideoPlayer::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields("Loop", Loop);
}

void VideoPlayer::ListMethods(Methods& methods) {
    Behaviour::ListMethods(methods);
    methods("Play", [this] { Play(); });
    methods("Pause", [this] { Pause(); });
    methods("Stop", [this] { Stop(); });
}

}  // namespace gamehost
