#pragma once

#include <vector>

#include "engine/render/DrawBatches.h"
#include "engine/render/ShaderSource.h"

namespace gamehost {

class Camera;
class Component;
class Shader;

/// Where something stands in the order of drawing; the earlier members weigh more.
struct SortKey {
    /// From `SortingLayers::Find`.
    int sortingLayer = 0;
    int order = 0;
    int renderQueue = kTransparentQueue;
};

/// What one camera, or the overlay, is about to draw. Opaque things go first; the others by their sorting groups
/// and keys, then from far to near, then in the order of submission. Neighbours in that order that are drawn alike
/// and share a sorting layer and order are drawn as one. A queue that is kept for its camera's next drawing copies
/// again only what has changed.
class DrawQueue {
public:
    explicit DrawQueue(const Camera* camera);

    /// Empties it for another drawing of its camera, which may have moved since.
    void Restart();

    /// Null for the overlay, which is drawn over all cameras, in screen pixels from the bottom left.
    const Camera* GetCamera() const { return m_camera; }
    /// Whether this is a camera whose culling mask has the layer of the component's object.
    bool Sees(const Component& component) const;

    /// Starts a run of items that stay together and in order. Its distance and its sorting groups are those of
    /// `owner`.
    void Begin(const Component& owner, SortKey key);
    void Add(const DrawItem& item);

    /// What it returns lasts until the next call or restart. A `replacement` is the shader that is to take the
    /// place of every material's. A queue like the last one sorts without allocating.
    const std::vector<const DrawItem*>& Sorted(const Shader* replacement = nullptr);
    /// How many of the latest sorted items are opaque: they come first.
    std::size_t OpaqueCount() const { return m_opaqueCount; }

private:
    struct Rank {
        int sortingLayer;
        int order;
        int renderQueue;
        /// Rises towards the camera.
        float nearness;
        /// Keeps the members of a sorting group together.
        int group;

        auto operator<=>(const Rank&) const = default;
    };
    /// Small, as a frame writes one for each renderer.
    struct Run {
        bool transparent;
        /// In `m_ranks`: the outermost sorting group first, the owner last.
        std::uint32_t firstRank;
        std::uint32_t endRank;
        std::uint32_t firstItem;
        std::uint32_t endItem;
    };

    float Nearness(const Component& component) const;
    bool Before(const Run& run, const Run& other) const;

    const Camera* m_camera;
    Matrix4 m_view{1};
    std::vector<Run> m_runs;
    std::vector<Rank> m_ranks;
    std::vector<DrawItem> m_items;
    /// Kept between calls of `Sorted`.
    std::vector<const DrawItem*> m_sorted;
    std::vector<bool> m_joinsPrevious;
    DrawBatches m_batches;
    std::size_t m_opaqueCount = 0;
};

}  // namespace gamehost
