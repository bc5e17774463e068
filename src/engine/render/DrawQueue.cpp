/*
 * Collects a camera's draw items and puts them in drawing order. Begin opens a run with its
 * sorting ranks, Add appends items to the latest run, and Sorted orders whole runs, marks which
 * neighbours may share a draw call and hands them to the batches. Items within a run keep the
 * order in which they were added. Restart empties the queue for the next drawing.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Transform.h"

namespace gamehost {

DrawQueue::DrawQueue(const Camera* camera) : m_camera(camera) {
    Restart();
}

void DrawQueue::Restart() {
    // Taken once, so that all runs are ranked from the same view; a camera that moves later counts
    // only after the next restart.
    if (m_camera) m_view = m_camera->WorldToCamera();
    m_runs.clear();
    m_ranks.clear();
    m_items.clear();
}

bool DrawQueue::Sees(const Component& component) const {
    return m_camera && m_camera->CullingMask.Contains(component.Owner().Layer());
}

void DrawQueue::Begin(const Component& owner, SortKey key) {
    const auto firstRank = static_cast<std::uint32_t>(m_ranks.size());
    if (SortingGroup::AnyEnabled()) {
        for (const auto& group : owner.Owner().GetComponents<SortingGroup>(SceneObject::Search::Parents)) {
            if (!group->IsActiveAndEnabled()) continue;
            m_ranks.push_back({SortingLayers::Find(group->SortingLayerName), group->SortingOrder,
                               kTransparentQueue, Nearness(*group), group->InstanceId()});
        }
        // Turned around so that the group found last is compared first, and the component's own
        // rank, pushed below, decides only among runs whose groups tie.
        std::reverse(m_ranks.begin() + static_cast<std::ptrdiff_t>(firstRank), m_ranks.end());
    }
    m_ranks.push_back({key.sortingLayer, key.order, key.renderQueue, Nearness(owner), 0});
    const auto firstItem = static_cast<std::uint32_t>(m_items.size());
    // Opaque or transparent follows the component's own queue, even inside a group.
    m_runs.push_back({key.renderQueue > kLastOpaqueQueue, firstRank, static_cast<std::uint32_t>(m_ranks.size()),
                      firstItem, firstItem});
}

void DrawQueue::Add(const DrawItem& item) {
    if (m_runs.empty()) throw Error("a draw item needs a run to join");
    DrawItem& added = m_items.emplace_back(item);
    if (item.geometry) added.geometryVersion = item.geometry->Version();
    m_runs.back().endItem = static_cast<std::uint32_t>(m_items.size());
}

const std::vector<const DrawItem*>& DrawQueue::Sorted(const Shader* replacement) {
    const auto before = [this](const Run& run, const Run& other) { return Before(run, other); };
    // A scene that stands still is mostly in order already.
    if (!std::ranges::is_sorted(m_runs, before)) std::ranges::sort(m_runs, before);
    std::vector<const DrawItem*>& items = m_sorted;
    items.clear();
    std::vector<bool>& joinsPrevious = m_joinsPrevious;
    joinsPrevious.clear();
    const Rank* previous = nullptr;
    // Cuts the chain only at the first transparent run; later ones may join their predecessors.
    bool passedOpaque = false;
    m_opaqueCount = 0;
    for (const Run& run : m_runs) {
        const Rank& rank = m_ranks[run.endRank - 1];
        // Nothing joins across the end of the opaque things, where a camera's buffers may run.
        if (run.transparent) previous = std::exchange(passedOpaque, true) ? previous : nullptr;
        for (std::size_t i = run.firstItem; i < run.endItem; ++i) {
            const DrawItem& item = m_items[i];
            joinsPrevious.push_back(previous && previous->sortingLayer == rank.sortingLayer &&
                                    previous->order == rank.order &&
                                    DrawBatches::Alike(*items.back(), item, replacement));
            // Counts draw calls, not items: five opaque items of which the second and third join
            // the first count as three.
            if (!run.transparent && !joinsPrevious.back()) ++m_opaqueCount;
            items.push_back(&item);
            previous = &rank;
        }
    }
    return m_batches.Join(items, joinsPrevious);
}

bool DrawQueue::Before(const Run& run, const Run& other) const {
    if (run.transparent != other.transparent) return other.transparent;
    const auto ranks = [this](const Run& of) {
        return std::span(m_ranks).subspan(of.firstRank, of.endRank - of.firstRank);
    };
    const auto order = std::lexicographical_compare_three_way(ranks(run).begin(), ranks(run).end(),
                                                              ranks(other).begin(), ranks(other).end());
    // The sort is not stable, so ties fall back to the order of adding.
    return order != 0 ? order < 0 : run.firstItem < other.firstItem;
}

float DrawQueue::Nearness(const Component& component) const {
    if (!m_camera) return 0;
    const float distance = (m_view * Vector4(component.GetTransform().Position(), 1)).z;
    // A NaN is unordered against everything and would break the consistent order that sorting
    // needs. Otherwise a view z of 10 gives -10 and ranks below a z of 2.
    return std::isnan(distance) ? 0 : -distance;
}

}  // namespace gamehost
