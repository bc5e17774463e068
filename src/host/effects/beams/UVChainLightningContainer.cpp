/*
 * Keeps a list of lightnings and, on RemoveAll, takes this object's transform out of their ends.
 */
#include "host/effects/beams/UVChainLightningContainer.h"

#include "engine/scene/Transform.h"

namespace gamehost {

void UVChainLightningContainer::Attach(const Handle<UVChainLightning>& lightning) {
    if (lightning) m_UVChainLightningList.push_back(lightning);
}

void UVChainLightningContainer::RemoveAll() {
    const Transform* own = &GetTransform();
    for (const Handle<UVChainLightning>& lightning : m_UVChainLightningList) {
        if (!lightning) continue;
        // A listed lightning may since have been attached elsewhere, so an end that is another
        // object's stays.
        if (lightning->start.Get() == own) lightning->start = nullptr;
        if (lightning->target.Get() == own) lightning->target = nullptr;
    }
    m_UVChainLightningList.clear();
}

}  // namespace gamehost
