/*
 * Encodes solid-colour JPEG pictures and an optional sine tone, and muxes them with chapters and
 * subtitles into one file. MakeMovie first describes the streams and chapters, then opens the file
 * and writes the header, then the packets, then the trailer; libavformat needs that order.
 * Pictures and sound go through Send, which drains the encoder after each frame, while subtitles
 * are written as packets directly. One Writer owns the contexts and the single frame and packet
 * that all steps reuse, so an early return on an error cleans up as well.
 */
#include "support/MovieMaker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace gamehost::test {
namespace {

// Members start out null, so the destructor can run at whatever step MakeMovie stops. The streams
// belong to `format` and are freed with it.
struct Writer {
    AVFormatContext* format = nullptr;
    AVCodecContext* picture = nullptr;
    AVCodecContext* sound = nullptr;
    AVStream* pictureStream = nullptr;
    AVStream* soundStream = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();

    // The output has to be closed before its context goes, because `format->pb` is reached through
    // it. The other free functions accept null.
    ~Writer() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&picture);
        avcodec_free_context(&sound);
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }

    // FFmpeg reports errors as negative numbers; zero and positive results count as success.
    Status Check(int result, std::string_view what) const {
        if (result >= 0) return {};
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        return Fail("{0}: {1}", what, text);
    }

    // Hands one frame to the encoder and writes every packet that is ready. EAGAIN means that the
    // encoder wants more input, and EOF that it is drained after a null `input`; both end the loop
    // normally.
    Status Send(AVCodecContext* codec, AVStream* stream, const AVFrame* input) {
        if (auto sent = Check(avcodec_send_frame(codec, input), "encode"); !sent) return sent;
        for (;;) {
            const int received = avcodec_receive_packet(codec, packet);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return {};
            if (auto got = Check(received, "encode"); !got) return got;
            // The encoder counts in its own time base, the container perhaps in another: pts 3 at
            // 1/4 s becomes 750 in a stream of 1/1000 s.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This call takes over the packet's data and leaves the packet blank, so it can be
            // filled again at once.
            if (auto written = Check(av_interleaved_write_frame(format, packet), "write"); !written)
                return written;
        }
    }
};

// `setUp` runs before avcodec_open2 because the encoder reads its settings there. Null means that
// the encoder is absent or refused them: avcodec_free_context also clears the pointer that is
// returned. The caller owns the result.
AVCodecContext* OpenEncoder(AVCodecID id, const std::function<void(AVCodecContext*)>& setUp) {
    const AVCodec* codec = avcodec_find_encoder(id);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!context) return nullptr;
    setUp(context);
    if (avcodec_open2(context, codec, nullptr) < 0) avcodec_free_context(&context);
    return context;
}

// Full-range BT.601, which is what a JPEG holds.
std::uint8_t Luma(Rgb colour) {
    const auto [r, g, b] = colour;
    return static_cast<std::uint8_t>(std::lround(0.299 * r + 0.587 * g + 0.114 * b));
}

std::pair<std::uint8_t, std::uint8_t> Chroma(Rgb colour) {
    const auto [r, g, b] = colour;
    return {static_cast<std::uint8_t>(std::lround(128 - 0.168736 * r - 0.331264 * g + 0.5 * b)),
            static_cast<std::uint8_t>(std::lround(128 + 0.5 * r - 0.418688 * g - 0.081312 * b))};
}

}  // namespace

