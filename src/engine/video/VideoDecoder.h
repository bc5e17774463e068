#pragma once

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/FileRange.h"

namespace gamehost {

/// A picture of a movie, as a texture holds it: RGBA rows, the bottom one first.
struct VideoFrame {
    /// From 0, in the order of showing.
    std::int64_t index = 0;
    /// Seconds from the start of the movie.
    double time = 0;
    Bytes pixels;
};

/// A stretch of a movie with a text: a chapter and its title, or a subtitle. In seconds from the start.
struct MovieText {
    double start = 0;
    double end = 0;
    std::string text;
};

/// Decodes one movie on a worker of its own, a few frames ahead of the one shown, and its first sound track as
/// interleaved stereo at `kSampleRate`. Owned and called by one thread; destruction stops and joins the worker.
class VideoDecoder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    /// A side longer than this is refused, as for any picture, and so is a picture of more pixels than a 4096 by
    /// 4096 square, since several are kept ahead.
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = 4096 * 4096;

    /// Reads the container's head and opens its first video stream; fails with the library's message.
    static Result<std::unique_ptr<VideoDecoder>> Open(FileRange file);
    VideoDecoder(const VideoDecoder&) = delete;
    ~VideoDecoder();

    /// In the order of their starts.
    const std::vector<MovieText>& Chapters() const { return m_chapters; }
    bool HasSubtitles() const { return m_hasSubtitles; }
    /// The subtitle of the first text stream shown at that time, as far as the worker has read; it reads the
    /// stream with the pictures, so a subtitle is known before its time comes.
    std::optional<std::string> SubtitleAt(double time) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// In seconds, to the end of the last frame; 0 when the container does not tell.
    double Length() const { return m_length; }
    /// Frames a second; 0 when the container does not tell.
    double FrameRate() const { return m_frameRate; }
    bool HasSound() const { return m_hasSound; }
    /// Whether the pictures carry transparency; the texture has an alpha channel either way.
    bool HasAlpha() const { return m_hasAlpha; }

    /// The latest frame whose time is at or before `time`, unless it is the one taken last; the frames before it
    /// are dropped. With `wait`, blocks until the worker knows which frame that is; otherwise takes the best of
    /// what is decoded already.
    std::optional<VideoFrame> TakeFrame(double time, bool wait);
    /// Gives a taken frame's buffer back, to be filled again by this movie or the next.
    void Recycle(Bytes pixels);
    /// Every frame up to the end of the movie was taken or dropped.
    bool Ended() const;
    /// Why decoding stopped before the end. The frames decoded before can still be taken.
    std::optional<std::string> Failure() const;

    /// Goes back or forth to `seconds`: what was decoded is dropped, and the next frame taken is the one shown at
    /// that time.
    void Seek(double seconds);

    /// Appends up to `frames` frames of sound and gives their number. Without `wait`, fewer while the worker is
    /// behind; with it, fewer only at the end.
    int ReadSound(std::vector<float>& samples, int frames, bool wait = false);

private:
    struct Shared;

    explicit VideoDecoder(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
    int m_width = 0;
    int m_height = 0;
    double m_length = 0;
    double m_frameRate = 0;
    bool m_hasSound = false;
    bool m_hasSubtitles = false;
    bool m_hasAlpha = false;
    std::vector<MovieText> m_chapters;
    std::optional<std::int64_t> m_lastTaken;
};

}  // namespace gamehost
