/*
 * Turns PNG and JPG files into bitmaps and back, using libpng's simplified interface and libjpeg.
 * The first bytes of a file choose the decoder, which reads the header, checks the size, and only
 * then makes the bitmap. Bitmaps hold the bottom row first, so both formats are flipped on the way
 * in and out. Bad input comes back as a failure, while an encoder that fails throws. JPG errors
 * leave the library by a long jump, which decides where objects may be created.
 */
#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include "base/ScopeExit.h"

namespace gamehost {
namespace {

/// The files hold the top row first.
int TopDownStride(const Bitmap& bitmap) {
    // A negative stride tells libpng that the last row in memory is the top one. A bitmap 10
    // pixels wide gives -40.
    return -bitmap.Width() * static_cast<int>(sizeof(Color32));
}

/// Reads the header into `image`.
Status BeginPng(png_image& image, ByteView file) {
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return Fail("bad PNG: {0}", image.message);
    return Bitmap::CheckSize(image.width, image.height);
}

Result<ImageCodec::Size> PngSize(ByteView file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Runs on each way out, including a failed header; freeing an image that holds nothing does
    // nothing.
    const ScopeExit release([&] { png_image_free(&image); });
    if (const Status read = BeginPng(image, file); !read) return Failure{read.Reason()};
    return ImageCodec::Size{static_cast<int>(image.width), static_cast<int>(image.height)};
}

Result<Bitmap> DecodePng(ByteView file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&] { png_image_free(&image); });
    if (const Status read = BeginPng(image, file); !read) return Failure{read.Reason()};

    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // Asks for four 8-bit channels whatever the file holds; a file without transparency gets
    // opaque pixels.
    image.format = PNG_FORMAT_RGBA;
    // Without this, 16-bit files that do not state their encoding would be taken as linear and
    // come out with other brightness.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), TopDownStride(bitmap), nullptr))
        return Fail("bad PNG: {0}", image.message);
    return bitmap;
}

/// The library reports an error by a call that must not return.
class JpgErrors : public jpeg_error_mgr {
public:
    JpgErrors() {
        // Fills in the whole table of handlers, so it must come before the two replacements below.
        jpeg_std_error(this);
        error_exit = Leave;
        // A warning means damaged data, for which the library would make up pixels.
        emit_message = [](j_common_ptr codec, int level) { level < 0 ? Leave(codec) : void(); };
    }

    /// An error jumps out of `calls`, so it must hold nothing that has a destructor.
    Status Run(const auto& calls) {
        // Returns 0 when first called, and 1 when Leave jumps back here. The jump target is valid
        // only while Run is active, so library calls that may fail belong inside `calls`.
        if (setjmp(m_exit) != 0) return Fail("bad JPG: {0}", m_message);
        calls();
        return {};
    }

private:
    [[noreturn]] static void Leave(j_common_ptr codec) {
        auto& errors = static_cast<JpgErrors&>(*codec->err);
        // The text goes into a member, which is still there after the jump.
        errors.format_message(codec, errors.m_message);
        std::longjmp(errors.m_exit, 1);
    }

    std::jmp_buf m_exit{};
    char m_message[JMSG_LENGTH_MAX]{};
};

// Row 0 of a picture 4 high is the bitmap's row 3. The cast is there because the library's row
// type is not const; the encoder only reads through it.
JSAMPROW RowFromTop(const Bitmap& bitmap, JDIMENSION row) {
    return const_cast<JSAMPROW>(&bitmap.At(0, bitmap.Height() - 1 - static_cast<int>(row)).r);
}

/// Each scan of a progressive file walks the whole picture, and a small file can hold thousands of them.
void LimitScans(j_common_ptr codec) {
    // The decoder calls this as its progress monitor. Scan 100 still passes; scan 101 raises an
    // error that ends the enclosing Run.
    constexpr int kMaxScans = 100;
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMaxScans)
        ERREXIT(codec, JERR_BAD_PROGRESSION);
}

/// Reads the header into `codec`, which must be destroyed whatever the outcome.
Status BeginJpg(jpeg_decompress_struct& codec, JpgErrors& errors, ByteView file) {
    Status read = errors.Run([&] {
        jpeg_create_decompress(&codec);
        jpeg_mem_src(&codec, file.data(), file.size());
        jpeg_read_header(&codec, TRUE);
    });
    if (read) read = Bitmap::CheckSize(codec.image_width, codec.image_height);
    return read;
}

