#include "engine/render/DrawBatches.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/render/Material.h"

namespace gamehost {
namespace {

/// The runs of more than one item that are drawn together, as [first, end).
void FindRuns(const std::vector<bool>& joinsPrevious, std::vector<std::pair<std::size_t, std::size_t>>& runs) {
    runs.clear();
    for (std::size_t first = 0, end = 1; first < joinsPrevious.size(); first = end++) {
        while (end < joinsPrevious.size() && joinsPrevious[end]) ++end;
        if (end - first > 1) runs.emplace_back(first, end);
    }
}

/// Whether the model leaves the normals of new vertices, along -z, as they are.
bool KeepsNormals(const Matrix4& model) {
    return Vector3(model[2]) == Vector3(0, 0, 1);
}

/// Whether the part's vertices, as its model places them, keep the channels that a compact vertex lacks as a new
/// vertex has them.
bool FitsCompact(const DrawItem& item) {
    return item.geometry->FitsCompact() && KeepsNormals(item.model);
}

bool Mirrors(const Matrix4& model) {
    return glm::determinant(glm::mat3(model)) < 0;
}

}  // namespace

bool DrawBatches::Alike(const DrawItem& previous, const DrawItem& next, const Shader* replacement) {
    if (!previous.joinable || !next.joinable || previous.material != next.material ||
        previous.texture != next.texture || previous.pass != next.pass)
        return false;
    const Shader* shader = replacement ? replacement : next.material->GetShader().Get();
    return next.pass != DrawItem::kAll || !shader || shader->PassCount() == 1;
}

const std::vector<const DrawItem*>& DrawBatches::Join(std::span<const DrawItem* const> items,
                                                      const std::vector<bool>& joinsPrevious) {
    const auto& runs = m_runs;
    FindRuns(joinsPrevious, m_runs);
    std::vector<const DrawItem*>& parts = m_joined;
    parts.clear();
    for (const auto [first, end] : runs) parts.insert(parts.end(), items.begin() + first, items.begin() + end);
    if (!PlaceChangedParts(parts)) PlaceAllParts(parts);

    // Reserved, so that the places of the batches stand.
    m_batches.clear();
    m_batches.reserve(runs.size());
    std::vector<const DrawItem*>& drawn = m_drawn;
    drawn.clear();
    drawn.reserve(items.size());
    std::size_t next = 0;
    std::size_t part = 0;
    for (const auto [first, end] : runs) {
        drawn.insert(drawn.end(), items.begin() + next, items.begin() + first);
        DrawItem& batch = m_batches.emplace_back(*items[first]);
        batch.geometry = &m_geometry;
        batch.model = Matrix4(1);
        batch.firstIndex = static_cast<int>(m_parts[part].firstIndex);
        part += end - first;
        batch.indexCount = static_cast<int>(IndexEnd(part - 1)) - batch.firstIndex;
        drawn.push_back(&batch);
        next = end;
    }
    drawn.insert(drawn.end(), items.begin() + next, items.end());
    return drawn;
}

std::uint32_t DrawBatches::IndexEnd(std::size_t part) const {
    return part + 1 < m_parts.size() ? m_parts[part + 1].firstIndex
                                     : static_cast<std::uint32_t>(m_geometry.IndexCount());
}

bool DrawBatches::PlaceChangedParts(std::span<const DrawItem* const> parts) {
    if (parts.size() != m_parts.size()) return false;
    // Taken for editing only when a part has changed, so that the rest is not sent again.
    std::span<Vertex> vertices;
    std::span<CompactVertex> compactVertices;
    std::span<std::uint32_t> indices;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& part = m_parts[i];
        const DrawItem& item = *parts[i];
        if (part.geometry != item.geometry) return false;
        // A part whose geometry is as it was keeps its sizes and its fit, and is read from the copy of its
        // vertices here, not from the geometry, which lies apart from the other parts'.
        const bool reshaped = part.version != item.geometryVersion;
        if (!reshaped && part.model == item.model) continue;
        if (reshaped && (item.geometry->Vertices().size() != part.vertexCount ||
                         item.geometry->Indices().size() != IndexEnd(i) - part.firstIndex))
            return false;
        if (m_geometry.IsCompact() && !(reshaped ? FitsCompact(item) : KeepsNormals(item.model))) return false;
        const bool mirrored = Mirrors(item.model);
        const bool reindexed = reshaped || part.mirrored != mirrored;
        part.version = item.geometryVersion;
        part.mirrored = mirrored;
        part.model = item.model;
        if (!m_geometry.IsCompact()) {
            if (vertices.empty()) vertices = m_geometry.EditVertices();
            PlaceVertices(part, vertices);
        } else {
            if (compactVertices.empty()) compactVertices = m_geometry.EditCompactVertices();
            if (reshaped) CopySources(part);
            PlaceVertices(part, compactVertices);
        }
        if (!reindexed) continue;
        if (indices.empty()) indices = m_geometry.EditIndices();
        PlaceIndices(part, indices);
    }
    return true;
}

