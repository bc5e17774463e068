#include "engine/video/MovieDecoding.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <span>

#include "base/Format.h"
#include "base/Owned.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace gamehost {
namespace {

constexpr int kReadBufferSize = 64 * 1024;
/// Buffers of frames kept for the frames to come, of any movie: four of a 1280 by 720 picture.
constexpr std::size_t kKeptBufferBytes = 16 << 20;
/// The scaler writes a row in blocks of pixels, and so up to this many bytes past its end.
constexpr std::size_t kScalerSlack = 64;

/// The bytes of the largest plane of a picture, or 0 for a format that is not known yet.
std::size_t PlaneBytes(AVPixelFormat format, int width, int height) {
    int rows[4] = {};
    if (format == AV_PIX_FMT_NONE || av_image_fill_linesizes(rows, format, width) < 0) return 0;
    return static_cast<std::size_t>(*std::ranges::max_element(rows)) * static_cast<std::size_t>(height);
}

std::string Describe(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

/// Frees with one of the library's functions that take the pointer's address, to clear it.
template <auto Free>
struct FreeThroughAddress {
    void operator()(auto* object) const { Free(&object); }
};

using FormatContext = std::unique_ptr<AVFormatContext, FreeThroughAddress<avformat_close_input>>;
using CodecContext = std::unique_ptr<AVCodecContext, FreeThroughAddress<avcodec_free_context>>;
using Packet = std::unique_ptr<AVPacket, FreeThroughAddress<av_packet_free>>;
using Picture = std::unique_ptr<AVFrame, FreeThroughAddress<av_frame_free>>;
using Resampler = std::unique_ptr<SwrContext, FreeThroughAddress<swr_free>>;

void FreeIo(AVIOContext* io) {
    av_freep(static_cast<void*>(&io->buffer));
    avio_context_free(&io);
}

using IoContext = Owned<AVIOContext, FreeIo>;
using Scaler = Owned<SwsContext, sws_freeContext>;

/// The container's bytes, read where they lie.
struct Source {
    FileRange range;
    std::uint64_t position = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int size) {
        auto& source = *static_cast<Source*>(opaque);
        const std::uint64_t count = std::min<std::uint64_t>(size, source.range.size - source.position);
        if (count == 0) return AVERROR_EOF;
        if (!source.range.file->ReadAt(source.range.offset + source.position, {buffer, count}))
            return AVERROR(EIO);
        source.position += count;
        return static_cast<int>(count);
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto& source = *static_cast<Source*>(opaque);
        const auto size = static_cast<std::int64_t>(source.range.size);
        if (whence & AVSEEK_SIZE) return size;
        const std::int64_t bases[] = {0, static_cast<std::int64_t>(source.position), size};
        whence &= ~AVSEEK_FORCE;
        if (whence < SEEK_SET || whence > SEEK_END) return AVERROR(EINVAL);
        const std::int64_t target = bases[whence] + offset;
        if (target < 0 || target > size) return AVERROR(EINVAL);
        source.position = static_cast<std::uint64_t>(target);
        return target;
    }
};

/// The text of a subtitle that the library has decoded: plain, or the last field of a dialogue line.
std::string TextOf(const AVSubtitleRect& rect) {
    if (rect.type == SUBTITLE_TEXT && rect.text) return rect.text;
    if (rect.type != SUBTITLE_ASS || !rect.ass) return {};
    std::string_view line = rect.ass;
    // "ReadOrder,Layer,Style,Name,MarginL,MarginR,MarginV,Effect,Text"
    for (int field = 0; field < 8; ++field) {
        const auto comma = line.find(',');
        if (comma == std::string_view::npos) return {};
        line.remove_prefix(comma + 1);
    }
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == 'N' || line[i + 1] == 'n')) {
            text += '\n';
            ++i;
        } else if (line[i] == '{') {
            // Style overrides.
            const auto close = line.find('}', i);
            if (close == std::string_view::npos) break;
            i = close;
        } else {
            text += line[i];
        }
    }
    return text;
}

