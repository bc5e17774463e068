/*
 * Tests rays against a sphere whose radius follows the scale of the object.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace gamehost {

void SphereCollider::Describe(Fields& fields) {
    SolidCollider::Describe(fields);
    fields("Radius", Radius);
}

OptionalIntersection SphereCollider::IntersectAligned(const Ray& ray) const {
    return IntersectSphere(ray, WorldRadius());
}

float SphereCollider::WorldRadius() const {
    const Vector3 scale = Scale();
    // Radius 0.5 under a scale of (1, -4, 2) becomes 2, since `Scale` drops the sign.
    return std::abs(Radius) * std::max({scale.x, scale.y, scale.z});
}

}  // namespace gamehost
