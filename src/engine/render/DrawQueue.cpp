#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Transform.h"

namespace gamehost {

DrawQueue::DrawQueue(const Camera* camera) : m_camera(camera) {
    if (camera) m_view = camera->WorldToCamera();
}

bool DrawQueue::Sees(const Component& component) const {
    return m_camera && m_camera->CullingMask.Contains(component.Owner().Layer());
}

void DrawQueue::Begin(const Component& owner, SortKey key) {
    std::vector<Rank> ranks{{key.sortingLayer, key.order, key.renderQueue, Nearness(owner), 0}};
    if (SortingGroup::AnyEnabled()) {
        for (const auto& group : owner.Owner().GetComponents<SortingGroup>(SceneObject::Search::Parents)) {
            if (!group->IsActiveAndEnabled()) continue;
            ranks.insert(ranks.begin(), {SortingLayers::Find(group->SortingLayerName), group->SortingOrder,
                                         kTransparentQueue, Nearness(*group), group->InstanceId()});
        }
    }
    m_runs.push_back({key.renderQueue > kLastOpaqueQueue, std::move(ranks), m_items.size(), m_items.size()});
}

void DrawQueue::Add(const DrawItem& item) {
    if (m_runs.empty()) throw Error("a draw item needs a run to join");
    m_items.push_back(item);
    m_runs.back().endItem = m_items.size();
}

std::vector<const DrawItem*> DrawQueue::Sorted() {
    std::ranges::sort(m_runs, {},
                      [](const Run& run) { return std::tie(run.transparent, run.ranks, run.firstItem); });
    std::vector<const DrawItem*> items;
    items.reserve(m_items.size());
    for (const Run& run : m_runs)
        for (std::size_t i = run.firstItem; i < run.endItem; ++i) items.push_back(&m_items[i]);
    return items;
}

float DrawQueue::Nearness(const Component& component) const {
    if (!m_camera) return 0;
    const float distance = (m_view * Vector4(component.GetTransform().Position(), 1)).z;
    return std::isnan(distance) ? 0 : -distance;
}

}  // namespace gamehost
