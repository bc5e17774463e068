/*
 * Fills in a draw item with one quad, which is rebuilt only when the sprite's rectangle,
 * coordinates or colour differ from those last built.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("Sprite", Sprite);
    fields("Color", Color);
    fields("FlipX", FlipX);
    fields("FlipY", FlipY);
}

void SpriteRenderer::Shape(DrawItem& item, const Camera*) {
    if (!Sprite) return;
    if (const Quad quad{Sprite->LocalRect(), Sprite->OuterUv(), Color}; m_built != quad) {
        m_built = quad;
        m_geometry.Clear();
        m_geometry.AppendQuad(quad.rect, quad.uv, Color32::From(quad.color));
    }
    item.geometry = &m_geometry;
    item.texture = Sprite->GetTexture().Get();
    // Negating an axis of the matrix mirrors the sprite around its pivot and leaves the built quad
    // as it is.
    if (FlipX) item.model[0] *= -1;
    if (FlipY) item.model[1] *= -1;
    item.joinable = Properties.IsEmpty();
}

}  // namespace gamehost
