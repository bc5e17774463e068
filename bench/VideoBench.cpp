extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "Bench.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"
#include "support/MovieMaker.h"
#include "support/Paths.h"

namespace gamehost::bench {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// At 24 frames a second this is two seconds, with the last frame due at 47 / 24, about 1.96 s.
constexpr int kFrames = 48;
constexpr int kFramesPerSecond = 24;

const fs::path& Clip() {
    static const test::TempFolder folder;
    static const fs::path path = [] {
        test::MovieSpec spec{.width = kWidth, .height = kHeight, .framesPerSecond = kFramesPerSecond};
        // Over the clip the first value climbs from 0 to 235 and the third falls from 255 to 20.
        // More than 52 frames would take i * 5 past 255 and wrap both casts.
        for (int i = 0; i < kFrames; ++i)
            spec.frames.push_back({static_cast<std::uint8_t>(i * 5), 90, static_cast<std::uint8_t>(255 - i * 5)});
        test::MakeMovie(folder / "clip.avi", spec).OrThrow();
        return folder / "clip.avi";
    }();
    return path;
}

/// Every frame of the clip, taken when due and written into a texture, as the player does.
void PlayIntoTexture(benchmark::State& state) {
    const auto texture = Asset::New<Texture>(kWidth, kHeight);
    for (auto _ : state) {
        // A new decoder for each round, so opening the file is part of the time here, as it is in
        // DecodeBare.
        auto decoder = *VideoDecoder::Open(*FileRange::Open(Clip()));
        for (int frame = 0; frame < kFrames; ++frame) {
            // Frame 12 is asked for at 12 / 24 = 0.5 s. When nothing comes back, the texture is
            // left as it is for that step.
            if (auto due = decoder->TakeFrame(static_cast<double>(frame) / kFramesPerSecond, true))
                decoder->Recycle(texture->ReplacePixels(std::move(due->pixels)));
        }
    }
}

/// The same clip through the same libraries, on one thread, into one buffer of RGBA.
void DecodeBare(benchmark::State& state) {
    // 640 * 360 * 4 = 921,600 bytes, allocated once and overwritten by every frame.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (auto _ : state) {
        // Must start as null, which makes avformat_open_input allocate the context itself.
        AVFormatContext* format = nullptr;
        avformat_open_input(&format, Clip().c_str(), nullptr, nullptr);
        avformat_find_stream_info(format, nullptr);
        const AVCodecParameters* parameters = format->streams[0]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        AVCodecContext* context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(context, parameters);
        // Has to be set before avcodec_open2, which sets up the decoder's threads.
        context->thread_count = 1;
        avcodec_open2(context, codec, nullptr);
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        SwsContext* scaler = nullptr;
        // RGBA is a packed format, so only the first plane is used and the other three stay null,
        // with strides of 0. A row takes 640 * 4 = 2,560 bytes.
        std::uint8_t* rows[4] = {pixels.data()};
        const int strides[4] = {kWidth * 4};
        while (av_read_frame(format, packet) >= 0) {
            avcodec_send_packet(context, packet);
            // A packet can yield no frame or several; a negative result means that the decoder
            // wants more input, and ends the inner loop.
            while (avcodec_receive_frame(context, frame) >= 0) {
                // The first call gets null and creates the scaler; later ones hand the same one
                // back as long as size and format stay the same.
                scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                              static_cast<AVPixelFormat>(frame->format), kWidth, kHeight,
                                              AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, rows, strides);
                benchmark::DoNotOptimize(pixels.data());
            }
            // Drops the packet's data before the next read reuses the packet.
            av_packet_unref(packet);
        }
        // Accepts null, which the scaler still is if no frame was decoded.
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
        avformat_close_input(&format);
    }
}

const Ratio playing("Video: a 640 x 360 clip into its texture / decoding it bare", 1.3, PlayIntoTexture,
                    DecodeBare);

}  // namespace
}  // namespace gamehost::bench
