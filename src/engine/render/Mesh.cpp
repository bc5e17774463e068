/*
 * Turns the separate lists of a mesh into one vertex and index buffer, but only when somebody asks
 * for it. Setters and `Assign` store their data and raise stale flags; `GetGeometry` lowers them,
 * rebuilds the vertices, and rebuilds the indices only when their own flag is up. A caller that
 * asks twice without a change gets the same geometry at no cost.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace gamehost {

void Mesh::Clear() {
    SetVertices({});
    SetUv({});
    SetColors({});
    SetNormals({});
    SetTriangles({});
}

void Mesh::Assign(std::span<const Vector3> vertices, std::span<const Vector2> uv, std::span<const int> triangles) {
    m_vertices.assign(vertices.begin(), vertices.end());
    m_uv.assign(uv.begin(), uv.end());
    // Moving what they join leaves the triangles as they were.
    if (!std::ranges::equal(m_triangles, triangles)) {
        m_triangles.assign(triangles.begin(), triangles.end());
        m_trianglesStale = true;
    }
    m_stale = true;
}

const Geometry& Mesh::GetGeometry() const {
    if (!std::exchange(m_stale, false)) return m_geometry;

    std::vector<Vertex>& vertices = m_geometry.EditVertices();
    // Whether a triangle is kept depends on the count of vertices: with 4 of them (0, 3, 4) is
    // left out, and a fifth brings it back.
    if (vertices.size() != m_vertices.size()) m_trianglesStale = true;
    vertices.resize(m_vertices.size());
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        Vertex& vertex = vertices[i] = Vertex{m_vertices[i]};
        if (i < m_uv.size()) vertex.uv = m_uv[i];
        if (i < m_colors.size()) vertex.color = Color32::From(m_colors[i]);
        if (i < m_normals.size()) vertex.normal = m_normals[i];
    }
    if (!std::exchange(m_trianglesStale, false)) return m_geometry;

    auto& indices = m_geometry.EditIndices();
    indices.clear();
    // Stops at the last whole triple, so of 7 numbers the first 6 are used.
    for (std::size_t i = 0; i + 3 <= m_triangles.size(); i += 3) {
        const auto triangle = std::span(m_triangles).subspan(i, 3);
        if (std::ranges::min(triangle) >= 0 && std::ranges::max(triangle) < std::ssize(m_vertices))
            indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
    return m_geometry;
}

void Mesh::Describe(Fields& fields) {
    fields("Vertices", m_vertices);
    fields("Uv", m_uv);
    fields("Colors", m_colors);
    fields("Normals", m_normals);
    fields("Triangles", m_triangles);
}

}  // namespace gamehost
