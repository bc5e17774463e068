/*
 * Draws the skeleton as a canvas graphic: a frame advances the animation and marks the vertices
 * dirty, and the mesh is built when the canvas asks for it.
 */
#include "engine/skeleton/SkeletonGraphic.h"

namespace gamehost {

Handle<Texture> SkeletonGraphic::MainTexture() const {
    const SkeletonPose* pose = Instance().Pose();
    if (!pose || !GetSkeleton()) return {};
    // The first slot that shows a sprite decides the texture for the whole graphic.
    for (std::size_t slot = 0; slot < GetSkeleton()->slots.size(); ++slot)
        if (const auto& sprite = pose->SlotSprite(static_cast<int>(slot))) return sprite->GetTexture();
    return {};
}

void SkeletonGraphic::OnFrame() {
    if (Advance()) SetVerticesDirty();
}

void SkeletonGraphic::PopulateMesh(Geometry& mesh) {
    // Made when the canvas wants it, which a headless run may never ask.
    BuildMesh(m_mesh);
    const Color tint = GetColor();
    // Tints a copy, so m_mesh keeps the skeleton's own colours.
    std::vector<Vertex> vertices = m_mesh.geometry.Vertices();
    for (Vertex& vertex : vertices) vertex.color = Color32::From(vertex.color.ToColor() * tint);
    mesh.Append(vertices, m_mesh.geometry.Indices());
}

void SkeletonGraphic::OnSkeletonChanged() {
    SetVerticesDirty();
    // Another skeleton may bring another main texture, so new vertices alone would not do.
    SetMaterialDirty();
}

}  // namespace gamehost
