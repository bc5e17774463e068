#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"

namespace gamehost {

enum class ParticleRenderMode {
    /// A square that faces the camera.
    Billboard,
    /// Lies along the particle's motion as the camera sees it, `LengthScale` times as long as it is wide.
    Stretch,
};

/// Draws the particles of the `ParticleSystem` on its object, all in one draw call with each material; without a
/// system it draws nothing. The texture goes from (0, 0) to (1, 1) across each particle, tinted by its colour.
class ParticleSystemRenderer final : public Renderer {
public:
    ParticleRenderMode RenderMode = ParticleRenderMode::Billboard;
    float LengthScale = 2;

    void Describe(Fields& fields) override;

private:
    void Shape(DrawItem& item, const Camera* camera) override;
    void FillIndices(std::size_t quads);

    Geometry m_geometry;
};

}  // namespace gamehost
