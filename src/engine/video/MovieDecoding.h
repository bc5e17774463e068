#pragma once

#include "engine/video/VideoDecoder.h"

namespace gamehost {

/// What a movie gave for one packet of its container.
struct DecodedPacket {
    std::vector<VideoFrame> frames;
    std::vector<float> sound;
    std::vector<MovieText> subtitles;
    bool ended = false;
    std::optional<std::string> failure;
};

/// The library's side of a movie: its container, codecs, resampler and scaler, which read and decode it a packet
/// at a time into RGBA frames and stereo sound at the rates of `VideoDecoder`. Opened on one thread and then used
/// by one at a time. Every allocation the library makes is bounded, so that a movie that says it holds more than
/// it does fails before it takes that memory.
class MovieDecoding {
public:
    /// The most bytes that the library allocates at once for any movie; a movie whose pictures would need more is
    /// refused.
    static constexpr std::size_t kMostBytesAtOnce = 96 << 20;

    /// Reads the container's head and opens its first video stream, its first sound stream that can be played and
    /// its first text subtitles; fails with the library's message.
    static Result<std::unique_ptr<MovieDecoding>> Open(FileRange file);
    virtual ~MovieDecoding() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// In seconds, to the end of the last frame; 0 when the container does not tell.
    virtual double Length() const = 0;
    /// Frames a second; 0 when the container does not tell.
    virtual double FrameRate() const = 0;
    virtual bool HasSound() const = 0;
    virtual bool HasSubtitles() const = 0;
    virtual bool HasAlpha() const = 0;
    /// In the order of their starts.
    virtual std::vector<MovieText> Chapters() const = 0;

    /// The next packet decoded gives what is shown from `seconds` on.
    virtual void Seek(double seconds) = 0;
    /// Reads one packet and decodes what it holds.
    virtual DecodedPacket Step() = 0;

    /// Keeps the buffer of a frame that was shown or dropped, for the frames to come of this movie or another. Any
    /// thread.
    static void Recycle(Bytes pixels);
};

}  // namespace gamehost
