// Stand-ins for the functions of the video libraries that the decoder calls (see `LateFunction`): the program
// opens them when it first plays a movie, as they bring more libraries with them than all the rest of the program,
// and a game that plays no movie should not pay for them.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <array>

#include "base/SharedLibrary.h"

namespace gamehost {
namespace {

// The values are indexes into the array that Libraries returns, so both must keep the same order.
enum Library { kUtil, kCodec, kFormat, kScale, kResample };

/// By the major versions that the headers are of.
const std::array<SharedLibrary, 5>& Libraries() {
    // Built once, at the first call, even if several threads arrive together. The major version is
    // joined to the name at compile time, so the library opened matches the structs of the
    // headers; another major may lay them out differently.
    static const std::array<SharedLibrary, 5> libraries = {
        *SharedLibrary::Open("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)),
        *SharedLibrary::Open("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)),
        *SharedLibrary::Open("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)),
        *SharedLibrary::Open("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)),
        *SharedLibrary::Open("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)),
    };
    return libraries;
}

/// The library's function of the type of `Declared`. All the libraries are opened at the first call of any, so
/// that a library that is missing fails the first call, on the thread that opens a movie, and never a worker.
template <auto& Declared>
auto* Forward(Library library, const char* name) {
    // Inside this program Declared names the forwarder below, so a direct call to it would recurse
    // without end. The function is found by its name in the library instead. The compiler checks
    // neither that text nor the library chosen, so both need care when a forwarder is added.
    return LateFunction<Declared>(Libraries()[library], name);
}

}  // namespace
}  // namespace gamehost

using gamehost::Forward;
using enum gamehost::Library;

extern "C" {

// This and the following functions have C linkage and the signatures of the library headers, so
// ordinary calls to the library link to them. A copied layout may own memory for a custom channel
// map and is given back with av_channel_layout_uninit.
int av_channel_layout_copy(AVChannelLayout* dst, const AVChannelLayout* src) {
    return Forward<av_channel_layout_copy>(kUtil, "av_channel_layout_copy")(dst, src);
}

void av_channel_layout_default(AVChannelLayout* chLayout, int nbChannels) {
    // Returning the result of a void call is valid C++, which lets every forwarder have the same
    // shape.
    return Forward<av_channel_layout_default>(kUtil, "av_channel_layout_default")(chLayout, nbChannels);
}

void av_channel_layout_uninit(AVChannelLayout* channelLayout) {
    return Forward<av_channel_layout_uninit>(kUtil, "av_channel_layout_uninit")(channelLayout);
}

// The entry belongs to the dictionary and must not be freed. Passing it back as prev goes on to
// the next match.
AVDictionaryEntry* av_dict_get(const AVDictionary* m, const char* key, const AVDictionaryEntry* prev, int flags) {
    return Forward<av_dict_get>(kUtil, "av_dict_get")(m, key, prev, flags);
}

// The av_ prefix does not tell the library: this one is in avformat, while the av_packet functions
// are in avcodec. It gives a stream index or a negative error, so 0 is a valid find.
int av_find_best_stream(AVFormatContext* ic, enum AVMediaType type, int wantedStreamNb, int relatedStream,
                        const AVCodec** decoderRet, int flags) {
    return Forward<av_find_best_stream>(kFormat, "av_find_best_stream")(ic, type, wantedStreamNb, relatedStream,
                                                                        decoderRet, flags);
}

const char* av_get_pix_fmt_name(enum AVPixelFormat pixFmt) {
    return Forward<av_get_pix_fmt_name>(kUtil, "av_get_pix_fmt_name")(pixFmt);
}

// The parameter is really a pointer, and four values are written whatever the number of planes, so
// a shorter array would be overrun.
int av_image_fill_linesizes(int linesizes[4], enum AVPixelFormat pixFmt, int width) {
    return Forward<av_image_fill_linesizes>(kUtil, "av_image_fill_linesizes")(linesizes, pixFmt, width);
}

// Makes the empty frame only; its picture or sound buffers come later, from a decoder for
// instance.
AVFrame* av_frame_alloc() {
    return Forward<av_frame_alloc>(kUtil, "av_frame_alloc")();
}

void av_frame_free(AVFrame** frame) {
    return Forward<av_frame_free>(kUtil, "av_frame_free")(frame);
}

// Lets go of the buffers but keeps the frame for the next use, whereas av_frame_free ends both and
// sets the caller's pointer to null.
void av_frame_unref(AVFrame* frame) {
    return Forward<av_frame_unref>(kUtil, "av_frame_unref")(frame);
}

void av_free(void* ptr) {
    return Forward<av_free>(kUtil, "av_free")(ptr);
}

// Takes the address of a pointer, though the type does not say so. Passing the pointer itself
// compiles and frees the wrong thing.
void av_freep(void* ptr) {
    return Forward<av_freep>(kUtil, "av_freep")(ptr);
}

void av_log_set_level(int level) {
    return Forward<av_log_set_level>(kUtil, "av_log_set_level")(level);
}

// Holds for the whole process: a single av_malloc request above the limit gives null from then on.
void av_max_alloc(size_t max) {
    return Forward<av_max_alloc>(kUtil, "av_max_alloc")(max);
}

// Such memory goes back through av_free or av_freep, not through free or delete.
void* av_malloc(size_t size) {
    return Forward<av_malloc>(kUtil, "av_malloc")(size);
}

AVPacket* av_packet_alloc() {
    return Forward<av_packet_alloc>(kCodec, "av_packet_alloc")();
}

void av_packet_free(AVPacket** pkt) {
    return Forward<av_packet_free>(kCodec, "av_packet_free")(pkt);
}

// Needed between two reads into the same packet, or the data of the first one leaks.
void av_packet_unref(AVPacket* pkt) {
    return Forward<av_packet_unref>(kCodec, "av_packet_unref")(pkt);
}

int av_pix_fmt_count_planes(enum AVPixelFormat pixFmt) {
    return Forward<av_pix_fmt_count_planes>(kUtil, "av_pix_fmt_count_planes")(pixFmt);
}

// Points to a constant table of the library, so it is not freed; null for an unknown format.
const AVPixFmtDescriptor* av_pix_fmt_desc_get(enum AVPixelFormat pixFmt) {
    return Forward<av_pix_fmt_desc_get>(kUtil, "av_pix_fmt_desc_get")(pixFmt);
}

// Gives one packet of compressed data, of whichever stream comes next. A negative result means an
// error or the end of the file, which the code tells apart.
int av_read_frame(AVFormatContext* s, AVPacket* pkt) {
    return Forward<av_read_frame>(kFormat, "av_read_frame")(s, pkt);
}

// Counts in the stream's time base, or in microseconds when streamIndex is -1: 2.5 seconds are
// then 2500000.
int av_seek_frame(AVFormatContext* s, int streamIndex, int64_t timestamp, int flags) {
    return Forward<av_seek_frame>(kFormat, "av_seek_frame")(s, streamIndex, timestamp, flags);
}

int av_strerror(int errnum, char* errbuf, size_t errbufSize) {
    return Forward<av_strerror>(kUtil, "av_strerror")(errnum, errbuf, errbufSize);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) {
    return Forward<avcodec_alloc_context3>(kCodec, "avcodec_alloc_context3")(codec);
}

// Subtitles do not go through the send and receive pair. Success alone does not mean a subtitle:
// gotSubPtr stays 0 when the packet gave none.
int avcodec_decode_subtitle2(AVCodecContext* avctx, AVSubtitle* sub, int* gotSubPtr, AVPacket* avpkt) {
    return Forward<avcodec_decode_subtitle2>(kCodec, "avcodec_decode_subtitle2")(avctx, sub, gotSubPtr, avpkt);
}

const AVCodecDescriptor* avcodec_descriptor_get(enum AVCodecID id) {
    return Forward<avcodec_descriptor_get>(kCodec, "avcodec_descriptor_get")(id);
}

const AVCodec* avcodec_find_decoder(enum AVCodecID id) {
    return Forward<avcodec_find_decoder>(kCodec, "avcodec_find_decoder")(id);
}

// Belongs after each seek, or the decoder would build new pictures on references from the old
// position.
void avcodec_flush_buffers(AVCodecContext* avctx) {
    return Forward<avcodec_flush_buffers>(kCodec, "avcodec_flush_buffers")(avctx);
}

void avcodec_free_context(AVCodecContext** avctx) {
    return Forward<avcodec_free_context>(kCodec, "avcodec_free_context")(avctx);
}

const char* avcodec_get_name(enum AVCodecID id) {
    return Forward<avcodec_get_name>(kCodec, "avcodec_get_name")(id);
}

int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options) {
    return Forward<avcodec_open2>(kCodec, "avcodec_open2")(avctx, codec, options);
}

int avcodec_parameters_to_context(AVCodecContext* codec, const AVCodecParameters* par) {
    return Forward<avcodec_parameters_to_context>(kCodec, "avcodec_parameters_to_context")(codec, par);
}

// AVERROR(EAGAIN) asks for another packet and AVERROR_EOF says that the decoder is drained;
// neither is a failure.
int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame) {
    return Forward<avcodec_receive_frame>(kCodec, "avcodec_receive_frame")(avctx, frame);
}

// A null packet marks the end of the stream and makes the decoder hand out the frames it still
// holds back.
int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt) {
    return Forward<avcodec_send_packet>(kCodec, "avcodec_send_packet")(avctx, avpkt);
}

AVFormatContext* avformat_alloc_context() {
    return Forward<avformat_alloc_context>(kFormat, "avformat_alloc_context")();
}

// Sets the caller's pointer to null. An I/O context that the caller supplied is left alone and
// needs avio_context_free.
void avformat_close_input(AVFormatContext** s) {
    return Forward<avformat_close_input>(kFormat, "avformat_close_input")(s);
}

// Frees what the subtitle holds and not the struct itself, which can therefore live on the stack.
void avsubtitle_free(AVSubtitle* subtitle) {
    return Forward<avsubtitle_free>(kCodec, "avsubtitle_free")(subtitle);
}

// May read packets to learn the stream parameters; they are buffered, and av_read_frame still
// gives them.
int avformat_find_stream_info(AVFormatContext* ic, AVDictionary** options) {
    return Forward<avformat_find_stream_info>(kFormat, "avformat_find_stream_info")(ic, options);
}

// The entry is valid only until the next call on the stream or its format context, so values
// needed longer are copied out.
const AVIndexEntry* avformat_index_get_entry(AVStream* st, int idx) {
    return Forward<avformat_index_get_entry>(kFormat, "avformat_index_get_entry")(st, idx);
}

int avformat_index_get_entries_count(const AVStream* st) {
    return Forward<avformat_index_get_entries_count>(kFormat, "avformat_index_get_entries_count")(st);
}

// On failure a context that the caller had allocated is freed and the pointer set to null, so it
// must not be used or closed again.
int avformat_open_input(AVFormatContext** ps, const char* url, const AVInputFormat* fmt, AVDictionary** options) {
    return Forward<avformat_open_input>(kFormat, "avformat_open_input")(ps, url, fmt, options);
}

// The buffer has to come from av_malloc. The library may replace it, so the one to free at the end
// is the context's current buffer and not the pointer passed here.
AVIOContext* avio_alloc_context(unsigned char* buffer, int bufferSize, int writeFlag, void* opaque,
                                int (*readPacket)(void*, uint8_t*, int), int (*writePacket)(void*, uint8_t*, int),
                                int64_t (*seek)(void*, int64_t, int)) {
    return Forward<avio_alloc_context>(kFormat, "avio_alloc_context")(buffer, bufferSize, writeFlag, opaque,
                                                                      readPacket, writePacket, seek);
}

// Leaves the buffer behind, so that is freed first, while the context can still name it.
void avio_context_free(AVIOContext** s) {
    return Forward<avio_context_free>(kFormat, "avio_context_free")(s);
}

// Only sets the options, allocating a context if the pointer is null; swr_init must follow before
// any conversion.
int swr_alloc_set_opts2(SwrContext** ps, AVChannelLayout* outChLayout, enum AVSampleFormat outSampleFmt,
                        int outSampleRate, AVChannelLayout* inChLayout, enum AVSampleFormat inSampleFmt,
                        int inSampleRate, int logOffset, void* logCtx) {
    return Forward<swr_alloc_set_opts2>(kResample, "swr_alloc_set_opts2")(
        ps, outChLayout, outSampleFmt, outSampleRate, inChLayout, inSampleFmt, inSampleRate, logOffset, logCtx);
}

// Both counts are samples per channel, so 1024 of stereo are 2048 values. A null input drains what
// the resampler holds back.
int swr_convert(SwrContext* s, uint8_t** out, int outCount, const uint8_t** in_, int inCount) {
    return Forward<swr_convert>(kResample, "swr_convert")(s, out, outCount, in_, inCount);
}

void swr_free(SwrContext** s) {
    return Forward<swr_free>(kResample, "swr_free")(s);
}

// An upper bound with the buffered samples included, meant for sizing the output; swr_convert
// gives the true number.
int swr_get_out_samples(SwrContext* s, int inSamples) {
    return Forward<swr_get_out_samples>(kResample, "swr_get_out_samples")(s, inSamples);
}

int swr_init(SwrContext* s) {
    return Forward<swr_init>(kResample, "swr_init")(s);
}

// Comes before swr_init. The weight of input i in output o is at matrix[o * stride + i]: with a
// stride of 6, input 2 in output 1 is element 8.
int swr_set_matrix(SwrContext* s, const double* matrix, int stride) {
    return Forward<swr_set_matrix>(kResample, "swr_set_matrix")(s, matrix, stride);
}

void sws_freeContext(SwsContext* swsContext) {
    return Forward<sws_freeContext>(kScale, "sws_freeContext")(swsContext);
}

// Gives the same context back if nothing changed, else frees it and makes another, so the result
// must replace the caller's old pointer.
SwsContext* sws_getCachedContext(SwsContext* context, int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW,
                                 int dstH, enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter,
                                 SwsFilter* dstFilter, const double* param) {
    return Forward<sws_getCachedContext>(kScale, "sws_getCachedContext")(
        context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param);
}

// A negative stride with a pointer to the last row writes the picture upside down: 1920 by 1080
// RGBA would start at row 1079 with a stride of -7680.
int sws_scale(SwsContext* c, const uint8_t* const* srcSlice, const int* srcStride, int srcSliceY, int srcSliceH,
              uint8_t* const* dst, const int* dstStride) {
    return Forward<sws_scale>(kScale, "sws_scale")(c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride);
}
}  // extern "C"
