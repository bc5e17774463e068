#pragma once

#include "engine/render/Geometry.h"
#include "engine/scene/Asset.h"

namespace gamehost {

/// A shape for mesh renderers and colliders. Its lists may be set in any order: a vertex beyond the end of a list
/// gets that channel's default, and a triangle that names a missing vertex is left out.
class Mesh final : public Asset {
public:
    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    const std::vector<Vector2>& Uv() const { return m_uv; }
    const std::vector<Color>& Colors() const { return m_colors; }
    const std::vector<Vector3>& Normals() const { return m_normals; }
    /// Three vertex numbers each, clockwise when seen from the front.
    const std::vector<int>& Triangles() const { return m_triangles; }

    void SetVertices(std::vector<Vector3> vertices) { Change(m_vertices, vertices); }
    void SetUv(std::vector<Vector2> uv) { Change(m_uv, uv); }
    void SetColors(std::vector<Color> colors) { Change(m_colors, colors); }
    void SetNormals(std::vector<Vector3> normals) { Change(m_normals, normals); }
    void SetTriangles(std::vector<int> triangles) { Change(m_triangles, triangles); }
    void Clear();
    /// Copies in the positions, texture coordinates and triangles, into the memory the lists already hold when
    /// it is enough; colours and normals stay.
    void Assign(std::span<const Vector3> vertices, std::span<const Vector2> uv, std::span<const int> triangles);

    Bounds GetBounds() const { return GetGeometry().GetBounds(); }
    /// Only the sound triangles.
    const Geometry& GetGeometry() const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { m_stale = m_trianglesStale = true; }

private:
    template <class T>
    void Change(std::vector<T>& list, std::vector<T>& values) {
        list = std::move(values);
        m_stale = m_trianglesStale = true;
    }

    std::vector<Vector3> m_vertices;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<Vector3> m_normals;
    std::vector<int> m_triangles;
    mutable Geometry m_geometry;
    mutable bool m_stale = true;
    /// The geometry's indices are rebuilt only when the triangles or the count of vertices change.
    mutable bool m_trianglesStale = true;
};

}  // namespace gamehost