Status MakeMovie(const fs::path& path, const MovieSpec& spec) {
    Writer writer;
    if (auto made = writer.Check(avformat_alloc_output_context2(&writer.format, nullptr, nullptr, path.c_str()),
                                 "container");
        !made)
        return made;

    writer.picture = OpenEncoder(AV_CODEC_ID_MJPEG, [&](AVCodecContext* codec) {
        codec->width = spec.width;
        codec->height = spec.height;
        codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
        codec->time_base = {1, spec.framesPerSecond};
        codec->framerate = {spec.framesPerSecond, 1};
        // With this flag the encoder holds a constant quality, taken from global_quality, which is
        // in lambda units; hence the factor on the quantiser scale of 2.
        codec->flags |= AV_CODEC_FLAG_QSCALE;
        codec->global_quality = FF_QP2LAMBDA * 2;
    });
    if (!writer.picture) return Fail("no Motion-JPEG encoder");
    writer.pictureStream = avformat_new_stream(writer.format, nullptr);
    // Only a proposal: avformat_write_header may choose another time base, so later code reads it
    // from the stream again.
    writer.pictureStream->time_base = writer.picture->time_base;
    avcodec_parameters_from_context(writer.pictureStream->codecpar, writer.picture);

    if (spec.toneHertz > 0) {
        writer.sound = OpenEncoder(AV_CODEC_ID_PCM_S16LE, [&](AVCodecContext* codec) {
            codec->sample_fmt = AV_SAMPLE_FMT_S16;
            codec->sample_rate = spec.soundRate;
            codec->time_base = {1, spec.soundRate};
            av_channel_layout_default(&codec->ch_layout, 1);
        });
        if (!writer.sound) return Fail("no PCM encoder");
        writer.soundStream = avformat_new_stream(writer.format, nullptr);
        writer.soundStream->time_base = writer.sound->time_base;
        avcodec_parameters_from_context(writer.soundStream->codecpar, writer.sound);
    }

    constexpr AVRational kMilliseconds = {1, 1000};
    const auto milliseconds = [](double seconds) {
        return static_cast<std::int64_t>(std::lround(seconds * 1000));
    };
    AVStream* textStream = nullptr;
    if (!spec.subtitles.empty()) {
        // No encoder is needed here, since the text itself is the packet. The codec parameters are
        // therefore filled in by hand.
        textStream = avformat_new_stream(writer.format, nullptr);
        textStream->codecpar->codec_type = AVMEDIA_TYPE_SUBTITLE;
        textStream->codecpar->codec_id = AV_CODEC_ID_SUBRIP;
        textStream->time_base = kMilliseconds;
    }
    for (const MovieText& chapter : spec.chapters) {
        // Allocated with FFmpeg's allocator because the format context frees its chapters itself.
        // Ids start at 1.
        auto* made = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        made->id = writer.format->nb_chapters + 1;
        made->time_base = kMilliseconds;
        made->start = milliseconds(chapter.start);
        made->end = milliseconds(chapter.end);
        av_dict_set(&made->metadata, "title", chapter.text.c_str(), 0);
        // The array helper counts in an int while the context holds an unsigned, so the count goes
        // through a copy and back.
        int count = static_cast<int>(writer.format->nb_chapters);
        if (av_dynarray_add_nofree(static_cast<void*>(&writer.format->chapters), &count, made) < 0)
            return Fail("out of memory");
        writer.format->nb_chapters = static_cast<unsigned>(count);
    }

    if (auto opened = writer.Check(avio_open(&writer.format->pb, path.c_str(), AVIO_FLAG_WRITE), "open"); !opened)
        return opened;
    if (auto head = writer.Check(avformat_write_header(writer.format, nullptr), "header"); !head) return head;

    // Whole samples only: 22050 / 4 gives 5512. The sound timestamps follow this count, not the
    // picture's time.
    const int samplesAFrame = spec.soundRate / spec.framesPerSecond;
    std::int64_t soundClock = 0;
    for (std::size_t i = 0; i < spec.frames.size(); ++i) {
        AVFrame* frame = writer.frame;
        // The frame served the previous picture or sound, and the encoder may still refer to its
        // buffer. Unref drops our reference and resets the fields, and av_frame_get_buffer then
        // allocates from the new ones.
        av_frame_unref(frame);
        frame->format = AV_PIX_FMT_YUVJ420P;
        frame->width = spec.width;
        frame->height = spec.height;
        if (auto got = writer.Check(av_frame_get_buffer(frame, 0), "frame"); !got) return got;
        // At height 5 the division gives 2, so rows 0 and 1 take `topHalf` and rows 2 to 4 the
        // frame's own colour.
        const auto colourOf = [&](int y) {
            return y < spec.height / 2 ? spec.topHalf.value_or(spec.frames[i]) : spec.frames[i];
        };
        for (int y = 0; y < spec.height; ++y)
            std::fill_n(frame->data[0] + y * frame->linesize[0], spec.width, Luma(colourOf(y)));
        // A row of colour for two rows of the picture, the last one alone when they are odd.
        const int colourWidth = (spec.width + 1) / 2;
        // Each colour row takes the colour of the upper of its two picture rows: at height 5, rows
        // 0, 1 and 2 look at picture rows 0, 2 and 4. Rows are reached by linesize, which may
        // exceed the width because of padding.
        for (int y = 0; y < (spec.height + 1) / 2; ++y) {
            const auto [cb, cr] = Chroma(colourOf(y * 2));
            std::fill_n(frame->data[1] + y * frame->linesize[1], colourWidth, cb);
            std::fill_n(frame->data[2] + y * frame->linesize[2], colourWidth, cr);
        }
        // One tick is one frame, as the codec's time base is 1/framesPerSecond.
        frame->pts = static_cast<std::int64_t>(i);
        if (auto sent = writer.Send(writer.picture, writer.pictureStream, frame); !sent) return sent;

        if (!writer.sound) continue;
        av_frame_unref(frame);
        frame->format = AV_SAMPLE_FMT_S16;
        frame->sample_rate = spec.soundRate;
        frame->nb_samples = samplesAFrame;
        av_channel_layout_default(&frame->ch_layout, 1);
        if (auto got = writer.Check(av_frame_get_buffer(frame, 0), "sound"); !got) return got;
        auto* samples = reinterpret_cast<std::int16_t*>(frame->data[0]);
        for (int s = 0; s < samplesAFrame; ++s) {
            // Time runs on from the samples already written, so the sine goes over from one block
            // to the next without a jump.
            const double seconds = static_cast<double>(soundClock + s) / spec.soundRate;
            samples[s] =
                static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * spec.toneHertz * seconds));
        }
        frame->pts = soundClock;
        soundClock += samplesAFrame;
        if (auto sent = writer.Send(writer.sound, writer.soundStream, frame); !sent) return sent;
    }
    for (const MovieText& subtitle : spec.subtitles) {
        AVPacket* packet = writer.packet;
        if (auto made = writer.Check(av_new_packet(packet, static_cast<int>(subtitle.text.size())), "text"); !made)
            return made;
        std::ranges::copy(subtitle.text, packet->data);
        packet->stream_index = textStream->index;
        // The times are rescaled because the header may have replaced the milliseconds asked for
        // above.
        packet->pts = packet->dts =
            av_rescale_q(milliseconds(subtitle.start), kMilliseconds, textStream->time_base);
        packet->duration =
            av_rescale_q(milliseconds(subtitle.end - subtitle.start), kMilliseconds, textStream->time_base);
        if (auto written = writer.Check(av_interleaved_write_frame(writer.format, packet), "write"); !written)
            return written;
    }
    // A null frame flushes what the encoders still hold. This has to come before the trailer,
    // after which no packet may be written.
    if (auto sent = writer.Send(writer.picture, writer.pictureStream, nullptr); !sent) return sent;
    if (writer.sound)
        if (auto sent = writer.Send(writer.sound, writer.soundStream, nullptr); !sent) return sent;
    return writer.Check(av_write_trailer(writer.format), "trailer");
}

}  // namespace gamehost::test
