/*
 * Gathers the particles of several systems into the one mesh of a canvas graphic. OnLateFrame
 * marks the vertices dirty while there is something to show, and PopulateMesh then walks the
 * systems and adds a quad, a trail band or both for each particle. PlacementOf holds the
 * conversion from a system's space to the graphic's, and ParticleAttractor uses it too, so
 * steering and drawing agree on where a particle is.
 */
#include "engine/particles/ui/ParticleGraphic.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ui/ParticleSpriteSheet.h"
#include "engine/particles/ui/ParticleTrail.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace gamehost {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

/// A band from `head` back to `tail`, `width` across, with the texture's u running from the tail to the head.
void AddBand(Geometry& mesh, Vector2 head, Vector2 tail, float width, Color32 headColor, Color32 tailColor) {
    const Vector2 along = head - tail;
    const float length = glm::length(along);
    // A particle that hardly moves gets no band, since its direction would come from a division by
    // almost zero. The negated test also drops a NaN length.
    if (!(length > 1e-4f)) return;
    // The band's direction turned by a quarter, half the width long: from a tail at (0, 0) to a
    // head at (10, 0) with a width of 4, side is (0, 2).
    const Vector2 side = Vector2(-along.y, along.x) / length * (width / 2);
    const std::array vertices = {
        Vertex{Vector3(tail - side, 0), tailColor, {0, 0}}, Vertex{Vector3(tail + side, 0), tailColor, {0, 1}},
        Vertex{Vector3(head + side, 0), headColor, {1, 1}}, Vertex{Vector3(head - side, 0), headColor, {1, 0}}};
    // Both faces, whichever way the particle flies.
    constexpr std::uint32_t kIndices[] = {0, 1, 2, 2, 3, 0, 0, 3, 2, 2, 1, 0};
    mesh.Append(vertices, kIndices);
}

}  // namespace

std::vector<Handle<ParticleSystem>> ParticleGraphic::Systems() const {
    auto systems = Owner().GetComponents<ParticleSystem>(SceneObject::Search::ActiveChildren);
    // A system below another particle graphic is that one's to draw.
    std::erase_if(systems, [this](const Handle<ParticleSystem>& system) {
        return !system->IsActiveAndEnabled() ||
               system->Owner().GetComponent<ParticleGraphic>(SceneObject::Search::Parents).Get() != this;
    });
    return systems;
}

void ParticleGraphic::OnLateFrame() {
    Graphic::OnLateFrame();
    // The last mesh counts as well: once all particles have died, one more build is needed to take
    // them off the canvas, and that build sets m_drawn to 0.
    bool living = m_drawn > 0;
    for (const auto& system : Systems()) living = living || system->ParticleCount() > 0;
    if (living) SetVerticesDirty();
}

void ParticleGraphic::PopulateMesh(Geometry& mesh) {
    m_drawn = 0;
    for (const auto& system : Systems()) AddSystem(mesh, *system);
}

ParticlePlacement ParticleGraphic::PlacementOf(const ParticleSystem& system) const {
    const Matrix4 toLocal = GetTransform().WorldToLocal();
    const Matrix4 systemToLocal = toLocal * system.GetTransform().LocalToWorld();
    // How large a unit of the system is in the graphic, through the scales of the objects between them.
    const float hierarchy = glm::length(Vector3(systemToLocal[0]));
    // The x axis stands for the scale of all axes. A scale of 0 can't be divided out, so it falls
    // back to the other mode.
    const bool canvasUnits = m_scaling == ParticleScaling::Canvas && hierarchy > 0;
    // toGraphic already contains the hierarchy's scale, so Canvas divides it out of the distances,
    // while sizes get it only by multiplication. With a hierarchy of 3 and a Scale of 2, Hierarchy
    // gives a spread of 2 and a sizeScale of 6; Canvas gives 2/3 and 2, so a particle 1 unit away
    // shows at 3 × 2/3 = 2.
    return {.toGraphic = toLocal * system.SimulationToWorld(),
            .origin = Vector3(systemToLocal[3]),
            .spread = canvasUnits ? m_scale / hierarchy : m_scale,
            .sizeScale = canvasUnits ? m_scale : m_scale * hierarchy};
}

void ParticleGraphic::AddSystem(Geometry& mesh, ParticleSystem& system) {
    const ParticlePlacement placement = PlacementOf(system);
    const auto sheet = system.GetComponent<ParticleSpriteSheet>();
    const auto trail = system.GetComponent<ParticleTrail>();
    const bool sheeted = sheet && sheet->IsEnabled();
    const bool trailed = trail && trail->IsEnabled();
    const Color tint = GetColor();

    for (const Particle& particle : system.Particles()) {
        const Vector2 centre(placement.Position(particle.position));
        const float size = system.SizeOf(particle) * placement.sizeScale;
        const Color color = system.ColorOf(particle) * tint;
        if (trailed) {
            const Vector2 velocity(placement.Velocity(particle.velocity));
            // The tail is where the particle would have been Length seconds ago at its present
            // velocity, so the band is straight even on a curved path. At 100 units a second and a
            // Length of 0.2 it is 20 long.
            const Vector2 tail = centre - velocity * std::max(trail->Length, 0.0f);
            AddBand(mesh, centre, tail, size * trail->WidthRatio, Color32::From(color),
                    Color32::From(color * trail->TailColor));
            if (!trail->ShowParticles) {
                // A particle shown by its trail alone still counts as drawn, whether or not its
                // band was long enough to add.
                ++m_drawn;
                continue;
            }
        }
        const Rect uv = sheeted ? sheet->FrameUv(sheet->FrameAt(particle.Life())) : kWholeTexture;
        mesh.AppendQuad(Rect::Between(centre - size / 2, centre + size / 2), uv, Color32::From(color));
        ++m_drawn;
    }
}

void ParticleGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Texture", m_texture);
    fields("Scale", m_scale);
    fields("Scaling", m_scaling);
}

}  // namespace gamehost
