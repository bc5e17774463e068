#pragma once

#include "engine/ui/Graphic.h"

namespace gamehost {

/// Shows a texture, such as a camera's target, without a sprite.
class RawImage : public Graphic {
public:
    Handle<Texture> MainTexture() const override { return m_texture; }
    void SetTexture(const Handle<Texture>& texture) { SetField(m_texture, texture); }
    /// The part that shows, in texture coordinates.
    Rect UvRect() const { return m_uv; }
    void SetUvRect(const Rect& uv) { SetField(m_uv, uv); }

    /// Gives the rectangle the size in pixels of the part that shows.
    void SetNativeSize();

    void Describe(Fields& fields) override;

protected:
    void PopulateMesh(Geometry& mesh) override { mesh.AppendQuad(GetRect(), m_uv, Color32::From(GetColor())); }

private:
    Handle<Texture> m_texture;
    Rect m_uv{0, 0, 1, 1};
};

}  // namespace gamehost
