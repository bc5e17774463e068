#include "bindings/Bindings.h"
#include "engine/core/Screen.h"
#include "engine/device/Notch.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"

namespace gamehost {
namespace {

Handle<Texture> Capture(std::optional<Rect> area) {
    return Asset::New<Texture>(
        area ? Rendering::ReadScreen(PixelRect::Within(*area, Screen::Width(), Screen::Height()))
             : Rendering::ReadScreen());
}

void Fill(Texture& texture, Color color) {
    texture.SetPixels(Bitmap(texture.Width(), texture.Height(), Color32::From(color)));
}

Handle<Sprite> NewSprite(Texture& texture, std::optional<Rect> rect, Vector2 pivot, float pixelsPerUnit,
                         Vector4 border) {
    return Asset::New<Sprite>(texture, rect.value_or(Rect{}), pivot, pixelsPerUnit, border);
}

void BindTexture(const Module& engine) {
    engine.Enum<FilterMode>("FilterMode");
    engine.Enum<WrapMode>("WrapMode");
    engine.Enum<TextureFormat>("TextureFormat");
    engine
        .Class<Texture, Asset>("Texture")
        // (width, height, format) A transparent texture of that size in pixels; a side outside 1 to 8192, or a
        // format for render textures only, is an error.
        .Constructor<int, int, TextureFormat>(Defaults(TextureFormat::Rgba))
        // (file) A texture of the picture in the bytes of a PNG or JPG file; nil when they hold none.
        .Method<[](ByteView file) { return Texture::Decode(file).ValueOr(nullptr); }>("Decode")
        // (x, y) The colour of the pixel there, from (0, 0) at the bottom left; a pixel outside is an error.
        .Method<&Texture::GetPixel>("GetPixel")
        // (x, y, color) Writes the colour into the pixel there, from (0, 0) at the bottom left; a pixel outside,
        // or a render texture, is an error.
        .Method<&Texture::SetPixel>("SetPixel")
        // (color) Writes the colour into every pixel, which makes the format `Rgba`; a render texture is an error.
        .Method<&Fill>("Fill")
        // A new texture of its pixels as they are now, which can be written to even when this is a render texture.
        .Method<[](Texture& texture) { return Asset::New<Texture>(texture.ReadAllPixels()); }>("Snapshot")
        // The bytes of a PNG file of its pixels.
        .Method<[](Texture& texture) { return ImageCodec::EncodePng(texture.ReadAllPixels()); }>("EncodePng")
        // (quality) The bytes of a JPG file of its pixels, without their opacity, at a quality from 1 to 100.
        .Method<[](Texture& texture, int quality) {
            return ImageCodec::EncodeJpg(texture.ReadAllPixels(), quality);
        }>("EncodeJpg", Defaults(75))
        // How wide it is, in pixels.
        .Getter<&Texture::Width>("Width")
        // How high it is, in pixels.
        .Getter<&Texture::Height>("Height")
        // How its pixels are stored.
        .Getter<&Texture::PixelFormat>("Format")
        // How it is sampled between pixels; `Bilinear` by default.
        .Field<&Texture::Filter>("Filter")
        // What it shows beyond its edges; `Clamp` by default.
        .Field<&Texture::Wrap>("Wrap");

    engine
        .Class<Sprite, Asset>("Sprite")
        // (texture, rect, pivot, pixelsPerUnit, border) The sprite of a part of the texture in its pixels, all of
        // it for nil; the pivot runs from (0, 0) at its bottom left to (1, 1), and the border is left, bottom,
        // right, top.
        .Method<&NewSprite>("New", Defaults(nullptr, Vector2(0.5f), 100, Vector4{}))
        // The texture it shows a part of.
        .Getter<&Sprite::GetTexture>("Texture")
        // The part of the texture it shows, in the texture's pixels.
        .Getter<&Sprite::GetRect>("Rect")
        // The point it is placed by, from (0, 0) at the bottom left of its part to (1, 1).
        .Getter<&Sprite::Pivot>("Pivot")
        // How many of its pixels make one unit of the world; 100 when it was made with 0 or less.
        .Getter<&Sprite::PixelsPerUnit>("PixelsPerUnit")
        // The pixels at each edge that do not stretch: left, bottom, right, top.
        .Getter<&Sprite::Border>("Border");
}

}  // namespace

void BindRenderTexture(Module& engine) {
    engine
        .Class<RenderTexture, Texture>("RenderTexture")
        // (width, height, depthBits, format) A transparent texture to draw into, with no depth buffer for 0 depth
        // bits, a 16-bit one up to 16, a 24-bit one beyond; `Alpha` is an error.
        .Constructor<int, int, int, TextureFormat>(Defaults(0, TextureFormat::Rgba))
        // (width, height, depthBits, format) One of that kind from a pool, or a new one, bilinear, with whatever
        // was drawn into it last; what lies unused in the pool for 30 frames is freed.
        .Method<&RenderTexture::GetTemporary>("GetTemporary", Defaults(0, TextureFormat::Rgba))
        // Gives it back to the pool when `GetTemporary` took it from there; otherwise it stays as it is.
        .Method<&RenderTexture::ReleaseTemporary>("ReleaseTemporary")
        // Gives its memory back; the next use starts transparent.
        .Method<&RenderTexture::Release>("Release")
        // What `Rendering.Blit` and `Rendering.Clear` draw into when they name no target; nil for none. Whoever
        // sets it sets back the one before.
        .Property<&RenderTexture::Active, &RenderTexture::SetActive>("Active");
}

void BindTextures(Module& globals) {
    const Module engine = globals.Open("Engine");
    BindTexture(engine);

    engine
        .Library("Rendering")
        // (source, target, material, pass) Draws over the whole target, or the active render texture for nil, with
        // the source as "_MainTex": through a pass of the material, all for -1, or as a plain copy without one.
        // Nil with no active render texture is an error.
        .Method<[](Texture* source, RenderTexture* target, const Material* material, int pass) {
            target ? Rendering::Blit(source, *target, material, pass) : Rendering::Blit(source, material, pass);
        }>("Blit", Defaults(nullptr, nullptr, -1))
        // (target, color) Fills the target, or the active render texture for nil, with the colour, and clears its
        // depth. Nil with no active render texture is an error.
        .Method<[](RenderTexture* target, Color color) {
            target ? Rendering::Clear(*target, color) : Rendering::Clear(color);
        }>("Clear")
        // How many draw calls the latest frame took.
        .Getter<&Rendering::DrawCallCount>("DrawCallCount");

    engine
        .Library("Screen")
        // (area) A new texture of the screen as the scenes stand now, opaque: all of it, or the area in pixels cut
        // to the screen; an area that leaves nothing is an error.
        .Method<&Capture>("Capture", Defaults(nullptr))
        // The part of the screen, in pixels, that the notch leaves free: below it in portrait, right of it in
        // landscape.
        .Getter<&Notch::SafeArea>("SafeArea");
}

}  // namespace gamehost
