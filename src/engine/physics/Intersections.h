#pragma once

#include "engine/core/Math.h"

// Where a ray enters a shape that lies around the origin. A ray that starts inside a solid does not enter it.

namespace gamehost {

struct Intersection {
    float distance = 0;
    /// Of length 1, and against the ray.
    Vector3 normal{};
};

using OptionalIntersection = std::optional<Intersection>;

inline OptionalIntersection Nearer(const OptionalIntersection& a, const OptionalIntersection& b) {
    return !a || (b && b->distance < a->distance) ? b : a;
}

OptionalIntersection IntersectBox(const Ray& ray, Vector3 halfSize);
OptionalIntersection IntersectSphere(const Ray& ray, float radius);
/// All that lies within `radius` of the stretch from `-halfLength` to `halfLength` along an axis (0 to 2).
OptionalIntersection IntersectCapsule(const Ray& ray, int axis, float halfLength, float radius);
/// From either side.
OptionalIntersection IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c);

}  // namespace gamehost
