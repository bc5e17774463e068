/*
 * Turns the living particles of the system on the same object into quads, four vertices and six
 * indices each, whenever a draw item is asked for. Shape writes the vertices in world space, with
 * size and colour as the system gives them for the particle's age, and FillIndices then ties them
 * into triangles. Both work on m_geometry, which the draw item only points to, so it has to
 * outlive the draw and the next call overwrites it.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace gamehost {

void ParticleSystemRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("RenderMode", RenderMode);
    fields("LengthScale", LengthScale);
    fields("Sprite", Sprite);
}

void ParticleSystemRenderer::Shape(DrawItem& item, const Camera* camera) {
    const auto system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return;

    const Matrix4 toWorld = system->SimulationToWorld();
    // Without a camera only the bounds are wanted, which face the world's z.
    const Quaternion facing = camera ? camera->GetTransform().Rotation() : Quaternion(1, 0, 0, 0);
    const Vector3 right = facing * Vector3(1, 0, 0);
    const Vector3 up = facing * Vector3(0, 1, 0);
    const Vector3 forward = facing * Vector3(0, 0, 1);

    const Rect uv = Sprite ? Sprite->OuterUv() : Rect{0, 0, 1, 1};
    const Vector2 low = uv.Min();
    const Vector2 high = uv.Max();
    const auto particles = system->Particles();
    std::vector<Vertex>& vertices = m_geometry.EditVertices();
    vertices.resize(particles.size() * 4);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        const float half = system->SizeOf(particle) / 2;
        const Color32 color = Color32::From(system->ColorOf(particle));
        const Vector3 centre = toWorld * Vector4(particle.position, 1);

        Vector3 across = right * half;
        Vector3 along = up * half;
        if (RenderMode == ParticleRenderMode::Stretch) {
            const Vector3 velocity = glm::mat3(toWorld) * particle.velocity;
            // Taking out the part along the view leaves the motion in the camera's plane. A
            // particle that flies straight at the camera has next to nothing left, keeps the
            // billboard's axes and avoids a division by zero.
            const Vector3 seen = velocity - glm::dot(velocity, forward) * forward;
            if (const float speed = glm::length(seen); speed > 1e-6f) {
                // With a size of 1 and a LengthScale of 2, half is 0.5, so along is 1 long and
                // across 0.5: a quad 2 long and 1 wide.
                along = seen / speed * (half * LengthScale);
                across = glm::normalize(glm::cross(seen, forward)) * half;
            }
        }
        // The corners go around the quad's edge, which the index pattern in FillIndices relies on.
        Vertex* corner = &vertices[i * 4];
        corner[0] = {centre - across - along, color, low};
        corner[1] = {centre - across + along, color, {low.x, high.y}};
        corner[2] = {centre + across + along, color, high};
        corner[3] = {centre + across - along, color, {high.x, low.y}};
    }
    FillIndices(particles.size());

    item.geometry = &m_geometry;
    // The vertices are in world space already, so a model matrix other than the identity would
    // move them twice.
    item.model = Matrix4(1);
    if (Sprite) item.texture = Sprite->GetTexture().Get();
    item.joinable = Properties.IsEmpty();
}

// A quad's indices depend on its number alone, so those from earlier calls stay valid and only
// added quads are written. Going from 3 quads to 5 keeps 18 indices and fills quads 3 and 4; quad
// 3 gets 12, 13, 14, 14, 15, 12.
void ParticleSystemRenderer::FillIndices(std::size_t quads) {
    std::vector<std::uint32_t>& indices = m_geometry.EditIndices();
    std::size_t quad = indices.size() / 6;
    indices.resize(quads * 6);
    for (; quad < quads; ++quad) {
        const auto first = static_cast<std::uint32_t>(quad * 4);
        const std::uint32_t corners[] = {first, first + 1, first + 2, first + 2, first + 3, first};
        std::ranges::copy(corners, indices.begin() + static_cast<std::ptrdiff_t>(quad * 6));
    }
}

}  // namespace gamehost
