/*
 * Carries a ray into the axes of the object, lets the shape test it there, and carries the normal
 * back. Scale stays out of this: each shape puts it into its own sizes.
 */
#include "engine/physics/SolidCollider.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace gamehost {

OptionalIntersection SolidCollider::Intersect(const Ray& ray) const {
    const Quaternion rotation = GetTransform().Rotation();
    // The conjugate undoes a rotation of unit length. Turning and moving keep lengths, so the
    // distance found holds in the world unchanged.
    const Quaternion undo = glm::conjugate(rotation);
    auto entry =
        IntersectAligned({undo * (ray.origin - GetTransform().TransformPoint(Center)), undo * ray.direction});
    if (entry) entry->normal = rotation * entry->normal;
    return entry;
}

void SolidCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Center", Center);
}

Vector3 SolidCollider::Scale() const {
    return glm::abs(GetTransform().WorldScale());
}

Bounds SolidCollider::AlignedBounds(Vector3 halfSize, float margin) const {
    const Transform& transform = GetTransform();
    // The scale is 1 because `halfSize` is already in world units.
    const Matrix4 pose = ComposeMatrix(transform.TransformPoint(Center), transform.Rotation(), Vector3(1));
    const Bounds core = BoundsAround(pose, {}, halfSize);
    // The margin is added after turning, once for each of the two sides.
    return {core.center, core.size + 2 * margin};
}

}  // namespace gamehost
