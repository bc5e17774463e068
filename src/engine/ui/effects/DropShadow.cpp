#include "engine/ui/effects/DropShadow.h"

#include "engine/scene/Fields.h"

namespace gamehost {
namespace {

/// The offsets of the copies, as multiples of the distance.
std::span<const Vector2> Offsets(ShadowShape shape) {
    static constexpr Vector2 kSingle[] = {{1, 1}};
    static constexpr Vector2 kTriple[] = {{1, 1}, {1, 0}, {0, 1}};
    static constexpr Vector2 kOutline[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    static constexpr Vector2 kOutline8[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    switch (shape) {
        case ShadowShape::Triple: return kTriple;
        case ShadowShape::Outline: return kOutline;
        case ShadowShape::Outline8: return kOutline8;
        default: return kSingle;
    }
}

// Kept from frame to frame, so that a rebuild allocates nothing once they have grown.
auto& triangles = *new std::vector<Vertex>;
auto& shadowed = *new std::vector<Vertex>;

}  // namespace

void DropShadow::SetShape(ShadowShape shape) {
    SetField(m_shape, shape);
}

void DropShadow::SetDistance(Vector2 distance) {
    SetField(m_distance, distance);
}

void DropShadow::SetColor(gamehost::Color color) {
    SetField(m_color, color);
}

void DropShadow::SetUseGraphicAlpha(bool use) {
    SetField(m_useGraphicAlpha, use);
}

void DropShadow::ModifyMesh(Geometry& mesh) {
    mesh.GetTriangles(triangles);
    shadowed.clear();
    // The copies first, so that the graphic lies on top of them.
    for (const Vector2 offset : Offsets(m_shape)) {
        for (Vertex vertex : triangles) {
            vertex.position += Vector3(m_distance * offset, 0);
            gamehost::Color color = m_color;
            if (m_useGraphicAlpha) color.a *= vertex.color.a / 255.0f;
            vertex.color = Color32::From(color);
            shadowed.push_back(vertex);
        }
    }
    shadowed.insert(shadowed.end(), triangles.begin(), triangles.end());
    mesh.SetTriangles(shadowed);
}

void DropShadow::Describe(Fields& fields) {
    GraphicModifier::Describe(fields);
    fields("Shape", m_shape);
    fields("Distance", m_distance);
    fields("Color", m_color);
    fields("UseGraphicAlpha", m_useGraphicAlpha);
}

}  // namespace gamehost
