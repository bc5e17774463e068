/*
 * Reduces the capsule to a stretch along one axis and a radius, both in world units, from which
 * the ray test and the bounds both start.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace gamehost {

Bounds CapsuleCollider::GetBounds() const {
    const auto [axis, halfLength, radius] = WorldShape();
    Vector3 end{};
    end[axis] = halfLength;
    // The radius goes in as the margin because the round ends reach equally far however the
    // capsule turns.
    return AlignedBounds(end, radius);
}

void CapsuleCollider::Describe(Fields& fields) {
    SolidCollider::Describe(fields);
    fields("Radius", Radius);
    fields("Height", Height);
    fields("Direction", Direction);
}

OptionalIntersection CapsuleCollider::IntersectAligned(const Ray& ray) const {
    const auto [axis, halfLength, radius] = WorldShape();
    return IntersectCapsule(ray, axis, halfLength, radius);
}

CapsuleCollider::Shape CapsuleCollider::WorldShape() const {
    // Scripts can make an enumeration value of any number.
    const int axis = std::clamp(static_cast<int>(Direction), 0, 2);
    const Vector3 scale = Scale();
    const float radius = std::abs(Radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // The round ends are part of the height: at scale (1, 3, 1), height 2 and radius 0.5 leave a
    // half length of 2.5.
    return {axis, std::max(0.0f, std::abs(Height) * scale[axis] / 2 - radius), radius};
}

}  // namespace gamehost
