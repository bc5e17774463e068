#pragma once

#include "engine/render/Texture.h"

namespace gamehost {

/// A part of a texture, with what it takes to place and to stretch it. It does not change once made.
class Sprite final : public Asset {
public:
    Sprite() = default;
    /// An empty `rect` means the whole texture.
    explicit Sprite(Handle<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                    float pixelsPerUnit = 100, Vector4 border = {});

    const Handle<Texture>& GetTexture() const { return m_texture; }
    /// In the texture's pixels.
    Rect GetRect() const;
    /// From (0, 0) at the bottom left of the rectangle to (1, 1).
    Vector2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit > 0 ? m_pixelsPerUnit : 100; }
    /// The pixels that do not stretch: left, bottom, right, top.
    Vector4 Border() const { return m_border; }

    /// The rectangle in texture coordinates, with its border and without.
    Rect OuterUv() const;
    Rect InnerUv() const;
    /// In units, around the pivot.
    Rect LocalRect() const;

    void Describe(Fields& fields) override;

private:
    Rect ToUv(const Rect& pixels) const;

    Handle<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f};
    float m_pixelsPerUnit = 100;
    Vector4 m_border{};
};

}  // namespace gamehost
