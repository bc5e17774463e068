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

Rect BoxAround(std::span<const Vertex> vertices) {
    Vector3 min{kFar};
    Vector3 max{-kFar};
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    const bool flat = min.z > -kFlatness && max.z < kFlatness;
    return flat ? Rect::Between(min, max) : Rect::Between(Vector2(-kFar), Vector2(kFar));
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
    m_geometry.Clear();
    m_batches.clear();
}

void CanvasBatches::Add(const Geometry& mesh, const Matrix4& toCanvas, Color tint, Kind kind) {
    if (mesh.Indices().empty()) return;
    std::vector<Vertex>& vertices = m_geometry.EditVertices();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());

    const auto added = std::span(vertices).subspan(first);
    for (Vertex& vertex : added) vertex.position = toCanvas * Vector4(vertex.position, 1);
    if (tint != Color())
        for (Vertex& vertex : added) vertex.color = Color32::From(vertex.color.ToColor() * tint);

    const Rect bounds = BoxAround(added);
    if (kind.clip && !kind.clip->Shows(bounds)) return vertices.resize(first);
    Batch& batch = BatchFor(std::move(kind), bounds);
    for (const std::uint32_t index : mesh.Indices()) batch.indices.push_back(first + index);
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