/// The buffers of frames that were shown or dropped, for the frames to come, of this movie or the next one. Memory
/// that is freed goes back to the system in time, and must then be cleared again, page by page, before a frame
/// can be written into it. Any thread.
class SpareBuffers {
public:
    /// One of `size` bytes, the one given last if there is one.
    Bytes Take(std::size_t size) {
        {
            const std::scoped_lock lock(m_mutex);
            const auto kept = std::ranges::find(m_buffers.rbegin(), m_buffers.rend(), size, &Bytes::size);
            if (kept != m_buffers.rend()) {
                Bytes buffer = std::move(*kept);
                m_buffers.erase(std::next(kept).base());
                m_bytes -= size;
                return buffer;
            }
        }
        return Bytes(size);
    }

    /// Keeps `buffer`, and lets the oldest go beyond `kKeptBufferBytes`.
    void Give(Bytes buffer) {
        if (buffer.empty() || buffer.size() > kKeptBufferBytes) return;
        // Freed once the lock is let go.
        std::vector<Bytes> dropped;
        const std::scoped_lock lock(m_mutex);
        m_bytes += buffer.size();
        m_buffers.push_back(std::move(buffer));
        while (m_bytes > kKeptBufferBytes) {
            m_bytes -= m_buffers.front().size();
            dropped.push_back(std::move(m_buffers.front()));
            m_buffers.pop_front();
        }
    }

private:
    std::mutex m_mutex;
    /// The oldest first.
    std::deque<Bytes> m_buffers;
    std::size_t m_bytes = 0;
};

SpareBuffers& Spares() {
    // Never destroyed: a decoder may be destroyed after the statics are.
    static auto* spares = new SpareBuffers;
    return *spares;
}

/// Converts a picture into `height` RGBA rows of `stride` bytes, the bottom one first as textures hold them, in
/// `pixels`, which holds `kScalerSlack` bytes more. The rows are written in the order of memory, each over what
/// the one before wrote past its end: backwards, they would escape the processor's reading ahead. So the picture
/// is read from its last row up. A picture of an odd height whose rows of colour serve two rows each cannot be
/// read so, for its rows would take the colour of their neighbours: it is written top row first, and turned over.
void ScaleUpsideDown(SwsContext* scaler, const AVFrame& picture, std::span<std::uint8_t> pixels, int stride,
                     int height) {
    const std::uint8_t* planes[4] = {picture.data[0], picture.data[1], picture.data[2], picture.data[3]};
    int planeStrides[4] = {picture.linesize[0], picture.linesize[1], picture.linesize[2], picture.linesize[3]};
    std::uint8_t* rows[4] = {pixels.data()};
    const int rowStrides[4] = {stride};
    const auto format = static_cast<AVPixelFormat>(picture.format);
    const AVPixFmtDescriptor* described = av_pix_fmt_desc_get(format);
    const bool readsUp = described && picture.height % (1 << described->log2_chroma_h) == 0;
    if (readsUp) {
        // Only the second and third planes can have fewer rows; a palette, after the last plane, stays as it is.
        for (int plane = 0; plane < av_pix_fmt_count_planes(format); ++plane) {
            const int planeRows =
                plane == 1 || plane == 2 ? picture.height >> described->log2_chroma_h : picture.height;
            planes[plane] += static_cast<std::ptrdiff_t>(planeRows - 1) * planeStrides[plane];
            planeStrides[plane] = -planeStrides[plane];
        }
    }
    sws_scale(scaler, planes, planeStrides, 0, picture.height, rows, rowStrides);
    if (readsUp) return;
    const auto row = [&](int index) { return pixels.subspan(static_cast<std::size_t>(index) * stride, stride); };
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(row(top), row(bottom));
}

