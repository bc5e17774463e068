#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/gl/GlObject.h"

namespace gamehost {

struct Vertex {
    Vector3 position{};
    Color32 color;
    Vector2 uv{};
    // Spare channels, for whatever an effect and its shader agree on.
    Vector4 uv1{};
    Vector4 uv2{};
    Vector3 normal{0, 0, -1};
};

/// The channels that most sprites use, in 24 bytes of 68: the others read as those of a new `Vertex`.
struct CompactVertex {
    Vector3 position{};
    Vector2 uv{};
    Color32 color;
};

/// Triangles, front faces clockwise. They are sent to the graphics context when they are first drawn after a
/// change, so geometry that stays as it is costs nothing.
class Geometry {
public:
    /// Empty while the geometry is compact.
    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    int IndexCount() const { return static_cast<int>(m_indices.size()); }
    /// Of either form.
    std::size_t VertexCount() const { return m_compact ? m_compactVertices.size() : m_vertices.size(); }

    /// Differs after every edit, and between any two geometries, so that a copy can tell that it is stale.
    std::uint64_t Version() const { return m_version; }

    // Do not keep these references across a drawing. Geometry with an index beyond its vertices is not drawn.
    std::vector<Vertex>& EditVertices();
    std::vector<std::uint32_t>& EditIndices();

    /// A compact geometry holds `CompactVertex`es alone, and is made to be drawn: all else here reads the full
    /// vertices, which it has none of. Each form's edit leaves the other empty.
    bool IsCompact() const { return m_compact; }
    std::vector<CompactVertex>& EditCompactVertices();
    /// Whether every vertex has the channels beyond those of a `CompactVertex` as a new one has them.
    bool FitsCompact() const;

    void Clear();
    /// `indices` count from the first of `vertices`.
    void Append(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// In the plane z = 0: bottom left, top left, top right and bottom right, shared by two triangles.
    void AppendQuad(const Rect& rect, const Rect& uv, Color32 color = {});

    /// Fills `triangles` with three vertices a triangle, in the order of the indices, so a quad gives six.
    void GetTriangles(std::vector<Vertex>& triangles) const;
    /// Replaces everything with those triangles, three vertices each and none shared; a partial one is dropped.
    void SetTriangles(std::span<const Vertex> triangles);

    /// Around the vertices as `transform` places them.
    Bounds GetBounds(const Matrix4& transform = Matrix4(1)) const;

    /// For the painter; false when it cannot be drawn.
    bool Bind() const;

private:
    void Edited() { m_version = NextVersion(); }
    void Upload() const;

    static std::uint64_t NextVersion() { return s_versions.fetch_add(1, std::memory_order_relaxed) + 1; }

    /// A geometry may be made on any thread.
    static inline std::atomic<std::uint64_t> s_versions = 0;

    /// First, as each drawing reads it while the rest may stay where it is in memory.
    std::uint64_t m_version = NextVersion();
    std::vector<Vertex> m_vertices;
    std::vector<CompactVertex> m_compactVertices;
    std::vector<std::uint32_t> m_indices;
    bool m_compact = false;
    mutable GlObject m_layout;
    mutable GlObject m_vertexBuffer;
    mutable GlObject m_indexBuffer;
    /// Sent apart, so that moving vertices does not send the indices again.
    mutable bool m_verticesStale = true;
    mutable bool m_indicesStale = true;
    /// The form that the layout describes.
    mutable std::optional<bool> m_laidOutCompact;
    /// The greatest index, from when the indices were last sent.
    mutable std::uint32_t m_indexMax = 0;
    mutable bool m_sound = false;
    /// `FitsCompact`, as of a version.
    mutable std::uint64_t m_fitsVersion = 0;
    mutable bool m_fits = false;
};

}  // namespace gamehost