Result<ImageCodec::Size> JpgSize(ByteView file) {
    JpgErrors errors;
    // Starts zeroed apart from the error handler, so destroying it works even if creating it
    // failed.
    jpeg_decompress_struct codec{.err = &errors};
    const ScopeExit release([&] { jpeg_destroy_decompress(&codec); });
    if (const Status read = BeginJpg(codec, errors, file); !read) return Failure{read.Reason()};
    return ImageCodec::Size{static_cast<int>(codec.image_width), static_cast<int>(codec.image_height)};
}

Result<Bitmap> DecodeJpg(ByteView file) {
    JpgErrors errors;
    jpeg_progress_mgr progress{.progress_monitor = LimitScans};
    jpeg_decompress_struct codec{.err = &errors};
    const ScopeExit release([&] { jpeg_destroy_decompress(&codec); });
    Status read = BeginJpg(codec, errors, file);
    if (!read) return Failure{read.Reason()};

    // Made between the two runs, since a jump would skip its destructor, and after the size check,
    // so a huge header takes no memory.
    Bitmap bitmap(static_cast<int>(codec.image_width), static_cast<int>(codec.image_height));
    read = errors.Run([&] {
        // Creating the codec cleared this field and reading the header chose a default colour
        // space, so both are set only now.
        codec.progress = &progress;
        codec.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&codec);
        // The library advances output_scanline itself. A file that ends early causes a warning,
        // which JpgErrors turns into a failure.
        while (codec.output_scanline < codec.output_height) {
            JSAMPROW row = RowFromTop(bitmap, codec.output_scanline);
            jpeg_read_scanlines(&codec, &row, 1);
        }
    });
    if (!read) return Failure{read.Reason()};
    return bitmap;
}

}  // namespace

// Data too short for either signature, such as an empty file, ends in the failure.
Result<ImageCodec::Size> ImageCodec::ReadSize(ByteView file) {
    if (AsText(file).starts_with("\x89PNG")) return PngSize(file);
    if (AsText(file).starts_with("\xFF\xD8")) return JpgSize(file);
    return Fail("neither a PNG nor a JPG");
}

Result<Bitmap> ImageCodec::Decode(ByteView file) {
    if (AsText(file).starts_with("\x89PNG")) return DecodePng(file);
    if (AsText(file).starts_with("\xFF\xD8")) return DecodeJpg(file);
    return Fail("neither a PNG nor a JPG");
}

Bytes ImageCodec::EncodePng(const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.Width()),
                    .height = static_cast<png_uint_32>(bitmap.Height()),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound for any picture of this size, so one pass is enough. The call replaces it
    // with the length written, to which the file is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, bitmap.Pixels().data(), TopDownStride(bitmap),
                                   nullptr))
        throw Error("cannot encode a PNG: {0}", image.message);
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

Bytes ImageCodec::EncodeJpg(const Bitmap& bitmap, int quality) {
    JpgErrors errors;
    jpeg_compress_struct codec{.err = &errors};
    unsigned char* file = nullptr;
    unsigned long size = 0;
    // The library allocates the output with malloc, hence free. This runs after the returned bytes
    // have been copied from it.
    const ScopeExit release([&] { jpeg_destroy_compress(&codec), std::free(file); });

    const Status written = errors.Run([&] {
        jpeg_create_compress(&codec);
        jpeg_mem_dest(&codec, &file, &size);
        codec.image_width = bitmap.Width();
        codec.image_height = bitmap.Height();
        codec.input_components = sizeof(Color32);
        codec.in_color_space = JCS_EXT_RGBA;
        // Picks its defaults from the input colour space and sets a quality too, so it belongs
        // after the former and before jpeg_set_quality.
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, std::clamp(quality, 1, 100), TRUE);
        jpeg_start_compress(&codec, TRUE);
        while (codec.next_scanline < codec.image_height) {
            JSAMPROW row = RowFromTop(bitmap, codec.next_scanline);
            jpeg_write_scanlines(&codec, &row, 1);
        }
        jpeg_finish_compress(&codec);
    });
    written.OrThrow();
    return {file, file + size};
}

}  // namespace gamehost
