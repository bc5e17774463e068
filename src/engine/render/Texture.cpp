/*
 * Keeps a picture in memory and copies it to the graphics context when it is bound. The pixels may
 * first wait as an undecoded file, which reading, writing or binding turns into pixels. Writes
 * only change memory and widen a range of stale rows; Bind then creates the storage if there is
 * none, uploads that range and applies changed sampling. Empty pixels with no file waiting mark a
 * render texture, so the file must be decoded or dropped before CheckWritable is asked.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>

#include "engine/core/EngineLog.h"
#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

// The span must not be empty, since its first element is read for the address.
ByteView BytesOf(std::span<const Color32> pixels) {
    return {&pixels.front().r, pixels.size_bytes()};
}

GLenum StorageFormat(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha: return GL_R8;
        case TextureFormat::RgbaHalf: return GL_RGBA16F;
        case TextureFormat::RgbFloat: return GL_R11F_G11F_B10F;
        default: return GL_RGBA8;
    }
}

void ApplySampling(FilterMode filter, WrapMode wrap) {
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, direction, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    const GLint repeat = wrap == WrapMode::Mirror ? GL_MIRRORED_REPEAT : GL_REPEAT;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : repeat);
}

}  // namespace

// Leaves the pixels empty, for a file that is decoded later or a texture that is drawn into.
Texture::Texture(WithoutPixels, int width, int height, TextureFormat format)
    : m_width(width), m_height(height), m_format(format) {}

Texture::Texture(int width, int height, TextureFormat format) : Texture(WithoutPixels{}, width, height, format) {
    Bitmap::CheckSize(width, height).OrThrow();
    if (format == TextureFormat::RgbaHalf || format == TextureFormat::RgbFloat)
        throw Error("only a render texture can have the format {0}", format);
    // The new bytes are zero, which makes the picture transparent.
    m_pixels.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

// The single pixel only makes the texture writable; SetPixels then replaces it together with the
// size.
Texture::Texture(const Bitmap& bitmap) : Texture(1, 1) {
    SetPixels(bitmap);
}

Texture::Texture(Bytes file, ImageCodec::Size size)
    : Texture(WithoutPixels{}, size.width, size.height, TextureFormat::Rgba) {
    m_file = std::move(file);
}

Result<Handle<Texture>> Texture::Decode(ByteView file) {
    const auto bitmap = ImageCodec::Decode(file);
    if (!bitmap) return Failure{bitmap.Reason()};
    return New<Texture>(*bitmap);
}

Handle<Texture> Texture::White() {
    static Handle<Texture> white;
    if (!white) white = New<Texture>(Bitmap(1, 1));
    return white;
}

Handle<Texture> Texture::Black() {
    static Handle<Texture> black;
    if (!black) black = New<Texture>(Bitmap(1, 1, {0, 0, 0, 255}));
    return black;
}

void Texture::WritePixels(PixelRect area, ByteView pixels) {
    // An area may cover only part of the picture, so the rest has to come out of the file first.
    DecodeFile();
    CheckWritable();
    area.CheckInside(m_width, m_height);
    const std::size_t rowSize = static_cast<std::size_t>(area.width) * BytesPerPixel();
    if (pixels.size() != rowSize * area.height)
        throw Error("{0} bytes do not fill {1}x{2} pixels", pixels.size(), area.width, area.height);

    for (int y = 0; y < area.height; ++y)
        std::memcpy(&m_pixels[OffsetOf(area.x, area.y + y)], &pixels[y * rowSize], rowSize);
    auto& [first, end] = m_staleRows;
    // One range covers every write since the last upload: with rows 2 to 3 stale, writing rows 7
    // and 8 makes it 2 up to 9, and the rows between are sent again. An empty range starts afresh
    // at the area.
    first = first == end ? area.y : std::min(first, area.y);
    end = std::max(end, area.y + area.height);
}

void Texture::SetPixel(int x, int y, Color color) {
    const Color32 pixel = Color32::From(color);
    // The Alpha format takes only the last of the colour's four bytes, its opacity; the others
    // take all four.
    WritePixels({x, y, 1, 1}, BytesOf({&pixel, 1}).last(BytesPerPixel()));
}

Bytes Texture::ReplacePixels(Bytes pixels) {
    // The old picture is about to go, so its file is dropped undecoded. That also gives the pixels
    // their full size, which the checks below rely on.
    DropFile();
    CheckWritable();
    if (pixels.size() != m_pixels.size())
        throw Error("{0} bytes do not fill {1}x{2} pixels", pixels.size(), m_width, m_height);
    std::swap(pixels, m_pixels);
    m_staleRows = {0, m_height};
    return pixels;
}

void Texture::SetPixels(const Bitmap& bitmap) {
    DropFile();
    CheckWritable();
    const ByteView pixels = BytesOf(bitmap.Pixels());
    m_pixels.assign(pixels.begin(), pixels.end());
    m_width = bitmap.Width();
    m_height = bitmap.Height();
    m_format = TextureFormat::Rgba;
    // Storage made by glTexStorage2D cannot change its size or format, so the next Bind allocates
    // anew.
    DropStorage();
}

Bitmap Texture::ReadPixels(PixelRect area) {
    area.CheckInside(m_width, m_height);
    DecodeFile();
    Bitmap bitmap(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        const std::uint8_t* row = &m_pixels[OffsetOf(area.x, area.y + y)];
        if (m_format == TextureFormat::Alpha) {
            for (int x = 0; x < area.width; ++x) bitmap.At(x, y).a = row[x];
        } else {
            std::memcpy(&bitmap.At(0, y), row, area.width * sizeof(Color32));
        }
    }
    return bitmap;
}

void Texture::Describe(Fields& fields) {
    fields("Filter", Filter);
    fields("Wrap", Wrap);
}

// The copy passes through a bitmap and is therefore Rgba, even when this texture is Alpha.
Handle<Asset> Texture::Duplicate() {
    const auto copy = New<Texture>(ReadAllPixels());
    copy->SetName(Name());
    copy->Filter = Filter;
    copy->Wrap = Wrap;
    return copy;
}

void Texture::Bind() {
    DecodeFile();
    if (!m_storage) Allocate();
    glBindTexture(GL_TEXTURE_2D, m_storage.Name());
    UploadStaleRows();
    // Sampling belongs to the texture object, so it is set again only when the public fields
    // differ from what was last applied.
    if (const std::pair sampling(Filter, Wrap); std::exchange(m_appliedSampling, sampling) != sampling)
        ApplySampling(Filter, Wrap);
}

void Texture::DecodeFile() {
    if (m_file.empty()) return;
    // The file is taken out before decoding, so a bad one is tried and logged once and not at each
    // use.
    const auto bitmap = ImageCodec::Decode(std::exchange(m_file, {}));
    if (bitmap && bitmap->Width() == m_width && bitmap->Height() == m_height) {
        const ByteView pixels = BytesOf(bitmap->Pixels());
        m_pixels.assign(pixels.begin(), pixels.end());
    } else {
        EngineLog::Error("The texture {0} stays transparent: {1}", Name(),
                         bitmap ? "its size changed" : bitmap.Reason());
        m_pixels.resize(static_cast<std::size_t>(m_width) * m_height * BytesPerPixel());
    }
    m_staleRows = {0, m_height};
}

void Texture::DropFile() {
    if (m_file.empty()) return;
    m_file = {};
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height * BytesPerPixel());
}

void Texture::CheckWritable() const {
    if (m_pixels.empty()) throw Error("the pixels of a render texture are drawn, not written");
}

void Texture::Allocate() {
    m_storage = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_storage.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, StorageFormat(m_format), m_width, m_height);
    if (m_format == TextureFormat::Alpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        // The one stored channel is red; shaders read it as alpha, with the other three channels
        // fixed at 1.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    // New storage holds none of the picture, so every row is stale, or none for a render texture.
    // It also has the context's default sampling, hence the reset.
    m_staleRows = {0, m_pixels.empty() ? 0 : m_height};
    m_appliedSampling.reset();
}

void Texture::UploadStaleRows() {
    const auto [first, end] = std::exchange(m_staleRows, {});
    if (first == end) return;
    // Rows lie in memory without gaps and are sent at full width, so one call covers the range.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, m_width, end - first,
                    m_format == TextureFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    &m_pixels[OffsetOf(0, first)]);
}

}  // namespace gamehost
