#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace gamehost {

enum class ParticleRenderMode {
    /// A square that faces the camera.
    Billboard,
    /// Lies along the particle's motion as the camera sees it, `LengthScale` times as long as it is wide.
    Stretch,
};

/// Draws the particles of the `ParticleSystem` on its object, all in one draw call with each material; without a
/// system it draws nothing. Each particle shows its `Sprite`, or without one the material's whole texture, tinted
/// by its colour. With a sprite of a sheet, next to sprites of that sheet in the same material, layer and order,
/// and without properties of its own, the particles share their draw call.
class ParticleSystemRenderer final : public Renderer {
public:
    ParticleRenderMode RenderMode = ParticleRenderMode::Billboard;
    float LengthScale = 2;
    Handle<gamehost::Sprite> Sprite;

    void Describe(Fields& fields) override;

private:
    void Shape(DrawItem& item, const Camera* camera) override;
    void FillIndices(std::size_t quads);

    Geometry m_geometry;
};

}  // namespace gamehost