/// The library's types stay out of the header, and so out of the hand-off. Only the worker touches it once it
/// runs.
class LibraryDecoding final : public MovieDecoding {
public:
    LibraryDecoding(std::unique_ptr<Source> source, IoContext io, FormatContext format)
        : m_source(std::move(source)), m_io(std::move(io)), m_format(std::move(format)) {}

    Status OpenStreams() {
        m_video = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_video < 0) return Fail("there is no video stream: {0}", Describe(m_video));
        auto picture = OpenCodec(m_video);
        if (!picture) return Failure{picture.Reason()};
        m_pictureCodec = std::move(*picture);
        const int width = m_pictureCodec->width;
        const int height = m_pictureCodec->height;
        if (width <= 0 || height <= 0 || width > VideoDecoder::kMaxSide || height > VideoDecoder::kMaxSide ||
            std::int64_t{width} * height > VideoDecoder::kMaxPixels)
            return Fail("a picture of {0}x{1} cannot be shown", width, height);
        // The library takes each plane of a picture at once, with some room around it.
        const AVPixelFormat pixels = m_pictureCodec->pix_fmt;
        if (PlaneBytes(pixels, width, height) > kMostBytesAtOnce * 3 / 4)
            return Fail("a picture of {0}x{1} in {2} cannot be shown", width, height, av_get_pix_fmt_name(pixels));

        // A movie whose sound cannot be decoded is still shown.
        m_sound = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_AUDIO, -1, m_video, nullptr, 0);
        if (m_sound >= 0) {
            if (auto sound = OpenCodec(m_sound); sound && OpenResampler((*sound).get())) {
                m_soundCodec = std::move(*sound);
            } else {
                m_sound = -1;
            }
        }
        // Only text: pictures of subtitles would need a second drawing path.
        m_subtitle = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_SUBTITLE, -1, m_video, nullptr, 0);
        if (m_subtitle >= 0) {
            const AVCodecDescriptor* described =
                avcodec_descriptor_get(m_format->streams[m_subtitle]->codecpar->codec_id);
            if (described && (described->props & AV_CODEC_PROP_TEXT_SUB)) {
                if (auto text = OpenCodec(m_subtitle)) m_subtitleCodec = std::move(*text);
            }
            if (!m_subtitleCodec) m_subtitle = -1;
        }
        m_packet.reset(av_packet_alloc());
        m_picture.reset(av_frame_alloc());
        if (!m_packet || !m_picture) return Fail("out of memory");
        return {};
    }

    int Width() const override { return m_pictureCodec->width; }
    int Height() const override { return m_pictureCodec->height; }
    bool HasSound() const override { return m_soundCodec != nullptr; }
    bool HasSubtitles() const override { return m_subtitleCodec != nullptr; }
    bool HasAlpha() const override {
        const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(m_pictureCodec->pix_fmt);
        return format && (format->flags & AV_PIX_FMT_FLAG_ALPHA);
    }

    std::vector<MovieText> Chapters() const override {
        std::vector<MovieText> chapters;
        for (unsigned i = 0; i < m_format->nb_chapters; ++i) {
            const AVChapter& chapter = *m_format->chapters[i];
            const AVDictionaryEntry* title = av_dict_get(chapter.metadata, "title", nullptr, 0);
            chapters.push_back({static_cast<double>(chapter.start) * av_q2d(chapter.time_base),
                                static_cast<double>(chapter.end) * av_q2d(chapter.time_base),
                                title ? title->value : ""});
        }
        std::ranges::stable_sort(chapters, {}, &MovieText::start);
        return chapters;
    }

    double Length() const override {
        const AVStream* stream = m_format->streams[m_video];
        double told = 0;
        if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
            told = static_cast<double>(m_format->duration) / AV_TIME_BASE;
        else if (stream->duration > 0)
            told = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
        return std::max(told, LastIndexedEnd());
    }

    double FrameRate() const override {
        const AVRational rate = m_format->streams[m_video]->avg_frame_rate;
        return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    }

    void Seek(double seconds) override {
        const auto target = static_cast<std::int64_t>(std::max(0.0, seconds) * AV_TIME_BASE);
        // A container that cannot seek is read again from its start.
        if (av_seek_frame(m_format.get(), -1, target, AVSEEK_FLAG_BACKWARD) < 0)
            av_seek_frame(m_format.get(), -1, 0, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_BYTE);
        avcodec_flush_buffers(m_pictureCodec.get());
        if (m_soundCodec) avcodec_flush_buffers(m_soundCodec.get());
        m_soundFrom = seconds;
        m_draining = false;
        m_nextIndex = 0;
        m_lastTime.reset();
    }

    /// Reads one packet and decodes what it holds.
    DecodedPacket Step() override {
        DecodedPacket decoded;
        if (!m_draining) {
            const int read = av_read_frame(m_format.get(), m_packet.get());
            if (read == AVERROR_EOF) {
                m_draining = true;
            } else if (read < 0) {
                decoded.failure = Describe(read);
                return decoded;
            }
        }
        if (m_draining) {
            // Whatever the codecs hold back comes out once they are sent nothing.
            Decode(m_pictureCodec.get(), nullptr, decoded);
            if (m_soundCodec) Decode(m_soundCodec.get(), nullptr, decoded);
            if (!decoded.failure) decoded.failure = EndsEarly();
            decoded.ended = !decoded.failure;
            return decoded;
        }
        if (m_packet->stream_index == m_video) {
            Decode(m_pictureCodec.get(), m_packet.get(), decoded);
        } else if (m_packet->stream_index == m_sound) {
            Decode(m_soundCodec.get(), m_packet.get(), decoded);
        } else if (m_packet->stream_index == m_subtitle) {
            TakeSubtitle(decoded);
        }
        av_packet_unref(m_packet.get());
        return decoded;
    }

