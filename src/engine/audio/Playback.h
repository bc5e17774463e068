#pragma once

#include "engine/audio/CueSheet.h"

namespace gamehost {

class SoundSource;

/// A paused sound is still playing.
enum class SoundStatus { Stopped, Playing, PlayEnd };

/// One playing of a cue, or of a stream such as a movie's sound, through a short queue of buffers. Main thread
/// only.
class Playback {
public:
    /// Never null: what cannot be played is logged, and is stopped from the start.
    static std::shared_ptr<Playback> Start(SoundSource& source, const std::string& sheetName,
                                           const std::string& cueName);
    /// At full volume, in no category, until the stream ends or the playback is stopped. Fails for a voice that
    /// cannot be had.
    static Result<std::shared_ptr<Playback>> Start(std::unique_ptr<SoundStream> stream);

    Playback() = default;
    Playback(const Playback&) = delete;

    SoundStatus Status() const { return m_status; }
    bool IsPaused() const { return m_paused; }
    void Pause(bool paused);
    void Stop() { End(SoundStatus::Stopped); }

    /// For the mixer: follows the volumes, refills the queue and notices the end.
    void Feed();
    /// For the mixer, once that much of the sound was mixed while this played: queues the marks and beats passed.
    void Advance(double seconds);
    /// Seconds mixed since it began, while it was not paused.
    double Time() const { return m_time; }

private:
    gamehost::Status Begin(const std::string& sheetName, const std::string& cueName);
    gamehost::Status OpenVoice();
    gamehost::Status Refill();
    Result<std::vector<float>> Decode();
    void End(SoundStatus status);

    /// Empty for a stream, which follows no source.
    std::optional<Cue> m_cue;
    std::string m_cueName;
    double m_time = 0;
    /// The length of a round of a looping cue, once the wave has been read to its end.
    std::optional<double> m_roundLength;
    std::int64_t m_framesRead = 0;
    Handle<SoundSource> m_source;
    std::unique_ptr<SoundStream> m_wave;
    unsigned m_voice = 0;
    /// Those of the voice that are not queued.
    std::vector<unsigned> m_freeBuffers;
    SoundStatus m_status = SoundStatus::Stopped;
    bool m_paused = false;
    bool m_loops = false;
};

}  // namespace gamehost
