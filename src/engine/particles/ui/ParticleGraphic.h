#pragma once

#include "engine/ui/Graphic.h"

namespace gamehost {

class ParticleSystem;

/// How the units of a particle system become units of the canvas.
enum class ParticleScaling {
    /// The scales of the objects between the graphic and the system apply too, so particles grow with them.
    Hierarchy,
    /// Only `Scale` applies: a particle of size 1 is `Scale` units of the graphic, however its objects are scaled.
    Canvas,
};

/// Where the particles of one system show in a graphic: from the system's simulation space to the graphic's local
/// space, with their distances from the system's origin and their sizes scaled.
struct ParticlePlacement {
    Matrix4 toGraphic{1};
    /// The system's origin, in the graphic.
    Vector3 origin{};
    /// How much farther from the origin a particle shows than the transforms alone would put it.
    float spread = 1;
    float sizeScale = 1;

    Vector3 Position(Vector3 simulated) const {
        return origin + (Vector3(toGraphic * Vector4(simulated, 1)) - origin) * spread;
    }
    Vector3 Velocity(Vector3 simulated) const { return glm::mat3(toGraphic) * simulated * spread; }
    /// The velocity in the simulation that shows as `shown`.
    Vector3 SimulatedVelocity(Vector3 shown) const { return glm::inverse(glm::mat3(toGraphic)) * shown / spread; }
};

/// Draws the particle systems of its object and of the objects below it, but for those below another particle
/// graphic, inside its canvas as one mesh of the graphic: in the order of the hierarchy, clipped and faded by the
/// masks above it as any graphic is, and culled by its own rectangle. Give the systems no renderer of their own.
/// Each particle is a square of its size facing the canvas, textured by `Texture`, tinted by its colour and the
/// graphic's; a `ParticleSpriteSheet` or a `ParticleTrail` on a system's object changes how its particles look.
/// Main thread only.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { RaycastTarget = false; }

    Handle<Texture> MainTexture() const override { return m_texture; }
    void SetTexture(const Handle<Texture>& texture) { SetField(m_texture, texture); }
    /// Units of the graphic for one unit of a system: the particles' sizes and their distances from their system.
    float Scale() const { return m_scale; }
    void SetScale(float scale) { SetField(m_scale, scale); }
    ParticleScaling Scaling() const { return m_scaling; }
    void SetScaling(ParticleScaling scaling) { SetField(m_scaling, scaling); }

    /// The running systems that it draws, in the order it draws them.
    std::vector<Handle<ParticleSystem>> Systems() const;
    ParticlePlacement PlacementOf(const ParticleSystem& system) const;
    /// The particles in its last mesh.
    int DrawnCount() const { return m_drawn; }

    void Describe(Fields& fields) override;
    /// Particles move every frame, so the mesh is stale for as long as any live.
    void OnLateFrame() override;

protected:
    void PopulateMesh(Geometry& mesh) override;

private:
    void AddSystem(Geometry& mesh, ParticleSystem& system);

    Handle<Texture> m_texture;
    float m_scale = 1;
    ParticleScaling m_scaling = ParticleScaling::Hierarchy;
    int m_drawn = 0;
};

}  // namespace gamehost
