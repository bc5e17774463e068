/*
 * Tints a mesh in place, by where each vertex lies within the mesh's bounds.
 */
#include "engine/ui/effects/VertexGradient.h"

#include "engine/scene/Fields.h"

namespace gamehost {

void VertexGradient::SetAxis(GradientAxis axis) {
    SetField(m_axis, axis);
}

void VertexGradient::SetFrom(Color color) {
    SetField(m_from, color);
}

void VertexGradient::SetTo(Color color) {
    SetField(m_to, color);
}

void VertexGradient::ModifyMesh(Geometry& mesh) {
    if (mesh.Vertices().empty()) return;
    const Bounds bounds = mesh.GetBounds();
    const Vector3 low = bounds.Min(), size = bounds.size;
    for (Vertex& vertex : mesh.EditVertices()) {
        const Vector3 at = vertex.position - low;
        // Runs from 0 at `From` to 1 at `To`. Vertical is flipped to start at the top, so a vertex
        // a quarter of the way up gets 0.75. A mesh with no extent along the axis gets `From`
        // throughout, without a division by zero.
        const float t = m_axis == GradientAxis::Horizontal ? (size.x > 0 ? at.x / size.x : 0)
                                                           : (size.y > 0 ? 1 - at.y / size.y : 0);
        vertex.color = Color32::From(vertex.color.ToColor() * Color::Mix(m_from, m_to, t));
    }
}

void VertexGradient::Describe(Fields& fields) {
    GraphicModifier::Describe(fields);
    fields("Axis", m_axis);
    fields("From", m_from);
    fields("To", m_to);
}

}  // namespace gamehost
