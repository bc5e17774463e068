#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/Geometry.h"

namespace gamehost {

class Shader;

/// Draws the neighbours in one camera's order of drawing that are drawn alike as one item. Their vertices are
/// placed by their models into one geometry, which is kept from one drawing to the next: a part is placed again
/// only when its geometry or its model has changed. The geometry is compact while all parts fit.
class DrawBatches {
public:
    /// Whether `next` may share a draw call with `previous`, which comes just before it. A `replacement` takes the
    /// place of the materials' shader; a shader of several passes draws each part with all of them in turn, so it
    /// joins nothing.
    static bool Alike(const DrawItem& previous, const DrawItem& next, const Shader* replacement);

    /// `items` in the order of drawing, where `joinsPrevious` says of each whether it shares the draw call of the
    /// one before. What it returns points into `items` and into this, until the next call. Its lists are kept from
    /// one call to the next, so a drawing like the last allocates nothing.
    const std::vector<const DrawItem*>& Join(std::span<const DrawItem* const> items,
                                             const std::vector<bool>& joinsPrevious);

    /// How many parts any batches have placed since the process started.
    static std::int64_t PlacedCount() { return s_placed; }

private:
    /// Where an item lies within the joined geometry, and how it was placed there.
    struct Part {
        const Geometry* geometry;
        /// Of the geometry, when it was placed.
        std::uint64_t version;
        Matrix4 model;
        bool mirrored;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
    };

    /// Where the part's indices end in the joined geometry.
    std::uint32_t IndexEnd(std::size_t part) const;
    /// False when the parts are not those of the last drawing, in their order and of their sizes.
    bool PlaceChangedParts(std::span<const DrawItem* const> parts);
    void PlaceAllParts(std::span<const DrawItem* const> parts);
    static void PlaceVertices(const Part& part, std::span<Vertex> vertices);
    void PlaceVertices(const Part& part, std::span<CompactVertex> vertices) const;
    /// Copies the part's vertices as its geometry has them into `m_sources`.
    void CopySources(const Part& part);
    static void PlaceIndices(const Part& part, std::span<std::uint32_t> indices);

    static inline std::int64_t s_placed = 0;

    Geometry m_geometry;
    std::vector<Part> m_parts;
    /// While the geometry is compact, the vertices of each part in its own space, where the part's lie in it.
    std::vector<CompactVertex> m_sources;
    /// The items that stand for the batches, in order.
    std::vector<DrawItem> m_batches;
    /// Of the last call: its runs of items drawn together, as [first, end), their items, and what it returned.
    std::vector<std::pair<std::size_t, std::size_t>> m_runs;
    std::vector<const DrawItem*> m_joined;
    std::vector<const DrawItem*> m_drawn;
};

}  // namespace gamehost
