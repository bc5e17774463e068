/*
 * Streams one sound, a cue's wave or a given stream, through an OpenAL source with four buffers in
 * rotation. Start opens the voice, hands the playback to the mixer and feeds it once. From then on
 * the mixer calls Feed, which has Refill and Decode fill the played buffers, and starts the voice
 * or ends the playback. Advance keeps a clock apart from the voice and queues marks and beats; End
 * releases what OpenVoice made.
 */
#include "engine/audio/Playback.h"

#include <algorithm>
#include <cmath>

#include <AL/alext.h>

#include "base/Text.h"
#include "engine/audio/AudioErrorHandler.h"
#include "engine/audio/AudioRoot.h"
#include "engine/audio/CueBeatSync.h"
#include "engine/audio/CueSequencer.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundCategories.h"
#include "engine/audio/SoundSource.h"

namespace gamehost {
namespace {

// A second of sound is queued, which is how long a frame may take before the sound breaks up.
constexpr int kBufferCount = 4;
constexpr int kBuffersASecond = 4;

int Query(ALuint voice, ALenum what) {
    ALint value = 0;
    alGetSourcei(voice, what, &value);
    return value;
}

void TakeBackPlayed(ALuint voice, std::vector<ALuint>& buffers) {
    for (int played = Query(voice, AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(voice, 1, &buffers.emplace_back());
}

}  // namespace

std::shared_ptr<Playback> Playback::Start(SoundSource& source, const std::string& sheetName,
                                          const std::string& cueName) {
    auto playback = std::make_shared<Playback>();
    playback->m_source = source;
    if (const auto begun = playback->Begin(sheetName, cueName); begun) {
        Mixer::Add(playback);
        playback->Feed();
    } else {
        AudioErrorHandler::Report("Cannot play the cue {0}: {1}", cueName, begun.Reason());
    }
    return playback;
}

Result<std::shared_ptr<Playback>> Playback::Start(std::unique_ptr<SoundStream> stream) {
    auto playback = std::make_shared<Playback>();
    if (auto opened = playback->OpenVoice(); !opened) return Failure{opened.Reason()};
    // Must be in place before the first feed, which would end a playback that has neither a stream
    // nor queued buffers.
    playback->m_wave = std::move(stream);
    Mixer::Add(playback);
    playback->Feed();
    return playback;
}

Status Playback::Begin(const std::string& sheetName, const std::string& cueName) {
    const auto sheet = AudioRoot::GetCueSheet(sheetName);
    const Cue* cue = sheet ? sheet->Find(cueName) : nullptr;
    if (!cue) {
        if (sheet) return Fail("it is not in the sheet {0}", sheetName);
        const std::string loaded = Join(AudioRoot::CueSheetNames(), ", ");
        if (sheetName != SoundSource::kNoSheet)
            return Fail("the sheet {0} is not loaded{1}", sheetName,
                        loaded.empty() ? "" : "; the loaded ones are " + loaded);
        return loaded.empty() ? Fail("no cue sheet is loaded")
                              : Fail("it is in none of the loaded sheets ({0})", loaded);
    }
    auto wave = sheet->OpenWave(*cue);
    if (!wave) return Failure{wave.Reason()};
    // Opened last, so a missing sheet, cue or wave leaves no voice to release.
    if (auto opened = OpenVoice(); !opened) return opened;

    m_cue = *cue;
    m_cueName = cueName;
    m_wave = std::move(*wave);
    m_loops = m_source->Loop || cue->loop;
    return {};
}

Status Playback::OpenVoice() {
    if (auto opened = Mixer::Open(); !opened) return opened;
    // Clears an older error, so that the check below sees only this call's.
    alGetError();
    alGenSources(1, &m_voice);
    if (alGetError() != AL_NO_ERROR) return Fail("too many sounds are playing");
    alSourcei(m_voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    m_freeBuffers.resize(kBufferCount);
    alGenBuffers(kBufferCount, m_freeBuffers.data());
    m_status = SoundStatus::Playing;
    return {};
}

void Playback::Pause(bool paused) {
    if (m_status != SoundStatus::Playing || std::exchange(m_paused, paused) == paused) return;
    // A paused voice does not count as sounding, so Feed starts it again with the buffers still
    // queued.
    paused ? alSourcePause(m_voice) : Feed();
}

void Playback::Feed() {
    if (m_cue && !m_source) Stop();
    if (m_status != SoundStatus::Playing || m_paused) return;

    if (m_cue) {
        const float gain = m_source->Volume * m_cue->volume *
                           ControlFactor(m_cue->controls, m_source->Controls()) *
                           SoundCategories::Gain(m_cue->category);
        alSourcef(m_voice, AL_GAIN, Saturate(gain));
    }

    // Asked first: a voice that stops after the played buffers were taken back would play its last ones again.
    const bool sounding = Query(m_voice, AL_SOURCE_STATE) == AL_PLAYING;
    // With buffers queued, a silent voice is started, be it the first feed, a resume or a gap in
    // the sound. With none queued, the playback ends once the wave is gone; a stream that is still
    // arriving just waits.
    if (const auto filled = Refill(); !filled) {
        Stop();
        AudioErrorHandler::Report("Cannot play {0}: {1}", m_cue ? m_cue->wave : "a stream", filled.Reason());
    } else if (!sounding && m_freeBuffers.size() < kBufferCount) {
        alSourcePlay(m_voice);
    } else if (!sounding && !m_wave) {
        End(SoundStatus::PlayEnd);
    }
}

Status Playback::Refill() {
    TakeBackPlayed(m_voice, m_freeBuffers);
    // A buffer leaves the free list only after it is queued, so an early return keeps it for the
    // next feed and for End to delete.
    for (; m_wave && !m_freeBuffers.empty(); m_freeBuffers.pop_back()) {
        const auto samples = Decode();
        if (!samples) return Failure{samples.Reason()};
        // A stream that is still arriving is asked again at the next feed.
        if (samples->empty()) return m_wave->Ended() ? m_wave.reset() : void(), gamehost::Status();
        alBufferData(m_freeBuffers.back(), AL_FORMAT_STEREO_FLOAT32, samples->data(),
                     static_cast<ALsizei>(samples->size() * sizeof(float)), m_wave->SampleRate());
        alSourceQueueBuffers(m_voice, 1, &m_freeBuffers.back());
    }
    return {};
}

Result<std::vector<float>> Playback::Decode() {
    std::vector<float> samples;
    bool rewound = false;
    // Counted in sample frames: 44,100 Hz gives 11,025, a quarter of a second. A loop goes on
    // within the same buffer, so the seam leaves no gap.
    for (int wanted = m_wave->SampleRate() / kBuffersASecond; wanted > 0;) {
        const auto count = m_wave->Read(samples, wanted);
        if (!count) return Failure{count.Reason()};
        wanted -= *count;
        m_framesRead += *count;
        // A sound without samples cannot loop.
        if (*count == 0 && (!m_loops || rewound)) break;
        rewound = *count == 0;
        if (!rewound) continue;
        // Set at the first end only, since the count of frames goes on growing: 88,200 frames at
        // 44,100 Hz make a round of 2 seconds.
        if (!m_roundLength) m_roundLength = static_cast<double>(m_framesRead) / m_wave->SampleRate();
        m_wave->Rewind();
    }
    return samples;
}

void Playback::Advance(double seconds) {
    if (!m_cue || m_status != SoundStatus::Playing || m_paused || seconds <= 0) return;
    const double from = m_time;
    const double to = m_time += seconds;

    std::vector<SequenceEventInfo> reached;
    const double round = m_roundLength.value_or(0);
    for (const CueMark& mark : m_cue->marks) {
        // The first round whose mark is not before this step. A mark at 0.5 in rounds of 2
        // seconds, with a step from 4.4 to 4.6, gives round 2 and the time 4.5. The step's end is
        // excluded, so a mark on the border is told once.
        const double first = round > 0 ? std::max(0.0, std::ceil((from - mark.time) / round)) : 0;
        for (double at = mark.time + first * round; at >= from && at < to; at += round) {
            reached.push_back({m_cueName, mark.name, at, SequenceEventType::Mark});
            // Adding a round of 0 would repeat the mark without end.
            if (round <= 0) break;
        }
    }
    // The loop goes mark by mark, so a step longer than a round yields times out of order.
    std::ranges::stable_sort(reached, {}, &SequenceEventInfo::Time);
    for (SequenceEventInfo& info : reached) CueSequencer::Queue(std::move(info));

    if (m_cue->bpm <= 0) return;
    const double beat = 60.0 / m_cue->bpm;
    // At 120 beats a minute, a step from 0.9 to 1.6 queues beats 2 and 3, at 1.0 and 1.5 seconds.
    // The index counts on through loops.
    for (auto index = static_cast<int>(std::ceil(from / beat)); index * beat < to; ++index)
        CueBeatSync::Queue({m_cueName, index, m_cue->bpm, index * beat});
}

void Playback::End(SoundStatus status) {
    if (m_status != SoundStatus::Playing) return;
    if (status == SoundStatus::PlayEnd && m_cue && !m_cue->marks.empty())
        CueSequencer::Queue({m_cueName, "", m_time, SequenceEventType::End});
    m_status = status;
    m_paused = false;
    m_wave.reset();
    // Stopping marks all queued buffers as played, so they can be taken back; OpenAL does not
    // delete a buffer that is still queued.
    alSourceStop(m_voice);
    TakeBackPlayed(m_voice, m_freeBuffers);
    alDeleteSources(1, &m_voice);
    alDeleteBuffers(static_cast<ALsizei>(m_freeBuffers.size()), m_freeBuffers.data());
}

}  // namespace gamehost
