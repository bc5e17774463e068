#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

namespace gamehost {

class Collider;

struct RaycastHit {
    Handle<gamehost::Collider> Collider;
    Vector3 Point{};
    /// Of length 1, and against the ray.
    Vector3 Normal{};
    float Distance = 0;
};

enum class TriggerQuery {
    Default,  ///< As `Physics::QueriesHitTriggers` says.
    Ignore,
    Include,
};

/// Ray casts against the enabled colliders. Nothing is simulated. Both throw for a ray that is not finite and for
/// a distance that is negative or NaN. Main thread only.
class Physics {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    static inline bool QueriesHitTriggers = true;

    /// The nearest hit; of equally near ones, that of the oldest collider.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kNoLimit, LayerMask layers = {},
                                             TriggerQuery triggers = TriggerQuery::Default);
    /// One hit for each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kNoLimit, LayerMask layers = {},
                                              TriggerQuery triggers = TriggerQuery::Default);
};

}  // namespace gamehost
