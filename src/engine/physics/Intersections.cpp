/*
 * Finds where a ray first enters a box, sphere, capsule or triangle, and the normal there. The
 * round shapes share one helper: the sphere calls it directly, while the capsule uses it for its
 * side and falls back on a sphere at each end. Distances count in lengths of the ray's direction.
 * A miss is an empty result, and so is a start inside a solid.
 */
#include "engine/physics/Intersections.h"

#include <limits>

// Every test is written so that NaN misses.

namespace gamehost {
namespace {

/// How many times `step` must be added to `origin` to come within `radius` of the origin of the space.
std::optional<float> StepsToReach(Vector3 origin, Vector3 step, float radius) {
    // From the closest approach, which stays exact for a small shape that is far away.
    const float stepSquared = glm::dot(step, step);
    const float closest = -glm::dot(origin, step) / stepSquared;
    const Vector3 offset = origin + step * closest;
    // A path that passes outside the radius takes the root of a negative number, and a zero step
    // divides by zero; both give NaN, which fails the test below. From (0, 0, -5) with step (0, 0,
    // 1) and radius 1, this is 5 - 1 = 4.
    const float steps = closest - std::sqrt((radius * radius - glm::dot(offset, offset)) / stepSquared);
    return steps >= 0 && radius > 0 ? std::optional(steps) : std::nullopt;
}

}  // namespace

OptionalIntersection IntersectBox(const Ray& ray, Vector3 halfSize) {
    Intersection entry{.distance = -std::numeric_limits<float>::infinity()};
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces either stays between them, so that the other axes
        // decide, or never gets there.
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) <= halfSize[axis]) continue;
            return std::nullopt;
        }
        // The face met first looks back at the ray, so its side is also the sign of the normal.
        const float nearSide = ray.direction[axis] > 0 ? -1 : 1;
        const float in = (nearSide * halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
        const float out = (-nearSide * halfSize[axis] - ray.origin[axis]) / ray.direction[axis];
        if (std::isnan(in)) return std::nullopt;
        if (in > entry.distance) {
            // Replacing the whole entry clears the normal of the axis before. The last face to be
            // crossed inwards is where the ray enters.
            entry = {in};
            entry.normal[axis] = nearSide;
        }
        exit = std::min(exit, out);
    }
    // A negative entry means that the ray starts inside or has the box behind it.
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

OptionalIntersection IntersectSphere(const Ray& ray, float radius) {
    const auto distance = StepsToReach(ray.origin, ray.direction, radius);
    if (!distance) return std::nullopt;
    // Dividing is possible because a hit implies a radius above 0.
    return Intersection{*distance, ray.GetPoint(*distance) / radius};
}

OptionalIntersection IntersectCapsule(const Ray& ray, int axis, float halfLength, float radius) {
    Vector3 end{};
    end[axis] = halfLength;
    // The clamp gives the nearest point of the stretch. Without this test, a ray that starts
    // between the ends could hit an end sphere from within the capsule.
    if (glm::distance(ray.origin, glm::clamp(ray.origin, -end, end)) < radius) return std::nullopt;

    Vector3 across(1);
    across[axis] = 0;
    // Flattened along the axis, the endless cylinder becomes a circle. The steps still count along
    // the full ray, so they serve as its distance.
    const auto toSide = StepsToReach(ray.origin * across, ray.direction * across, radius);
    if (toSide && std::abs(ray.GetPoint(*toSide)[axis]) <= halfLength)
        return Intersection{*toSide, ray.GetPoint(*toSide) * across / radius};
    return Nearer(IntersectSphere({ray.origin - end, ray.direction}, radius),
                  IntersectSphere({ray.origin + end, ray.direction}, radius));
}

OptionalIntersection IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    // In double precision and with a hair to spare, so that no ray slips between two neighbours.
    using Exact = glm::dvec3;
    constexpr double kHair = 1e-9;
    const Exact first = Exact(b) - Exact(a);
    const Exact second = Exact(c) - Exact(a);
    const Exact offset = Exact(ray.origin) - Exact(a);
    const Exact normal = glm::cross(first, second);
    const Exact turn = glm::cross(offset, Exact(ray.direction));
    const double facing = -glm::dot(Exact(ray.direction), normal);

    // `u` and `v` are the weights of `b` and `c` at the crossing. A ray parallel to the plane
    // divides by zero, and the infinities or NaN that follow fail the test below.
    const double u = glm::dot(second, turn) / facing;
    const double v = -glm::dot(first, turn) / facing;
    const double distance = glm::dot(offset, normal) / facing;
    const bool hits = u >= -kHair && v >= -kHair && u + v <= 1 + kHair && distance >= 0;
    if (!hits) return std::nullopt;
    return Intersection{static_cast<float>(distance), glm::normalize(facing > 0 ? normal : -normal)};
}

}  // namespace gamehost
