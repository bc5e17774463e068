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
    engine.Class<Texture, Asset>("Texture")
        .Constructor<int, int, TextureFormat>(Defaults(TextureFormat::Rgba))
        .Method<[](ByteView file) { return Texture::Decode(file).ValueOr(nullptr); }>("Decode")
        .Method<&Texture::GetPixel>("GetPixel")
        .Method<&Texture::SetPixel>("SetPixel")
        .Method<&Fill>("Fill")
        .Method<[](Texture& texture) { return Asset::New<Texture>(texture.ReadAllPixels()); }>("Snapshot")
        .Method<[](Texture& texture) { return ImageCodec::EncodePng(texture.ReadAllPixels()); }>("EncodePng")
        .Method<[](Texture& texture, int quality) {
            return ImageCodec::EncodeJpg(texture.ReadAllPixels(), quality);
        }>("EncodeJpg", Defaults(75))
        .Getter<&Texture::Width>("Width")
        .Getter<&Texture::Height>("Height")
        .Getter<&Texture::PixelFormat>("Format")
        .Field<&Texture::Filter>("Filter")
        .Field<&Texture::Wrap>("Wrap");

    engine.Class<Sprite, Asset>("Sprite")
        .Method<&NewSprite>("New", Defaults(nullptr, Vector2(0.5f), 100, Vector4{}))
        .Getter<&Sprite::GetTexture>("Texture")
        .Getter<&Sprite::GetRect>("Rect")
        .Getter<&Sprite::Pivot>("Pivot")
        .Getter<&Sprite::PixelsPerUnit>("PixelsPerUnit")
        .Getter<&Sprite::Border>("Border");
}

}  // namespace

void BindRenderTexture(Module& engine) {
    engine.Class<RenderTexture, Texture>("RenderTexture")
        .Constructor<int, int, int, TextureFormat>(Defaults(0, TextureFormat::Rgba))
        .Method<&RenderTexture::GetTemporary>("GetTemporary", Defaults(0, TextureFormat::Rgba))
        .Method<&RenderTexture::ReleaseTemporary>("ReleaseTemporary")
        .Method<&RenderTexture::Release>("Release")
        .Property<&RenderTexture::Active, &RenderTexture::SetActive>("Active");
}

void BindTextures(Module& globals) {
    const Module engine = globals.Open("Engine");
    BindTexture(engine);

    engine.Library("Rendering")
        .Method<[](Texture* source, RenderTexture* target, const Material* material, int pass) {
            target ? Rendering::Blit(source, *target, material, pass) : Rendering::Blit(source, material, pass);
        }>("Blit", Defaults(nullptr, nullptr, -1))
        .Method<[](RenderTexture* target, Color color) {
            target ? Rendering::Clear(*target, color) : Rendering::Clear(color);
        }>("Clear")
        .Getter<&Rendering::DrawCallCount>("DrawCallCount");

    engine.Library("Screen").Method<&Capture>("Capture", Defaults(nullptr)).Getter<&Notch::SafeArea>("SafeArea");
}

}  // namespace gamehost
