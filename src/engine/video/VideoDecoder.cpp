/*
 * Runs one worker thread that decodes a movie into queues, from which the owner takes frames,
 * sound and subtitles. Shared holds the queues, the commands and the mutex over them; one
 * condition variable wakes the worker when there is room and the owner when something arrived. The
 * slow decoding runs outside the mutex. A seek is only posted by the owner and carried out by the
 * worker, and a generation number keeps results from before it out of the queues.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/video/MovieDecoding.h"

namespace gamehost {
namespace {

/// How far the worker decodes ahead of the frame shown.
constexpr std::size_t kFramesAhead = 4;
/// The sound runs further ahead, for the voice queues a second of it.
constexpr std::size_t kSoundAhead = VideoDecoder::kSampleRate * VideoDecoder::kChannels * 3 / 2;
/// The frames that come with the sound are kept up to this many bytes.
constexpr std::size_t kMaxFrameBytes = 64 << 20;
/// Sound that nobody reads is dropped beyond this, so that a muted movie does not pile it up.
constexpr std::size_t kMaxSoundSamples = kSoundAhead * 3;

/// Keeps the buffers of frames that will not be shown, and forgets the frames.
void RecycleAll(auto& frames) {
    // Where this runs on the shared queue, the mutex is held or the worker has been joined.
    for (VideoFrame& frame : frames) MovieDecoding::Recycle(std::move(frame.pixels));
    frames.clear();
}

}  // namespace

// What both threads use. Once the worker runs, decoding is touched by it alone, maxFrames and
// hasSound no longer change, and the other members are used under the mutex until the worker is
// joined.
struct VideoDecoder::Shared {
    std::unique_ptr<MovieDecoding> decoding;
    std::mutex mutex;
    /// Heard by the worker when there is room or a command, and by the main thread when frames arrive.
    std::condition_variable changed;
    std::deque<VideoFrame> frames;
    // Single samples, left and right in turn, so two of them make one frame of sound.
    std::deque<float> sound;
    /// Every subtitle read so far, by its start; seeking keeps them.
    std::vector<MovieText> subtitles;
    bool decodedAll = false;
    std::optional<std::string> failure;
    // A seek the worker has not begun yet; a newer one replaces it.
    std::optional<double> seekTo;
    /// Counts the seeks, so that what was decoded before one is dropped.
    int generation = 0;
    bool stop = false;

    /// Set once the picture's size is known.
    std::size_t maxFrames = kFramesAhead;
    bool hasSound = false;

    // Needs the mutex. Below four frames there is always room; from there up to maxFrames decoding
    // goes on only for the sound's sake. With six frames and 100000 samples it continues, as that
    // is under the 132300 of kSoundAhead; without a sound track it stops at four.
    bool CanDecode() const {
        if (decodedAll || failure || frames.size() >= maxFrames) return false;
        return frames.size() < kFramesAhead || (hasSound && sound.size() < kSoundAhead);
    }
    bool HasWork() const { return stop || seekTo || CanDecode(); }

    static void Work(const std::shared_ptr<Shared>& shared) {
        for (;;) {
            std::optional<double> seek;
            int generation = 0;
            {
                std::unique_lock lock(shared->mutex);
                shared->changed.wait(lock, [&] { return shared->HasWork(); });
                if (shared->stop) return;
                seek = std::exchange(shared->seekTo, std::nullopt);
                // Read under the same lock as the command, so the number belongs to the position
                // that the next Step decodes from.
                generation = shared->generation;
            }
            if (seek) {
                shared->decoding->Seek(*seek);
                // Looks for commands again before decoding, so a newer seek or a stop goes first.
                continue;
            }
            DecodedPacket decoded = shared->decoding->Step();

            const std::scoped_lock lock(shared->mutex);
            // A seek came during Step. The whole result is dropped, its end mark and failure too,
            // as they tell of the old position.
            if (generation != shared->generation) {
                RecycleAll(decoded.frames);
                continue;
            }
            std::ranges::move(decoded.frames, std::back_inserter(shared->frames));
            shared->sound.insert(shared->sound.end(), decoded.sound.begin(), decoded.sound.end());
            for (MovieText& subtitle : decoded.subtitles) {
                const auto place =
                    std::ranges::upper_bound(shared->subtitles, subtitle.start, {}, &MovieText::start);
                // After a seek back the same subtitles are read again, and this keeps one of each.
                // Those with an equal start all lie before place, so the search can end there.
                const bool known = std::any_of(shared->subtitles.begin(), place, [&](const MovieText& other) {
                    return other.start == subtitle.start && other.text == subtitle.text;
                });
                if (!known) shared->subtitles.insert(place, std::move(subtitle));
            }
            // The oldest samples go first: of 400000 the first 3100 are dropped, leaving 396900.
            if (shared->sound.size() > kMaxSoundSamples)
                shared->sound.erase(
                    shared->sound.begin(),
                    shared->sound.begin() + static_cast<std::ptrdiff_t>(shared->sound.size() - kMaxSoundSamples));
            // Plain assignment loses nothing, for the worker decodes only while neither an end nor
            // a failure is set.
            shared->decodedAll = decoded.ended;
            shared->failure = std::move(decoded.failure);
            shared->changed.notify_all();
        }
    }
};

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(FileRange file) {
    auto decoding = MovieDecoding::Open(std::move(file));
    if (!decoding) return Fail(decoding.Reason());

    auto shared = std::make_shared<Shared>();
    shared->decoding = std::move(*decoding);
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(shared));
    // Everything the owner wants to know is copied before the thread starts, since decoding
    // belongs to the worker afterwards.
    const MovieDecoding& opened = *shared->decoding;
    decoder->m_width = opened.Width();
    decoder->m_height = opened.Height();
    decoder->m_length = opened.Length();
    decoder->m_frameRate = opened.FrameRate();
    decoder->m_hasSound = opened.HasSound();
    decoder->m_hasSubtitles = opened.HasSubtitles();
    decoder->m_hasAlpha = opened.HasAlpha();
    decoder->m_chapters = opened.Chapters();
    shared->hasSound = opened.HasSound();
    const std::size_t frameBytes = static_cast<std::size_t>(opened.Width()) * opened.Height() * 4;
    // A 1920 by 1080 picture takes 8294400 bytes, so 8 are kept. At 3840 by 2160 only 2 would fit,
    // which is raised to 4; at 640 by 360 the 72 that fit are cut to 64.
    shared->maxFrames = std::clamp<std::size_t>(kMaxFrameBytes / frameBytes, kFramesAhead, 64);
    decoder->m_worker = std::thread([shared] { Shared::Work(shared); });
    return decoder;
}

VideoDecoder::VideoDecoder(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

VideoDecoder::~VideoDecoder() {
    {
        const std::scoped_lock lock(m_shared->mutex);
        // Set under the mutex, so the worker cannot miss it between testing HasWork and falling
        // asleep.
        m_shared->stop = true;
    }
    m_shared->changed.notify_all();
    // Waits for a Step in progress to finish; after it the frames need no lock.
    if (m_worker.joinable()) m_worker.join();
    RecycleAll(m_shared->frames);
}

std::optional<VideoFrame> VideoDecoder::TakeFrame(double time, bool wait) {
    std::unique_lock lock(m_shared->mutex);
    auto& frames = m_shared->frames;
    for (;;) {
        // Frames that a later due frame replaces make room for the worker.
        bool dropped = false;
        // With frames at 0.00, 0.04 and 0.08 and a time of 0.05, the first is dropped and 0.04
        // becomes the front.
        while (frames.size() >= 2 && frames[1].time <= time) {
            MovieDecoding::Recycle(std::move(frames.front().pixels));
            frames.pop_front();
            dropped = true;
        }
        if (dropped) m_shared->changed.notify_all();

        // The answer is final when the front is not due yet, when a later frame is there that is
        // not due, or when no more will come. An empty queue is settled only by the end or a
        // failure.
        const bool settled = frames.empty() ? m_shared->decodedAll || m_shared->failure
                                            : frames.front().time > time || frames.size() >= 2 ||
                                                  m_shared->decodedAll || m_shared->failure;
        if (settled || !wait) break;
        // Fewer than two frames are queued here, so the worker has room and will bring more. The
        // loop tests everything again after each wake.
        m_shared->changed.wait(lock);
    }
    if (frames.empty() || frames.front().time > time) return std::nullopt;

    VideoFrame frame = std::move(frames.front());
    frames.pop_front();
    m_shared->changed.notify_all();
    if (m_lastTaken == frame.index) {
        MovieDecoding::Recycle(std::move(frame.pixels));
        return std::nullopt;
    }
    m_lastTaken = frame.index;
    return frame;
}

std::optional<std::string> VideoDecoder::SubtitleAt(double time) const {
    const std::scoped_lock lock(m_shared->mutex);
    const auto& subtitles = m_shared->subtitles;
    // Walks back from the last subtitle that has started, so the latest start wins. With one from
    // 1 to 10 and one from 2 to 3, time 5 passes over the second and finds the first. The end
    // itself no longer counts.
    for (auto subtitle = std::ranges::upper_bound(subtitles, time, {}, &MovieText::start);
         subtitle != subtitles.begin();) {
        --subtitle;
        if (time < subtitle->end) return subtitle->text;
    }
    return std::nullopt;
}

void VideoDecoder::Recycle(Bytes pixels) {
    MovieDecoding::Recycle(std::move(pixels));
}

bool VideoDecoder::Ended() const {
    const std::scoped_lock lock(m_shared->mutex);
    return m_shared->decodedAll && m_shared->frames.empty();
}

std::optional<std::string> VideoDecoder::Failure() const {
    const std::scoped_lock lock(m_shared->mutex);
    return m_shared->failure;
}

void VideoDecoder::Seek(double seconds) {
    {
        const std::scoped_lock lock(m_shared->mutex);
        // Command, new generation and emptied queues change under one lock, so the worker never
        // sees one without the others. Clearing the end and the failure lets it decode again.
        m_shared->seekTo = seconds;
        ++m_shared->generation;
        RecycleAll(m_shared->frames);
        m_shared->sound.clear();
        m_shared->decodedAll = false;
        m_shared->failure.reset();
    }
    m_shared->changed.notify_all();
    // Otherwise a seek to the picture already shown would give no frame.
    m_lastTaken.reset();
}

int VideoDecoder::ReadSound(std::vector<float>& samples, int frames, bool wait) {
    std::unique_lock lock(m_shared->mutex);
    auto& sound = m_shared->sound;
    // Counted in samples from here on: 1024 frames are 2048 samples, and a negative count asks for
    // none.
    const std::size_t wanted = static_cast<std::size_t>(std::max(frames, 0)) * kChannels;
    // Waits only while the worker can still bring more.
    if (wait) m_shared->changed.wait(lock, [&] { return sound.size() >= wanted || !m_shared->CanDecode(); });
    const std::size_t count = std::min(sound.size(), wanted);
    samples.insert(samples.end(), sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(count));
    sound.erase(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(count));
    m_shared->changed.notify_all();
    return static_cast<int>(count / kChannels);
}

}  // namespace gamehost
