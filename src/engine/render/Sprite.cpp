/*
 * Derives a sprite's texture coordinates and its size in units from a rectangle in pixels. The
 * methods start from GetRect, so an empty rectangle follows the texture's size at each call.
 * Without a texture, the coordinates cover the whole range from 0 to 1.
 */
#include "engine/render/Sprite.h"

#include "engine/scene/Fields.h"

namespace gamehost {

Sprite::Sprite(Handle<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : m_texture(std::move(texture)),
      m_rect(rect),
      m_pivot(pivot),
      m_pixelsPerUnit(pixelsPerUnit),
      m_border(border) {}

Rect Sprite::GetRect() const {
    if (m_rect.width > 0 && m_rect.height > 0) return m_rect;
    return m_texture ? Rect::Between({}, m_texture->Size()) : Rect{};
}

Rect Sprite::OuterUv() const {
    return ToUv(GetRect());
}

Rect Sprite::InnerUv() const {
    const Rect rect = GetRect();
    return ToUv(
        Rect::Between(rect.Min() + Vector2(m_border.x, m_border.y), rect.Max() - Vector2(m_border.z, m_border.w)));
}

// 200x100 pixels at 100 to a unit with the pivot (0.5, 0) reach from (-1, 0) to (1, 1).
Rect Sprite::LocalRect() const {
    const Vector2 size = GetRect().Size() / PixelsPerUnit();
    return Rect::Between(-m_pivot * size, (1.0f - m_pivot) * size);
}

void Sprite::Describe(Fields& fields) {
    fields("Texture", m_texture);
    fields("Rect", m_rect);
    fields("Pivot", m_pivot);
    fields("PixelsPerUnit", m_pixelsPerUnit);
    fields("Border", m_border);
}

Rect Sprite::ToUv(const Rect& pixels) const {
    if (!m_texture) return {0, 0, 1, 1};
    return Rect::Between(pixels.Min() / m_texture->Size(), pixels.Max() / m_texture->Size());
}

}  // namespace gamehost
