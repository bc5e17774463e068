#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace gamehost {

/// Draws a sprite with its pivot at the object's position. Without values of its own, it is drawn in one call with
/// the neighbours in the order of drawing that share its material, texture, sorting layer and order.
class SpriteRenderer final : public Renderer {
public:
    Handle<gamehost::Sprite> Sprite;
    gamehost::Color Color;
    bool FlipX = false;
    bool FlipY = false;

    void Describe(Fields& fields) override;

private:
    struct Quad {
        Rect rect;
        Rect uv;
        gamehost::Color color;

        bool operator==(const Quad&) const = default;
    };

    void Shape(DrawItem& item, const Camera* camera) override;

    // Read by every drawing, as the fields above are, and so beside them.
    std::optional<Quad> m_built;
    Geometry m_geometry;
};

}  // namespace gamehost
