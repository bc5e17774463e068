/*
 * Builds the mesh of a sprite or plain rectangle and tells layouts what size it would like. Sizes
 * in sprite pixels are divided by `PixelsPerUnit` to become canvas units. `PopulateMesh` picks the
 * rectangle and the kind of mesh, and `ImageMesh` appends the quads and triangles.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ImageMesh.h"

namespace gamehost {
namespace {

constexpr float kPlainPixelsPerUnit = 100;

}  // namespace

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so going from 1 to 1.5 makes no new mesh.
    amount = Saturate(amount);
    if (std::exchange(m_fillAmount, amount) != amount) SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
    return ActiveSprite() ? ActiveSprite()->PixelsPerUnit() / kPlainPixelsPerUnit : 1;
}

void Image::SetNativeSize() {
    if (ActiveSprite()) GetRectTransform().SetFixedSize(NativeSize());
}

Handle<Texture> Image::MainTexture() const {
    return ActiveSprite() ? ActiveSprite()->GetTexture() : nullptr;
}

LayoutSizes Image::Measure(Axis axis) {
    if (!ActiveSprite()) return {};
    if (m_type == ImageType::Simple || m_type == ImageType::Filled) return {.preferred = NativeSize()[axis]};
    // Sliced and tiled images can take any size, so they ask just for their borders. Indices
    // `axis` and `axis + 2` are the two ends of an axis: borders of 20 pixels at 200 pixels per
    // unit ask for 10 + 10.
    const Vector4 border = ActiveSprite()->Border() / PixelsPerUnit();
    return {.preferred = border[axis] + border[axis + 2]};
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", m_sprite);
    fields("Type", m_type);
    fields("PreserveAspect", m_preserveAspect);
    fields("FillCenter", m_fillCenter);
    fields("FillAmount", m_fillAmount);
    fields("FillMethod", m_fillMethod);
    fields("FillOrigin", m_fillOrigin);
    fields("FillClockwise", m_fillClockwise);
}

void Image::PopulateMesh(Geometry& mesh) {
    const Sprite* sprite = ActiveSprite().Get();
    const Rect rect = DrawnRect();
    // An empty rectangle, or one with a NaN size, leaves the mesh empty.
    if (!(rect.width > 0 && rect.height > 0)) return;
    const ImageMesh image{mesh, rect, sprite ? sprite->OuterUv() : Rect{0, 0, 1, 1}, Color32::From(GetColor())};

    // A completely filled image falls through to the plain quad.
    if (m_type == ImageType::Filled && m_fillAmount < 1) {
        // `Describe` hands out the field itself, so it may hold a value that never met the clamp
        // in the setter.
        const float amount = Saturate(m_fillAmount);
        m_fillMethod == FillMethod::Linear ? image.AddLinearFill(m_fillOrigin, amount)
                                           : image.AddRadialFill(m_fillOrigin, amount, m_fillClockwise);
    } else if (sprite && (m_type == ImageType::Sliced || m_type == ImageType::Tiled)) {
        const Vector4 border = sprite->Border() / PixelsPerUnit();
        // A tile is the sprite without its borders. A zero tile, as sliced images pass, makes the
        // middle stretch.
        const Vector2 tile = Inset({0, 0, NativeSize().x, NativeSize().y}, border).Size();
        image.AddSlices(border, sprite->InnerUv(), m_type == ImageType::Tiled ? tile : Vector2(), m_fillCenter);
    } else {
        mesh.AppendQuad(rect, image.uv, image.color);
    }
}

// Needs an active sprite; callers check first.
Vector2 Image::NativeSize() const {
    return ActiveSprite()->GetRect().Size() / PixelsPerUnit();
}

Rect Image::DrawnRect() const {
    const Rect& rect = GetRect();
    const bool stretches = m_type == ImageType::Sliced || m_type == ImageType::Tiled;
    if (!m_preserveAspect || stretches || !ActiveSprite()) return rect;
    // A sprite of 50 by 50 in a rectangle of 200 by 100 has scales 4 and 2; the smaller gives 100
    // by 100, which fits both ways.
    const Vector2 scales = rect.Size() / NativeSize();
    const Vector2 size = NativeSize() * std::min(scales.x, scales.y);
    // The pivot is the local origin, so the shrunken picture keeps its place relative to it.
    const Vector2 min = -size * GetRectTransform().Pivot();
    return Rect::Between(min, min + size);
}

}  // namespace gamehost