private:
    Result<CodecContext> OpenCodec(int index) {
        const AVCodecParameters* parameters = m_format->streams[index]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (!codec) return Fail("the codec {0} is not known", avcodec_get_name(parameters->codec_id));
        CodecContext context(avcodec_alloc_context3(codec));
        if (!context) return Fail("out of memory");
        int result = avcodec_parameters_to_context(context.get(), parameters);
        // One thread: the worker is already off the main thread, and a frame then comes out as soon as it is in.
        context->thread_count = 1;
        if (result >= 0) result = avcodec_open2(context.get(), codec, nullptr);
        if (result < 0) return Fail("the codec {0} cannot be opened: {1}", codec->name, Describe(result));
        return context;
    }

    bool OpenResampler(const AVCodecContext* sound) {
        // Beyond these, what a resampler allocates grows without bound, and no phone plays such sound.
        constexpr int kLowestRate = 4000, kHighestRate = 192000, kMostChannels = 8;
        if (sound->sample_rate < kLowestRate || sound->sample_rate > kHighestRate ||
            sound->ch_layout.nb_channels < 1 || sound->ch_layout.nb_channels > kMostChannels)
            return false;
        AVChannelLayout stereo{};
        av_channel_layout_default(&stereo, VideoDecoder::kChannels);
        // Copying frees what the target held first, so it must hold nothing.
        AVChannelLayout input{};
        if (av_channel_layout_copy(&input, &sound->ch_layout) < 0) return false;
        if (input.order == AV_CHANNEL_ORDER_UNSPEC) av_channel_layout_default(&input, input.nb_channels);
        SwrContext* resampler = nullptr;
        const int made = swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, VideoDecoder::kSampleRate,
                                             &input, sound->sample_fmt, sound->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&input);
        m_resampler.reset(resampler);
        if (made < 0) return false;
        // Mono reaches both sides at its own level, as a phone's speakers play it.
        constexpr double kBothSides[] = {1, 1};
        if (sound->ch_layout.nb_channels == 1 && swr_set_matrix(resampler, kBothSides, 1) < 0) return false;
        return swr_init(resampler) >= 0;
    }

    void Decode(AVCodecContext* codec, const AVPacket* packet, DecodedPacket& decoded) {
        const int sent = avcodec_send_packet(codec, packet);
        if (sent < 0 && sent != AVERROR_EOF) {
            decoded.failure = Describe(sent);
            return;
        }
        for (;;) {
            const int received = avcodec_receive_frame(codec, m_picture.get());
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
            if (received < 0) {
                decoded.failure = Describe(received);
                return;
            }
            codec == m_pictureCodec.get() ? TakePicture(decoded) : TakeSound(decoded);
            av_frame_unref(m_picture.get());
        }
    }

    void TakeSubtitle(DecodedPacket& decoded) {
        AVSubtitle subtitle{};
        int got = 0;
        if (avcodec_decode_subtitle2(m_subtitleCodec.get(), &subtitle, &got, m_packet.get()) < 0 || !got) return;
        const std::int64_t at = m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : m_packet->dts;
        if (at != AV_NOPTS_VALUE) {
            const double start = TimeOf(m_subtitle, at) + subtitle.start_display_time / 1000.0;
            const double end = m_packet->duration > 0
                                   ? TimeOf(m_subtitle, at) + static_cast<double>(m_packet->duration) *
                                                                  av_q2d(m_format->streams[m_subtitle]->time_base)
                                   : TimeOf(m_subtitle, at) + subtitle.end_display_time / 1000.0;
            std::string text;
            for (unsigned i = 0; i < subtitle.num_rects; ++i) {
                if (!text.empty()) text += '\n';
                text += TextOf(*subtitle.rects[i]);
            }
            decoded.subtitles.push_back({start, std::max(end, start), std::move(text)});
        }
        avsubtitle_free(&subtitle);
    }

    /// Where the last frame of the container's index ends, or 0. A muxer that gives the last frame no duration
    /// tells a length that ends where that frame starts.
    double LastIndexedEnd() const {
        AVStream* stream = m_format->streams[m_video];
        const int count = avformat_index_get_entries_count(stream);
        const AVIndexEntry* last = count > 0 ? avformat_index_get_entry(stream, count - 1) : nullptr;
        const double rate = FrameRate();
        return last && rate > 0 ? TimeOf(m_video, last->timestamp) + 1 / rate : 0;
    }

    /// A container whose head promises more than its body holds was cut short.
    std::optional<std::string> EndsEarly() const {
        const double rate = FrameRate();
        const double length = Length();
        if (rate <= 0 || length <= 0 || !m_lastTime || *m_lastTime + 2 / rate >= length) return std::nullopt;
        return Format("the movie ends at {0} s of its {1} s", *m_lastTime + 1 / rate, length);
    }

    double TimeOf(int stream, std::int64_t timestamp) const {
        const AVStream* from = m_format->streams[stream];
        const std::int64_t start = from->start_time == AV_NOPTS_VALUE ? 0 : from->start_time;
        // In floating point: a file's timestamps may lie anywhere, and their difference beyond 64 bits.
        return (static_cast<double>(timestamp) - static_cast<double>(start)) * av_q2d(from->time_base);
    }

    void TakePicture(DecodedPacket& decoded) {
        const std::int64_t timestamp = m_picture->best_effort_timestamp;
        const double rate = FrameRate();
        double time = timestamp == AV_NOPTS_VALUE ? 0 : TimeOf(m_video, timestamp);
        if (timestamp == AV_NOPTS_VALUE && m_lastTime) time = *m_lastTime + (rate > 0 ? 1 / rate : 0);
        m_lastTime = time;

        VideoFrame& frame = decoded.frames.emplace_back();
        frame.time = time;
        frame.index = rate > 0 ? std::llround(time * rate) : m_nextIndex;
        m_nextIndex = frame.index + 1;

        const int width = Width();
        const int height = Height();
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), m_picture->width, m_picture->height,
                                            static_cast<AVPixelFormat>(m_picture->format), width, height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        const std::size_t size = static_cast<std::size_t>(width) * height * 4;
        frame.pixels = Spares().Take(size);
        if (!m_scaler) return;
        // Exactly, where a buffer has not had the room yet, and then never again.
        frame.pixels.reserve(size + kScalerSlack);
        frame.pixels.resize(size + kScalerSlack);
        ScaleUpsideDown(m_scaler.get(), *m_picture, frame.pixels, width * 4, height);
        frame.pixels.resize(size);
    }

    void TakeSound(DecodedPacket& decoded) {
        if (m_picture->pts != AV_NOPTS_VALUE) {
            const double end = TimeOf(m_sound, m_picture->pts) +
                               static_cast<double>(m_picture->nb_samples) / std::max(m_picture->sample_rate, 1);
            if (end <= m_soundFrom) return;
        }
        const int most = swr_get_out_samples(m_resampler.get(), m_picture->nb_samples);
        if (most <= 0) return;
        const std::size_t before = decoded.sound.size();
        decoded.sound.resize(before + static_cast<std::size_t>(most) * VideoDecoder::kChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(decoded.sound.data() + before);
        const int made =
            swr_convert(m_resampler.get(), &out, most, const_cast<const std::uint8_t**>(m_picture->extended_data),
                        m_picture->nb_samples);
        decoded.sound.resize(before + static_cast<std::size_t>(std::max(made, 0)) * VideoDecoder::kChannels);
    }

    std::unique_ptr<Source> m_source;
    IoContext m_io;
    FormatContext m_format;
    int m_video = -1;
    int m_sound = -1;
    int m_subtitle = -1;
    CodecContext m_pictureCodec;
    CodecContext m_soundCodec;
    CodecContext m_subtitleCodec;
    Resampler m_resampler;
    Scaler m_scaler;
    Packet m_packet;
    Picture m_picture;
    bool m_draining = false;
    double m_soundFrom = 0;
    std::int64_t m_nextIndex = 0;
    std::optional<double> m_lastTime;
};

}  // namespace

