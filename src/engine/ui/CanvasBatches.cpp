#include "engine/ui/CanvasBatches.h"

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace gamehost {
namespace {

/// Keeps the search linear for a canvas of many kinds.
constexpr int kMaxBatchesPassed = 16;
constexpr float kFar = 1e30f;
constexpr float kFlatness = 0.1f;

/// The box around vertices in the canvas; without end when one of them leaves the canvas's plane.
class Extent {
public:
    void Add(const Vector3& position) {
        m_min = glm::min(m_min, position);
        m_max = glm::max(m_max, position);
    }
    Rect Box() const {
        const bool flat = m_min.z > -kFlatness && m_max.z < kFlatness;
        return flat ? Rect::Between(m_min, m_max) : Rect::Between(Vector2(-kFar), Vector2(kFar));
    }

private:
    Vector3 m_min{kFar};
    Vector3 m_max{-kFar};
};

/// Moves the vertices into the canvas and tints them, and gives the box around them.
Rect Place(std::span<Vertex> vertices, const Matrix4& toCanvas, Color tint) {
    const bool tinted = tint != Color();
    Extent extent;
    for (Vertex& vertex : vertices) {
        vertex.position = toCanvas * Vector4(vertex.position, 1);
        if (tinted) vertex.color = Color32::From(vertex.color.ToColor() * tint);
        extent.Add(vertex.position);
    }
    return extent.Box();
}

/// Appends the vertices as compact ones, placed and tinted as `Place` does, in one pass; nothing, when a vertex
/// has channels that a compact one lacks.
std::optional<Rect> AppendCompact(std::vector<CompactVertex>& joined, std::span<const Vertex> vertices,
                                  const Matrix4& toCanvas, Color tint) {
    const Vertex plain;
    const bool tinted = tint != Color();
    const std::size_t first = joined.size();
    joined.resize(first + vertices.size());
    CompactVertex* out = joined.data() + first;
    Extent extent;
    for (const Vertex& vertex : vertices) {
        if (vertex.uv1 != plain.uv1 || vertex.uv2 != plain.uv2 || vertex.normal != plain.normal) {
            joined.resize(first);
            return std::nullopt;
        }
        out->position = toCanvas * Vector4(vertex.position, 1);
        out->uv = vertex.uv;
        out->color = tinted ? Color32::From(vertex.color.ToColor() * tint) : vertex.color;
        extent.Add(out->position);
        ++out;
    }
    return extent.Box();
}

/// Each pass draws the whole batch before the next does, so of two meshes that overlap in it the later one's first
/// pass would lie under the earlier one's last.
bool DrawsInPasses(const CanvasBatches::Kind& kind) {
    const Material* material = kind.material.Get();
    const Shader* shader = material ? material->GetShader().Get() : nullptr;
    return shader && shader->PassCount() > 1;
}

}  // namespace

void CanvasBatches::Clear() {
    m_geometry.EditCompactVertices().clear();
    m_geometry.EditIndices().clear();
    m_batches.clear();
}

void CanvasBatches::Add(const Geometry& mesh, const Matrix4& toCanvas, Color tint, Kind kind) {
    if (mesh.Indices().empty()) return;
    const auto first = static_cast<std::uint32_t>(m_geometry.VertexCount());
    // Most meshes leave the channels beyond a compact vertex as they are, and then the draw sends a third as much.
    std::optional<Rect> bounds;
    if (m_geometry.IsCompact())
        bounds = AppendCompact(m_geometry.EditCompactVertices(), mesh.Vertices(), toCanvas, tint);
    if (!bounds) {
        if (m_geometry.IsCompact()) {
            std::vector<Vertex> full;
            full.reserve(first + mesh.Vertices().size());
            for (const CompactVertex& vertex : m_geometry.EditCompactVertices())
                full.push_back({.position = vertex.position, .color = vertex.color, .uv = vertex.uv});
            m_geometry.EditVertices() = std::move(full);
        }
        std::vector<Vertex>& vertices = m_geometry.EditVertices();
        vertices.insert(vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
        bounds = Place(std::span(vertices).subspan(first), toCanvas, tint);
    }
    if (kind.clip && !kind.clip->Shows(*bounds)) {
        if (m_geometry.IsCompact()) return m_geometry.EditCompactVertices().resize(first);
        return m_geometry.EditVertices().resize(first);
    }
    std::vector<std::uint32_t>& indices = BatchFor(std::move(kind), *bounds).indices;
    const std::size_t at = indices.size();
    indices.resize(at + mesh.Indices().size());
    std::ranges::transform(mesh.Indices(), indices.begin() + static_cast<std::ptrdiff_t>(at),
                           [first](std::uint32_t index) { return first + index; });
}

CanvasBatches::Batch& CanvasBatches::BatchFor(Kind kind, const Rect& bounds) {
    const bool inPasses = DrawsInPasses(kind);
    int passed = 0;
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend() && passed < kMaxBatchesPassed;
         ++batch, ++passed) {
        const bool overlaps = batch->bounds.Overlaps(bounds);
        if (batch->kind == kind && !(inPasses && overlaps)) {
            batch->bounds = Rect::Between(glm::min(batch->bounds.Min(), bounds.Min()),
                                          glm::max(batch->bounds.Max(), bounds.Max()));
            return *batch;
        }
        if (overlaps) break;
    }
    m_batches.push_back({std::move(kind), bounds});
    return m_batches.back();
}

void CanvasBatches::Finish() {
    std::vector<std::uint32_t>& indices = m_geometry.EditIndices();
    for (const Batch& batch : m_batches) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
}

void CanvasBatches::Submit(DrawQueue& queue, const Matrix4& canvasToWorld) const {
    DrawItem item{.geometry = &m_geometry, .indexCount = 0, .model = canvasToWorld};
    for (const auto& [kind, bounds, indices] : m_batches) {
        item.firstIndex += std::exchange(item.indexCount, static_cast<int>(indices.size()));
        item.material = kind.material.Get();
        item.texture = kind.texture.Get();
        item.clip = kind.clip ? std::optional(kind.clip->rect) : std::nullopt;
        item.clipSoftness = kind.clip ? kind.clip->softness : Vector2();
        queue.Add(item);
    }
}

}  // namespace gamehost
