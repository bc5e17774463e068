/*
 * Keeps triangles in ordinary memory and copies them to OpenGL ES buffers only when a drawing asks
 * for them. Each change goes through one of the Edit methods, which renews the version and marks
 * the vertices or the indices stale. Bind then lets Upload send whatever is stale, and answers
 * whether every index has a vertex. Vertices exist in one of two forms, full or compact, and
 * editing one form discards the other without converting it.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include <GLES3/gl3.h>

namespace gamehost {
namespace {

struct Attribute {
    GLint size;
    GLenum type;
    std::size_t offset;
};

/// In the order of the locations that the shaders' prelude declares.
constexpr Attribute kAttributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)}, {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},       {4, GL_FLOAT, offsetof(Vertex, uv1)},
    {4, GL_FLOAT, offsetof(Vertex, uv2)},      {3, GL_FLOAT, offsetof(Vertex, normal)}};
// These must match the first locations of the full list, because DescribeVertex switches off every
// location past the end of this one.
constexpr Attribute kCompactAttributes[] = {{3, GL_FLOAT, offsetof(CompactVertex, position)},
                                            {4, GL_UNSIGNED_BYTE, offsetof(CompactVertex, color)},
                                            {2, GL_FLOAT, offsetof(CompactVertex, uv)}};

// The vertex array and the vertex buffer must both be bound already: each pointer call records the
// buffer bound at that moment in the bound vertex array.
void DescribeVertex(bool compact) {
    const std::span<const Attribute> attributes =
        compact ? std::span<const Attribute>(kCompactAttributes) : kAttributes;
    const auto stride = static_cast<GLsizei>(compact ? sizeof(CompactVertex) : sizeof(Vertex));
    for (GLuint location = 0; location < std::size(kAttributes); ++location) {
        if (location >= attributes.size()) {
            glDisableVertexAttribArray(location);
            continue;
        }
        const auto& [size, type, offset] = attributes[location];
        glEnableVertexAttribArray(location);
        // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.
        // The last argument is a byte offset into the bound buffer, passed as a pointer.
        glVertexAttribPointer(location, size, type, type != GL_FLOAT, stride, std::bit_cast<void*>(offset));
    }
}

/// What the channels that a compact vertex lacks read as: the context's values for a disabled array.
void SetMissingChannels() {
    // These values belong to the context and not to the vertex array, so Bind sets them again for
    // each compact geometry.
    const Vertex plain;
    glVertexAttrib4fv(3, &plain.uv1[0]);
    glVertexAttrib4fv(4, &plain.uv2[0]);
    glVertexAttrib4f(5, plain.normal.x, plain.normal.y, plain.normal.z, 1);
}

template <class T>
void Fill(GLenum target, const GlObject& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

// The version and the stale mark change when the reference is handed out, not when it is written
// through. A write made after the next upload would therefore go unnoticed.
std::vector<Vertex>& Geometry::EditVertices() {
    Edited();
    m_verticesStale = true;
    if (std::exchange(m_compact, false)) m_compactVertices.clear();
    return m_vertices;
}

std::vector<std::uint32_t>& Geometry::EditIndices() {
    Edited();
    m_indicesStale = true;
    return m_indices;
}

std::vector<CompactVertex>& Geometry::EditCompactVertices() {
    Edited();
    m_verticesStale = true;
    if (!std::exchange(m_compact, true)) m_vertices.clear();
    return m_compactVertices;
}

bool Geometry::FitsCompact() const {
    // Versions start at 1 and the remembered one at 0, so the first call does the scan; later
    // calls reuse its answer until an edit. Geometry without vertices fits.
    if (std::exchange(m_fitsVersion, m_version) != m_version) {
        const Vertex plain;
        m_fits = m_compact || std::ranges::all_of(m_vertices, [&](const Vertex& vertex) {
                     return vertex.uv1 == plain.uv1 && vertex.uv2 == plain.uv2 && vertex.normal == plain.normal;
                 });
    }
    return m_fits;
}

void Geometry::Clear() {
    EditVertices().clear();
    EditIndices().clear();
}

void Geometry::Append(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    // A compact geometry has no full vertices, so this is 0 and the appended ones start afresh.
    // With 4 vertices present, an incoming index 2 becomes 6.
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    EditVertices().insert(m_vertices.end(), vertices.begin(), vertices.end());
    std::vector<std::uint32_t>& joined = EditIndices();
    for (const std::uint32_t index : indices) joined.push_back(first + index);
}

void Geometry::AppendQuad(const Rect& rect, const Rect& uv, Color32 color) {
    const auto corner = [&](float x, float y) {
        const Vector2 part(x, y);
        return Vertex{{rect.Min() + part * rect.Size(), 0}, color, uv.Min() + part * uv.Size()};
    };
    constexpr std::uint32_t kIndices[] = {0, 1, 2, 2, 3, 0};
    Append(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, kIndices);
}

void Geometry::GetTriangles(std::vector<Vertex>& triangles) const {
    triangles.clear();
    triangles.reserve(m_indices.size());
    for (const std::uint32_t index : m_indices)
        if (index < m_vertices.size()) triangles.push_back(m_vertices[index]);
}

void Geometry::SetTriangles(std::span<const Vertex> triangles) {
    // Seven vertices give 7 - 1 = 6, which is two whole triangles with the indices 0 to 5.
    const std::size_t count = triangles.size() - triangles.size() % 3;
    EditVertices().assign(triangles.begin(), triangles.begin() + static_cast<std::ptrdiff_t>(count));
    EditIndices().resize(count);
    std::iota(m_indices.begin(), m_indices.end(), 0u);
}

Bounds Geometry::GetBounds(const Matrix4& transform) const {
    // Starts from a real vertex, since starting from zero would stretch the box to the origin.
    // Without full vertices the result has no size and lies where the transform puts the origin.
    Vector3 min = transform * Vector4(m_vertices.empty() ? Vector3{} : m_vertices.front().position, 1);
    Vector3 max = min;
    for (const Vertex& vertex : m_vertices) {
        const Vector3 position = transform * Vector4(vertex.position, 1);
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    return {(min + max) / 2.0f, max - min};
}

bool Geometry::Bind() const {
    if (m_verticesStale || m_indicesStale || !m_layout) Upload();
    glBindVertexArray(m_layout.Name());
    if (m_compact) SetMissingChannels();
    return m_sound;
}

void Geometry::Upload() const {
    if (!m_layout) {
        m_layout = GlObject(GlObject::Kind::VertexArray);
        m_vertexBuffer = GlObject(GlObject::Kind::Buffer);
        m_indexBuffer = GlObject(GlObject::Kind::Buffer);
        // New buffers are empty whatever was sent before. Filling the index buffer also attaches
        // it to the vertex array, which must be bound first for that reason.
        m_verticesStale = m_indicesStale = true;
    }
    glBindVertexArray(m_layout.Name());
    if (std::exchange(m_verticesStale, false)) {
        if (m_compact)
            Fill(GL_ARRAY_BUFFER, m_vertexBuffer, m_compactVertices);
        else
            Fill(GL_ARRAY_BUFFER, m_vertexBuffer, m_vertices);
        // The remembered form is empty at first and so differs from both, which makes the first
        // upload describe the layout. Later ones do so only when the form changes.
        if (std::exchange(m_laidOutCompact, m_compact) != m_compact) DescribeVertex(m_compact);
    }
    if (std::exchange(m_indicesStale, false)) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer, m_indices);
        m_indexMax = m_indices.empty() ? 0 : std::ranges::max(m_indices);
    }
    // Checked even if only the vertices were sent, as there may now be fewer. A quad's greatest
    // index is 3: with 4 vertices it can be drawn, with 3 it cannot.
    m_sound = !m_indices.empty() && m_indexMax < VertexCount();
}

}  // namespace gamehost