Result<std::unique_ptr<MovieDecoding>> MovieDecoding::Open(FileRange file) {
    // Once, before any movie opens: the limit is the library's own, and holds for all that it allocates. A size
    // that a file says it holds is then refused before it is taken, where the library would take it first and
    // find the file shorter after.
    [[maybe_unused]] static const bool bounded = [] {
        av_log_set_level(AV_LOG_QUIET);
        av_max_alloc(kMostBytesAtOnce);
        return true;
    }();
    auto source = std::make_unique<Source>(Source{std::move(file)});
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferSize));
    if (!buffer) return Fail("out of memory");
    IoContext io(
        avio_alloc_context(buffer, kReadBufferSize, 0, source.get(), &Source::Read, nullptr, &Source::Seek));
    if (!io) {
        av_free(buffer);
        return Fail("out of memory");
    }
    AVFormatContext* format = avformat_alloc_context();
    if (!format) return Fail("out of memory");
    format->pb = io.get();
    // The context is freed by a failed open.
    if (const int opened = avformat_open_input(&format, nullptr, nullptr, nullptr); opened < 0)
        return Fail("the movie cannot be read: {0}", Describe(opened));
    FormatContext owned(format);
    if (const int found = avformat_find_stream_info(format, nullptr); found < 0)
        return Fail("the movie cannot be read: {0}", Describe(found));

    auto decoding = std::make_unique<LibraryDecoding>(std::move(source), std::move(io), std::move(owned));
    if (auto opened = decoding->OpenStreams(); !opened) return Failure{opened.Reason()};
    return std::unique_ptr<MovieDecoding>(std::move(decoding));
}

void MovieDecoding::Recycle(Bytes pixels) {
    Spares().Give(std::move(pixels));
}

}  // namespace gamehost
