#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/Time.h"

namespace gamehost {

void SkeletonGraphic::SetSkeleton(Handle<SkeletonData> skeleton) {
    m_settings.skeleton = std::move(skeleton);
    m_instance.SetData(m_settings.skeleton);
    m_instance.PlayFirst(m_settings.animationName, m_settings.loop);
    SetVerticesDirty();
    SetMaterialDirty();
}

Handle<Texture> SkeletonGraphic::MainTexture() const {
    const SkeletonPose* pose = m_instance.Pose();
    if (!pose) return {};
    for (std::size_t slot = 0; slot < m_settings.skeleton->slots.size(); ++slot)
        if (const auto& sprite = pose->SlotSprite(static_cast<int>(slot))) return sprite->GetTexture();
    return {};
}

void SkeletonGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    m_settings.Describe(fields);
}

void SkeletonGraphic::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    SetSkeleton(m_settings.skeleton);
}

void SkeletonGraphic::OnFrame() {
    if (!m_instance.Step(Time::Delta() * m_settings.timeScale, *this)) return;
    SetVerticesDirty();
}

void SkeletonGraphic::PopulateMesh(Geometry& mesh) {
    // The mesh is made when the canvas wants it, which a headless run may never ask.
    m_instance.BuildMesh(m_mesh, 1, *this);
    const Color32 tint = Color32::From(GetColor());
    std::vector<Vertex> vertices = m_mesh.geometry.Vertices();
    for (Vertex& vertex : vertices) vertex.color = Color32::From(vertex.color.ToColor() * tint.ToColor());
    mesh.Append(vertices, m_mesh.geometry.Indices());
    OnMeshBuilt(Handle<SkeletonGraphic>(this));
}

}  // namespace gamehost
