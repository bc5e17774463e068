#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/core/Time.h"

namespace gamehost {

void SkeletonRenderer::SetSkeleton(Handle<SkeletonData> skeleton) {
    m_settings.skeleton = std::move(skeleton);
    m_instance.SetData(m_settings.skeleton);
    m_instance.PlayFirst(m_settings.animationName, m_settings.loop);
}

void SkeletonRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    m_settings.Describe(fields);
}

void SkeletonRenderer::OnFieldsChanged() {
    SetSkeleton(m_settings.skeleton);
}

void SkeletonRenderer::OnFrame() {
    if (!m_instance.Step(Time::Delta() * m_settings.timeScale, *this)) return;
    m_instance.BuildMesh(m_mesh, 1, *this);
    OnMeshBuilt(Handle<SkeletonRenderer>(this));
}

void SkeletonRenderer::Shape(DrawItem& item, const Camera*) {
    if (m_mesh.parts.empty()) return;
    item.geometry = &m_mesh.geometry;
    item.texture = m_mesh.parts.front().texture.Get();
}

}  // namespace gamehost