void DrawBatches::PlaceAllParts(std::span<const DrawItem* const> parts) {
    m_parts.clear();
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
    for (const DrawItem* item : parts) {
        const auto count = static_cast<std::uint32_t>(item->geometry->Vertices().size());
        m_parts.push_back({item->geometry, item->geometryVersion, item->model, Mirrors(item->model), vertexCount,
                           count, indexCount});
        vertexCount += count;
        indexCount += static_cast<std::uint32_t>(item->geometry->Indices().size());
    }
    std::vector<std::uint32_t>& indices = m_geometry.EditIndices();
    indices.resize(indexCount);
    for (const Part& part : m_parts) PlaceIndices(part, indices);
    if (std::ranges::all_of(parts, [](const DrawItem* item) { return FitsCompact(*item); })) {
        m_sources.resize(vertexCount);
        std::vector<CompactVertex>& vertices = m_geometry.EditCompactVertices();
        vertices.resize(vertexCount);
        for (const Part& part : m_parts) {
            CopySources(part);
            PlaceVertices(part, vertices);
        }
    } else {
        m_sources.clear();
        std::vector<Vertex>& vertices = m_geometry.EditVertices();
        vertices.resize(vertexCount);
        for (const Part& part : m_parts) PlaceVertices(part, vertices);
    }
}

void DrawBatches::CopySources(const Part& part) {
    std::ranges::transform(
        part.geometry->Vertices(), m_sources.begin() + part.firstVertex,
        [](const Vertex& source) { return CompactVertex{source.position, source.uv, source.color}; });
}

/// As a shader would that draws the part with its model: the positions and the normals by its linear part.
void DrawBatches::PlaceVertices(const Part& part, std::span<Vertex> vertices) {
    ++s_placed;
    const glm::mat3 linear(part.model);
    auto vertex = vertices.begin() + part.firstVertex;
    for (Vertex placed : part.geometry->Vertices()) {
        placed.position = part.model * Vector4(placed.position, 1);
        placed.normal = linear * placed.normal;
        *vertex++ = placed;
    }
}

/// The same, for a part whose normals its model leaves as they are, from its copy.
void DrawBatches::PlaceVertices(const Part& part, std::span<CompactVertex> vertices) const {
    ++s_placed;
    const auto sources = std::span(m_sources).subspan(part.firstVertex, part.vertexCount);
    auto vertex = vertices.begin() + part.firstVertex;
    for (const CompactVertex& source : sources)
        *vertex++ = {part.model * Vector4(source.position, 1), source.uv, source.color};
}

/// Where the part's model mirrors, the triangles turn, so that their front faces stay in front.
void DrawBatches::PlaceIndices(const Part& part, std::span<std::uint32_t> indices) {
    const std::span source = part.geometry->Indices();
    const auto placed = indices.subspan(part.firstIndex, source.size());
    std::ranges::transform(source, placed.begin(), [&](std::uint32_t index) { return part.firstVertex + index; });
    if (part.mirrored)
        for (std::size_t first = 0; first + 2 < placed.size(); first += 3)
            std::swap(placed[first + 1], placed[first + 2]);
}

}  // namespace gamehost
