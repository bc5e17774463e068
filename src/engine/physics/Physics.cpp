/*
 * Casts a ray against the enabled colliders, which it walks one by one in the registry that
 * `Collider` keeps. Layers and triggers are sorted out before the costlier shape tests. `Raycast`
 * takes the front of the sorted list of `RaycastAll`, so it obeys the same checks but saves no
 * work.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "base/Error.h"
#include "engine/physics/Collider.h"

namespace gamehost {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                           TriggerQuery triggers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers,
                                            TriggerQuery triggers) {
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction)) throw Error("a ray must be finite");
    // NaN needs its own test, as it compares false with 0. Infinity passes and means no limit.
    if (std::isnan(maxDistance) || maxDistance < 0) throw Error("a ray cannot be {0} units long", maxDistance);
    const bool hitTriggers =
        triggers == TriggerQuery::Default ? QueriesHitTriggers : triggers == TriggerQuery::Include;

    std::vector<RaycastHit> hits;
    for (const auto& [id, collider] : Collider::Enabled()) {
        // A hierarchy is inactive before its components hear of it, and their scripts may cast rays meanwhile.
        const SceneObject& object = collider->Owner();
        if (!object.IsActiveInHierarchy() || !layers.Contains(object.Layer())) continue;
        if (collider->IsTrigger && !hitTriggers) continue;
        // The comparison also drops a NaN distance, which would upset the sort.
        if (const auto entry = collider->Intersect(ray); entry && entry->distance <= maxDistance)
            hits.push_back({collider, ray.GetPoint(entry->distance), entry->normal, entry->distance});
    }
    // The registry runs by instance id, and a stable sort keeps that order among equal distances.
    std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

}  // namespace gamehost
