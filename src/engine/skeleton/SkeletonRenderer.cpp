/*
 * Rebuilds the mesh on frames where Advance returns true, and leaves the draw item untouched while
 * the mesh has no parts.
 */
#include "engine/skeleton/SkeletonRenderer.h"

namespace gamehost {

void SkeletonRenderer::OnFrame() {
    if (Advance()) BuildMesh(m_mesh);
}

void SkeletonRenderer::Shape(DrawItem& item, const Camera*) {
    if (m_mesh.parts.empty()) return;
    item.geometry = &m_mesh.geometry;
    item.texture = m_mesh.parts.front().texture.Get();
}

}  // namespace gamehost
