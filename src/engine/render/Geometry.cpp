#include "engine/render/Geometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include <GLES3/gl3.h>

namespace gamehost {
namespace {

/// In the order of the locations that the shaders' prelude declares.
void DescribeVertex() {
    struct Attribute {
        GLint size;
        GLenum type;
        std::size_t offset;
    };
    constexpr Attribute kAttributes[] = {
        {3, GL_FLOAT, offsetof(Vertex, position)}, {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
        {2, GL_FLOAT, offsetof(Vertex, uv)},       {4, GL_FLOAT, offsetof(Vertex, uv1)},
        {4, GL_FLOAT, offsetof(Vertex, uv2)},      {3, GL_FLOAT, offsetof(Vertex, normal)}};
    for (GLuint location = 0; const auto& [size, type, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(Vertex),
                              std::bit_cast<void*>(offset));
    }
}

template <class T>
void Fill(GLenum target, const GlObject& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

}  // namespace

void Geometry::Clear() {
    EditVertices().clear();
    m_indices.clear();
}

void Geometry::Append(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    EditVertices().insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint32_t index : indices) m_indices.push_back(first + index);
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
    const std::size_t count = triangles.size() - triangles.size() % 3;
    EditVertices().assign(triangles.begin(), triangles.begin() + static_cast<std::ptrdiff_t>(count));
    m_indices.resize(count);
    std::iota(m_indices.begin(), m_indices.end(), 0u);
}

Bounds Geometry::GetBounds(const Matrix4& transform) const {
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
    if (m_stale) Upload();
    glBindVertexArray(m_layout.Name());
    return m_sound;
}

void Geometry::Upload() const {
    const bool isNew = !m_layout;
    if (isNew) {
        m_layout = GlObject(GlObject::Kind::VertexArray);
        m_vertexBuffer = GlObject(GlObject::Kind::Buffer);
        m_indexBuffer = GlObject(GlObject::Kind::Buffer);
    }
    glBindVertexArray(m_layout.Name());
    Fill(GL_ARRAY_BUFFER, m_vertexBuffer, m_vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer, m_indices);
    if (isNew) DescribeVertex();

    m_sound = !m_indices.empty() && std::ranges::max(m_indices) < m_vertices.size();
    m_stale = false;
}

}  // namespace gamehost
