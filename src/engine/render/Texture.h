#pragma once

#include "base/InstanceCount.h"
#include "engine/render/Bitmap.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/gl/GlObject.h"
#include "engine/scene/Asset.h"

namespace gamehost {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat, Mirror };

enum class TextureFormat {
    Rgba,
    Alpha,     ///< One byte a pixel, which reads as white of that opacity.
    RgbaHalf,  ///< Floating point; for render textures only.
    RgbFloat,  ///< Red and green in 11 bits, blue in 10, floating point and without alpha; for render textures
               ///< only.
};

/// A picture to draw with; (0, 0) is its bottom left. The pixels stay in memory, and reach the graphics context
/// only when something is drawn with them. Made by `Asset::New<Texture>(...)`.
class Texture : public Asset, public InstanceCount<Texture> {
public:
    /// Transparent. Throws for a size that `Bitmap::CheckSize` refuses.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
    explicit Texture(const Bitmap& bitmap);
    /// Of a PNG or JPG file whose size `ImageCodec::ReadSize` has read. Its pixels are decoded when they are
    /// first drawn, read or written, so that a picture that is never shown costs only its file; should they prove
    /// bad then, that is logged as an error and the texture stays transparent.
    Texture(Bytes file, ImageCodec::Size size);

    /// From the content of a PNG or JPG file.
    static Result<Handle<Texture>> Decode(ByteView file);
    /// One pixel; what a shader sees in place of a missing texture.
    static Handle<Texture> White();
    /// One opaque black pixel.
    static Handle<Texture> Black();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vector2 Size() const { return {m_width, m_height}; }
    TextureFormat PixelFormat() const { return m_format; }

    FilterMode Filter = FilterMode::Bilinear;
    WrapMode Wrap = WrapMode::Clamp;

    /// `pixels` holds the area's rows in the texture's format, the bottom one first, without gaps. Throws for an
    /// area that is not wholly inside or a wrong amount of bytes.
    void WritePixels(PixelRect area, ByteView pixels);
    void SetPixel(int x, int y, Color color);
    /// Takes over the size too.
    void SetPixels(const Bitmap& bitmap);
    /// Takes a whole picture of the same size without a copy, and gives back the buffer that it held, for a
    /// caller that fills pictures again and again.
    Bytes ReplacePixels(Bytes pixels);

    /// Throws for an area that is empty or not wholly inside.
    virtual Bitmap ReadPixels(PixelRect area);
    Bitmap ReadAllPixels() { return ReadPixels({0, 0, m_width, m_height}); }
    Color GetPixel(int x, int y) { return ReadPixels({x, y, 1, 1}).At(0, 0).ToColor(); }

    void Describe(Fields& fields) override;
    Handle<Asset> Duplicate() override;

    /// For the painter: brings the context's copy up to date and binds it to the active unit.
    void Bind();

protected:
    struct WithoutPixels {};
    Texture(WithoutPixels, int width, int height, TextureFormat format);

    const GlObject& Storage() const { return m_storage; }
    void DropStorage() { m_storage = {}; }

private:
    int BytesPerPixel() const { return m_format == TextureFormat::Alpha ? 1 : 4; }
    std::size_t OffsetOf(int x, int y) const {
        return (static_cast<std::size_t>(y) * m_width + x) * BytesPerPixel();
    }
    void DecodeFile();
    /// For a caller that replaces all the pixels.
    void DropFile();
    void CheckWritable() const;
    void Allocate();
    void UploadStaleRows();

    int m_width;
    int m_height;
    TextureFormat m_format;
    Bytes m_pixels;
    /// What is not decoded into `m_pixels` yet.
    Bytes m_file;
    GlObject m_storage;
    /// The rows from the first up to the second differ from the context's copy.
    std::pair<int, int> m_staleRows;
    std::optional<std::pair<FilterMode, WrapMode>> m_appliedSampling;
};

}  // namespace gamehost
